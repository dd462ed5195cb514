// A real battle in a window of a private X server, on a map of the data file, driven with
// xdotool while it runs: F9 capture, the mesh keyword, F1 and F2.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "game/io/input.h"
#include "game/lang/lang.h"
#include "game/play/battle_hooks.h"
#include "game/play/play.h"
#include "game/view/capture.h"
#include "game/view/debugkeys.h"
#include "game/view/gfxmode.h"
#include "game/view/infobar.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "tests/support/battle_window.h"
#include "tests/support/core_util.h"
#include "tests/support/xgrab.h"
#include "tests/support/xvfb_util.h"

namespace {

using namespace std::chrono_literals;

int run(const std::string &display, std::vector<std::string> args) {
  args.insert(args.begin(), "/usr/bin/xdotool");
  return qx_wait_child(qx_spawn(args, {"DISPLAY=" + display}), 10000);
}

// Colours of the viewport of a saved picture: [0] walls and floor (64-127), [1] teams (128-254),
// [2] the mesh colours 96-100.
struct viewport_colours {
  int map = 0, teams = 0, mesh = 0, other = 0;
};
viewport_colours colours_of(BITMAP *b, int x0, int y0, int w, int h) {
  viewport_colours c;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) {
      const int p = getpixel(b, x, y);
      if (p >= 64 && p < 128) c.map++;
      if (p >= 96 && p <= 100) c.mesh++;
      if (p >= 128 && p < 255) c.teams++;
      if (p < 64 || p == 255) c.other++;
    }
  return c;
}

