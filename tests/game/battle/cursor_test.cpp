// Cursors: keys to directions, wall slide, value decrease, sub-steps and the two seams.
#include <gtest/gtest.h>

#include <cstring>

#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/core/config.h"
#include "tests/support/battle_grid.h"

namespace {

// Scripted keys: HELD for slot 0, nothing for the others.
int HELD = 0;
int KEY_READS = 0;
int held(int slot) {
  ++KEY_READS;
  return slot == 0 ? HELD : 0;
}

class Cursors : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(&QX_CONFIG_CURRENT_RULES, 0, sizeof QX_CONFIG_CURRENT_RULES);
    reset_all_cursor();
    reset_computer_path();
    CURSOR_KEYS = {};
    CURSOR_KEYS.key_state = held;
    CURSOR_KEY_EXCHANGE = nullptr;
    QX_NETWORK_ERROR_DETECTED = 0;
    HELD = 0;
    KEY_READS = 0;
    GLOBAL_CLOCK = 2;
  }
  void TearDown() override { CURSOR_KEYS = {}; }
  cursor &human(int x, int y) {
    cursor &k = qx_place_cursor(0, 0, QX_CONTROL_HUMAN, x, y);
    k.value = QX_CURSOR_START_VALUE;
    return k;
  }
};

TEST_F(Cursors, KeyStatesGiveDirectionsAndOppositeKeysCancel) {
  // The direction is the sum of the held keys' steps: opposite keys cancel, and of three keys
  // the one without its opposite decides. Directions 1 N to 8 NW, clockwise; 0 stays.
  const int dir_dx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1}, dir_dy[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
  for (int ks = 0; ks < 16; ++ks) {
    const int dx = (ks & QX_KEY_RIGHT ? 1 : 0) - (ks & QX_KEY_LEFT ? 1 : 0);
    const int dy = (ks & QX_KEY_DOWN ? 1 : 0) - (ks & QX_KEY_UP ? 1 : 0);
    const int d = cursor_key_dir(ks);
    ASSERT_GE(d, 0) << ks;
    ASSERT_LE(d, 8) << ks;
    EXPECT_EQ(dir_dx[d], dx) << ks;
    EXPECT_EQ(dir_dy[d], dy) << ks;
  }
  EXPECT_EQ(cursor_key_dir(QX_KEY_UP | QX_KEY_DOWN | QX_KEY_LEFT), 7);  // west
  EXPECT_EQ(cursor_key_dir(1000 + 5), cursor_key_dir(5 + 1000 % 16));  // never out of the table
}

TEST_F(Cursors, MoveIfFreeWrapsDirectionsAndStopsAtWalls) {
  battle_grid g({"#####", "#...#", "#...#", "#####"});
  int x = 2, y = 1;
  EXPECT_EQ(move_if_free(&x, &y, -1), 1);  // -1 is west
  EXPECT_EQ(x, 1);
  EXPECT_EQ(move_if_free(&x, &y, 10), 0);  // 10 is north-east: wall
  EXPECT_EQ(move_if_free(&x, &y, 4), 1);   // south-east
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
}

TEST_F(Cursors, SlidesAlongAWallToTheNearestGap) {
  // Pushed north below a wall with a gap three pixels to the west.
  battle_grid g({"##########", "###.######", "#........#", "#........#", "##########"});
  cursor &k = human(6, 2);
  HELD = 1;  // up
  int xs[4];
  for (int r = 0; r < 4; ++r) {
    move_all_cursors();
    xs[r] = k.x;
    GLOBAL_CLOCK += 1;
  }
  EXPECT_EQ(xs[0], 5);
  EXPECT_EQ(xs[1], 4);
  EXPECT_EQ(xs[2], 3);  // north-west into the gap from x = 4
  EXPECT_EQ(k.y, 1);
  EXPECT_EQ(k.value, QX_CURSOR_START_VALUE - 3);  // the fourth round finds no way on
}

