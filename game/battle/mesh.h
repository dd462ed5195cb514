// Battle area and mesh: every pixel of the battle area, and the free pixels grouped into square
// cells of side 1 to 16 with twelve neighbour links and one side record per team.
#pragma once
#include <cstdint>

#include "game/core/config.h"

struct BITMAP;

constexpr int QX_MESH_DIRECTIONS = 12;
// A null link, the cell of a wall, the fighter of an empty pixel.
constexpr int32_t QX_MESH_NONE = -1;
// The gradient of a cell that no cursor value has reached yet.
constexpr int32_t QX_GRADIENT_UNREACHED = 2000000;

// The twelve directions, clockwise from north, each orthogonal heading twice:
// 0 N, 1 NE, 2 E, 3 E, 4 SE, 5 S, 6 S, 7 SW, 8 W, 9 W, 10 NW, 11 N. y grows downwards.
extern const int FIGHTER_MOVE_X_REF[QX_MESH_DIRECTIONS];
extern const int FIGHTER_MOVE_Y_REF[QX_MESH_DIRECTIONS];

// One team's state in one cell.
struct mesh_side {
  // Cursor position (x low 16 bits, y high 16 bits) while the team's cursor is in the cell;
  // minus the round number once the fighter pass cached the cell's direction; -1 otherwise.
  int32_t target;
  // Bits 8-31 the gradient (signed, read by an arithmetic shift right by 8), bits 0-7 the
  // cached direction 0-11.
  int32_t grad_dir;
};

// Links are indices into CURRENT_MESH (QX_MESH_NONE for none) rather than pointers: that keeps
// a cell at 104 bytes on 64-bit machines, so that the largest areas fit into the pool.
struct mesh_cell {
  int16_t x;  // top-left pixel of the square
  int16_t y;
  int32_t size;  // side length (1, 2, 4, 8, 16) in bits 8-31, bits 0-7 zero
  mesh_side side[QX_TEAM_NUMBER];  // by team number
  int32_t link[QX_MESH_DIRECTIONS];  // neighbouring cell in each direction
};
static_assert(sizeof(mesh_side) == 8, "mesh_side is two words");
static_assert(sizeof(mesh_cell) == 104, "mesh_cell layout");

// One per pixel of the battle area, in raster order (entry y * CURRENT_AREA_W + x).
struct area_place {
  int32_t cell;     // index into CURRENT_MESH; QX_MESH_NONE for a wall
  int32_t fighter;  // index into CURRENT_ARMY; QX_MESH_NONE when no fighter stands here
};
static_assert(sizeof(area_place) == 8, "area_place layout");

// Cells in raster order of their top-left pixels.
extern mesh_cell *CURRENT_MESH;
extern int CURRENT_MESH_SIZE;
extern area_place *CURRENT_AREA;
extern int CURRENT_AREA_W;
extern int CURRENT_AREA_H;

inline int32_t mesh_gradient(int32_t grad_dir) { return grad_dir >> 8; }
inline int mesh_direction(int32_t grad_dir) { return grad_dir & 0xff; }
// value * 256 + direction byte, without signed overflow.
inline int32_t mesh_pack_grad_dir(int32_t gradient, int direction) {
  return static_cast<int32_t>((static_cast<uint32_t>(gradient) << 8) |
                              (static_cast<uint32_t>(direction) & 0xffu));
}
inline int mesh_cell_side(const mesh_cell *c) { return c->size >> 8; }
// The cell linked in direction d, or null.
inline mesh_cell *mesh_link(const mesh_cell *c, int d) {
  int32_t n = c->link[d];
  return n == QX_MESH_NONE ? nullptr : CURRENT_MESH + n;
}
// The area entry of a pixel; the caller keeps (x, y) inside the area.
inline area_place *area_at(int x, int y) { return CURRENT_AREA + y * CURRENT_AREA_W + x; }
// The cell that holds pixel (x, y), or null for a wall or a pixel outside the area.
inline mesh_cell *area_cell_at(int x, int y) {
  if (!CURRENT_AREA || x < 0 || y < 0 || x >= CURRENT_AREA_W || y >= CURRENT_AREA_H) return nullptr;
  int32_t c = CURRENT_AREA[y * CURRENT_AREA_W + x].cell;
  return c == QX_MESH_NONE ? nullptr : CURRENT_MESH + c;
}

// Builds the mesh from the chosen map under the rules in force; 0, or -1 on failure.
int create_mesh();
// The same from a two-colour bitmap (1 wall, any other colour free), which stays the
// caller's; 0, or -1 without a bitmap or when the pool has no room.
int create_mesh_from_bitmap(BITMAP *bicolor);
// Builds CURRENT_AREA from the mesh; 0, or -1 when the pool has no room.
int create_game_area();
// target -1 and direction (cell number + team) mod 12 in every side record.
void reset_mesh();
// Every gradient unreached (direction kept), every pixel without fighter.
void reset_game_area();
// The smallest map size of the rules in force (their index comes from a server in network games).
void qx_min_map_res(int *w, int *h);
