#include "game/battle/mesh.h"

#include <array>
#include <map>
#include <random>
#include <set>

#include "game/battle/battle.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/data/map.h"
#include "tests/support/mesh_draw.h"

namespace {

struct mesh : ::testing::Test {
  void SetUp() override { make_pool(16); }
  void TearDown() override {
    qx_battle_reset();
    qx_map_reset();
  }
};

// The pixel that link d of cell c must reach.
void link_pixel(const mesh_cell &c, int d, int *px, int *py) {
  // Links run clockwise from the right end of the top edge. Numbers 1, 4, 7 and 10 reach the
  // diagonal corner pixels, the others the two ends of each edge; on a one-pixel cell both ends of
  // an edge are the same pixel.
  const int s = mesh_cell_side(&c);
  static const int ox[12] = {1, 2, 2, 2, 2, 1, 0, -1, -1, -1, -1, 0};  // 0: x, 1: x+s-1, 2: x+s
  static const int oy[12] = {-1, -1, 0, 1, 2, 2, 2, 2, 1, 0, -1, -1};
  // For a cell at 8 with side 4, the codes -1, 0, 1 and 2 give 7, 8, 11 and 12: just before it,
  // its first pixel, its last pixel and just behind it.
  auto at = [s](int base, int o) { return o == -1 ? base - 1 : o == 0 ? base : o == 1 ? base + s - 1 : base + s; };
  *px = at(c.x, ox[d]);
  *py = at(c.y, oy[d]);
}

// Every structural promise of the mesh and the area against the map it came from.
void expect_sound_mesh(BITMAP *map) {
  const int w = map->w, h = map->h;
  ASSERT_EQ(CURRENT_AREA_W, w);
  ASSERT_EQ(CURRENT_AREA_H, h);
  // Rebuilt from the cells alone, with -1 for pixels in no cell, so that the area and the links
  // can be checked against something independent of them.
  std::vector<int> owner(static_cast<size_t>(w) * h, -1);
  int64_t covered = 0;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    const mesh_cell &c = CURRENT_MESH[k];
    const int s = mesh_cell_side(&c);
    // The gradient passes add size to a word whose low byte is a direction, so nothing may sit in
    // these eight bits.
    ASSERT_EQ(c.size & 0xff, 0);
    ASSERT_TRUE(s == 1 || s == 2 || s == 4 || s == 8 || s == 16) << s;
    // A cell starts at a multiple of its own side: one of side 8 may begin at x = 16 but not at x
    // = 20.
    ASSERT_EQ(c.x % s, 0);
    ASSERT_EQ(c.y % s, 0);
    // Strictly rising by row and then column, which also rules out two cells with the same corner.
    // The forward and backward gradient walks depend on this order to carry values far in one
    // pass.
    if (k > 0) {
      const mesh_cell &p = CURRENT_MESH[k - 1];
      ASSERT_TRUE(p.y < c.y || (p.y == c.y && p.x < c.x)) << "raster order at " << k;
    }
    for (int j = 0; j < s; j++)
      for (int i = 0; i < s; i++) {
        const int x = c.x + i, y = c.y + j;
        ASSERT_NE(getpixel(map, x, y), 1) << "wall inside cell " << k;
        ASSERT_EQ(owner[y * w + x], -1) << "pixel in two cells";
        owner[y * w + x] = k;
        covered++;
      }
  }
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // The outermost pixels count as wall whatever their colour, so unframed maps can be checked
      // here as well.
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool free = !border && getpixel(map, x, y) != 1;
      // Works both ways: a free pixel without a cell fails, and so does a wall pixel with one.
      ASSERT_EQ(owner[y * w + x] != -1, free) << x << "," << y;
      ASSERT_EQ(CURRENT_AREA[y * w + x].cell, owner[y * w + x]);
    }
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (int d = 0; d < 12; d++) {
      int px, py;
      link_pixel(CURRENT_MESH[k], d, &px, &py);
      // The target pixel lies inside the map, because the loop above has shown that no cell
      // touches the border. A wall there gives -1, the value expected of a link that leads
      // nowhere.
      const int expect = owner[py * w + px];
      ASSERT_EQ(CURRENT_MESH[k].link[d], expect) << "cell " << k << " link " << d;
    }
}

