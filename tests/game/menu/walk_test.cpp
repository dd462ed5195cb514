// Every option menu walked in the real program under a private X server, the saved configuration
// file read back against what was set; then Defaults brings the file back to the defaults.
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "game/core/config.h"
#include "game/core/settings.h"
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
  void see(const std::function<bool(const qx_shot &)> &test, const char *what) {
    ASSERT_TRUE(screen_shows(test)) << what;
  }
  void pause() { std::this_thread::sleep_for(300ms); }
  // After a change of video mode: once the log has its line (the old window is gone by then),
  // the new window of w x h.
  void new_window(const std::string &line, int count, int w, int h) {
    const auto times = [&] {
      const std::string log = out();
      int n = 0;
      for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) n++;
      return n;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(SCREEN_WAIT_MS);
    while (times() < count && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    ASSERT_GE(times(), count) << line;
    screen_w = w, screen_h = h;
    find_window();
    ASSERT_TRUE(screen_shows([](const qx_shot &) { return true; }, SCREEN_WAIT_MS, w, h));
  }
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
  new_window("Changing video mode to 800x600, windowed", 1, 800, 600);
  pause();
  key("Left");
  new_window("Changing video mode to 640x480, windowed", 2, 640, 480);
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
  // The first map brings its own textures: both texture columns (palette, slider, number) are
  // hidden while the map's own textures are used, and come back when they are not.
  const auto texture_columns = [](const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(38, 134) == c && p.at(522, 134) == c && p.at(124, 84) == c && p.at(37, 257) == c;
  };
  const auto own_textures = [&](const qx_shot &p) { return quick_back(p) && !texture_columns(p); };
  see(own_textures, "map choice screen with the map's own textures");
  click(526, 381);
  see(texture_columns, "texture columns back");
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
  click(501, 273);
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
  new_window("Changing video mode to 640x480, fullscreen", 1, 640, 480);
  see(hub, "options hub after Defaults");
  key("Escape");
  see(main_menu, "main menu after Defaults");
  key("Escape");
  // The full screen keeps the pointer in its middle, over the question's inner corners: the
  // frames are looked at away from it.
  see(
      [](const qx_shot &p) {
        const unsigned c = qx_menu_colour(17);
        return p.at(116, 226) == c && p.at(314, 226) == c && p.at(116, 254) == c && p.at(520, 226) == c &&
               p.at(520, 254) == c && p.at(420, 254) == c;
      },
      "quit question after Defaults");
  key("Return");
  EXPECT_EQ(finish(), 0);
  EXPECT_NE(out().find("Changing video mode to 640x480, fullscreen"), std::string::npos) << out();
  expect_options(default_options(), parse_config(saved()));
}

// F10 or the close request while the game waits inside a menu ends it there, through its normal
// exit: a key capture on the team screen stops at once and the key keeps its value; the menu
// water moved in the Sound menu and the port typed in the network dialog are saved.
TEST_F(menu_walk, f10_and_the_close_request_inside_menus_keep_what_was_set) {
  const struct {
    const char *where;
    const char *option, *value;
  } cases[] = {
      {"key capture", "KEY_UP/1", "9"},
      {"sound menu", "MAIN/WATER_VOLUME_MENU", "0"},
      {"network dialog", "MAIN/SERVER_PORT", "4321"},
  };
  for (const auto &c : cases)
    for (int way = 0; way < 2; way++) {
      SCOPED_TRACE(std::string(c.where) + (way ? ", close request" : ", F10"));
      config(SEED);
      start();
      see(main_menu, "main menu");
      if (c.where == cases[0].where) {
        keys({"Down", "Down", "Down", "Return"});
        see(quick_back, "team screen");
        click(321, 161);  // slot 1's up key: the capture waits up to ten seconds for a control
        std::this_thread::sleep_for(1200ms);
      } else if (c.where == cases[1].where) {
        keys({"Down", "Down", "Down", "Down", "Return"});
        see(hub, "options hub");
        keys({"Tab", "Return"});
        pause();
        keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Home"});
        pause();
      } else {
        keys({"Down", "Return"});
        see(quick_back, "network dialog");
        click(422, 186);
        pause();
        keys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
        type("4321");
        pause();
      }
      if (way == 0)
        hold("F10", 200);
      else
        ASSERT_EQ(tool({build + "/tests/qx_xwin", "close", window}), 0);
      ASSERT_EQ(finish(), 0) << output();
      EXPECT_EQ(parse_config(saved())[c.option], c.value);
    }
}