TEST_F(Cursors, StaysBeforeAClosedWallAndLosesValueOnlyEveryThirteenthRound) {
  battle_grid g({"##########################", "#........................#",
                 "#........................#", "##########################"});
  cursor &k = human(12, 1);
  HELD = 1;
  for (GLOBAL_CLOCK = 2; GLOBAL_CLOCK <= 27; ++GLOBAL_CLOCK) move_all_cursors();
  EXPECT_EQ(k.x, 12);
  EXPECT_EQ(k.y, 1);
  EXPECT_EQ(k.value, QX_CURSOR_START_VALUE - 2);  // rounds 13 and 26
  EXPECT_EQ(g.cell(12, 1).side[0].target, 12 + 65536 * 1);
}

TEST_F(Cursors, SubStepsConsultKeysAndExchangeEachTime) {
  battle_grid g({"########", "#......#", "########"});
  cursor &k = human(1, 1);
  static int exchanges;
  exchanges = 0;
  CURSOR_KEY_EXCHANGE = [](cursor cursors[QX_TEAM_NUMBER], int checksum) {
    ++exchanges;
    EXPECT_EQ(checksum, 0);  // round 2 carries none
    cursors[0].key_state = QX_KEY_RIGHT;  // the network decides
    return exchanges < 3 ? 1 : 0;
  };
  QX_CONFIG_CURRENT_RULES.cursor_increase_speed = 2;
  move_all_cursors();
  EXPECT_EQ(KEY_READS, 3);  // one key state a sub-step
  EXPECT_EQ(exchanges, 3);
  EXPECT_EQ(k.x, 4);
  EXPECT_EQ(QX_NETWORK_ERROR_DETECTED, 1);  // the third exchange failed; the steps went on
  EXPECT_EQ(g.cell(1, 1).side[0].target, -1);
  EXPECT_EQ(g.cell(4, 1).side[0].target, 4 + 65536);

  // Once an exchange failed, no later sub-step or round waits on the peers again.
  move_all_cursors();
  EXPECT_EQ(exchanges, 3);
  EXPECT_EQ(QX_NETWORK_ERROR_DETECTED, 1);

  QX_CONFIG_CURRENT_RULES.cursor_increase_speed = -1;
  move_all_cursors();
  EXPECT_EQ(k.x, 4);
}

TEST_F(Cursors, RemoteCursorsKeepTheirKeysAndApplyKeepsTheDirectionByte) {
  battle_grid g({"######", "#....#", "######"});
  cursor &k = human(2, 1);
  k.remote = 1;
  k.key_state = QX_KEY_LEFT;
  HELD = QX_KEY_RIGHT;
  move_all_cursors();
  EXPECT_EQ(k.x, 1);
  EXPECT_EQ(KEY_READS, 0);
  k.value = -5;
  g.cell(1, 1).side[0].grad_dir = mesh_pack_grad_dir(77, 9);
  apply_all_cursor();
  EXPECT_EQ(g.cell(1, 1).side[0].grad_dir, mesh_pack_grad_dir(-5, 9));
}

TEST_F(Cursors, AutoCursorTakesTheFreePixelNearestTheTeamsMiddle) {
  // Team 0's fighters around a wall block: their mean (3, 2) is a wall.
  battle_grid g({"#######", "#.....#", "#.###.#", "#.....#", "#######"});
  g.add(1, 1, 0);
  g.add(5, 3, 0);
  g.add(1, 3, 1);
  auto_cursor(4, 0, "abcdefghijklmnop");
  const cursor &k = CURRENT_CURSOR[4];
  EXPECT_EQ(k.x, 4);  // the spiral: the pixel, one right, then the row below from the right
  EXPECT_EQ(k.y, 3);
  EXPECT_EQ(k.active, 1);
  EXPECT_EQ(k.value, QX_CURSOR_START_VALUE);
  EXPECT_EQ(k.loss_time, -1);
  EXPECT_STREQ(k.name, "abcdefghij");

  auto_cursor(5, 3, "none");  // a team without fighters: the middle of the area, no crash
  EXPECT_NE(area_cell_at(CURRENT_CURSOR[5].x, CURRENT_CURSOR[5].y), nullptr);
}

}  // namespace
