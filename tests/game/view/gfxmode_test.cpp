// The video mode search, through a recording fake of the library's mode setting.
#include "game/view/gfxmode.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/dat.h"
#include "game/lang/lang.h"
#include "game/view/palette.h"
#include "tests/support/core_util.h"

namespace {

// Runs the video mode search against fake driver functions and checks which modes it asks for, in
// which order, and what it leaves in the screen globals. set_resolution reaches the fakes through
// QX_GFX_BACKEND: fake_set_mode notes each request in TRIES, asks ACCEPT whether it works and, if
// so, makes the bitmap that fake_surface hands out as the screen. ACCEPT is called without a
// check, so it must be set before any mode is asked for. The fakes are plain functions with
// file-wide state, which set-up clears for each test.
struct mode_try {
  int card, w, h, v_w, v_h;
  bool operator==(const mode_try &o) const {
    return card == o.card && w == o.w && h == o.h && v_w == o.v_w && v_h == o.v_h;
  }
};

// Lets the test library print the tries of a failed comparison. It has to stand in the namespace
// of mode_try to be found.
std::ostream &operator<<(std::ostream &o, const mode_try &t) {
  return o << (t.card == GFX_AUTODETECT_FULLSCREEN ? "full " : t.card == GFX_AUTODETECT_WINDOWED ? "win " : "? ")
           << t.w << "x" << t.h << " virtual " << t.v_w << "x" << t.v_h;
}

std::vector<mode_try> TRIES;
// Which tries the fake lets through.
bool (*ACCEPT)(const mode_try &) = nullptr;
// False makes opening the pages fail after the mode itself was accepted.
bool PAGES_OK = true;
int PAGES_OPENED = 0;
std::vector<int> SHOWN;
std::string TITLE;
// Owned by the fakes: replaced at each mode request and freed for good in TearDown.
BITMAP *SURFACE = nullptr;
int PALETTE_SETS = 0;
int MOUSE_CALLS = 0;

// The old bitmap goes even when the new mode is refused, so a screen pointer taken before the call
// must not be used after it. The bitmap has the virtual size, which for flipping holds both pages.
int fake_set_mode(int card, int w, int h, int v_w, int v_h) {
  TRIES.push_back({card, w, h, v_w, v_h});
  if (SURFACE) destroy_bitmap(SURFACE);
  SURFACE = nullptr;
  if (!ACCEPT(TRIES.back())) return -1;
  SURFACE = create_bitmap_ex(8, v_w, v_h);
  return 0;
}
// Returns 1 for success, unlike fake_set_mode, where 0 is success.
int fake_open_pages(int, int) {
  PAGES_OPENED++;
  return PAGES_OK ? 1 : 0;
}
void fake_show_page(int k) { SHOWN.push_back(k); }
BITMAP *fake_surface() { return SURFACE; }
const char *fake_driver_name() { return "Fake window"; }
void fake_set_title(const char *t) { TITLE = t; }

void count_set(const RGB *) { PALETTE_SETS++; }
void no_get(RGB *) {}
void no_fade_in(const RGB *, int) {}
void no_fade_out(int) {}

// Flipping only doubles the virtual height: full(2, true) asks for 640x480 with 640x960 behind it.
mode_try full(int m, bool flip) {
  return {GFX_AUTODETECT_FULLSCREEN, GFX_MODE_W[m], GFX_MODE_H[m], GFX_MODE_W[m], GFX_MODE_H[m] * (flip ? 2 : 1)};
}
mode_try win(int m, bool flip) {
  mode_try t = full(m, flip);
  t.card = GFX_AUTODETECT_WINDOWED;
  return t;
}

class gfxmode : public testing::Test {
 protected:
  void SetUp() override {
    qx_test_allegro_none();
    qx_lang_init();
    qx_gfx_reset();
    qx_palette_reset();
    QX_GFX_BACKEND = {fake_set_mode, fake_open_pages, fake_show_page, fake_surface, fake_driver_name, fake_set_title};
    QX_PALETTE_SINK = {count_set, no_get, no_fade_in, no_fade_out};
    QX_GFX_MOUSE_HOOK = [] { MOUSE_CALLS++; };
    TRIES.clear();
    SHOWN.clear();
    TITLE.clear();
    PAGES_OK = true;
    PAGES_OPENED = PALETTE_SETS = MOUSE_CALLS = 0;
    ACCEPT = [](const mode_try &) { return true; };
  }
  void TearDown() override {
    qx_gfx_reset();
    qx_palette_reset();
    qx_dat_reset();
    font = library_font;
    if (SURFACE) destroy_bitmap(SURFACE);
    SURFACE = nullptr;
  }
  FONT *const library_font = font;  // the mode change puts the data file's fonts in its place
};

// Returns what the search printed. flip_ok may be null when the caller does not want the result.
std::string run_logged(int mode, int flip, int fullscreen, int *flip_ok) {
  testing::internal::CaptureStdout();
  set_resolution(mode, flip, fullscreen, flip_ok);
  return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(gfxmode, tables) {
  const int w[] = {320, 360, 640, 800, 1024}, h[] = {240, 240, 480, 600, 768};
  for (int m = 0; m < QX_GFX_MODES; m++) {
    EXPECT_EQ(GFX_MODE_W[m], w[m]);
    EXPECT_EQ(GFX_MODE_H[m], h[m]);
    EXPECT_EQ(GFX_MODE_TYPE_FULLSCREEN[m], GFX_AUTODETECT_FULLSCREEN);
    EXPECT_EQ(GFX_MODE_TYPE_WINDOWED[m], GFX_AUTODETECT_WINDOWED);
  }
  EXPECT_EQ(need_to_change_mode(0, 2, 0), 1);
  EXPECT_EQ(need_to_change_mode(2, 2, 0), 0);
  // The third argument forces a change even though both modes are the same.
  EXPECT_EQ(need_to_change_mode(2, 2, 1), 1);
}

TEST_F(gfxmode, first_try_that_works_with_its_log_line) {
  int flip_ok = -1;
  const std::string log = run_logged(3, 0, 0, &flip_ok);
  EXPECT_EQ(TRIES, std::vector<mode_try>{win(3, false)});
  EXPECT_EQ(log, "Changing video mode to 800x600, windowed (driver=\"Fake window\") - success!\n");
  EXPECT_EQ(flip_ok, 0);
  EXPECT_EQ(QX_SCREEN, SURFACE);
  EXPECT_EQ(QX_SCREEN_W, 800);
  EXPECT_EQ(QX_SCREEN_H, 600);
  EXPECT_EQ(QX_SCREEN_PAGES, 1);
  EXPECT_EQ(PAGES_OPENED, 0);
  // After the change: black palette, the pointer, the window title.
  EXPECT_EQ(PALETTE_SETS, 1);
  EXPECT_EQ(MOUSE_CALLS, 1);
  EXPECT_EQ(TITLE, qx_lang_string(QX_TEXT_WINDOW_TITLE));

  const std::string flipped = run_logged(0, 1, 1, &flip_ok);
  EXPECT_EQ(flipped,
            "Changing video mode to 320x240, fullscreen, page flipping enabled (driver=\"Fake window\") - success!\n");
  EXPECT_EQ(flip_ok, 1);
  EXPECT_EQ(QX_SCREEN_PAGES, 2);
  EXPECT_EQ(TRIES.back(), full(0, true));
}

TEST_F(gfxmode, search_order_of_both_passes) {
  struct row {
    const char *what;
    int mode, flip, fullscreen;
    bool (*accept)(const mode_try &);
    std::vector<mode_try> tries;
    int flip_ok;
  };
  // The search takes the wanted mode, then the lower ones down to 0, then the higher ones upwards:
  // from 1 that is 1, 0, 2, 3, 4. When flipping is wanted, each mode is tried with it first and
  // then without. If nothing works fullscreen, the same order runs again windowed.
  const std::vector<row> rows = {
      {"battle mode missing in both flags: lower modes, flipping first", 2, 1, 1,
       [](const mode_try &t) { return t.w != 640; },
       {full(2, true), full(2, false), full(1, true)}, 1},
      {"flipping refused: the same mode without it comes next", 3, 1, 0,
       [](const mode_try &t) { return t.v_h == t.h; },
       {win(3, true), win(3, false)}, 0},
      {"nothing fullscreen: the windowed pass in the same order", 1, 0, 1,
       [](const mode_try &t) { return t.card == GFX_AUTODETECT_WINDOWED && t.w == 800; },
       {full(1, false), full(0, false), full(2, false), full(3, false), full(4, false), win(1, false),
        win(0, false), win(2, false), win(3, false)}, 0},
      {"from the top mode down, flipping", 4, 1, 0,
       [](const mode_try &t) { return t.w < 800 && t.v_h == t.h; },
       {win(4, true), win(4, false), win(3, true), win(3, false), win(2, true), win(2, false)}, 0},
      {"out-of-range mode taken as the nearest", 9, 0, 0, [](const mode_try &) { return true; }, {win(4, false)}, 0},
      {"negative mode taken as mode 0", -3, 0, 0, [](const mode_try &) { return true; }, {win(0, false)}, 0},
  };
  for (const row &r : rows) {
    TRIES.clear();
    ACCEPT = r.accept;
    // -1 is neither answer, so a result left unwritten would show.
    int flip_ok = -1;
    run_logged(r.mode, r.flip, r.fullscreen, &flip_ok);
    EXPECT_EQ(TRIES, r.tries) << r.what;
    EXPECT_EQ(flip_ok, r.flip_ok) << r.what;
    EXPECT_EQ(QX_SCREEN_PAGES, r.flip_ok ? 2 : 1) << r.what;
  }
}

TEST_F(gfxmode, pages_that_do_not_show_are_no_flipping) {
  // The mode is set but its pages are not, so the try counts as failed, and its log line ends
  // without a driver name.
  PAGES_OK = false;
  int flip_ok = -1;
  const std::string log = run_logged(2, 1, 0, &flip_ok);
  EXPECT_EQ(log,
            "Changing video mode to 640x480, windowed, page flipping enabled - failed...\n"
            "Changing video mode to 640x480, windowed (driver=\"Fake window\") - success!\n");
  EXPECT_EQ(TRIES, (std::vector<mode_try>{win(2, true), win(2, false)}));
  EXPECT_EQ(flip_ok, 0);
  EXPECT_EQ(QX_SCREEN_PAGES, 1);
  // No result wanted.
  run_logged(2, 0, 0, nullptr);
}

TEST_F(gfxmode, fonts_follow_the_width) {
  FONT small_font{}, big_font{};
  SMALL_FONT = &small_font;
  BIG_FONT = &big_font;
  run_logged(2, 0, 0, nullptr);
  EXPECT_EQ(font, &big_font);
  run_logged(1, 0, 0, nullptr);
  EXPECT_EQ(font, &small_font);
  // Without the data file's fonts the library's own stays.
  SMALL_FONT = BIG_FONT = nullptr;
  font = library_font;
  run_logged(4, 0, 0, nullptr);
  EXPECT_EQ(font, library_font);
}

TEST_F(gfxmode, no_mode_at_all_ends_with_code_6) {
  ACCEPT = [](const mode_try &) { return false; };
  // Runs in a child process, because the search ends the program. With /dev/null as input a read
  // ends at once instead of waiting for a key. Code 99 tells a failed redirection from the
  // expected 6.
  EXPECT_EXIT(
      {
        if (!std::freopen("/dev/null", "r", stdin) || !std::freopen("/dev/null", "w", stdout)) std::exit(99);
        set_resolution(2, 1, 1, nullptr);
      },
      testing::ExitedWithCode(6), "");
  // Every mode of both flags, each with and without flipping, was tried first.
  ACCEPT = [](const mode_try &) { return false; };
  testing::internal::CaptureStdout();
  // The child's TRIES are lost with it, so the tries are repeated here by hand: 2 passes of 5
  // modes, each with and without flipping, make 20.
  for (int pass = 0; pass < 2; pass++)
    for (int m : {2, 1, 0, 3, 4}) {
      try_one_mode(m, 1, pass == 0);
      try_one_mode(m, 0, pass == 0);
    }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(TRIES.size(), 20u);
}
