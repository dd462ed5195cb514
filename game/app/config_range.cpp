// The start-up range check lives apart from the rest of the configuration because it needs the
// loaded map and texture counts; programs and tests that only load and save options do not.
#include "game/app/startup.h"
#include "game/core/config.h"
#include "game/data/dat.h"
#include "net/netconf.h"

int check_config_range() {
  if (CONFIG_LEVEL_MAP >= RAW_MAP_NUMBER) CONFIG_LEVEL_MAP = (RAW_MAP_NUMBER - 1) / 2;
  if (CONFIG_LEVEL_FG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_FG = 120;
  if (CONFIG_LEVEL_BG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_BG = 127;
  const int ok = qx_netconf_check(&QX_CONFIG_CURRENT_RULES);
  // The record is clamped and logged; the options must not bring the same values back at the
  // next local battle.
  qx_config_clamp_rule_options();
  return ok;
}
