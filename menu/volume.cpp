#include "menu/volume.h"

#include "game/core/config.h"
#include "game/io/sound.h"

int slider_water(void *, int value) {
  WATER_VOLUME = value;
  play_click();
  return 0;
}

void qx_volume_keep_water() { CONFIG_WATER_VOLUME_MENU = WATER_VOLUME; }
