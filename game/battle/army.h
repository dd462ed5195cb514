// Army: the fighters of all teams in one array, their placement around the start points and the
// removal of a team that lost its last fighter.
#pragma once
#include <cstdint>

#include "game/core/config.h"

constexpr int QX_FIGHTER_FULL_HEALTH = 16383;

struct fighter {
  int16_t x;  // pixel position in the battle area
  int16_t y;
  int16_t health;  // 0 to 16383 in play
  int8_t team;     // 0 to 5; -1 before placement
  uint8_t spare;   // (y * CURRENT_AREA_W + x) mod 12 of the placing pixel; read by the checksum
};
static_assert(sizeof(fighter) == 8, "fighter layout");

// Fighter i of team t is element t + PLAYING_TEAMS * i.
extern fighter *CURRENT_ARMY;
extern int CURRENT_ARMY_SIZE;
// Fighters per team number counted by the last fighter pass.
extern int ACTIVE_FIGHTERS[QX_TEAM_NUMBER];
// Teams still playing, numbered 0 to PLAYING_TEAMS - 1.
extern int PLAYING_TEAMS;
// Share of the free area, in per cent, that the army fills, by the rule fighter_number.
extern const int ARMY_SIZE_PERCENT[33];

// Sizes and allocates the army from the pool; 0, or -1 when the pool has no room.
int create_army();
// Places the team of every active slot of the set-up around the slot's start point and sets the
// slot's cursor up, by start point and then by slot.
void place_all_team();
// Places the fighters of team t around start point s.
void place_team(int s, int t);
// Removes team t and renumbers the teams above it; 0, or 1 when no team plays.
int eliminate_team(int t);
