#include "menu/rules.h"

#include <cstdio>
#include <cstring>

#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/lang/lang.h"

namespace {
// The time starts here because the text before it is padded or cut to exactly 8 characters. With
// five for "04:00" and the terminator that makes the 14 of QX_TIME_LABEL_SIZE.
constexpr int TIME_COLUMN = 8;

// A setting as an index of a table of n entries, at the nearer end when outside.
int table_index(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }
}  // namespace

void qx_rules_time_label(char *label) {
  std::snprintf(label, QX_TIME_LABEL_SIZE, "%-8.8s", qx_lang_string(56));
  write_time(TIME_LEFT, label + TIME_COLUMN);
}

// The order matters: the clock starts from the new game time, and the label is then made from
// TIME_LEFT, which would still be the old time before the restart.
void qx_rules_set_time(int value, char *label) {
  CONFIG_GAME_TIME = value;
  QX_CONFIG_CURRENT_RULES.game_time = value;
  start_play_time();
  qx_rules_time_label(label);
}

void write_cis_setting(char *label) {
  std::memset(label, 0, QX_CIS_LABEL_SIZE);
  std::snprintf(label, QX_CIS_LABEL_SIZE, "%s x%d", qx_lang_string(59), CONFIG_CURSOR_INCREASE_SPEED + 1);
}

void write_mmr_setting(char *label) {
  std::memset(label, 0, QX_MMR_LABEL_SIZE);
  // The slider gives 0 to 8, but a stored setting may lie outside: 12 reads entry 8 and -1 reads
  // entry 0. The option itself is not changed.
  const int i = table_index(CONFIG_MIN_MAP_RES, 9);
  std::snprintf(label, QX_MMR_LABEL_SIZE, "%s%dx%d", qx_lang_string(61), MIN_MAP_RES_W[i], MIN_MAP_RES_H[i]);
}

// Leaves the play clock and the labels alone; rules_options brings those up to date afterwards.
void qx_rules_defaults() {
  load_default_rules();
  QX_CONFIG_CURRENT_RULES.game_time = CONFIG_GAME_TIME;
}
