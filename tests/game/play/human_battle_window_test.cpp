// A battle between a human on the arrow keys and the computer, on a map of the data file, in a
// page-flipped window of a private X server: the window shows the viewport with the fighters in
// their team colours and the cursors' glyphs, a held key moves the human's cursor, Esc ends it.
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/play/battle_hooks.h"
#include "game/play/play.h"
#include "game/view/gfxmode.h"
#include "game/view/infobar.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "tests/support/battle_window.h"
#include "tests/support/xgrab.h"

namespace {

using namespace std::chrono_literals;

// What the frames saw, kept on the game's thread for the thread that drives the window.
struct seen_frame {
  int frames = 0;
  int x = 0, y = 0;  // the human's cursor
  int vx = 0, vy = 0, vw = 0, vh = 0;
};
std::mutex SEEN_LOCK;
seen_frame SEEN;
void (*DRESSING_OVERLAY)() = nullptr;

void overlay_and_record() {
  if (DRESSING_OVERLAY) DRESSING_OVERLAY();
  std::lock_guard<std::mutex> g(SEEN_LOCK);
  SEEN.frames++;
  SEEN.x = CURRENT_CURSOR[0].x;
  SEEN.y = CURRENT_CURSOR[0].y;
  SEEN.vx = VIEWPORT_X;
  SEEN.vy = VIEWPORT_Y;
  SEEN.vw = VIEWPORT_W;
  SEEN.vh = VIEWPORT_H;
}

seen_frame seen() {
  std::lock_guard<std::mutex> g(SEEN_LOCK);
  return SEEN;
}

uint32_t shown(int entry) { return qx_x_colour(GLOBAL_PALETTE[entry].r, GLOBAL_PALETTE[entry].g, GLOBAL_PALETTE[entry].b); }

// Pixels of the viewport that show an entry of team a's ramp.
int team_pixels(const qx_x_picture &p, const seen_frame &f, int a) {
  std::vector<uint32_t> ramp;
  for (int k = 0; k < COLORS_PER_TEAM; k++) ramp.push_back(shown(COLOR_FIRST_ENTRY[a] + k));
  int n = 0;
  for (int y = f.vy; y < f.vy + f.vh; y++)
    for (int x = f.vx; x < f.vx + f.vw; x++)
      n += std::find(ramp.begin(), ramp.end(), p.at(x, y)) != ramp.end();
  return n;
}

}  // namespace

