// The battle's build, its logic round and its end: the game, the tests and the benchmark all
// build and run battles through these, from the set-up in QX_BATTLE_SETUP (setup.h).
#pragma once

#include "game/battle/army.h"
#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"

struct BITMAP;

// The steps of a round, in order; a round's observer hears each one after it ran.
enum qx_round_step { QX_ROUND_CURSORS, QX_ROUND_FIELD, QX_ROUND_FIGHTERS, QX_ROUND_LOSS };

// PLAYING_TEAMS = the active slots of the set-up. Returns the count.
int calc_playing_teams();
// The set-up's map with its textures, at least the rules' smallest size, as a new picture; null
// when it cannot be made.
BITMAP *qx_battle_chosen_map();
// Builds the battle of the set-up on its map: both map bitmaps, then qx_battle_build(nullptr).
// None on success, else the text of the step that failed.
const char *init_game();
// Builds the structures once CURRENT_AREA_BACK and CURRENT_AREA_DISP exist, with the set-up's
// rules put in force: mesh (from bicolor, or from the set-up's map when null), area and army in
// the pool, growing the pool by 8 MB up to its largest size when they do not fit; then the
// cursors' control types, placement, fighters. None on success, else the text of the step that
// failed.
const char *qx_battle_build(BITMAP *bicolor);
// One logic round: cursors, distance-field pass, fighter pass, loss check (all skipped while
// paused), then the round counter. observer, when given, hears each step.
void qx_battle_round(void (*observer)(qx_round_step step) = nullptr);
// Eliminates the first team without fighters; 1 when one was, else 0.
int check_loose_team();
// Empties the pool and destroys both map bitmaps; safe when nothing was built.
void free_game_memory();

// Frees the battle and empties every seam the battle reads (display, events, key source, key
// exchange), the set-up, the network error and the typed keys: for tests.
void qx_battle_reset();

// A built battle's state outside its pool arrays and pictures, which it points at: the set-up,
// cursors, computer paths, counts, team colours and the round counter. Saving one battle and
// loading another lets battles take turns (the benchmark keeps two that way).
struct qx_battle_state {
  qx_battle_setup setup;
  mesh_cell *mesh;
  int mesh_size;
  area_place *area;
  int area_w, area_h;
  fighter *army;
  int army_size;
  BITMAP *back, *disp;
  cursor cursors[QX_TEAM_NUMBER];
  char path_keys[QX_TEAM_NUMBER][QX_COMPUTER_PATH_LEN];
  int path_size[QX_TEAM_NUMBER], path_wait[QX_TEAM_NUMBER];
  int active_fighters[QX_TEAM_NUMBER];
  int playing_teams;
  int colors_per_team;
  int color_first_entry[QX_TEAM_NUMBER];
  int clock;
};
void qx_battle_save(qx_battle_state *out);
// The fighters' move offsets follow the loaded area's width; the fast pass's kept grid is
// filled anew.
void qx_battle_load(const qx_battle_state *in);

// What the battle tells the modules above it (sound, info bar); null entries are skipped.
struct qx_battle_events {
  void (*go)();         // the battle loop starts
  void (*team_lost)();  // the loss check eliminated a team
  void (*freed)();      // the battle's memory was freed: the info bar's too
};
extern qx_battle_events QX_BATTLE_EVENTS;

// The two clocks of the loop: when the last frame ended and when the last round ended; and
// whether a lock-step battle has made its first exchange.
struct qx_battle_pace {
  int frame_time;
  int round_time;
  int exchanged = 0;
};
// Draws the start position before the fade-in; 0, or -1 when no page could be flipped.
int blank_round();
// The battle loop: frames until one team is left, the time is up, a network exchange failed or
// Esc was typed; Esc typed before the battle ends it before the first frame. Always 0.
// In a lock-step battle (a key exchange installed) the machines must stop on the same round:
// Esc and the clock only ask for the end (QX_NETWORK_LEAVING), which comes at the exchange that
// carries the request (QX_NETWORK_END); one team left ends the battle after that very round.
int game();
// One frame of the loop: rounds until the frame period has passed (at least one, each waiting
// for the round period), then the frame is drawn and shown. 1 when Esc was typed during it.
// In a lock-step battle the frame's rounds stop once the battle is decided, and the play clock
// starts again after the first exchange, which waits for the slowest machine.
int qx_battle_frame(qx_battle_pace *pace);
