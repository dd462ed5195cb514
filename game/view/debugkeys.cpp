#include "game/view/debugkeys.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/lang/lang.h"
#include "game/view/capture.h"
#include "game/view/infobar.h"

namespace {

// Keywords are built at run time so that they do not stand in the program as plain words.
constexpr const char KEYWORD_PREFIX[] = {'g', 'h', 'o', 's', 't', 0};
constexpr const char TIMING_SUFFIX[] = {'t', 'i', 'm', 'e', 'r', 0};
constexpr const char VIEW_SUFFIX[] = {'v', 'i', 'e', 'w', 0};
constexpr int KEYWORD_MAX = 64;
char SUFFIX[16];
char WORD[32];

// The mask keeps the index within 0 to 127.
bool typed(int scancode) { return WATCHDOG_SCANCODE[scancode & 127] != 0; }

// Profile averages as divisors: 0 or less counts as 1.
int divisor(int v) { return v > 0 ? v : 1; }

}  // namespace

// Views above 8 are cut to 8, so 12 gives the same suffix as 8. qx_keyword_word calls this too and
// so overwrites the same buffer.
const char *qx_keyword_suffix(int v) {
  if (v < 0) {
    std::snprintf(SUFFIX, sizeof SUFFIX, "%s", TIMING_SUFFIX);
  } else {
    std::snprintf(SUFFIX, sizeof SUFFIX, "%s%d", VIEW_SUFFIX, std::min(v, 8));
  }
  return SUFFIX;
}

const char *qx_keyword_word(int v) {
  std::snprintf(WORD, sizeof WORD, "%s%s", KEYWORD_PREFIX, qx_keyword_suffix(v));
  return WORD;
}

int watchdog_is_keyword(const char *suffix) {
  char word[KEYWORD_MAX + 1];
  std::snprintf(word, sizeof word, "%s%s", KEYWORD_PREFIX, suffix ? suffix : "");
  const int n = static_cast<int>(std::strlen(word));
  if (n == 0 || WATCHDOG_KEYS_IN_BUFFER < n) return 0;
  // The word may stand anywhere in the buffer: 10 letters among 12 keys are tried at starts 0 to
  // 2.
  for (int start = 0; start + n <= WATCHDOG_KEYS_IN_BUFFER; start++) {
    int i = 0;
    while (i < n && (WATCHDOG_BUFFER[start + i] & 0xff) == static_cast<unsigned char>(word[i])) i++;
    if (i < n) continue;
    // Sets the low byte of the second letter to 0xff, which matches no keyword letter, so the next
    // frame does not find the same typing again.
    if (n > 1) WATCHDOG_BUFFER[start + 1] |= 0xff;
    return 1;
  }
  return 0;
}

void check_code() {
  const int p0 = get_profile(0), p1 = get_profile(1), p2 = get_profile(2), p3 = get_profile(3),
            p4 = get_profile(4);
  if (typed(KEY_F5)) message_str_int(qx_lang_string(QX_TEXT_DEBUG_FRAMES_PER_SEC), 1000 / divisor(p4));
  if (typed(KEY_F6)) message_str_int(qx_lang_string(QX_TEXT_DEBUG_ROUNDS_PER_SEC), 1000 / divisor(get_logic_rate()));
  if (typed(KEY_F7)) message_str_int(qx_lang_string(QX_TEXT_DEBUG_CALC_SHARE), (p0 + p1) * 100 / divisor(p4));
  if (typed(KEY_F8)) message_str_int(qx_lang_string(QX_TEXT_DEBUG_DISPLAY_SHARE), (p2 + p3) * 100 / divisor(p4));
  if (watchdog_is_keyword(qx_keyword_suffix(-1))) {
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_SPREAD_GRAD_TIME), p0);
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_MOVE_ARMY_TIME), p1);
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_DISPLAY_TIME), p2);
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_FLIP_TIME), p3);
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_OTHER_CALC_TIME), p4 - p0 - p1 - p2 - p3);
    message_str_int(qx_lang_string(QX_TEXT_DEBUG_GLOBAL_TIME), p4);
  }
  // What the battle display shows, by GRAD_TO_DISP.
  static constexpr qx_text_id DISPLAY_TEXT[9] = {
      QX_TEXT_DEBUG_STANDARD_DISPLAY, QX_TEXT_DEBUG_GRADIENT_1, QX_TEXT_DEBUG_GRADIENT_2,
      QX_TEXT_DEBUG_GRADIENT_3,       QX_TEXT_DEBUG_GRADIENT_4, QX_TEXT_DEBUG_GRADIENT_5,
      QX_TEXT_DEBUG_GRADIENT_6,       QX_TEXT_DEBUG_MESH_SIZE,  QX_TEXT_DEBUG_MESH_STRUCTURE};
  const int old = GRAD_TO_DISP;
  for (int v = 0; v <= 8; v++)
    if (watchdog_is_keyword(qx_keyword_suffix(v))) GRAD_TO_DISP = v;
  if (qx_valid_team(GRAD_TO_DISP - 1) && GRAD_TO_DISP > PLAYING_TEAMS) {
    GRAD_TO_DISP = 0;
    if (old != 0) message_str(qx_lang_string(QX_TEXT_DEBUG_STANDARD_DISPLAY));
  } else if (GRAD_TO_DISP != old) {
    message_str(qx_lang_string(DISPLAY_TEXT[GRAD_TO_DISP]));
  }
  if (typed(KEY_F3) && !QX_NETWORK_ON) {
    PAUSE_ON = !PAUSE_ON;
    message_str(qx_lang_string(PAUSE_ON ? QX_TEXT_DEBUG_PAUSE_ON : QX_TEXT_DEBUG_PAUSE_OFF));
  }
  if (typed(KEY_F4)) {
    CONFIG_WAVE_ON = !CONFIG_WAVE_ON;
    message_str(qx_lang_string(CONFIG_WAVE_ON ? QX_TEXT_DEBUG_WAVES_ON : QX_TEXT_DEBUG_WAVES_OFF));
  }
  if (typed(KEY_F9)) {
    qx_capture_set_mode(!qx_capture_get_mode());
    message_str(qx_lang_string(qx_capture_get_mode() ? QX_TEXT_DEBUG_CAPTURE_ON : QX_TEXT_DEBUG_CAPTURE_OFF));
  }
}
