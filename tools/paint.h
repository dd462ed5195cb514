// Procedural painters for textures: integer noise and one painter per material. A painter fills a
// picture with colour indices 0-31 along ramps of similar colours and sets those 32 palette entries.
#pragma once
#include <string>
#include <vector>

#include "tools/picture.h"

// Periodic value noise 0..255 at lattice spacing `cell`; wraps every `wrap_x` x `wrap_y` pixels
// (0: no wrap).
int value_noise(int x, int y, int cell, int wrap_x, int wrap_y, uint32_t seed);
// Sum of octaves from `cell` down to 2 pixels, 0..255.
int fractal_noise(int x, int y, int cell, int wrap_x, int wrap_y, uint32_t seed);

// Names of the materials, in the order of the data file.
const std::vector<std::string> &material_names();
// Paints material `name` at size w x h; seamless when `tile` is set (w and h powers of two).
// Returns false for an unknown name.
bool paint_material(const std::string &name, int w, int h, bool tile, uint32_t seed, Picture &out);
