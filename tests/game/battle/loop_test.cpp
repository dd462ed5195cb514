// The battle loop without a display or a timer: a fake clock (every look at it costs one
// millisecond, every wait one more), a recording display and scripted typed keys.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/display.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "tools/battle_maps.h"

namespace {

int fake_now() { return TICKER_VALUE.fetch_add(1); }
void fake_wait() { TICKER_VALUE.fetch_add(1); }

struct frame_seen {
  int clock;  // GLOBAL_CLOCK when the frame was drawn
  int ticker;
};
std::vector<frame_seen> FRAMES;
std::vector<int> ROUND_STARTS;  // the ticker when each round read its controls
std::vector<int> LOSSES;        // GLOBAL_CLOCK at each elimination
int ESC_AT_FRAME = -1;          // Esc is typed once this many frames were drawn; -2 before the battle
bool ESC_SENT = false;
void (*AFTER_FRAME)(int frame) = nullptr;

// A lock-step battle's exchange with a fake server: its records carry the end LAG exchanges
// after this machine first asked, or at exchange END_AT (another machine's request). The first
// exchange waits FIRST_WAIT_MS for the slowest machine.
int EXCHANGES = 0, END_AT = -1, ASKED_AT = -1, LAG = 0, FIRST_WAIT_MS = 0;
int fake_exchange(cursor *, int) {
  ++EXCHANGES;
  if (EXCHANGES == 1) TICKER_VALUE.fetch_add(FIRST_WAIT_MS);
  if (QX_NETWORK_LEAVING && ASKED_AT < 0) ASKED_AT = EXCHANGES;
  if (EXCHANGES == END_AT || (ASKED_AT > 0 && EXCHANGES >= ASKED_AT + LAG)) QX_NETWORK_END = 1;
  return 1;
}

int typed() {
  const int drawn = static_cast<int>(FRAMES.size());
  if (ESC_SENT || (ESC_AT_FRAME != drawn && ESC_AT_FRAME != -2)) return 0;
  ESC_SENT = true;
  return KEY_ESC << 8 | 27;
}

void drawn() {
  FRAMES.push_back({GLOBAL_CLOCK, TICKER_VALUE.load()});
  if (AFTER_FRAME != nullptr) AFTER_FRAME(static_cast<int>(FRAMES.size()));
}

struct loop : ::testing::Test {
  void SetUp() override {
    FRAMES.clear();
    ROUND_STARTS.clear();
    LOSSES.clear();
    ESC_AT_FRAME = -1;
    ESC_SENT = false;
    AFTER_FRAME = nullptr;
    EXCHANGES = 0;
    END_AT = ASKED_AT = -1;
    LAG = FIRST_WAIT_MS = 0;
    qx_ticker_reset();
    TICKER_VALUE = 100000;
  }
  void TearDown() override {
    qx_battle_reset();
    qx_ticker_reset();
  }
  // Two computer teams on a small map, plain variant; the loop's seams installed.
  void build(int round_limit, int frame_limit, int game_time = 16) {
    qx_battle_setup s = battle_maps::local_setup({QX_CONTROL_CPU, QX_CONTROL_CPU, 0, 0, 0, 0});
    s.rules.cursor_increase_speed = 1;
    s.rules.fighter_attack = s.rules.fighter_defense = s.rules.fighter_new_health = 8;
    s.rules.number_influence = 8;
    s.rules.fighter_number = 8;
    s.rules.game_time = game_time;
    s.rules.cpu_vs_human = 1;
    s.round_limit = round_limit;
    s.frame_limit = frame_limit;
    BITMAP *map = battle_maps::draw_rooms(160, 120, 2, 2, 3, 12);
    ASSERT_TRUE(battle_maps::build(map, s, 7, 8));
    destroy_bitmap(map);
    QX_CLOCK = {fake_now, fake_wait};
    QX_BATTLE_DISPLAY.frame = drawn;
    QX_BATTLE_EVENTS.team_lost = [] { LOSSES.push_back(GLOBAL_CLOCK); };
    CURSOR_KEYS.typed_key = typed;
    CURSOR_KEYS.update_controls = [] { ROUND_STARTS.push_back(TICKER_VALUE.load()); };
  }
  static int rounds_in_frame(size_t k) {
    return FRAMES[k].clock - (k == 0 ? 2 : FRAMES[k - 1].clock);
  }
};

// Rounds per frame from the two limits (indices into the delay tables): a round never comes
// sooner than the round period after the one before, and rounds fill the frame period.
TEST_F(loop, rounds_per_frame_follow_the_round_and_frame_limits) {
  struct pace_case {
    int round_limit, frame_limit;  // 8: 50 ms and 100 ms; 1: 1 ms and 10 ms; 0: none
    int least, most;               // rounds per frame
  };
  const pace_case cases[] = {
      {8, 1, 1, 1},    // 50 ms rounds, 10 ms frames: frames come at the round rate
      {3, 0, 1, 1},    // no frame limit: one round per frame
      {0, 0, 1, 1},
      {4, 5, 3, 4},    // 10 ms rounds in 33 ms frames
      {8, 8, 2, 3},    // 50 ms rounds in 100 ms frames
      {0, 6, 4, 40},   // no round limit, 40 ms frames: as many as fit
  };
  for (const pace_case &c : cases) {
    SCOPED_TRACE(testing::Message() << "limits " << c.round_limit << "/" << c.frame_limit);
    SetUp();
    build(c.round_limit, c.frame_limit);
    ESC_AT_FRAME = 12;
    EXPECT_EQ(game(), 0);
    ASSERT_EQ(FRAMES.size(), 13u);
    for (size_t k = 1; k < FRAMES.size(); ++k) {  // the first frame starts with the clock's start
      EXPECT_GE(rounds_in_frame(k), c.least) << "frame " << k;
      EXPECT_LE(rounds_in_frame(k), c.most) << "frame " << k;
    }
    const int period = LOGIC_DELAY_MIN[c.round_limit];
    for (size_t r = 1; r < ROUND_STARTS.size(); ++r)
      EXPECT_GE(ticker_diff(ROUND_STARTS[r], ROUND_STARTS[r - 1]), period) << "round " << r;
    TearDown();
  }
}

TEST_F(loop, esc_typed_before_the_battle_ends_it_before_the_first_frame) {
  build(4, 6);
  ESC_AT_FRAME = -2;
  int ended = 0;
  static int *ends = &ended;
  QX_BATTLE_DISPLAY.end = [] { ++*ends; };
  EXPECT_EQ(game(), 0);
  EXPECT_TRUE(FRAMES.empty());
  EXPECT_EQ(GLOBAL_CLOCK, 2);
  EXPECT_EQ(ended, 1);  // the last flip all the same
}

TEST_F(loop, esc_typed_during_a_frame_ends_the_battle_after_that_frame) {
  build(4, 6);
  ESC_AT_FRAME = 3;
  EXPECT_EQ(game(), 0);
  EXPECT_EQ(FRAMES.size(), 4u);
  EXPECT_EQ(PLAYING_TEAMS, 2);
}

// 15 seconds of battle, with the ticker crossing its wrap on the way: the end and every wait
// still come at the right moment.
TEST_F(loop, the_time_running_out_ends_the_battle_across_the_tickers_wrap) {
  TICKER_VALUE = INT_MAX - 4000;
  const int start = INT_MAX - 4000;
  build(8, 8, 0);
  TICKER_VALUE = start;
  EXPECT_EQ(game(), 0);
  EXPECT_EQ(TIME_LEFT, 0);
  const int lasted = ticker_diff(FRAMES.back().ticker, start);
  EXPECT_GE(lasted, 15000);
  EXPECT_LT(lasted, 15000 + 2 * 100 + 50);
  EXPECT_LT(FRAMES.back().ticker, 0);  // past the wrap
  for (size_t r = 1; r < ROUND_STARTS.size(); ++r)
    ASSERT_GE(ticker_diff(ROUND_STARTS[r], ROUND_STARTS[r - 1]), 50) << "round " << r;
  // Rounds at 20 per second: never faster across the whole battle.
  EXPECT_LE(GLOBAL_CLOCK - 2, lasted / 50 + 1);
}

// Paused: rounds keep counting at the round rate and frames keep coming, but the army stands,
// nobody is eliminated and the play clock stops.
TEST_F(loop, a_pause_counts_rounds_but_stops_the_battle_and_the_play_clock) {
  build(4, 6, 0);
  static std::vector<fighter> army_at_pause;
  static int elapsed_at_pause;
  army_at_pause.clear();
  AFTER_FRAME = [](int frame) {
    if (frame == 2) {
      PAUSE_ON = 1;
      army_at_pause.assign(CURRENT_ARMY, CURRENT_ARMY + CURRENT_ARMY_SIZE);
      elapsed_at_pause = -1;
    }
    if (frame == 3) elapsed_at_pause = TIME_ELAPSED;
  };
  ESC_AT_FRAME = 400;  // 400 frames of 40 ms: far beyond the 15 s of play without the pause
  EXPECT_EQ(game(), 0);
  ASSERT_EQ(FRAMES.size(), 401u);
  EXPECT_GT(FRAMES.back().clock - FRAMES[2].clock, 398);
  EXPECT_EQ(PLAYING_TEAMS, 2);
  EXPECT_TRUE(LOSSES.empty());
  EXPECT_GT(TIME_LEFT, 0);
  EXPECT_EQ(TIME_ELAPSED, elapsed_at_pause);
  ASSERT_EQ(army_at_pause.size(), static_cast<size_t>(CURRENT_ARMY_SIZE));
  for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) {
    EXPECT_EQ(CURRENT_ARMY[i].x, army_at_pause[i].x) << i;
    EXPECT_EQ(CURRENT_ARMY[i].health, army_at_pause[i].health) << i;
  }
}

