// The info bar on a 640x480 memory screen with the library's 8x8 font, and the message queue
// with the ticker set by hand.
#include "game/view/infobar.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/fighter.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/view/debugkeys.h"
#include "game/view/gfxmode.h"
#include "game/view/viewport.h"
#include "tests/support/core_util.h"

namespace {

// Checks the info bar's place, clock and gauges, and the timed message queue, by reading pixels
// back from memory bitmaps. display_info builds INFO_BAR when there is none, redraws it and copies
// it to the page that PAGE_FLIP_H picks. The bar's layout is fixed when it is built, so a test
// that changes the edge or the number of teams by hand calls free_info_bar first. The messages
// fixture adds a view bitmap for display_message to draw on. All times come from TICKER_VALUE,
// which the tests move by hand in milliseconds.
struct info_bar : ::testing::Test {
  BITMAP *surface = nullptr;
  void SetUp() override {
    qx_test_allegro_none();
    qx_info_reset();
    qx_viewport_reset();
    surface = create_bitmap_ex(8, 640, 960);
    clear_to_color(surface, 0);
    QX_SCREEN = surface;
    QX_SCREEN_W = 640;
    QX_SCREEN_H = 480;
    QX_SCREEN_PAGES = 2;
    PAGE_FLIP_H = 0;
    CONFIG_INFO_BAR = 1;
    CONFIG_PAGE_FLIP = 0;
    PLAYING_TEAMS = 2;
    CURRENT_ARMY_SIZE = 1000;
    ACTIVE_FIGHTERS[0] = 1000;
    ACTIVE_FIGHTERS[1] = 0;
    TIME_LEFT = 95;
    TICKER_VALUE = 10000;
    std::fill(std::begin(WATCHDOG_SCANCODE), std::end(WATCHDOG_SCANCODE), 0);
  }
  void TearDown() override {
    qx_info_reset();
    qx_viewport_reset();
    qx_gfx_reset();
    destroy_bitmap(surface);
  }
  // Only the given key counts as down, and for one check only. A flag left set would act again at
  // the next check_info_state.
  static void press(int scancode) {
    std::fill(std::begin(WATCHDOG_SCANCODE), std::end(WATCHDOG_SCANCODE), 0);
    WATCHDOG_SCANCODE[scancode] = 1;
    check_info_state();
    WATCHDOG_SCANCODE[scancode] = 0;
  }
};

TEST_F(info_bar, geometry_on_each_edge_and_hidden) {
  EXPECT_EQ(text_length(font, "00:00"), 40);
  struct row {
    // 0 is the top edge, 1 the right, 2 the bottom and 3 the left. Adding 4 hides the bar but
    // remembers the edge.
    int setting;
    // t is the length of the time box along the bar: five letters of 8 and a margin of 1 on each
    // side make 42 in a lying bar, one letter's height makes 10 in an upright one.
    int w, h, t;                // the bar
    // Room, separator and bar fill the screen: 597 + 1 + 42 = 640 across, 466 + 1 + 13 = 480 down.
    int rx, ry, rw, rh;         // room left for the viewport
    // -1 marks the direction the separator runs in, so only the other coordinate is fixed.
    int bar_x, bar_y, line_x, line_y;  // where the bar and its separator line land
  };
  const row rows[] = {
      {0, 640, 13, 42, 0, 14, 640, 466, 0, 0, -1, 13},
      {1, 42, 480, 10, 0, 0, 597, 480, 598, 0, 597, -1},
      {2, 640, 13, 42, 0, 0, 640, 466, 0, 467, -1, 466},
      {3, 42, 480, 10, 43, 0, 597, 480, 0, 0, 42, -1},
  };
  for (const row &r : rows) {
    for (int hidden : {0, 4}) {
      CONFIG_INFO_BAR = r.setting + hidden;
      int w, h, t, x, y, rw, rh;
      qx_info_bar_size(&w, &h, &t);
      EXPECT_EQ(w, r.w);
      EXPECT_EQ(h, r.h);
      EXPECT_EQ(t, r.t);
      qx_info_get_room_for_viewport(&x, &y, &rw, &rh);
      const std::vector<int> room{x, y, rw, rh}, want = hidden ? std::vector<int>{0, 0, 640, 480}
                                                                 : std::vector<int>{r.rx, r.ry, r.rw, r.rh};
      EXPECT_EQ(room, want) << CONFIG_INFO_BAR;
      clear_to_color(surface, 0);
      free_info_bar();
      display_info();
      if (hidden) {
        EXPECT_EQ(INFO_BAR, nullptr);
        // The screen was just cleared to 0, so anything drawn for a hidden bar would show.
        EXPECT_EQ(getpixel(surface, r.bar_x, r.bar_y), 0);
        continue;
      }
      // The time box's corner is colour 16 where the bar lands; the separator is colour 17.
      EXPECT_EQ(getpixel(surface, r.bar_x + w - 1 - (w > h ? w - 1 : 0), r.bar_y), 16) << r.setting;
      // Both ends are read, so the separator must cross the whole screen.
      if (r.line_x >= 0) {
        EXPECT_EQ(getpixel(surface, r.line_x, 0), 17) << r.setting;
        EXPECT_EQ(getpixel(surface, r.line_x, 479), 17) << r.setting;
      } else {
        EXPECT_EQ(getpixel(surface, 0, r.line_y), 17) << r.setting;
        EXPECT_EQ(getpixel(surface, 639, r.line_y), 17) << r.setting;
      }
    }
  }
}

TEST_F(info_bar, the_bar_is_drawn_on_the_page_being_drawn) {
  PAGE_FLIP_H = 480;
  display_info();
  // Row 10 of the first page stays empty, while the separator appears on row 490, the same row of
  // the second page.
  EXPECT_EQ(getpixel(surface, 597, 10), 0);
  EXPECT_EQ(getpixel(surface, 597, 490), 17);
  EXPECT_EQ(getpixel(surface, 598, 480), 16);
}

TEST_F(info_bar, f1_hides_and_shows_f2_walks_the_edges) {
  VIEWPORT_CHANGE_REGISTERED = 0;
  press(KEY_F1);
  EXPECT_EQ(CONFIG_INFO_BAR, 5);
  EXPECT_EQ(VIEWPORT_CHANGE_REGISTERED, 1);
  EXPECT_EQ(INFO_BAR_REPAINT, 0);  // the page is repainted in the same step
  press(KEY_F2);  // hidden: nothing
  EXPECT_EQ(CONFIG_INFO_BAR, 5);
  press(KEY_F1);
  EXPECT_EQ(CONFIG_INFO_BAR, 1);
  const int edges[] = {2, 3, 0, 1};
  for (int e : edges) {
    press(KEY_F2);
    EXPECT_EQ(CONFIG_INFO_BAR, e);
  }
  CONFIG_PAGE_FLIP = 1;
  display_info();
  ASSERT_NE(INFO_BAR, nullptr);
  press(KEY_F2);
  EXPECT_EQ(INFO_BAR, nullptr);  // rebuilt at the next frame
  EXPECT_EQ(VIEWPORT_CHANGE_REGISTERED, 2);
  EXPECT_EQ(INFO_BAR_REPAINT, 1);  // one more page to repaint
  check_info_state();
  EXPECT_EQ(INFO_BAR_REPAINT, 0);
}

// The text drawn at (1, 1) of the bar, compared with the same text drawn alone.
bool bar_shows(const char *text) {
  BITMAP *want = create_bitmap_ex(8, INFO_BAR->w, INFO_BAR->h);
  // Starts from the bar's empty background, so that the frame of the time box matches too. Only
  // the 42 by 10 box is compared below, which leaves the gauges out.
  blit(INFO_BAR_BACK, want, 0, 0, 0, 0, want->w, want->h);
  textout_ex(want, font, text, 1, 1, -1, -1);
  bool same = true;
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 42; x++) same = same && getpixel(want, x, y) == getpixel(INFO_BAR, x, y);
  destroy_bitmap(want);
  return same;
}

