#include "menu/options.h"

#include "game/core/config.h"
#include "game/io/sound.h"
#include "menu/level.h"

int qx_options_defaults(int menu_mode, int fullscreen) {
  load_default_options();
  WATER_VOLUME = CONFIG_WATER_VOLUME_MENU;
  // Has to follow the load, since the default map and textures may lie outside what is loaded.
  qx_level_clamp_options();
  return CONFIG_GFX_MENU != menu_mode || CONFIG_FULLSCREEN != fullscreen;
}
