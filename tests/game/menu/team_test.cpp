// The team choice screen's layout and what its buttons do to the team options.
#include <gtest/gtest.h>

#include "game/core/config.h"
#include "game/lang/lang.h"
#include "game/menu/team.h"

namespace {

struct Team : ::testing::Test {
  void SetUp() override {
    qx_lang_init();
    load_default_options();
  }
  void TearDown() override { load_default_options(); }
};

TEST_F(Team, PanelAt640x480) {
  const qx_team_panel p = qx_team_panel_at(0, 640, 480);
  EXPECT_EQ(88, p.px);
  EXPECT_EQ(56, p.py);
  EXPECT_EQ(96, p.x1);
  EXPECT_EQ(64, p.y1);
  EXPECT_EQ(140, p.rw);
  EXPECT_EQ(28, p.rh);
  EXPECT_EQ(11, p.cw);
  const qx_team_panel q = qx_team_panel_at(5, 640, 480);
  EXPECT_EQ(400, q.px);
  EXPECT_EQ(242, q.py);
}

TEST_F(Team, ColourTakenFromAnotherSlotIsSwapped) {
  // Defaults: 0, 4, 8, 6, 10, 3.
  EXPECT_EQ(0, qx_team_choose_color(3, 0));
  EXPECT_EQ(0, CONFIG_TEAM_COLOR[3]);
  EXPECT_EQ(6, CONFIG_TEAM_COLOR[0]);
  // The slot's own colour changes nothing.
  EXPECT_EQ(-1, qx_team_choose_color(3, 0));
  EXPECT_EQ(0, CONFIG_TEAM_COLOR[3]);
  // A free colour is just taken.
  EXPECT_EQ(-1, qx_team_choose_color(1, 11));
  EXPECT_EQ(11, CONFIG_TEAM_COLOR[1]);
  int seen[12] = {};
  for (int t = 0; t < QX_TEAM_NUMBER; t++) seen[CONFIG_TEAM_COLOR[t]]++;
  for (int c : seen) EXPECT_LE(c, 1);
}

TEST_F(Team, ControlTypeCyclesAndUnknownTypesShowQuestionMarks) {
  EXPECT_EQ(1, qx_team_next_control(0));
  EXPECT_EQ(2, qx_team_next_control(1));
  EXPECT_EQ(0, qx_team_next_control(2));
  EXPECT_EQ(0, qx_team_next_control(7));
  EXPECT_EQ(0, qx_team_next_control(-1));
  EXPECT_STREQ("Off", qx_team_control_label(0));
  EXPECT_STREQ("Human", qx_team_control_label(1));
  EXPECT_STREQ("Cpu", qx_team_control_label(2));
  EXPECT_STREQ("???", qx_team_control_label(3));
}

TEST_F(Team, PanelShowsTheTeamColourOnlyWhileItPlays) {
  CONFIG_TEAM_COLOR[2] = 7;
  CONFIG_CONTROL_TYPE[2] = 0;
  EXPECT_EQ(16, qx_team_box_color(2));
  CONFIG_CONTROL_TYPE[2] = 1;
  EXPECT_EQ(198, qx_team_box_color(2));
  CONFIG_CONTROL_TYPE[2] = 9;
  EXPECT_EQ(198, qx_team_box_color(2));
}

}  // namespace
