#include "game/io/input.h"

#include <allegro.h>

#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"

namespace {

constexpr int FIRST_DISALLOWED = 106;
constexpr int JOY_CODES = 110, MOUSE_CODES = 124, EXTENDED = 128;
constexpr int RELEASE_WAIT_MS = 999, PRESS_WAIT_MS = 9999;
constexpr int MOUSE_GAP_AT_LOAD = 1000;

// The game names the modifier and lock keys 94-105; the library numbers them 115-126 and gives
// 94-114 to keys the game does not know.
constexpr int GAME_MODIFIERS = 94, LIBRARY_MODIFIERS = KEY_LSHIFT;

constexpr qx_key_table make_allowed() {
  qx_key_table t{};
  for (int c = 0; c < FIRST_DISALLOWED; ++c) t[c] = 1;
  return t;
}

// Codes 1-93 map to themselves and 94-105 shift by 21, so 94 gives 115 and 105 gives 126. The rest
// stay 0.
constexpr qx_key_table make_library_codes() {
  qx_key_table t{};
  for (int c = 1; c < GAME_MODIFIERS; ++c) t[c] = static_cast<unsigned char>(c);
  for (int c = GAME_MODIFIERS; c < FIRST_DISALLOWED; ++c)
    t[c] = static_cast<unsigned char>(LIBRARY_MODIFIERS + c - GAME_MODIFIERS);
  return t;
}
static_assert(KEY_CAPSLOCK == LIBRARY_MODIFIERS + 11, "the library's modifier keys are contiguous");
static_assert(KEY_ESC == 59 && KEY_UP == 84 && KEY_PAUSE == 93, "the game's codes below 94 are the library's");

constexpr qx_input_device LIBRARY_DEVICE = {install_joystick, remove_joystick, poll_joystick, position_mouse};

bool joysticks_on() { return CONFIG_JOYSTICK_ON != 0 && STARTUP_JOYSTICK_ON != 0; }

bool has_two_axes(int n) {
  return num_joysticks > n && joy[n].num_sticks >= 1 && joy[n].stick[0].num_axis >= 2;
}

void widen(int pos, int *lo, int *hi) {
  if (pos < *lo) *lo = pos;
  if (pos > *hi) *hi = pos;
}

// A direction counts once the stick is past a third of the way from the middle (twice_mid / 2)
// towards the farthest position seen on that side.
void directions(int x, int y, int min_x, int max_x, int twice_mid_x, int min_y, int max_y, int *up, int *right,
                int *down, int *left) {
  // With a range of -128 to 128 the middle is 0: up needs y below -42 and down y above 42.
  const int twice_mid_y = 2 * ((min_y + max_y) / 2);
  *up = y < (min_y + twice_mid_y) / 3;
  *down = y > (max_y + twice_mid_y) / 3;
  *left = x < (min_x + twice_mid_x) / 3;
  *right = x > (max_x + twice_mid_x) / 3;
}

// Indexed by code - 110, so the order must match the joystick codes.
int *const JOY_FLAGS[14] = {
    &JOYSTICK_CONTROL_JOY1_UP, &JOYSTICK_CONTROL_JOY1_RIGHT, &JOYSTICK_CONTROL_JOY1_DOWN, &JOYSTICK_CONTROL_JOY1_LEFT,
    &JOYSTICK_CONTROL_JOY1_B1, &JOYSTICK_CONTROL_JOY1_B2,    &JOYSTICK_CONTROL_JOY1_B3,   &JOYSTICK_CONTROL_JOY1_B4,
    &JOYSTICK_CONTROL_JOY2_UP, &JOYSTICK_CONTROL_JOY2_RIGHT, &JOYSTICK_CONTROL_JOY2_DOWN, &JOYSTICK_CONTROL_JOY2_LEFT,
    &JOYSTICK_CONTROL_JOY2_B1, &JOYSTICK_CONTROL_JOY2_B2};
int *const MOUSE_FLAGS[4] = {&MOUSE_CONTROL_UP, &MOUSE_CONTROL_RIGHT, &MOUSE_CONTROL_DOWN, &MOUSE_CONTROL_LEFT};

void update_controls() {
  my_poll_joystick();
  qx_mouse_update_control();
}

// The held keys of a slot, from its four control codes in the battle's set-up.
int slot_key_state(int slot) {
  if (!qx_valid_team(slot)) return 0;
  const int32_t *codes = QX_BATTLE_SETUP.slot[slot].keys;
  return (is_touched_key(codes[QX_SETUP_KEY_UP]) ? QX_KEY_UP : 0) |
         (is_touched_key(codes[QX_SETUP_KEY_RIGHT]) ? QX_KEY_RIGHT : 0) |
         (is_touched_key(codes[QX_SETUP_KEY_DOWN]) ? QX_KEY_DOWN : 0) |
         (is_touched_key(codes[QX_SETUP_KEY_LEFT]) ? QX_KEY_LEFT : 0);
}

bool any_control_active() {
  for (int c = 0; c < QX_CONTROL_CODES; ++c)
    if (is_touched_key(c)) return true;
  return false;
}

void poll_all() {
  keypressed();  // keeps the library's keyboard state current
  qx_mouse_update_control();
  my_poll_joystick();
}

void set_pointer(BITMAP *sprite) {
  if (sprite != nullptr) set_mouse_sprite(sprite);
}

// The null test keeps an unset font from matching a font global that is itself null. With any
// other font the pointer stays as it is.
void pointer_for_font() {
  if (font != nullptr && font == BIG_FONT) set_pointer(BIG_MOUSE_CURSOR);
  else if (font != nullptr && font == SMALL_FONT) set_pointer(SMALL_MOUSE_CURSOR);
}

}  // namespace

