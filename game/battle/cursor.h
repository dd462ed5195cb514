// Cursors: one per team slot, steered by four keys, by the computer or by the network.
#pragma once
#include <cstdint>

#include "game/core/config.h"

constexpr int QX_CURSOR_NAME_LEN = 10;
constexpr int QX_CURSOR_START_VALUE = 1000000;

// Key state bits.
constexpr int QX_KEY_UP = 1;
constexpr int QX_KEY_RIGHT = 2;
constexpr int QX_KEY_DOWN = 4;
constexpr int QX_KEY_LEFT = 8;

// Control types.
constexpr int QX_CONTROL_NONE = 0;
constexpr int QX_CONTROL_HUMAN = 1;
constexpr int QX_CONTROL_CPU = 2;

struct cursor {
  int32_t value;         // gradient value put under the cursor; falls all battle long
  int32_t x;
  int32_t y;             // always a free pixel
  int32_t active;
  int32_t team;          // renumbered when a lower team is eliminated
  int32_t loss_time;     // seconds of play at elimination, -1 before
  int32_t loss_rank;     // teams that were playing at elimination, 0 before
  int32_t colour;
  int32_t key_state;     // keys of the current sub-step (QX_KEY_*)
  int32_t control_type;  // QX_CONTROL_*
  int32_t remote;        // keys come from the network key exchange
  char name[QX_CURSOR_NAME_LEN + 1];
};

// Indexed by team slot, not by team number.
extern cursor CURRENT_CURSOR[QX_TEAM_NUMBER];

// Set by the cursor step when the network key exchange failed; ends the battle loop at the next
// frame, and no sub-step exchanges again until the next battle.
extern int QX_NETWORK_ERROR_DETECTED;
// The end of a lock-step battle is agreed through the exchange, so that every machine stops on
// the same round: a machine that wants to stop (its player's Esc, its clock run out) sets
// LEAVING, and its next records carry the request; the exchange sets END when a received record
// carries one. That sub-step and the rest of its round are not played.
extern int QX_NETWORK_LEAVING;
extern int QX_NETWORK_END;

// Where a human cursor's keys and the battle's typed keys come from. The input module installs
// its functions; until then (and in tests that install none) nothing is pressed or typed. Tests
// script key states and typed keys through it.
struct qx_cursor_keys {
  void (*update_controls)();   // once per round: mouse and joystick direction flags
  int (*key_state)(int slot);  // the keys held for that slot's cursor (QX_KEY_* bits)
  void (*reset)();             // a battle starts: the mouse's reference point
  int (*typed_key)();          // the next key typed (scancode << 8 | character), 0 when none
};
extern qx_cursor_keys CURSOR_KEYS;

// The network key exchange of one sub-step: sends the local key states with the army
// checksum and puts the exchanged states of all six slots into the cursors; 1 on success.
// Set by the network client exactly while a network battle runs; null in a local battle.
extern int (*CURSOR_KEY_EXCHANGE)(cursor cursors[QX_TEAM_NUMBER], int checksum);

// Cursor direction (1 N .. 8 NW, 0 stay) of a key state; opposite keys cancel.
int cursor_key_dir(int key_state);

void reset_all_cursor();
void auto_cursor(int slot, int team, const char *name);
void move_all_cursors();
int move_if_free(int *x, int *y, int dir);
void apply_all_cursor();
