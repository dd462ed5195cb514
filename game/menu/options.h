// The options hub: Graphics, Sound, Rules, Speeds, Controls, Language and Defaults.
#pragma once

int options();
// The hub's twelve records in the current language.
void qx_options_build(struct DIALOG *items);

// Every option back to its default; the menu water follows at once and the level choice is
// brought within the loaded maps and textures. 1 when the menu video mode or the full-screen
// flag now differs from the ones given, so that the mode must be set again.
int qx_options_defaults(int menu_mode, int fullscreen);
// What a menu does with the result r of a screen it opened: QX_MENU_AGAIN (shown again) for 0,
// r itself when negative, r - 1 when positive.
int qx_menu_sub_result(int r);

struct DIALOG;
// One run of an option menu's dialog (my_do_dialog, the focus then on the closing item) with the
// corner buttons and Esc handled: the menu's result (0 or below) to return, QX_MENU_AGAIN after
// a declined Quit, or the index (4 and up) of the menu's own item that closed it.
int qx_option_step(DIALOG *items, int *focus);
// The rows of an option menu: a place of a button grid (standard_button's by default), made a
// label, a slider of a saved option (d1 the option's highest value, d2 its value, callback with
// its argument) or an exit button.
using qx_grid_place = void (*)(DIALOG *item, int col, int row, int columns, int rows);
void qx_option_label(DIALOG *d, int col, int row, int columns, int rows, const char *text,
                     qx_grid_place grid = nullptr);
void qx_option_slider(DIALOG *d, int col, int row, int columns, int rows, const int &option,
                      int (*callback)(void *, int), void *arg, qx_grid_place grid = nullptr);
void qx_option_button(DIALOG *d, int col, int row, int columns, int rows, const char *text,
                      qx_grid_place grid = nullptr);
// Draws the item at once with the mouse pointer hidden.
void qx_option_redraw(DIALOG *d);
