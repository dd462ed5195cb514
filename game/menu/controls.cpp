#include "game/menu/controls.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/input.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"

namespace {

constexpr int ITEMS = 9;
constexpr int ITEM_JOYSTICK = 5;

}  // namespace

void qx_controls_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  qx_option_label(&items[4], 0, 0, 2, 4, qx_lang_string(QX_TEXT_CONTROLS_JOYSTICK));
  qx_option_button(&items[ITEM_JOYSTICK], 1, 0, 2, 4, qx_lang_string(qx_joystick_text(CONFIG_JOYSTICK_ON)));
  qx_option_label(&items[6], 0, 2, 1, 4, qx_lang_string(QX_TEXT_CONTROLS_MOUSE_SENSIBILITY), standard_big_button);
  qx_option_slider(&items[7], 0, 3, 1, 4, CONFIG_MOUSE_GAP, slider_mouse, &CONFIG_MOUSE_GAP, standard_big_button);
}

int qx_joystick_next(int mode) { return qx_option_of(CONFIG_JOYSTICK_ON).next(mode); }

qx_text_id qx_joystick_text(int mode) {
  switch (mode) {
    case 1: return QX_TEXT_CONTROLS_TWO_JOYSTICKS;
    case 2: return QX_TEXT_CONTROLS_FOUR_BUTTONS;
    case 3: return QX_TEXT_CONTROLS_STANDARD;
    default: return QX_TEXT_CONTROLS_JOYSTICK_OFF;
  }
}

int slider_mouse(void *option, int value) {
  *static_cast<int *>(option) = value;
  qx_mouse_reset_control();
  play_click();
  return D_O_K;
}

int controls_options() {
  DIALOG items[ITEMS];
  int focus = 4;
  for (;;) {
    qx_controls_build(items);
    const int r = qx_option_step(items, &focus);
    if (r <= 0) return r;
    if (r == ITEM_JOYSTICK) {
      CONFIG_JOYSTICK_ON = qx_joystick_next(CONFIG_JOYSTICK_ON);
      my_initialise_joystick();
    }
  }
}
