// The viewport on a memory screen: its size, the page flipping, the cursor glyph, the battle
// picture, the debug views and the menu background.
#include "game/view/viewport.h"

#include <cstring>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/debugpic.h"
#include "game/view/gfxmode.h"
#include "tests/support/data_util.h"
#include "tests/support/mesh_draw.h"

namespace {

// The hooks are lambdas without captures, so what they record has to live in globals. SetUp clears
// these before each test.
std::vector<int> SHOWN;
int WAVE_INITS = 0;
int WAVE_DRAWS = 0;

// Takes the place of the backend's page display: the number of the page is noted in call order and
// nothing is really shown.
void record_show(int k) { SHOWN.push_back(k); }

// A memory screen of one page, or two one above the other.
struct memory_screen {
  // Page k starts at row h * k of one tall bitmap, while QX_SCREEN_H holds the height of a single
  // page. With h = 240 and two pages the bitmap has 480 rows and page 1 starts at row 240.
  explicit memory_screen(int w, int h, int pages) {
    QX_SCREEN = create_bitmap_ex(8, w, h * pages);
    clear_to_color(QX_SCREEN, 0);
    QX_SCREEN_W = w;
    QX_SCREEN_H = h;
    QX_SCREEN_PAGES = pages;
  }
  ~memory_screen() {
    // The viewport draws into the screen's own memory, so it has to be released before the screen
    // bitmap is destroyed.
    qx_viewport_reset();
    destroy_bitmap(QX_SCREEN);
    QX_SCREEN = nullptr;
  }
};

// Compares a->w bytes per row, which is one byte per pixel: both bitmaps must be 8 bits deep.
// Bitmaps of different size count as different.
bool same_pixels(BITMAP *a, BITMAP *b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; y++)
    if (std::memcmp(a->line[y], b->line[y], static_cast<size_t>(a->w)) != 0) return false;
  return true;
}

class viewport : public testing::Test {
 protected:
  void SetUp() override {
    qx_test_allegro_none();
    load_default_options();
    qx_gfx_reset();
    qx_viewport_reset();
    QX_GFX_BACKEND.show_page = record_show;
    QX_VIEWPORT_PARTS.room = nullptr;
    SHOWN.clear();
    WAVE_INITS = WAVE_DRAWS = 0;
    std::memset(CURRENT_CURSOR, 0, sizeof(CURRENT_CURSOR));
  }
  void TearDown() override {
    qx_viewport_reset();
    qx_gfx_reset();
    qx_battle_reset();  // the battle pictures, the view chosen, the loop's display
    qx_exit_reset();
    qx_dat_reset();
    CURRENT_AREA_W = CURRENT_AREA_H = 0;
  }
  void area(int w, int h) {
    CURRENT_AREA_W = w;
    CURRENT_AREA_H = h;
    if (CURRENT_AREA_DISP) destroy_bitmap(CURRENT_AREA_DISP);
    CURRENT_AREA_DISP = create_bitmap_ex(8, w, h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) CURRENT_AREA_DISP->line[y][x] = static_cast<unsigned char>(96 + (x * 7 + y * 3) % 32);
  }
};

}  // namespace

// Setting 8 fills the room whatever the area's proportions, and 7 is the largest fit that keeps
// them: 466 * 320 / 240 gives 621. Setting 1 halves that fit to 310x233. Setting 0 divides the
// area by a whole number until it fits, so 5000x100 becomes 625x12. The result is centred, with x
// rounded down to a multiple of 4: (640 - 310) / 2 = 165 becomes 164.
TEST_F(viewport, size_in_its_room) {
  struct row {
    int setting, area_w, area_h;
    int x, y, w, h;
  };
  // Room (0, 14, 640, 466): what the default info bar leaves on a 640x480 screen.
  for (const row &r : {row{6, 320, 240, 16, 20, 604, 453}, row{7, 320, 240, 8, 14, 621, 466},
                       row{0, 800, 600, 120, 97, 400, 300}, row{0, 320, 240, 160, 127, 320, 240},
                       row{8, 100, 700, 0, 14, 640, 466}, row{6, 100, 700, 288, 20, 64, 453},
                       row{1, 320, 240, 164, 130, 310, 233}, row{0, 5000, 100, 4, 241, 625, 12}}) {
    CONFIG_VIEWPORT_SIZE = r.setting;
    CURRENT_AREA_W = r.area_w;
    CURRENT_AREA_H = r.area_h;
    // The setting and the area's size are read from globals, so they have to be set before this
    // call.
    init_viewport_size(0, 14, 640, 466);
    EXPECT_EQ(VIEWPORT_X, r.x) << r.setting << " " << r.area_w;
    EXPECT_EQ(VIEWPORT_Y, r.y) << r.setting << " " << r.area_w;
    EXPECT_EQ(VIEWPORT_W, r.w) << r.setting << " " << r.area_w;
    EXPECT_EQ(VIEWPORT_H, r.h) << r.setting << " " << r.area_w;
  }
}