TEST(battle_window, f9_captures_the_page_the_mesh_keyword_shows_the_mesh_f1_f2_move_the_bar) {
  qx_xvfb server;
  ASSERT_FALSE(server.display.empty());
  qx_display_env env(server.display);
  qx_temp_dir dir;
  qx_battle_window_start();
  if (HasFatalFailure()) return;
  // Two computer teams; a 15-second battle, so that it ends by itself whatever happens.
  for (int &c : CONFIG_CONTROL_TYPE) c = QX_CONTROL_NONE;
  CONFIG_CONTROL_TYPE[0] = CONFIG_CONTROL_TYPE[5] = QX_CONTROL_CPU;
  CONFIG_GAME_TIME = 0;
  CONFIG_LEVEL_MAP = 0;
  CONFIG_INFO_BAR = 1;
  CONFIG_PAGE_FLIP = 0;
  CONFIG_WAVE_ON = 0;
  CONFIG_FRAMES_PER_SEC_LIMIT = 6;
  qx_config_set_current_rules_to_default();
  qx_play_local_teams(&QX_BATTLE_SETUP);
  qx_play_own_settings(&QX_BATTLE_SETUP);
  ASSERT_EQ(calc_playing_teams(), 2);
  qx_viewport_install();
  qx_battle_hooks_install();
  qx_input_install();
  testing::internal::CaptureStdout();
  int flip = 0;
  set_resolution(2, 0, 0, &flip);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(QX_SCREEN_W, 640);
  const char *failed = init_game();
  ASSERT_EQ(failed, nullptr) << failed;
  const qx_battle_map &chosen = QX_BATTLE_SETUP.map;
  qx_maptex_set_fg_palette(chosen.level, chosen.fg, chosen.network, chosen.random, chosen.own_texture);
  qx_maptex_set_bg_palette(chosen.level, chosen.bg, chosen.network, chosen.random, chosen.own_texture);
  set_playing_teams_palette();
  my_set_palette();
  qx_capture_reset();
  ASSERT_EQ(blank_round(), 0);

  // Where the bar and its separator go with the game's font: right (the start) and bottom.
  int right_w, right_h, right_t, bottom_w, bottom_h, bottom_t, vx, vy, vw, vh;
  qx_info_bar_size(&right_w, &right_h, &right_t);
  qx_info_get_room_for_viewport(&vx, &vy, &vw, &vh);
  CONFIG_INFO_BAR = 2;
  qx_info_bar_size(&bottom_w, &bottom_h, &bottom_t);
  CONFIG_INFO_BAR = 1;
  const int right_line = 640 - right_w - 1, bottom_line = 480 - bottom_h - 1;
  PALETTE shown_palette;
  change_palette_brightness(shown_palette);
  const uint32_t separator = qx_x_colour(shown_palette[17].r, shown_palette[17].g, shown_palette[17].b);
  std::atomic<bool> done{false};
  qx_x_picture bar_bottom, bar_hidden;
  std::string window;
  std::thread driver([&] {
    std::this_thread::sleep_for(300ms);
    window = qx_x_find_window(server.display, qx_lang_string(QX_TEXT_WINDOW_TITLE), dir);
    if (!window.empty()) {
      const auto key = [&](const char *k) { run(server.display, {"key", "--window", window, k}); };
      key("F9");  // capture on
      std::this_thread::sleep_for(200ms);
      key("F9");  // and off
      std::this_thread::sleep_for(200ms);
      run(server.display, {"type", "--window", window, "--delay", "30", qx_keyword_word(7)});
      std::this_thread::sleep_for(300ms);
      key("F9");
      std::this_thread::sleep_for(200ms);
      key("F9");
      std::this_thread::sleep_for(200ms);
      key("F2");  // right to bottom
      bar_bottom = qx_x_grab_until(640, 480, [&](const qx_x_picture &p) {
        return p.at(10, bottom_line) == separator && p.at(630, bottom_line) == separator;
      });
      key("F1");  // hidden
      bar_hidden = qx_x_grab_until(640, 480, [&](const qx_x_picture &p) { return p.at(10, bottom_line) != separator; });
    }
    for (int i = 0; i < 3 && !done; i++) {
      if (!window.empty()) run(server.display, {"key", "--window", window, "Escape"});
      std::this_thread::sleep_for(300ms);
    }
  });
  {
    qx_chdir in(dir.path);
    testing::internal::CaptureStdout();
    game();
    const std::string log = testing::internal::GetCapturedStdout();
    done = true;
    driver.join();
    ASSERT_FALSE(window.empty()) << "no game window";
    // The first capture: the battle page with the info bar on the right.
    PALETTE pal;
    BITMAP *first = load_bitmap("qx000000.bmp", pal);
    ASSERT_NE(first, nullptr) << log;
    EXPECT_EQ(first->w, 640);
    EXPECT_EQ(first->h, 480);
    EXPECT_EQ(getpixel(first, 639, 0), 16);
    EXPECT_EQ(getpixel(first, right_line, 240), 17);
    EXPECT_EQ(getpixel(first, right_line + 1, 0), 16);
    const viewport_colours normal = colours_of(first, vx, vy, vw, vh);
    EXPECT_GT(normal.teams, 100);
    EXPECT_GT(normal.map, 1000);
    destroy_bitmap(first);
    // The last capture is of the mesh view: wall texture and the mesh colours, no fighters.
    int last = 0;
    char name[20];
    for (;; last++) {
      qx_capture_name(last + 1, name, sizeof name);
      if (!std::filesystem::exists(name)) break;
    }
    qx_capture_name(last, name, sizeof name);
    BITMAP *mesh = load_bitmap(name, pal);
    ASSERT_NE(mesh, nullptr) << name;
    const viewport_colours m = colours_of(mesh, vx, vy, vw, vh);
    EXPECT_EQ(m.teams, 0) << name;
    destroy_bitmap(mesh);
  }
  EXPECT_EQ(GRAD_TO_DISP, 7);
  ASSERT_FALSE(bar_bottom.empty());
  // In the window: after F2 the separator runs along the bottom bar, not beside the right one;
  // after F1 it is gone.
  EXPECT_EQ(bar_bottom.at(300, bottom_line), separator);
  EXPECT_NE(bar_bottom.at(right_line, 240), separator);
  ASSERT_FALSE(bar_hidden.empty());
  EXPECT_NE(bar_hidden.at(300, bottom_line), separator);
  EXPECT_EQ(CONFIG_INFO_BAR, 6);

  qx_battle_window_stop();
}

}  // namespace
