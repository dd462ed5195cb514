#include "game/menu/wave.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 24;

}  // namespace

void qx_wave_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  static constexpr qx_text_id COLUMN[3] = {QX_TEXT_WAVE_AMPLI, QX_TEXT_WAVE_NUMBER, QX_TEXT_WAVE_SPEED};
  static constexpr qx_text_id ROW[4] = {QX_TEXT_WAVE_WX, QX_TEXT_WAVE_HY, QX_TEXT_WAVE_WY, QX_TEXT_WAVE_HX};
  for (int col = 1; col <= 3; col++)
    qx_option_label(&items[3 + col], col, 0, 4, 5, qx_lang_string(COLUMN[col - 1]), standard_small_button);
  for (int row = 1; row <= 4; row++) {
    DIALOG *r = &items[3 + 4 * row];
    const int i = row - 1;
    const qx_grid_place small = standard_small_button;
    qx_option_label(&r[0], 0, row, 4, 5, qx_lang_string(ROW[i]), small);
    qx_option_slider(&r[1], 1, row, 4, 5, CONFIG_WAVE_AMPLI[i], slider_int, &CONFIG_WAVE_AMPLI[i], small);
    qx_option_slider(&r[2], 2, row, 4, 5, CONFIG_WAVE_NUMBER[i], slider_int, &CONFIG_WAVE_NUMBER[i], small);
    qx_option_slider(&r[3], 3, row, 4, 5, CONFIG_WAVE_SPEED[i], slider_int, &CONFIG_WAVE_SPEED[i], small);
  }
}

int wave_options() {
  DIALOG items[ITEMS];
  display_back_image();
  qx_wave_build(items);
  int focus = 4;
  for (;;) {
    DIALOG_PLAYER *player = my_init_dialog(items, focus);
    while (my_update_dialog(player)) {
    }
    const int r = shutdown_dialog(player);
    if (r >= 0) focus = r;
    if (r < QX_ITEM_FIRST) {
      const int q = qx_menu_quick_result(r);
      if (q != QX_MENU_AGAIN) return q;
      display_back_image();
    }
  }
}
