// The wave effect: its tables, and the plain and the fast copier giving the same pixels.
#include "game/view/wavefx.h"

#include <cstdlib>
#include <vector>

#include "game/battle/kernels/wave_line.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/view/gfxmode.h"
#include "tests/support/core_util.h"

namespace {

struct waves : ::testing::Test {
  void SetUp() override {
    qx_test_allegro_none();
    qx_wave_reset();
    GLOBAL_TICKER = 0;
    for (int c = 0; c < QX_WAVE_COMPONENTS; c++) {
      CONFIG_WAVE_NUMBER[c] = 2;
      CONFIG_WAVE_AMPLI[c] = 8;
      CONFIG_WAVE_SPEED[c] = 6 + c;
    }
  }
  void TearDown() override { qx_wave_reset(); }
};

std::vector<int> wave_line(int n, int waves, int amplitude, int speed = 8) {
  std::vector<int> out(static_cast<size_t>(n), -7);
  create_wave_line(out.data(), n, waves, amplitude, speed);
  return out;
}

// First and last nonzero entries.
std::pair<int, int> wave_extent(const std::vector<int> &t) {
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(t.size()); i++)
    if (t[static_cast<size_t>(i)] != 0) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

TEST_F(waves, waves_fit_the_length_and_leave_zero_margins) {
  struct row {
    int n, waves;
    // The waves fill m to m + L - 1; both edges start from 0, so the nonzero entries run from
    // m + 1 to m + L - 2. -1: an all-zero table.
    int first, last;
  };
  const row rows[] = {
      {320, 2, 54, 263},  // p = 106: m = 53, L = 212
      {320, 4, 43, 274},  // 319/5 = 63 is too short, 319/4 = 79: 3 waves of 78, m = 42
      {320, 0, -1, -1},   {320, -5, -1, -1}, {64, 1, -1, -1},  // 63/2 = 31: no wave fits
      {130, 1, 33, 94},   {2, 4, -1, -1},    {1, 4, -1, -1},   // 129/2 = 64: m = 32, L = 64
  };
  for (const row &r : rows) {
    const auto extent = wave_extent(wave_line(r.n, r.waves, 8 * 320));
    EXPECT_EQ(extent.first, r.first) << r.n << " " << r.waves;
    EXPECT_EQ(extent.second, r.last) << r.n << " " << r.waves;
  }
}

TEST_F(waves, tables_of_one_or_two_entries_write_nothing_outside) {
  for (int n : {1, 2}) {
    std::vector<int> buf(8, 12345);
    create_wave_line(buf.data() + 2, n, 4, 16 * 1000, 8);
    for (int i = 0; i < 8; i++) EXPECT_EQ(buf[static_cast<size_t>(i)], (i >= 2 && i < 2 + n) ? 0 : 12345) << n << " " << i;
  }
}

TEST_F(waves, the_period_follows_the_speed_and_survives_a_missing_screen) {
  EXPECT_EQ(qx_wave_period(106, 8, 320), 25 * 106);
  EXPECT_EQ(qx_wave_period(106, 0, 320), (fixsqrt(fixsqrt(65536)) / 2 / 320) * 106);
  EXPECT_EQ(qx_wave_period(106, 8, 0), 1);
  EXPECT_EQ(qx_wave_period(106, 16, 1024), 2 * 106);
  EXPECT_EQ(qx_wave_period(106, 16, 5000), 1);  // q / 2 / w rounds to 0
}

TEST_F(waves, big_areas_scale_the_waves_without_overflow) {
  // Amplitude 16 over a 640-wide area on a 320-wide viewport with 2 waves: A = 791,378, and
  // A * 3217 passes 32 bits.
  for (int ticker : {0, 1234, 99999}) {
    GLOBAL_TICKER = ticker;
    const std::vector<int> big = wave_line(320, 2, 16 * 640), half = wave_line(320, 2, 8 * 640);
    int strong = 0;
    for (size_t i = 0; i < big.size(); i++) {
      EXPECT_LE(std::abs(big[i] - 2 * half[i]), 4 + std::abs(big[i]) / 100) << i;
      strong += std::abs(big[i]) > 1000;
    }
    EXPECT_GT(strong, 100);
  }
}

TEST_F(waves, cross_waves_fade_in_over_the_margin) {
  CONFIG_WAVE_AMPLI[0] = 6;  // margin (6 + 8) / 4 + 1 = 4
  qx_wave_init(20, 15);
  EXPECT_EQ(DISTORSION_W, 4);
  EXPECT_EQ(DISTORSION_H, 5);
  const int want[20] = {0, 1, 2, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0, 0};
  for (int x = 0; x < 20; x++) EXPECT_EQ(WAVE_SHAPE_X_CORRES[x], WAVE_SHAPE_HX[want[x]]) << x;
  EXPECT_EQ(WAVE_SHAPE_Y_CORRES[7], WAVE_SHAPE_WY[6]);
  EXPECT_EQ(WAVE_SHAPE_Y_CORRES[14], WAVE_SHAPE_WY[0]);
  // Margins from out-of-range settings stay inside the tables.
  for (int c = 0; c < QX_WAVE_COMPONENTS; c++) CONFIG_WAVE_AMPLI[c] = 1000;
  qx_wave_init(3, 2);
  EXPECT_EQ(DISTORSION_W, 9);
  EXPECT_EQ(DISTORSION_H, 9);
  for (int x = 0; x < 3; x++) EXPECT_EQ(WAVE_SHAPE_X_CORRES[x], WAVE_SHAPE_HX[0]);
}

// An area picture framed by a guard band of colour 255 that the picture itself never uses: a
// read outside the picture would show it in the target.
struct guarded_area {
  static constexpr int G = 16;
  BITMAP *parent, *area;
  guarded_area(int w, int h, unsigned seed) {
    parent = create_bitmap_ex(8, w + 2 * G, h + 2 * G);
    clear_to_color(parent, 255);
    area = create_sub_bitmap(parent, G, G, w, h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) area->line[y][x] = static_cast<unsigned char>((x * 7 + y * 13 + seed) % 251);
  }
  ~guarded_area() {
    destroy_bitmap(area);
    destroy_bitmap(parent);
  }
};

TEST_F(waves, plain_and_fast_copiers_give_the_same_pixels_and_stay_inside_the_picture) {
  struct row {
    int aw, ah, tw, th;
    int waves, ampli;  // the same for all four components; -1: each its own
  };
  const row rows[] = {
      {320, 200, 320, 240, 2, 8}, {640, 480, 320, 240, 4, 16}, {200, 700, 640, 480, 3, 12},
      {1500, 90, 1024, 768, 4, 16}, {64, 64, 97, 61, 1, 5},     {300, 300, 2, 2, 4, 16},
      {50, 900, 1, 300, 2, 16},   {900, 40, 1024, 1, 2, 16},  {400, 300, 333, 251, -1, -1},
      {7, 5, 640, 480, 4, 16},
  };
  srandom(11);
  for (const row &r : rows) {
    for (int c = 0; c < QX_WAVE_COMPONENTS; c++) {
      CONFIG_WAVE_NUMBER[c] = r.waves >= 0 ? r.waves : static_cast<int>(random() % 5);
      CONFIG_WAVE_AMPLI[c] = r.ampli >= 0 ? r.ampli : static_cast<int>(random() % 17);
      CONFIG_WAVE_SPEED[c] = static_cast<int>(random() % 17);
    }
    guarded_area a(r.aw, r.ah, static_cast<unsigned>(r.aw));
    BITMAP *plain = create_bitmap_ex(8, r.tw, r.th), *fast = create_bitmap_ex(8, r.tw, r.th);
    qx_wave_init(r.tw, r.th);
    for (int ticker : {0, 777, 123456}) {
      GLOBAL_TICKER = ticker;
      clear_to_color(plain, 254);
      clear_to_color(fast, 253);
      qx_wave_draw(plain, a.area, 0);
      qx_wave_draw(fast, a.area, 1);
      int differ = 0, guard = 0;
      for (int y = 0; y < r.th; y++)
        for (int x = 0; x < r.tw; x++) {
          differ += plain->line[y][x] != fast->line[y][x];
          guard += plain->line[y][x] == 255;
        }
      EXPECT_EQ(differ, 0) << r.aw << "x" << r.ah << " -> " << r.tw << "x" << r.th << " at " << ticker;
      EXPECT_EQ(guard, 0) << r.aw << "x" << r.ah << " -> " << r.tw << "x" << r.th << " at " << ticker;
      EXPECT_EQ(plain->line[0][0], a.area->line[0][0]);  // each row starts at its source row's start
    }
    destroy_bitmap(plain);
    destroy_bitmap(fast);
  }
}

// The waves travel with the play time; without a video mode the period is 1 ms and they stand.
TEST_F(waves, the_picture_moves_with_the_play_time_only_on_a_screen) {
  BITMAP *page = create_bitmap_ex(8, 320, 240);
  guarded_area a(320, 240, 3);
  BITMAP *t1 = create_bitmap_ex(8, 320, 240), *t2 = create_bitmap_ex(8, 320, 240);
  for (bool on_screen : {false, true}) {
    QX_SCREEN = on_screen ? page : nullptr;
    QX_SCREEN_W = on_screen ? 320 : 0;
    qx_wave_init(320, 240);
    GLOBAL_TICKER = 0;
    qx_wave_draw(t1, a.area, 1);
    GLOBAL_TICKER = 700;
    qx_wave_draw(t2, a.area, 1);
    int differ = 0;
    for (int y = 0; y < 240; y++)
      for (int x = 0; x < 320; x++) differ += t1->line[y][x] != t2->line[y][x];
    if (on_screen) {
      EXPECT_GT(differ, 1000);
    } else {
      EXPECT_EQ(differ, 0);
    }
  }
  destroy_bitmap(t1);
  destroy_bitmap(t2);
  qx_gfx_reset();
  destroy_bitmap(page);
}

}  // namespace

namespace {

TEST_F(waves, waves_displace_the_picture_against_the_plain_scan) {
  guarded_area a(320, 240, 5);
  BITMAP *flat = create_bitmap_ex(8, 320, 240), *wavy = create_bitmap_ex(8, 320, 240);
  for (int c = 0; c < QX_WAVE_COMPONENTS; c++) CONFIG_WAVE_AMPLI[c] = 0;
  qx_wave_init(320, 240);
  qx_wave_draw(flat, a.area, 1);
  int moved = 0;
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 320; x++) moved += flat->line[y][x] != a.area->line[y][x];
  EXPECT_EQ(moved, 0);  // no amplitude: the picture one to one
  for (int c = 0; c < QX_WAVE_COMPONENTS; c++) CONFIG_WAVE_AMPLI[c] = 16;
  qx_wave_init(320, 240);
  qx_wave_draw(wavy, a.area, 1);
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 320; x++) moved += wavy->line[y][x] != a.area->line[y][x];
  EXPECT_GT(moved, 320 * 240 / 4);
  destroy_bitmap(flat);
  destroy_bitmap(wavy);
}

}  // namespace
