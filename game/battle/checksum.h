// Army checksum sent with the key states of a network battle.
#pragma once

struct fighter;

// Digest of the whole army in rounds whose number is a multiple of 100; 0 in other rounds.
int qx_checksum_calc(const fighter *army, int count);
