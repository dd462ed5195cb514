// The real program in a private X server: menus, a battle, the score screen and the ways out.
#include <allegro.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_window.h"
#include "tests/support/xgrab.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using picture = qx_shot;

struct game_run : qx_game_window {
  // A battle in the default battle mode, 320x240, with the human's red army on it.
  bool battle_shows() {
    return screen_shows([](const picture &p) { return red_army(p).count > 100; }, SCREEN_WAIT_MS, 320, 240);
  }
  struct army {
    int count;
    double x, y;
  };
  // The human team (slot 0, colour 0) is the red one; the info bar's gauges on the right are left out.
  static army red_army(const picture &p) {
    army a{0, 0, 0};
    for (int y = 0; y < p.h; y++)
      for (int x = 0; x < 280; x++) {
        const unsigned c = p.at(x, y);
        const unsigned r = c >> 16, g = c >> 8 & 255, b = c & 255;
        if (r > 80 && r > 2 * g && r > 2 * b) {
          a.count++;
          a.x += x;
          a.y += y;
        }
      }
    if (a.count) {
      a.x /= a.count;
      a.y /= a.count;
    }
    return a;
  }

};

bool ends_with(const std::string &s, const std::string &end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

const char *FAREWELL = "Thanks for playing Ondrel, I hope you enjoyed it!\n";

TEST_F(game_run, a_whole_game_from_a_fresh_directory) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  key("Return");
  // The default teams: the human in slot 0 (red, the grey arrows) and the computer in slot 5.
  ASSERT_TRUE(battle_shows());
  std::this_thread::sleep_for(500ms);
  picture p;
  ASSERT_TRUE(shot(320, 240, &p));
  // The army follows its cursor: down the open valley below its start, then back up. Each key is
  // held until the army is seen on its way, however slowly the machine runs.
  const army before = red_army(p);
  ASSERT_EQ(xdo({"keydown", "--window", window, "Down"}), 0);
  army down{};
  EXPECT_TRUE(screen_shows([&](const picture &q) { return (down = red_army(q)).y > before.y + 5; }, SCREEN_WAIT_MS,
                           320, 240))
      << down.y << " vs " << before.y;
  xdo({"keyup", "--window", window, "Down"});
  // It may still go down a while before the cursor is above it again.
  ASSERT_EQ(xdo({"keydown", "--window", window, "Up"}), 0);
  army up{};
  double lowest = down.y;
  EXPECT_TRUE(screen_shows(
      [&](const picture &q) {
        up = red_army(q);
        lowest = std::max(lowest, up.y);
        return up.y < lowest - 5;
      },
      SCREEN_WAIT_MS, 320, 240))
      << up.y << " vs " << lowest;
  xdo({"keyup", "--window", window, "Up"});
  key("Escape");
  // The score screen carries the Back button the main menu hides; the pointer is back, somewhere.
  ASSERT_TRUE(screen_shows(quick_back));
  pointer_to(630, 300);
  ASSERT_TRUE(key_until("b", main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
  const std::string text = out();
  EXPECT_TRUE(ends_with(text, FAREWELL)) << text;
  // The start-up steps in their order; -silent: no sound line, -nojoy: no joystick line.
  const std::regex steps(
      "^Starting Allegro \\(https://liballeg.org/\\) - success!\n\nAllegro ID : Allegro 4[.0-9]*, Unix\n\n"
      "Loading config options from \"data/qxdos.cfg\" - failed...\n"
      "Installing timer \\(driver=\"[^\"]+\"\\) - success!\n"
      "Installing keyboard \\(driver=\"[^\"]+\"\\) - success!\n"
      "Installing mouse \\(driver=\"[^\"]+\"\\) - success!\n"
      "Setting up network - success!\n"
      "Allocating 8 Mb - success!\n\nLoading data from \"data/qx.dat\" - success!\n");
  EXPECT_TRUE(std::regex_search(text, steps)) << text;
  EXPECT_NE(text.find("Changing video mode to 640x480"), std::string::npos);
  EXPECT_EQ(qx_read_file(dir.file("data/qxdos.log")), text);
  struct stat st;
  ASSERT_EQ(stat(dir.file("data/qxdos.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(saved().find("DUMMY = 5003000"), std::string::npos) << saved();
}

TEST_F(game_run, score_screen_buttons) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  key("Return");
  ASSERT_TRUE(battle_shows());
  key("Escape");
  // Quit and Play come once the middle column is complete (2.5 s with two teams).
  ASSERT_TRUE(screen_shows(scores_waiting));
  pointer_to(630, 300);
  key("q");
  ASSERT_TRUE(screen_shows(quit_question));
  ASSERT_TRUE(key_until("w", scores_waiting));
  // Play after a battle from the Play entry: one more battle, whose score screen's Play leads to
  // the main menu.
  key("h");
  ASSERT_TRUE(battle_shows());
  key("Escape");
  ASSERT_TRUE(screen_shows(scores_waiting));
  pointer_to(630, 300);
  key("h");
  ASSERT_TRUE(screen_shows(main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
}

// A declined quit after the animation and the animation's last drawing both leave the pointer
// drawn where it is, without a move of the mouse.
TEST_F(game_run, the_pointer_stays_after_the_score_animation) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  key("Return");
  ASSERT_TRUE(battle_shows());
  key("Escape");
  ASSERT_TRUE(screen_shows(quick_back));
  // Over the middle column's tube, which the screen draws again once the animation is over.
  pointer_to(318, 250);
  ASSERT_TRUE(screen_shows(scores_waiting));
  std::this_thread::sleep_for(500ms);
  picture with, without;
  ASSERT_TRUE(shot(640, 480, &with));
  const auto around = [](const picture &p) {
    std::string s;
    for (int y = 245; y < 290; y++) s += p.rgb.substr((static_cast<size_t>(y) * p.w + 310) * 3, 40 * 3);
    return s;
  };
  // The pointer moved away, the place it covered shows the tube alone.
  pointer_to(630, 300);
  EXPECT_TRUE(screen_shows([&](const picture &p) { return around(p) != around(with); }, 3000))
      << "no pointer was drawn over the tube";
  ASSERT_TRUE(shot(640, 480, &without));
  key("b");
  ASSERT_TRUE(screen_shows(main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
}

// Hiding, showing and moving the info bar repaints the page around the new viewport: no frame
// shows the menu background in place of the battle, with one page or two. At ten frames a
// second a frame stays on the screen for 100 ms, which the window is read back many times in.
TEST_F(game_run, the_info_bar_keys_never_show_a_frame_without_the_battle) {
  qx_display_env in(xvfb.display);
  std::set<unsigned> back;
  for (int c = 18; c < 64; c++) back.insert(qx_menu_colour(c));
  const auto background_share = [&](const qx_x_picture &p) {
    int n = 0;
    for (uint32_t c : p.pixels) n += static_cast<int>(back.count(c));
    return static_cast<double>(n) / static_cast<double>(p.pixels.size());
  };
  for (int flip = 0; flip < 2; flip++) {
    SCOPED_TRACE(flip ? "page flipping" : "one page");
    config(std::string("[MAIN]\nDUMMY = 5003000\nFRAMES_PER_SEC_LIMIT = 8\nPAGE_FLIP = ") + (flip ? "1" : "0") + "\n");
    start();
    ASSERT_TRUE(screen_shows(main_menu));
    key("Return");
    ASSERT_TRUE(battle_shows());
    // Hidden, shown, then round the four edges back to the right.
    for (const char *k : {"F1", "F1", "F2", "F2", "F2", "F2"}) {
      key(k);
      int grabs = 0;
      double most = 0;
      for (const auto end = std::chrono::steady_clock::now() + 600ms; std::chrono::steady_clock::now() < end;) {
        const qx_x_picture p = qx_x_grab(320, 240);
        if (p.empty()) continue;
        grabs++;
        most = std::max(most, background_share(p));
      }
      EXPECT_GT(grabs, 10) << k;
      // A battle frame shows the background only around the viewport, at most a fifth of it.
      EXPECT_LT(most, 0.5) << k << ": a frame showed the background alone";
    }
    key("Escape");
    ASSERT_TRUE(screen_shows(quick_back));
    pointer_to(630, 300);
    ASSERT_TRUE(key_until("b", main_menu));
    ASSERT_TRUE(key_until("Escape", quit_question));
    key("Return");
    EXPECT_EQ(finish(), 0) << output();
  }
}

TEST_F(game_run, quit_question_keys) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  for (const char *stay : {"w", "Escape"}) {
    SCOPED_TRACE(stay);
    ASSERT_TRUE(key_until("Escape", quit_question));
    ASSERT_TRUE(key_until(stay, main_menu));
  }
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("q");
  EXPECT_EQ(finish(), 0) << output();
  EXPECT_TRUE(ends_with(out(), FAREWELL));
}

TEST_F(game_run, f10_held_ends_the_game_from_a_menu) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  hold("F10", 200);
  EXPECT_EQ(finish(), 0) << output();
  EXPECT_TRUE(ends_with(out(), FAREWELL));
  EXPECT_NE(saved().find("DUMMY = 5003000"), std::string::npos);
}

TEST_F(game_run, f10_held_and_the_close_request_end_the_game_from_a_battle) {
  for (int way = 0; way < 2; way++) {
    SCOPED_TRACE(way ? "close request" : "F10");
    start();
    ASSERT_TRUE(screen_shows(main_menu));
    key("Return");
    ASSERT_TRUE(battle_shows());
    if (way == 0)
      hold("F10", 200);
    else
      ASSERT_EQ(tool({build + "/tests/qx_xwin", "close", window}), 0);
    EXPECT_EQ(finish(), 0) << output();
    EXPECT_TRUE(ends_with(out(), FAREWELL));
    EXPECT_NE(out().find("Changing video mode to 320x240"), std::string::npos);
  }
}

TEST_F(game_run, close_request_ends_the_game_from_a_menu) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  ASSERT_EQ(tool({build + "/tests/qx_xwin", "close", window}), 0);
  EXPECT_EQ(finish(), 0) << output();
  EXPECT_TRUE(ends_with(out(), FAREWELL));
}

TEST_F(game_run, about_pages) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  // Down to About, into its menu, the credits page, back, then to the main menu.
  for (int i = 0; i < 5; i++) key("Down");
  key("Return");
  const auto about_menu = [](const picture &p) {
    return button_at(p, 109, 86) && button_at(p, 109, 140) && quick_back(p) && !button_at(p, 109, 68);
  };
  ASSERT_TRUE(screen_shows(about_menu));
  key("Return");
  // The text page: its box from virtual (64, 19), and no buttons of the about menu.
  const auto page = [](const picture &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(128, 38) == c && p.at(128, 400) == c && quick_back(p) && !button_at(p, 109, 86);
  };
  ASSERT_TRUE(screen_shows(page));
  key("b");
  ASSERT_TRUE(screen_shows(about_menu));
  ASSERT_TRUE(key_until("m", main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
}

TEST_F(game_run, successor_notice_until_ok) {
  const auto notice = [](const picture &p) { return button_at(p, 109, 194) && !button_at(p, 109, 68); };
  const auto leave = [&] {
    ASSERT_TRUE(screen_shows(main_menu));
    ASSERT_TRUE(key_until("Escape", quit_question));
    key("Return");
    EXPECT_EQ(finish(), 0) << output();
  };
  config("[MAIN]\nDUMMY = 5003000\nTSL_ADVERTISING_SKIP = 0\nTSL_ADVERTISING_DONE = 0\n");
  start();
  ASSERT_TRUE(screen_shows(notice));
  key("Escape");
  leave();
  EXPECT_NE(saved().find("TSL_ADVERTISING_DONE = 0"), std::string::npos) << saved();
  // Kept after Esc: shown again, and OK ends it for good.
  start();
  ASSERT_TRUE(screen_shows(notice));
  click(318, 403);
  leave();
  EXPECT_NE(saved().find("TSL_ADVERTISING_DONE = 1"), std::string::npos) << saved();
  start();
  leave();
}

TEST_F(game_run, net_game_opens_its_dialog_and_keeps_the_focus) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  // The network dialog: Start game at the top of a one-column grid of ten rows, the quick buttons.
  const auto dialog = [](const picture &p) { return button_at(p, 109, 32) && quick_back(p) && !main_menu(p); };
  key("Down");
  for (int i = 0; i < 2; i++) {
    ASSERT_TRUE(key_until("Return", dialog));
    ASSERT_TRUE(key_until("Escape", main_menu));
  }
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
}

TEST_F(game_run, one_team_is_not_enough) {
  config("[MAIN]\nDUMMY = 5003000\n[CONTROL_TYPE]\n0 = 1\n5 = 0\n");
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  const auto box = [](const picture &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(160, 180) == c && p.at(320, 180) == c && !button_at(p, 109, 68) && !quick_back(p);
  };
  key("Return");
  ASSERT_TRUE(screen_shows(box));
  key("Return");
  ASSERT_TRUE(screen_shows(main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
  // No battle mode was set: the only mode change is the menu's.
  const std::string text = out();
  EXPECT_EQ(text.find("Changing video mode to 320x240"), std::string::npos);
}

TEST_F(game_run, a_failed_sound_install_is_fatal_only_with_check) {
  pid = qx_spawn({build + "/qx", "-nojoy", "-check"}, env(), dir.path.string(), dir.file("out.txt"));
  EXPECT_EQ(finish(), 1);
  std::string text = out();
  EXPECT_NE(text.find("Installing sound - failed...\n"), std::string::npos) << text;
  EXPECT_NE(text.find("An error occured during the init process."), std::string::npos) << text;
  // The library had started: the configuration is saved on the way out.
  EXPECT_NE(text.find("Leaving Allegro"), std::string::npos);
  EXPECT_NE(saved().find("DUMMY = 5003000"), std::string::npos);
  start({"-nojoy"});
  ASSERT_TRUE(screen_shows(main_menu));
  hold("F10", 200);
  EXPECT_EQ(finish(), 0) << output();
  text = out();
  EXPECT_NE(text.find("Installing sound - failed...\nSetting up network"), std::string::npos) << text;
}

// With -stop the pause waits for a key on the console, which is no terminal here: no wait. The
// custom data is loaded (and fails) all the same, but the data file decides the code.
TEST_F(game_run, missing_data_file_ends_with_code_4) {
  pid = qx_spawn({build + "/qx", "-silent", "-nojoy", "-stop", "-dat", "data/none.dat", "-map", "nowhere"}, env(),
                 dir.path.string(), dir.file("out.txt"));
  EXPECT_EQ(finish(), 4);
  const std::string text = out();
  EXPECT_NE(text.find("Loading custom maps from \"nowhere"), std::string::npos) << text;
  EXPECT_EQ(text.find("Ondrel was unable to load your custom maps."), std::string::npos);
  EXPECT_NE(text.find("Ondrel was unable to load its datafile.\n\nPlease first check that \"data/none.dat\" exists.\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(ends_with(text, "Thanks for trying to play, sorry about the trouble Ondrel is causing you.\n"));
}

// Pipes in place of the files the game opens by name: none blocks the start. Each run ends at
// once with code 4 on its data file, with the reason in the log.
TEST_F(game_run, pipes_in_place_of_its_files_never_block_the_start) {
  struct {
    const char *what, *pipe;
    std::vector<std::string> args;
    const char *log, *line;
  } cases[] = {
      {"the data file", "data/pipe.dat", {"-dat", "data/pipe.dat"}, "data/qxdos.log",
       "Error: the data file can't be read: not a regular file\n"},
      {"the log", "data/qxdos.log", {"-dat", "data/none.dat"}, "qxlog.txt", "Ondrel was unable to load its datafile.\n"},
      {"the settings", "data/qxdos.cfg", {"-dat", "data/none.dat"}, "data/qxdos.log",
       "Error: can't read the settings in \"data/qxdos.cfg\": not a regular file\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir.file(c.pipe));
    ASSERT_EQ(mkfifo(dir.file(c.pipe).c_str(), 0600), 0);
    std::vector<std::string> args = {build + "/qx", "-silent", "-nojoy"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    pid = qx_spawn(args, env(), dir.path.string(), dir.file("out.txt"));
    EXPECT_EQ(finish(), 4) << output();
    const std::string log = qx_read_file(dir.file(c.log));
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_TRUE(fs::is_fifo(dir.file(c.pipe)));
    fs::remove(dir.file(c.pipe));
  }
}

}  // namespace
