#include "menu/speeds.h"

#include <cstdio>
#include <cstring>

#include "game/core/config.h"
#include "game/lang/lang.h"

namespace {
// rate_text: "%d <text>" of 1000 / delay; none_text when the setting has no delay.
void write_rate(char *label, const int *delays, int setting, int rate_text, int none_text) {
  std::memset(label, 0, QX_SPEED_LABEL_SIZE);
  const int i = setting < 0 ? 0 : (setting > 8 ? 8 : setting);
  if (delays[i] != 0)
    std::snprintf(label, QX_SPEED_LABEL_SIZE, "%d %s", 1000 / delays[i], qx_lang_string(rate_text));
  else
    std::snprintf(label, QX_SPEED_LABEL_SIZE, "%s", qx_lang_string(none_text));
}
}  // namespace

void write_fps_setting(char *label) { write_rate(label, DISPLAY_DELAY_MIN, CONFIG_FRAMES_PER_SEC_LIMIT, 77, 78); }
void write_rps_setting(char *label) { write_rate(label, LOGIC_DELAY_MIN, CONFIG_ROUNDS_PER_SEC_LIMIT, 79, 80); }
