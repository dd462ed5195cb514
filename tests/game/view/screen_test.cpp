// Video modes and page flipping in real windows, each test on an X server of its own.
#include <memory>

#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"
#include "game/data/dat.h"
#include "game/lang/lang.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "tests/support/core_util.h"
#include "tests/support/xgrab.h"
#include "tests/support/xvfb_util.h"

namespace {

// Each test builds its own server, and the display is made from that server's name, so
// construction runs server, display, allegro_init(), and TearDown undoes it in reverse.
class screen_test : public testing::Test {
 protected:
  std::unique_ptr<qx_xvfb> server;
  std::unique_ptr<qx_display_env> display;
  void SetUp() override {
    server = std::make_unique<qx_xvfb>();
    ASSERT_FALSE(server->display.empty());
    display = std::make_unique<qx_display_env>(server->display);
    // Allegro wants its text format chosen before allegro_init(), as strings are handled in that
    // format from then on.
    set_uformat(U_ASCII);
    ASSERT_EQ(allegro_init(), 0);
    install_timer();
    qx_lang_init();
    load_default_options();
    qx_gfx_reset();
    qx_palette_reset();
    qx_viewport_reset();
    QX_VIEWPORT_PARTS.room = nullptr;
  }
  void TearDown() override {
    qx_viewport_reset();
    // Looping over the addresses lets the globals be cleared too, so the next test finds no
    // pointer to a freed bitmap. The bitmaps must go before allegro_exit().
    for (BITMAP **b : {&CURRENT_AREA_DISP, &BACK_IMAGE}) {
      if (*b) destroy_bitmap(*b);
      *b = nullptr;
    }
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    qx_gfx_reset();
    allegro_exit();
    display.reset();
    server.reset();
  }
};

// The tests compare this text exactly. With fullscreen false and flip true, the size is followed
// by ", windowed, page flipping enabled", and any other output during the mode change fails the
// comparison.
std::string mode_line(int m, bool fullscreen, bool flip, const char *driver) {
  return std::string("Changing video mode to ") + std::to_string(GFX_MODE_W[m]) + "x" + std::to_string(GFX_MODE_H[m]) +
         (fullscreen ? ", fullscreen" : ", windowed") + (flip ? ", page flipping enabled" : "") + " (driver=\"" +
         driver + "\") - success!\n";
}

// Components use Allegro's palette range of 0 to 63. The tests call my_set_palette() after each
// mode change, before they look at colours in a window.
void set_entry(int i, int r, int g, int b) {
  GLOBAL_PALETTE[i].r = static_cast<unsigned char>(r);
  GLOBAL_PALETTE[i].g = static_cast<unsigned char>(g);
  GLOBAL_PALETTE[i].b = static_cast<unsigned char>(b);
}

uint32_t shown(int i) { return qx_x_colour(GLOBAL_PALETTE[i].r, GLOBAL_PALETTE[i].g, GLOBAL_PALETTE[i].b); }

}  // namespace

TEST_F(screen_test, every_mode_windowed_and_fullscreen_with_its_log_line) {
  set_entry(17, 63, 40, 0);
  for (int fullscreen : {0, 1}) {
    for (int m = 0; m < QX_GFX_MODES; m++) {
      testing::internal::CaptureStdout();
      // Starting at -1, which is neither answer, the check for 0 also proves that set_resolution()
      // wrote the result.
      int flip_ok = -1;
      set_resolution(m, 0, fullscreen, &flip_ok);
      const std::string log = testing::internal::GetCapturedStdout();
      EXPECT_EQ(log, mode_line(m, fullscreen, false, fullscreen ? "X11 fullscreen" : "X11 window"));
      EXPECT_EQ(flip_ok, 0);
      ASSERT_EQ(QX_SCREEN, screen);
      EXPECT_EQ(SCREEN_W, GFX_MODE_W[m]);
      EXPECT_EQ(SCREEN_H, GFX_MODE_H[m]);
      // The window of that size shows what is drawn, through the palette.
      my_set_palette();
      clear_to_color(screen, 17);
      const int w = GFX_MODE_W[m], h = GFX_MODE_H[m];
      // The condition asks for all w * h pixels, so a window that is only partly painted does not
      // satisfy it.
      const qx_x_picture p = qx_x_grab_until(w, h, [&](const qx_x_picture &q) { return q.count(shown(17)) == w * h; });
      ASSERT_FALSE(p.empty()) << "no window of " << w << "x" << h;
      EXPECT_EQ(p.count(shown(17)), w * h) << m << (fullscreen ? " fullscreen" : " windowed");
    }
  }
}

