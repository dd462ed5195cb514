#include "game/core/ticker.h"

#include <allegro.h>

#include <cstdint>
#include <cstdio>

#include "game/core/config.h"
#include "platform/plat.h"

std::atomic<int> TICKER_VALUE{0};
int TICKER_START = 0;
int TICKER_PAUSED = 0;
int TICKER_PAUSE_START = 0;
int TIME_ELAPSED = 0;
int TIME_LEFT = 0;
int BELL_RINGING = 0;
int GLOBAL_TICKER = 0;
const int TIME_TABLE[] = {15, 30, 45, 60, 90, 120, 150, 180, 240, 300, 360, 480, 600, 900, 1200, 1800, 3600};
static_assert(qx_one_entry_a_value(TIME_TABLE, qx_rule_of(&qx_netconf::game_time)));

int GLOBAL_CLOCK = 0;
int PAUSE_ON = 0;
void (*QX_PLAY_TIME_HOOK)() = nullptr;

qx_profile PROFILE_DATA[QX_PROFILE_SLOTS];
int LOGIC_NUMBER = 0;
int DISPLAY_NUMBER = 0;

namespace {
void rest_one_ms() { rest(1); }
}  // namespace

qx_clock QX_CLOCK = {get_ticker, rest_one_ms};

void qx_clock_reset() { QX_CLOCK = {get_ticker, rest_one_ms}; }

void qx_ticker_reset() {
  TICKER_VALUE = 0;
  TICKER_START = TICKER_PAUSED = TICKER_PAUSE_START = 0;
  TIME_ELAPSED = TIME_LEFT = BELL_RINGING = GLOBAL_TICKER = 0;
  GLOBAL_CLOCK = PAUSE_ON = 0;
  QX_PLAY_TIME_HOOK = nullptr;
  for (qx_profile &p : PROFILE_DATA) p = {};
  LOGIC_NUMBER = DISPLAY_NUMBER = 0;
  qx_clock_reset();
}

// Runs on the library's timer thread: the addition and nothing else.
void ticker_handler() { TICKER_VALUE.fetch_add(5, std::memory_order_relaxed); }
void ticker_handler_end() {}

void start_ticker() {
  qx_plat_lock_memory(&TICKER_VALUE, sizeof TICKER_VALUE);
  qx_plat_lock_memory(reinterpret_cast<const void *>(&ticker_handler), 0);
  // 200 calls a second, each adding 5, make 1000 a second, so the ticker counts milliseconds in
  // steps of 5.
  install_int_ex(ticker_handler, BPS_TO_TIMER(200));
}

void stop_ticker() { remove_int(ticker_handler); }

// Relaxed order is enough, because no other data is handed over through the counter.
int get_ticker() { return TICKER_VALUE.load(std::memory_order_relaxed); }

void start_play_time() {
  GLOBAL_CLOCK = 2;
  restart_play_time();
}

void restart_play_time() {
  TICKER_START = get_ticker();
  TICKER_PAUSED = 0;
  TICKER_PAUSE_START = 0;
  TIME_ELAPSED = 0;
  BELL_RINGING = 0;
  update_play_time();
}

void update_play_time() {
  const int now = get_ticker();
  GLOBAL_TICKER = ticker_diff(now, TICKER_START);
  if (PAUSE_ON) {
    if (TICKER_PAUSE_START == 0) TICKER_PAUSE_START = now;
  } else if (TICKER_PAUSE_START != 0) {
    TICKER_PAUSED += ticker_diff(now, TICKER_PAUSE_START);
    TICKER_PAUSE_START = 0;
  } else {
    TIME_ELAPSED = (ticker_diff(now, TICKER_START) - TICKER_PAUSED) / 1000;
  }
  const int game_time = qx_rule_of(&qx_netconf::game_time).clamp(QX_CONFIG_CURRENT_RULES.game_time);
  TIME_LEFT = TIME_TABLE[game_time] - TIME_ELAPSED;
  if (TIME_LEFT < 0) TIME_LEFT = 0;
  if (TIME_LEFT <= QX_BELL_SECONDS && BELL_RINGING == 0) {
    BELL_RINGING = 1;
    if (QX_PLAY_TIME_HOOK) QX_PLAY_TIME_HOOK();
  }
}

void write_time(int seconds, char *out) {
  // Two digits of minutes fit the buffer: 99:59 at most.
  if (seconds < 0) seconds = 0;
  if (seconds > 99 * 60 + 59) seconds = 99 * 60 + 59;
  std::snprintf(out, 6, "%02d:%02d", seconds / 60, seconds % 60);
}

namespace {
bool valid_slot(int slot) { return slot >= 0 && slot < QX_PROFILE_SLOTS; }
}  // namespace

// The start times are left alone, so a measurement in progress can still be stopped properly.
void reset_all_profile() {
  for (qx_profile &p : PROFILE_DATA) {
    p.count = 0;
    p.total = 0;
  }
  LOGIC_NUMBER = 0;
  DISPLAY_NUMBER = 0;
}

// The logic rate counters are cleared even when the slot is out of range.
void reset_profile(int slot) {
  LOGIC_NUMBER = 0;
  DISPLAY_NUMBER = 0;
  if (!valid_slot(slot)) return;
  PROFILE_DATA[slot].count = 0;
  PROFILE_DATA[slot].total = 0;
}

void start_profile(int slot) {
  if (valid_slot(slot)) PROFILE_DATA[slot].start = get_ticker();
}

void stop_profile(int slot) {
  if (!valid_slot(slot)) return;
  qx_profile &p = PROFILE_DATA[slot];
  p.count += 1;
  p.total += ticker_diff(get_ticker(), p.start);
  // Halving both keeps the average but lets old measurements fade: 20 of them totalling 400 ms
  // become 10 totalling 200, still 20 ms each.
  if (p.count > 19) {
    p.count /= 2;
    p.total /= 2;
  }
}

int get_profile(int slot) {
  if (!valid_slot(slot) || PROFILE_DATA[slot].count == 0) return 0;
  return PROFILE_DATA[slot].total / PROFILE_DATA[slot].count;
}

void update_logic_rate(int rounds) {
  DISPLAY_NUMBER += 1;
  LOGIC_NUMBER += rounds;
  if (DISPLAY_NUMBER > 20) {
    DISPLAY_NUMBER /= 2;
    LOGIC_NUMBER /= 2;
  }
}

// Spreads the average of slot 4 over the logic rounds per display: 30 ms with 10 displays and 20
// rounds gives 30 * 10 / 20 = 15. The product is taken in 64 bits so that it cannot overflow.
int get_logic_rate() {
  if (LOGIC_NUMBER == 0) return 0;
  return static_cast<int>(static_cast<int64_t>(get_profile(4)) * DISPLAY_NUMBER / LOGIC_NUMBER);
}