// The wave has 16 steps, up the ramp and down again, and the 32 entries hold it twice. With 64
// colours it climbs 0, 8, ... 56 and falls 63, 55, ... 7. A full round takes 512 ticks.
TEST_F(viewport, glyph_colour_wave) {
  COLORS_PER_TEAM = 64;
  GLOBAL_TICKER = 0;
  area(20, 20);
  disp_all_cursors();  // no cursor active: only the colour map
  for (int i = 0; i < 8; i++) EXPECT_EQ(CURSOR_COLOR_MAP[i], 8 * i) << i;
  for (int i = 8; i < 16; i++) EXPECT_EQ(CURSOR_COLOR_MAP[i], 63 - 8 * (i - 8)) << i;
  std::vector<unsigned char> at0(CURSOR_COLOR_MAP, CURSOR_COLOR_MAP + 32);
  EXPECT_EQ(std::vector<unsigned char>(at0.begin() + 16, at0.end()), std::vector<unsigned char>(at0.begin(), at0.begin() + 16));
  GLOBAL_TICKER = 256;  // half way: the wave starts at the top of the ramp
  disp_all_cursors();
  EXPECT_EQ(CURSOR_COLOR_MAP[0], 63);
  GLOBAL_TICKER = 512;  // once round
  disp_all_cursors();
  EXPECT_EQ(std::vector<unsigned char>(CURSOR_COLOR_MAP, CURSOR_COLOR_MAP + 32), at0);
  // Ten hours of play: no overflow, still inside the ramp.
  COLORS_PER_TEAM = 21;
  GLOBAL_TICKER = 36000000;
  disp_all_cursors();
  // An entry is added to a team's first colour, so with 21 colours per team it must stay within 0
  // to 20. A 21 would already be the next team's ramp.
  for (unsigned char m : CURSOR_COLOR_MAP) EXPECT_LT(m, 21);
}

