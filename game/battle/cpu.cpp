// Computer players. A path is recorded from the target fighter back to the cursor along the
// own team's gradient and then replayed from its end, so the cursor walks to the target.
#include "game/battle/cpu.h"

#include <cstdlib>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"

char COMPUTER_PATH_KEYS[QX_TEAM_NUMBER][QX_COMPUTER_PATH_LEN];
int COMPUTER_PATH_SIZE[QX_TEAM_NUMBER];
int COMPUTER_PATH_WAIT[QX_TEAM_NUMBER];

namespace {
area_place *place_at(int x, int y) {
  if (CURRENT_AREA == nullptr || x < 0 || y < 0 || x >= CURRENT_AREA_W || y >= CURRENT_AREA_H)
    return nullptr;
  return &CURRENT_AREA[y * CURRENT_AREA_W + x];
}

mesh_cell *cell_at(int x, int y) { return area_cell_at(x, y); }

// The modulo needs an army of at least one fighter, which the caller has to check first.
int random_army_index() { return static_cast<int>(random() % CURRENT_ARMY_SIZE); }

// A new path of n keys also grants n calls of waiting on an enemy at its end; n = 0 makes the next
// call choose a new target at once.
void set_path(int slot, int n) {
  COMPUTER_PATH_SIZE[slot] = n;
  COMPUTER_PATH_WAIT[slot] = n;
}
}  // namespace

void reset_computer_path() {
  for (int i = 0; i < QX_TEAM_NUMBER; ++i) set_path(i, 0);
}

int random_free_xy_by_control_type(int *x, int *y, int team, int filter) {
  if (CURRENT_ARMY == nullptr || CURRENT_ARMY_SIZE <= 0) return 0;
  bool marked[QX_TEAM_NUMBER] = {};
  for (const cursor &k : CURRENT_CURSOR)
    if (k.active && (filter == 0 || k.control_type == filter) && qx_valid_team(k.team))
      marked[k.team] = true;
  auto eligible = [&](const fighter &f) {
    if (f.team == team) return false;
    return filter == 0 || (qx_valid_team(f.team) && marked[f.team]);
  };
  bool any = false;
  for (int i = 0; i < CURRENT_ARMY_SIZE && !any; ++i) any = eligible(CURRENT_ARMY[i]);
  if (any) {
    for (int n = 0; n < 10000; ++n) {
      const fighter &f = CURRENT_ARMY[random_army_index()];
      if (!eligible(f)) continue;
      *x = f.x;
      *y = f.y;
      return 1;
    }
  }
  const fighter &f = CURRENT_ARMY[random_army_index()];
  *x = f.x;
  *y = f.y;
  return 0;
}

int get_computer_next_move(int slot) {
  if (!qx_valid_team(slot)) return 0;
  if (COMPUTER_PATH_SIZE[slot] > 0) {
    COMPUTER_PATH_SIZE[slot] -= 1;
    return COMPUTER_PATH_KEYS[slot][COMPUTER_PATH_SIZE[slot]];
  }
  const cursor &k = CURRENT_CURSOR[slot];
  const int team = k.team;
  int w = COMPUTER_PATH_WAIT[slot];
  COMPUTER_PATH_WAIT[slot] = w - 1;
  area_place *here = place_at(k.x, k.y);
  if (here != nullptr && here->fighter >= 0 && here->fighter < CURRENT_ARMY_SIZE && w - 1 >= 0 &&
      CURRENT_ARMY[here->fighter].team != team)
    return 0;  // stay on the enemy

  const int vs = QX_CONFIG_CURRENT_RULES.cpu_vs_human;
  const int filter = vs == 0 ? QX_CONTROL_HUMAN : vs == 2 ? QX_CONTROL_CPU : 0;
  int tx = k.x, ty = k.y;
  if (!random_free_xy_by_control_type(&tx, &ty, team, filter))
    random_free_xy_by_control_type(&tx, &ty, team, 0);

  mesh_cell *home = cell_at(k.x, k.y);
  mesh_cell *c = cell_at(tx, ty);
  char *keys = COMPUTER_PATH_KEYS[slot];
  int x = tx, y = ty, l = 0;
  if (home == nullptr || c == nullptr || !qx_valid_team(team)) {
    set_path(slot, 0);
    return 0;
  }
  if (c != home) {
    // Walk from the target down the own gradient until the cursor's cell is reached.
    int start = 0, sense = 0;
    do {
      int d = get_main_dir(c, team, sense, start);
      x += FIGHTER_MOVE_X_REF[d];
      y += FIGHTER_MOVE_Y_REF[d];
      c = cell_at(x, y);
      if (c == nullptr) {
        set_path(slot, 0);
        return 0;
      }
      int key = 0;
      if (FIGHTER_MOVE_Y_REF[d] > 0) key += QX_KEY_UP;
      if (FIGHTER_MOVE_Y_REF[d] < 0) key += QX_KEY_DOWN;
      if (FIGHTER_MOVE_X_REF[d] < 0) key += QX_KEY_RIGHT;
      if (FIGHTER_MOVE_X_REF[d] > 0) key += QX_KEY_LEFT;
      keys[l++] = static_cast<char>(key);
      if (++start > 11) {
        start = 0;
        sense ^= 1;
      }
    } while (c != home && l <= QX_COMPUTER_PATH_LEN - 1);
    if (c != home) {
      set_path(slot, 0);
      return 0;
    }
    if (l == QX_COMPUTER_PATH_LEN) {
      set_path(slot, QX_COMPUTER_PATH_LEN);
      return 0;
    }
  }
  // Inside the cursor's own cell, straight to the cursor's pixel.
  while (x != k.x || y != k.y) {
    int key = 0;
    if (k.y > y) key += QX_KEY_UP, ++y;
    if (k.x < x) key += QX_KEY_RIGHT, --x;
    if (k.y < y) key += QX_KEY_DOWN, --y;
    if (k.x > x) key += QX_KEY_LEFT, ++x;
    keys[l++] = static_cast<char>(key);
    if (l == QX_COMPUTER_PATH_LEN) break;
  }
  set_path(slot, l);
  return 0;
}
