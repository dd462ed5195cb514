#include "game/battle/typed.h"

#include <cstring>

#include "game/battle/cursor.h"
#include "game/core/ticker.h"

int WATCHDOG_BUFFER[QX_WATCHDOG_BUFFER_SIZE];
int WATCHDOG_KEYS_IN_BUFFER = 0;
unsigned char WATCHDOG_ASCII[256];
unsigned char WATCHDOG_SCANCODE[128];
int GRAD_TO_DISP = 0;

namespace {
constexpr int KEEP_AFTER = 128;
constexpr int KEEP = 64;
}  // namespace

void reset_code() {
  GRAD_TO_DISP = 0;
  PAUSE_ON = 0;
}

void watchdog_reset() {
  WATCHDOG_KEYS_IN_BUFFER = 0;
  watchdog_update();
}

void watchdog_update() {
  std::memset(WATCHDOG_ASCII, 0, sizeof WATCHDOG_ASCII);
  std::memset(WATCHDOG_SCANCODE, 0, sizeof WATCHDOG_SCANCODE);
  if (WATCHDOG_KEYS_IN_BUFFER > KEEP_AFTER) {
    std::memmove(WATCHDOG_BUFFER, WATCHDOG_BUFFER + WATCHDOG_KEYS_IN_BUFFER - KEEP, KEEP * sizeof(int));
    WATCHDOG_KEYS_IN_BUFFER = KEEP;
  }
  if (CURSOR_KEYS.typed_key == nullptr) return;
  while (WATCHDOG_KEYS_IN_BUFFER < QX_WATCHDOG_BUFFER_SIZE) {
    const int k = CURSOR_KEYS.typed_key();
    if (k == 0) break;
    WATCHDOG_BUFFER[WATCHDOG_KEYS_IN_BUFFER++] = k;
    WATCHDOG_ASCII[k & 0xff] = 1;
    WATCHDOG_SCANCODE[(k >> 8) & 0x7f] = 1;  // the library's scancodes stay below 128
  }
}
