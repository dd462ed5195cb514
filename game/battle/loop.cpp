// The battle loop: logic rounds at the round rate, drawn frames at the frame rate. The end is
// tested only between frames, so a frame's remaining rounds still run after the last-but-one
// team was eliminated.
#include <allegro.h>

#include <algorithm>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/ticker.h"

namespace {

// Profile slots of the loop's figures.
constexpr int PROFILE_DRAW = 2, PROFILE_FLIP = 3, PROFILE_FRAME = 4;

int limit_index(int setting) { return std::clamp(setting, 0, 8); }

void drain_typed_keys() {
  if (CURSOR_KEYS.typed_key == nullptr) return;
  for (int i = 0; i < QX_WATCHDOG_BUFFER_SIZE && CURSOR_KEYS.typed_key() != 0; ++i) {
  }
}

}  // namespace

int blank_round() { return QX_BATTLE_DISPLAY.show_start != nullptr ? QX_BATTLE_DISPLAY.show_start() : 0; }

int qx_battle_frame(qx_battle_pace *pace) {
  const qx_battle_display &d = QX_BATTLE_DISPLAY;
  const int round_period = LOGIC_DELAY_MIN[limit_index(CONFIG_ROUNDS_PER_SEC_LIMIT)];
  const int frame_period = DISPLAY_DELAY_MIN[limit_index(CONFIG_FRAMES_PER_SEC_LIMIT)];
  start_profile(PROFILE_FRAME);
  int rounds = 0;
  do {
    qx_battle_round();
    while (ticker_diff(QX_CLOCK.now(), pace->round_time) < round_period) QX_CLOCK.wait();
    pace->round_time = QX_CLOCK.now();
    ++rounds;
  } while (CONFIG_FRAMES_PER_SEC_LIMIT != 0 && ticker_diff(QX_CLOCK.now(), pace->frame_time) < frame_period);
  update_logic_rate(rounds);
  pace->frame_time = QX_CLOCK.now();
  watchdog_update();
  if (d.keys != nullptr) d.keys();
  start_profile(PROFILE_DRAW);
  if (d.frame != nullptr) d.frame();
  stop_profile(PROFILE_DRAW);
  update_play_time();
  if (d.overlay != nullptr) d.overlay();
  start_profile(PROFILE_FLIP);
  if (d.flip != nullptr) d.flip();
  stop_profile(PROFILE_FLIP);
  my_exit_poll();
  stop_profile(PROFILE_FRAME);
  return WATCHDOG_SCANCODE[KEY_ESC] ? 1 : 0;
}

int game() {
  qx_battle_pace pace;
  pace.frame_time = pace.round_time = QX_CLOCK.now();
  start_play_time();
  watchdog_reset();
  reset_code();
  if (CURSOR_KEYS.reset != nullptr) CURSOR_KEYS.reset();
  reset_computer_path();
  reset_all_profile();
  if (QX_BATTLE_EVENTS.go != nullptr) QX_BATTLE_EVENTS.go();
  if (!WATCHDOG_SCANCODE[KEY_ESC])
    while (PLAYING_TEAMS > 1 && TIME_LEFT > 0 && !QX_NETWORK_ERROR_DETECTED)
      if (qx_battle_frame(&pace)) break;
  if (QX_BATTLE_DISPLAY.end != nullptr) QX_BATTLE_DISPLAY.end();
  drain_typed_keys();
  return 0;
}
