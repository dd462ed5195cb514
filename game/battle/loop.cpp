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
#include "game/battle/setup.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/ticker.h"

namespace {

// Profile slots of the loop's figures.
constexpr int PROFILE_DRAW = 2, PROFILE_FLIP = 3, PROFILE_FRAME = 4;

// The declared ranges of the options the set-up's pace comes from, which the delay tables cover.
constexpr int ROUND_LOWEST = qx_option_named("ROUNDS_PER_SEC_LIMIT").lowest;
constexpr int ROUND_HIGHEST = qx_option_named("ROUNDS_PER_SEC_LIMIT").highest;
constexpr int FRAME_LOWEST = qx_option_named("FRAMES_PER_SEC_LIMIT").lowest;
constexpr int FRAME_HIGHEST = qx_option_named("FRAMES_PER_SEC_LIMIT").highest;

void drain_typed_keys() {
  if (CURSOR_KEYS.typed_key == nullptr) return;
  // The count bounds the loop, so a key source that keeps delivering cannot hold up the end of the
  // battle.
  for (int i = 0; i < QX_WATCHDOG_BUFFER_SIZE && CURSOR_KEYS.typed_key() != 0; ++i) {
  }
}

bool lock_step() { return CURSOR_KEY_EXCHANGE != nullptr; }

// Decided on every machine at the same round of a lock-step battle.
bool decided() { return PLAYING_TEAMS <= 1 || QX_NETWORK_END || QX_NETWORK_ERROR_DETECTED; }

}  // namespace

int blank_round() { return QX_BATTLE_DISPLAY.show_start != nullptr ? QX_BATTLE_DISPLAY.show_start() : 0; }

int qx_battle_frame(qx_battle_pace *pace) {
  const qx_battle_display &d = QX_BATTLE_DISPLAY;
  const qx_battle_setup &setup = QX_BATTLE_SETUP;
  const int round_period = LOGIC_DELAY_MIN[std::clamp(setup.round_limit, ROUND_LOWEST, ROUND_HIGHEST)];
  const int frame_period = DISPLAY_DELAY_MIN[std::clamp(setup.frame_limit, FRAME_LOWEST, FRAME_HIGHEST)];
  start_profile(PROFILE_FRAME);
  int rounds = 0;
  do {
    qx_battle_round();
    if (lock_step() && !pace->exchanged) {
      // Every machine leaves its first exchange at about the same moment: their clocks agree.
      restart_play_time();
      pace->exchanged = 1;
    }
    while (ticker_diff(QX_CLOCK.now(), pace->round_time) < round_period) QX_CLOCK.wait();
    pace->round_time = QX_CLOCK.now();
    ++rounds;
    // Frames hold different numbers of rounds on different machines.
    if (lock_step() && decided()) break;
  } while (setup.frame_limit != 0 && ticker_diff(QX_CLOCK.now(), pace->frame_time) < frame_period);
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
  QX_NETWORK_LEAVING = QX_NETWORK_END = 0;
  // Locally Esc and the clock end the battle at once; in lock step they only ask the others.
  bool esc = WATCHDOG_SCANCODE[KEY_ESC] != 0;
  while (PLAYING_TEAMS > 1 && !QX_NETWORK_ERROR_DETECTED && !QX_NETWORK_END) {
    if (esc || TIME_LEFT <= 0) {
      if (!lock_step()) break;
      QX_NETWORK_LEAVING = 1;
    }
    esc = qx_battle_frame(&pace) != 0;
  }
  if (QX_BATTLE_DISPLAY.end != nullptr) QX_BATTLE_DISPLAY.end();
  drain_typed_keys();
  return 0;
}
