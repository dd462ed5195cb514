// The set-up of a battle, the one input of its build: who plays in each slot, the rules, the
// map, the variant and the pace. The play sequence fills it for a local game and the network
// client for a network game; the tests and the benchmark write it directly. The battle reads
// nothing else to know what to build.
#pragma once
#include <cstdint>

#include "game/core/config.h"

constexpr int QX_SETUP_NAME_LEN = 10;

// A slot's four control codes, in this order; the key source turns them into a key state.
enum qx_setup_key { QX_SETUP_KEY_UP, QX_SETUP_KEY_RIGHT, QX_SETUP_KEY_DOWN, QX_SETUP_KEY_LEFT, QX_SETUP_KEYS };

// One team slot, the cursor of the same index.
struct qx_battle_slot {
  int32_t active;   // the slot plays
  int32_t control;  // the cursor's control type (QX_CONTROL_*)
  int32_t remote;   // its keys come from the network key exchange
  int32_t team;     // team number, 0 to the playing teams - 1; any other number places nothing
  int32_t start;    // start point, 0 to 5
  int32_t colour;   // team colour 0 to 11 (clamped); a negative one gets no colour ramp
  char name[QX_SETUP_NAME_LEN + 1];
  int32_t keys[QX_SETUP_KEYS];  // control codes, for the key source only
};

// The map and its textures, as the map and texture modules choose them.
struct qx_battle_map {
  int32_t level;          // number among the ordered maps
  int32_t fg;             // wall texture
  int32_t bg;             // floor texture
  int32_t network;        // the map received from the server
  int32_t random;         // the last generated map
  int32_t own_texture;    // the map's own texture, when it has one, in place of fg and bg
};

struct qx_battle_setup {
  qx_battle_slot slot[QX_TEAM_NUMBER];
  qx_netconf rules;     // put in force by the build (the play clock reads them there)
  qx_battle_map map;    // the smallest size comes from the rules' min_map_res
  int32_t variant;      // 1: the fast variants of the two inner passes
  int32_t round_limit;  // index into LOGIC_DELAY_MIN (0: no wait)
  int32_t frame_limit;  // index into DISPLAY_DELAY_MIN (0: one round a frame)
};

// The set-up of the coming or running battle.
extern qx_battle_setup QX_BATTLE_SETUP;
// A network game is under way: set by the network dialog and client, cleared on the road to a
// local battle. A network battle cannot be paused, and its end looks at the connection.
extern int QX_NETWORK_ON;

// The active slots numbered in slot order (the others -1), each starting at its own slot's
// point: how a local game numbers its teams.
void qx_battle_number_in_slot_order(qx_battle_setup *s);
// The slot's name: the first 10 characters of name (none for null).
void qx_battle_set_name(qx_battle_slot *slot, const char *name);
