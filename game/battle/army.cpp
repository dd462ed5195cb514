#include "game/battle/army.h"

#include <cstdint>
#include <cstring>

#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/ticker.h"

fighter *CURRENT_ARMY = nullptr;
int CURRENT_ARMY_SIZE = 0;
int ACTIVE_FIGHTERS[QX_TEAM_NUMBER];
int PLAYING_TEAMS = 0;

const int ARMY_SIZE_PERCENT[33] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 12, 14, 16, 18, 20, 22, 24, 25,
                                   27, 29, 31, 33, 36, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 99};

namespace {

bool valid_team_count(int teams) { return teams >= 1 && teams <= QX_TEAM_NUMBER; }

// Start points form a grid of three columns and two rows; a number outside 0 to 5 is moved to the
// nearest end. In an area of 320 by 240, point 4 is the middle of the lower row at (160, 180).
void start_point(int s, int w, int h, int *x, int *y) {
  if (s > 5) s = 5;
  if (s < 0) s = 0;
  const int col = s % 3;
  *x = col == 0 ? w / 6 : col == 1 ? w / 2 : (5 * w) / 6;
  *y = s < 3 ? h / 4 : (3 * h) / 4;
}

}  // namespace

// On failure the army stays null with size 0, which place_team() takes as nothing to place.
int create_army() {
  CURRENT_ARMY = nullptr;
  CURRENT_ARMY_SIZE = 0;
  const int teams = PLAYING_TEAMS;
  if (!valid_team_count(teams)) return -1;
  int64_t free_pixels = 0;
  if (CURRENT_MESH != nullptr)
    for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
      // A mesh cell is a square, so the squares of the sides add up to the free pixels.
      const int64_t s = mesh_cell_side(&CURRENT_MESH[k]);
      free_pixels += s * s;
    }
  int number = QX_CONFIG_CURRENT_RULES.fighter_number;
  // Keeps the index inside the 33 entries of the table.
  number = number < 0 ? 0 : number > 32 ? 32 : number;
  // Rounded down per team, so all teams are equally large. With 60000 free pixels, 25 per cent and
  // 4 teams, each team gets 3750 fighters.
  const int64_t per_team = ((free_pixels * ARMY_SIZE_PERCENT[number]) / 100) / teams;
  // When the share rounds down to nothing, every team still gets one fighter.
  const int64_t size = per_team > 0 ? teams * per_team : teams;
  const int64_t bytes = size * static_cast<int64_t>(sizeof(fighter));
  // The pool takes its size as an int; the sum is done in 64 bits so that a too large army is
  // refused instead of wrapping round.
  if (bytes > INT32_MAX) return -1;
  auto *army = static_cast<fighter *>(malloc_in_big_data_bottom(static_cast<int>(bytes)));
  if (army == nullptr) return -1;
  // Team -1 marks a fighter not yet placed; those that find no room keep it.
  for (int64_t i = 0; i < size; i++) army[i] = fighter{0, 0, 0, -1, 0};
  CURRENT_ARMY = army;
  CURRENT_ARMY_SIZE = static_cast<int>(size);
  return 0;
}

void place_team(int s, int t) {
  const int teams = PLAYING_TEAMS;
  if (!qx_valid_team(t)) return;
  ACTIVE_FIGHTERS[t] = 0;
  if (!valid_team_count(teams) || t >= teams || CURRENT_ARMY == nullptr || CURRENT_AREA == nullptr)
    return;
  const int n = CURRENT_ARMY_SIZE / teams;
  const int w = CURRENT_AREA_W, h = CURRENT_AREA_H;
  if (n <= 0 || w < 3 || h < 3) return;
  int x0, y0;
  start_point(s, w, h, &x0, &y0);
  int left = x0, right = x0, top = y0, bottom = y0;
  int placed = 0;
  // Puts the next fighter on (x, y) when it is free and empty; true once all are placed.
  auto visit = [&](int x, int y) {
    area_place &p = CURRENT_AREA[y * w + x];
    if (p.cell == QX_MESH_NONE || p.fighter != QX_MESH_NONE) return false;
    const int e = t + teams * placed;
    fighter &f = CURRENT_ARMY[e];
    f.x = static_cast<int16_t>(x);
    f.y = static_cast<int16_t>(y);
    f.health = QX_FIGHTER_FULL_HEALTH;
    f.team = static_cast<int8_t>(t);
    f.spare = static_cast<uint8_t>((static_cast<int64_t>(y) * w + x) % 12);
    p.fighter = e;
    return ++placed == n;
  };
  // Once the rectangle has reached every bound, each free pixel has been visited; a turn from
  // there that still leaves fighters over means the area holds no room for them.
  for (;;) {
    const bool full = left <= 1 && top <= 1 && right >= w - 2 && bottom >= h - 2;
    for (int x = left; x <= right; x++)
      if (visit(x, top)) return;
    if (right < w - 2) right++;
    for (int y = top; y <= bottom; y++)
      if (visit(right, y)) return;
    if (bottom < h - 2) bottom++;
    for (int x = right; x >= left; x--)
      if (visit(x, bottom)) return;
    if (left > 1) left--;
    for (int y = bottom; y >= top; y--)
      if (visit(left, y)) return;
    if (top > 1) top--;
    if (full) return;
  }
}

void place_all_team() {
  for (int &a : ACTIVE_FIGHTERS) a = 0;
  const int teams = PLAYING_TEAMS;
  // By start point, then by slot; a team number outside the playing teams gets nothing.
  int placed = 0;
  for (int p = 0; p < QX_TEAM_NUMBER && placed < QX_TEAM_NUMBER; p++) {
    for (int k = 0; k < QX_TEAM_NUMBER && placed < QX_TEAM_NUMBER; k++) {
      const qx_battle_slot &s = QX_BATTLE_SETUP.slot[k];
      if (!s.active || s.start != p) continue;
      if (s.team >= 0 && s.team < teams) {
        char name[QX_SETUP_NAME_LEN + 1];
        std::memcpy(name, s.name, sizeof name);
        name[QX_SETUP_NAME_LEN] = '\0';
        place_team(p, s.team);
        auto_cursor(k, s.team, name);
      }
      placed++;
    }
  }
}

int eliminate_team(int t) {
  const int p = PLAYING_TEAMS;
  if (p <= 0) return 1;
  // A team number that does not play changes nothing.
  const int teams = p < QX_TEAM_NUMBER ? p : QX_TEAM_NUMBER;
  if (t < 0 || t >= teams) return 1;
  PLAYING_TEAMS = p - 1;
  for (cursor &c : CURRENT_CURSOR) {
    if (c.active && c.team == t) {
      c.active = 0;
      c.loss_time = TIME_ELAPSED;
      c.loss_rank = p;
    }
  }
  for (cursor &c : CURRENT_CURSOR)
    if (c.team > t) c.team--;
  if (CURRENT_ARMY != nullptr)
    for (int i = 0; i < CURRENT_ARMY_SIZE; i++)
      if (CURRENT_ARMY[i].team > t) CURRENT_ARMY[i].team--;
  for (int k = t; k <= teams - 2; k++) {
    ACTIVE_FIGHTERS[k] = ACTIVE_FIGHTERS[k + 1];
    COLOR_FIRST_ENTRY[k] = COLOR_FIRST_ENTRY[k + 1];
  }
  if (CURRENT_MESH != nullptr)
    for (int c = 0; c < CURRENT_MESH_SIZE; c++)
      for (int k = t; k <= teams - 2; k++) CURRENT_MESH[c].side[k] = CURRENT_MESH[c].side[k + 1];
  return 0;
}
