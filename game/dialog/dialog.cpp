#include "game/dialog/dialog.h"

#include <allegro.h>

#include "game/core/exit.h"
#include "game/dialog/alleg2.h"
#include "game/io/input.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/view/capture.h"
#include "game/view/gfxmode.h"
#include "game/view/viewport.h"

namespace {

constexpr int LAYOUT_W = 320;
constexpr int LAYOUT_H = 240;
constexpr int BUTTON_H = 15;
constexpr int ROW_PITCH = 18;

// The screen's size (the video mode's, or a test's), 0 when no mode is set.
int real_screen_w() { return QX_SCREEN_W; }
int real_screen_h() { return QX_SCREEN_H; }

void place(DIALOG *item, int x, int y, int w, int h) {
  item->x = x;
  item->y = y;
  item->w = w;
  item->h = h;
  menu_real_coord(item);
}

void grid_button(DIALOG *item, int col, int row, int columns, int rows, int width, int pitch) {
  item->proc = my_button_proc;
  item->flags = D_EXIT;
  item->key = 0;
  item->dp = const_cast<char *>("");
  color_one_dialog(item);
  const int x = (LAYOUT_W - pitch * columns) / 2 + pitch * col + 1;
  // Halved rounding down, also for grids taller than the screen.
  const int free_h = LAYOUT_H - ROW_PITCH * rows;
  const int y = (free_h >= 0 ? free_h / 2 : (free_h - 1) / 2) + ROW_PITCH * row + 2;
  place(item, x, y, width, BUTTON_H);
}

}  // namespace

void qx_menu_text_box(DIALOG *item, const char *text, int x, int y, int w, int h) {
  item->proc = my_textbox_proc;
  item->key = 0;
  item->flags = 0;
  item->d2 = 0;
  item->dp = const_cast<char *>(text);
  color_one_dialog(item);
  place(item, x, y, w, h);
}

int menu_real_x(int x) { return x * real_screen_w() / LAYOUT_W; }
int menu_real_y(int y) { return y * real_screen_h() / LAYOUT_H; }

void menu_real_coord(DIALOG *item) {
  item->x = menu_real_x(item->x);
  item->w = menu_real_x(item->w);
  item->y = menu_real_y(item->y);
  item->h = menu_real_y(item->h);
}

void color_one_dialog(DIALOG *item) {
  item->fg = QX_MENU_FG;
  item->bg = QX_MENU_BG;
}

void quick_buttons(DIALOG *items) {
  struct quick {
    qx_text_id text;
    int key, x, y;
  };
  static constexpr quick QUICK[4] = {{QX_TEXT_QUICK_QUIT, 'q', 1, 223},
                                     {QX_TEXT_QUICK_PLAY, 'h', 258, 1},
                                     {QX_TEXT_QUICK_MAIN, 'm', 258, 223},
                                     {QX_TEXT_QUICK_BACK, 'b', 1, 1}};
  for (int i = 0; i < 4; i++) {
    DIALOG *item = &items[i];
    item->proc = my_button_proc;
    item->flags = D_EXIT;
    item->key = QUICK[i].key;
    item->dp = const_cast<char *>(qx_lang_string(QUICK[i].text));
    color_one_dialog(item);
    place(item, QUICK[i].x, QUICK[i].y, 60, BUTTON_H);
  }
}

void standard_button(DIALOG *item, int col, int row, int columns, int rows) {
  grid_button(item, col, row, columns, rows, 100, 103);
}

void standard_small_button(DIALOG *item, int col, int row, int columns, int rows) {
  grid_button(item, col, row, columns, rows, 50, 53);
}

void standard_big_button(DIALOG *item, int col, int row, int columns, int rows) {
  grid_button(item, col, row, columns, rows, 200, 203);
}

void main_message(DIALOG *item, const char *text) { qx_menu_text_box(item, text, 59, 113, 200, BUTTON_H); }

namespace {

// The polls of one dialog step after the library's update: capture key, joystick, exit request.
void qx_dialog_polls() {
  qx_capture_dump_menu();
  my_poll_joystick();
  water_poll();
  my_exit_poll();
}

}  // namespace

DIALOG_PLAYER *my_init_dialog(DIALOG *dialog, int focus) {
  qx_keyboard_reset_hack();
  return init_dialog(dialog, focus);
}

int my_update_dialog(DIALOG_PLAYER *player) {
  const int going_on = update_dialog(player);
  qx_dialog_polls();
  rest(0);
  return going_on;
}

int my_do_dialog_no_clear(DIALOG *dialog, int focus) {
  DIALOG_PLAYER *player = my_init_dialog(dialog, focus);
  while (my_update_dialog(player)) {
  }
  const int result = shutdown_dialog(player);
  play_click();
  return result;
}

int my_do_dialog(DIALOG *dialog, int focus) {
  display_back_image();
  return my_do_dialog_no_clear(dialog, focus);
}

void display_center_message(const char *text) {
  DIALOG items[2] = {};
  display_back_image();
  main_message(&items[0], text);
  DIALOG_PLAYER *player = my_init_dialog(items, 0);
  my_update_dialog(player);
  shutdown_dialog(player);
}

int slider_int(void *target, int value) {
  *static_cast<int *>(target) = value;
  play_click();
  return D_O_K;
}
