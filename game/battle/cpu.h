// Computer players: pick an enemy fighter, record a path of key states to it along the own
// team's gradient, replay it.
#pragma once

constexpr int QX_COMPUTER_PATH_LEN = 1024;

extern char COMPUTER_PATH_KEYS[6][QX_COMPUTER_PATH_LEN];  // replayed from the end
extern int COMPUTER_PATH_SIZE[6];                          // keys left to replay
extern int COMPUTER_PATH_WAIT[6];                          // calls the cursor may wait on an enemy

void reset_computer_path();
int get_computer_next_move(int slot);
// Position of a random fighter of another team whose cursor has control type filter
// (0: any). 1 when found; 0 when the position is that of any fighter of the army.
int random_free_xy_by_control_type(int *x, int *y, int team, int filter);
