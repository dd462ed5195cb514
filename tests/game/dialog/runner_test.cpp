// The dialog runner in a real window of a private X server.
#include <allegro.h>

#include <cstdlib>

#include "game/data/dat.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "tests/support/data_util.h"
#include "tests/support/xvfb_util.h"

namespace {

// One library start per process: the window stays for every test of the program.
struct runner : ::testing::Test {
  static inline qx_xvfb *x = nullptr;
  static void SetUpTestSuite() {
    x = new qx_xvfb("1024x768x24");
    ASSERT_FALSE(x->display.empty());
    setenv("DISPLAY", x->display.c_str(), 1);
    set_uformat(U_ASCII);
    ASSERT_EQ(allegro_init(), 0);
    install_timer();
    install_keyboard();
    testing::internal::CaptureStdout();
    load_dat();
    qx_palette_take_menu_colors();
    set_resolution(2, 0, 0, nullptr);
    testing::internal::GetCapturedStdout();
    set_palette(GLOBAL_PALETTE);
  }
  static void TearDownTestSuite() {
    allegro_exit();
    delete x;
  }
};

TEST_F(runner, centred_message_returns_at_once_and_stays_on_the_screen) {
  clear_keybuf();
  display_center_message("Connecting...");
  // The box at virtual (59, 113), 200 x 15: at 640x480 its outline from (118, 226) to (518, 256).
  EXPECT_EQ(getpixel(screen, 118, 226), 17);
  EXPECT_EQ(getpixel(screen, 518, 256), 17);
  EXPECT_EQ(getpixel(screen, 300, 256), 17);
}

TEST_F(runner, esc_gives_minus_one_and_enter_the_focused_item) {
  DIALOG items[3] = {};
  standard_button(&items[0], 0, 0, 2, 1);
  standard_button(&items[1], 1, 0, 2, 1);
  items[0].dp = const_cast<char *>("left");
  items[1].dp = const_cast<char *>("right");
  clear_keybuf();
  simulate_keypress(KEY_ESC << 8 | 27);
  EXPECT_EQ(my_do_dialog(items, 0), -1);
  simulate_keypress(KEY_ENTER << 8 | 13);
  EXPECT_EQ(my_do_dialog(items, 1), 1);
  simulate_keypress(KEY_ENTER << 8 | 13);
  EXPECT_EQ(my_do_dialog_no_clear(items, 0), 0);
}

}  // namespace
