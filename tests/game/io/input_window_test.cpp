// Keys held and typed in a real window on a private X server, driven with xdotool, reach the
// cursors' key source.
#include "game/io/input.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/ticker.h"
#include "tests/support/core_util.h"
#include "tests/support/xvfb_util.h"

namespace {

// Runs the key source against real key events. Each test gets its own X server and a library
// window on it; xdotool, a separate process, finds that window by title and sends it key presses
// and releases. The library turns them into key state and typed keys, which the tests read through
// CURSOR_KEYS or the wait functions. Events arrive some time after xdotool exits, so most checks
// poll instead of reading once.
constexpr const char *TITLE = "qx input window";

class input_window : public testing::Test {
 protected:
  std::unique_ptr<qx_xvfb> server;
  std::unique_ptr<qx_display_env> display;
  std::string window;
  void SetUp() override {
    server = std::make_unique<qx_xvfb>();
    ASSERT_FALSE(server->display.empty());
    display = std::make_unique<qx_display_env>(server->display);
    set_uformat(U_ASCII);
    ASSERT_EQ(allegro_init(), 0);
    ASSERT_EQ(install_timer(), 0);
    start_ticker();
    ASSERT_EQ(install_keyboard(), 0);
    set_color_depth(8);
    ASSERT_EQ(set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 240, 0, 0), 0);
    set_window_title(TITLE);
    qx_input_reset();
    qx_input_install();
    // The cursor of slot 2: up the grey up arrow, right the left shift (the game's 94, the
    // library's KEY_LSHIFT), down the grey down arrow, left A.
    QX_BATTLE_SETUP = {};
    int32_t *codes = QX_BATTLE_SETUP.slot[2].keys;
    codes[QX_SETUP_KEY_UP] = 84;
    codes[QX_SETUP_KEY_RIGHT] = 94;
    codes[QX_SETUP_KEY_DOWN] = 85;
    codes[QX_SETUP_KEY_LEFT] = 1;
    window = find_window();
    ASSERT_FALSE(window.empty());
  }
  void TearDown() override {
    CURSOR_KEYS = {};
    QX_BATTLE_SETUP = {};
    stop_ticker();
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_exit();
    display.reset();
    server.reset();
  }
  int xdotool(const std::vector<std::string> &args, const std::string &out = "") {
    std::vector<std::string> argv = {"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return qx_wait_child(qx_spawn(argv, {"DISPLAY=" + server->display}, "", out), 10000);
  }
  std::string find_window() {
    qx_temp_dir dir;  // test programs run in parallel: a file of their own
    const std::string out = dir.file("window.txt");
    if (xdotool({"search", "--sync", "--name", TITLE}, out) != 0) return "";
    return qx_read_first_line(out);
  }
  static std::string qx_read_first_line(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return "";
    char line[64] = {};
    const bool got = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    std::string s = got ? line : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  // Polls the key source for up to two seconds until slot 2's key state reads `want`.
  static bool reads(int want) {
    for (int i = 0; i < 200; ++i) {
      if (CURSOR_KEYS.key_state(2) == want) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

TEST_F(input_window, a_held_key_is_active_until_released) {
  EXPECT_TRUE(reads(0));
  ASSERT_EQ(xdotool({"keydown", "--window", window, "Up"}), 0);
  EXPECT_TRUE(reads(QX_KEY_UP));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // held over several rounds
  EXPECT_EQ(CURSOR_KEYS.key_state(2), QX_KEY_UP);
  EXPECT_EQ(CURSOR_KEYS.key_state(1), 0);  // another slot's keys
  ASSERT_EQ(xdotool({"keyup", "--window", window, "Up"}), 0);
  EXPECT_TRUE(reads(0));
  // A modifier: the game's 94 is the library's left shift.
  ASSERT_EQ(xdotool({"keydown", "--window", window, "Shift_L"}), 0);
  EXPECT_TRUE(reads(QX_KEY_RIGHT));
  ASSERT_EQ(xdotool({"keyup", "--window", window, "Shift_L"}), 0);
  EXPECT_TRUE(reads(0));
}

TEST_F(input_window, the_team_menus_wait_stores_the_grey_arrow_as_84) {
  ASSERT_EQ(xdotool({"keydown", "--window", window, "Up"}), 0);
  EXPECT_EQ(wait_key_pressed(), 84);
  ASSERT_EQ(xdotool({"keyup", "--window", window, "Up"}), 0);
  wait_no_key();
  EXPECT_EQ(CURSOR_KEYS.key_state(2), 0);
}

TEST_F(input_window, typed_keys_reach_the_battles_key_buffer) {
  clear_keybuf();
  ASSERT_EQ(xdotool({"key", "--window", window, "Escape", "a"}), 0);
  int got[2] = {0, 0}, n = 0;
  for (int i = 0; i < 200 && n < 2; ++i) {
    const int k = CURSOR_KEYS.typed_key();
    // Zero means no key is waiting yet.
    if (k != 0)
      got[n++] = k;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(n, 2);
  // A typed key holds the library's key code above the low byte and the character in it: for "a",
  // 1 * 256 + 97 = 353.
  EXPECT_EQ(got[0] >> 8, KEY_ESC);
  EXPECT_EQ(got[1] >> 8, KEY_A);
  EXPECT_EQ(got[1] & 0xff, 'a');
  EXPECT_EQ(CURSOR_KEYS.typed_key(), 0);
}

}  // namespace
