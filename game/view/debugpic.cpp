// The debug views of the battle: the distance field of a team, the cached directions and the
// mesh cells, as pictures of the battle area.
#include "game/view/debugpic.h"

#include <allegro.h>

#include "game/battle/battle.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"
#include "game/core/exit.h"

namespace {

// Fills the square of every cell with a colour of the cell and its number.
template <typename Colour>
void fill_cells(BITMAP *bmp, Colour colour) {
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    const mesh_cell &c = CURRENT_MESH[k];
    const int s = mesh_cell_side(&c);
    rectfill(bmp, c.x, c.y, c.x + s - 1, c.y + s - 1, colour(c, k));
  }
}

// A picture of the area's size; one pixel when there is no area, since the library makes no
// empty bitmaps.
BITMAP *area_picture() {
  return my_create_bitmap(CURRENT_AREA_W > 0 ? CURRENT_AREA_W : 1, CURRENT_AREA_H > 0 ? CURRENT_AREA_H : 1);
}

}  // namespace

BITMAP *create_gradient_bitmap(int team) {
  BITMAP *bmp = area_picture();
  clear_to_color(bmp, 16);
  if (CURRENT_MESH == nullptr) return bmp;
  const int per_team = COLORS_PER_TEAM > 0 ? COLORS_PER_TEAM : 1;
  const int first = qx_valid_team(team) ? COLOR_FIRST_ENTRY[team] : 0;
  fill_cells(bmp, [&](const mesh_cell &c, int) {
    const int32_t g = qx_valid_team(team) ? mesh_gradient(c.side[team].grad_dir) : 0;
    return first + (g + QX_GRADIENT_UNREACHED) % per_team;
  });
  return bmp;
}

BITMAP *create_mesh_bitmap(int mode) {
  BITMAP *bmp = qx_battle_chosen_map();
  draw_mesh_cells(bmp, mode);
  return bmp;
}

void draw_mesh_cells(BITMAP *bmp, int mode) {
  if (bmp == nullptr || CURRENT_MESH == nullptr) return;
  fill_cells(bmp, [&](const mesh_cell &c, int k) {
    if (mode == 1) return 96 + k % 32;
    int log2 = 0;
    for (int s = mesh_cell_side(&c); s > 1; s >>= 1) log2++;
    return 96 + log2;
  });
}
