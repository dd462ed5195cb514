#include "game/dialog/error.h"

#include <allegro.h>

#include <algorithm>

#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/lang/lang.h"

namespace {

// A message with more lines than the box shows makes the box taller, as far as the screen's
// bottom edge: the box keeps its place and width, and the message needs no scroll bar.
void hold_every_line(DIALOG *box) {
  const int lines = qx_textbox_lines(box);
  if (lines <= qx_textbox_rows(box)) return;
  const int wanted = box->h + (lines - qx_textbox_rows(box)) * text_height(font);
  const int room = menu_real_y(240) - 1 - box->y;
  box->h = std::max(box->h, std::min(wanted, room));
}

}  // namespace

void qx_error_build(DIALOG *items, const char *text) {
  for (int i = 0; i < 3; i++) items[i] = DIALOG{};
  qx_menu_text_box(&items[0], text, 80, 90, 160, 60);
  hold_every_line(&items[0]);
  DIALOG *keys = &items[1];
  keys->proc = d_keyboard_proc;
  keys->key = ' ';
  keys->d1 = KEY_ENTER;
  keys->d2 = KEY_ESC;
  keys->dp = reinterpret_cast<void *>(return_d_close);
}

int return_d_close() { return D_CLOSE; }

int standard_error(const char *text) {
  DIALOG items[3];
  qx_error_build(items, text);
  my_do_dialog(items, 0);
  return 0;
}

namespace {
int box(qx_text_id id) { return standard_error(qx_lang_string(id)); }
}  // namespace

int error_not_enough_teams() { return box(QX_TEXT_ERROR_NOT_ENOUGH_TEAMS); }
int error_not_enough_big_data() { return box(QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA); }
int error_graphics_init_failed() { return box(QX_TEXT_ERROR_GRAPHICS_INIT_FAILED); }
int error_no_network_support() { return box(QX_TEXT_ERROR_NO_NETWORK_SUPPORT); }
int error_unable_to_connect() { return box(QX_TEXT_ERROR_UNABLE_TO_CONNECT); }
int error_not_a_ondrel_server() { return box(QX_TEXT_ERROR_NOT_A_ONDREL_SERVER); }
int error_wrong_version() { return box(QX_TEXT_ERROR_WRONG_VERSION); }
int error_network_problem() { return box(QX_TEXT_ERROR_NETWORK_PROBLEM); }
int error_cant_send_map() { return box(QX_TEXT_ERROR_CANT_SEND_MAP); }
int error_cant_receive_map() { return box(QX_TEXT_ERROR_CANT_RECEIVE_MAP); }
int error_server_full() { return box(QX_TEXT_ERROR_SERVER_FULL); }
int error_bad_password() { return box(QX_TEXT_ERROR_BAD_PASSWORD); }
int error_bad_config_range() { return box(QX_TEXT_ERROR_BAD_CONFIG_RANGE); }
int error_no_random_map() { return box(QX_TEXT_ERROR_NO_RANDOM_MAP); }
