#include "game/dialog/error.h"

#include <allegro.h>

#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/lang/lang.h"

void qx_error_build(DIALOG *items, const char *text) {
  for (int i = 0; i < 3; i++) items[i] = DIALOG{};
  qx_menu_text_box(&items[0], text, 80, 90, 160, 60);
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
int box(int id) { return standard_error(qx_lang_string(id)); }
}  // namespace

int error_not_enough_teams() { return box(166); }
int error_not_enough_big_data() { return box(167); }
int error_graphics_init_failed() { return box(168); }
int error_no_network_support() { return box(169); }
int error_unable_to_connect() { return box(170); }
int error_not_a_ondrel_server() { return box(171); }
int error_wrong_version() { return box(172); }
int error_network_problem() { return box(173); }
int error_cant_send_map() { return box(174); }
int error_cant_receive_map() { return box(175); }
int error_server_full() { return box(176); }
int error_bad_password() { return box(177); }
int error_bad_config_range() { return box(178); }
