// Battles in a real window: the library, the ticker, the keyboard and the data file started for
// one test on a private X server, and everything the battle installed taken down again.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/io/input.h"
#include "game/lang/lang.h"
#include "game/view/capture.h"
#include "game/view/gfxmode.h"
#include "game/view/infobar.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "tests/support/core_util.h"
#include "tests/support/xvfb_util.h"

// With DISPLAY on the test's server: the library with timer, ticker and keyboard, the default
// options, and data/qx.dat of the source tree without sounds. Check HasFatalFailure() after it.
inline void qx_battle_window_start() {
  const std::filesystem::path source = std::filesystem::current_path();
  set_uformat(U_ASCII);
  ASSERT_EQ(allegro_init(), 0);
  ASSERT_EQ(install_timer(), 0);
  start_ticker();
  ASSERT_EQ(install_keyboard(), 0);
  qx_lang_init();
  load_default_options();
  std::snprintf(STARTUP_DAT_PATH, sizeof STARTUP_DAT_PATH, "%s/data/qx.dat", source.c_str());
  STARTUP_SFX_STATE = STARTUP_WATER_STATE = STARTUP_MUSIC_STATE = 0;
  testing::internal::CaptureStdout();
  void *pool = malloc_big_data();
  const int loaded = load_dat();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_NE(pool, nullptr) << log;
  ASSERT_EQ(loaded, 1) << log;
  qx_palette_take_menu_colors();
  order_map();
}

inline void qx_battle_window_stop() {
  free_game_memory();
  qx_info_reset();
  qx_viewport_reset();
  qx_capture_reset();
  QX_BATTLE_DISPLAY = {};
  QX_BATTLE_EVENTS = {};
  QX_BATTLE_SETUP = {};
  CURSOR_KEYS = {};
  qx_input_reset();
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  qx_gfx_reset();
  qx_palette_reset();
  stop_ticker();
  allegro_exit();
}

// The id of the first window of that title on the display, waited for; empty when none came.
inline std::string qx_x_find_window(const std::string &display, const std::string &title, const qx_temp_dir &dir) {
  const std::string out = dir.file("window.txt");
  if (qx_wait_child(qx_spawn({"/usr/bin/xdotool", "search", "--sync", "--limit", "1", "--name", title},
                             {"DISPLAY=" + display}, "", out),
                    10000) != 0)
    return "";
  std::string window = qx_read_file(out);
  while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
  return window;
}
