// Cursors: keys, computer or network move each active cursor one pixel per sub-step; the
// cursor slides along walls and writes its falling value into its team's gradient.
#include "game/battle/cursor.h"

#include <cstring>

#include "game/battle/army.h"
#include "game/battle/checksum.h"
#include "game/battle/cpu.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"
#include "game/core/ticker.h"

cursor CURRENT_CURSOR[QX_TEAM_NUMBER];
int QX_NETWORK_ERROR_DETECTED = 0;
int QX_NETWORK_LEAVING = 0;
int QX_NETWORK_END = 0;
qx_cursor_keys CURSOR_KEYS = {};
int (*CURSOR_KEY_EXCHANGE)(cursor cursors[QX_TEAM_NUMBER], int checksum) = nullptr;

namespace {
// Cursor directions 1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW (index 0 unused).
constexpr int CURSOR_DX[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr int CURSOR_DY[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
// Opposite keys cancel; with three keys the one without its opposite decides.
constexpr int KEY_DIR[16] = {0, 1, 3, 2, 5, 0, 4, 3, 7, 8, 0, 1, 6, 7, 5, 0};

mesh_cell *cell_at(int x, int y) { return area_cell_at(x, y); }

void set_target(const cursor &k, int32_t value) {
  mesh_cell *c = cell_at(k.x, k.y);
  if (c != nullptr && qx_valid_team(k.team)) c->side[k.team].target = value;
}

constexpr int ALL_KEYS = QX_KEY_UP | QX_KEY_RIGHT | QX_KEY_DOWN | QX_KEY_LEFT;

// The key source's state for a human slot; nothing held without one.
int read_keys(int slot) { return CURSOR_KEYS.key_state != nullptr ? CURSOR_KEYS.key_state(slot) & ALL_KEYS : 0; }

// Looks up to ten pixels along the wall to either side for a place from which the diagonal
// ahead is open, and steps one pixel sideways towards it.
bool wall_slide(cursor &k, int d) {
  int ax = k.x, ay = k.y, bx = k.x, by = k.y;
  bool moved = false;
  for (int i = 0; i < 10 && !moved; ++i) {
    if (move_if_free(&ax, &ay, d - 2)) {
      int px = ax, py = ay;
      if (move_if_free(&px, &py, d - 1)) moved = move_if_free(&k.x, &k.y, d - 2) != 0;
    }
    if (move_if_free(&bx, &by, d + 2)) {
      int px = bx, py = by;
      if (move_if_free(&px, &py, d + 1)) moved = move_if_free(&k.x, &k.y, d + 2) != 0;
    }
  }
  return moved;
}

void move_one_cursor(cursor &k) {
  set_target(k, -1);
  int d = cursor_key_dir(k.key_state);
  bool moved = false;
  if (d != 0) {
    moved = move_if_free(&k.x, &k.y, d) || move_if_free(&k.x, &k.y, d - 1) ||
            move_if_free(&k.x, &k.y, d + 1) || wall_slide(k, d);
  }
  if (moved || GLOBAL_CLOCK % 13 == 0) k.value -= 1;
  set_target(k, static_cast<int32_t>(static_cast<uint32_t>(k.x) + 65536u * static_cast<uint32_t>(k.y)));
}
}  // namespace

int cursor_key_dir(int key_state) { return KEY_DIR[key_state & 15]; }

void reset_all_cursor() { std::memset(CURRENT_CURSOR, 0, sizeof CURRENT_CURSOR); }

void auto_cursor(int slot, int team, const char *name) {
  if (!qx_valid_team(slot)) return;
  const int w = CURRENT_AREA_W, h = CURRENT_AREA_H;
  // Mean position of the team's fighters; the middle of the area for a team without any.
  long long sx = 0, sy = 0, n = 0;
  for (int i = 0; CURRENT_ARMY != nullptr && i < CURRENT_ARMY_SIZE; ++i) {
    if (CURRENT_ARMY[i].team != team) continue;
    sx += CURRENT_ARMY[i].x;
    sy += CURRENT_ARMY[i].y;
    ++n;
  }
  int cx = n > 0 ? static_cast<int>(sx / n) : w / 2;
  int cy = n > 0 ? static_cast<int>(sy / n) : h / 2;
  if (cx < 0) cx = 0;
  if (cy < 0) cy = 0;
  if (cx > w - 1) cx = w - 1;
  if (cy > h - 1) cy = h - 1;

  // The placement spiral with the bounds of the whole area; the first free pixel wins.
  int fx = cx, fy = cy;
  bool found = cell_at(cx, cy) != nullptr;
  int l = cx, r = cx, t = cy, b = cy;
  while (!found && w > 0 && h > 0) {
    bool whole = l == 0 && t == 0 && r == w - 1 && b == h - 1;
    for (int x = l; x <= r && !found; ++x)
      if (cell_at(x, t)) found = true, fx = x, fy = t;
    if (!found && r < w - 1) ++r;
    for (int y = t; y <= b && !found; ++y)
      if (cell_at(r, y)) found = true, fx = r, fy = y;
    if (!found && b < h - 1) ++b;
    for (int x = r; x >= l && !found; --x)
      if (cell_at(x, b)) found = true, fx = x, fy = b;
    if (!found && l > 0) --l;
    for (int y = b; y >= t && !found; --y)
      if (cell_at(l, y)) found = true, fx = l, fy = y;
    if (!found && t > 0) --t;
    if (whole) break;  // a turn over the whole area found no free pixel
  }

  cursor &k = CURRENT_CURSOR[slot];
  k.value = QX_CURSOR_START_VALUE;
  k.x = fx;
  k.y = fy;
  k.active = 1;
  k.team = team;
  k.loss_time = -1;
  k.loss_rank = 0;
  k.colour = team * COLORS_PER_TEAM + 128;
  std::memset(k.name, 0, sizeof k.name);
  if (name != nullptr) std::memcpy(k.name, name, strnlen(name, QX_CURSOR_NAME_LEN));
}

int move_if_free(int *x, int *y, int dir) {
  if (dir > 8) dir -= 8;
  if (dir <= 0) dir += 8;
  if (dir < 1 || dir > 8) return 0;
  int nx = *x + CURSOR_DX[dir], ny = *y + CURSOR_DY[dir];
  if (cell_at(nx, ny) == nullptr) return 0;
  *x = nx;
  *y = ny;
  return 1;
}

void move_all_cursors() {
  if (CURSOR_KEYS.update_controls != nullptr) CURSOR_KEYS.update_controls();
  const int speed = QX_CONFIG_CURRENT_RULES.cursor_increase_speed;
  if (speed < 0) return;
  for (int step = 0; step <= speed; ++step) {
    for (int slot = 0; slot < QX_TEAM_NUMBER; ++slot) {
      cursor &k = CURRENT_CURSOR[slot];
      if (!k.active || k.remote) continue;
      k.key_state = k.control_type == QX_CONTROL_CPU ? get_computer_next_move(slot) : read_keys(slot);
    }
    // After a failed exchange the peers are gone: each further try would only wait out its
    // time-out again before the loop ends at the next frame.
    if (CURSOR_KEY_EXCHANGE != nullptr && !QX_NETWORK_ERROR_DETECTED &&
        !CURSOR_KEY_EXCHANGE(CURRENT_CURSOR, qx_checksum_calc(CURRENT_ARMY, CURRENT_ARMY_SIZE)))
      QX_NETWORK_ERROR_DETECTED = 1;
    if (QX_NETWORK_END) return;
    for (int slot = 0; slot < QX_TEAM_NUMBER; ++slot)
      if (CURRENT_CURSOR[slot].active) move_one_cursor(CURRENT_CURSOR[slot]);
  }
}

void apply_all_cursor() {
  for (const cursor &k : CURRENT_CURSOR) {
    if (!k.active || !qx_valid_team(k.team)) continue;
    mesh_cell *c = cell_at(k.x, k.y);
    if (c == nullptr) continue;
    uint32_t old = static_cast<uint32_t>(c->side[k.team].grad_dir);
    c->side[k.team].grad_dir =
        static_cast<int32_t>((static_cast<uint32_t>(k.value) << 8) | (old & 0xffu));
  }
}
