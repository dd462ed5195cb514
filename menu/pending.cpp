// Stand-ins for modules still to come, so that the menus run and a Play reaches the score
// screen. Each goes when its module lands.
#include "menu/pending.h"

#include <allegro.h>

void qx_keyboard_reset_hack() {}
void my_poll_joystick() {}
int my_initialise_joystick() { return install_joystick(JOY_TYPE_AUTODETECT); }
void qx_mouse_hide() {}
void qx_mouse_show() {}
int choose_map() { return 0; }
int choose_teams() { return 0; }
int options() { return 0; }