// The last-but-one team lost in the first round of a frame: the frame's other rounds still run
// and it is drawn; then the battle ends.
TEST_F(loop, a_team_lost_mid_frame_ends_the_battle_after_the_frame) {
  build(0, 6);
  AFTER_FRAME = [](int frame) {
    if (frame != 2) return;
    for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) CURRENT_ARMY[i].team = 0;  // team 1 is gone
  };
  EXPECT_EQ(game(), 0);
  ASSERT_EQ(LOSSES.size(), 1u);
  EXPECT_EQ(PLAYING_TEAMS, 1);
  ASSERT_EQ(FRAMES.size(), 3u);
  EXPECT_EQ(LOSSES[0], FRAMES[1].clock);  // found by the frame's first round
  EXPECT_GT(FRAMES[2].clock, LOSSES[0] + 2);
}

TEST_F(loop, a_failed_network_exchange_ends_the_battle_at_the_next_frame) {
  build(4, 6);
  static int exchanges;
  exchanges = 0;
  CURSOR_KEY_EXCHANGE = [](cursor *, int) { return ++exchanges < 5 ? 1 : 0; };
  EXPECT_EQ(game(), 0);
  EXPECT_EQ(exchanges, 5);  // the sub-steps after the failure did not wait on the peers
  EXPECT_EQ(QX_NETWORK_ERROR_DETECTED, 1);
  ASSERT_FALSE(FRAMES.empty());
  EXPECT_LE(FRAMES.size(), 3u);
}