TEST_F(viewport, glyphs_restore_the_picture_exactly) {
  area(40, 30);
  COLORS_PER_TEAM = 21;
  for (int t = 0; t < QX_TEAM_NUMBER; t++) COLOR_FIRST_ENTRY[t] = 128 + 21 * t;
  for (int i = 0; i < 32; i++) CURSOR_COLOR_BACK[i] = static_cast<unsigned char>(64 + i);
  GLOBAL_TICKER = 1234;
  // Two overlapping glyphs, two at the corners, one inactive.
  const int pos[QX_TEAM_NUMBER][3] = {{10, 10, 1}, {13, 12, 1}, {0, 0, 1}, {39, 29, 1}, {25, 5, 0}, {30, 20, 1}};
  for (int s = 0; s < QX_TEAM_NUMBER; s++) {
    CURRENT_CURSOR[s].x = pos[s][0];
    CURRENT_CURSOR[s].y = pos[s][1];
    CURRENT_CURSOR[s].active = pos[s][2];
    CURRENT_CURSOR[s].team = s == 5 ? 4 : s;
  }
  bitmap_ptr before(create_bitmap_ex(8, 40, 30));
  blit(CURRENT_AREA_DISP, before.get(), 0, 0, 0, 0, 40, 30);
  disp_all_cursors();
  // Slot 5 plays as team 4: ramp from COLOR_FIRST_ENTRY[4]; wall pixels from the picked wall colours.
  for (int r = 0; r < QX_CURSOR_GLYPH_PIXELS; r++) {
    const int *row = CURSOR_LAYOUT[r];
    const int want = row[3] == 2 ? 64 + row[2] : COLOR_FIRST_ENTRY[4] + CURSOR_COLOR_MAP[row[2]];
    EXPECT_EQ(getpixel(CURRENT_AREA_DISP, 30 + row[0], 20 + row[1]), want) << r;
  }
  // The inactive slot draws nothing.
  EXPECT_EQ(getpixel(CURRENT_AREA_DISP, 25, 2), getpixel(before.get(), 25, 2));
  EXPECT_FALSE(same_pixels(CURRENT_AREA_DISP, before.get()));
  undisp_all_cursors();
  EXPECT_TRUE(same_pixels(CURRENT_AREA_DISP, before.get()));

  // The layout: 68 distinct pixels, eight of them wall coloured, all within 5 of the centre.
  std::vector<int> seen;
  int walls = 0;
  for (const auto &row : CURSOR_LAYOUT) {
    seen.push_back((row[0] + 8) * 32 + row[1] + 8);
    walls += row[3] == 2;
    EXPECT_LE(row[0] * row[0] + row[1] * row[1], 26);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(walls, 8);
}

TEST_F(viewport, glyph_wall_colours_come_from_walls) {
  CURRENT_AREA_W = 50;
  CURRENT_AREA_H = 40;
  CURRENT_AREA_BACK = create_bitmap_ex(8, 50, 40);
  clear_to_color(CURRENT_AREA_BACK, 100);
  // 64 and 95 are the two ends of the wall range, while 63 and 96 below lie just outside it. An
  // off-by-one in the range test would let one of those in.
  putpixel(CURRENT_AREA_BACK, 3, 3, 64);
  putpixel(CURRENT_AREA_BACK, 40, 30, 95);
  putpixel(CURRENT_AREA_BACK, 20, 20, 63);   // menu colour, no wall
  putpixel(CURRENT_AREA_BACK, 21, 20, 96);   // floor
  srandom(7);
  init_disp_cursor();
  std::vector<int> picked(CURSOR_COLOR_BACK, CURSOR_COLOR_BACK + 32);
  for (int c : picked) EXPECT_TRUE(c == 64 || c == 95) << c;
  EXPECT_NE(std::count(picked.begin(), picked.end(), 64), 0);
  EXPECT_NE(std::count(picked.begin(), picked.end(), 95), 0);
  // A picture without wall colours ends the search all the same.
  clear_to_color(CURRENT_AREA_BACK, 100);
  // Only the size globals shrink. The bitmap stays 50x40, so a search limited to 4x4 remains
  // inside it, and 64 is the colour used when no wall is found.
  CURRENT_AREA_W = CURRENT_AREA_H = 4;
  init_disp_cursor();
  for (unsigned char c : CURSOR_COLOR_BACK) EXPECT_EQ(c, 64);
}

TEST_F(viewport, flipping_draws_the_hidden_page_and_shows_it_next) {
  memory_screen s(320, 240, 2);
  CONFIG_PAGE_FLIP = 1;
  CONFIG_VIEWPORT_SIZE = 8;
  area(160, 120);
  QX_VIEWPORT_PARTS.room = [](int *x, int *y, int *w, int *h) {
    *x = 10;
    *y = 20;
    *w = 300;
    *h = 200;
  };
  QX_VIEWPORT_PARTS.init_waves = [] { WAVE_INITS++; };
  // The first flip shows page 0 and directs drawing to the lower page. PAGE_FLIP_H is the top row
  // of the page being drawn, so it becomes 240, and the room's row 20 lands on bitmap row 260.
  BITMAP *next = page_flip();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(SHOWN, std::vector<int>{0});
  EXPECT_EQ(PAGE_FLIP_H, 240);
  EXPECT_EQ(next, NEXT_SCREEN);
  EXPECT_EQ(NEXT_SCREEN->w, 300);
  EXPECT_EQ(NEXT_SCREEN->h, 200);
  // Drawing into the viewport lands on the lower page, at the room's place.
  clear_to_color(NEXT_SCREEN, 5);
  EXPECT_EQ(getpixel(QX_SCREEN, 10, 260), 5);
  EXPECT_EQ(getpixel(QX_SCREEN, 10, 20), 0);
  // The screen clips to the page being drawn.
  clear_to_color(QX_SCREEN, 6);
  EXPECT_EQ(getpixel(QX_SCREEN, 0, 239), 0);
  EXPECT_EQ(getpixel(QX_SCREEN, 0, 240), 6);

  // The count is one redraw per page. Each of the next two flips draws the frame on its page, sets
  // up the waves and lowers the count, so the third flip does neither.
  qx_viewport_register_change(2);
  page_flip();
  EXPECT_EQ(SHOWN, (std::vector<int>{0, 1}));
  EXPECT_EQ(PAGE_FLIP_H, 0);
  EXPECT_EQ(getpixel(QX_SCREEN, 9, 19), QX_VIEWPORT_FRAME_COLOR);
  EXPECT_EQ(getpixel(QX_SCREEN, 310, 220), QX_VIEWPORT_FRAME_COLOR);
  page_flip();
  EXPECT_EQ(getpixel(QX_SCREEN, 9, 259), QX_VIEWPORT_FRAME_COLOR);
  EXPECT_EQ(WAVE_INITS, 2);
  EXPECT_EQ(VIEWPORT_CHANGE_REGISTERED, 0);
  page_flip();
  EXPECT_EQ(WAVE_INITS, 2);
  EXPECT_EQ(SHOWN, (std::vector<int>{0, 1, 0, 1}));

  // Ending while the lower page shows: it is copied to page 0, which then shows.
  ASSERT_EQ(PAGE_FLIP_H, 0);
  clear_to_color(NEXT_SCREEN, 9);  // on page 0, not shown
  // The clip still covers only the page being drawn, here page 0. It has to be widened to all 480
  // rows, or the rectangle on the lower page would be cut away.
  set_clip_rect(QX_SCREEN, 0, 0, 319, 479);
  rectfill(QX_SCREEN, 0, 240, 319, 479, 11);
  last_flip();
  EXPECT_EQ(NEXT_SCREEN, nullptr);
  EXPECT_EQ(SHOWN.back(), 0);
  // This pixel held 9 from the clear above. The 11 can only have come from row 290 of the lower
  // page.
  EXPECT_EQ(getpixel(QX_SCREEN, 50, 50), 11);
  // Ending while page 0 shows copies nothing.
  page_flip();
  ASSERT_EQ(PAGE_FLIP_H, 240);
  const size_t shows = SHOWN.size();
  last_flip();
  EXPECT_EQ(PAGE_FLIP_H, 0);
  EXPECT_EQ(SHOWN.size(), shows);
  last_flip();  // nothing left to end
}

TEST_F(viewport, without_flipping_an_ordinary_frame_does_nothing) {
  // Flipping needs both the setting and a second page. Each pass has just one of them, so
  // PAGE_FLIP_H stays 0 and page_flip() keeps returning the same bitmap.
  for (int pages : {1, 2}) {
    memory_screen s(320, 240, pages);
    QX_VIEWPORT_PARTS = {nullptr, nullptr, nullptr};
    // Flipping asked for but a one-page mode; or not asked for in a two-page mode.
    CONFIG_PAGE_FLIP = pages == 1;
    CONFIG_VIEWPORT_SIZE = 8;
    area(160, 120);
    BITMAP *first = page_flip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PAGE_FLIP_H, 0);
    EXPECT_EQ(first->w, 320);
    EXPECT_EQ(page_flip(), first);
    // A two-page screen is told once to show page 0, although page_flip() has run twice. With a
    // single page there is nothing to select.
    EXPECT_EQ(SHOWN.size(), pages == 2 ? 1u : 0u);
    EXPECT_EQ(getpixel(QX_SCREEN, 0, 0), 0);
    QX_VIEWPORT_PARTS.init_waves = [] { WAVE_INITS++; };
    qx_viewport_register_change(1);
    page_flip();
    EXPECT_EQ(WAVE_INITS, 1);
    // The frame lies outside a full-screen viewport; with a smaller room it shows.
    QX_VIEWPORT_PARTS.room = [](int *x, int *y, int *w, int *h) {
      *x = 0;
      *y = 14;
      *w = 320;
      *h = 226;
    };
    qx_viewport_register_change(1);
    page_flip();
    EXPECT_EQ(getpixel(QX_SCREEN, 100, 13), QX_VIEWPORT_FRAME_COLOR);
    EXPECT_EQ(NEXT_SCREEN->h, 226);
    page_flip();
    EXPECT_EQ(WAVE_INITS, 2);
    last_flip();
    EXPECT_EQ(NEXT_SCREEN, nullptr);
    SHOWN.clear();
    WAVE_INITS = 0;
  }
  // No screen: no viewport, so the battle is not played.
  EXPECT_EQ(page_flip(), nullptr);
}

