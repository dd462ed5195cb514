// contact_sheet: one picture of every map of a data file, drawn with its textures (the map's own
// texture where it has one, else the default wall and floor textures), followed by every texture
// and map texture, for a person to look over the content.
//   contact_sheet [data file] [output picture]     (defaults: data/qx.dat, contact_sheet.bmp)
// The output is written with the library's save_bitmap: .bmp, .pcx or .tga.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/texture.h"

namespace {

// Maps per row. It also sets the sheet's width, 6 * 256 = 1536 pixels, from which the number of
// swatch columns is derived.
constexpr int COLUMNS = 6;
constexpr int THUMB_W = 240;
constexpr int THUMB_H = 180;
constexpr int CELL_W = THUMB_W + 16;
// The 40 pixels below a thumbnail hold two caption lines. The picture starts 4 pixels down and
// ends by y0 + 184, clear of the first caption at y0 + 190.
constexpr int CELL_H = THUMB_H + 40;
constexpr int SWATCH = 96;
constexpr int SWATCH_CELL_W = SWATCH + 40;
constexpr int SWATCH_CELL_H = SWATCH + 28;
constexpr int HEADER = 24;
// The options' defaults (wall 135, floor 131): what a player sees before choosing.
constexpr int DEFAULT_FG = 135;
constexpr int DEFAULT_BG = 131;

// Palette components run from 0 to 63 and are stretched to 0 to 255, so 63 gives 255 and 32 gives
// 129.
int rgb_of(const RGB &c) { return makecol24(c.r * 255 / 63, c.g * 255 / 63, c.b * 255 / 63); }

// Colours of a texture number: its record's 32 colours, or a grey for plain colours.
void texture_colors(int n, int base, PALETTE pal) {
  const qx_texture_raw *t = get_raw_texture(n);
  for (int i = 0; i < QX_TEXTURE_COLORS; i++) {
    if (t) {
      pal[base + i] = RGB{t->colors[i][0], t->colors[i][1], t->colors[i][2], 0};
    } else {
      // Numbers 120 to 127 give greys from 63, the brightest component value, down to 0; other
      // numbers without a record get a dark 32.
      unsigned char v = static_cast<unsigned char>(n >= 120 && n < 128 ? (127 - n) * 9 : 32);
      pal[base + i] = RGB{v, v, v, 0};
    }
  }
}

// Draws an 8-bit picture into a box of the sheet, scaled to fit with its proportions kept.
void draw_fitted(BITMAP *sheet, BITMAP *pic, const PALETTE pal, int x0, int y0, int box_w, int box_h) {
  // Width is tried first. In a 240x180 box a 320x400 picture would be 300 high, so height becomes
  // 180 and width 320 * 180 / 400 = 144, centred with 48 pixels on either side.
  int w = box_w, h = pic->h * box_w / pic->w;
  if (h > box_h) {
    h = box_h;
    w = std::max(1, pic->w * box_h / pic->h);
  }
  x0 += (box_w - w) / 2;
  y0 += (box_h - h) / 2;
  for (int y = 0; y < h; y++) {
    // Nearest-pixel sampling: y stays below h, so the source row stays below pic->h. Rows are read
    // as bytes, so pic must be 8-bit.
    const unsigned char *row = pic->line[y * pic->h / h];
    for (int x = 0; x < w; x++) putpixel(sheet, x0 + x, y0 + y, rgb_of(pal[row[x * pic->w / w]]));
  }
  // The frame lies one pixel outside the picture and hides none of it.
  rect(sheet, x0 - 1, y0 - 1, x0 + w, y0 + h, makecol24(90, 90, 90));
}

// The "~" counts towards the limit: "abcdef" cut to 4 becomes "abc~". chars must be at least 1.
std::string cut(const std::string &s, int chars) {
  return static_cast<int>(s.size()) <= chars ? s : s.substr(0, static_cast<size_t>(chars - 1)) + "~";
}

}  // namespace