const qx_key_table ALLOWED_KEYBOARD_KEY = make_allowed();
const qx_key_table QX_KEY_LIBRARY_CODE = make_library_codes();

// The position is the code, so a name added or dropped in the middle would relabel every code
// after it.
const char *const MENU_KEY_NAMES[QX_KEY_CODES] = {
    "None",  "A",     "B",     "C",     "D",     "E",     "F",     "G",     "H",     "I",     "J",     "K",
    "L",     "M",     "N",     "O",     "P",     "Q",     "R",     "S",     "T",     "U",     "V",     "W",
    "X",     "Y",     "Z",     "0",     "1",     "2",     "3",     "4",     "5",     "6",     "7",     "8",
    "9",     "Pad0",  "Pad1",  "Pad2",  "Pad3",  "Pad4",  "Pad5",  "Pad6",  "Pad7",  "Pad8",  "Pad9",  "F1",
    "F2",    "F3",    "F4",    "F5",    "F6",    "F7",    "F8",    "F9",    "F10",   "F11",   "F12",   "ESC",
    "~",     "-",     "=",     "Back",  "Tab",   "{",     "}",     "Enter", ":",     "'",     "\\",    "\\",
    ",",     ".",     "/",     "Space", "Ins",   "Del",   "Home",  "End",   "Pgup",  "Pgdn",  "<",     ">",
    "/\\",   "\\/",   "Pad/",  "*",     "Pad-",  "Pad+",  "Pad.",  "PadE",  "PScr",  "Pause", "LShf",  "RShf",
    "LCnt",  "RCnt",  "Alt",   "Altgr", "LWin",  "RWin",  "Menu",  "SLock", "NLock", "CLock", "None",  "None",
    "None",  "None",  "J1/\\", "J1>",   "J1\\/", "J1<",   "J1B1",  "J1B2",  "J1B3",  "J1B4",  "J2/\\", "J2>",
    "J2\\/", "J2<",   "J2B1",  "J2B2",  "M/\\",  "M>",    "M\\/",  "M<"};