// A data file with one map and no textures: the map choice screen opens without sliders to
// move over one entry, offers only the plain colours, and keeps the choice within them.
TEST_F(menu_walk, a_single_map_without_textures) {
  ASSERT_EQ(tool({"/usr/bin/dat", "-n0", "data/qx.dat", "-d", "texture_dat", "maptex_dat"}), 0);
  ASSERT_EQ(tool({"/bin/sh", "-c",
                  "dat data/qx.dat -l | awk '$4 ~ /^map_dat\\// && $4 != \"map_dat/OPEN_FIELD_BIN\" {print $4}' "
                  "| xargs dat -n0 data/qx.dat -d"}),
            0);
  config(SEED);
  start();
  see(main_menu, "main menu");
  keys({"Down", "Down", "Return"});
  const auto map_screen = [](const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    // The preview's frame and the wall colours' first button are there; the map slider is not.
    return quick_back(p) && p.at(159, 47) == c && p.at(480, 47) == c && p.at(38, 134) == c &&
           p.at(160, 294) != c;
  };
  see(map_screen, "map choice screen");
  // Where the sliders' "+" buttons would be, and a texture number that does not exist.
  click(501, 309);
  pause();
  click(139, 63);
  pause();
  edit(110, 273, "129");
  edit(590, 273, "1");
  click(65, 137);
  pause();
  click(60, 16);
  see(main_menu, "main menu after the map");
  key("Escape");
  see(quit_question, "quit question");
  key("Return");
  EXPECT_EQ(finish(), 0);
  const options_map saved_options = parse_config(saved());
  EXPECT_EQ("0", saved_options.at("MAIN/LEVEL_MAP"));
  EXPECT_EQ("3", saved_options.at("MAIN/LEVEL_FG"));
  EXPECT_EQ("0", saved_options.at("MAIN/LEVEL_BG"));
}

// A generator whose every map the game refuses (all wall): the button draws a few maps, then an
// error box tells the player, and closing it brings the map choice screen back.
TEST_F(menu_walk, a_random_map_refused_every_time_ends_in_an_error_box) {
  BITMAP *wall = create_bitmap_ex(8, 64, 48);
  clear_to_color(wall, 0);
  PALETTE grey;
  for (int i = 0; i < 256; i++) grey[i].r = grey[i].g = grey[i].b = static_cast<unsigned char>(i / 4);
  ASSERT_EQ(save_bitmap(dir.file("wall.bmp").c_str(), wall, grey), 0);
  destroy_bitmap(wall);
  const std::string gen = dir.file("walls only"), count = dir.file("runs");
  qx_write_file(gen, "#!/bin/sh\necho run >> '" + count + "'\ncp '" + dir.file("wall.bmp") + "' \"$2\"\n");
  std::filesystem::permissions(gen, std::filesystem::perms::owner_all);
  config(SEED);
  start({"-silent", "-nojoy", "-mapgen", gen});
  see(main_menu, "main menu");
  keys({"Down", "Down", "Return"});
  const auto preview = [](const qx_shot &p) { return quick_back(p) && p.at(159, 47) == qx_menu_colour(17); };
  see(preview, "map choice screen");
  click(320, 415);
  const auto box = [](const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(160, 180) == c && p.at(320, 180) == c && !quick_back(p);
  };
  see(box, "error box");
  EXPECT_EQ(qx_read_file(count), "run\nrun\nrun\nrun\n");
  const std::string log = out();
  size_t refused = 0;
  for (size_t at = log.find("Error: the generated map is refused"); at != std::string::npos;
       at = log.find("Error: the generated map is refused", at + 1))
    refused++;
  EXPECT_EQ(refused, 4u) << log;
  key("Return");
  see(preview, "map choice screen after the box");
  hold("F10", 200);
  EXPECT_EQ(finish(), 0);
}

