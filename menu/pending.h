// Functions of modules that are not in the tree yet; pending.cpp stands in for them until
// they arrive (then the stand-in goes, and the caller includes the module's own header).
#pragma once

// input
void qx_keyboard_reset_hack();
void my_poll_joystick();
int my_initialise_joystick();
void qx_mouse_hide();
void qx_mouse_show();
// option menus
int choose_map();
int choose_teams();
int options();
