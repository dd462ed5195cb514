#include "game/battle/mesh.h"

#include <allegro.h>

#include <cstdint>
#include <cstring>

#include "game/battle/fighter.h"
#include "game/battle/setup.h"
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

// While the mesh is built, every pixel knows the head of its cell: the cell's top-left pixel,
// whose index is its own, or -1 for a wall; a head knows its side. A cell's link in direction d
// is the cell that holds the pixel beside it that the link table names, and merging keeps that
// true for every link, so links need not be stored: five bytes a pixel instead of the sixty of
// a record with twelve links keep the build within a pool that the battle itself fits.
struct mesh_build {
  int32_t *head;
  uint8_t *side;
  int w;

  int32_t at(int x, int y) const { return head[y * w + x]; }
  bool is_head(int32_t p, int v) const { return head[p] == p && side[p] == v; }
};

// The head of the cell linked in direction d from the cell of side s at (x, y), or -1.
int32_t link_of(const mesh_build &b, int x, int y, int s, int d) {
  switch (d) {
    case 0: return b.at(x + s - 1, y - 1);
    case 1: return b.at(x + s, y - 1);
    case 2: return b.at(x + s, y);
    case 3: return b.at(x + s, y + s - 1);
    case 4: return b.at(x + s, y + s);
    case 5: return b.at(x + s - 1, y + s);
    case 6: return b.at(x, y + s);
    case 7: return b.at(x - 1, y + s);
    case 8: return b.at(x - 1, y + s - 1);
    case 9: return b.at(x - 1, y);
    case 10: return b.at(x - 1, y - 1);
    default: return b.at(x, y - 1);
  }
}

bool links_equal(const mesh_build &b, int x, int y, int s, int d1, int d2) {
  return link_of(b, x, y, s, d1) == link_of(b, x, y, s, d2);
}

// One merging pass over blocks of 2v x 2v pixels; true when a block was merged.
bool merge_pass(mesh_build &b, int w, int h, int v) {
  bool merged = false;
  for (int y = 0; y < h - v; y += 2 * v) {
    for (int x = 0; x < w - v; x += 2 * v) {
      const int32_t tl = y * w + x, tr = tl + v, bl = tl + v * w, br = bl + v;
      if (!b.is_head(tl, v) || !b.is_head(tr, v) || !b.is_head(bl, v) || !b.is_head(br, v)) continue;
      const int xr = x + v, yb = y + v;
      if (!links_equal(b, xr, y, v, 0, 11) || !links_equal(b, xr, y, v, 2, 3)) continue;
      if (!links_equal(b, xr, yb, v, 2, 3) || !links_equal(b, xr, yb, v, 5, 6)) continue;
      if (!links_equal(b, x, yb, v, 5, 6) || !links_equal(b, x, yb, v, 8, 9)) continue;
      if (!links_equal(b, x, y, v, 8, 9) || !links_equal(b, x, y, v, 0, 11)) continue;
      if (link_of(b, xr, y, v, 1) < 0 || link_of(b, xr, yb, v, 4) < 0 || link_of(b, x, yb, v, 7) < 0 ||
          link_of(b, x, y, v, 10) < 0)
        continue;
      for (int j = 0; j < 2 * v; ++j)
        for (int i = 0; i < 2 * v; ++i) b.head[(y + j) * w + x + i] = tl;
      b.side[tl] = static_cast<uint8_t>(2 * v);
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
  const int64_t pixels = static_cast<int64_t>(w) * h;
  const int64_t grid_bytes = pixels * static_cast<int64_t>(sizeof(int32_t) + sizeof(uint8_t));
  if (grid_bytes > INT32_MAX) return -1;
  auto *block = static_cast<unsigned char *>(malloc_in_big_data_top(static_cast<int>(grid_bytes)));
  if (block == nullptr) return -1;
  mesh_build b{reinterpret_cast<int32_t *>(block), block + pixels * static_cast<int64_t>(sizeof(int32_t)), w};

  // The area's outermost rows and columns are walls whatever the picture says, so that no
  // fighter or cursor can ever step off the area.
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      const int32_t j = y * w + x;
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      b.head[j] = !border && getpixel(bicolor, x, y) != BICOLOR_WALL ? j : QX_MESH_NONE;
      b.side[j] = 1;
    }
  }
  for (int v = 1; v <= 8; v *= 2)
    if (!merge_pass(b, w, h, v)) break;

  CURRENT_AREA_W = w;
  CURRENT_AREA_H = h;
  int count = 0;
  for (int64_t j = 0; j < pixels; j++) count += b.head[j] == j;
  const int64_t mesh_bytes = static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(mesh_cell));
  auto *mesh = mesh_bytes > INT32_MAX
                   ? nullptr
                   : static_cast<mesh_cell *>(malloc_in_big_data_bottom(static_cast<int>(mesh_bytes)));
  if (mesh == nullptr) {
    CURRENT_MESH = nullptr;
    free_last_big_data_top();
    return -1;
  }
  // Cells are numbered in raster order of their heads. Every pixel's head comes before it, so
  // one walk turns heads into cell numbers in place.
  int k = 0;
  for (int32_t j = 0; j < pixels; j++) {
    const int32_t head = b.head[j];
    if (head < 0) continue;
    if (head != j) {
      b.head[j] = b.head[head];
      continue;
    }
    mesh_cell &c = mesh[k];
    c.x = static_cast<int16_t>(j % w);
    c.y = static_cast<int16_t>(j / w);
    c.size = b.side[j] * 256;
    b.head[j] = k++;
  }
  for (int i = 0; i < count; i++) {
    mesh_cell &c = mesh[i];
    for (int d = 0; d < QX_MESH_DIRECTIONS; d++) c.link[d] = link_of(b, c.x, c.y, mesh_cell_side(&c), d);
  }
  CURRENT_MESH_SIZE = count;
  CURRENT_MESH = mesh;
  free_last_big_data_top();
  return 0;
}

int create_mesh() {
  int min_w, min_h, zoom = 1;
  qx_min_map_res(&min_w, &min_h);
  const qx_battle_map &m = QX_BATTLE_SETUP.map;
  BITMAP *bicolor = qx_map_create_bicolor(m.level, BICOLOR_WALL, 2, m.network, m.random, min_w, min_h, &zoom);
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
    // A cell at (4, 4) with side 2 in an area 20 wide claims entries 84, 85, 104 and 105; pixels
    // that no cell claims stay walls.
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
  // The unreached gradient packs to 2000000 * 256 = 512000000 plus the direction byte, which still
  // fits a positive int32_t.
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
  const int r = qx_rule_of(&qx_netconf::min_map_res).clamp(QX_CONFIG_CURRENT_RULES.min_map_res);
  *w = MIN_MAP_RES_W[r];
  *h = MIN_MAP_RES_H[r];
}