TEST(human_battle_window, held_key_moves_the_cursor_glyphs_and_teams_show_esc_ends) {
  qx_xvfb server;
  ASSERT_FALSE(server.display.empty());
  qx_display_env env(server.display);
  qx_temp_dir dir;
  qx_battle_window_start();
  if (HasFatalFailure()) return;
  // Slot 0 a human on the arrow keys, slot 1 the computer; 90 s of game time, so that the battle
  // ends before its time only through Esc.
  for (int &c : CONFIG_CONTROL_TYPE) c = QX_CONTROL_NONE;
  CONFIG_CONTROL_TYPE[0] = QX_CONTROL_HUMAN;
  CONFIG_CONTROL_TYPE[1] = QX_CONTROL_CPU;
  CONFIG_GAME_TIME = 4;
  CONFIG_LEVEL_MAP = 0;
  CONFIG_PAGE_FLIP = 1;
  CONFIG_WAVE_ON = 0;
  CONFIG_VIEWPORT_SIZE = 0;  // one screen pixel per map pixel
  qx_config_set_current_rules_to_default();
  qx_play_local_teams(&QX_BATTLE_SETUP);
  qx_play_own_settings(&QX_BATTLE_SETUP);
  ASSERT_EQ(calc_playing_teams(), 2);
  qx_input_reset();
  qx_input_install();
  qx_viewport_install();
  qx_battle_hooks_install();
  DRESSING_OVERLAY = QX_BATTLE_DISPLAY.overlay;
  QX_BATTLE_DISPLAY.overlay = overlay_and_record;
  testing::internal::CaptureStdout();
  int flip = 0;
  set_resolution(2, CONFIG_PAGE_FLIP, 0, &flip);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(flip, 1);
  const char *failed = init_game();
  ASSERT_EQ(failed, nullptr) << failed;
  const qx_battle_map &chosen = QX_BATTLE_SETUP.map;
  qx_maptex_set_fg_palette(chosen.level, chosen.fg, chosen.network, chosen.random, chosen.own_texture);
  qx_maptex_set_bg_palette(chosen.level, chosen.bg, chosen.network, chosen.random, chosen.own_texture);
  set_playing_teams_palette();
  my_set_palette();
  ASSERT_EQ(blank_round(), 0);
  std::vector<unsigned char> wall_colours(CURSOR_COLOR_BACK, CURSOR_COLOR_BACK + QX_CURSOR_GLYPH_COLORS);

  std::string window;
  seen_frame before, after;
  std::vector<qx_x_picture> shots;
  std::thread driver([&] {
    window = qx_x_find_window(server.display, qx_lang_string(QX_TEXT_WINDOW_TITLE), dir);
    const auto xdotool = [&](std::vector<std::string> args) {
      args.insert(args.begin(), "/usr/bin/xdotool");
      return qx_wait_child(qx_spawn(args, {"DISPLAY=" + server.display}), 10000);
    };
    for (int i = 0; i < 300 && seen().frames < 5; i++) std::this_thread::sleep_for(10ms);
    before = seen();
    if (!window.empty()) {
      xdotool({"keydown", "--window", window, "Right"});
      // Pictures while the cursor moves: every one shows the battle, none is black.
      for (int i = 0; i < 4; i++) {
        std::this_thread::sleep_for(150ms);
        shots.push_back(qx_x_grab(640, 480));
      }
      xdotool({"keyup", "--window", window, "Right"});
    }
    std::this_thread::sleep_for(300ms);
    after = seen();
    // The cursor rests now: its glyph in the window stands where the last frame put it.
    shots.push_back(qx_x_grab_until(640, 480, [&](const qx_x_picture &) { return true; }));
    if (!window.empty()) xdotool({"key", "--window", window, "Escape"});
  });
  {
    qx_chdir in(dir.path);
    testing::internal::CaptureStdout();
    game();
    testing::internal::GetCapturedStdout();
  }
  driver.join();
  ASSERT_FALSE(window.empty()) << "no game window";

  EXPECT_GT(TIME_LEFT, 0) << "the battle ended by itself, not by Esc";
  EXPECT_GT(after.x, before.x) << "holding Right did not move the human's cursor";
  ASSERT_EQ(shots.size(), 5u);
  ASSERT_EQ(after.vw, CURRENT_AREA_W);  // the map drawn 1:1
  ASSERT_EQ(after.vh, CURRENT_AREA_H);
  for (size_t i = 0; i < shots.size(); i++) {
    const qx_x_picture &p = shots[i];
    ASSERT_FALSE(p.empty()) << i;
    EXPECT_LT(p.count(0), 640 * 480 / 2) << "picture " << i << " is black";
    for (int a = 0; a < 2; a++) EXPECT_GT(team_pixels(p, after, a), 50) << "team " << a << " in picture " << i;
  }
  // The human's glyph round its resting cursor: wall colours on its middle ring, team 0's ramp
  // on the others.
  const qx_x_picture &last = shots.back();
  int walls = 0, ramp = 0;
  for (const auto &row : CURSOR_LAYOUT) {
    const uint32_t p = last.at(after.vx + after.x + row[0], after.vy + after.y + row[1]);
    if (row[3] == 2) {
      walls += p == shown(wall_colours[row[2]]);
    } else {
      for (int k = 0; k < COLORS_PER_TEAM; k++)
        if (p == shown(COLOR_FIRST_ENTRY[0] + k)) {
          ramp++;
          break;
        }
    }
  }
  EXPECT_EQ(walls, 8);
  EXPECT_EQ(ramp, QX_CURSOR_GLYPH_PIXELS - 8);

  qx_battle_window_stop();
}
