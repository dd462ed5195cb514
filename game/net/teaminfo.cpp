#include "game/net/teaminfo.h"

qx_network_team_info QX_NETWORK_INFO[QX_TEAM_NUMBER];
