// The rules record on the wire and its range check.
#pragma once
#include "game/core/config.h"

// Clamps every rule outside its range, one log line each; 1 when all were in range.
int qx_netconf_check(qx_netconf *conf);