// Machines drawing frames at different rates run different numbers of rounds per frame; the end
// carried by exchange 25 (the first sub-step of round 13) stops each of them in that sub-step,
// on the same round with the same army.
TEST_F(loop, lock_step_machines_of_any_frame_rate_end_on_the_round_of_the_exchange) {
  struct pace_case {
    int round_limit, frame_limit;
  };
  const pace_case cases[] = {{4, 8}, {4, 0}, {0, 6}, {8, 8}};
  std::vector<std::vector<int>> armies;
  for (const pace_case &c : cases) {
    SCOPED_TRACE(testing::Message() << "limits " << c.round_limit << "/" << c.frame_limit);
    SetUp();
    build(c.round_limit, c.frame_limit);
    CURSOR_KEY_EXCHANGE = fake_exchange;
    END_AT = 25;
    EXPECT_EQ(game(), 0);
    EXPECT_EQ(EXCHANGES, 25);
    EXPECT_EQ(GLOBAL_CLOCK, 2 + 12);
    EXPECT_EQ(QX_NETWORK_END, 1);
    std::vector<int> army;
    for (int i = 0; i < CURRENT_ARMY_SIZE; ++i)
      army.insert(army.end(), {CURRENT_ARMY[i].x, CURRENT_ARMY[i].y, CURRENT_ARMY[i].health, CURRENT_ARMY[i].team});
    armies.push_back(army);
    TearDown();
  }
  for (size_t k = 1; k < armies.size(); ++k) EXPECT_EQ(armies[k], armies[0]) << "case " << k;
}

