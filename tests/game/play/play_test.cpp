#include "game/play/play.h"

#include <string>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/core/cmdline.h"
#include "game/lang/lang.h"
#include "tests/support/core_util.h"

namespace {

struct team {
  int active, team, loss_time, loss_rank, fighters;
};

// Slots 0-5 from a table; the fighter counts go to the slots' team numbers.
void set_teams(const std::vector<team> &slots, int playing, int army) {
  for (int s = 0; s < QX_TEAM_NUMBER; s++) {
    CURRENT_CURSOR[s] = cursor{};
    CURRENT_CURSOR[s].loss_time = -1;
  }
  for (int &f : ACTIVE_FIGHTERS) f = 0;
  for (size_t s = 0; s < slots.size(); s++) {
    cursor &c = CURRENT_CURSOR[s];
    c.active = slots[s].active;
    c.team = slots[s].team;
    c.loss_time = slots[s].loss_time;
    c.loss_rank = slots[s].loss_rank;
    if (slots[s].active && slots[s].loss_time < 0) ACTIVE_FIGHTERS[slots[s].team] = slots[s].fighters;
  }
  PLAYING_TEAMS = playing;
  CURRENT_ARMY_SIZE = army;
}

std::string score(int slot, int progress) {
  char out[QX_SCORE_TEXT_LEN];
  write_score(slot, out, progress);
  return out;
}

struct scores : ::testing::Test {
  void SetUp() override {
    qx_lang_init();
    qx_play_reset();
    STARTUP_TOMBOLA = 0;
  }
  void TearDown() override { STARTUP_TOMBOLA = 0; }
};

TEST_F(scores, ranks_of_the_teams_still_playing) {
  const struct {
    const char *name;
    std::vector<team> slots;
    int playing;
    int rank1, rank2, rank3;
  } cases[] = {
      // Slots 0 and 5 play, 5 has more fighters.
      {"more fighters first", {{1, 0, -1, 0, 100}, {0, 0, -1, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, -1, 0, 0},
                                {0, 0, -1, 0, 0}, {1, 1, -1, 0, 300}}, 2, 5, 0, -1},
      {"ties to the lower slot", {{1, 0, -1, 0, 200}, {1, 1, -1, 0, 200}, {1, 2, -1, 0, 200}}, 3, 0, 1, 2},
      // Slot 1 lost when three teams were playing (rank 3); the survivors take 1 and 2.
      {"a lost team keeps its rank", {{1, 0, -1, 0, 50}, {1, 2, 40, 3, 0}, {1, 1, -1, 0, 80}}, 2, 2, 0, 1},
      {"two lost teams", {{1, 0, 12, 2, 0}, {1, 0, -1, 0, 500}, {1, 1, 5, 3, 0}}, 1, 1, 0, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    set_teams(c.slots, c.playing, 1000);
    EXPECT_EQ(get_cursor(1), c.rank1);
    EXPECT_EQ(get_cursor(2), c.rank2);
    EXPECT_EQ(get_cursor(3), c.rank3);
    EXPECT_EQ(get_cursor(4), -1);
  }
}

TEST_F(scores, score_texts) {
  // One team left: the winner; the others show the time they lasted.
  set_teams({{1, 0, -1, 0, 900}, {1, 0, 75, 2, 0}, {1, 0, 0, 3, 0}}, 1, 1000);
  ASSERT_EQ(get_cursor(1), 0);
  EXPECT_EQ(score(0, 1000), "Winner");
  EXPECT_EQ(score(0, 1), "Winner");
  EXPECT_EQ(score(1, 1000), "01:15");
  EXPECT_EQ(score(1, 500), "00:37");
  EXPECT_EQ(score(1, 5000), "01:15");
  EXPECT_EQ(score(1, -20), "00:00");
  // Eliminated in second 0: a time, not the share of the team that now has its number.
  ACTIVE_FIGHTERS[0] = 900;
  EXPECT_EQ(score(2, 1000), "00:00");
  EXPECT_EQ(score(-1, 1000), "");

  // Time out with three teams left: no winner, each its share of the army.
  set_teams({{1, 0, -1, 0, 500}, {1, 1, -1, 0, 300}, {1, 2, -1, 0, 200}}, 3, 1000);
  ASSERT_EQ(get_cursor(1), 0);
  EXPECT_EQ(score(0, 1000), "50.0%");
  EXPECT_EQ(score(0, 500), "25.0%");
  EXPECT_EQ(score(1, 1000), "30.0%");
  EXPECT_EQ(score(2, 333), "6.6%");

  // Big armies: the share must not overflow 32 bits.
  set_teams({{1, 0, -1, 0, 3000000}, {1, 1, -1, 0, 3000000}}, 2, 6000000);
  get_cursor(1);
  EXPECT_EQ(score(0, 1000), "50.0%");
}

TEST_F(scores, lottery_numbers_with_three_digits) {
  set_teams({{1, 0, -1, 0, 500}, {1, 1, -1, 0, 300}}, 2, 1000);
  get_cursor(1);
  STARTUP_TOMBOLA = 1;
  QX_SCORE_TOMBOLA_RESULT[0] = 7;
  QX_SCORE_TOMBOLA_RESULT[1] = 500;
  EXPECT_EQ(score(0, 1000), "007");
  EXPECT_EQ(score(1, 1000), "500");
  EXPECT_EQ(score(1, 500), "250");
  EXPECT_EQ(score(1, 0), "000");
}

}  // namespace
