#include "game/battle/battle.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/gradient.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/texture.h"
#include "game/lang/lang.h"

// Hooks left null are skipped, so a battle also runs with no display attached.
qx_battle_display QX_BATTLE_DISPLAY = {};
qx_battle_events QX_BATTLE_EVENTS = {};

namespace {

constexpr int POOL_STEP_MB = 8;

const char *build_structures(BITMAP *bicolor) {
  reset_big_data();
  if ((bicolor != nullptr ? create_mesh_from_bitmap(bicolor) : create_mesh()) != 0)
    return qx_lang_string(QX_TEXT_BATTLE_MESH_MEM_FAIL);
  if (create_game_area() != 0) return qx_lang_string(QX_TEXT_BATTLE_AREA_MEM_FAIL);
  if (create_army() != 0) return qx_lang_string(QX_TEXT_BATTLE_ARMY_MEM_FAIL);
  return nullptr;
}

}  // namespace

BITMAP *qx_battle_chosen_map() {
  int min_w, min_h;
  qx_min_map_res(&min_w, &min_h);
  const qx_battle_map &m = QX_BATTLE_SETUP.map;
  return qx_maptex_create_map(m.level, m.fg, m.bg, m.network, m.random, min_w, min_h, m.own_texture);
}

int calc_playing_teams() {
  PLAYING_TEAMS = 0;
  for (const qx_battle_slot &s : QX_BATTLE_SETUP.slot)
    if (s.active) ++PLAYING_TEAMS;
  return PLAYING_TEAMS;
}

const char *init_game() {
  QX_NETWORK_ERROR_DETECTED = 0;
  // The map's smallest size comes from the rules.
  QX_CONFIG_CURRENT_RULES = QX_BATTLE_SETUP.rules;
  CURRENT_AREA_BACK = qx_battle_chosen_map();
  if (CURRENT_AREA_BACK == nullptr) return qx_lang_string(QX_TEXT_BATTLE_BACK_MEM_FAIL);
  CURRENT_AREA_DISP = qx_battle_chosen_map();
  if (CURRENT_AREA_DISP == nullptr) return qx_lang_string(QX_TEXT_BATTLE_DISP_MEM_FAIL);
  return qx_battle_build(nullptr);
}

const char *qx_battle_build(BITMAP *bicolor) {
  QX_NETWORK_ERROR_DETECTED = 0;
  QX_CONFIG_CURRENT_RULES = QX_BATTLE_SETUP.rules;
  const char *failed = build_structures(bicolor);
  // Every growth builds all structures again in the fresh pool. At the largest size, or when the
  // allocation settled for less, the try that follows is the last.
  bool limit = false;
  while (failed != nullptr && !limit) {
    const int asked = std::min(STARTUP_BIG_DATA + POOL_STEP_MB, QX_BIG_DATA_MAX_MB);
    STARTUP_BIG_DATA = asked;
    if (malloc_big_data() == nullptr) return failed;
    limit = asked >= QX_BIG_DATA_MAX_MB || STARTUP_BIG_DATA < asked;
    failed = build_structures(bicolor);
  }
  if (failed != nullptr) return failed;
  reset_mesh();
  reset_game_area();
  reset_all_cursor();
  for (int s = 0; s < QX_TEAM_NUMBER; ++s) {
    CURRENT_CURSOR[s].control_type = QX_BATTLE_SETUP.slot[s].control;
    CURRENT_CURSOR[s].remote = QX_BATTLE_SETUP.slot[s].remote;
  }
  place_all_team();
  init_move_fighters();
  if (QX_BATTLE_DISPLAY.start != nullptr) QX_BATTLE_DISPLAY.start();
  return nullptr;
}

// Removes at most one team per call, because the numbers above it shift. If teams 1 and 2 are both
// empty, the first goes now and the other, by then team 1, in the next round.
int check_loose_team() {
  for (int t = 0; t < PLAYING_TEAMS; ++t)
    if (ACTIVE_FIGHTERS[t] == 0) {
      eliminate_team(t);
      if (QX_BATTLE_EVENTS.team_lost != nullptr) QX_BATTLE_EVENTS.team_lost();
      return 1;
    }
  return 0;
}