// In lock step Esc (typed before or during the battle) and the clock only ask for the end; the
// battle goes on until the request comes back with a record. The play clock counts from the end
// of the first exchange, which waited for the other machines.
TEST_F(loop, lock_step_esc_and_the_clock_ask_the_others_and_the_battle_ends_with_their_answer) {
  struct ask_case {
    const char *what;
    int esc_at_frame, game_time, round_limit;
  };
  // 50 ms rounds for the 15 s battle: no team is lost before its end.
  const ask_case cases[] = {{"Esc before the battle", -2, 16, 4}, {"Esc in frame 3", 3, 16, 4}, {"time up", -1, 0, 8}};
  for (const ask_case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    build(c.round_limit, 6, c.game_time);
    CURSOR_KEY_EXCHANGE = fake_exchange;
    ESC_AT_FRAME = c.esc_at_frame;
    LAG = 20;
    FIRST_WAIT_MS = 5000;
    const int start = TICKER_VALUE.load();
    EXPECT_EQ(game(), 0);
    ASSERT_GT(ASKED_AT, 0);
    EXPECT_EQ(EXCHANGES, ASKED_AT + LAG);
    EXPECT_EQ(QX_NETWORK_END, 1);
    EXPECT_EQ(PLAYING_TEAMS, 2);
    if (c.esc_at_frame == -2) {
      EXPECT_EQ(ASKED_AT, 1);
    }
    if (c.esc_at_frame == 3) {
      EXPECT_GT(FRAMES.size(), 5u);  // frames went on after the Esc
    }
    if (c.game_time == 0) {
      EXPECT_EQ(TIME_LEFT, 0);
      EXPECT_GE(ticker_diff(FRAMES.back().ticker, start), 5000 + 15000);
    }
    TearDown();
  }
}

// The last-but-one team lost in the first round of a frame: in lock step that round is the last,
// whatever the frame still had room for.
TEST_F(loop, lock_step_a_team_lost_mid_frame_ends_the_battle_after_that_round) {
  build(0, 6);
  CURSOR_KEY_EXCHANGE = fake_exchange;
  AFTER_FRAME = [](int frame) {
    if (frame != 2) return;
    for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) CURRENT_ARMY[i].team = 0;  // team 1 is gone
  };
  EXPECT_EQ(game(), 0);
  ASSERT_EQ(LOSSES.size(), 1u);
  ASSERT_EQ(FRAMES.size(), 3u);
  EXPECT_EQ(FRAMES[2].clock, LOSSES[0] + 1);
  EXPECT_EQ(QX_NETWORK_LEAVING, 0);
}

}  // namespace
