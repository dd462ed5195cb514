#include "game/battle/battle.h"

#include <allegro.h>

#include <algorithm>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/gradient.h"
#include "game/battle/mesh.h"
#include "game/battle/typed.h"
#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/ticker.h"
#include "game/data/map.h"
#include "game/data/teaminfo.h"
#include "game/data/texture.h"
#include "game/lang/lang.h"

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
  return qx_maptex_create_map(CONFIG_LEVEL_MAP, CONFIG_LEVEL_FG, CONFIG_LEVEL_BG, QX_NETWORK_ON, QX_RANDOM_ON, min_w,
                              min_h, CONFIG_USE_DEFAULT_TEXTURE);
}

int calc_playing_teams() {
  PLAYING_TEAMS = 0;
  for (int s = 0; s < QX_TEAM_NUMBER; ++s)
    if (QX_NETWORK_ON ? QX_NETWORK_INFO[s].active != 0 : CONFIG_CONTROL_TYPE[s] != 0) ++PLAYING_TEAMS;
  return PLAYING_TEAMS;
}

const char *init_game() {
  QX_NETWORK_ERROR_DETECTED = 0;
  CURRENT_AREA_BACK = qx_battle_chosen_map();
  if (CURRENT_AREA_BACK == nullptr) return qx_lang_string(QX_TEXT_BATTLE_BACK_MEM_FAIL);
  CURRENT_AREA_DISP = qx_battle_chosen_map();
  if (CURRENT_AREA_DISP == nullptr) return qx_lang_string(QX_TEXT_BATTLE_DISP_MEM_FAIL);
  return qx_battle_build(nullptr);
}

const char *qx_battle_build(BITMAP *bicolor) {
  QX_NETWORK_ERROR_DETECTED = 0;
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
    CURRENT_CURSOR[s].control_type = QX_NETWORK_ON ? QX_NETWORK_INFO[s].control_type : CONFIG_CONTROL_TYPE[s];
    CURRENT_CURSOR[s].remote = QX_NETWORK_ON ? QX_NETWORK_INFO[s].network : 0;
  }
  place_all_team();
  init_move_fighters();
  if (QX_BATTLE_DISPLAY.start != nullptr) QX_BATTLE_DISPLAY.start();
  return nullptr;
}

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
  WATCHDOG_KEYS_IN_BUFFER = 0;
  reset_code();
}

void free_game_memory() {
  if (QX_BATTLE_EVENTS.freed != nullptr) QX_BATTLE_EVENTS.freed();
  reset_big_data();
  if (CURRENT_AREA_DISP != nullptr) destroy_bitmap(CURRENT_AREA_DISP);
  if (CURRENT_AREA_BACK != nullptr) destroy_bitmap(CURRENT_AREA_BACK);
  CURRENT_AREA_DISP = CURRENT_AREA_BACK = nullptr;
}
