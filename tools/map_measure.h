// Shared helpers of the generator's tests: library start-up, a BMP file reader and map measures.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mapgen/gen.h"

// The generator's own start-up: no system driver, so no display is needed.
inline void mapgen_start_library() {
  static bool started = false;
  if (started) return;
  if (!gen_start_library()) std::abort();
  started = true;
}

// A picture as a plain grid of palette indices, rows from the top.
struct Cells {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> px;
  int at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

inline Cells cells_of_map() {
  Cells c;
  c.w = map.width;
  c.h = map.height;
  c.px.resize(static_cast<std::size_t>(c.w) * c.h);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) c.px[static_cast<std::size_t>(y) * c.w + x] = static_cast<std::uint8_t>(getpixel(map.bitmap, x, y));
  return c;
}

struct BmpFile {
  bool ok = false;
  std::string why;
  int bits = 0;
  int compression = -1;
  int palette_entries = 0;
  std::vector<std::uint8_t> palette;  // b, g, r, 0 per entry
  Cells cells;
};

// Reads an uncompressed 8-bit Windows BMP file (bottom-up rows padded to 4 bytes); anything else is
// reported in why.
inline BmpFile read_bmp(const std::string &path) {
  BmpFile f;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    f.why = "cannot open";
    return f;
  }
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t o) { return d[o] | d[o + 1] << 8; };
  auto u32 = [&](std::size_t o) {
    return static_cast<std::uint32_t>(d[o] | d[o + 1] << 8 | d[o + 2] << 16 | static_cast<std::uint32_t>(d[o + 3]) << 24);
  };
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
    f.why = "not a BMP";
    return f;
  }
  std::uint32_t data = u32(10), header = u32(14);
  int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
  f.bits = u16(28);
  f.compression = static_cast<int>(u32(30));
  f.palette_entries = static_cast<int>(u32(46));
  if (f.palette_entries == 0 && f.bits == 8) f.palette_entries = 256;
  if (header != 40 || f.bits != 8 || f.compression != 0 || w <= 0 || h <= 0) {
    f.why = "not an uncompressed 8-bit BMP";
    return f;
  }
  std::size_t pal = 14 + header;
  std::size_t stride = (static_cast<std::size_t>(w) + 3) & ~std::size_t(3);
  if (pal + 4u * f.palette_entries > d.size() || data + stride * h > d.size()) {
    f.why = "truncated";
    return f;
  }
  f.palette.assign(d.begin() + pal, d.begin() + pal + 4u * f.palette_entries);
  f.cells.w = w;
  f.cells.h = h;
  f.cells.px.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) f.cells.px[static_cast<std::size_t>(y) * w + x] = d[data + (h - 1 - y) * stride + x];
  f.ok = true;
  return f;
}

inline bool only_wall_and_free(const Cells &c) {
  for (auto v : c.px)
    if (v != MAP_COLOR_WALL && v != MAP_COLOR_FREE) return false;
  return true;
}

inline bool framed(const Cells &c) {
  for (int x = 0; x < c.w; x++)
    if (c.at(x, 0) != MAP_COLOR_WALL || c.at(x, c.h - 1) != MAP_COLOR_WALL) return false;
  for (int y = 0; y < c.h; y++)
    if (c.at(0, y) != MAP_COLOR_WALL || c.at(c.w - 1, y) != MAP_COLOR_WALL) return false;
  return true;
}

inline int free_count(const Cells &c) {
  int n = 0;
  for (auto v : c.px) n += v == MAP_COLOR_FREE;
  return n;
}

// Number of free cells reachable from the free cell at index start, neighbours in eight directions.
inline int reach_from(const Cells &c, std::size_t start, std::vector<std::uint8_t> &seen) {
  std::vector<std::size_t> stack{start};
  seen[start] = 1;
  int n = 0;
  while (!stack.empty()) {
    std::size_t i = stack.back();
    stack.pop_back();
    n++;
    int x = static_cast<int>(i % c.w), y = static_cast<int>(i / c.w);
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
        std::size_t j = static_cast<std::size_t>(ny) * c.w + nx;
        if (!seen[j] && c.px[j] == MAP_COLOR_FREE) {
          seen[j] = 1;
          stack.push_back(j);
        }
      }
  }
  return n;
}

// Number of separate free areas (corner contact joins, as in the game).
inline int free_areas(const Cells &c) {
  std::vector<std::uint8_t> seen(c.px.size(), 0);
  int areas = 0;
  for (std::size_t i = 0; i < c.px.size(); i++)
    if (c.px[i] == MAP_COLOR_FREE && !seen[i]) {
      reach_from(c, i, seen);
      areas++;
    }
  return areas;
}

// FNV-1a over the pixels: pins a map in a few bytes.
inline std::uint32_t cells_hash(const Cells &c) {
  std::uint32_t h = 2166136261u;
  for (auto v : c.px) h = (h ^ v) * 16777619u;
  return h;
}
