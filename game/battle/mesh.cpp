#include "game/battle/mesh.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "game/battle/fighter.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/data/map.h"

const int FIGHTER_MOVE_X_REF[QX_MESH_DIRECTIONS] = {0, 1, 1, 1, 1, 0, 0, -1, -1, -1, -1, 0};
const int FIGHTER_MOVE_Y_REF[QX_MESH_DIRECTIONS] = {-1, -1, 0, 0, 1, 1, 1, 1, 0, 0, -1, -1};

mesh_cell *CURRENT_MESH = nullptr;
int CURRENT_MESH_SIZE = 0;
area_place *CURRENT_AREA = nullptr;
int CURRENT_AREA_W = 0;
int CURRENT_AREA_H = 0;

namespace {

// Colours of the two-colour map.
constexpr int BICOLOR_WALL = 1;
// Cell and pixel coordinates are 16-bit, and the cursor target packs x and y in 16 bits each.
constexpr int MAX_AREA_SIDE = 32767;

// One per map pixel while the mesh is built; links are pixel indices.
struct mesh_build {
  int32_t link[QX_MESH_DIRECTIONS];
  int32_t cell;
  int16_t size;
  uint8_t used;
  uint8_t unused_pad;
};

bool links_equal(const mesh_build &r, int a, int b) { return r.link[a] == r.link[b]; }

// One merging pass over blocks of 2v x 2v pixels; true when a block was merged.
bool merge_pass(mesh_build *grid, int w, int h, int v) {
  bool merged = false;
  for (int y = 0; y < h - v; y += 2 * v) {
    for (int x = 0; x < w - v; x += 2 * v) {
      const int32_t tl = y * w + x, tr = tl + v, bl = tl + v * w, br = bl + v;
      mesh_build &TL = grid[tl], &TR = grid[tr], &BL = grid[bl], &BR = grid[br];
      if (!TL.used || !TR.used || !BL.used || !BR.used) continue;
      if (TL.size != v || TR.size != v || BL.size != v || BR.size != v) continue;
      if (!links_equal(TR, 0, 11) || !links_equal(TR, 2, 3)) continue;
      if (!links_equal(BR, 2, 3) || !links_equal(BR, 5, 6)) continue;
      if (!links_equal(BL, 5, 6) || !links_equal(BL, 8, 9)) continue;
      if (!links_equal(TL, 8, 9) || !links_equal(TL, 0, 11)) continue;
      if (TR.link[1] == QX_MESH_NONE || BR.link[4] == QX_MESH_NONE || BL.link[7] == QX_MESH_NONE ||
          TL.link[10] == QX_MESH_NONE)
        continue;
      TR.used = BR.used = BL.used = 0;
      TL.size = static_cast<int16_t>(2 * v);
      for (int d = 0; d < 3; d++) {
        TL.link[d] = TR.link[d];
        TL.link[d + 3] = BR.link[d + 3];
        TL.link[d + 6] = BL.link[d + 6];
      }
      for (int j = 0; j < QX_MESH_DIRECTIONS; j++) {
        if (TL.link[j] == QX_MESH_NONE) continue;
        mesh_build &n = grid[TL.link[j]];
        for (int32_t &l : n.link)
          if (l == tr || l == br || l == bl) l = tl;
      }
      merged = true;
    }
  }
  return merged;
}

}  // namespace

