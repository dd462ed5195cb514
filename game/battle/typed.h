// The keys typed during a battle: a buffer of what the key source delivers, and per frame the
// characters and scancodes typed since the frame before. Function keys and typed words are read
// from these.
#pragma once

constexpr int QX_WATCHDOG_BUFFER_SIZE = 1024;

extern int WATCHDOG_BUFFER[QX_WATCHDOG_BUFFER_SIZE];  // scancode << 8 | character
extern int WATCHDOG_KEYS_IN_BUFFER;
extern unsigned char WATCHDOG_ASCII[256];
extern unsigned char WATCHDOG_SCANCODE[128];
// The battle picture: 0 normal, 1-6 gradient of team 0-5, 7 and 8 the mesh.
extern int GRAD_TO_DISP;

// Normal picture, no pause.
void reset_code();
// Empties the buffer, then takes the keys already waiting.
void watchdog_reset();
// Once per frame: takes the keys typed since the last call.
void watchdog_update();
