// Millisecond ticker, play clock and timing profiles.
#pragma once
#include <atomic>

extern std::atomic<int> TICKER_VALUE;
extern int TICKER_START;
extern int TICKER_PAUSED;
extern int TICKER_PAUSE_START;
extern int TIME_ELAPSED;
extern int TIME_LEFT;
extern int BELL_RINGING;
extern int GLOBAL_TICKER;
// Battle durations in seconds, one for each value of the rules' game_time.
extern const int TIME_TABLE[];

// The round counter of the battle loop and the pause flag of the debug keys; they live here
// because the play clock is their first user.
extern int GLOBAL_CLOCK;
extern int PAUSE_ON;
// The last seconds of a timed battle, when the bell rings.
constexpr int QX_BELL_SECONDS = 5;
// Plays the five-second warning; set by the sound module, none until then.
extern void (*QX_PLAY_TIME_HOOK)();

constexpr int QX_PROFILE_SLOTS = 256;
struct qx_profile {
  int start;
  int count;
  int total;
};
extern qx_profile PROFILE_DATA[QX_PROFILE_SLOTS];
extern int LOGIC_NUMBER;
extern int DISPLAY_NUMBER;

// Milliseconds from `from` to `to` on the ticker, right across the counter's wrap (after about
// 24 days): compare these differences, never two ticker values.
inline int ticker_diff(int to, int from) {
  return static_cast<int>(static_cast<unsigned>(to) - static_cast<unsigned>(from));
}

// The time source and the wait of the loops that pace themselves: the ticker and a 1 ms rest.
// Tests put a fake here that steps the ticker, so that loops run without a timer.
struct qx_clock {
  int (*now)();
  void (*wait)();
};
extern qx_clock QX_CLOCK;
// The clock back to the ticker and the rest.
void qx_clock_reset();
// The ticker at 0, the play clock, the round counter, the profiles and the clock as at load.
void qx_ticker_reset();

void start_ticker();
void ticker_handler();
void ticker_handler_end();
void stop_ticker();
int get_ticker();

void start_play_time();
// The play clock from zero again, the round counter as it is.
void restart_play_time();
void update_play_time();
void write_time(int seconds, char *out);  // out holds 6 characters

void reset_all_profile();
void reset_profile(int slot);
void start_profile(int slot);
void stop_profile(int slot);
int get_profile(int slot);
void update_logic_rate(int rounds);
int get_logic_rate();
