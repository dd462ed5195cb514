#include "game/menu/graphics.h"

#include <allegro.h>

#include <cstdio>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"
#include "game/menu/wave.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

namespace {

constexpr int RES_LABEL_SIZE = 30;
char MENU_RES_LABEL[RES_LABEL_SIZE];
char GAME_RES_LABEL[RES_LABEL_SIZE];

constexpr int ITEMS = 20;
constexpr int ITEM_FULLSCREEN = 11;
constexpr int ITEM_MENU_MODE = 13;
constexpr int ITEM_GAME_MODE = 14;
constexpr int ITEM_PAGE_FLIP = 16;
constexpr int ITEM_WAVE = 17;
constexpr int ITEM_ADVANCED = 18;

const char *on_off(int v) { return qx_lang_string(v ? QX_TEXT_GRAPHICS_ON : QX_TEXT_GRAPHICS_OFF); }

}  // namespace

void qx_graphics_build(DIALOG *items, int *menu_flag, int *game_flag) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  // The full-screen row is shown: on a desktop the player switches between a window and the screen.
  qx_option_label(&items[4], 0, 0, 2, 10, qx_lang_string(QX_TEXT_GRAPHICS_VIDEO_MODE));
  qx_option_button(&items[ITEM_FULLSCREEN], 1, 0, 2, 10,
                   qx_lang_string(CONFIG_FULLSCREEN ? QX_TEXT_GRAPHICS_FULLSCREEN : QX_TEXT_GRAPHICS_WINDOWED));
  qx_option_label(&items[5], 0, 1, 2, 10, qx_lang_string(QX_TEXT_GRAPHICS_BRIGHTNESS));
  qx_option_slider(&items[12], 1, 1, 2, 10, CONFIG_BRIGHTNESS, slider_brightness, nullptr);
  qx_option_label(&items[6], 0, 3, 2, 10, get_menu_res_str());
  qx_option_slider(&items[ITEM_MENU_MODE], 1, 3, 2, 10, CONFIG_GFX_MENU, slider_menu_res, menu_flag);
  qx_option_label(&items[7], 0, 4, 2, 10, get_game_res_str());
  qx_option_slider(&items[ITEM_GAME_MODE], 1, 4, 2, 10, CONFIG_GFX_GAME, slider_game_res, game_flag);
  qx_option_label(&items[8], 0, 5, 2, 10, qx_lang_string(QX_TEXT_GRAPHICS_VIEWPORT_SIZE));
  qx_option_slider(&items[15], 1, 5, 2, 10, CONFIG_VIEWPORT_SIZE, slider_int, &CONFIG_VIEWPORT_SIZE);
  qx_option_label(&items[9], 0, 6, 2, 10, qx_lang_string(QX_TEXT_GRAPHICS_PAGE_FLIPPING));
  qx_option_button(&items[ITEM_PAGE_FLIP], 1, 6, 2, 10, on_off(CONFIG_PAGE_FLIP));
  qx_option_label(&items[10], 0, 8, 2, 10, qx_lang_string(QX_TEXT_GRAPHICS_WAVES));
  qx_option_button(&items[ITEM_WAVE], 1, 8, 2, 10, on_off(CONFIG_WAVE_ON));
  qx_option_button(&items[ITEM_ADVANCED], 0, 9, 1, 10, qx_lang_string(QX_TEXT_GRAPHICS_ADVANCED));
}

void qx_mode_label(char *out, std::size_t n, const char *word, int mode) {
  if (mode < 0) mode = 0;
  if (mode >= QX_GFX_MODES) mode = QX_GFX_MODES - 1;
  std::snprintf(out, n, "%s:%dx%d", word, GFX_MODE_W[mode], GFX_MODE_H[mode]);
}

const char *get_menu_res_str() {
  qx_mode_label(MENU_RES_LABEL, sizeof MENU_RES_LABEL, qx_lang_string(QX_TEXT_GRAPHICS_MENU), CONFIG_GFX_MENU);
  return MENU_RES_LABEL;
}

const char *get_game_res_str() {
  qx_mode_label(GAME_RES_LABEL, sizeof GAME_RES_LABEL, qx_lang_string(QX_TEXT_GRAPHICS_GAME), CONFIG_GFX_GAME);
  return GAME_RES_LABEL;
}

int slider_brightness(void *, int value) {
  play_click();
  CONFIG_BRIGHTNESS = value;
  my_set_palette();
  return D_O_K;
}

int slider_menu_res(void *flag, int) {
  play_click();
  *static_cast<int *>(flag) = 1;
  my_set_palette();
  return D_O_K;
}

int slider_game_res(void *flag, int) {
  play_click();
  *static_cast<int *>(flag) = 1;
  return D_O_K;
}

int graphic_options() {
  DIALOG items[ITEMS];
  int menu_flag = 0, game_flag = 0;
  int focus = 4;
  bool fade = false;
  display_back_image();
  for (;;) {
    qx_graphics_build(items, &menu_flag, &game_flag);
    game_flag = 0;
    if (fade || menu_flag) {
      menu_flag = 0;
      display_back_image();
    }
    DIALOG_PLAYER *player = my_init_dialog(items, focus);
    if (fade) {
      my_fade_in();
      fade = false;
    }
    show_mouse(screen);
    while (my_update_dialog(player) && !menu_flag && !game_flag) {
    }
    const int r = shutdown_dialog(player);
    if (menu_flag) {
      const int mode = items[ITEM_MENU_MODE].d2;
      if (mode != CONFIG_GFX_MENU) {
        my_fade_out();
        set_resolution(mode, 0, CONFIG_FULLSCREEN, nullptr);
        CONFIG_GFX_MENU = mode;
      }
      fade = true;
      focus = ITEM_MENU_MODE;
      continue;
    }
    if (game_flag) {
      CONFIG_GFX_GAME = items[ITEM_GAME_MODE].d2;
      focus = ITEM_GAME_MODE;
      continue;
    }
    play_click();
    if (r >= 0) focus = r;
    if (r < QX_ITEM_FIRST) {
      const int q = qx_menu_quick_result(r);
      if (q != QX_MENU_AGAIN) return q;
      display_back_image();
      continue;
    }
    switch (r) {
      case ITEM_PAGE_FLIP:
        CONFIG_PAGE_FLIP = !CONFIG_PAGE_FLIP;
        items[r].dp = const_cast<char *>(on_off(CONFIG_PAGE_FLIP));
        qx_option_redraw(&items[r]);
        break;
      case ITEM_WAVE:
        CONFIG_WAVE_ON = !CONFIG_WAVE_ON;
        items[r].dp = const_cast<char *>(on_off(CONFIG_WAVE_ON));
        qx_option_redraw(&items[r]);
        break;
      case ITEM_FULLSCREEN:
        CONFIG_FULLSCREEN = !CONFIG_FULLSCREEN;
        items[r].dp = const_cast<char *>(
            qx_lang_string(CONFIG_FULLSCREEN ? QX_TEXT_GRAPHICS_FULLSCREEN : QX_TEXT_GRAPHICS_WINDOWED));
        qx_option_redraw(&items[r]);
        my_fade_out();
        set_resolution(CONFIG_GFX_MENU, 0, CONFIG_FULLSCREEN, nullptr);
        fade = true;
        break;
      case ITEM_ADVANCED: {
        const int q = qx_menu_sub_result(wave_options());
        display_back_image();
        if (q != QX_MENU_AGAIN) return q;
        break;
      }
      default:
        break;
    }
  }
}
