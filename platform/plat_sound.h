// Sound services of our Linux layer.
#pragma once

// The ALSA library prints its own error lines on the console (in the middle of the game's
// "Installing sound" line when there is no card); this makes it silent. 1 when the ALSA library
// is loaded and was silenced, else 0 (nothing to do).
int qx_plat_quiet_sound_errors();
