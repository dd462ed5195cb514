// Every option menu walked in the real program under a private X server, the saved configuration
// file read back against what was set; then Defaults brings the file back to the defaults.
#include <map>
#include <sstream>

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "tests/support/game_window.h"

namespace {

using namespace std::chrono_literals;
using options_map = std::map<std::string, std::string>;

// "SECTION/KEY" -> value of a configuration file's text.
options_map parse_config(const std::string &text) {
  options_map m;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq != std::string::npos) m[section + "/" + line.substr(0, eq)] = line.substr(eq + 3);
  }
  return m;
}

// Every option at its default, as the game saves it.
options_map default_options() {
  qx_temp_dir tmp;
  const std::string path = tmp.file("defaults.cfg");
  std::snprintf(STARTUP_CFG_PATH, sizeof STARTUP_CFG_PATH, "%s", path.c_str());
  load_default_options();
  save_config_options();
  return parse_config(qx_read_file(path));
}

void expect_options(const options_map &expected, const options_map &saved) {
  for (const auto &[k, v] : expected) {
    const auto it = saved.find(k);
    if (it == saved.end())
      ADD_FAILURE() << k << " is not saved";
    else
      EXPECT_EQ(v, it->second) << k;
  }
  for (const auto &[k, v] : saved)
    if (!expected.count(k)) ADD_FAILURE() << k << " = " << v << " is saved but not expected";
}

const char *SEED = "[MAIN]\nDUMMY = 5003000\nFULLSCREEN = 0\nGFX_MENU = 2\nTSL_ADVERTISING_SKIP = 1\n";

struct menu_walk : qx_game_window {
  // A menu's standard button at (col, row) of a columns x rows grid, on the 640x480 screen.
  static bool grid_button(const qx_shot &p, int col, int row, int columns, int rows) {
    const int x = (320 - 103 * columns) / 2 + 103 * col + 1, y = (240 - 18 * rows) / 2 + 18 * row + 2;
    return button_at(p, x, y);
  }
  static bool hub(const qx_shot &p) {
    return grid_button(p, 0, 0, 1, 8) && grid_button(p, 0, 7, 1, 8) && !grid_button(p, 0, 6, 1, 8);
  }
  static bool graphics(const qx_shot &p) {
    return grid_button(p, 1, 0, 2, 10) && grid_button(p, 0, 9, 1, 10) && !grid_button(p, 0, 2, 2, 10);
  }
  void see(bool (*test)(const qx_shot &), const char *what) { ASSERT_TRUE(screen_shows(test)) << what; }
  void pause() { std::this_thread::sleep_for(300ms); }
  // The screen's pixels where the Back button's label is drawn.
  std::string back_label() {
    qx_shot p;
    if (!shot(640, 480, &p)) return "";
    std::string s;
    for (int y = 6; y < 28; y++) s += p.rgb.substr((static_cast<size_t>(y) * p.w + 6) * 3, 108 * 3);
    return s;
  }
  // Types into the edit field under (x, y): its text replaced, then Enter.
  void edit(int x, int y, const std::string &text) {
    click(x, y);
    pause();
    keys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
    type(text);
    key("Return");
    pause();
  }
};

