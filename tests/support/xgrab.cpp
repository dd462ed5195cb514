/*
 * Finds a window by its size alone and copies its pixels from the root window of the server that
 * DISPLAY names. Each grab opens and closes its own connection, so nothing is kept between calls,
 * and a failure at any step comes back as an empty picture. The polling variant repeats whole
 * grabs, so it also waits for a window that is not there yet.
 */
#include "tests/support/xgrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

// The topmost viewable window of that size, depth first.
Window find_viewable(Display *d, Window w, int width, int height) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width == width && a.height == height) return w;
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &kids, &n)) return 0;
  Window found = 0;
  // XQueryTree lists children from bottom to top, so the walk starts at the end.
  for (unsigned i = n; i-- > 0 && !found;) found = find_viewable(d, kids[i], width, height);
  if (kids) XFree(kids);
  return found;
}

}  // namespace

qx_x_picture qx_x_grab(int width, int height) {
  qx_x_picture p;
  Display *d = XOpenDisplay(nullptr);
  if (d == nullptr) return p;
  const Window root = DefaultRootWindow(d);
  const Window w = find_viewable(d, root, width, height);
  int x = 0, y = 0;
  Window child;
  if (w != 0 && XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child)) {
    // Read from the root: a fullscreen window's own contents may be covered by its parent.
    if (XImage *im = XGetImage(d, root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                               ZPixmap)) {
      p.w = width;
      p.h = height;
      p.pixels.reserve(static_cast<size_t>(width) * height);
      for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) p.pixels.push_back(static_cast<uint32_t>(XGetPixel(im, i, j)) & 0xffffff);
      XDestroyImage(im);
    }
  }
  XCloseDisplay(d);
  return p;
}

qx_x_picture qx_x_grab_until(int width, int height, const std::function<bool(const qx_x_picture &)> &check,
                             int most_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(most_ms);
  qx_x_picture p = qx_x_grab(width, height);
  // An empty picture never reaches the check. One grab is made even with no time to wait, and
  // after the deadline the last picture is returned although it failed.
  while (!(!p.empty() && check(p)) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    p = qx_x_grab(width, height);
  }
  return p;
}
