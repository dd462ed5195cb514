#include "menu/controls.h"

int qx_joystick_next(int mode) { return mode >= 0 && mode < 3 ? mode + 1 : 0; }

int qx_joystick_text(int mode) {
  switch (mode) {
    case 1: return 83;
    case 2: return 84;
    case 3: return 85;
    default: return 82;
  }
}
