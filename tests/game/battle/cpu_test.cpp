// Computer players: target choice, the recorded path and its replay, waiting on an enemy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cstdlib>

#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/core/config.h"
#include "tests/support/battle_grid.h"

namespace {

class Computer : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(&QX_CONFIG_CURRENT_RULES, 0, sizeof QX_CONFIG_CURRENT_RULES);
    reset_all_cursor();
    reset_computer_path();
    GLOBAL_CLOCK = 2;
    srandom(7);
  }
  cursor &slot(int s, int team, int type, int x = 0, int y = 0) { return qx_place_cursor(s, team, type, x, y); }
};

TEST_F(Computer, TargetFilterFallsBackToAnyTeamThenToAnyFighter) {
  battle_grid g({"#######", "#.....#", "#######"});
  g.add(1, 1, 0);
  g.add(3, 1, 1);
  g.add(5, 1, 2);
  slot(0, 0, QX_CONTROL_CPU);
  slot(1, 1, QX_CONTROL_CPU);
  slot(2, 2, QX_CONTROL_HUMAN);
  int x = -1, y = -1;
  EXPECT_EQ(random_free_xy_by_control_type(&x, &y, 0, QX_CONTROL_HUMAN), 1);
  EXPECT_EQ(x, 5);  // the only human team's fighter
  EXPECT_EQ(random_free_xy_by_control_type(&x, &y, 0, QX_CONTROL_CPU), 1);
  EXPECT_EQ(x, 3);  // the other computer team; never the own one
  EXPECT_EQ(random_free_xy_by_control_type(&x, &y, 2, QX_CONTROL_HUMAN), 0);  // only itself
  for (int i = 0; i < 20; ++i) {
    random_free_xy_by_control_type(&x, &y, 1, 0);
    EXPECT_NE(x, 3);
  }
  // An army of the team alone: any fighter, its own included.
  battle_grid lone({"#####", "#...#", "#####"});
  lone.add(2, 1, 0);
  EXPECT_EQ(random_free_xy_by_control_type(&x, &y, 0, 0), 0);
  EXPECT_EQ(x, 2);
}

TEST_F(Computer, PathFollowsTheOwnGradientAndReplaysToTheTarget) {
  // A corridor; team 0's gradient falls towards its cursor at the west end.
  battle_grid g({"############", "#..........#", "############"});
  for (int x = 1; x <= 10; ++x) g.set_gradient(x, 1, 0, x);
  g.add(9, 1, 1);  // the only enemy
  cursor &k = slot(0, 0, QX_CONTROL_CPU, 1, 1);
  slot(1, 1, QX_CONTROL_HUMAN, 10, 1);
  EXPECT_EQ(get_computer_next_move(0), 0);  // the path is recorded, nothing replayed yet
  ASSERT_EQ(COMPUTER_PATH_SIZE[0], 8);
  EXPECT_EQ(COMPUTER_PATH_WAIT[0], 8);
  int x = k.x, y = k.y;
  for (int n = 0; n < 8; ++n) {
    int key = get_computer_next_move(0);
    EXPECT_EQ(key, QX_KEY_RIGHT);
    int d = cursor_key_dir(key);
    move_if_free(&x, &y, d);
  }
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 1);
}

TEST_F(Computer, WaitsOnAnEnemyForAsManyCallsAsThePathWasLong) {
  battle_grid g({"#####", "#...#", "#####"});
  g.add(2, 1, 1);
  slot(0, 0, QX_CONTROL_CPU, 2, 1);  // standing on the enemy
  slot(1, 1, QX_CONTROL_HUMAN, 3, 1);
  COMPUTER_PATH_WAIT[0] = 40;
  for (int n = 0; n < 40; ++n) ASSERT_EQ(get_computer_next_move(0), 0) << n;
  EXPECT_EQ(COMPUTER_PATH_WAIT[0], 0);
  EXPECT_EQ(COMPUTER_PATH_SIZE[0], 0);
  get_computer_next_move(0);  // the 41st call targets the enemy it stands on: empty path
  EXPECT_EQ(COMPUTER_PATH_SIZE[0], 0);
}

TEST_F(Computer, TargetInTheOwnCellGivesAStraightPath) {
  // One cell of side 2 at (2, 2); cursor and target in it.
  battle_grid g({"######", "######", "##22##", "##22##", "######", "######"});
  g.add(3, 3, 1);
  slot(0, 0, QX_CONTROL_CPU, 2, 2);
  slot(1, 1, QX_CONTROL_HUMAN, 3, 3);
  QX_CONFIG_CURRENT_RULES.cpu_vs_human = 0;
  get_computer_next_move(0);
  ASSERT_EQ(COMPUTER_PATH_SIZE[0], 1);  // max(|dx|, |dy|)
  EXPECT_EQ(get_computer_next_move(0), QX_KEY_DOWN | QX_KEY_RIGHT);
}

TEST_F(Computer, PathIntoAWallIsDropped) {
  // No gradient anywhere: the walk goes by the round's fallback direction into a wall.
  battle_grid g({"#######", "#.....#", "#######"});
  g.add(5, 1, 1);
  slot(0, 0, QX_CONTROL_CPU, 1, 1);
  slot(1, 1, QX_CONTROL_HUMAN, 5, 1);
  GLOBAL_CLOCK = 6;  // fallback direction 0: north, a wall
  EXPECT_EQ(get_computer_next_move(0), 0);
  EXPECT_EQ(COMPUTER_PATH_SIZE[0], 0);
  EXPECT_EQ(COMPUTER_PATH_WAIT[0], 0);
}

}  // namespace
