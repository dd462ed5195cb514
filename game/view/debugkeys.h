// The battle keys of a frame, read from the typed keys (game/battle/debugkeys.h): F3 pause, F4
// waves, F5-F8 speed figures, F9 capture, and typed keywords for the timing figures and the
// debug views. Every change is shown as a message.
#pragma once

#include "game/battle/typed.h"

// 1 once when the keyword of that suffix was typed (the typing is then spoilt), else 0.
int watchdog_is_keyword(const char *suffix);
// Once per frame, after watchdog_update.
void check_code();
// The keyword suffix of the timing figures (v = -1) or of view v (0-8), and the whole word a
// player types for it; static buffers, overwritten by the next call.
const char *qx_keyword_suffix(int v);
const char *qx_keyword_word(int v);
