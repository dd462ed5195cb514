// Computer players: pick an enemy fighter, record a path of key states to it along the own
// team's gradient, replay it.
#pragma once

#include "game/core/config.h"

constexpr int QX_COMPUTER_PATH_LEN = 1024;

extern char COMPUTER_PATH_KEYS[QX_TEAM_NUMBER][QX_COMPUTER_PATH_LEN];  // replayed from the end
extern int COMPUTER_PATH_SIZE[QX_TEAM_NUMBER];  // keys left to replay
extern int COMPUTER_PATH_WAIT[QX_TEAM_NUMBER];  // calls the cursor may wait on an enemy

void reset_computer_path();
int get_computer_next_move(int slot);
// Position of a random fighter of another team whose cursor has control type filter
// (0: any). 1 when found; 0 when the position is that of any fighter of the army.
int random_free_xy_by_control_type(int *x, int *y, int team, int filter);
