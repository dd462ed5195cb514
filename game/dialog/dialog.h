// Dialog layout on a virtual 320x240 screen, the menus' corner and grid buttons, and the
// dialog runner with the polls of every step.
#pragma once

struct DIALOG;
struct DIALOG_PLAYER;

// Menu results: what the screen that opened a menu does next.
constexpr int QX_MENU_BACK = 0;
constexpr int QX_MENU_MAIN = -1;
constexpr int QX_MENU_QUIT = -2;
constexpr int QX_MENU_PLAY = -3;

// The quick buttons, items 0 to 3 of every menu that has them.
constexpr int QX_ITEM_QUIT = 0;
constexpr int QX_ITEM_PLAY = 1;
constexpr int QX_ITEM_MAIN = 2;
constexpr int QX_ITEM_BACK = 3;
constexpr int QX_ITEM_FIRST = 4;

// The two palette entries of menu items.
constexpr int QX_MENU_FG = 17;
constexpr int QX_MENU_BG = 16;

int menu_real_x(int x);
int menu_real_y(int y);
void menu_real_coord(DIALOG *item);
void color_one_dialog(DIALOG *item);

void quick_buttons(DIALOG *items);
void standard_button(DIALOG *item, int col, int row, int columns, int rows);
void standard_small_button(DIALOG *item, int col, int row, int columns, int rows);
void standard_big_button(DIALOG *item, int col, int row, int columns, int rows);
void main_message(DIALOG *item, const char *text);
// Makes the item a read-only text box in the menu colours at virtual (x, y), w x h, scaled.
void qx_menu_text_box(DIALOG *item, const char *text, int x, int y, int w, int h);

DIALOG_PLAYER *my_init_dialog(DIALOG *dialog, int focus);
int my_update_dialog(DIALOG_PLAYER *player);
int my_do_dialog_no_clear(DIALOG *dialog, int focus);
int my_do_dialog(DIALOG *dialog, int focus);
void display_center_message(const char *text);
int slider_int(void *target, int value);

