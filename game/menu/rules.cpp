#include "game/menu/rules.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/advanced.h"
#include "game/menu/options.h"

namespace {
constexpr int TIME_COLUMN = 8;

constexpr int ITEMS = 15;
constexpr int ITEM_TIME_LABEL = 4;
constexpr int ITEM_CIS_LABEL = 6;
constexpr int ITEM_MMR_LABEL = 7;
constexpr int ITEM_TIME = 8;
constexpr int ITEM_ARMY = 9;
constexpr int ITEM_CIS = 10;
constexpr int ITEM_MMR = 11;
constexpr int ITEM_ADVANCED = 12;
constexpr int ITEM_DEFAULTS = 13;

// The labels of the open menu; the slider callbacks rewrite them.
char TIME_LABEL[QX_TIME_LABEL_SIZE];
char CIS_LABEL[QX_CIS_LABEL_SIZE];
char MMR_LABEL[QX_MMR_LABEL_SIZE];

void redraw_and_click(void *item) {
  qx_option_redraw(static_cast<DIALOG *>(item));
  play_click();
}

}  // namespace

void qx_rules_build(DIALOG *items) {
  qx_rules_set_time(CONFIG_GAME_TIME, TIME_LABEL);
  write_cis_setting(CIS_LABEL);
  write_mmr_setting(MMR_LABEL);
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  qx_option_label(&items[ITEM_TIME_LABEL], 0, 0, 2, 8, TIME_LABEL);
  qx_option_label(&items[5], 0, 1, 2, 8, qx_lang_string(QX_TEXT_RULES_ARMY_SIZE));
  qx_option_label(&items[ITEM_CIS_LABEL], 0, 2, 2, 8, CIS_LABEL);
  qx_option_label(&items[ITEM_MMR_LABEL], 0, 3, 2, 8, MMR_LABEL);
  qx_option_slider(&items[ITEM_TIME], 1, 0, 2, 8, CONFIG_GAME_TIME, slider_time, &items[ITEM_TIME_LABEL]);
  qx_option_slider(&items[ITEM_ARMY], 1, 1, 2, 8, CONFIG_FIGHTER_NUMBER, slider_int, &CONFIG_FIGHTER_NUMBER);
  qx_option_slider(&items[ITEM_CIS], 1, 2, 2, 8, CONFIG_CURSOR_INCREASE_SPEED, slider_cis, &items[ITEM_CIS_LABEL]);
  qx_option_slider(&items[ITEM_MMR], 1, 3, 2, 8, CONFIG_MIN_MAP_RES, slider_mmr, &items[ITEM_MMR_LABEL]);
  qx_option_button(&items[ITEM_ADVANCED], 0, 5, 1, 8, qx_lang_string(QX_TEXT_RULES_ADVANCED));
  qx_option_button(&items[ITEM_DEFAULTS], 0, 7, 1, 8, qx_lang_string(QX_TEXT_RULES_DEFAULTS));
}

int slider_time(void *label_item, int value) {
  qx_rules_set_time(value, TIME_LABEL);
  redraw_and_click(label_item);
  return D_O_K;
}

int slider_cis(void *label_item, int value) {
  CONFIG_CURSOR_INCREASE_SPEED = value;
  write_cis_setting(CIS_LABEL);
  redraw_and_click(label_item);
  return D_O_K;
}

int slider_mmr(void *label_item, int value) {
  CONFIG_MIN_MAP_RES = value;
  write_mmr_setting(MMR_LABEL);
  redraw_and_click(label_item);
  return D_O_K;
}

int rules_options() {
  DIALOG items[ITEMS];
  qx_rules_build(items);
  int focus = ITEM_TIME_LABEL;
  for (;;) {
    const int r = qx_option_step(items, &focus);
    if (r <= 0) return r;
    if (r == QX_MENU_AGAIN) continue;
    if (r == ITEM_ADVANCED) {
      const int q = qx_menu_sub_result(advanced_options());
      if (q != QX_MENU_AGAIN) return q;
    } else if (r == ITEM_DEFAULTS) {
      qx_rules_defaults();
      items[ITEM_TIME].d2 = CONFIG_GAME_TIME;
      items[ITEM_ARMY].d2 = CONFIG_FIGHTER_NUMBER;
      items[ITEM_CIS].d2 = CONFIG_CURSOR_INCREASE_SPEED;
      items[ITEM_MMR].d2 = CONFIG_MIN_MAP_RES;
      qx_rules_set_time(CONFIG_GAME_TIME, TIME_LABEL);
      write_cis_setting(CIS_LABEL);
      write_mmr_setting(MMR_LABEL);
    }
  }
}

void qx_rules_time_label(char *label) {
  std::snprintf(label, QX_TIME_LABEL_SIZE, "%-8.8s", qx_lang_string(QX_TEXT_RULES_TIME));
  write_time(TIME_LEFT, label + TIME_COLUMN);
}

void qx_rules_set_time(int value, char *label) {
  CONFIG_GAME_TIME = value;
  qx_config_copy_rule(CONFIG_GAME_TIME);
  start_play_time();
  qx_rules_time_label(label);
}

void write_cis_setting(char *label) {
  std::memset(label, 0, QX_CIS_LABEL_SIZE);
  std::snprintf(label, QX_CIS_LABEL_SIZE, "%s x%d", qx_lang_string(QX_TEXT_RULES_CURSOR),
                CONFIG_CURSOR_INCREASE_SPEED + 1);
}

void write_mmr_setting(char *label) {
  std::memset(label, 0, QX_MMR_LABEL_SIZE);
  const int i = qx_option_clamped(CONFIG_MIN_MAP_RES);
  std::snprintf(label, QX_MMR_LABEL_SIZE, "%s%dx%d", qx_lang_string(QX_TEXT_RULES_MIN), MIN_MAP_RES_W[i],
                MIN_MAP_RES_H[i]);
}

void qx_rules_defaults() {
  load_default_rules();
  qx_config_copy_rule(CONFIG_GAME_TIME);
}
