// The road from a menu into a battle and back: the play sequence and the score screen.
#pragma once

#include "game/core/config.h"

constexpr int QX_SCORE_TEXT_LEN = 33;

// One lottery number per slot, drawn each time the score screen opens.
extern int QX_SCORE_TOMBOLA_RESULT[QX_TEAM_NUMBER];

struct qx_battle_setup;

// A local battle with the rules taken from the saved options; a menu result.
int play_sequence();
// A battle of the teams in QX_BATTLE_SETUP with the rules in force; a menu result.
int play_sequence_ex();
// The teams of a local game into the set-up: the slots with a control type, with their names
// and colours, numbered in slot order; the chosen map, not a server's.
void qx_play_local_teams(qx_battle_setup *s);
// The rest of the set-up, for either kind of game: the rules in force and this machine's
// options (the map's number and textures, the variant, the pace, every slot's keys).
void qx_play_own_settings(qx_battle_setup *s);
int display_scores();
struct DIALOG;
// The score screen's eleven records: the corner buttons, the podium columns' score boxes (empty)
// and their name boxes (hidden until a column completes).
void qx_score_build(DIALOG *items);
constexpr int QX_SCORE_FIRST_SCORE_BOX = 4;
constexpr int QX_SCORE_FIRST_NAME_BOX = 7;
// The slot whose team holds rank, or -1; ranks the teams still playing first.
int get_cursor(int rank);
// The score text of a slot at an animation progress of 0 to 1000.
void write_score(int slot, char *out, int progress);
// The lottery numbers back to 0.
void qx_play_reset();
