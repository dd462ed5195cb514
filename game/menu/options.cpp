#include "game/menu/options.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/controls.h"
#include "game/menu/graphics.h"
#include "game/menu/language.h"
#include "game/menu/level.h"
#include "game/menu/rules.h"
#include "game/menu/speeds.h"
#include "game/menu/volume.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 12;
constexpr int ITEM_GRAPHICS = 4;
constexpr int ITEM_DEFAULTS = 10;

}  // namespace

void qx_options_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  static constexpr qx_text_id TEXT[6] = {QX_TEXT_OPTIONS_GRAPHICS, QX_TEXT_OPTIONS_SOUND,
                                         QX_TEXT_OPTIONS_RULES,    QX_TEXT_OPTIONS_SPEEDS,
                                         QX_TEXT_OPTIONS_CONTROLS, QX_TEXT_OPTIONS_LANGUAGE};
  for (int row = 0; row < 6; row++) qx_option_button(&items[ITEM_GRAPHICS + row], 0, row, 1, 8, qx_lang_string(TEXT[row]));
  qx_option_button(&items[ITEM_DEFAULTS], 0, 7, 1, 8, qx_lang_string(QX_TEXT_OPTIONS_DEFAULTS));
}

namespace {

int open_sub(int item) {
  switch (item) {
    case 4: return graphic_options();
    case 5: return sound_options();
    case 6: return rules_options();
    case 7: return speeds_options();
    case 8: return controls_options();
    default: return language_options();
  }
}

}  // namespace

int qx_options_defaults(int menu_mode, int fullscreen) {
  load_default_options();
  WATER_VOLUME = CONFIG_WATER_VOLUME_MENU;
  qx_level_clamp_options();
  return CONFIG_GFX_MENU != menu_mode || CONFIG_FULLSCREEN != fullscreen;
}

void qx_option_label(DIALOG *d, int col, int row, int columns, int rows, const char *text, qx_grid_place grid) {
  (grid ? grid : standard_button)(d, col, row, columns, rows);
  d->proc = my_textbox_proc;
  d->flags = 0;
  d->dp = const_cast<char *>(text);
}

void qx_option_slider(DIALOG *d, int col, int row, int columns, int rows, const int &option,
                      int (*callback)(void *, int), void *arg, qx_grid_place grid) {
  (grid ? grid : standard_button)(d, col, row, columns, rows);
  d->proc = my_slider_proc;
  d->flags = 0;
  d->d1 = qx_option_of(option).highest;
  d->d2 = option;
  d->dp = nullptr;
  d->dp2 = reinterpret_cast<void *>(callback);
  d->dp3 = arg;
}

void qx_option_button(DIALOG *d, int col, int row, int columns, int rows, const char *text, qx_grid_place grid) {
  (grid ? grid : standard_button)(d, col, row, columns, rows);
  d->dp = const_cast<char *>(text);
}

void qx_option_redraw(DIALOG *d) {
  scare_mouse();
  object_message(d, MSG_DRAW, 0);
  unscare_mouse();
}

int qx_option_step(DIALOG *items, int *focus) {
  const int r = my_do_dialog(items, *focus);
  if (r >= 0) *focus = r;
  return r < QX_ITEM_FIRST ? qx_menu_quick_result(r) : r;
}

int qx_menu_sub_result(int r) {
  if (r == 0) return QX_MENU_AGAIN;
  return r < 0 ? r : r - 1;
}

int options() {
  DIALOG items[ITEMS];
  int focus = ITEM_GRAPHICS;
  bool fade = false;
  for (;;) {
    qx_options_build(items);
    const int menu_mode = CONFIG_GFX_MENU, fullscreen = CONFIG_FULLSCREEN;
    display_back_image();
    DIALOG_PLAYER *player = my_init_dialog(items, focus);
    if (fade) {
      display_back_image();
      my_fade_in();
      fade = false;
    }
    show_mouse(screen);
    while (my_update_dialog(player)) {
    }
    const int r = shutdown_dialog(player);
    play_click();
    if (r >= 0) focus = r;
    if (r < QX_ITEM_FIRST) {
      const int q = qx_menu_quick_result(r);
      if (q != QX_MENU_AGAIN) return q;
      continue;
    }
    if (r == ITEM_DEFAULTS) {
      if (qx_options_defaults(menu_mode, fullscreen)) {
        set_resolution(CONFIG_GFX_MENU, 0, CONFIG_FULLSCREEN, nullptr);
        fade = true;
      } else {
        // Brightness is back to its default too: the screen shows it at once.
        my_set_palette();
      }
      continue;
    }
    if (r > ITEM_DEFAULTS) continue;
    const int q = qx_menu_sub_result(open_sub(r));
    if (q != QX_MENU_AGAIN) return q;
  }
}
