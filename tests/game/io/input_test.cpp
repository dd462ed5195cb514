// Control codes without devices: the library's key, joystick and mouse state written by hand,
// its joystick and pointer calls recorded.
#include "game/io/input.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/view/gfxmode.h"
#include "tests/support/core_util.h"

namespace {

std::vector<std::string> CALLS;

int fake_install(int type) {
  CALLS.push_back("install " + std::to_string(type));
  return 0;
}
void fake_remove() { CALLS.push_back("remove"); }
int fake_poll() { return 0; }
void fake_position(int x, int y) {
  mouse_x = x;
  mouse_y = y;
}

int fake_now() { return TICKER_VALUE.fetch_add(1); }
void fake_wait() { TICKER_VALUE.fetch_add(1); }

struct input : ::testing::Test {
  void SetUp() override {
    qx_test_allegro_none();
    qx_input_reset();
    QX_INPUT_DEVICE = {fake_install, fake_remove, fake_poll, fake_position};
    CALLS.clear();
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    num_joysticks = 0;
    CONFIG_JOYSTICK_ON = 1;
    STARTUP_JOYSTICK_ON = 1;
    CONFIG_MOUSE_GAP = 4;
    QX_SCREEN_W = 640;
    QX_SCREEN_H = 480;
    mouse_x = 300;
    mouse_y = 200;
  }
  void TearDown() override {
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    num_joysticks = 0;
    qx_input_reset();
    qx_clock_reset();
    qx_gfx_reset();     // the screen size and the mouse hook
    qx_battle_reset();  // the key source and the set-up
  }
  // A joystick n with one two-axis stick at (x, y) and `buttons` buttons.
  static void stick(int n, int x, int y, int buttons = 0) {
    if (num_joysticks < n + 1) num_joysticks = n + 1;
    joy[n].num_sticks = 1;
    joy[n].stick[0].num_axis = 2;
    joy[n].stick[0].axis[0].pos = x;
    joy[n].stick[0].axis[1].pos = y;
    joy[n].num_buttons = buttons;
  }
};

// The game's codes name the modifier and lock keys 94-105; the library has them at 115-126,
// and its 94-114 are keys no team can have.
TEST_F(input, one_table_translates_the_games_key_codes) {
  for (int c = 1; c < 94; ++c) EXPECT_EQ(QX_KEY_LIBRARY_CODE[c], c) << c;
  const int modifiers[12] = {KEY_LSHIFT, KEY_RSHIFT, KEY_LCONTROL, KEY_RCONTROL, KEY_ALT,     KEY_ALTGR,
                             KEY_LWIN,   KEY_RWIN,   KEY_MENU,     KEY_SCRLOCK,  KEY_NUMLOCK, KEY_CAPSLOCK};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(MENU_KEY_NAMES[94 + i]);
    EXPECT_EQ(QX_KEY_LIBRARY_CODE[94 + i], modifiers[i]);
    key[modifiers[i]] = -1;
    EXPECT_EQ(is_touched_key(94 + i), 1);
    EXPECT_EQ(is_touched_key(94 + i + 128), 1);
    key[modifiers[i]] = 0;
    key[94 + i] = -1;  // the library's own key of that number is no control
    EXPECT_EQ(is_touched_key(94 + i), 0);
    key[94 + i] = 0;
  }
  for (int c = 106; c < 128; ++c) EXPECT_EQ(QX_KEY_LIBRARY_CODE[c], 0) << c;
  for (int c = 0; c < 128; ++c) EXPECT_EQ(ALLOWED_KEYBOARD_KEY[c], c < 106 ? 1 : 0) << c;
  // Every library key index in the table stays inside key[].
  for (int c = 0; c < 128; ++c) EXPECT_LT(QX_KEY_LIBRARY_CODE[c], KEY_MAX) << c;
}

