/*
 * Tests the play clock, the time text, the profile slots and the real timer. Apart from the last
 * case, time passes only when a test writes TICKER_VALUE, so the results are exact.
 * start_play_time notes the ticker as the start, and each update_play_time derives elapsed time,
 * time left and the bell from it. All of this is global state, which the play clock cases reset
 * before and after themselves.
 */
#include "game/core/ticker.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "game/core/config.h"
#include "tests/support/core_util.h"

namespace {

int BELLS = 0;
void count_bell() { BELLS++; }

// The clock is driven by setting the ticker by hand; the timer thread is not running.
struct play_clock : ::testing::Test {
  void SetUp() override {
    BELLS = 0;
    qx_ticker_reset();
    QX_PLAY_TIME_HOOK = count_bell;
    // A start other than 0 shows that the clock subtracts TICKER_START and does not use the raw
    // ticker.
    TICKER_VALUE = 50000;
  }
  void TearDown() override { qx_ticker_reset(); }
  static void at(int ms_since_start) {
    TICKER_VALUE = 50000 + ms_since_start;
    update_play_time();
  }
};

TEST_F(play_clock, start_resets_the_clock_and_the_round_counter) {
  // Stale values that start_play_time has to replace.
  GLOBAL_CLOCK = 77;
  TIME_ELAPSED = 9;
  BELL_RINGING = 1;
  QX_CONFIG_CURRENT_RULES.game_time = 16;
  start_play_time();
  EXPECT_EQ(GLOBAL_CLOCK, 2);
  EXPECT_EQ(TICKER_START, 50000);
  EXPECT_EQ(TIME_ELAPSED, 0);
  EXPECT_EQ(BELL_RINGING, 0);
  EXPECT_EQ(TIME_LEFT, 3600);
  at(1234);
  EXPECT_EQ(GLOBAL_TICKER, 1234);
}

// The ticker wraps after about 24 days: the play clock counts right across it.
TEST_F(play_clock, the_clock_counts_across_the_tickers_wrap) {
  QX_CONFIG_CURRENT_RULES.game_time = 0;
  TICKER_VALUE = INT_MAX - 1000;
  start_play_time();
  // Adding to an atomic wraps without undefined behaviour, unlike plain signed addition. The
  // ticker ends up negative, yet the difference to the start is still 3500.
  TICKER_VALUE.fetch_add(3500);
  update_play_time();
  EXPECT_LT(TICKER_VALUE.load(), 0);
  EXPECT_EQ(GLOBAL_TICKER, 3500);
  EXPECT_EQ(TIME_ELAPSED, 3);
  EXPECT_EQ(TIME_LEFT, 12);
  // 5 steps to INT_MAX, 1 across the wrap and 5 more make 11.
  EXPECT_EQ(ticker_diff(INT_MIN + 5, INT_MAX - 5), 11);
  EXPECT_EQ(ticker_diff(INT_MAX - 5, INT_MIN + 5), -11);
}

TEST_F(play_clock, fifteen_seconds_and_one_bell_at_five_left) {
  QX_CONFIG_CURRENT_RULES.game_time = 0;
  start_play_time();
  EXPECT_EQ(TIME_LEFT, 15);
  // 9995 ms count as 9 whole seconds, so 6 of the 15 are left.
  at(9995);
  EXPECT_EQ(TIME_LEFT, 6);
  EXPECT_EQ(BELLS, 0);
  at(10000);
  EXPECT_EQ(TIME_LEFT, 5);
  EXPECT_EQ(BELL_RINGING, 1);
  EXPECT_EQ(BELLS, 1);
  // Past the end the time left stays at 0 while the elapsed time goes on to 39, and the bell does
  // not ring again.
  for (int t = 15000; t < 40000; t += 1000) {
    at(t);
    EXPECT_EQ(TIME_LEFT, 0);
  }
  EXPECT_EQ(TIME_ELAPSED, 39);
  EXPECT_EQ(BELLS, 1);
}

TEST_F(play_clock, a_pause_lengthens_the_battle) {
  QX_CONFIG_CURRENT_RULES.game_time = 0;
  start_play_time();
  at(2000);
  EXPECT_EQ(TIME_ELAPSED, 2);
  PAUSE_ON = 1;
  at(2500);
  EXPECT_EQ(TICKER_PAUSE_START, 52500);
  at(12500);
  EXPECT_EQ(TIME_ELAPSED, 2);
  PAUSE_ON = 0;
  at(13000);  // the first call after the pause keeps the old value
  // The pause ran from 2500 to 13000, which makes 10500 ms.
  EXPECT_EQ(TICKER_PAUSED, 10500);
  EXPECT_EQ(TIME_ELAPSED, 2);
  at(13000);
  EXPECT_EQ(TIME_ELAPSED, 2);
  // 14500 less the paused 10500 is 4000 ms, so 4 seconds; GLOBAL_TICKER still includes the pause.
  at(14500);
  EXPECT_EQ(TIME_ELAPSED, 4);
  EXPECT_EQ(GLOBAL_TICKER, 14500);
  // 14999 ms of play leave 1 second, and one millisecond more ends the battle.
  at(25499);
  EXPECT_EQ(TIME_LEFT, 1);
  at(25500);
  EXPECT_EQ(TIME_LEFT, 0);
}

TEST_F(play_clock, game_time_outside_the_table_never_reads_past_it) {
  // Values below the table act like entry 0 and values above it like entry 16.
  const std::pair<int, int> cases[] = {{-1, 15}, {17, 3600}, {1000000, 3600}, {8, 240}};
  for (const auto &[game_time, left] : cases) {
    QX_CONFIG_CURRENT_RULES.game_time = game_time;
    start_play_time();
    EXPECT_EQ(TIME_LEFT, left) << game_time;
  }
}

TEST_F(play_clock, without_a_sound_hook_the_bell_only_marks) {
  QX_PLAY_TIME_HOOK = nullptr;
  QX_CONFIG_CURRENT_RULES.game_time = 0;
  start_play_time();
  at(12000);
  EXPECT_EQ(BELL_RINGING, 1);
}

TEST(write_time, minutes_and_seconds_in_six_characters) {
  const std::pair<int, const char *> cases[] = {{240, "04:00"}, {3600, "60:00"}, {0, "00:00"},
                                                {59, "00:59"},  {61, "01:01"},   {-5, "00:00"},
                                                {5999, "99:59"}, {100000, "99:59"}};
  for (const auto &[seconds, want] : cases) {
    // Five characters and the terminator; longer times stop at "99:59" so that they cannot overrun
    // the buffer.
    char out[6];
    write_time(seconds, out);
    EXPECT_STREQ(out, want) << seconds;
  }
}

TEST(profiles, mean_of_the_last_samples) {
  reset_all_profile();
  for (int i = 0; i < 20; i++) {
    TICKER_VALUE = 1000 * i;
    start_profile(3);
    TICKER_VALUE = 1000 * i + 10;
    stop_profile(3);
  }
  // Of the 20 samples of 10 ms only 10 count, so the total is 100 and the mean 10.
  EXPECT_EQ(PROFILE_DATA[3].count, 10);
  EXPECT_EQ(PROFILE_DATA[3].total, 100);
  EXPECT_EQ(get_profile(3), 10);
  EXPECT_EQ(get_profile(4), 0);
  // Slots outside the table are ignored.
  start_profile(-1);
  stop_profile(256);
  EXPECT_EQ(get_profile(-1), 0);
  EXPECT_EQ(get_profile(256), 0);

  reset_all_profile();
  EXPECT_EQ(PROFILE_DATA[3].count, 0);
  EXPECT_EQ(PROFILE_DATA[3].total, 0);
  // The reset clears count and total but keeps the last start, 1000 * 19.
  EXPECT_EQ(PROFILE_DATA[3].start, 19000);
}

TEST(profiles, logic_rate) {
  reset_all_profile();
  // Without any logic step there is nothing to divide by, and the rate is 0.
  EXPECT_EQ(get_logic_rate(), 0);
  // With 2 logic steps per frame, 21 steps count as 10 full frames.
  for (int i = 0; i < 21; i++) update_logic_rate(2);
  EXPECT_EQ(DISPLAY_NUMBER, 10);
  EXPECT_EQ(LOGIC_NUMBER, 21);
  PROFILE_DATA[4].count = 2;
  PROFILE_DATA[4].total = 84;  // 42 ms per frame
  // 420 ms of frames spread over 21 logic steps give 20 ms each.
  EXPECT_EQ(get_logic_rate(), 42 * 10 / 21);
  // Resetting slot 4 also clears the two counters, since the rate is worked out from all three.
  reset_profile(4);
  EXPECT_EQ(LOGIC_NUMBER, 0);
  EXPECT_EQ(DISPLAY_NUMBER, 0);
  EXPECT_EQ(get_profile(4), 0);
}

// The real timer needs a display; CI runs the tests under Xvfb.
TEST(ticker, advances_in_steps_of_five_while_the_timer_runs) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  set_uformat(U_ASCII);
  if (allegro_init() != 0 || install_timer() != 0) GTEST_SKIP() << "no timer";
  TICKER_VALUE = 0;
  start_ticker();
  // The timer thread may be slow to get its turn on a loaded machine: a few ticks, within 10 s.
  for (int i = 0; i < 1000 && get_ticker() < 20; i++) rest(10);
  stop_ticker();
  const int t = get_ticker();
  EXPECT_GT(t, 0);
  EXPECT_EQ(t % 5, 0);
  rest(50);
  // The value must not move during the 50 ms after stop_ticker.
  EXPECT_EQ(get_ticker(), t);
  allegro_exit();
}

}  // namespace
