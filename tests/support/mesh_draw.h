// Test helpers: two-colour maps drawn in code, the pool, and a mesh and area built from them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/battle/mesh.h"
#include "game/core/pool.h"
#include "game/core/settings.h"
#include "tests/support/core_util.h"

struct bitmap_deleter {
  void operator()(BITMAP *b) const { destroy_bitmap(b); }
};
using bitmap_ptr = std::unique_ptr<BITMAP, bitmap_deleter>;

// '#' is a wall (colour 1), anything else free (colour 2).
inline bitmap_ptr draw_map(const std::vector<std::string> &rows) {
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  bitmap_ptr b(create_bitmap_ex(8, w, h));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) putpixel(b.get(), x, y, rows[y][x] == '#' ? 1 : 2);
  return b;
}

// A w x h map whose only walls are its one-pixel frame.
inline bitmap_ptr draw_framed(int w, int h) {
  bitmap_ptr b(create_bitmap_ex(8, w, h));
  clear_to_color(b.get(), 1);
  rectfill(b.get(), 1, 1, w - 2, h - 2, 2);
  return b;
}

// A fresh pool of mb megabytes.
inline void make_pool(int mb) {
  qx_test_allegro_none();
  BIG_DATA_ALLOCATOR = std::malloc;
  STARTUP_AUTO = 0;
  STARTUP_BIG_DATA = mb;
  testing::internal::CaptureStdout();
  void *p = malloc_big_data();
  testing::internal::GetCapturedStdout();
  ASSERT_NE(p, nullptr);
}

// Mesh and area of a map, reset as at battle set-up.
inline void build_battle_area(BITMAP *map) {
  ASSERT_EQ(create_mesh_from_bitmap(map), 0);
  ASSERT_EQ(create_game_area(), 0);
  reset_mesh();
  reset_game_area();
}
