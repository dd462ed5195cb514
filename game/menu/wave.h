// The wave menu: amplitude, number and speed of the four wave components.
#pragma once

int wave_options();
// The menu's 24 records from the options, in the current language.
void qx_wave_build(struct DIALOG *items);
