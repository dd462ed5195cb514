// The start-up range check lives apart from the rest of the configuration because it needs the
// loaded map and texture counts; programs and tests that only load and save options do not.
#include "game/app/startup.h"
#include "game/core/config.h"
#include "game/menu/level.h"
#include "game/net/netconf.h"

int check_config_range() {
  qx_level_clamp_options();
  const int ok = qx_netconf_check(&QX_CONFIG_CURRENT_RULES);
  // The record is clamped and logged; the options must not bring the same values back at the
  // next local battle.
  qx_config_clamp_rule_options();
  return ok;
}