TEST_F(input, key_names_of_the_team_menu) {
  const std::pair<int, const char *> names[] = {
      {0, "None"},   {1, "A"},    {26, "Z"},       {27, "0"},     {36, "9"},     {37, "Pad0"},  {47, "F1"},
      {58, "F12"},   {59, "ESC"}, {70, "\\"},      {71, "\\"},    {84, "/\\"},   {85, "\\/"},   {93, "Pause"},
      {94, "LShf"},  {99, "Altgr"}, {105, "CLock"}, {106, "None"}, {109, "None"}, {110, "J1/\\"}, {117, "J1B4"},
      {118, "J2/\\"}, {123, "J2B2"}, {124, "M/\\"}, {127, "M<"},   {128, "None"}, {-1, "None"},  {1 << 20, "None"},
  };
  for (const auto &[code, name] : names) EXPECT_STREQ(qx_key_name(code), name) << code;
}

TEST_F(input, which_codes_are_active) {
  key[KEY_UP] = -1;  // a held key: every bit set
  EXPECT_EQ(is_touched_key(84), 1);
  EXPECT_EQ(is_touched_key(84 + 128), 1);
  key[KEY_UP] = KB_NORMAL;
  EXPECT_EQ(is_touched_key(84), 1);
  EXPECT_EQ(is_touched_key(84 + 128), 0);
  key[KEY_UP] = KB_EXTENDED;
  EXPECT_EQ(is_touched_key(84), 0);
  EXPECT_EQ(is_touched_key(84 + 128), 1);
  for (int k = 0; k < KEY_MAX; ++k) key[k] = -1;
  for (int c : {106, 107, 108, 109, 234, 237}) EXPECT_EQ(is_touched_key(c), 0) << c;
  // Outside values (a damaged configuration, a wire) are never active and read nothing.
  for (int c : {-1, -128, 256, 1000, 1 << 30}) EXPECT_EQ(is_touched_key(c), 0) << c;
  // Joystick codes are no keys: with the joystick off they are never active.
  JOYSTICK_CONTROL_JOY1_UP = 1;
  EXPECT_EQ(is_touched_key(110), 1);
  CONFIG_JOYSTICK_ON = 0;
  EXPECT_EQ(is_touched_key(110), 0);
  // The mouse counts whatever the joystick setting.
  MOUSE_CONTROL_LEFT = 1;
  EXPECT_EQ(is_touched_key(127), 1);
}

// Thresholds at a third of the way from the middle to the farthest position seen.
TEST_F(input, joystick_directions_follow_the_range_seen) {
  struct swing {
    int lo, hi;                     // the range seen on the x axis
    int left_below, right_above;    // first positions that count
  };
  const swing cases[] = {{-100, 100, -33, 33}, {-90, 110, -23, 43}};
  for (const swing &c : cases) {
    SCOPED_TRACE(c.lo);
    stick(0, 0, 0);
    EXPECT_EQ(my_initialise_joystick(), 0);
    EXPECT_EQ(JOYSTICK_CONTROL_JOY1_LEFT + JOYSTICK_CONTROL_JOY1_RIGHT + JOYSTICK_CONTROL_JOY1_UP +
                  JOYSTICK_CONTROL_JOY1_DOWN,
              0);  // seen at rest only
    for (int x : {c.lo, c.hi}) {
      joy[0].stick[0].axis[0].pos = x;
      my_poll_joystick();
    }
    const std::pair<int, int> probes[] = {{c.left_below, 0},     {c.left_below - 1, 1}, {c.right_above, 0},
                                          {c.right_above + 1, 2}, {(c.lo + c.hi) / 2, 0}};
    for (const auto &[x, want] : probes) {
      joy[0].stick[0].axis[0].pos = x;
      my_poll_joystick();
      EXPECT_EQ(JOYSTICK_CONTROL_JOY1_LEFT, want == 1) << x;
      EXPECT_EQ(JOYSTICK_CONTROL_JOY1_RIGHT, want == 2) << x;
      EXPECT_EQ(is_touched_key(113), want == 1) << x;
      EXPECT_EQ(is_touched_key(111), want == 2) << x;
    }
  }
}

