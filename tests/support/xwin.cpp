// Test helper for real windows on a bare X server:
//   xwin shot W H FILE.ppm  writes the pixels of the viewable window of that size;
//   xwin where W H          prints where that window lies on the root (for pointer moves);
//   xwin close WINDOW       sends the window manager's close request to WINDOW.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/xwindow.h"

int main(int argc, char **argv) {
  Display *d = XOpenDisplay(nullptr);
  if (!d) return 1;
  int r = 2;
  if (argc == 5 && !std::strcmp(argv[1], "shot")) {
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    const std::string rgb = qx_xwin_pixels(d, w, h);
    FILE *f = rgb.empty() ? nullptr : std::fopen(argv[4], "wb");
    r = 1;
    if (f) {
      std::fprintf(f, "P6\n%d %d\n255\n", w, h);
      r = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size() ? 0 : 1;
      std::fclose(f);
    }
  }
  if (argc == 4 && !std::strcmp(argv[1], "where")) {
    int x = 0, y = 0;
    r = qx_xwin_where(d, std::atoi(argv[2]), std::atoi(argv[3]), &x, &y) ? 0 : 1;
    if (r == 0) std::printf("%d %d\n", x, y);
  }
  if (argc == 3 && !std::strcmp(argv[1], "close")) {
    qx_xwin_close_request(d, std::strtoul(argv[2], nullptr, 0));
    r = 0;
  }
  if (r == 2) std::fprintf(stderr, "usage: xwin shot W H FILE | xwin where W H | xwin close WINDOW\n");
  XCloseDisplay(d);
  return r;
}
