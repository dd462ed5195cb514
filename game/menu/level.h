// The map choice screen: the map, the wall and free-area textures with live previews, the
// use of a map's own texture and the random map.
#pragma once

struct DIALOG;

int choose_map();
// The screen's 278 records from the level options, in the current language; the size, name and
// texture state labels are made by update_choose_map and update_use_default_texture_state.
void qx_level_build(DIALOG *d);
// Stores the five values into the options and redraws everything that depends on them; a call
// while one runs only logs a warning.
void update_choose_map(DIALOG *d, int map, int fg, int bg, int random, int use);
// 128 colour buttons laid out in the screen rectangle x, y, w, h.
void palette_128(DIALOG *first, int x, int y, int w, int h);
void box_for_choose_map();
void update_use_default_texture_state(DIALOG *d);
int slider_map(void *dialog, int value);
int slider_fg(void *dialog, int value);
int slider_bg(void *dialog, int value);

struct qx_rect {
  int x, y, w, h;
};

// The map or texture a typed number (shown one-based, read saturating like atoi) chooses, or
// current when it names none:
// maps 1 to RAW_MAP_NUMBER, textures 1 to 128 (plain colours) and 129 to RAW_TEXTURE_NUMBER + 128.
int qx_level_typed_map(const char *text, int current);
int qx_level_typed_texture(const char *text, int current);
// value + delta within 0 to max: below 0 is max, above max is 0.
int qx_level_step(int value, int delta, int max);
// A choice slider with its "-" and "+" is shown only when it has two entries or more.
int qx_level_slider_shown(int entries);
// The level options within the loaded maps and textures, as at start-up.
void qx_level_clamp_options();
// Where a bw x bh picture goes in a W x H area, kept in proportion and centred on the short side.
qx_rect qx_level_fit(int W, int H, int bw, int bh);
// Colour button k (0-127) of a palette laid out in the rectangle r (screen pixels): 12 rows of
// 10, then a 13th row with double-width ends.
qx_rect qx_palette_cell(int k, qx_rect r);
