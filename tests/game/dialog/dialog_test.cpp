#include "game/dialog/dialog.h"

#include <allegro.h>

#include <string>

#include "game/dialog/alleg2.h"
#include "game/dialog/error.h"
#include "game/lang/lang.h"
#include "game/view/gfxmode.h"
#include "tests/support/core_util.h"

namespace {

struct rect4 {
  int x, y, w, h;
};

rect4 of(const DIALOG &d) { return {d.x, d.y, d.w, d.h}; }

bool operator==(const rect4 &a, const rect4 &b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::ostream &operator<<(std::ostream &o, const rect4 &r) {
  return o << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
}

struct layout : ::testing::Test {
  void SetUp() override {
    qx_test_allegro_none();
    qx_lang_init();
  }
  void TearDown() override { qx_gfx_reset(); }
};

void size(int w, int h) {
  QX_SCREEN_W = w;
  QX_SCREEN_H = h;
}

rect4 grid(void (*fn)(DIALOG *, int, int, int, int), int col, int row, int cols, int rows) {
  DIALOG d = {};
  fn(&d, col, row, cols, rows);
  return of(d);
}

TEST_F(layout, standard_buttons_on_the_virtual_screen) {
  size(320, 240);
  const struct {
    void (*fn)(DIALOG *, int, int, int, int);
    int col, row, cols, rows;
    rect4 want;
  } cases[] = {
      {standard_button, 0, 0, 1, 1, {109, 113, 100, 15}},      // one button, centred
      {standard_button, 0, 0, 1, 6, {109, 68, 100, 15}},       // main menu, first and last rows
      {standard_button, 0, 5, 1, 6, {109, 158, 100, 15}},
      {standard_button, 0, 0, 2, 1, {58, 113, 100, 15}},       // quit question
      {standard_button, 1, 0, 2, 1, {161, 113, 100, 15}},
      {standard_button, 0, 0, 1, 4, {109, 86, 100, 15}},       // about menu
      {standard_button, 0, 3, 1, 4, {109, 140, 100, 15}},
      {standard_button, 0, 9, 1, 10, {109, 194, 100, 15}},     // successor notice's OK
      {standard_small_button, 0, 10, 3, 11, {81, 203, 50, 15}},  // score boxes
      {standard_small_button, 2, 10, 3, 11, {187, 203, 50, 15}},
      {standard_big_button, 0, 0, 1, 1, {59, 113, 200, 15}},
      {standard_button, 0, 4, 3, 11, {6, 95, 100, 15}},        // a name box of the podium
  };
  for (const auto &c : cases) EXPECT_EQ(grid(c.fn, c.col, c.row, c.cols, c.rows), c.want) << c.col << "," << c.row;
}

TEST_F(layout, scaled_to_640x480) {
  size(640, 480);
  EXPECT_EQ(grid(standard_button, 0, 0, 1, 1), (rect4{218, 226, 200, 30}));
  DIALOG q[4] = {};
  quick_buttons(q);
  EXPECT_EQ(of(q[QX_ITEM_QUIT]), (rect4{2, 446, 120, 30}));
  EXPECT_EQ(of(q[QX_ITEM_PLAY]), (rect4{516, 2, 120, 30}));
  EXPECT_EQ(of(q[QX_ITEM_MAIN]), (rect4{516, 446, 120, 30}));
  EXPECT_EQ(of(q[QX_ITEM_BACK]), (rect4{2, 2, 120, 30}));
  const int keys[4] = {'q', 'h', 'm', 'b'};
  const char *labels[4] = {"Quit", "Play", "Main", "Back"};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(q[i].key, keys[i]);
    EXPECT_STREQ(static_cast<const char *>(q[i].dp), labels[i]);
    EXPECT_EQ(q[i].flags, D_EXIT);
    EXPECT_EQ(q[i].proc, my_button_proc);
    EXPECT_EQ(q[i].fg, 17);
    EXPECT_EQ(q[i].bg, 16);
  }
  DIALOG m = {};
  main_message(&m, "Get ready!");
  EXPECT_EQ(of(m), (rect4{118, 226, 400, 30}));
  EXPECT_EQ(m.proc, my_textbox_proc);
  EXPECT_EQ(menu_real_x(3), 6);
  EXPECT_EQ(menu_real_y(3), 6);
}

TEST_F(layout, odd_sizes_truncate_and_no_driver_gives_zero) {
  size(360, 240);
  EXPECT_EQ(grid(standard_button, 0, 0, 1, 1), (rect4{122, 113, 112, 15}));
  size(1024, 768);
  EXPECT_EQ(grid(standard_button, 0, 5, 1, 6), (rect4{348, 505, 320, 48}));
  qx_gfx_reset();
  EXPECT_EQ(grid(standard_button, 1, 0, 2, 1), (rect4{0, 0, 0, 0}));
}

TEST_F(layout, error_box_and_its_keys) {
  size(640, 480);
  DIALOG box[3];
  qx_error_build(box, "Not enough teams.");
  EXPECT_EQ(of(box[0]), (rect4{160, 180, 320, 120}));
  EXPECT_EQ(box[0].proc, my_textbox_proc);
  EXPECT_EQ(box[0].flags, 0);
  EXPECT_EQ(box[1].proc, d_keyboard_proc);
  EXPECT_EQ(box[2].proc, nullptr);
  // The library's keyboard item closes on its shortcut (Space) and on the scancodes of Enter and
  // Esc; other keys and clicks leave the box open.
  const struct {
    int msg, c, want;
  } keys[] = {
      {MSG_KEY, 0, D_CLOSE},
      {MSG_XCHAR, KEY_ENTER << 8 | 13, D_CLOSE | D_USED_CHAR},
      {MSG_XCHAR, KEY_ESC << 8 | 27, D_CLOSE | D_USED_CHAR},
      {MSG_XCHAR, KEY_ENTER_PAD << 8 | 13, D_O_K},
      {MSG_XCHAR, KEY_A << 8 | 'a', D_O_K},
      {MSG_CLICK, 0, D_O_K},
  };
  EXPECT_EQ(box[1].key, ' ');
  for (const auto &k : keys) EXPECT_EQ(box[1].proc(k.msg, &box[1], k.c), k.want) << k.msg << " " << k.c;
  EXPECT_EQ(box[0].proc(MSG_CLICK, &box[0], 0), D_O_K);
}

TEST_F(layout, error_box_grows_down_to_hold_a_long_message) {
  size(320, 240);
  const std::string word = "message ";
  const struct {
    int words;
    bool whole;  // every line shown without a scroll bar
  } cases[] = {{4, true}, {30, true}, {400, false}};
  for (const auto &c : cases) {
    std::string text;
    for (int i = 0; i < c.words; i++) text += word;
    DIALOG box[3];
    qx_error_build(box, text.c_str());
    const rect4 r = of(box[0]);
    EXPECT_EQ(r.x, 80) << c.words;
    EXPECT_EQ(r.y, 90) << c.words;
    EXPECT_EQ(r.w, 160) << c.words;
    EXPECT_GE(r.h, 60) << c.words;
    // The frame, drawn to y + h, stays on the screen.
    EXPECT_LE(r.y + r.h, 239) << c.words;
    EXPECT_EQ(qx_textbox_lines(&box[0]) <= qx_textbox_rows(&box[0]), c.whole) << c.words;
  }
}

}  // namespace