// The share of pure white among the pixels of a rectangle.
double white_share(const qx_shot &p, int x0, int y0, int x1, int y1) {
  int white = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) white += p.at(x, y) == 0xffffff;
  return static_cast<double>(white) / ((x1 - x0) * (y1 - y0));
}

// Random map on the map choice screen with the real generator: its command in the log, a new
// preview and name, then Play gives a battle on that map. Walls are plain white and floors plain
// black, so the battle's share of white follows the map's, not the open field chosen before.
TEST_F(menu_walk, random_map_then_a_battle_on_it) {
  config(SEED);
  start({"-silent", "-nojoy", "-mapgen", build + "/qxmapgen"});
  see(main_menu, "main menu");
  keys({"Down", "Down", "Return"});
  const auto preview = [](const qx_shot &p) { return quick_back(p) && p.at(159, 47) == qx_menu_colour(17); };
  see(preview, "map choice screen");
  click(526, 381);  // the map's own textures off
  pause();
  click(44, 245);  // wall: plain colour 120, white
  pause();
  click(592, 245);  // free area: plain colour 127, black
  pause();
  edit(590, 309, "22");  // Open Field: walls only round its edge
  qx_shot before, after;
  ASSERT_TRUE(shot(640, 480, &before));
  const double field_white = white_share(before, 160, 48, 480, 288);
  ASSERT_LT(field_white, 0.2);
  // A random map as open as the field would tell nothing: ask again. A picture refused as
  // unplayable is drawn again at once, with a line of its own that ends in "failed...".
  const std::regex command("Generating random map with command: \"" + build +
                           "/qxmapgen --out /[^ \"]*/map\\.bmp --size [0-5]\" - success!\n");
  // The preview (virtual 80,24 160x120) and the name line (98,165 203x15) of two pictures differ.
  const auto differ = [](const qx_shot &a, const qx_shot &b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
        if (a.at(x, y) != b.at(x, y)) return true;
    return false;
  };
  double map_white = 0;
  after = before;
  for (int tries = 1; tries <= 6 && map_white < field_white + 0.2; tries++) {
    std::this_thread::sleep_for(1s);
    click(320, 415);
    const auto end = std::chrono::steady_clock::now() + 30s;
    auto made = [&] {
      const std::string log = out();
      return std::distance(std::sregex_iterator(log.begin(), log.end(), command), std::sregex_iterator()) >= tries;
    };
    while (!made() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(made()) << out();
    // The log line comes before the screen is redrawn: wait for the new preview.
    const qx_shot previous = after;
    ASSERT_TRUE(screen_shows([&](const qx_shot &p) {
      after = p;
      return differ(previous, p, 160, 48, 480, 288);
    }));
    pause();
    ASSERT_TRUE(shot(640, 480, &after));
    map_white = white_share(after, 160, 48, 480, 288);
  }
  ASSERT_GT(map_white, field_white + 0.2) << "six open random maps in a row";
  EXPECT_TRUE(differ(before, after, 198, 332, 600, 358)) << "the name line did not change";

  click(576, 16);  // Play
  qx_shot battle;
  const auto end_battle = std::chrono::steady_clock::now() + 20s;
  bool seen = false;
  while (!seen && std::chrono::steady_clock::now() < end_battle) {
    seen = shot(320, 240, &battle) && white_share(battle, 0, 0, 280, 240) > 0.01;
    if (!seen) std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(seen) << "no battle with white walls";
  pause();
  ASSERT_TRUE(shot(320, 240, &battle));
  const double battle_white = white_share(battle, 0, 0, 280, 240);
  EXPECT_NEAR(map_white, battle_white, 0.15) << "the battle's walls are not the random map's";
  key("Escape");
  ASSERT_TRUE(screen_shows(quick_back));
  pointer_to(630, 300);
  key("b");
  see(main_menu, "main menu after the battle");
  key("Escape");
  see(quit_question, "quit question");
  key("Return");
  EXPECT_EQ(finish(), 0);
}

}  // namespace