TEST_F(mesh, framed_100_by_70_map_gives_the_known_cells) {
  bitmap_ptr map = draw_framed(100, 70);
  ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
  ASSERT_EQ(create_game_area(), 0);
  EXPECT_EQ(CURRENT_MESH_SIZE, 673);
  std::map<int, int> by_side;
  std::set<std::pair<int, int>> big;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    const mesh_cell &c = CURRENT_MESH[k];
    by_side[mesh_cell_side(&c)]++;
    if (mesh_cell_side(&c) == 16) big.insert({c.x, c.y});
  }
  // The counts add up to the 673 cells, and their pixels to 328 + 816 + 1680 + 1792 + 2048 = 6664,
  // the 98 x 68 interior.
  EXPECT_EQ(by_side, (std::map<int, int>{{1, 328}, {2, 204}, {4, 105}, {8, 28}, {16, 8}}));
  std::set<std::pair<int, int>> expect;
  // Free ground alone does not make a 16-pixel cell: a block at (80, 16) would end at x = 95,
  // short of the wall at x = 99, and is still not among these eight.
  for (int x : {16, 32, 48, 64})
    for (int y : {16, 32}) expect.insert({x, y});
  EXPECT_EQ(big, expect);
  expect_sound_mesh(map.get());
}

// The cells (x, y, side) of a record-by-record reading of the build: a record per pixel with
// twelve links, merged by the link rules, neighbours re-pointed at the merged block's head.
std::vector<std::array<int, 3>> literal_cells(BITMAP *map) {
  const int w = map->w, h = map->h;
  struct record {
    int link[12];
    int size;
    bool used;
  };
  std::vector<record> g(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      record &r = g[y * w + x];
      r.size = 1;
      r.used = x > 0 && y > 0 && x < w - 1 && y < h - 1 && getpixel(map, x, y) != 1;
      for (int &l : r.link) l = -1;
    }
  for (int y = 1; y < h - 1; y++)
    for (int x = 1; x < w - 1; x++)
      for (int d = 0; d < 12 && g[y * w + x].used; d++) {
        const int j = (y + FIGHTER_MOVE_Y_REF[d]) * w + x + FIGHTER_MOVE_X_REF[d];
        if (g[j].used) g[y * w + x].link[d] = j;
      }
  for (int v = 1; v <= 8; v *= 2) {
    bool merged = false;
    for (int y = 0; y < h - v; y += 2 * v)
      for (int x = 0; x < w - v; x += 2 * v) {
        const int tl = y * w + x, tr = tl + v, bl = tl + v * w, br = bl + v;
        record &TL = g[tl], &TR = g[tr], &BL = g[bl], &BR = g[br];
        const bool ok = TL.used && TR.used && BL.used && BR.used && TL.size == v && TR.size == v &&
                        BL.size == v && BR.size == v && TR.link[0] == TR.link[11] && TR.link[2] == TR.link[3] &&
                        BR.link[2] == BR.link[3] && BR.link[5] == BR.link[6] && BL.link[5] == BL.link[6] &&
                        BL.link[8] == BL.link[9] && TL.link[8] == TL.link[9] && TL.link[0] == TL.link[11] &&
                        TR.link[1] >= 0 && BR.link[4] >= 0 && BL.link[7] >= 0 && TL.link[10] >= 0;
        if (!ok) continue;
        TR.used = BR.used = BL.used = false;
        TL.size = 2 * v;
        for (int d = 0; d < 3; d++) {
          TL.link[d] = TR.link[d];
          TL.link[d + 3] = BR.link[d + 3];
          TL.link[d + 6] = BL.link[d + 6];
        }
        for (int j = 0; j < 12; j++)
          if (TL.link[j] >= 0)
            for (int &l : g[TL.link[j]].link)
              if (l == tr || l == br || l == bl) l = tl;
        merged = true;
      }
    if (!merged) break;
  }
  std::vector<std::array<int, 3>> cells;
  for (int j = 0; j < w * h; j++)
    if (g[j].used) cells.push_back({j % w, j / w, g[j].size});
  return cells;
}