TEST_F(screen_test, flipped_frames_are_never_black) {
  set_entry(17, 63, 63, 0);
  set_entry(20, 0, 30, 63);
  // Eight distinct colours, from (10, 63, 20) for k = 0 to (45, 28, 20) for k = 7, let a stale
  // page be told from the current one. None is black, which the count of black pixels relies on.
  for (int k = 0; k < 8; k++) set_entry(100 + k, 10 + 5 * k, 63 - 5 * k, 20);
  BACK_IMAGE = create_bitmap_ex(8, 4, 4);
  clear_to_color(BACK_IMAGE, 20);
  CURRENT_AREA_W = 80;
  CURRENT_AREA_H = 60;
  CURRENT_AREA_DISP = create_bitmap_ex(8, 80, 60);
  CONFIG_PAGE_FLIP = 1;
  // This setting leaves the viewport smaller than its room, so background and frame stay visible
  // around it and can be checked.
  CONFIG_VIEWPORT_SIZE = 6;
  COLORS_PER_TEAM = 21;
  struct mode_case {
    int mode, fullscreen;
  };
  for (const mode_case &c : {mode_case{0, 0}, mode_case{2, 0}, mode_case{1, 1}}) {
    testing::internal::CaptureStdout();
    int flip_ok = -1;
    set_resolution(c.mode, 1, c.fullscreen, &flip_ok);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(flip_ok, 1) << log;
    EXPECT_EQ(log, mode_line(c.mode, c.fullscreen, true, c.fullscreen ? "X11 fullscreen" : "X11 window"));
    EXPECT_EQ(QX_SCREEN_PAGES, 2);
    my_set_palette();
    const int w = GFX_MODE_W[c.mode], h = GFX_MODE_H[c.mode];
    // The start: background and frame on both pages.
    ASSERT_NE(page_flip(), nullptr);
    display_back_image();
    rect_for_viewport();
    // The flip changes which page is drawn, so background and frame are drawn a second time.
    // Otherwise every second frame would lack them.
    ASSERT_NE(page_flip(), nullptr);
    display_back_image();
    rect_for_viewport();
    for (int k = 0; k < 8; k++) {
      clear_to_color(CURRENT_AREA_DISP, 100 + k);
      display_view(0);
      ASSERT_NE(page_flip(), nullptr);
      const int cx = VIEWPORT_X + VIEWPORT_W / 2, cy = VIEWPORT_Y + VIEWPORT_H / 2;
      const qx_x_picture p = qx_x_grab_until(w, h, [&](const qx_x_picture &q) { return q.at(cx, cy) == shown(100 + k); });
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p.at(cx, cy), shown(100 + k)) << "frame " << k << " of mode " << c.mode;
      EXPECT_EQ(p.count(0), 0) << "black pixels in frame " << k << " of mode " << c.mode;
      EXPECT_EQ(p.at(0, 0), shown(20));
      // The frame runs one pixel outside the viewport, so this diagonal neighbour of its top left
      // corner is a frame pixel.
      EXPECT_EQ(p.at(VIEWPORT_X - 1, VIEWPORT_Y - 1), shown(17));
    }
    // After the battle page 0 shows the last frame.
    last_flip();
    // 107 is 100 + 7, the last of the eight frames. Two flips at the start and eight in the loop
    // make ten, so the lower page is showing here and last_flip() has to copy it up to page 0.
    EXPECT_EQ(getpixel(screen, VIEWPORT_X + 1, VIEWPORT_Y + 1), 107);
    const qx_x_picture last = qx_x_grab_until(w, h, [&](const qx_x_picture &q) { return q.at(w / 2, h / 2) == shown(107); });
    EXPECT_EQ(last.at(w / 2, h / 2), shown(107));
    EXPECT_EQ(last.count(0), 0);
  }
  // A mode left through the library directly (the exit's text mode) took its pages with it: the
  // next mode change frees nothing twice.
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  testing::internal::CaptureStdout();
  int flip_ok = 0;
  set_resolution(0, 1, 0, &flip_ok);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(flip_ok, 1);
}
