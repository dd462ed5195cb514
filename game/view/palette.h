// The one 256-colour palette of the program and what the screen shows of it.
// Entries: 0 black, 1-17 fonts (16 background, 17 foreground of menus and bars), 18-63 menu
// background, 64-95 wall texture, 96-127 floor texture, 128-255 team ramps in a battle or the
// 128 plain colours while a colour picker is shown.
#pragma once

struct RGB;

constexpr int QX_PALETTE_SIZE = 256;
constexpr int QX_PALETTE_TEAM_FIRST = 128;
constexpr int QX_PLAIN_COLORS = 128;
constexpr int QX_TEAM_COLORS = 12;
constexpr int QX_BRIGHTNESS_NEUTRAL = 8;
constexpr int QX_FADE_SPEED = 48;

// Where palettes reach the screen; tests put a recorder here.
struct qx_palette_sink {
  void (*set)(const RGB *pal);
  void (*get)(RGB *pal);
  void (*fade_in)(const RGB *pal, int speed);
  void (*fade_out)(int speed);
};
extern qx_palette_sink QX_PALETTE_SINK;
extern RGB GLOBAL_PALETTE[QX_PALETTE_SIZE];
// Shows or hides the mouse pointer again after a fade; the input module installs it.
extern void (*QX_PALETTE_MOUSE_HOOK)();

// Entries 0-63 from the data file's menu colours, once it is loaded.
void qx_palette_take_menu_colors();
// Plain colour n (0-127; others are taken as the nearest end) as 6-bit values.
void get_mono_texture_color(RGB *out, int n);
// GLOBAL_PALETTE through the brightness curve of CONFIG_BRIGHTNESS.
void change_palette_brightness(RGB *out);
// Writes the screen palette, only when it differs from the wanted one.
void my_set_palette();
void set_fg_texture_palette(int texture);
void set_bg_texture_palette(int texture);
// The same for the texture in force for a side of the map (calc_real_texture_number).
void qx_maptex_set_fg_palette(int map, int tex, int network, int random, int use);
void qx_maptex_set_bg_palette(int map, int tex, int network, int random, int use);
void set_palette_for_choose_color();
// COLORS_PER_TEAM, COLOR_FIRST_ENTRY and entries 128-255 for PLAYING_TEAMS teams, each in the
// colour of its slot in the battle's set-up.
void set_playing_teams_palette();
void my_fade_out();
void my_fade_in();
// Back to the library's palette calls, no mouse hook.
void qx_palette_reset();