void qx_battle_round(void (*observer)(qx_round_step step)) {
  auto heard = [observer](qx_round_step step) {
    if (observer != nullptr) observer(step);
  };
  if (!PAUSE_ON) {
    move_all_cursors();
    if (QX_NETWORK_END) return;  // the agreed end: every machine stops here
    apply_all_cursor();
  }
  heard(QX_ROUND_CURSORS);
  start_profile(0);
  if (!PAUSE_ON) spread_single_gradient();
  stop_profile(0);
  heard(QX_ROUND_FIELD);
  start_profile(1);
  if (!PAUSE_ON) move_fighters();
  stop_profile(1);
  heard(QX_ROUND_FIGHTERS);
  if (!PAUSE_ON) check_loose_team();
  GLOBAL_CLOCK += 1;
  heard(QX_ROUND_LOSS);
}

void qx_battle_reset() {
  QX_BATTLE_EVENTS = {};
  free_game_memory();
  QX_BATTLE_DISPLAY = {};
  CURSOR_KEYS = {};
  CURSOR_KEY_EXCHANGE = nullptr;
  QX_NETWORK_ERROR_DETECTED = 0;
  QX_NETWORK_LEAVING = QX_NETWORK_END = 0;
  QX_BATTLE_SETUP = {};
  WATCHDOG_KEYS_IN_BUFFER = 0;
  reset_code();
}

void qx_battle_save(qx_battle_state *out) {
  qx_battle_state &s = *out;
  s.setup = QX_BATTLE_SETUP;
  s.mesh = CURRENT_MESH;
  s.mesh_size = CURRENT_MESH_SIZE;
  s.area = CURRENT_AREA;
  s.area_w = CURRENT_AREA_W;
  s.area_h = CURRENT_AREA_H;
  s.army = CURRENT_ARMY;
  s.army_size = CURRENT_ARMY_SIZE;
  s.back = CURRENT_AREA_BACK;
  s.disp = CURRENT_AREA_DISP;
  std::memcpy(s.cursors, CURRENT_CURSOR, sizeof s.cursors);
  std::memcpy(s.path_keys, COMPUTER_PATH_KEYS, sizeof s.path_keys);
  std::memcpy(s.path_size, COMPUTER_PATH_SIZE, sizeof s.path_size);
  std::memcpy(s.path_wait, COMPUTER_PATH_WAIT, sizeof s.path_wait);
  std::memcpy(s.active_fighters, ACTIVE_FIGHTERS, sizeof s.active_fighters);
  s.playing_teams = PLAYING_TEAMS;
  s.colors_per_team = COLORS_PER_TEAM;
  std::memcpy(s.color_first_entry, COLOR_FIRST_ENTRY, sizeof s.color_first_entry);
  s.clock = GLOBAL_CLOCK;
}

void qx_battle_load(const qx_battle_state *in) {
  const qx_battle_state &s = *in;
  QX_BATTLE_SETUP = s.setup;
  QX_CONFIG_CURRENT_RULES = s.setup.rules;
  CURRENT_MESH = s.mesh;
  CURRENT_MESH_SIZE = s.mesh_size;
  CURRENT_AREA = s.area;
  CURRENT_AREA_W = s.area_w;
  CURRENT_AREA_H = s.area_h;
  CURRENT_ARMY = s.army;
  CURRENT_ARMY_SIZE = s.army_size;
  CURRENT_AREA_BACK = s.back;
  CURRENT_AREA_DISP = s.disp;
  std::memcpy(CURRENT_CURSOR, s.cursors, sizeof s.cursors);
  std::memcpy(COMPUTER_PATH_KEYS, s.path_keys, sizeof s.path_keys);
  std::memcpy(COMPUTER_PATH_SIZE, s.path_size, sizeof s.path_size);
  std::memcpy(COMPUTER_PATH_WAIT, s.path_wait, sizeof s.path_wait);
  std::memcpy(ACTIVE_FIGHTERS, s.active_fighters, sizeof s.active_fighters);
  PLAYING_TEAMS = s.playing_teams;
  COLORS_PER_TEAM = s.colors_per_team;
  std::memcpy(COLOR_FIRST_ENTRY, s.color_first_entry, sizeof s.color_first_entry);
  GLOBAL_CLOCK = s.clock;
  fighter_move_tables();
  fighter_grid_reset();  // the other battle's fighters stood elsewhere
}

void free_game_memory() {
  // The hook is called while pool and bitmaps still exist.
  if (QX_BATTLE_EVENTS.freed != nullptr) QX_BATTLE_EVENTS.freed();
  reset_big_data();
  if (CURRENT_AREA_DISP != nullptr) destroy_bitmap(CURRENT_AREA_DISP);
  if (CURRENT_AREA_BACK != nullptr) destroy_bitmap(CURRENT_AREA_BACK);
  // With both null, a second call destroys nothing twice.
  CURRENT_AREA_DISP = CURRENT_AREA_BACK = nullptr;
}