TEST_F(viewport, battle_picture_stretched_or_through_the_waves) {
  memory_screen s(320, 240, 1);
  CONFIG_VIEWPORT_SIZE = 0;
  area(40, 30);
  QX_VIEWPORT_PARTS.room = [](int *x, int *y, int *w, int *h) {
    *x = *y = 0;
    *w = 80;
    *h = 60;
  };
  // Setting 8 makes the viewport the full 80x60 room, exactly twice the 40x30 area, so each area
  // pixel covers 2x2. It has to be set before page_flip() works out the size.
  CONFIG_VIEWPORT_SIZE = 8;
  ASSERT_NE(page_flip(), nullptr);
  QX_VIEWPORT_PARTS.draw_waves = [] { WAVE_DRAWS++; };
  CONFIG_WAVE_ON = 1;
  for (int &a : CONFIG_WAVE_AMPLI) a = 0;
  display_area();
  EXPECT_EQ(WAVE_DRAWS, 0);
  for (int y = 0; y < 60; y++)
    for (int x = 0; x < 80; x++) ASSERT_EQ(getpixel(NEXT_SCREEN, x, y), getpixel(CURRENT_AREA_DISP, x / 2, y / 2));
  // One component with an amplitude is enough to choose the waves. With all at zero the picture is
  // simply stretched, even with waves switched on.
  CONFIG_WAVE_AMPLI[3] = 1;
  display_area();
  EXPECT_EQ(WAVE_DRAWS, 1);
  CONFIG_WAVE_ON = 0;
  display_area();
  EXPECT_EQ(WAVE_DRAWS, 1);
}

