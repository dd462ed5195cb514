#include "game/menu/volume.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 15;

}  // namespace

void qx_sound_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  static constexpr int ROW[5] = {0, 2, 4, 5, 7};
  static constexpr qx_text_id LABEL[5] = {QX_TEXT_SOUND_FX, QX_TEXT_SOUND_CLICK, QX_TEXT_SOUND_GAME_WATER,
                                          QX_TEXT_SOUND_MENU_WATER, QX_TEXT_SOUND_MUSIC};
  int *const value[5] = {&CONFIG_SFX_VOLUME, &CONFIG_CLICK_VOLUME, &CONFIG_WATER_VOLUME_GAME, nullptr,
                         &CONFIG_MUSIC_VOLUME};
  for (int k = 0; k < 5; k++) {
    qx_option_label(&items[4 + k], 0, ROW[k], 2, 8, qx_lang_string(LABEL[k]));
    if (value[k]) {
      qx_option_slider(&items[9 + k], 1, ROW[k], 2, 8, *value[k], slider_int, value[k]);
    } else {
      // The menu water's slider moves the water playing now, within its option's range.
      qx_option_slider(&items[9 + k], 1, ROW[k], 2, 8, CONFIG_WATER_VOLUME_MENU, slider_water, nullptr);
      items[9 + k].d2 = WATER_VOLUME;
    }
  }
}

// The option follows the slider at once, so the game keeps it however it ends.
int slider_water(void *, int value) {
  WATER_VOLUME = value;
  CONFIG_WATER_VOLUME_MENU = value;
  play_click();
  return D_O_K;
}

void qx_volume_keep_water() { CONFIG_WATER_VOLUME_MENU = WATER_VOLUME; }

int sound_options() {
  DIALOG items[ITEMS];
  qx_sound_build(items);
  int focus = 4;
  for (;;) {
    const int r = qx_option_step(items, &focus);
    // Every way out keeps the live menu water, a confirmed Quit included.
    if (r <= 0) {
      qx_volume_keep_water();
      return r;
    }
  }
}
