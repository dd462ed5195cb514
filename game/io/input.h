// Keyboard, joystick and mouse as one set of control codes, for the cursors of human teams and
// the team menu's key assignment.
//   0-105    keyboard keys in the game's numbering (94-105 the modifier and lock keys)
//   106-109  nothing
//   110-123  joystick 1 up, right, down, left, buttons 1-4; joystick 2 the same, buttons 1-2
//   124-127  mouse up, right, down, left
//   128-255  the extended form of the key 128 lower
// Any other value is never active and is named "None".
#pragma once
#include <array>

constexpr int QX_CONTROL_CODES = 256;
constexpr int QX_KEY_CODES = 128;
using qx_key_table = std::array<unsigned char, QX_KEY_CODES>;

// 1 for the keyboard codes a team may use (0-105).
extern const qx_key_table ALLOWED_KEYBOARD_KEY;
// The name of each code 0-127 on the team menu's key buttons.
extern const char *const MENU_KEY_NAMES[QX_KEY_CODES];
// The library's key index of each keyboard code of the game; 0 where the code is no key.
extern const qx_key_table QX_KEY_LIBRARY_CODE;

extern int JOYSTICK_CONTROL_JOY1_UP, JOYSTICK_CONTROL_JOY1_RIGHT, JOYSTICK_CONTROL_JOY1_DOWN,
    JOYSTICK_CONTROL_JOY1_LEFT;
extern int JOYSTICK_CONTROL_JOY1_B1, JOYSTICK_CONTROL_JOY1_B2, JOYSTICK_CONTROL_JOY1_B3, JOYSTICK_CONTROL_JOY1_B4;
extern int JOYSTICK_CONTROL_JOY2_UP, JOYSTICK_CONTROL_JOY2_RIGHT, JOYSTICK_CONTROL_JOY2_DOWN,
    JOYSTICK_CONTROL_JOY2_LEFT;
extern int JOYSTICK_CONTROL_JOY2_B1, JOYSTICK_CONTROL_JOY2_B2;
extern int JOY1_MIN_X, JOY1_MAX_X, JOY1_MIN_Y, JOY1_MAX_Y;
extern int JOY2_MIN_X, JOY2_MAX_X, JOY2_MIN_Y, JOY2_MAX_Y, JOY2_MID_X;

extern int MOUSE_CONTROL_UP, MOUSE_CONTROL_RIGHT, MOUSE_CONTROL_DOWN, MOUSE_CONTROL_LEFT;
extern int MOUSE_CONTROL_REF_X, MOUSE_CONTROL_REF_Y;
extern int MOUSE_CONTROL_GAP;
extern int MOUSE_ON;

// The library's joystick and pointer calls; tests put fakes here.
struct qx_input_device {
  int (*install_joystick)(int type);
  void (*remove_joystick)();
  int (*poll_joystick)();
  void (*position_mouse)(int x, int y);
};
extern qx_input_device QX_INPUT_DEVICE;

int is_touched_key(int code);
// The name of a control code; "None" for codes without one.
const char *qx_key_name(int code);
void wait_no_key();
int wait_key_pressed();
void qx_keyboard_reset_hack();

int my_initialise_joystick();
void my_poll_joystick();

void qx_mouse_reset_control();
void qx_mouse_update_control();
void qx_mouse_show();
void qx_mouse_hide();
void qx_mouse_update_show_hide();

// Makes these the cursors' key source (a slot's key state from its control codes in the battle's
// set-up) and the pointer hooks of the video modes and fades.
void qx_input_install();
// Every flag, range and reference back to its start, the library's devices in QX_INPUT_DEVICE.
void qx_input_reset();
