// The cycling buttons of the advanced rules and controls menus, and the options hub's Defaults.
#include <gtest/gtest.h>

#include "game/core/config.h"
#include "game/data/dat.h"
#include "game/io/sound.h"
#include "game/menu/advanced.h"
#include "game/menu/controls.h"
#include "game/menu/options.h"
#include "game/menu/volume.h"

namespace {

TEST(Cycles, CpuVersusHumanComesBackAfterThreePresses) {
  for (int v = 0; v < 3; v++)
    EXPECT_EQ(v, qx_cpu_vs_human_next(qx_cpu_vs_human_next(qx_cpu_vs_human_next(v))));
  EXPECT_EQ(1, qx_cpu_vs_human_next(0));
  EXPECT_EQ(2, qx_cpu_vs_human_next(1));
  EXPECT_EQ(0, qx_cpu_vs_human_next(2));
  EXPECT_EQ(0, qx_cpu_vs_human_next(2147483647));
  const int texts[] = {68, 69, 70};
  for (int v = 0; v < 3; v++) EXPECT_EQ(texts[v], qx_cpu_vs_human_text(v));
  EXPECT_EQ(69, qx_cpu_vs_human_text(5));
}

TEST(Cycles, JoystickComesBackAfterFourPressesAndUnknownModesShowOff) {
  for (int m = 0; m < 4; m++)
    EXPECT_EQ(m, qx_joystick_next(qx_joystick_next(qx_joystick_next(qx_joystick_next(m)))));
  EXPECT_EQ(0, qx_joystick_next(3));
  EXPECT_EQ(0, qx_joystick_next(9));
  EXPECT_EQ(82, qx_joystick_text(9));
  const int texts[] = {82, 83, 84, 85};
  for (int m = 0; m < 4; m++) EXPECT_EQ(texts[m], qx_joystick_text(m));
}

TEST(Cycles, OptionsDefaultsSayWhenTheMenuModeMustChange) {
  const int maps = RAW_MAP_NUMBER, textures = RAW_TEXTURE_NUMBER;
  RAW_MAP_NUMBER = 1;
  RAW_TEXTURE_NUMBER = 0;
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
  RAW_MAP_NUMBER = maps;
  RAW_TEXTURE_NUMBER = textures;
  load_default_options();
}

TEST(Cycles, MenuWaterIsKeptOnLeaving) {
  slider_water(nullptr, 3);
  EXPECT_EQ(3, WATER_VOLUME.load());
  qx_volume_keep_water();
  EXPECT_EQ(3, CONFIG_WATER_VOLUME_MENU);
}

}  // namespace
