// The options hub: Graphics, Sound, Rules, Speeds, Controls, Language and Defaults.
#pragma once

// Every option back to its default; the menu water follows at once and the level choice is
// brought within the loaded maps and textures. 1 when the menu video mode or the full-screen
// flag now differs from the ones given, so that the mode must be set again.
int qx_options_defaults(int menu_mode, int fullscreen);