TEST_F(mesh, links_and_cover_hold_on_varied_maps) {
  std::mt19937 rng(7);
  for (int round = 0; round < 24; round++) {
    const int w = 20 + static_cast<int>(rng() % 120), h = 20 + static_cast<int>(rng() % 90);
    bitmap_ptr map(create_bitmap_ex(8, w, h));
    clear_to_color(map.get(), 2);
    // Scattered wall pixels and a few wall blocks; the frame is left free on purpose some
    // rounds, and must still come out as wall.
    const int dots = static_cast<int>(rng() % (w * h / 8 + 1));
    for (int i = 0; i < dots; i++) putpixel(map.get(), rng() % w, rng() % h, 1);
    for (int i = 0; i < 6; i++) {
      const int x = rng() % w, y = rng() % h;
      rectfill(map.get(), x, y, x + static_cast<int>(rng() % 12), y + static_cast<int>(rng() % 12), 1);
    }
    if (round % 2 == 0) rect(map.get(), 0, 0, w - 1, h - 1, 1);
    SCOPED_TRACE(round);
    reset_big_data();
    ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
    ASSERT_EQ(create_game_area(), 0);
    expect_sound_mesh(map.get());
    std::vector<std::array<int, 3>> cells;
    for (int k = 0; k < CURRENT_MESH_SIZE; k++)
      cells.push_back({CURRENT_MESH[k].x, CURRENT_MESH[k].y, mesh_cell_side(&CURRENT_MESH[k])});
    EXPECT_EQ(cells, literal_cells(map.get())) << "cells differ from the record-by-record build";
  }
}

TEST_F(mesh, open_room_is_tiled_by_aligned_16_pixel_cells) {
  // The loop below covers 96 x 64 pixels, which is six by four whole cells of side 16.
  bitmap_ptr map = draw_framed(130, 98);
  ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
  ASSERT_EQ(create_game_area(), 0);
  // Far from the walls every pixel lies in a 16-pixel cell.
  for (int y = 16; y < 80; y++)
    for (int x = 16; x < 112; x++) ASSERT_EQ(mesh_cell_side(area_cell_at(x, y)), 16) << x << "," << y;
  // Along the walls the cells stay small.
  for (int x = 1; x < 129; x++) EXPECT_EQ(mesh_cell_side(area_cell_at(x, 1)), 1);
}

TEST_F(mesh, block_with_a_wall_beyond_one_outer_corner_is_not_merged) {
  // The 2 x 2 block at (4, 4) and its surroundings are free except one diagonal pixel.
  const std::array<std::pair<int, int>, 5> corners = {{{3, 3}, {6, 3}, {6, 6}, {3, 6}, {0, 0}}};
  for (auto [wx, wy] : corners) {
    SCOPED_TRACE(std::to_string(wx) + "," + std::to_string(wy));
    bitmap_ptr map = draw_framed(10, 10);
    if (wx) putpixel(map.get(), wx, wy, 1);
    reset_big_data();
    ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
    ASSERT_EQ(create_game_area(), 0);
    const int side = mesh_cell_side(area_cell_at(4, 4));
    if (wx)
      EXPECT_EQ(side, 1);
    else
      EXPECT_GE(side, 2);
    expect_sound_mesh(map.get());
  }
}

TEST_F(mesh, lone_wall_pixels_split_blocks_by_every_merge_rule) {
  // An open framed room hides most of the merging rules; with these five lone walls each rule
  // (the four pairs of equal links and the four corner links) decides some block, so leaving
  // out any one of them changes the counts.
  bitmap_ptr map = draw_framed(48, 40);
  for (auto [x, y] : {std::pair{5, 1}, {36, 15}, {31, 17}, {13, 31}, {31, 38}}) putpixel(map.get(), x, y, 1);
  ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
  ASSERT_EQ(create_game_area(), 0);
  std::map<int, int> by_side;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) by_side[mesh_cell_side(&CURRENT_MESH[k])]++;
  // These 363 cells cover 191 + 480 + 752 + 320 = 1743 pixels, the 46 x 38 interior less the five
  // walls. No cell reaches side 16.
  EXPECT_EQ(by_side, (std::map<int, int>{{1, 191}, {2, 120}, {4, 47}, {8, 5}}));
  expect_sound_mesh(map.get());
}

