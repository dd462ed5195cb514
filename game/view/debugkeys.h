// Battle keys read from the keyboard buffer once per frame: F3 pause, F4 waves, F5-F8 speed
// figures, F9 capture, and typed keywords for the timing figures and the debug views. Every
// change is shown as a message.
#pragma once

constexpr int QX_WATCHDOG_SIZE = 1024;

extern int WATCHDOG_BUFFER[QX_WATCHDOG_SIZE];
extern int WATCHDOG_KEYS_IN_BUFFER;
extern unsigned char WATCHDOG_ASCII[256];
extern unsigned char WATCHDOG_SCANCODE[128];
// The battle picture: 0 normal, 1-6 the gradient of team 0-5, 7 mesh by cell size, 8 by number.
extern int GRAD_TO_DISP;

// Where typed keys come from: the library's keyboard buffer by default, a script in tests.
struct qx_key_buffer {
  int (*keypressed)();
  int (*readkey)();  // character code in the low byte, scancode in the next
};
// nullptr brings the library back.
void qx_watchdog_set_keys(const qx_key_buffer *keys);

void reset_code();
void watchdog_reset();
void watchdog_update();
// 1 once when the keyword of that suffix was typed (the typing is then spoilt), else 0.
int watchdog_is_keyword(const char *suffix);
void check_code();
// The keyword suffix of the timing figures (v = -1) or of view v (0-8), and the whole word a
// player types for it; static buffers, overwritten by the next call.
const char *qx_keyword_suffix(int v);
const char *qx_keyword_word(int v);
