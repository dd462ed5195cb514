// The graphics menu: brightness, the menu and battle video modes, viewport size, page flipping,
// the wave effect and the full-screen switch.
#pragma once
#include <cstddef>

int graphic_options();
struct DIALOG;
// The menu's twenty records from the options, in the current language; the mode sliders raise
// the flags.
void qx_graphics_build(DIALOG *items, int *menu_flag, int *game_flag);
// Slider callbacks: brightness applied at once; the two mode sliders only raise their flag
// (an int the argument points to), the menu reads the value once the dialog has stopped.
int slider_brightness(void *unused, int value);
int slider_menu_res(void *flag, int value);
int slider_game_res(void *flag, int value);

// "Menu:640x480" and "Game:320x240" for the current CONFIG_GFX_MENU and CONFIG_GFX_GAME, in
// static buffers that the next call refills.
const char *get_menu_res_str();
const char *get_game_res_str();
// word, ':' and the size of mode (taken at the nearer end when outside 0-4), at most n - 1
// characters.
void qx_mode_label(char *out, std::size_t n, const char *word, int mode);