TEST_F(mesh, reset_gives_each_team_its_start_state) {
  bitmap_ptr map = draw_framed(40, 30);
  ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
  ASSERT_EQ(create_game_area(), 0);
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (mesh_side &s : CURRENT_MESH[k].side) s = {1234, mesh_pack_grad_dir(-77, 9)};
  for (int j = 0; j < 40 * 30; j++) CURRENT_AREA[j].fighter = 5;
  reset_mesh();
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (int t = 0; t < QX_TEAM_NUMBER; t++) {
      EXPECT_EQ(CURRENT_MESH[k].side[t].target, -1);
      EXPECT_EQ(mesh_gradient(CURRENT_MESH[k].side[t].grad_dir), -77);  // untouched by reset_mesh
      EXPECT_EQ(mesh_direction(CURRENT_MESH[k].side[t].grad_dir), (k + t) % 12);
    }
  reset_game_area();
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (int t = 0; t < QX_TEAM_NUMBER; t++) {
      EXPECT_EQ(mesh_gradient(CURRENT_MESH[k].side[t].grad_dir), QX_GRADIENT_UNREACHED);
      EXPECT_EQ(mesh_direction(CURRENT_MESH[k].side[t].grad_dir), (k + t) % 12);
    }
  for (int j = 0; j < 40 * 30; j++) EXPECT_EQ(CURRENT_AREA[j].fighter, QX_MESH_NONE);
}

TEST_F(mesh, full_pool_fails_cleanly_at_each_step) {
  // The build keeps a cell head and a side per pixel: 5 bytes.
  bitmap_ptr map = draw_framed(500, 300);
  // The building grid of 500 x 300 pixels does not fit into 512 kB.
  make_pool(1);
  ASSERT_NE(malloc_in_big_data_bottom(BIG_DATA_SIZE / 2), nullptr);
  EXPECT_EQ(create_mesh_from_bitmap(map.get()), -1);
  EXPECT_EQ(CURRENT_MESH, nullptr);
  EXPECT_EQ(BIG_DATA_TOP, QX_BIG_DATA_TABLE_SIZE - 1);
  EXPECT_EQ(BIG_DATA_BOTTOM, 1);  // the half taken above, and nothing more
  // Room for the grid but not for the cells: the grid is released all the same.
  make_pool(4);
  ASSERT_NE(malloc_in_big_data_bottom(BIG_DATA_SIZE - 500 * 300 * 5 - 4096), nullptr);
  EXPECT_EQ(create_mesh_from_bitmap(map.get()), -1);
  EXPECT_EQ(CURRENT_MESH, nullptr);
  EXPECT_EQ(BIG_DATA_TOP, QX_BIG_DATA_TABLE_SIZE - 1);
  EXPECT_EQ(create_mesh_from_bitmap(nullptr), -1);
  // Mesh fits, area does not.
  make_pool(4);
  bitmap_ptr small = draw_framed(200, 200);
  ASSERT_EQ(create_mesh_from_bitmap(small.get()), 0);
  ASSERT_NE(malloc_in_big_data_bottom(BIG_DATA_TABLE[BIG_DATA_TOP] - BIG_DATA_TABLE[BIG_DATA_BOTTOM] -
                                      200 * 200 * 8 + 64),
            nullptr);
  EXPECT_EQ(create_game_area(), -1);
}

TEST_F(mesh, unframed_map_gets_a_wall_frame) {
  bitmap_ptr map(create_bitmap_ex(8, 12, 9));
  clear_to_color(map.get(), 2);
  ASSERT_EQ(create_mesh_from_bitmap(map.get()), 0);
  ASSERT_EQ(create_game_area(), 0);
  for (int x = 0; x < 12; x++) {
    // A wall pixel has no cell, so the lookup returns null there.
    EXPECT_EQ(area_cell_at(x, 0), nullptr);
    EXPECT_EQ(area_cell_at(x, 8), nullptr);
  }
  for (int y = 0; y < 9; y++) {
    EXPECT_EQ(area_cell_at(0, y), nullptr);
    EXPECT_EQ(area_cell_at(11, y), nullptr);
  }
  // The bitmap still shows free colour along its border, which the helper counts as wall all the
  // same.
  expect_sound_mesh(map.get());
}

