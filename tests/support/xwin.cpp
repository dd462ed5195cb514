// Test helper for real windows on a bare X server (no window manager):
//   xwin shot W H FILE.ppm  writes the pixels of the viewable window of that size (the game's
//                           window, or its centred full-screen window);
//   xwin where W H          prints where that window lies on the root (for pointer moves);
//   xwin close WINDOW       sends the window manager's close request to WINDOW.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool find_sized(Display *d, Window w, int width, int height, Window *found) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width == width && a.height == height &&
      a.c_class == InputOutput) {
    *found = w;
    return true;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return false;
  bool ok = false;
  // Topmost first.
  for (unsigned i = n; i-- > 0 && !ok;) ok = find_sized(d, children[i], width, height, found);
  if (children) XFree(children);
  return ok;
}

int shot(Display *d, int width, int height, const char *path) {
  const Window root = DefaultRootWindow(d);
  Window w;
  if (!find_sized(d, root, width, height, &w)) return 1;
  // Read from the root, which every window may be read through.
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(d, w, root, 0, 0, &rx, &ry, &child);
  XImage *img = XGetImage(d, root, rx, ry, width, height, AllPlanes, ZPixmap);
  if (!img) return 1;
  FILE *f = std::fopen(path, "wb");
  if (!f) return 1;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      const unsigned long p = XGetPixel(img, x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>((p & img->red_mask) >> 16),
                                    static_cast<unsigned char>((p & img->green_mask) >> 8),
                                    static_cast<unsigned char>(p & img->blue_mask)};
      std::fwrite(rgb, 1, 3, f);
    }
  std::fclose(f);
  XDestroyImage(img);
  return 0;
}

int where(Display *d, int width, int height) {
  const Window root = DefaultRootWindow(d);
  Window w, child;
  if (!find_sized(d, root, width, height, &w)) return 1;
  int rx = 0, ry = 0;
  XTranslateCoordinates(d, w, root, 0, 0, &rx, &ry, &child);
  std::printf("%d %d\n", rx, ry);
  return 0;
}

int close_request(Display *d, Window w) {
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  Display *d = XOpenDisplay(nullptr);
  if (!d) return 1;
  int r = 2;
  if (argc == 5 && !std::strcmp(argv[1], "shot")) r = shot(d, std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  if (argc == 4 && !std::strcmp(argv[1], "where")) r = where(d, std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 3 && !std::strcmp(argv[1], "close")) r = close_request(d, std::strtoul(argv[2], nullptr, 0));
  if (r == 2) std::fprintf(stderr, "usage: xwin shot W H FILE | xwin where W H | xwin close WINDOW\n");
  XCloseDisplay(d);
  return r;
}