TEST_F(info_bar, the_time_left_as_minutes_and_seconds) {
  struct row {
    int left;
    const char *text;
  };
  // 95 is 1 * 60 + 35. An hour stays 60 minutes, and a time below zero shows as zero.
  const row rows[] = {{3600, "60:00"}, {95, "01:35"}, {0, "00:00"}, {-7, "00:00"}};
  for (const row &r : rows) {
    TIME_LEFT = r.left;
    display_info();
    EXPECT_TRUE(bar_shows(r.text)) << r.text;
  }
}

// The gauge's length in a right bar: the rows of the slot column filled with the team colour.
int gauge(int team) {
  // The last colour of a team's ramp is its full colour. The column read lies one pixel inside the
  // slot.
  const int c = COLOR_FIRST_ENTRY[team] + COLORS_PER_TEAM - 1, x = INFO_BAR_POS_X[team] + 1;
  int n = 0;
  for (int y = INFO_BAR_POS_Y[team]; y < INFO_BAR_POS_Y[team] + INFO_BAR_POS_H; y++) n += getpixel(INFO_BAR, x, y) == c;
  return n;
}

TEST_F(info_bar, gauges_show_each_teams_share_and_an_empty_team_keeps_one_line) {
  PLAYING_TEAMS = 3;
  ACTIVE_FIGHTERS[0] = 500;
  ACTIVE_FIGHTERS[1] = 0;
  ACTIVE_FIGHTERS[2] = 1000;
  display_info();
  // 42 wide: slots (42 - 1) / 3 - 1 = 12 wide, 480 - 10 - 5 = 465 high.
  EXPECT_EQ(INFO_BAR_POS_W, 12);
  EXPECT_EQ(INFO_BAR_POS_H, 465);
  EXPECT_EQ(INFO_BAR_POS_X[0], 2);  // (43 - 13 * 3) / 2
  EXPECT_EQ(INFO_BAR_POS_X[2], 28);
  EXPECT_EQ(INFO_BAR_POS_Y[1], 13);
  // One row is always filled and the other 464 follow the team's share: 464 * 500 / 1000 + 1 =
  // 233.
  EXPECT_EQ(gauge(0), 464 * 500 / 1000 + 1);
  EXPECT_EQ(gauge(1), 1);
  EXPECT_EQ(gauge(2), 465);
  // Big armies: the length times the army passes 32 bits.
  CURRENT_ARMY_SIZE = 3000000;
  ACTIVE_FIGHTERS[0] = 2900000;
  display_info();
  EXPECT_EQ(gauge(0), static_cast<int>(464LL * 2900000 / 3000000) + 1);
  // A team lost: the bar is built again with one slot fewer.
  PLAYING_TEAMS = 2;
  free_info_bar();
  display_info();
  // (42 - 1) / 2 - 1 = 19. Without the call to free_info_bar the slots would still be those of
  // three teams.
  EXPECT_EQ(INFO_BAR_POS_W, 19);
}

