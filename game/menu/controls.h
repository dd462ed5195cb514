// The controls menu: the joystick mode and the in-game mouse sensitivity.
#pragma once

#include "game/lang/lang.h"

int controls_options();
// The menu's nine records from the options, in the current language.
void qx_controls_build(struct DIALOG *items);
// Stores the value and derives the in-game mouse gap from it.
int slider_mouse(void *option, int value);

// Off (0), 2 joysticks (1), 4 buttons (2), Standard (3), Off...; above 3 (or below 0) is Off.
int qx_joystick_next(int mode);
// Text id of the joystick button's label: "Off" for 0 and any unknown mode.
qx_text_id qx_joystick_text(int mode);
