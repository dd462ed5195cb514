#include "game/play/play.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/settings.h"
#include "game/data/map.h"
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

// The set-up of a battle from the options.
struct play_setup : ::testing::Test {
  void SetUp() override {
    load_default_options();
    QX_BATTLE_SETUP = {};
  }
  void TearDown() override {
    qx_battle_reset();
    qx_map_reset();
    qx_settings_reset();
    load_default_options();
  }
};

// A local game: the slots with a control type, numbered in slot order with their names and
// colours; what a network game left in the set-up does not stay.
TEST_F(play_setup, teams_of_the_slots_in_use_in_slot_order) {
  const int control[QX_TEAM_NUMBER] = {0, QX_CONTROL_CPU, 0, QX_CONTROL_HUMAN, 0, QX_CONTROL_CPU};
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    CONFIG_CONTROL_TYPE[j] = control[j];
    CONFIG_TEAM_COLOR[j] = 11 - j;
  }
  std::snprintf(CONFIG_PLAYER_NAME[3], sizeof CONFIG_PLAYER_NAME[3], "%s", "Tenletters");
  // A set-up left by a network game: remote teams, server numbers, the server's map.
  for (qx_battle_slot &s : QX_BATTLE_SETUP.slot) s = {1, QX_CONTROL_HUMAN, 1, 4, 2, 3, "far", {}};
  QX_BATTLE_SETUP.map.network = 1;
  qx_play_local_teams(&QX_BATTLE_SETUP);
  const int team[QX_TEAM_NUMBER] = {-1, 0, -1, 1, -1, 2};
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    const qx_battle_slot &s = QX_BATTLE_SETUP.slot[j];
    SCOPED_TRACE(j);
    EXPECT_EQ(s.active, control[j] != 0);
    EXPECT_EQ(s.control, control[j]);
    EXPECT_EQ(s.remote, 0);
    EXPECT_EQ(s.team, team[j]);
    EXPECT_EQ(s.start, j);
    EXPECT_EQ(s.colour, 11 - j);
    EXPECT_STREQ(s.name, CONFIG_PLAYER_NAME[j]);
  }
  EXPECT_STREQ(QX_BATTLE_SETUP.slot[3].name, "Tenletters");
  EXPECT_EQ(QX_BATTLE_SETUP.map.network, 0);
}

// The rest comes from the rules in force and this machine's options, for either kind of game;
// the fast passes need both this machine's switch and the rules'.
TEST_F(play_setup, rules_map_variant_pace_and_keys_from_the_options) {
  CONFIG_LEVEL_MAP = 3;
  CONFIG_LEVEL_FG = 130;
  CONFIG_LEVEL_BG = 7;
  CONFIG_USE_DEFAULT_TEXTURE = 0;
  CONFIG_ROUNDS_PER_SEC_LIMIT = 5;
  CONFIG_FRAMES_PER_SEC_LIMIT = 2;
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    CONFIG_KEY_UP[j] = 10 + j;
    CONFIG_KEY_RIGHT[j] = 20 + j;
    CONFIG_KEY_DOWN[j] = 30 + j;
    CONFIG_KEY_LEFT[j] = 40 + j;
  }
  QX_RANDOM_ON = 1;
  QX_BATTLE_SETUP.map.network = 1;  // whose map it is stays the teams' filler's
  const struct {
    int startup, rules, variant;
  } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.startup << c.rules);
    qx_config_set_current_rules_to_default();
    QX_CONFIG_CURRENT_RULES.fighter_number = 29;
    QX_CONFIG_CURRENT_RULES.asm_algorithm = c.rules;
    STARTUP_ASM = c.startup;
    qx_play_own_settings(&QX_BATTLE_SETUP);
    EXPECT_EQ(QX_BATTLE_SETUP.variant, c.variant);
    EXPECT_EQ(std::memcmp(&QX_BATTLE_SETUP.rules, &QX_CONFIG_CURRENT_RULES, sizeof QX_CONFIG_CURRENT_RULES), 0);
  }
  const qx_battle_map &m = QX_BATTLE_SETUP.map;
  EXPECT_EQ(m.level, 3);
  EXPECT_EQ(m.fg, 130);
  EXPECT_EQ(m.bg, 7);
  EXPECT_EQ(m.own_texture, 0);
  EXPECT_EQ(m.random, 1);
  EXPECT_EQ(m.network, 1);
  EXPECT_EQ(QX_BATTLE_SETUP.round_limit, 5);
  EXPECT_EQ(QX_BATTLE_SETUP.frame_limit, 2);
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    const int32_t *keys = QX_BATTLE_SETUP.slot[j].keys;
    EXPECT_EQ(keys[QX_SETUP_KEY_UP], 10 + j);
    EXPECT_EQ(keys[QX_SETUP_KEY_RIGHT], 20 + j);
    EXPECT_EQ(keys[QX_SETUP_KEY_DOWN], 30 + j);
    EXPECT_EQ(keys[QX_SETUP_KEY_LEFT], 40 + j);
  }
}

}  // namespace