TEST_F(viewport, back_image_fills_the_page_being_drawn) {
  memory_screen s(64, 48, 2);
  CONFIG_PAGE_FLIP = 1;
  area(16, 12);
  bitmap_ptr back(create_bitmap_ex(8, 2, 2));
  putpixel(back.get(), 0, 0, 20);
  putpixel(back.get(), 1, 0, 21);
  putpixel(back.get(), 0, 1, 22);
  putpixel(back.get(), 1, 1, 23);
  BACK_IMAGE = back.get();
  page_flip();  // drawing the lower page
  display_back_image();
  EXPECT_EQ(getpixel(QX_SCREEN, 0, 48), 20);
  EXPECT_EQ(getpixel(QX_SCREEN, 63, 48), 21);
  EXPECT_EQ(getpixel(QX_SCREEN, 0, 95), 22);
  EXPECT_EQ(getpixel(QX_SCREEN, 63, 95), 23);
  EXPECT_EQ(getpixel(QX_SCREEN, 0, 0), 0);
  BACK_IMAGE = nullptr;
  display_back_image();  // no image: nothing
}

// With one page the window shows the page while it is drawn: a repaint for the info bar paints
// the background around the viewport's frame, on the page being drawn, and never where the
// battle is.
TEST_F(viewport, the_background_goes_around_the_viewport_never_over_it) {
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    memory_screen s(64, 48, pages);
    CONFIG_PAGE_FLIP = pages == 2;
    QX_VIEWPORT_PARTS = {nullptr, nullptr, nullptr};
    QX_VIEWPORT_PARTS.room = [](int *x, int *y, int *w, int *h) {
      *x = 0;
      *y = 8;
      *w = 64;
      *h = 40;
    };
    CONFIG_VIEWPORT_SIZE = 0;
    area(16, 12);
    bitmap_ptr back(create_bitmap_ex(8, 2, 2));
    clear_to_color(back.get(), 20);
    BACK_IMAGE = back.get();
    page_flip();
    const int top = PAGE_FLIP_H;
    clear_to_color(QX_SCREEN, 9);  // what the window showed before, on the page being drawn
    bitmap_ptr before(create_bitmap_ex(8, QX_SCREEN->w, QX_SCREEN->h));
    blit(QX_SCREEN, before.get(), 0, 0, 0, 0, QX_SCREEN->w, QX_SCREEN->h);
    qx_back_image_around_viewport();
    for (int y = 0; y < QX_SCREEN->h; y++)
      for (int x = 0; x < 64; x++) {
        const bool page = y >= top && y < top + 48;
        const bool frame = x >= VIEWPORT_X - 1 && x <= VIEWPORT_X + VIEWPORT_W && y >= top + VIEWPORT_Y - 1 &&
                           y <= top + VIEWPORT_Y + VIEWPORT_H;
        ASSERT_EQ(getpixel(QX_SCREEN, x, y), page && !frame ? 20 : getpixel(before.get(), x, y)) << x << "," << y;
      }
    int cl, ct, cr, cb;
    get_clip_rect(QX_SCREEN, &cl, &ct, &cr, &cb);
    EXPECT_EQ(ct, pages == 2 ? top : 0);  // the page's clipping is back
    BACK_IMAGE = nullptr;
  }
}