int JOYSTICK_CONTROL_JOY1_UP, JOYSTICK_CONTROL_JOY1_RIGHT, JOYSTICK_CONTROL_JOY1_DOWN, JOYSTICK_CONTROL_JOY1_LEFT;
int JOYSTICK_CONTROL_JOY1_B1, JOYSTICK_CONTROL_JOY1_B2, JOYSTICK_CONTROL_JOY1_B3, JOYSTICK_CONTROL_JOY1_B4;
int JOYSTICK_CONTROL_JOY2_UP, JOYSTICK_CONTROL_JOY2_RIGHT, JOYSTICK_CONTROL_JOY2_DOWN, JOYSTICK_CONTROL_JOY2_LEFT;
int JOYSTICK_CONTROL_JOY2_B1, JOYSTICK_CONTROL_JOY2_B2;
int JOY1_MIN_X, JOY1_MAX_X, JOY1_MIN_Y, JOY1_MAX_Y;
// Joystick 2 keeps its horizontal middle from initialisation, where joystick 1's is worked out
// again from its range at each poll.
int JOY2_MIN_X, JOY2_MAX_X, JOY2_MIN_Y, JOY2_MAX_Y, JOY2_MID_X;

int MOUSE_CONTROL_UP, MOUSE_CONTROL_RIGHT, MOUSE_CONTROL_DOWN, MOUSE_CONTROL_LEFT;
int MOUSE_CONTROL_REF_X, MOUSE_CONTROL_REF_Y;
int MOUSE_CONTROL_GAP = MOUSE_GAP_AT_LOAD;
int MOUSE_ON = 1;

qx_input_device QX_INPUT_DEVICE = LIBRARY_DEVICE;

int is_touched_key(int code) {
  if (code < 0 || code >= QX_CONTROL_CODES) return 0;
  // With CONFIG_JOYSTICK_ON at 0 these codes fall through to the keyboard part, where the table
  // holds 0 for them, so flags left from earlier polls do not count.
  if (CONFIG_JOYSTICK_ON != 0 && code >= JOY_CODES && code < MOUSE_CODES) return *JOY_FLAGS[code - JOY_CODES] ? 1 : 0;
  if (code >= MOUSE_CODES && code < EXTENDED) return *MOUSE_FLAGS[code - MOUSE_CODES];
  // Code 222 becomes game key 94, library key 115, and needs the KB_EXTENDED bit; code 94 tests
  // the same key for KB_NORMAL. Code 240 folds to 112, no key, and gives 0.
  const int game_key = code & (EXTENDED - 1);
  if (!ALLOWED_KEYBOARD_KEY[game_key]) return 0;
  const int state = key[QX_KEY_LIBRARY_CODE[game_key]];
  return (state & (code >= EXTENDED ? KB_EXTENDED : KB_NORMAL)) ? 1 : 0;
}

const char *qx_key_name(int code) {
  return code >= 0 && code < QX_KEY_CODES ? MENU_KEY_NAMES[code] : MENU_KEY_NAMES[0];
}

// Both waits end the program at once when the player closes it meanwhile: the exit is polled
// before the controls are read, so F10 is never taken for the key being waited for.
void wait_no_key() {
  const int t0 = QX_CLOCK.now();
  qx_mouse_reset_control();
  for (;;) {
    my_exit_poll();
    poll_all();
    if (!any_control_active() || ticker_diff(QX_CLOCK.now(), t0) > RELEASE_WAIT_MS) return;
    QX_CLOCK.wait();
  }
}

int wait_key_pressed() {
  const int t0 = QX_CLOCK.now();
  qx_mouse_reset_control();
  for (;;) {
    my_exit_poll();
    if (ticker_diff(QX_CLOCK.now(), t0) > PRESS_WAIT_MS) return 0;
    poll_all();
    for (int c = 0; c < QX_CONTROL_CODES; ++c)
      if (is_touched_key(c)) return c >= EXTENDED ? c - EXTENDED : c;
    QX_CLOCK.wait();
  }
}

void qx_keyboard_reset_hack() {}

