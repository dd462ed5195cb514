// The map choice screen's number reading, wrap-around, layout and level option range.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/config.h"
#include "game/data/dat.h"
#include "game/menu/level.h"

namespace {

struct Level : ::testing::Test {
  int maps = 0, textures = 0;
  void SetUp() override {
    maps = RAW_MAP_NUMBER;
    textures = RAW_TEXTURE_NUMBER;
    RAW_MAP_NUMBER = 10;
    RAW_TEXTURE_NUMBER = 5;
  }
  void TearDown() override {
    RAW_MAP_NUMBER = maps;
    RAW_TEXTURE_NUMBER = textures;
    load_default_options();
  }
};

TEST_F(Level, TypedMapNumbersAreOneBasedAndRangeChecked) {
  struct {
    const char *text;
    int chosen;
  } cases[] = {{"1", 0},   {"10", 9}, {"5", 4},  {"0", 3},   {"11", 3},
               {"-1", 3},  {"", 3},   {"x", 3},  {"99999999999999999999999999999999", 3},
               {"-99999999999999999999999999999999", 3}};
  for (const auto &c : cases) EXPECT_EQ(c.chosen, qx_level_typed_map(c.text, 3)) << c.text;
}

TEST_F(Level, TypedTextureNumbersTakePlainColoursAndLoadedTextures) {
  struct {
    const char *text;
    int chosen;
  } cases[] = {{"1", 0},   {"128", 127}, {"129", 128}, {"133", 132}, {"134", 130},
               {"0", 130}, {"", 130},    {"-5", 130},  {"99999999999999999999999999999999", 130}};
  for (const auto &c : cases) EXPECT_EQ(c.chosen, qx_level_typed_texture(c.text, 130)) << c.text;
  // Without any texture only the plain colours can be typed.
  RAW_TEXTURE_NUMBER = 0;
  EXPECT_EQ(127, qx_level_typed_texture("128", 5));
  EXPECT_EQ(5, qx_level_typed_texture("129", 5));
}

TEST_F(Level, StepsWrapAroundBothEnds) {
  EXPECT_EQ(9, qx_level_step(0, -1, 9));
  EXPECT_EQ(0, qx_level_step(9, +1, 9));
  EXPECT_EQ(5, qx_level_step(4, +1, 9));
  EXPECT_EQ(3, qx_level_step(4, -1, 9));
  // A value left out of range (a plain colour on a texture slider) wraps too.
  EXPECT_EQ(0, qx_level_step(120, +1, 4));
  EXPECT_EQ(0, qx_level_step(INT_MAX, +1, 4));
  // One entry: every step stays on it.
  EXPECT_EQ(0, qx_level_step(0, +1, 0));
  EXPECT_EQ(0, qx_level_step(0, -1, 0));
}

TEST_F(Level, SlidersNeedTwoEntries) {
  EXPECT_FALSE(qx_level_slider_shown(0));
  EXPECT_FALSE(qx_level_slider_shown(1));
  EXPECT_TRUE(qx_level_slider_shown(2));
}

TEST_F(Level, LevelOptionsAreKeptWithinTheLoadedData) {
  RAW_TEXTURE_NUMBER = 0;
  RAW_MAP_NUMBER = 1;
  load_default_options();  // texture 135 and 131 do not exist without textures
  CONFIG_LEVEL_MAP = 4;
  qx_level_clamp_options();
  EXPECT_EQ(0, CONFIG_LEVEL_MAP);
  EXPECT_EQ(120, CONFIG_LEVEL_FG);
  EXPECT_EQ(127, CONFIG_LEVEL_BG);
  RAW_TEXTURE_NUMBER = 8;
  RAW_MAP_NUMBER = 10;
  load_default_options();
  qx_level_clamp_options();
  EXPECT_EQ(0, CONFIG_LEVEL_MAP);
  EXPECT_EQ(135, CONFIG_LEVEL_FG);
  EXPECT_EQ(131, CONFIG_LEVEL_BG);
}

TEST_F(Level, PreviewKeepsTheMapsProportions) {
  struct {
    int bw, bh;
    qx_rect r;
  } cases[] = {{200, 100, {0, 40, 320, 160}},  // twice as wide: 40 empty rows above and below
               {100, 200, {100, 0, 120, 240}},  // twice as high: 100 empty columns each side
               {400, 300, {0, 0, 320, 240}},
               {1, 1, {40, 0, 240, 240}},
               {0, 5, {0, 0, 0, 0}}};
  for (const auto &c : cases) {
    const qx_rect r = qx_level_fit(320, 240, c.bw, c.bh);
    EXPECT_EQ(c.r.x, r.x);
    EXPECT_EQ(c.r.y, r.y);
    EXPECT_EQ(c.r.w, r.w);
    EXPECT_EQ(c.r.h, r.h);
  }
}

TEST_F(Level, PaletteCellsAt640x480) {
  const qx_rect area{38, 134, 80, 118};  // virtual (19, 67) 40x59
  struct {
    int k;
    qx_rect r;
  } cases[] = {{0, {38, 134, 6, 7}},     {9, {110, 134, 6, 7}},  {10, {38, 143, 6, 7}},
               {119, {110, 233, 6, 7}},  {120, {38, 242, 14, 7}}, {121, {54, 242, 6, 7}},
               {126, {94, 242, 6, 7}},   {127, {102, 242, 14, 7}}};
  for (const auto &c : cases) {
    const qx_rect r = qx_palette_cell(c.k, area);
    EXPECT_EQ(c.r.x, r.x) << c.k;
    EXPECT_EQ(c.r.y, r.y) << c.k;
    EXPECT_EQ(c.r.w, r.w) << c.k;
    EXPECT_EQ(c.r.h, r.h) << c.k;
  }
}

}  // namespace
