// The option menus' labels, made from the options as the menus show them.
#include <gtest/gtest.h>

#include <string>

#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/lang/lang.h"
#include "game/menu/graphics.h"
#include "game/menu/rules.h"
#include "game/menu/speeds.h"

namespace {

struct Labels : ::testing::Test {
  void SetUp() override {
    qx_lang_init();
    load_default_options();
    CONFIG_LANGUAGE = QX_LANG_ENGLISH;
  }
  void TearDown() override { load_default_options(); }
};

TEST_F(Labels, ModeLabelsNameEachModeAndTheMenuOrGame) {
  const char *expected[] = {"320x240", "360x240", "640x480", "800x600", "1024x768"};
  for (int m = 0; m < 5; m++) {
    CONFIG_GFX_MENU = m;
    CONFIG_GFX_GAME = 4 - m;
    EXPECT_EQ(std::string("Menu:") + expected[m], get_menu_res_str());
    EXPECT_EQ(std::string("Game:") + expected[4 - m], get_game_res_str());
  }
  // A mode outside the table is named by the nearer end, never read past it.
  char label[30];
  qx_mode_label(label, sizeof label, "Menu", 7);
  EXPECT_STREQ("Menu:1024x768", label);
  qx_mode_label(label, sizeof label, "Menu", -3);
  EXPECT_STREQ("Menu:320x240", label);
  // A long word is cut, not written past the buffer.
  qx_mode_label(label, 8, "Menuuuuuuuuuuuuu", 2);
  EXPECT_STREQ("Menuuuu", label);
  CONFIG_LANGUAGE = QX_LANG_FRENCH;
  EXPECT_EQ(std::string(qx_lang_string(QX_TEXT_GRAPHICS_MENU)) + ":640x480", (CONFIG_GFX_MENU = 2, get_menu_res_str()));
}

TEST_F(Labels, TimeLabelRunsFromFifteenSecondsToAnHour) {
  const char *expected[17] = {"00:15", "00:30", "00:45", "01:00", "01:30", "02:00", "02:30", "03:00", "04:00",
                              "05:00", "06:00", "08:00", "10:00", "15:00", "20:00", "30:00", "60:00"};
  char label[QX_TIME_LABEL_SIZE];
  for (int t = 0; t <= 16; t++) {
    qx_rules_set_time(t, label);
    EXPECT_EQ(std::string("Time    ") + expected[t], label) << t;
    EXPECT_EQ(t, CONFIG_GAME_TIME);
    EXPECT_EQ(t, QX_CONFIG_CURRENT_RULES.game_time);
  }
  // Every language keeps the time at its column.
  for (int lang = 0; lang < QX_LANG_NUMBER; lang++) {
    CONFIG_LANGUAGE = lang;
    qx_rules_set_time(8, label);
    EXPECT_STREQ("04:00", label + 8) << lang;
  }
}

TEST_F(Labels, CursorAndMinimumSizeLabels) {
  char cis[QX_CIS_LABEL_SIZE], mmr[QX_MMR_LABEL_SIZE];
  const char *cursor[] = {"Cursor x1", "Cursor x2", "Cursor x3"};
  for (int s = 0; s < 3; s++) {
    CONFIG_CURSOR_INCREASE_SPEED = s;
    write_cis_setting(cis);
    EXPECT_STREQ(cursor[s], cis);
  }
  const char *min[] = {"Min 0x0",     "Min 80x60",   "Min 120x90",  "Min 160x120", "Min 200x150",
                       "Min 240x180", "Min 320x240", "Min 480x360", "Min 640x480"};
  for (int s = 0; s <= 8; s++) {
    CONFIG_MIN_MAP_RES = s;
    write_mmr_setting(mmr);
    EXPECT_STREQ(min[s], mmr);
  }
  // A rule read from the file outside its range names the nearer end of the table.
  CONFIG_MIN_MAP_RES = 1000;
  write_mmr_setting(mmr);
  EXPECT_STREQ("Min 640x480", mmr);
}

TEST_F(Labels, RulesDefaultsBringBackTheRulesAndTheirLabels) {
  char time[QX_TIME_LABEL_SIZE], cis[QX_CIS_LABEL_SIZE], mmr[QX_MMR_LABEL_SIZE];
  CONFIG_GAME_TIME = 16;
  CONFIG_FIGHTER_NUMBER = 3;
  CONFIG_CURSOR_INCREASE_SPEED = 2;
  CONFIG_MIN_MAP_RES = 0;
  CONFIG_FIGHTER_ATTACK = CONFIG_FIGHTER_DEFENSE = CONFIG_FIGHTER_NEW_HEALTH = CONFIG_NUMBER_INFLUENCE = 1;
  CONFIG_CPU_ADVANTAGE = 4;
  CONFIG_CPU_VS_HUMAN = 2;
  CONFIG_ASM_ALGORITHM = 0;
  CONFIG_ALLOW_NETWORK_BOTS = 1;
  QX_CONFIG_CURRENT_RULES.game_time = 16;
  qx_rules_defaults();
  start_play_time();
  qx_rules_time_label(time);
  write_cis_setting(cis);
  write_mmr_setting(mmr);
  EXPECT_STREQ("Time    04:00", time);
  EXPECT_STREQ("Cursor x1", cis);
  EXPECT_STREQ("Min 200x150", mmr);
  EXPECT_EQ(16, CONFIG_FIGHTER_NUMBER);
  EXPECT_EQ(8, QX_CONFIG_CURRENT_RULES.game_time);
  const int advanced[] = {CONFIG_FIGHTER_ATTACK, CONFIG_FIGHTER_DEFENSE, CONFIG_FIGHTER_NEW_HEALTH,
                          CONFIG_NUMBER_INFLUENCE};
  for (int v : advanced) EXPECT_EQ(8, v);
  EXPECT_EQ(0, CONFIG_CPU_ADVANTAGE);
  EXPECT_EQ(1, CONFIG_CPU_VS_HUMAN);
  EXPECT_EQ(1, CONFIG_ASM_ALGORITHM);
  EXPECT_EQ(0, CONFIG_ALLOW_NETWORK_BOTS);
}

TEST_F(Labels, SpeedLabelsForEverySetting) {
  const char *frames[] = {"No fps limit", "100 frames/s", "66 frames/s", "50 frames/s", "40 frames/s",
                          "30 frames/s",  "25 frames/s",  "18 frames/s", "10 frames/s"};
  const char *rounds[] = {"No rps limit", "1000 rounds/s", "500 rounds/s", "200 rounds/s", "100 rounds/s",
                          "66 rounds/s",  "50 rounds/s",   "30 rounds/s",  "20 rounds/s"};
  char label[QX_SPEED_LABEL_SIZE];
  for (int s = 0; s <= 8; s++) {
    CONFIG_FRAMES_PER_SEC_LIMIT = s;
    CONFIG_ROUNDS_PER_SEC_LIMIT = s;
    write_fps_setting(label);
    EXPECT_STREQ(frames[s], label);
    write_rps_setting(label);
    EXPECT_STREQ(rounds[s], label);
  }
}

}  // namespace