TEST_F(menu_walk, every_option_menu_sets_its_options) {
  config(SEED);
  start();
  see(main_menu, "main menu");
  keys({"Down", "Down", "Down", "Down", "Return"});
  see(hub, "options hub");

  // Graphics: the menu mode up and back, the battle mode, viewport, page flipping and waves, then a
  // wave setting in the wave menu. A menu opens with no item focused: Tab goes through the
  // four corner buttons first.
  key("Return");
  see(graphics, "graphics menu");
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Right"});
  screen_w = 800, screen_h = 600;
  find_window();
  ASSERT_TRUE(screen_shows([](const qx_shot &) { return true; }, 8000, 800, 600));
  pause();
  key("Left");
  screen_w = 640, screen_h = 480;
  find_window();
  see(graphics, "graphics menu again at 640x480");
  keys({"Tab", "Right"});
  pause();
  keys({"Tab", "Home", "Tab", "Return"});
  pause();
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Return"});
  pause();
  // Wave menu: row HY, column Speed.
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "End"});
  key("b");
  see(graphics, "graphics menu after the wave menu");
  key("b");
  see(hub, "hub after graphics");

  // Sound.
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Home", "Tab", "End", "Tab", "Left", "Tab", "Home", "Tab", "Right"});
  key("b");
  see(hub, "hub after sound");

  // Rules, then every advanced rule.
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "End", "Tab", "Home", "Tab", "End", "Tab", "Left", "Tab", "Return"});
  pause();
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "End", "Tab", "Home", "Tab", "Right", "Tab", "Left", "Tab", "End", "Tab",
        "Return"});
  pause();
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Return"});
  pause();
  key("b");
  pause();
  key("b");
  see(hub, "hub after rules");

  // Speeds.
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Home", "Tab", "End"});
  key("b");
  see(hub, "hub after speeds");

  // Controls: the joystick mode round and one more, the mouse gap.
  keys({"Tab", "Return"});
  pause();
  keys({"Tab", "Tab", "Tab", "Tab", "Tab"});
  for (int i = 0; i < 5; i++) {
    key("Return");
    pause();
  }
  keys({"Tab", "End"});
  key("b");
  see(hub, "hub after controls");

  // Language: French, and the menu speaks it at once.
  keys({"Tab", "Return"});
  pause();
  const std::string english = back_label();
  keys({"Tab", "Tab", "Return"});
  pause();
  const std::string french = back_label();
  EXPECT_FALSE(english.empty());
  EXPECT_NE(english, french) << "the Back button kept its label";
  key("m");
  see(main_menu, "main menu in French");

  // Map: own textures off, the map by slider, "+", "-" and typed number, both textures by
  // slider, buttons, typed numbers and a colour button.
  keys({"Up", "Up", "Return"});
  pause();
  click(526, 381);
  pause();
  click(478, 309);
  pause();
  click(501, 309);
  pause();
  click(501, 309);
  pause();
  click(139, 309);
  pause();
  edit(590, 309, "3");
  click(139, 85);
  pause();
  click(139, 63);
  pause();
  click(139, 273);
  pause();
  edit(110, 273, "5");
  click(65, 137);
  pause();
  click(501, 251);
  pause();
  click(501, 63);
  pause();
  edit(590, 273, "131");
  click(60, 16);
  see(main_menu, "main menu after the map");

  // Teams: slot 1 played by a human, slot 0's colour chosen on slot 3's panel, slot 2's name,
  // slot 1's up key from a held left shift and slot 2's down key from a held arrow key.
  keys({"Down", "Return"});
  pause();
  click(320, 105);
  pause();
  click(100, 319);
  pause();
  click(530, 78);
  pause();
  keys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace",
        "BackSpace", "BackSpace", "BackSpace"});
  type("A,b'c");
  pause();
  click(321, 161);
  std::this_thread::sleep_for(1200ms);
  hold("Shift_L", 300);
  pause();
  click(477, 217);
  std::this_thread::sleep_for(1200ms);
  hold("Up", 300);
  pause();
  click(60, 16);
  see(main_menu, "main menu after the teams");

  // Brightness last: the screen's colours change with it.
  keys({"Down", "Return"});
  see(hub, "hub for the brightness");
  key("Return");
  see(graphics, "graphics menu for the brightness");
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "End"});
  pause();
  key("m");
  pause();
  key("Escape");
  pause();
  key("Return");
  EXPECT_EQ(finish(), 0);
  const std::string log = out();
  EXPECT_NE(log.find("Changing video mode to 800x600, windowed"), std::string::npos) << log;

  options_map expected = default_options();
  const options_map set = {
      {"MAIN/FULLSCREEN", "0"},          {"MAIN/BRIGHTNESS", "18"},         {"MAIN/GFX_GAME", "1"},
      {"MAIN/VIEWPORT_SIZE", "0"},       {"MAIN/PAGE_FLIP", "1"},           {"MAIN/WAVE_ON", "0"},
      {"WAVE_SPEED/1", "16"},            {"MAIN/SFX_VOLUME", "0"},          {"MAIN/CLICK_VOLUME", "16"},
      {"MAIN/WATER_VOLUME_GAME", "9"},   {"MAIN/WATER_VOLUME_MENU", "0"},   {"MAIN/MUSIC_VOLUME", "13"},
      {"MAIN/GAME_TIME", "16"},          {"MAIN/FIGHTER_NUMBER", "0"},      {"MAIN/CURSOR_INCREASE_SPEED", "2"},
      {"MAIN/MIN_MAP_RES", "3"},         {"MAIN/FIGHTER_ATTACK", "16"},     {"MAIN/FIGHTER_DEFENSE", "0"},
      {"MAIN/FIGHTER_NEW_HEALTH", "9"},  {"MAIN/NUMBER_INFLUENCE", "7"},    {"MAIN/CPU_ADVANTAGE", "4"},
      {"MAIN/CPU_VS_HUMAN", "2"},        {"MAIN/ALLOW_NETWORK_BOTS", "1"},  {"MAIN/ASM_ALGORITHM", "0"},
      {"MAIN/FRAMES_PER_SEC_LIMIT", "0"}, {"MAIN/ROUNDS_PER_SEC_LIMIT", "8"}, {"MAIN/JOYSTICK_ON", "2"},
      {"MAIN/MOUSE_GAP", "8"},           {"MAIN/LANGUAGE", "1"},            {"MAIN/LEVEL_MAP", "2"},
      {"MAIN/LEVEL_FG", "3"},            {"MAIN/LEVEL_BG", "130"},          {"MAIN/USE_DEFAULT_TEXTURE", "0"},
      {"CONTROL_TYPE/1", "1"},           {"TEAM_COLOR/3", "0"},             {"TEAM_COLOR/0", "6"},
      {"PLAYER_NAME/2", "A b c"},        {"KEY_UP/1", "94"},                {"KEY_DOWN/2", "84"}};
  for (const auto &[k, v] : set) expected[k] = v;
  expect_options(expected, parse_config(saved()));
}

