// Random maps: the generator program run as a child, its picture made into the random map.
#pragma once

// The generator's map sizes, numbered 0 to QX_RANDOM_SIZES - 1 on its command line.
constexpr int QX_RANDOM_SIZES = 6;
// How long the generator may run before it is stopped, in milliseconds.
constexpr int QX_RANDOM_TIME_LIMIT_DEFAULT = 30000;
extern int QX_RANDOM_TIME_LIMIT;

// How many maps are drawn, one after the other, while the game refuses each.
constexpr int QX_RANDOM_TRIES = 4;

// Runs the generator STARTUP_GEN_PATH for a map of random size, its file in a private temporary
// directory, and makes the picture the random map QX_RANDOM_RAW_MAP; a picture refused as a map
// is drawn again, up to QX_RANDOM_TRIES runs. 1 when a new map is in place (the previous one
// freed), 0 when none was made (the previous one kept). Logs each command and what went wrong.
// Blocks until the generator has ended or been stopped. Needs the memory pool.
int qx_random_generate_map();
// Frees the random map and restores the time limit.
void qx_random_reset();
