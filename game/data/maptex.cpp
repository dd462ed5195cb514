// The map-texture palette calls, in a module of their own: they are the only link from the data
// modules to the palette module, so programs that only convert and decode need not carry it.
#include "game/data/texture.h"

// Palette module: puts the colours of a texture number into entries 64-95 or 96-127.
void set_fg_texture_palette(int texture);
void set_bg_texture_palette(int texture);

void qx_maptex_set_fg_palette(int map, int tex, int network, int random, int use) {
  set_fg_texture_palette(calc_real_texture_number(map, tex, network, random, use));
}

void qx_maptex_set_bg_palette(int map, int tex, int network, int random, int use) {
  set_bg_texture_palette(calc_real_texture_number(map, tex, network, random, use));
}
