#include "menu/level.h"

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/data/dat.h"

int qx_level_read_number(const char *text) { return qx_atoi_saturated(text); }

namespace {
// The typed number minus one when it lies in 0 to last, else current.
int typed_choice(const char *text, int last, int current) {
  const long long n = static_cast<long long>(qx_level_read_number(text)) - 1;
  return n < 0 || n > last ? current : static_cast<int>(n);
}
}  // namespace

int qx_level_typed_map(const char *text, int current) { return typed_choice(text, RAW_MAP_NUMBER - 1, current); }

// The limit covers plain colours and image textures together, as both can be typed into the same
// field.
int qx_level_typed_texture(const char *text, int current) {
  return typed_choice(text, RAW_TEXTURE_NUMBER + QX_TEXTURE_PLAIN_NUMBER - 1, current);
}

// Steps round in a circle: with max 4, one up from 4 gives 0 and one down from 0 gives 4. The sum
// is 64 bits wide so that it cannot overflow.
int qx_level_step(int value, int delta, int max) {
  const long long v = static_cast<long long>(value) + delta;
  if (v < 0) return max;
  if (v > max) return 0;
  return static_cast<int>(v);
}

int qx_level_slider_shown(int entries) { return entries >= 2; }

void qx_level_clamp_options() {
  // A map beyond the end becomes the middle one: with 9 maps a stored 20 turns into 4.
  if (CONFIG_LEVEL_MAP >= RAW_MAP_NUMBER) CONFIG_LEVEL_MAP = (RAW_MAP_NUMBER - 1) / 2;
  if (CONFIG_LEVEL_MAP < 0) CONFIG_LEVEL_MAP = 0;
  // The last valid number is RAW_TEXTURE_NUMBER + 127; anything higher falls back to a plain
  // colour.
  if (CONFIG_LEVEL_FG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_FG = 120;
  if (CONFIG_LEVEL_BG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_BG = 127;
}

// Finds the largest centred rectangle with the bitmap's proportions inside W x H. Comparing cross
// products avoids fractions: for 200x100 in 160x120, 16000 is less than 24000, so the width is
// filled, the height is 16000 / 200 = 80 and the top margin is 20.
qx_rect qx_level_fit(int W, int H, int bw, int bh) {
  // The empty rectangle makes stretch_into skip the drawing but still free the bitmap.
  if (bw <= 0 || bh <= 0) return {0, 0, 0, 0};
  const long long wide = static_cast<long long>(W) * bh, high = static_cast<long long>(H) * bw;
  if (wide < high) {
    const int h = static_cast<int>(wide / bw);
    return {0, (H - h) / 2, W, h};
  }
  const int w = static_cast<int>(high / bh);
  return {(W - w) / 2, 0, w, H};
}

// Splits r into 10 columns and 13 rows with gaps of 2 pixels. The 2 added to each side stand for
// the gap that the last cell does not need. Colour 37 is in column 7 of row 3.
qx_rect qx_palette_cell(int k, qx_rect r) {
  const int cw = (r.w + 2) / 10, ch = (r.h + 2) / 13;
  if (k < 120) return {r.x + (k % 10) * cw, r.y + (k / 10) * ch, cw - 2, ch - 2};
  const int y = r.y + 12 * ch;
  // The last row has only eight colours: 120 and 127 are two columns wide, and 121 to 126 take
  // columns 2 to 7 between them.
  if (k == 120) return {r.x, y, 2 * cw - 2, ch - 2};
  if (k == 127) return {r.x + 8 * cw, y, 2 * cw - 2, ch - 2};
  return {r.x + (k - 119) * cw, y, cw - 2, ch - 2};
}
