// What dresses a battle: the battle keys, the info bar and messages, capture, the wave effect and
// the sound, joined to the battle loop's seams. Installed once at start-up.
#pragma once

void qx_battle_hooks_install();
