// The teams of a network game as the server named them: the client fills the table and builds
// the battle's set-up from it.
#pragma once
#include <cstdint>

#include "game/core/config.h"

constexpr int QX_NETWORK_NAME_LEN = 10;

struct qx_network_team_info {
  int32_t active;        // the server named a team at this index
  int32_t network;       // the team plays on another machine
  int32_t slot;          // team number given by the server; -1 when none
  int32_t control_type;  // 1 human, 2 computer
  int32_t colour;        // 0 to 11
  int32_t part;          // start position order, 0 to 5
  char name[QX_NETWORK_NAME_LEN + 1];
};

extern qx_network_team_info QX_NETWORK_INFO[QX_TEAM_NUMBER];
