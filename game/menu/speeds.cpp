#include "game/menu/speeds.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"

namespace {

// rate_text: "%d <text>" of 1000 / delay; none_text when the setting has no delay.
void write_rate(char *label, const int *delays, const int &setting, qx_text_id rate_text, qx_text_id none_text) {
  std::memset(label, 0, QX_SPEED_LABEL_SIZE);
  const int i = qx_option_clamped(setting);
  if (delays[i] != 0)
    std::snprintf(label, QX_SPEED_LABEL_SIZE, "%d %s", 1000 / delays[i], qx_lang_string(rate_text));
  else
    std::snprintf(label, QX_SPEED_LABEL_SIZE, "%s", qx_lang_string(none_text));
}

constexpr int ITEMS = 9;
char FPS_LABEL[QX_SPEED_LABEL_SIZE];
char RPS_LABEL[QX_SPEED_LABEL_SIZE];

}  // namespace

void qx_speeds_build(DIALOG *items) {
  write_fps_setting(FPS_LABEL);
  write_rps_setting(RPS_LABEL);
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  qx_option_label(&items[4], 0, 0, 2, 2, FPS_LABEL);
  qx_option_label(&items[5], 0, 1, 2, 2, RPS_LABEL);
  qx_option_slider(&items[6], 1, 0, 2, 2, CONFIG_FRAMES_PER_SEC_LIMIT, slider_fps, &items[4]);
  qx_option_slider(&items[7], 1, 1, 2, 2, CONFIG_ROUNDS_PER_SEC_LIMIT, slider_rps, &items[5]);
}

void write_fps_setting(char *label) {
  write_rate(label, DISPLAY_DELAY_MIN, CONFIG_FRAMES_PER_SEC_LIMIT, QX_TEXT_SPEEDS_FRAMES_PER_SEC,
             QX_TEXT_SPEEDS_NO_FPS_LIMIT);
}
void write_rps_setting(char *label) {
  write_rate(label, LOGIC_DELAY_MIN, CONFIG_ROUNDS_PER_SEC_LIMIT, QX_TEXT_SPEEDS_ROUNDS_PER_SEC,
             QX_TEXT_SPEEDS_NO_RPS_LIMIT);
}

int slider_fps(void *label_item, int value) {
  CONFIG_FRAMES_PER_SEC_LIMIT = value;
  write_fps_setting(FPS_LABEL);
  qx_option_redraw(static_cast<DIALOG *>(label_item));
  play_click();
  return D_O_K;
}

int slider_rps(void *label_item, int value) {
  CONFIG_ROUNDS_PER_SEC_LIMIT = value;
  write_rps_setting(RPS_LABEL);
  qx_option_redraw(static_cast<DIALOG *>(label_item));
  play_click();
  return D_O_K;
}

int speeds_options() {
  DIALOG items[ITEMS];
  qx_speeds_build(items);
  int focus = 4;
  for (;;) {
    const int r = qx_option_step(items, &focus);
    if (r <= 0) return r;
  }
}