int create_mesh_from_bitmap(BITMAP *bicolor) {
  CURRENT_MESH = nullptr;
  CURRENT_MESH_SIZE = 0;
  CURRENT_AREA_W = 0;
  CURRENT_AREA_H = 0;
  if (bicolor == nullptr) return -1;
  const int w = bicolor->w, h = bicolor->h;
  if (w < 1 || h < 1 || w > MAX_AREA_SIDE || h > MAX_AREA_SIDE) return -1;
  const int64_t grid_bytes = static_cast<int64_t>(w) * h * static_cast<int64_t>(sizeof(mesh_build));
  if (grid_bytes > INT32_MAX) return -1;
  auto *grid = static_cast<mesh_build *>(malloc_in_big_data_top(static_cast<int>(grid_bytes)));
  if (grid == nullptr) return -1;

  // The area's outermost rows and columns are walls whatever the picture says, so that no
  // fighter or cursor can ever step off the area.
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      mesh_build &r = grid[y * w + x];
      for (int32_t &l : r.link) l = QX_MESH_NONE;
      r.cell = QX_MESH_NONE;
      r.size = 1;
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      r.used = !border && getpixel(bicolor, x, y) != BICOLOR_WALL;
    }
  }
  for (int y = 1; y <= h - 2; y++) {
    for (int x = 1; x <= w - 2; x++) {
      mesh_build &r = grid[y * w + x];
      if (!r.used) continue;
      for (int d = 0; d < QX_MESH_DIRECTIONS; d++) {
        const int32_t j = (y + FIGHTER_MOVE_Y_REF[d]) * w + x + FIGHTER_MOVE_X_REF[d];
        if (grid[j].used) r.link[d] = j;
      }
    }
  }
  for (int v = 1; v <= 8; v *= 2)
    if (!merge_pass(grid, w, h, v)) break;

  CURRENT_AREA_W = w;
  CURRENT_AREA_H = h;
  const int64_t pixels = static_cast<int64_t>(w) * h;
  int count = 0;
  for (int64_t j = 0; j < pixels; j++) count += grid[j].used;
  const int64_t mesh_bytes = static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(mesh_cell));
  auto *mesh = mesh_bytes > INT32_MAX
                   ? nullptr
                   : static_cast<mesh_cell *>(malloc_in_big_data_bottom(static_cast<int>(mesh_bytes)));
  if (mesh == nullptr) {
    CURRENT_MESH = nullptr;
    free_last_big_data_top();
    return -1;
  }
  int k = 0;
  for (int64_t j = 0; j < pixels; j++) {
    mesh_build &r = grid[j];
    if (!r.used) continue;
    mesh_cell &c = mesh[k];
    c.x = static_cast<int16_t>(j % w);
    c.y = static_cast<int16_t>(j / w);
    c.size = r.size * 256;
    std::memcpy(c.link, r.link, sizeof c.link);
    r.cell = k++;
  }
  for (int i = 0; i < count; i++)
    for (int32_t &l : mesh[i].link)
      if (l != QX_MESH_NONE) l = grid[l].cell;
  CURRENT_MESH_SIZE = count;
  CURRENT_MESH = mesh;
  free_last_big_data_top();
  return 0;
}

int create_mesh() {
  int min_w, min_h, zoom = 1;
  qx_min_map_res(&min_w, &min_h);
  BITMAP *bicolor = qx_map_create_bicolor(CONFIG_LEVEL_MAP, BICOLOR_WALL, 2, QX_NETWORK_ON,
                                          QX_RANDOM_ON, min_w, min_h, &zoom);
  // Without a bitmap this only clears the mesh globals and fails.
  const int result = create_mesh_from_bitmap(bicolor);
  if (bicolor != nullptr) destroy_bitmap(bicolor);
  return result;
}

int create_game_area() {
  const int64_t bytes = static_cast<int64_t>(CURRENT_AREA_W) * CURRENT_AREA_H *
                        static_cast<int64_t>(sizeof(area_place));
  CURRENT_AREA = nullptr;
  if (CURRENT_AREA_W < 0 || CURRENT_AREA_H < 0 || bytes > INT32_MAX) return -1;
  auto *area = static_cast<area_place *>(malloc_in_big_data_bottom(static_cast<int>(bytes)));
  if (area == nullptr) return -1;
  // Zeroed memory would name cell 0 and fighter 0: clear to none even without a mesh.
  const int64_t pixels = static_cast<int64_t>(CURRENT_AREA_W) * CURRENT_AREA_H;
  for (int64_t j = 0; j < pixels; j++) area[j] = {QX_MESH_NONE, QX_MESH_NONE};
  CURRENT_AREA = area;
  if (CURRENT_MESH == nullptr) return 0;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    const mesh_cell &c = CURRENT_MESH[k];
    const int s = mesh_cell_side(&c);
    for (int j = 0; j < s; j++)
      for (int i = 0; i < s; i++) area[(c.y + j) * CURRENT_AREA_W + c.x + i].cell = k;
  }
  return 0;
}

void reset_mesh() {
  if (CURRENT_MESH == nullptr) return;
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    for (int t = 0; t < QX_TEAM_NUMBER; t++) {
      mesh_side &s = CURRENT_MESH[k].side[t];
      s.target = -1;
      s.grad_dir = mesh_pack_grad_dir(mesh_gradient(s.grad_dir), (k + t) % QX_MESH_DIRECTIONS);
    }
  }
}

void reset_game_area() {
  if (CURRENT_MESH != nullptr) {
    for (int k = 0; k < CURRENT_MESH_SIZE; k++)
      for (mesh_side &s : CURRENT_MESH[k].side)
        s.grad_dir = mesh_pack_grad_dir(QX_GRADIENT_UNREACHED, mesh_direction(s.grad_dir));
  }
  if (CURRENT_AREA != nullptr) {
    const int64_t pixels = static_cast<int64_t>(CURRENT_AREA_W) * CURRENT_AREA_H;
    for (int64_t j = 0; j < pixels; j++) CURRENT_AREA[j].fighter = QX_MESH_NONE;
  }
}

void qx_min_map_res(int *w, int *h) {
  const int r = std::clamp(static_cast<int>(QX_CONFIG_CURRENT_RULES.min_map_res), 0, 8);
  *w = MIN_MAP_RES_W[r];
  *h = MIN_MAP_RES_H[r];
}