// Returns -1 when STARTUP_JOYSTICK_ON is 0, else the result of the install call. The current
// position becomes both ends of each range, so the sticks should be at rest here.
int my_initialise_joystick() {
  int result = -1;
  if (STARTUP_JOYSTICK_ON) {
    // The library keeps a driver once installed: a changed setting must remove it first.
    QX_INPUT_DEVICE.remove_joystick();
    // The DOS joystick types do not exist here; every setting takes the library's detection.
    result = QX_INPUT_DEVICE.install_joystick(JOY_TYPE_AUTODETECT);
  }
  if (has_two_axes(0)) {
    JOY1_MIN_X = JOY1_MAX_X = joy[0].stick[0].axis[0].pos;
    JOY1_MIN_Y = JOY1_MAX_Y = joy[0].stick[0].axis[1].pos;
  }
  if (has_two_axes(1)) {
    JOY2_MIN_X = JOY2_MID_X = JOY2_MAX_X = joy[1].stick[0].axis[0].pos;
    JOY2_MIN_Y = JOY2_MAX_Y = joy[1].stick[0].axis[1].pos;
  }
  my_poll_joystick();
  return result;
}

// With either setting off the flags are not touched and keep their last values.
void my_poll_joystick() {
  if (!joysticks_on()) return;
  QX_INPUT_DEVICE.poll_joystick();
  if (num_joysticks < 1) return;
  if (has_two_axes(0)) {
    const int x = joy[0].stick[0].axis[0].pos, y = joy[0].stick[0].axis[1].pos;
    widen(x, &JOY1_MIN_X, &JOY1_MAX_X);
    widen(y, &JOY1_MIN_Y, &JOY1_MAX_Y);
    directions(x, y, JOY1_MIN_X, JOY1_MAX_X, 2 * ((JOY1_MIN_X + JOY1_MAX_X) / 2), JOY1_MIN_Y, JOY1_MAX_Y,
               &JOYSTICK_CONTROL_JOY1_UP, &JOYSTICK_CONTROL_JOY1_RIGHT, &JOYSTICK_CONTROL_JOY1_DOWN,
               &JOYSTICK_CONTROL_JOY1_LEFT);
  }
  if (joy[0].num_buttons >= 2) {
    JOYSTICK_CONTROL_JOY1_B1 = joy[0].button[0].b;
    JOYSTICK_CONTROL_JOY1_B2 = joy[0].button[1].b;
  }
  if (joy[0].num_buttons >= 4) {
    JOYSTICK_CONTROL_JOY1_B3 = joy[0].button[2].b;
    JOYSTICK_CONTROL_JOY1_B4 = joy[0].button[3].b;
  }
  if (has_two_axes(1)) {
    const int x = joy[1].stick[0].axis[0].pos, y = joy[1].stick[0].axis[1].pos;
    widen(x, &JOY2_MIN_X, &JOY2_MAX_X);
    widen(y, &JOY2_MIN_Y, &JOY2_MAX_Y);
    // With a middle of 10 and a range of -128 to 128, left needs x below -36 and right x above 49.
    directions(x, y, JOY2_MIN_X, JOY2_MAX_X, 2 * JOY2_MID_X, JOY2_MIN_Y, JOY2_MAX_Y, &JOYSTICK_CONTROL_JOY2_UP,
               &JOYSTICK_CONTROL_JOY2_RIGHT, &JOYSTICK_CONTROL_JOY2_DOWN, &JOYSTICK_CONTROL_JOY2_LEFT);
  }
  if (num_joysticks >= 2 && joy[1].num_buttons >= 2) {
    JOYSTICK_CONTROL_JOY2_B1 = joy[1].button[0].b;
    JOYSTICK_CONTROL_JOY2_B2 = joy[1].button[1].b;
  }
}

