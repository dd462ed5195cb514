// Reading and closing real windows on a bare X server (no window manager), for the tests and
// the start-up benchmark that drive the game from outside.
#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

// The viewable window of exactly w x h below `from`, topmost first: the game's window, or its
// centred full-screen window.
inline bool qx_xwin_find(Display *d, Window from, int w, int h, Window *found) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, from, &a) && a.map_state == IsViewable && a.width == w && a.height == h &&
      a.c_class == InputOutput) {
    *found = from;
    return true;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, from, &root, &parent, &children, &n)) return false;
  bool ok = false;
  for (unsigned i = n; i-- > 0 && !ok;) ok = qx_xwin_find(d, children[i], w, h, found);
  if (children) XFree(children);
  return ok;
}

// Where the w x h window lies on the root; false when there is none.
inline bool qx_xwin_where(Display *d, int w, int h, int *x, int *y) {
  const Window root = DefaultRootWindow(d);
  Window win, child;
  if (!qx_xwin_find(d, root, w, h, &win)) return false;
  XTranslateCoordinates(d, win, root, 0, 0, x, y, &child);
  return true;
}

// The w x h window's pixels as RGB bytes, read through the root (which every window may be read
// through); empty when there is no such window.
inline std::string qx_xwin_pixels(Display *d, int w, int h) {
  int x = 0, y = 0;
  if (!qx_xwin_where(d, w, h, &x, &y)) return {};
  XImage *img = XGetImage(d, DefaultRootWindow(d), x, y, w, h, AllPlanes, ZPixmap);
  if (!img) return {};
  std::string rgb;
  rgb.reserve(static_cast<size_t>(w) * h * 3);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      const unsigned long p = XGetPixel(img, i, j);
      rgb += static_cast<char>((p & img->red_mask) >> 16);
      rgb += static_cast<char>((p & img->green_mask) >> 8);
      rgb += static_cast<char>(p & img->blue_mask);
    }
  XDestroyImage(img);
  return rgb;
}

// What a window manager sends when the window's close button is pressed.
inline void qx_xwin_close_request(Display *d, Window w) {
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

// The top-level window whose name is `name`; 0 when there is none.
inline Window qx_xwin_named(Display *d, const char *name) {
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; i++) {
    char *title = nullptr;
    if (XFetchName(d, children[i], &title) && title) {
      if (std::string(title) == name) found = children[i];
      XFree(title);
    }
  }
  if (children) XFree(children);
  return found;
}
