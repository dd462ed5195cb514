// What the windows of an X server show, read back from the server (DISPLAY); the X headers stay
// in xgrab.cpp, their macros clash with the test framework's names.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// A window's picture as 0xRRGGBB, row by row.
struct qx_x_picture {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
  bool empty() const { return pixels.empty(); }
  int count(uint32_t colour) const {
    int n = 0;
    for (uint32_t p : pixels) n += p == colour;
    return n;
  }
};

// What the shown window of the given size (the game's, fullscreen or not) shows; empty when
// there is none.
qx_x_picture qx_x_grab(int width, int height);
// Grabs until the picture passes the check or the wait runs out; the last picture.
qx_x_picture qx_x_grab_until(int width, int height, const std::function<bool(const qx_x_picture &)> &check,
                             int most_ms = 3000);

// How a 6-bit palette entry shows on a 24-bit root (the library widens v to v << 2 | v >> 4).
inline uint32_t qx_x_colour(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(v << 2 | v >> 4); };
  return c(r) << 16 | c(g) << 8 | c(b);
}
