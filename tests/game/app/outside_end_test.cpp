// The real program ended from outside, in a private X server: termination signals end it as F10
// does, signals ignored at its start stay ignored, and a lost display ends it at once with its
// own code; each time the settings changed in the session are saved.
#include <signal.h>

#include <string>
#include <vector>

#include "game/core/exit.h"
#include "tests/support/game_window.h"

namespace {

const char *FAREWELL = "Thanks for playing Ondrel, I hope you enjoyed it!\n";
// The successor notice, whose OK is the session's one change of the settings.
const char *NOTICE = "[MAIN]\nDUMMY = 5003000\nTSL_ADVERTISING_SKIP = 0\nTSL_ADVERTISING_DONE = 0\n";
const char *CHANGED = "TSL_ADVERTISING_DONE = 1\n";

struct outside_end : qx_game_window {
  // The notice confirmed, then the main menu or, asked for, a battle.
  void to(bool battle) {
    config(NOTICE);
    start();
    ASSERT_TRUE(screen_shows([](const qx_shot &p) { return button_at(p, 109, 194) && !button_at(p, 109, 68); }));
    click(318, 403);
    ASSERT_TRUE(screen_shows(main_menu));
    if (!battle) return;
    key("Return");
    ASSERT_TRUE(log_has("Changing video mode to 320x240"));
    ASSERT_TRUE(screen_shows([](const qx_shot &) { return true; }, SCREEN_WAIT_MS, 320, 240));
  }
  bool log_has(const std::string &line) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(SCREEN_WAIT_MS);
    while (out().find(line) == std::string::npos && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return out().find(line) != std::string::npos;
  }
  static size_t count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
  }
};

TEST_F(outside_end, termination_signals_end_the_game_as_f10_does) {
  struct {
    int sig;
    const char *name;
    bool battle;
  } cases[] = {{SIGTERM, "SIGTERM", false}, {SIGHUP, "SIGHUP", false}, {SIGINT, "SIGINT", false}, {SIGTERM, "SIGTERM", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.battle ? " in a battle" : " in the menu"));
    to(c.battle);
    ASSERT_EQ(kill(pid, c.sig), 0);
    EXPECT_EQ(finish(), 0) << output();
    const std::string text = out();
    EXPECT_NE(text.find(std::string("\nSignal ") + c.name + ": Ondrel ends.\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - std::string(FAREWELL).size()), FAREWELL);
    EXPECT_NE(saved().find(CHANGED), std::string::npos) << saved();
  }
}

// As a script's `qx &` starts it: SIGINT and SIGQUIT ignored, which they stay.
TEST_F(outside_end, signals_ignored_at_the_start_stay_ignored) {
  pid = qx_spawn({"/bin/sh", "-c", "trap '' INT QUIT; exec \"$0\" -silent -nojoy", build + "/qx"}, env(),
                 dir.path.string(), dir.file("out.txt"));
  find_window();
  ASSERT_TRUE(screen_shows(main_menu));
  for (int sig : {SIGINT, SIGQUIT}) ASSERT_EQ(kill(pid, sig), 0);
  // Still there, and still answering.
  ASSERT_TRUE(key_until("Escape", quit_question)) << output();
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
  EXPECT_EQ(out().find("Signal"), std::string::npos);
}

// The X server killed under the game: one line, the settings saved, the display's own code.
void lose_the_display(outside_end &t, bool battle) {
  t.to(battle);
  ASSERT_EQ(kill(t.xvfb.pid, SIGKILL), 0);
  qx_wait_child(t.xvfb.pid, 10000);
  t.xvfb.pid = -1;
  EXPECT_EQ(t.finish(), QX_EXIT_DISPLAY_LOST) << t.output();
  const std::string text = t.out();
  EXPECT_EQ(outside_end::count(text, "Error: the display was lost: Ondrel ends.\n"), 1u) << text;
  EXPECT_EQ(text.find("Thanks for"), std::string::npos) << text;
  EXPECT_NE(t.saved().find(CHANGED), std::string::npos) << t.saved();
}

TEST_F(outside_end, a_lost_display_in_the_menu_ends_the_game_with_its_code) { lose_the_display(*this, false); }
TEST_F(outside_end, a_lost_display_in_a_battle_ends_the_game_with_its_code) { lose_the_display(*this, true); }

}  // namespace