TEST_F(input, second_joystick_buttons_without_buttons_on_the_first) {
  stick(0, 0, 0, 0);
  stick(1, 50, 0, 2);
  my_initialise_joystick();
  joy[1].button[0].b = 1;
  joy[1].button[1].b = 0;
  my_poll_joystick();
  EXPECT_EQ(is_touched_key(122), 1);
  EXPECT_EQ(is_touched_key(123), 0);
  EXPECT_EQ(is_touched_key(114), 0);
  // Its horizontal middle stays where it was at set-up.
  EXPECT_EQ(JOY2_MID_X, 50);
  joy[1].stick[0].axis[0].pos = -100;
  my_poll_joystick();
  joy[1].stick[0].axis[0].pos = 0;  // (-100 + 100) / 3 = 0: not yet left
  my_poll_joystick();
  EXPECT_EQ(is_touched_key(121), 0);
  joy[1].stick[0].axis[0].pos = -1;
  my_poll_joystick();
  EXPECT_EQ(is_touched_key(121), 1);
}

// Every setting change installs again, with the old driver removed first and the library's own
// detection whatever the setting; no joystick at all on the command line installs nothing.
TEST_F(input, joystick_settings_reinstall_with_autodetection) {
  for (int setting : {1, 2, 3, 0}) {
    CONFIG_JOYSTICK_ON = setting;
    EXPECT_EQ(my_initialise_joystick(), 0);
  }
  const std::string auto_type = "install " + std::to_string(JOY_TYPE_AUTODETECT);
  EXPECT_EQ(CALLS, (std::vector<std::string>{"remove", auto_type, "remove", auto_type, "remove", auto_type, "remove",
                                             auto_type}));
  CALLS.clear();
  STARTUP_JOYSTICK_ON = 0;
  EXPECT_EQ(my_initialise_joystick(), -1);
  EXPECT_TRUE(CALLS.empty());
}

TEST_F(input, mouse_moves_become_directions_with_a_trailing_reference) {
  qx_mouse_reset_control();
  EXPECT_EQ(MOUSE_CONTROL_GAP, 18);
  EXPECT_EQ(is_touched_key(124), 0);
  mouse_y = 200 - 17;
  qx_mouse_update_control();
  EXPECT_EQ(MOUSE_CONTROL_UP, 0);
  mouse_y = 200 - 18;
  qx_mouse_update_control();
  EXPECT_EQ(is_touched_key(124), 1);
  qx_mouse_update_control();  // resting: still up
  EXPECT_EQ(MOUSE_CONTROL_UP, 1);
  mouse_y += 1;
  qx_mouse_update_control();
  EXPECT_EQ(MOUSE_CONTROL_UP, 0);
  EXPECT_EQ(MOUSE_CONTROL_DOWN, 0);  // the other way needs twice the gap
  mouse_y += 2 * 18 - 1;
  qx_mouse_update_control();
  EXPECT_EQ(MOUSE_CONTROL_DOWN, 1);
  // The gap of each setting.
  const int gaps[9] = {66, 51, 38, 27, 18, 11, 6, 3, 2};
  for (int s = 0; s <= 8; ++s) {
    CONFIG_MOUSE_GAP = s;
    qx_mouse_reset_control();
    EXPECT_EQ(MOUSE_CONTROL_GAP, gaps[s]) << s;
  }
}

TEST_F(input, a_reset_keeps_the_pointer_a_gap_inside_the_screen) {
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{0, 0}, {18, 18}}, {{639, 479}, {621, 461}}, {{300, 200}, {300, 200}}, {{-50, 900}, {18, 461}}};
  for (const auto &[at, want] : cases) {
    mouse_x = at.first;
    mouse_y = at.second;
    qx_mouse_reset_control();
    EXPECT_EQ(mouse_x, want.first) << at.first;
    EXPECT_EQ(mouse_y, want.second) << at.second;
    EXPECT_EQ(MOUSE_CONTROL_UP + MOUSE_CONTROL_RIGHT + MOUSE_CONTROL_DOWN + MOUSE_CONTROL_LEFT, 0);
  }
}

