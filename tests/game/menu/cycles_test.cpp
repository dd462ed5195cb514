// The cycling buttons of the advanced rules and controls menus, and the options hub's Defaults.
#include <gtest/gtest.h>

#include <set>

#include "game/core/config.h"
#include "game/data/dat.h"
#include "game/io/sound.h"
#include "game/menu/advanced.h"
#include "game/menu/controls.h"
#include "game/menu/options.h"
#include "game/menu/volume.h"

namespace {

// The settings and data counts the menus read and write, at their start values around each test.
struct Cycles : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    qx_dat_reset();
    qx_sound_reset();
    load_default_options();
  }
};

TEST_F(Cycles, CpuVersusHumanComesBackAfterThreePresses) {
  for (int v = 0; v < 3; v++)
    EXPECT_EQ(v, qx_cpu_vs_human_next(qx_cpu_vs_human_next(qx_cpu_vs_human_next(v))));
  EXPECT_EQ(1, qx_cpu_vs_human_next(0));
  EXPECT_EQ(2, qx_cpu_vs_human_next(1));
  EXPECT_EQ(0, qx_cpu_vs_human_next(2));
  EXPECT_EQ(0, qx_cpu_vs_human_next(2147483647));
}

TEST_F(Cycles, JoystickComesBackAfterFourPresses) {
  for (int m = 0; m < 4; m++)
    EXPECT_EQ(m, qx_joystick_next(qx_joystick_next(qx_joystick_next(qx_joystick_next(m)))));
  EXPECT_EQ(0, qx_joystick_next(3));
  EXPECT_EQ(0, qx_joystick_next(9));
}

// The label of each value, values that no press gives included.
TEST_F(Cycles, EachValueShowsItsLabel) {
  struct row {
    qx_text_id (*label)(int);
    int value;
    qx_text_id text;
  } const ROWS[] = {
      {qx_cpu_vs_human_text, 0, QX_TEXT_ADVANCED_ALWAYS},
      {qx_cpu_vs_human_text, 1, QX_TEXT_ADVANCED_RANDOM},
      {qx_cpu_vs_human_text, 2, QX_TEXT_ADVANCED_NEVER},
      {qx_cpu_vs_human_text, 5, QX_TEXT_ADVANCED_RANDOM},
      {qx_network_bots_text, 0, QX_TEXT_ADVANCED_NO},
      {qx_network_bots_text, 1, QX_TEXT_ADVANCED_YES},
      {qx_algorithm_text, 0, QX_TEXT_ADVANCED_PORTABLE},
      {qx_algorithm_text, 1, QX_TEXT_ADVANCED_ASSEMBLY},
      {qx_joystick_text, 0, QX_TEXT_CONTROLS_JOYSTICK_OFF},
      {qx_joystick_text, 1, QX_TEXT_CONTROLS_TWO_JOYSTICKS},
      {qx_joystick_text, 2, QX_TEXT_CONTROLS_FOUR_BUTTONS},
      {qx_joystick_text, 3, QX_TEXT_CONTROLS_STANDARD},
      {qx_joystick_text, 9, QX_TEXT_CONTROLS_JOYSTICK_OFF},
      {qx_joystick_text, -1, QX_TEXT_CONTROLS_JOYSTICK_OFF},
  };
  for (const row &r : ROWS) EXPECT_EQ(r.label(r.value), r.text) << "value " << r.value;
  // A full round of presses shows a different label at each press.
  std::set<qx_text_id> cpu, joystick;
  for (int v = 0, i = 0; i < 3; v = qx_cpu_vs_human_next(v), i++) cpu.insert(qx_cpu_vs_human_text(v));
  for (int m = 0, i = 0; i < 4; m = qx_joystick_next(m), i++) joystick.insert(qx_joystick_text(m));
  EXPECT_EQ(cpu.size(), 3u);
  EXPECT_EQ(joystick.size(), 4u);
}

TEST_F(Cycles, OptionsDefaultsSayWhenTheMenuModeMustChange) {
  RAW_MAP_NUMBER = 1;
  load_default_options();
  EXPECT_FALSE(qx_options_defaults(CONFIG_GFX_MENU, CONFIG_FULLSCREEN));
  CONFIG_WATER_VOLUME_MENU = 0;
  WATER_VOLUME = 0;
  EXPECT_TRUE(qx_options_defaults(3, CONFIG_FULLSCREEN));
  EXPECT_TRUE(qx_options_defaults(CONFIG_GFX_MENU, 0));
  // The menu water follows at once; the level choice names a texture that exists.
  EXPECT_EQ(CONFIG_WATER_VOLUME_MENU, WATER_VOLUME.load());
  EXPECT_EQ(120, CONFIG_LEVEL_FG);
  EXPECT_EQ(127, CONFIG_LEVEL_BG);
}

TEST_F(Cycles, MenuWaterIsKeptOnLeaving) {
  slider_water(nullptr, 3);
  EXPECT_EQ(3, WATER_VOLUME.load());
  qx_volume_keep_water();
  EXPECT_EQ(3, CONFIG_WATER_VOLUME_MENU);
}

}  // namespace
