// Battles on maps drawn in code, for the battle benchmark and the golden battles: two-colour
// bitmaps (WALL, FREE) that never depend on the data file or the runtime's random generator, a
// set-up written directly, then the game's own build.
#pragma once
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"

namespace battle_maps {

constexpr int WALL = 1, FREE = 2;

// Starts the library without a display, unless a program started it already (with a display).
inline bool start_library() {
  static int state = 0;
  if (state == 0 && system_driver != nullptr) state = 1;
  if (state == 0) {
    set_uformat(U_ASCII);
    state = install_allegro(SYSTEM_NONE, &errno, atexit) == 0 ? 1 : -1;
  }
  return state == 1;
}

// A small fixed generator for map drawing, so maps never depend on the runtime's one.
struct lcg {
  uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
  }
};

inline BITMAP *framed(int w, int h) {
  start_library();
  BITMAP *b = create_bitmap_ex(8, w, h);
  clear_to_color(b, WALL);
  rectfill(b, 1, 1, w - 2, h - 2, FREE);
  return b;
}

// Rooms in a grid of cols x rows with walls of the given thickness and a door in every wall.
inline BITMAP *draw_rooms(int w, int h, int cols, int rows, int thick, int door) {
  BITMAP *b = framed(w, h);
  for (int i = 1; i < cols; ++i) {
    const int x = i * w / cols;
    rectfill(b, x, 0, x + thick - 1, h - 1, WALL);
    for (int j = 0; j < rows; ++j) {
      const int cy = (2 * j + 1) * h / (2 * rows);
      rectfill(b, x, cy - door / 2, x + thick - 1, cy + door / 2, FREE);
    }
  }
  for (int j = 1; j < rows; ++j) {
    const int y = j * h / rows;
    rectfill(b, 0, y, w - 1, y + thick - 1, WALL);
    for (int i = 0; i < cols; ++i) {
      const int cx = (2 * i + 1) * w / (2 * cols);
      rectfill(b, cx - door / 2, y, cx + door / 2, y + thick - 1, FREE);
    }
  }
  rect(b, 0, 0, w - 1, h - 1, WALL);
  return b;
}

// Many small walls on a jittered lattice.
inline BITMAP *draw_small_walls(int w, int h, int step, uint32_t seed) {
  BITMAP *b = framed(w, h);
  lcg r{seed};
  for (int y = step / 2; y < h - step / 2; y += step)
    for (int x = step / 2; x < w - step / 2; x += step) {
      const int px = x + r.next(step / 2) - step / 4, py = y + r.next(step / 2) - step / 4;
      const int sw = 2 + r.next(step / 3), sh = 2 + r.next(step / 3);
      rectfill(b, px, py, px + sw - 1, py + sh - 1, WALL);
    }
  rect(b, 0, 0, w - 1, h - 1, WALL);
  return b;
}

// The golden battle's map: rooms, a round pillar, a thick diagonal, a narrow corridor.
inline BITMAP *draw_golden_map() {
  BITMAP *b = draw_rooms(240, 180, 3, 2, 3, 14);
  circlefill(b, 120, 90, 17, WALL);
  for (int i = 0; i < 4; ++i) line(b, 20 + i, 120, 70 + i, 170, WALL);
  rectfill(b, 170, 20, 230, 24, WALL);
  rectfill(b, 170, 28, 230, 32, WALL);
  rectfill(b, 150, 120, 153, 121, WALL);
  putpixel(b, 100, 40, WALL);  // lone pixels keep cells small around them
  putpixel(b, 33, 33, WALL);
  return b;
}

// A local set-up of those control types per slot (0 for none): named "team0" to "team5",
// numbered in slot order, the plain variant, no rules, no pace limits.
inline qx_battle_setup local_setup(const int (&control)[QX_TEAM_NUMBER]) {
  qx_battle_setup s{};
  for (int j = 0; j < QX_TEAM_NUMBER; ++j) {
    s.slot[j].active = control[j] != QX_CONTROL_NONE;
    s.slot[j].control = control[j];
    char name[16];
    std::snprintf(name, sizeof name, "team%d", j);
    qx_battle_set_name(&s.slot[j], name);
  }
  qx_battle_number_in_slot_order(&s);
  return s;
}

