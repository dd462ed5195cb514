/*
 * Checks how check_config_range corrects settings that are out of range, through its result, the
 * values it leaves and what it prints. A map or texture choice is replaced silently with result 1,
 * while a bad rule is clamped with an error line and result 0. Options, rules and the loaded
 * counts are globals, so the fixture resets them before each test.
 */
#include "game/app/startup.h"
#include "game/core/config.h"

#include <string>

#include "game/data/dat.h"
#include "tests/support/core_util.h"

namespace {

struct range_check : ::testing::Test {
  void SetUp() override {
    load_default_options();
    qx_config_set_current_rules_to_default();
    RAW_MAP_NUMBER = 40;
    RAW_TEXTURE_NUMBER = 30;
  }
  int run(std::string *log) {
    testing::internal::CaptureStdout();
    const int r = check_config_range();
    *log = testing::internal::GetCapturedStdout();
    return r;
  }
};

TEST_F(range_check, map_and_texture_choices_beyond_the_loaded_data) {
  struct choice_case {
    int *option;
    int value, want;
  };
  // With 40 maps, 39 is the last valid choice. With 30 textures, 157 is still kept and 158 is not,
  // and the two layers have different replacements.
  const choice_case cases[] = {
      {&CONFIG_LEVEL_MAP, 40, 19},  {&CONFIG_LEVEL_MAP, 39, 39},  {&CONFIG_LEVEL_MAP, 0, 0},
      {&CONFIG_LEVEL_FG, 157, 157}, {&CONFIG_LEVEL_FG, 158, 120}, {&CONFIG_LEVEL_BG, 157, 157},
      {&CONFIG_LEVEL_BG, 200, 127},
  };
  for (const choice_case &c : cases) {
    // Undoes the previous case's change.
    SetUp();
    *c.option = c.value;
    std::string log;
    EXPECT_EQ(run(&log), 1);
    EXPECT_EQ(*c.option, c.want) << c.value;
    EXPECT_EQ(log, "");
  }
  // With no maps loaded even the replacement 19 would be out of range, so the choice drops to 0.
  RAW_MAP_NUMBER = 0;
  CONFIG_LEVEL_MAP = 5;
  std::string log;
  run(&log);
  EXPECT_EQ(CONFIG_LEVEL_MAP, 0);
}

TEST_F(range_check, out_of_range_rules_are_clamped_and_logged_once) {
  CONFIG_FIGHTER_ATTACK = 40;
  CONFIG_GAME_TIME = -3;
  qx_config_set_current_rules_to_default();
  std::string log;
  EXPECT_EQ(run(&log), 0);
  EXPECT_EQ(log,
            "Error: fighter_attack is > 40, and should be <= 16\n"
            "Error: game_time is -3, and should be >= 0\n");
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.fighter_attack, 16);
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.game_time, 0);
  // The next local battle copies the options again: they must be in range too.
  qx_config_set_current_rules_to_default();
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.fighter_attack, 16);
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.game_time, 0);
  // Nothing is left to correct, so the result turns from 0 to 1.
  EXPECT_EQ(run(&log), 1);
  EXPECT_EQ(log, "");
}

}  // namespace
