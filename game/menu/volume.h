// The sound menu: effects, click, battle water, menu water and music volumes.
#pragma once

int sound_options();
// The menu's fifteen records from the volumes, in the current language.
void qx_sound_build(struct DIALOG *items);
// The menu water slider: the volume the water ambience plays at now, read by its timer.
int slider_water(void *unused, int value);
// On every way out of the menu: the live menu water volume becomes its option.
void qx_volume_keep_water();
