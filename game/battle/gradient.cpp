#include "game/battle/gradient.h"

#include <cstdint>

#include "game/battle/army.h"
#include "game/battle/kernels/gradient_fast.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"

namespace {

int clamp_teams(int teams) { return teams < 0 ? 0 : teams > QX_TEAM_NUMBER ? QX_TEAM_NUMBER : teams; }

// One kernel per team count from 3 to 6; every other count takes the two-team kernel.
using kernel = void (*)(mesh_cell *, mesh_cell *, int, int);
constexpr kernel DOWN[5] = {boost_gradient_down_2, boost_gradient_down_3, boost_gradient_down_4,
                            boost_gradient_down_5, boost_gradient_down_6};
constexpr kernel UP[5] = {boost_gradient_up_2, boost_gradient_up_3, boost_gradient_up_4,
                          boost_gradient_up_5, boost_gradient_up_6};
int kernel_index(int teams) { return teams >= 3 && teams <= QX_TEAM_NUMBER ? teams - 2 : 0; }

void spread_from(mesh_cell &c, int d, int teams) {
  const int32_t l = c.link[d];
  if (l == QX_MESH_NONE) return;
  mesh_cell &n = CURRENT_MESH[l];
  // The step costs the side of the source cell, not of the neighbour.
  const int32_t side = mesh_cell_side(&c);
  for (int t = 0; t < teams; t++) {
    const int32_t v = mesh_gradient(c.side[t].grad_dir) + side;
    int32_t &ng = n.side[t].grad_dir;
    // Only a strictly shorter way is stored, and the neighbour keeps its direction: from gradient
    // 10 with side 2, a neighbour at 20 drops to 12, one at 12 stays.
    if (mesh_gradient(ng) > v) ng = mesh_pack_grad_dir(v, mesh_direction(ng));
  }
}

}  // namespace

int gradient_direction(int round) {
  // As 7 and 12 share no factor, twelve successive rounds take each direction once: 0, 7, 2, 9 and
  // so on. The 64-bit product cannot overflow, and round -1 gives -7, then 5.
  const int64_t d = (static_cast<int64_t>(round) * 7) % QX_MESH_DIRECTIONS;
  return static_cast<int>(d < 0 ? d + QX_MESH_DIRECTIONS : d);
}

bool gradient_forward(int d) { return d >= 2 && d <= 7; }

void spread_gradient_plain(int d, int teams) {
  if (CURRENT_MESH == nullptr || d < 0 || d >= QX_MESH_DIRECTIONS) return;
  teams = clamp_teams(teams);
  if (gradient_forward(d)) {
    for (int k = 0; k < CURRENT_MESH_SIZE; k++) spread_from(CURRENT_MESH[k], d, teams);
  } else {
    for (int k = CURRENT_MESH_SIZE - 1; k >= 0; k--) spread_from(CURRENT_MESH[k], d, teams);
  }
}

void spread_gradient_fast(int d, int teams) {
  if (CURRENT_MESH == nullptr || CURRENT_MESH_SIZE < 2 || d < 0 || d >= QX_MESH_DIRECTIONS) return;
  const int k = kernel_index(teams);
  const int sources = CURRENT_MESH_SIZE - 1;
  if (gradient_forward(d))
    DOWN[k](CURRENT_MESH, CURRENT_MESH, sources, d);
  else
    UP[k](CURRENT_MESH, CURRENT_MESH + CURRENT_MESH_SIZE - 1, sources, d);
}

void spread_single_gradient() {
  const int d = gradient_direction(GLOBAL_CLOCK);
  if (QX_BATTLE_SETUP.variant)
    spread_gradient_fast(d, PLAYING_TEAMS);
  else
    spread_gradient_plain(d, PLAYING_TEAMS);
}
