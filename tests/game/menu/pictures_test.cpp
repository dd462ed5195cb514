// What the menus draw, read back from the real program's window: a text page after a declined
// quit question, and the team screen's colour cells at the small menu modes.
#include "game/menu/team.h"
#include "game/view/palette.h"
#include "tests/support/game_window.h"

namespace {

using namespace std::chrono_literals;

struct menu_pictures : qx_game_window {
  static bool same_rows(const qx_shot &a, const qx_shot &b, int y1, int y2) {
    const size_t row = static_cast<size_t>(a.w) * 3;
    return a.rgb.compare(y1 * row, (y2 - y1) * row, b.rgb, y1 * row, (y2 - y1) * row) == 0;
  }
};

// The quit question's buttons reach past both sides of the text page's box; once declined, the
// page shows again as it was, without their edges.
TEST_F(menu_pictures, a_declined_quit_leaves_the_text_page_as_it_was) {
  start();
  ASSERT_TRUE(screen_shows(main_menu));
  for (int i = 0; i < 5; i++) key("Down");
  key("Return");
  ASSERT_TRUE(screen_shows([](const qx_shot &p) { return button_at(p, 109, 86) && quick_back(p); }));
  key("Return");
  const auto page = [](const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(128, 38) == c && p.at(128, 400) == c && quick_back(p) && !button_at(p, 109, 86) &&
           !quit_question(p);
  };
  ASSERT_TRUE(screen_shows(page));
  std::this_thread::sleep_for(300ms);
  qx_shot before, after;
  ASSERT_TRUE(shot(640, 480, &before));
  key("q");
  ASSERT_TRUE(screen_shows(quit_question));
  ASSERT_TRUE(key_until("w", page));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(shot(640, 480, &after));
  // The rows of the question's buttons (virtual y 113 to 127); the focus moved to Quit, in a
  // corner outside them.
  EXPECT_TRUE(same_rows(before, after, 220, 260));
  const unsigned frame = qx_menu_colour(17);
  EXPECT_NE(after.at(116, 240), frame);
  EXPECT_NE(after.at(522, 240), frame);
  ASSERT_TRUE(key_until("m", main_menu));
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
}

// Every colour cell of every panel shows its colour (plain colour 10 k) in its middle, also where
// the cells are only a few pixels wide.
TEST_F(menu_pictures, team_colour_cells_show_their_colours_at_the_small_menu_modes) {
  const struct {
    int mode, w, h;
  } modes[] = {{0, 320, 240}, {1, 360, 240}, {2, 640, 480}};
  for (const auto &m : modes) {
    SCOPED_TRACE(std::to_string(m.w) + "x" + std::to_string(m.h));
    screen_w = m.w, screen_h = m.h;
    config("[MAIN]\nDUMMY = 5003000\nFULLSCREEN = 0\nTSL_ADVERTISING_SKIP = 1\nGFX_MENU = " +
           std::to_string(m.mode) + "\n");
    start();
    const qx_team_panel first = qx_team_panel_at(0, m.w, m.h);
    const auto cell_middle = [&](int t, int k, int *x, int *y) {
      const qx_team_panel p = qx_team_panel_at(t, m.w, m.h);
      *x = p.x1 + k * p.cw + (p.cw - 2) / 2;
      *y = p.y1 + 2 * p.rh + (p.rh - 2) / 2;
    };
    const auto colour = [](int k) {
      RGB c;
      get_mono_texture_color(&c, 10 * k);
      const auto wide = [](unsigned v) { return v << 2 | v >> 4; };
      return wide(c.r) << 16 | wide(c.g) << 8 | wide(c.b);
    };
    // The main menu's Teams entry (virtual 109, 122, 100 x 15) leads to the team screen, where
    // slot 0's panel has its frame.
    const qx_team_panel last = qx_team_panel_at(5, m.w, m.h);
    const auto teams = [&](const qx_shot &p) {
      return p.at(first.px, first.py) == qx_menu_colour(17) && p.at(last.px, last.py) == qx_menu_colour(17);
    };
    bool shown = false;
    for (int tries = 0; tries < 3 && !shown; tries++) {
      click(159 * m.w / 320, 129 * m.h / 240);
      shown = screen_shows(teams, SCREEN_WAIT_MS / 3, m.w, m.h);
    }
    ASSERT_TRUE(shown);
    pointer_to(m.w - 10, m.h - 10);
    std::this_thread::sleep_for(300ms);
    qx_shot p;
    ASSERT_TRUE(shot(m.w, m.h, &p));
    for (int t = 0; t < 6; t++)
      for (int k = 0; k < 12; k++) {
        int x, y;
        cell_middle(t, k, &x, &y);
        EXPECT_EQ(p.at(x, y), colour(k)) << "slot " << t << ", colour " << k << " at " << x << "," << y;
      }
    hold("F10", 200);
    EXPECT_EQ(finish(), 0) << output();
  }
}

}  // namespace
