// A whole battle without a display, for the golden battle test and the benchmark: maps drawn
// in code, the set-up in the battle's order, and one logic round as the battle loop runs it
// (cursors, distance-field pass, fighter pass, loss check, round counter).
#pragma once
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/army.h"
#include "game/cmdline.h"
#include "game/config.h"
#include "game/cpu.h"
#include "game/cursor.h"
#include "game/fighter.h"
#include "game/gradient.h"
#include "game/map.h"
#include "game/mesh.h"
#include "game/pool.h"
#include "game/ticker.h"

namespace battle_run {

constexpr int WALL = 1, FREE = 2;

inline bool start_library() {
  static int state = 0;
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

struct setup {
  int control[6];        // control type per slot
  qx_netconf rules;
  int variant;           // 0 plain, 1 fast
  unsigned seed;         // of the runtime's generator, which the computer players draw from
  int pool_mb;
};

// Scripted human keys: slot s holds codes 1 + 4s (up) to 4 + 4s (left); the keys change
// every 37 rounds along a fixed tour.
inline int scripted_key(int code) {
  if (code < 1 || code > 24) return 0;
  const int slot = (code - 1) / 4, bit = (code - 1) % 4;
  static const int tour[12] = {2, 6, 4, 12, 8, 9, 1, 3, 2, 0, 4, 8};
  const int keys = tour[(GLOBAL_CLOCK / 37 + 5 * slot) % 12];
  return (keys >> bit) & 1;
}

// Builds the battle on a two-colour map (which stays the caller's). false when it fails.
inline bool build(BITMAP *bicolor, const setup &s) {
  if (!start_library()) return false;
  if (BIG_DATA_PTR == nullptr || BIG_DATA_SIZE < s.pool_mb * 1048576) {
    STARTUP_AUTO = 0;
    STARTUP_BIG_DATA = s.pool_mb;
    if (malloc_big_data() == nullptr) return false;
  }
  QX_CONFIG_CURRENT_RULES = s.rules;
  QX_CONFIG_CURRENT_RULES.asm_algorithm = s.variant;
  STARTUP_ASM = 1;
  QX_NETWORK_ON = 0;
  PLAYING_TEAMS = 0;
  for (int j = 0; j < 6; ++j) {
    CONFIG_CONTROL_TYPE[j] = s.control[j];
    if (s.control[j] != 0) ++PLAYING_TEAMS;
    std::snprintf(CONFIG_PLAYER_NAME[j], sizeof CONFIG_PLAYER_NAME[j], "team%d", j);
    CONFIG_KEY_UP[j] = 1 + 4 * j;
    CONFIG_KEY_RIGHT[j] = 2 + 4 * j;
    CONFIG_KEY_DOWN[j] = 3 + 4 * j;
    CONFIG_KEY_LEFT[j] = 4 + 4 * j;
  }
  if (PLAYING_TEAMS < 1) return false;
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

  reset_big_data();
  if (create_mesh_from_bitmap(bicolor) != 0 || create_game_area() != 0 || create_army() != 0)
    return false;
  reset_mesh();
  reset_game_area();
  reset_all_cursor();
  for (int j = 0; j < 6; ++j) {
    CURRENT_CURSOR[j].control_type = s.control[j];
    CURRENT_CURSOR[j].remote = 0;
  }
  place_all_team();
  init_move_fighters();
  // The battle loop's start.
  GLOBAL_CLOCK = 2;
  PAUSE_ON = 0;
  reset_computer_path();
  CURSOR_KEYS = {nullptr, scripted_key};
  CURSOR_KEY_EXCHANGE = nullptr;
  QX_NETWORK_ERROR_DETECTED = 0;
  srandom(s.seed);
  return true;
}

// The loss check: the first team without fighters in the last pass is out.
inline int loss_check() {
  for (int t = 0; t < PLAYING_TEAMS; ++t)
    if (ACTIVE_FIGHTERS[t] == 0) {
      eliminate_team(t);
      return 1;
    }
  return 0;
}

inline void round() {
  move_all_cursors();
  apply_all_cursor();
  spread_single_gradient();
  move_fighters();
  loss_check();
  GLOBAL_CLOCK += 1;
}

inline void release() {
  if (CURRENT_AREA_BACK) destroy_bitmap(CURRENT_AREA_BACK);
  if (CURRENT_AREA_DISP) destroy_bitmap(CURRENT_AREA_DISP);
  CURRENT_AREA_BACK = CURRENT_AREA_DISP = nullptr;
  CURSOR_KEYS = {nullptr, nullptr};
  reset_big_data();
}

// FNV-1a over the record fields of the whole battle state (never over padding).
struct hasher {
  uint64_t h = 1469598103934665603ull;
  void byte(uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  }
  void word(int64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  }
};

inline uint64_t state_hash() {
  hasher z;
  z.word(GLOBAL_CLOCK);
  z.word(PLAYING_TEAMS);
  for (int t = 0; t < 6; ++t) z.word(ACTIVE_FIGHTERS[t]);
  for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) {
    const fighter &f = CURRENT_ARMY[i];
    z.word(f.x);
    z.word(f.y);
    z.word(f.health);
    z.word(f.team);
    z.word(f.spare);
  }
  for (int k = 0; k < CURRENT_MESH_SIZE; ++k)
    for (int t = 0; t < 6; ++t) {
      z.word(CURRENT_MESH[k].side[t].target);
      z.word(CURRENT_MESH[k].side[t].grad_dir);
    }
  for (int i = 0; i < CURRENT_AREA_W * CURRENT_AREA_H; ++i) {
    z.word(CURRENT_AREA[i].cell);
    z.word(CURRENT_AREA[i].fighter);
  }
  for (const cursor &k : CURRENT_CURSOR) {
    const int32_t fields[] = {k.value, k.x, k.y, k.active, k.team, k.loss_time,
                              k.loss_rank, k.colour, k.key_state, k.control_type, k.remote};
    for (int32_t v : fields) z.word(v);
    for (char c : k.name) z.byte(static_cast<uint8_t>(c));
  }
  for (int s = 0; s < 6; ++s) {
    z.word(COMPUTER_PATH_SIZE[s]);
    z.word(COMPUTER_PATH_WAIT[s]);
  }
  for (int y = 0; y < CURRENT_AREA_H; ++y)
    for (int x = 0; x < CURRENT_AREA_W; ++x) z.byte(CURRENT_AREA_DISP->line[y][x]);
  return z.h;
}

}  // namespace battle_run