struct messages : info_bar {
  BITMAP *view = nullptr;
  void SetUp() override {
    info_bar::SetUp();
    view = create_bitmap_ex(8, 200, 100);
    NEXT_SCREEN = view;
  }
  void TearDown() override {
    // The pointer is cleared before the bitmap it names is destroyed.
    NEXT_SCREEN = nullptr;
    destroy_bitmap(view);
    info_bar::TearDown();
  }
  static std::vector<std::string> queue() {
    std::vector<std::string> q;
    for (int i = 0; i < MESSAGE_NB; i++) q.push_back(MESSAGE[i]);
    return q;
  }
  // Draws the messages at the given number of milliseconds after the start at tick 10000.
  static void at(int ms) {
    TICKER_VALUE = 10000 + ms;
    display_message();
  }
};

TEST_F(messages, messages_shown_together_leave_one_second_apart_oldest_first) {
  message_str("a");
  message_str("b");
  message_str_int("c", 7);
  // A message gets its leaving time when it is first shown, one second per place in the queue:
  // 11000, 12000 and 13000 here.
  at(0);
  EXPECT_EQ(queue(), (std::vector<std::string>{"a", "b", "c7"}));
  at(1000);
  EXPECT_EQ(queue().size(), 3u);  // leaves once its time is passed
  at(1005);
  EXPECT_EQ(queue(), (std::vector<std::string>{"b", "c7"}));
  message_str("d");  // first shown in third place: 3 s from now
  // "d" is first shown here, third behind "b" and "c7", so it leaves after 1500 + 3000 = 4500. It
  // is still there at 3005 and gone at 4505.
  at(1500);
  at(2005);
  EXPECT_EQ(queue(), (std::vector<std::string>{"c7", "d"}));
  at(3005);
  EXPECT_EQ(queue(), (std::vector<std::string>{"d"}));
  at(4505);
  EXPECT_TRUE(queue().empty());
}