// Scripted human keys: the keys of slot s change every 37 rounds along a fixed tour.
inline int scripted_keys(int slot) {
  static const int tour[12] = {2, 6, 4, 12, 8, 9, 1, 3, 2, 0, 4, 8};
  return qx_valid_team(slot) ? tour[(GLOBAL_CLOCK / 37 + 5 * slot) % 12] : 0;
}

// Builds the battle of set-up s on a two-colour map (which stays the caller's), in a pool of at
// least pool_mb, with the runtime's generator (which the computer players draw from) seeded.
// false when it fails.
inline bool build(BITMAP *bicolor, const qx_battle_setup &s, unsigned seed, int pool_mb) {
  if (!start_library()) return false;
  if (BIG_DATA_PTR == nullptr || BIG_DATA_SIZE < pool_mb * 1048576) {
    STARTUP_AUTO = 0;
    STARTUP_BIG_DATA = pool_mb;
    if (malloc_big_data() == nullptr) return false;
  }
  QX_BATTLE_SETUP = s;
  if (calc_playing_teams() < 1) return false;
  // The palette's ramps, without a screen.
  COLORS_PER_TEAM = 128 / PLAYING_TEAMS;
  for (int a = 0; a < PLAYING_TEAMS; ++a) COLOR_FIRST_ENTRY[a] = 128 + a * COLORS_PER_TEAM;

  // The two pictures: walls and a patterned floor, the shown one a copy.
  const int w = bicolor->w, h = bicolor->h;
  if (CURRENT_AREA_BACK) destroy_bitmap(CURRENT_AREA_BACK);
  if (CURRENT_AREA_DISP) destroy_bitmap(CURRENT_AREA_DISP);
  CURRENT_AREA_BACK = create_bitmap_ex(8, w, h);
  CURRENT_AREA_DISP = create_bitmap_ex(8, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      CURRENT_AREA_BACK->line[y][x] =
          static_cast<uint8_t>(getpixel(bicolor, x, y) == WALL ? 64 + (x * 3 + y) % 32 : 96 + ((x ^ y) & 7));
  blit(CURRENT_AREA_BACK, CURRENT_AREA_DISP, 0, 0, 0, 0, w, h);

  if (qx_battle_build(bicolor) != nullptr) return false;
  // The battle loop's start.
  GLOBAL_CLOCK = 2;
  PAUSE_ON = 0;
  reset_computer_path();
  CURSOR_KEYS = {};
  CURSOR_KEYS.key_state = scripted_keys;
  CURSOR_KEY_EXCHANGE = nullptr;
  QX_NETWORK_ERROR_DETECTED = 0;
  srandom(seed);
  return true;
}

// A battle of two computer teams (slots 0 and 1) on a 160x120 map of four rooms, plain variant,
// for tests that need a battle to run rather than particular figures.
inline bool build_two_computers() {
  qx_battle_setup s = local_setup({QX_CONTROL_CPU, QX_CONTROL_CPU, 0, 0, 0, 0});
  s.rules.cursor_increase_speed = 1;
  s.rules.fighter_attack = s.rules.fighter_defense = s.rules.fighter_new_health = 8;
  s.rules.number_influence = 8;
  s.rules.fighter_number = 8;
  s.rules.game_time = 16;
  s.rules.cpu_vs_human = 1;
  BITMAP *map = draw_rooms(160, 120, 2, 2, 3, 12);
  const bool ok = build(map, s, 7, 8);
  destroy_bitmap(map);
  return ok;
}

inline void release() {
  free_game_memory();
  CURSOR_KEYS = {};
}

}  // namespace battle_maps