// The library's configuration writer puts keys that a section lacks at the end of the file, so the
// second walk starts from the file the game wrote itself, not from a hand-made one.
TEST_F(menu_walk, defaults_bring_the_file_back_to_the_defaults) {
  config(SEED);
  start();
  see(main_menu, "main menu of the first run");
  key("Escape");
  see(quit_question, "quit question of the first run");
  key("Return");
  ASSERT_EQ(finish(), 0);
  std::string text = saved();
  for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
           {"LANGUAGE = -1", "LANGUAGE = 1"}, {"GAME_TIME = 8", "GAME_TIME = 16"}, {"LEVEL_FG = 135", "LEVEL_FG = 3"},
           {"JOYSTICK_ON = 1", "JOYSTICK_ON = 3"}, {"WATER_VOLUME_MENU = 6", "WATER_VOLUME_MENU = 0"},
           {"0 = 84", "0 = 94"}, {"Ulbar II", "A b c"}}) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  config(text);
  start();
  see(main_menu, "main menu");
  keys({"Down", "Down", "Down", "Down", "Return"});
  see(hub, "options hub");
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
  // The default is the full screen: a new window.
  std::this_thread::sleep_for(1s);
  find_window();
  // The new mode puts the pointer in the middle, over the quit question's buttons.
  pointer_to(630, 300);
  see(hub, "options hub after Defaults");
  key("Escape");
  see(main_menu, "main menu after Defaults");
  key("Escape");
  see(quit_question, "quit question after Defaults");
  key("Return");
  EXPECT_EQ(finish(), 0);
  EXPECT_NE(out().find("Changing video mode to 640x480, fullscreen"), std::string::npos) << out();
  expect_options(default_options(), parse_config(saved()));
}

}  // namespace
