// Screen capture into a temporary working directory, from a memory screen of two pages.
#include "game/view/capture.h"

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "tests/support/core_util.h"

namespace {

// Saves frames of a memory screen and checks the numbered bitmap files that result, and how often
// a menu writes one. The 64 by 96 bitmap holds two pages, rows 0 to 47 in colour 3 and rows 48 to
// 95 in colour 9, and PAGE_FLIP_H gives the first row of the page being drawn. Tests that write
// files change into the temporary directory first, because the names are relative, while has()
// looks there by full path. The capture state outlives a test, so it is reset both before and
// after.
struct capture : ::testing::Test {
  qx_temp_dir dir;
  BITMAP *surface = nullptr;
  void SetUp() override {
    qx_test_allegro_none();
    qx_capture_reset();
    surface = create_bitmap_ex(8, 64, 2 * 48);
    clear_to_color(surface, 3);
    rectfill(surface, 0, 48, 63, 95, 9);  // the second page
    QX_SCREEN = surface;
    QX_SCREEN_W = 64;
    QX_SCREEN_H = 48;
    QX_SCREEN_PAGES = 2;
    PAGE_FLIP_H = 0;
    // i / 4 keeps red within the 6-bit range, and entry 200 gets 50, which the saved files are
    // checked for.
    for (int i = 0; i < 256; i++) GLOBAL_PALETTE[i] = RGB{static_cast<unsigned char>(i / 4), 5, 60, 0};
    CONFIG_FRAMES_PER_SEC_LIMIT = 0;
    TICKER_VALUE = 1000;
  }
  void TearDown() override {
    qx_capture_reset();
    qx_gfx_reset();
    PAGE_FLIP_H = 0;
    destroy_bitmap(surface);
  }
  bool has(const char *name) const { return std::filesystem::exists(dir.path / name); }
};

TEST_F(capture, names_count_from_zero_and_grow_past_six_digits) {
  // The longest name, for 2147483647, takes 16 characters and the terminator, so 20 is enough.
  char name[20];
  qx_capture_name(0, name, sizeof name);
  EXPECT_STREQ(name, "qx000000.bmp");
  qx_capture_name(1234567, name, sizeof name);
  EXPECT_STREQ(name, "qx1234567.bmp");
  qx_capture_name(2147483647, name, sizeof name);
  EXPECT_STREQ(name, "qx2147483647.bmp");
}

TEST_F(capture, frames_are_saved_with_the_page_drawn_and_the_palette_without_brightness) {
  qx_chdir in(dir.path);
  EXPECT_EQ(qx_capture_dump_game(), 1);  // off: nothing
  EXPECT_FALSE(has("qx000000.bmp"));
  qx_capture_set_mode(1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_capture_dump_game(), 1);
  PAGE_FLIP_H = 48;  // the other page is being drawn
  EXPECT_EQ(qx_capture_dump_game(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Dumping video output to \"qx000000.bmp\" - success!\n"
            "Dumping video output to \"qx000001.bmp\" - success!\n");
  // In the order of the captures: the first ran with PAGE_FLIP_H at 0, the second at 48.
  const int colours[] = {3, 9};
  const char *names[] = {"qx000000.bmp", "qx000001.bmp"};
  for (int k = 0; k < 2; k++) {
    PALETTE pal;
    BITMAP *b = load_bitmap(names[k], pal);
    ASSERT_NE(b, nullptr) << names[k];
    EXPECT_EQ(b->w, 64);
    EXPECT_EQ(b->h, 48);
    EXPECT_EQ(getpixel(b, 10, 10), colours[k]);
    // The last pixel of the page: a copy begun one row too low would read 9 here in the first
    // file.
    EXPECT_EQ(getpixel(b, 63, 47), colours[k]);
    EXPECT_EQ(pal[200].r, 50);
    EXPECT_EQ(pal[200].b, 60);
    destroy_bitmap(b);
  }
}

TEST_F(capture, pictures_of_an_earlier_run_are_passed_over_never_overwritten) {
  qx_chdir in(dir.path);
  qx_write_file("qx000001.bmp", "keep me");
  qx_write_file("qx000002.bmp", "and me");
  std::filesystem::create_directory("qx000004.bmp");
  qx_capture_set_mode(1);
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3; i++) EXPECT_EQ(qx_capture_dump_game(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Dumping video output to \"qx000000.bmp\" - success!\n"
            "Dumping video output to \"qx000003.bmp\" - success!\n"
            "Dumping video output to \"qx000005.bmp\" - success!\n");
  EXPECT_EQ(qx_read_file("qx000001.bmp"), "keep me");
  EXPECT_EQ(qx_read_file("qx000002.bmp"), "and me");
  EXPECT_EQ(qx_capture_get_mode(), 1);
  // No screen at all: a failure, its number passed, and no empty file left behind.
  QX_SCREEN = nullptr;
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_capture_dump_game(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dumping video output to \"qx000006.bmp\" - failed...\n");
  EXPECT_FALSE(has("qx000006.bmp"));
}

// A disk that fills up while a picture is written (here: a file size limit below the picture's
// 4150 bytes) leaves no cut file, and the log says so; the next picture takes the next number.
TEST_F(capture, a_picture_cut_by_a_full_disk_is_a_failure_and_removed) {
  qx_chdir in(dir.path);
  qx_capture_set_mode(1);
  struct sigaction ignore = {}, before = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &before), 0);
  rlimit limit = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full = {4096, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  testing::internal::CaptureStdout();
  const int cut = qx_capture_dump_game();
  setrlimit(RLIMIT_FSIZE, &limit);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(cut, 0);
  EXPECT_FALSE(has("qx000000.bmp"));
  EXPECT_EQ(qx_capture_dump_game(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Dumping video output to \"qx000000.bmp\" - failed...\n"
            "Dumping video output to \"qx000001.bmp\" - success!\n");
  EXPECT_EQ(std::filesystem::file_size(dir.path / "qx000001.bmp"), 4150u);
}

TEST_F(capture, menus_capture_at_the_frame_rate_limit) {
  qx_chdir in(dir.path);
  qx_capture_set_mode(1);
  testing::internal::CaptureStdout();
  // Files 0 to 2, all at tick 1000, which is the time the limit below counts from.
  for (int i = 0; i < 3; i++) EXPECT_EQ(qx_capture_dump_menu(), 1);  // no limit: every step
  CONFIG_FRAMES_PER_SEC_LIMIT = 8;  // 100 ms
  TICKER_VALUE = 1050;
  qx_capture_dump_menu();  // 50 ms after the last one: none
  TICKER_VALUE = 1100;
  qx_capture_dump_menu();
  CONFIG_FRAMES_PER_SEC_LIMIT = 99;  // taken as the last entry of the table
  TICKER_VALUE = 1150;
  qx_capture_dump_menu();
  testing::internal::GetCapturedStdout();
  // File 3 comes from tick 1100, exactly 100 ms after the last one. Ticks 1050 and 1150 each came
  // 50 ms after a file and wrote nothing.
  EXPECT_TRUE(has("qx000003.bmp"));
  EXPECT_FALSE(has("qx000004.bmp"));
}

TEST_F(capture, the_menu_frame_limit_holds_across_the_ticker_wrap) {
  qx_chdir in(dir.path);
  qx_capture_set_mode(1);
  CONFIG_FRAMES_PER_SEC_LIMIT = 8;  // 100 ms
  testing::internal::CaptureStdout();
  TICKER_VALUE = INT32_MAX - 40;
  qx_capture_dump_menu();  // qx000000
  // 40 ms up to the largest value, 1 over the wrap and 10 more make 51. Comparing the raw values
  // would see time run backwards.
  TICKER_VALUE = INT32_MIN + 10;  // 51 ms later: none
  qx_capture_dump_menu();
  TICKER_VALUE = INT32_MIN + 70;  // 111 ms later
  qx_capture_dump_menu();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(has("qx000000.bmp"));
  EXPECT_TRUE(has("qx000001.bmp"));
  EXPECT_FALSE(has("qx000002.bmp"));
}

TEST_F(capture, holding_f9_in_a_menu_switches_capture_once_on_release) {
  qx_chdir in(dir.path);
  key[KEY_F9] = 1;
  // The key goes up from a second thread, so that this one can already be inside the menu call
  // when it is released.
  std::thread release([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    key[KEY_F9] = 0;
  });
  EXPECT_EQ(qx_capture_dump_menu(), 1);
  // After the join the key is surely up, so the next menu call cannot take it for a new press.
  release.join();
  EXPECT_EQ(qx_capture_get_mode(), 1);
  qx_capture_dump_menu();  // released: no second switch
  EXPECT_EQ(qx_capture_get_mode(), 1);
  testing::internal::CaptureStdout();
  qx_capture_dump_menu();
  testing::internal::GetCapturedStdout();
}

}  // namespace
