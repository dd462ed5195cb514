#include "game/dialog/alleg2.h"

#include <allegro.h>

#include <cstring>
#include <memory>

#include "game/core/log.h"
#include "game/data/dat.h"
#include "tests/support/data_util.h"

namespace {

constexpr int PAPER = 5;  // what the bitmap holds where no widget drew

struct widgets : ::testing::Test {
  BITMAP *page = nullptr;
  static void SetUpTestSuite() {
    qx_test_load_data_file();
  }
  void SetUp() override {
    ASSERT_NE(SMALL_FONT, nullptr);
    font = SMALL_FONT;
    page = create_bitmap(320, 240);
    clear_to_color(page, PAPER);
    gui_set_screen(page);
  }
  void TearDown() override {
    gui_set_screen(nullptr);
    destroy_bitmap(page);
  }
  int at(int x, int y) const { return getpixel(page, x, y); }
  // Colours other than paper and bg inside a rectangle: the glyphs' own colours.
  bool has_ink(int x1, int y1, int x2, int y2, int bg) const {
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++)
        if (at(x, y) != bg && at(x, y) != PAPER && at(x, y) != 17) return true;
    return false;
  }
};

DIALOG item(int (*proc)(int, DIALOG *, int), int x, int y, int w, int h) {
  DIALOG d = {};
  d.proc = proc;
  d.x = x;
  d.y = y;
  d.w = w;
  d.h = h;
  d.fg = 17;
  d.bg = 16;
  return d;
}

TEST_F(widgets, slider_outline_one_pixel_larger) {
  DIALOG s = item(my_slider_proc, 80, 147, 160, 15);
  s.d1 = 10;
  s.d2 = 3;
  s.proc(MSG_DRAW, &s, 0);
  for (auto [x, y] : {std::pair{80, 147}, {240, 147}, {80, 162}, {240, 162}, {160, 162}, {240, 150}})
    EXPECT_EQ(at(x, y), 17) << x << "," << y;
  EXPECT_EQ(at(241, 163), PAPER);
  EXPECT_EQ(at(160, 163), PAPER);
}

TEST_F(widgets, slider_without_range_neither_divides_nor_moves) {
  DIALOG s = item(my_slider_proc, 10, 10, 100, 15);
  s.d1 = 0;
  s.d2 = 0;
  EXPECT_EQ(s.proc(MSG_DRAW, &s, 0), D_O_K);
  EXPECT_EQ(s.proc(MSG_CHAR, &s, KEY_RIGHT << 8), D_O_K);
  EXPECT_EQ(s.proc(MSG_WHEEL, &s, 1), D_O_K);
  EXPECT_EQ(s.d2, 0);
}

TEST_F(widgets, short_one_line_text_box_still_shows_its_line) {
  const int th = text_height(font);
  // y + 4 + th is not below y + h - 3: the library would skip the line.
  DIALOG t = item(my_textbox_proc, 20, 30, 120, th);
  t.dp = const_cast<char *>("Winner");
  t.proc(MSG_DRAW, &t, 0);
  EXPECT_TRUE(has_ink(20, 30, 140, 30 + th, 16));
  EXPECT_EQ(at(140, 30 + th), 17);
  EXPECT_EQ(at(20, 30), 17);
  EXPECT_EQ(at(141, 31 + th), PAPER);
}

TEST_F(widgets, long_text_box_has_the_scroll_frame_and_no_outline) {
  DIALOG t = item(my_textbox_proc, 10, 10, 150, 60);
  t.dp = const_cast<char *>("one two three four five six seven eight nine ten eleven twelve thirteen "
                            "fourteen fifteen sixteen seventeen eighteen nineteen twenty");
  t.proc(MSG_DRAW, &t, 0);
  const int fits = (60 - 8) / text_height(font);
  EXPECT_GT(t.d1, fits);
  EXPECT_EQ(at(160, 70), PAPER);
  EXPECT_EQ(at(10, 10), 17);
  EXPECT_TRUE(has_ink(12, 12, 140, 68, 16));
}

TEST_F(widgets, narrow_text_box_ends) {
  DIALOG t = item(my_textbox_proc, 0, 0, 0, 0);
  t.dp = const_cast<char *>("a box with no room at all");
  EXPECT_EQ(t.proc(MSG_START, &t, 0), D_O_K);
  EXPECT_GT(t.d1, 1);
  EXPECT_EQ(t.proc(MSG_DRAW, &t, 0), D_O_K);
  EXPECT_GT(t.d1, 1);
}

TEST_F(widgets, edit_refuses_characters_outside_32_to_127) {
  char buf[6] = "ab";
  DIALOG e = item(my_edit_proc, 10, 100, 100, text_height(font));
  e.dp = buf;
  e.d1 = 5;
  e.d2 = 2;
  for (int c : {200, 128, 31, 0x263A}) {
    EXPECT_EQ(e.proc(MSG_UCHAR, &e, c), D_O_K) << c;
    EXPECT_STREQ(buf, "ab");
  }
  // Accepted characters go to the library, which redraws through the dialog: shown under Xvfb.
}

TEST_F(widgets, caret_cell_at_the_end_is_drawn_on_fg) {
  char buf[11] = "ab";
  DIALOG e = item(my_edit_proc, 10, 100, 100, text_height(font));
  e.dp = buf;
  e.d1 = 10;
  e.d2 = 2;
  e.flags = D_GOTFOCUS;
  e.proc(MSG_DRAW, &e, 0);
  const int x = 10 + text_length(font, "ab");
  EXPECT_EQ(at(x + 1, 101), 17);
  EXPECT_EQ(at(10 + 90, 101), 16);
  e.flags = 0;
  e.proc(MSG_DRAW, &e, 0);
  EXPECT_EQ(at(x + 1, 101), 16);
}

TEST_F(widgets, disabled_button_keeps_its_label_colours) {
  DIALOG b = item(my_button_proc, 10, 10, 100, 15);
  b.dp = const_cast<char *>("Play");
  b.flags = D_DISABLED;
  b.proc(MSG_DRAW, &b, 0);
  EXPECT_EQ(at(10, 10), gui_mg_color);
  EXPECT_TRUE(has_ink(12, 11, 107, 23, 16));
}

char *three_rows(int index, int *size) {
  static char rows[3][8] = {"alpha", "beta", "gamma"};
  if (index < 0) {
    *size = 3;
    return nullptr;
  }
  return rows[index];
}

TEST_F(widgets, list_focus_rectangle_runs_to_the_right_edge_without_a_scroll_bar) {
  const int th = text_height(font);
  DIALOG l = item(my_list_proc, 10, 10, 100, 4 + 4 * th);
  l.dp = reinterpret_cast<void *>(three_rows);
  l.d1 = 1;
  l.proc(MSG_DRAW, &l, 0);
  const int top = 12 + th;
  // The library's rectangle stops at x + w - 3; this one runs from x + 1 to x + w.
  for (int x : {11, 12, 109, 110}) EXPECT_TRUE(at(x, top) == 16 || at(x, top) == 17) << x;
  EXPECT_NE(at(110, top), at(109, top));
  EXPECT_TRUE(has_ink(20, top, 100, top + th - 1, 17));
}

}  // namespace