int main(int argc, char **argv) {
  const char *dat = argc > 1 ? argv[1] : "data/qx.dat";
  const char *out = argc > 2 ? argv[2] : "contact_sheet.bmp";
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "contact_sheet: the library does not start\n");
    return 1;
  }
  set_color_depth(8);
  // The path and switches have to be in place before load_dat runs.
  std::snprintf(STARTUP_DAT_PATH, QX_PATH_SIZE, "%s", dat);
  STARTUP_SFX_STATE = STARTUP_WATER_STATE = STARTUP_MUSIC_STATE = 0;
  STARTUP_TEXTURE_STATE = STARTUP_BACK_STATE = 1;
  STARTUP_CHECK = 0;
  if (!load_dat() || RAW_MAP_NUMBER == 0) {
    std::fprintf(stderr, "contact_sheet: no maps could be read from %s\n", dat);
    return 1;
  }
  order_map();

  const int textures = RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER;
  // Rounded up so that a part-filled last row gets its space: 13 maps take 3 rows.
  const int map_rows = (RAW_MAP_NUMBER + COLUMNS - 1) / COLUMNS;
  const int swatch_columns = COLUMNS * CELL_W / SWATCH_CELL_W;
  const int swatch_rows = (textures + swatch_columns - 1) / swatch_columns;
  const int sheet_w = COLUMNS * CELL_W;
  const int sheet_h = HEADER + map_rows * CELL_H + HEADER + swatch_rows * SWATCH_CELL_H;
  // 24-bit, because every thumbnail and swatch comes with its own palette and one 256-colour
  // palette could not serve them all.
  BITMAP *sheet = create_bitmap_ex(24, sheet_w, sheet_h);
  if (sheet == nullptr) {
    std::fprintf(stderr, "contact_sheet: no memory for a %dx%d picture\n", sheet_w, sheet_h);
    return 1;
  }
  clear_to_color(sheet, makecol24(24, 24, 32));
  const int text = makecol24(230, 230, 230), dim = makecol24(150, 150, 170), mark = makecol24(250, 200, 80);
  textprintf_ex(sheet, font, 8, 8, text, -1, "%s: %d maps, %d textures, %d map textures", dat, RAW_MAP_NUMBER,
                RAW_TEXTURE_NUMBER, RAW_MAPTEX_NUMBER);

  int failed = 0;
  for (int i = 0; i < RAW_MAP_NUMBER; i++) {
    const int x0 = (i % COLUMNS) * CELL_W + 8, y0 = HEADER + (i / COLUMNS) * CELL_H;
    // Only the wall texture is tested here; the result affects the caption, not the drawing.
    const int own = qx_maptex_is_custom_texture_used(i, DEFAULT_FG, 0, 0, 1);
    const int fg = calc_real_texture_number(i, DEFAULT_FG, 0, 0, 1);
    const int bg = calc_real_texture_number(i, DEFAULT_BG, 0, 0, 1);
    PALETTE pal;
    // Indices outside the two texture ranges then show as black instead of undefined colours.
    std::memset(pal, 0, sizeof pal);
    texture_colors(fg, QX_TEXTURE_FG_BASE, pal);
    texture_colors(bg, QX_TEXTURE_BG_BASE, pal);
    BITMAP *map = qx_maptex_create_map(i, fg, bg, 0, 0, 0, 0, 1);
    int w = 0, h = 0;
    qx_map_get_res(i, &w, &h, 0, 0, 0, 0);
    if (map) {
      draw_fitted(sheet, map, pal, x0, y0 + 4, THUMB_W, THUMB_H);
      destroy_bitmap(map);
    } else {
      // A map that cannot be built keeps its cell and caption, and the run goes on; the count only
      // changes the exit status.
      failed++;
      textprintf_ex(sheet, font, x0 + 8, y0 + THUMB_H / 2, mark, -1, "not playable");
    }
    // With the library's 8-pixel font, 26 characters plus a two-digit number, dot and space fill
    // exactly the 240 pixels of a thumbnail.
    textprintf_ex(sheet, font, x0, y0 + THUMB_H + 10, text, -1, "%d. %s", i + 1,
                  cut(qx_map_get_readable_name(i, 0, 0), 26).c_str());
    textprintf_ex(sheet, font, x0, y0 + THUMB_H + 22, own ? mark : dim, -1, "%dx%d %s%s", w, h,
                  cut(qx_texture_get_system_name(fg), 16).c_str(), own ? " (own)" : "");
  }

  const int ty = HEADER + map_rows * CELL_H;
  textprintf_ex(sheet, font, 8, ty + 8, text, -1, "Textures (128 on), then map textures");
  for (int k = 0; k < textures; k++) {
    // Map textures continue the numbering straight after the textures: with 40 textures the first
    // map texture is 168.
    const int n = 128 + k;
    const int x0 = (k % swatch_columns) * SWATCH_CELL_W + 20, y0 = ty + HEADER + (k / swatch_columns) * SWATCH_CELL_H;
    PALETTE pal;
    std::memset(pal, 0, sizeof pal);
    texture_colors(n, QX_TEXTURE_FG_BASE, pal);
    BITMAP *t = qx_texture_create_fg(n);
    draw_fitted(sheet, t, pal, x0, y0, SWATCH, SWATCH);
    destroy_bitmap(t);
    textprintf_ex(sheet, font, x0, y0 + SWATCH + 6, k < RAW_TEXTURE_NUMBER ? text : mark, -1, "%d %s", n,
                  cut(qx_texture_get_system_name(n), 11).c_str());
  }

  // A 24-bit picture carries its colours in its pixels, so an empty palette is enough for saving.
  PALETTE none;
  std::memset(none, 0, sizeof none);
  if (save_bitmap(out, sheet, none) != 0) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", out);
    return 1;
  }
  destroy_bitmap(sheet);
  std::printf("contact_sheet: %d maps and %d textures drawn into %s\n", RAW_MAP_NUMBER, textures, out);
  // Status 1 can also mean that the sheet was written but at least one map was not playable.
  return failed ? 1 : 0;
}
