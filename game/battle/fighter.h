// Fighter pass: every fighter moves down its team's gradient, attacks, heals or converts.
#pragma once
#include <cstdint>

#include "game/battle/army.h"

struct BITMAP;
struct mesh_cell;
struct fighter;

constexpr int QX_FIGHTER_MAX_HEALTH = QX_FIGHTER_FULL_HEALTH;

extern const int FIGHTER_MOVE_DIR[2][12][5];
extern int FIGHTER_MOVE_X[2][12][5];
extern int FIGHTER_MOVE_Y[2][12][5];
extern int FIGHTER_MOVE_OFFSET[2][12][5];
extern int FIGHTER_MOVE_OFFSET_ASM[2][12][5];
extern int FIGHTER_MOVE_XY_ASM[2][12][5];
extern int LOCAL_DIR[32];

// The battle's pictures: the map without fighters and the shown one (8-bit, as wide as the
// area). Owned by the battle set-up; may be null, then nothing is drawn.
extern BITMAP *CURRENT_AREA_BACK;
extern BITMAP *CURRENT_AREA_DISP;
// Team colour ramps: set by the palette for the coming battle.
extern int COLORS_PER_TEAM;
extern int COLOR_FIRST_ENTRY[QX_TEAM_NUMBER];

// Attack, defence and new health of each team for one pass.
struct fighter_pass_values {
  int attack[QX_TEAM_NUMBER];
  int defence[QX_TEAM_NUMBER];
  int new_health[QX_TEAM_NUMBER];
};
// The pass set-up: computes the values from the rules, the computer bonus and the counts of
// the last pass, then zeroes the counts of the playing teams.
void fighter_pass_setup(fighter_pass_values *v);

void init_move_fighters();
// The move tables of the area's width (init_move_fighters fills them with the rest).
void fighter_move_tables();
// The fast pass keeps an occupancy grid of the area (occupants' teams and health) from one
// pass to the next. Whatever moves fighters or changes their teams or health between passes,
// other than the fighter pass itself and team elimination, must call this (the set-up does,
// through init_move_fighters).
void fighter_grid_reset();
void move_fighters();
int get_main_dir(mesh_cell *cell, int team, int sense, int start);
void disp_fighter(int x, int y, int health, int team);
void erase_fighter(fighter *f);