void qx_mouse_reset_control() {
  const int setting = qx_option_clamped(CONFIG_MOUSE_GAP);
  const int g = (8 - setting) * (8 - setting) + 2;
  MOUSE_CONTROL_GAP = g;
  int rx = mouse_x, ry = mouse_y;
  if (rx < g) rx = g;
  if (ry < g) ry = g;
  if (rx >= QX_SCREEN_W - g) rx = QX_SCREEN_W - g - 1;
  if (ry >= QX_SCREEN_H - g) ry = QX_SCREEN_H - g - 1;
  MOUSE_CONTROL_REF_X = rx;
  MOUSE_CONTROL_REF_Y = ry;
  QX_INPUT_DEVICE.position_mouse(rx, ry);
  qx_mouse_update_control();
}

// A direction comes on after a full gap of motion, and the reference then follows one gap behind.
// With a gap of 11 and the reference at 100, y = 80 sets up and moves the reference to 91; up
// stays on while the pointer rests there, goes off at 81, and down needs 102.
void qx_mouse_update_control() {
  const int g = MOUSE_CONTROL_GAP, x = mouse_x, y = mouse_y;
  MOUSE_CONTROL_UP = y <= MOUSE_CONTROL_REF_Y - g;
  if (MOUSE_CONTROL_UP) MOUSE_CONTROL_REF_Y = y + g;
  MOUSE_CONTROL_RIGHT = x >= MOUSE_CONTROL_REF_X + g;
  if (MOUSE_CONTROL_RIGHT) MOUSE_CONTROL_REF_X = x - g;
  MOUSE_CONTROL_DOWN = y >= MOUSE_CONTROL_REF_Y + g;
  if (MOUSE_CONTROL_DOWN) MOUSE_CONTROL_REF_Y = y - g;
  MOUSE_CONTROL_LEFT = x <= MOUSE_CONTROL_REF_X - g;
  if (MOUSE_CONTROL_LEFT) MOUSE_CONTROL_REF_X = x + g;
}

void qx_mouse_show() {
  MOUSE_ON = 1;
  qx_mouse_update_show_hide();
}

void qx_mouse_hide() {
  MOUSE_ON = 0;
  qx_mouse_update_show_hide();
}

// Hiding swaps in an invisible sprite and leaves show_mouse alone. When showing, the sprite is
// chosen first, so the pointer appears in the right size.
void qx_mouse_update_show_hide() {
  if (MOUSE_ON) {
    pointer_for_font();
    if (mouse_driver != nullptr && screen != nullptr) show_mouse(screen);
  } else {
    set_pointer(INVISIBLE_MOUSE_CURSOR);
  }
}

namespace {

// The next key typed (scancode << 8 | character), 0 when none is waiting.
int qx_input_typed_key() {
  // readkey waits when no key is in the buffer, so this test keeps the call from blocking.
  if (!keypressed()) return 0;
  return readkey();
}

}  // namespace

void qx_input_install() {
  CURSOR_KEYS.update_controls = update_controls;
  CURSOR_KEYS.key_state = slot_key_state;
  CURSOR_KEYS.reset = qx_mouse_reset_control;
  CURSOR_KEYS.typed_key = qx_input_typed_key;
  QX_GFX_MOUSE_HOOK = qx_mouse_show;
  QX_PALETTE_MOUSE_HOOK = qx_mouse_update_show_hide;
}

// The hooks set by qx_input_install stay in place, and no joystick driver is removed or installed.
void qx_input_reset() {
  for (int *f : JOY_FLAGS) *f = 0;
  for (int *f : MOUSE_FLAGS) *f = 0;
  JOY1_MIN_X = JOY1_MAX_X = JOY1_MIN_Y = JOY1_MAX_Y = 0;
  JOY2_MIN_X = JOY2_MAX_X = JOY2_MIN_Y = JOY2_MAX_Y = JOY2_MID_X = 0;
  MOUSE_CONTROL_REF_X = MOUSE_CONTROL_REF_Y = 0;
  MOUSE_CONTROL_GAP = MOUSE_GAP_AT_LOAD;
  MOUSE_ON = 1;
  QX_INPUT_DEVICE = LIBRARY_DEVICE;
}