TEST_F(viewport, debug_views_through_the_viewport) {
  qx_data_test_init();
  make_pool(8);
  RAW_MAP[0] = qx_framed_map(64, 48);
  ASSERT_NE(RAW_MAP[0], nullptr);
  RAW_MAP_ORDERED[0] = RAW_MAP[0];
  RAW_MAP_NUMBER = 1;
  QX_BATTLE_SETUP.map = {0, 127, 120, 0, 0, 1};  // the first map, black walls on white
  QX_CONFIG_CURRENT_RULES.min_map_res = 0;
  bitmap_ptr map = draw_framed(64, 48);
  build_battle_area(map.get());
  COLORS_PER_TEAM = 64;
  COLOR_FIRST_ENTRY[1] = 192;
  area(64, 48);

  memory_screen s(128, 96, 1);
  CONFIG_VIEWPORT_SIZE = 8;
  ASSERT_NE(page_flip(), nullptr);  // the viewport twice the area's size
  display_gradient(1);
  bitmap_ptr grad(create_gradient_bitmap(1));
  for (int y = 0; y < 96; y += 5)
    for (int x = 0; x < 128; x += 5) ASSERT_EQ(getpixel(NEXT_SCREEN, x, y), getpixel(grad.get(), x / 2, y / 2));
  EXPECT_EQ(getpixel(NEXT_SCREEN, 0, 0), 16);  // wall
  EXPECT_EQ(getpixel(NEXT_SCREEN, 60, 40), 192 + (QX_GRADIENT_UNREACHED * 2) % 64);

  display_mesh(0);
  bitmap_ptr mesh(create_mesh_bitmap(0));
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->w, 64);
  for (int y = 0; y < 96; y += 3)
    for (int x = 0; x < 128; x += 3) ASSERT_EQ(getpixel(NEXT_SCREEN, x, y), getpixel(mesh.get(), x / 2, y / 2));
  const int cell_colour = getpixel(NEXT_SCREEN, 60, 40);
  EXPECT_GE(cell_colour, 96);
  EXPECT_LE(cell_colour, 100);
  display_mesh(1);
  EXPECT_EQ(getpixel(NEXT_SCREEN, 60, 40), 96 + area_at(30, 20)->cell % 32);

  // The battle loop's frame draws the view the typed words chose.
  qx_viewport_install();
  for (int view : {2, 7, 0}) {
    clear_to_color(NEXT_SCREEN, 3);
    GRAD_TO_DISP = view;
    QX_BATTLE_DISPLAY.frame();
    bitmap_ptr want(view == 2 ? create_gradient_bitmap(1) : view == 7 ? create_mesh_bitmap(0) : nullptr);
    if (want == nullptr) {
      EXPECT_EQ(getpixel(NEXT_SCREEN, 61, 41), getpixel(CURRENT_AREA_DISP, 30, 20)) << view;
    } else {
      EXPECT_EQ(getpixel(NEXT_SCREEN, 61, 41), getpixel(want.get(), 30, 20)) << view;
    }
  }
  qx_map_free_raw(RAW_MAP[0]);
}