// A packed map record of rows drawn as text ('#' wall).
qx_map_raw *pack_map(const std::vector<std::string> &rows) {
  std::vector<unsigned char> body;
  // Runs start afresh with each row, so none continues across a line end.
  for (const std::string &row : rows)
    for (size_t x = 0; x < row.size();) {
      const bool wall = row[x] == '#';
      size_t n = 0;
      while (x + n < row.size() && (row[x + n] == '#') == wall && n < 127) n++;
      // A wall run is stored as its length and a free run as the negative length in one signed
      // byte, hence the limit of 127. A row of '#', 48 dots and '#' becomes 1, -48, 1.
      body.push_back(static_cast<unsigned char>(wall ? n : -static_cast<int>(n)));
      x += n;
    }
  // Zero can end the body because no run has length zero.
  body.push_back(0);
  std::vector<unsigned char> bytes(QX_MAP_HEADER_SIZE, 0);
  const int size = static_cast<int>(body.size()), w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  // The numbers are stored low byte first. Only one byte is filled in for width and height and two
  // for the body size, so rows and columns must stay below 256 and the body below 65536 bytes.
  const unsigned char head[8] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8), 0, 0,
                                 static_cast<unsigned char>(w), 0, static_cast<unsigned char>(h), 0};
  std::copy(head, head + 8, bytes.begin());
  bytes.insert(bytes.end(), body.begin(), body.end());
  return qx_map_load_raw(bytes.data(), bytes.size());
}

TEST_F(mesh, chosen_map_is_zoomed_and_its_unreachable_pockets_become_walls) {
  std::vector<std::string> rows(40, std::string(50, '.'));
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 50; x++) {
      const bool frame = x == 0 || y == 0 || x == 49 || y == 39;
      const bool pocket_wall = x >= 40 && x <= 46 && y >= 30 && y <= 36 && (x == 40 || x == 46 || y == 30 || y == 36);
      if (frame || pocket_wall) rows[y][x] = '#';
    }
  QX_RANDOM_RAW_MAP = pack_map(rows);
  ASSERT_NE(QX_RANDOM_RAW_MAP, nullptr);
  QX_BATTLE_SETUP.map = {};
  QX_BATTLE_SETUP.map.random = 1;
  QX_CONFIG_CURRENT_RULES.min_map_res = 1;  // at least 80 x 60: zoom 2
  testing::internal::CaptureStdout();
  const int result = create_mesh();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(result, 0);
  EXPECT_EQ(CURRENT_AREA_W, 100);
  EXPECT_EQ(CURRENT_AREA_H, 80);
  EXPECT_EQ(BIG_DATA_TOP, QX_BIG_DATA_TABLE_SIZE - 1);  // building grid released
  ASSERT_EQ(create_game_area(), 0);
  int64_t free_pixels = 0;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) free_pixels += mesh_cell_side(&CURRENT_MESH[k]) * mesh_cell_side(&CURRENT_MESH[k]);
  EXPECT_EQ(free_pixels, 4 * (48 * 38 - 49));
  EXPECT_EQ(area_cell_at(2 * 43, 2 * 33), nullptr);
  EXPECT_NE(area_cell_at(2, 2), nullptr);
  // No map to choose at all: failure, nothing built.
  qx_map_reset();
  QX_BATTLE_SETUP.map.random = 0;
  QX_CONFIG_CURRENT_RULES.min_map_res = 99;  // out of range, from a server
  testing::internal::CaptureStdout();
  EXPECT_EQ(create_mesh(), -1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(CURRENT_MESH, nullptr);
  EXPECT_EQ(CURRENT_MESH_SIZE, 0);
}

}  // namespace