TEST_F(input, waiting_for_a_control_gives_its_code_below_128) {
  QX_CLOCK = {fake_now, fake_wait};
  TICKER_VALUE = 5000;
  key[KEY_UP] = -1;
  EXPECT_EQ(wait_key_pressed(), 84);  // the grey up arrow, not its extended 212
  key[KEY_UP] = KB_EXTENDED;
  EXPECT_EQ(wait_key_pressed(), 84);
  key[KEY_UP] = 0;
  const int before = TICKER_VALUE.load();
  EXPECT_EQ(wait_key_pressed(), 0);  // nothing for ten seconds
  EXPECT_GE(ticker_diff(TICKER_VALUE.load(), before), 10000);
  // Held controls: the wait for their release gives up after a second.
  key[KEY_A] = -1;
  const int held = TICKER_VALUE.load();
  wait_no_key();
  EXPECT_GE(ticker_diff(TICKER_VALUE.load(), held), 1000);
  EXPECT_LT(ticker_diff(TICKER_VALUE.load(), held), 1100);
  key[KEY_A] = 0;
  const int free = TICKER_VALUE.load();
  wait_no_key();
  EXPECT_LT(ticker_diff(TICKER_VALUE.load(), free), 10);
}

// The close button pressed half a second into a wait for a key, or for keys to be let go: the
// game ends there and then with its normal exit, the wait left unfinished.
void close_after_half_a_second() {
  if (TICKER_VALUE.fetch_add(1) == 5500) QX_EXIT_FORCE_SHUTDOWN = 1;
}

TEST_F(input, the_close_button_ends_the_game_inside_either_wait) {
  QX_CLOCK = {fake_now, close_after_half_a_second};
  for (int held = 0; held < 2; held++) {
    SCOPED_TRACE(held ? "waiting for keys to be let go" : "waiting for a key");
    EXPECT_EXIT(
        {
          TICKER_VALUE = 5000;
          key[KEY_A] = held ? -1 : 0;
          if (held)
            wait_no_key();
          else
            wait_key_pressed();
          std::fprintf(stderr, "the wait ran out");
          std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(input, installed_as_the_cursors_key_source) {
  CURSOR_KEYS = {};
  qx_input_install();
  ASSERT_NE(CURSOR_KEYS.key_state, nullptr);
  EXPECT_EQ(CURSOR_KEYS.reset, qx_mouse_reset_control);
  EXPECT_EQ(QX_GFX_MOUSE_HOOK, qx_mouse_show);
  ASSERT_NE(CURSOR_KEYS.update_controls, nullptr);
  stick(0, 0, 0);
  my_initialise_joystick();
  joy[0].stick[0].axis[1].pos = -100;
  CURSOR_KEYS.update_controls();  // once per round: joystick and mouse
  EXPECT_EQ(JOYSTICK_CONTROL_JOY1_UP, 1);
}

// A slot's key state comes from its four control codes in the battle's set-up, whatever device
// each names.
TEST_F(input, a_slots_key_state_from_its_codes_in_the_set_up) {
  qx_input_install();
  QX_BATTLE_SETUP = {};
  // Slot 4: up the grey up arrow, right joystick 1 right, down the mouse down, left A.
  int32_t *codes = QX_BATTLE_SETUP.slot[4].keys;
  codes[QX_SETUP_KEY_UP] = 84;
  codes[QX_SETUP_KEY_RIGHT] = 111;
  codes[QX_SETUP_KEY_DOWN] = 126;
  codes[QX_SETUP_KEY_LEFT] = 1;
  EXPECT_EQ(CURSOR_KEYS.key_state(4), 0);
  key[KEY_UP] = -1;
  key[KEY_A] = -1;
  EXPECT_EQ(CURSOR_KEYS.key_state(4), QX_KEY_UP | QX_KEY_LEFT);
  JOYSTICK_CONTROL_JOY1_RIGHT = 1;
  MOUSE_CONTROL_DOWN = 1;
  EXPECT_EQ(CURSOR_KEYS.key_state(4), QX_KEY_UP | QX_KEY_RIGHT | QX_KEY_DOWN | QX_KEY_LEFT);
  // Another slot has codes of its own (none here); a slot outside the table holds nothing.
  EXPECT_EQ(CURSOR_KEYS.key_state(3), 0);
  for (int slot : {-1, QX_TEAM_NUMBER, 1 << 20}) EXPECT_EQ(CURSOR_KEYS.key_state(slot), 0) << slot;
  // Codes from a damaged set-up are never held.
  for (int k = 0; k < QX_SETUP_KEYS; ++k) codes[k] = 1000;
  EXPECT_EQ(CURSOR_KEYS.key_state(4), 0);
}

}  // namespace