TEST_F(messages, the_thirteenth_drops_the_oldest_and_the_rest_leave_a_second_earlier) {
  for (int i = 0; i < 12; i++) message_str_int("m", i);
  at(0);
  EXPECT_EQ(MESSAGE_TICKER[11], 10000 + 12000);
  // The queue holds 12, so m0 makes room and every leaving time left moves one second earlier.
  message_str("new");
  ASSERT_EQ(MESSAGE_NB, 12);
  EXPECT_EQ(queue().front(), "m1");
  EXPECT_EQ(queue().back(), "new");
  EXPECT_EQ(MESSAGE_TICKER[0], 10000 + 1000);  // m1 had +2 s
  EXPECT_EQ(MESSAGE_TICKER[10], 10000 + 11000);
  // m1 now leaves after 11000 instead of 12000, which puts m2 in front.
  at(1005);
  EXPECT_EQ(queue().front(), "m2");
}

TEST_F(messages, messages_leave_on_time_when_the_ticker_wraps) {
  TICKER_VALUE = INT32_MAX - 1500;  // "a" leaves 1 s from now, "b" 2 s: past the wrap
  message_str("a");
  message_str("b");
  display_message();
  // 900 ms after the start nothing is due. The leaving time of "b" has already wrapped to a
  // negative number, and a plain comparison would take it for long past.
  TICKER_VALUE = INT32_MAX - 600;
  display_message();
  EXPECT_EQ(queue(), (std::vector<std::string>{"a", "b"}));
  // 1500 + 1 + 200 = 1701 ms after the start: past the time of "a" at 1000, before that of "b" at
  // 2000.
  TICKER_VALUE = INT32_MIN + 200;
  display_message();
  EXPECT_EQ(queue(), (std::vector<std::string>{"b"}));
  TICKER_VALUE = INT32_MIN + 600;
  display_message();
  EXPECT_TRUE(queue().empty());
}

TEST_F(messages, long_texts_are_cut_and_drawn_right_aligned_newest_at_the_bottom) {
  const std::string long_text(100, 'x');
  message_str(long_text.c_str());
  message_str_int(long_text.c_str(), 12345);
  EXPECT_EQ(std::string(MESSAGE[0]), std::string(64, 'x'));
  // The text alone fills the 64 characters, so none of the number is left.
  EXPECT_EQ(std::string(MESSAGE[1]), std::string(64, 'x'));
  clear_message();
  message_str("top");
  message_str("ab");
  clear_to_color(view, 0);
  at(0);
  BITMAP *want = create_bitmap_ex(8, 200, 100);
  clear_to_color(want, 0);
  // Each line is 8 pixels per letter wide and ends at the right border: 24 for "top", 16 for "ab".
  textout_ex(want, font, "top", 200 - 24, 100 - 16, -1, -1);
  textout_ex(want, font, "ab", 200 - 16, 100 - 8, -1, -1);
  int differ = 0, ink = 0;
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 200; x++) {
      differ += getpixel(want, x, y) != getpixel(view, x, y);
      ink += getpixel(view, x, y) != 0;
    }
  EXPECT_EQ(differ, 0);
  // Two empty pictures would also be equal, so some text must really have been drawn.
  EXPECT_GT(ink, 20);
  destroy_bitmap(want);
}

}  // namespace
