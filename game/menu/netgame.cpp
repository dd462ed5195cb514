#include "game/menu/netgame.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "game/battle/setup.h"
#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/lobby.h"
#include "game/menu/wwwfind.h"
#include "game/net/netmess.h"
#include "game/net/netplay.h"
#include "game/play/play.h"
#include "game/view/capture.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 17;
constexpr int ITEM_START = 4;
constexpr int ITEM_ADDRESS = 11;
constexpr int ITEM_PORT = 12;
constexpr int ITEM_PASSWORD = 13;
constexpr int ITEM_SEARCH = 15;
constexpr int PORT_TEXT_LEN = 33;

char PORT_TEXT[PORT_TEXT_LEN + 1];

// The edit object drawn with every character as an asterisk.
int masked_edit_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW) return my_edit_proc(msg, d, c);
  char *text = static_cast<char *>(d->dp);
  char stars[QX_PASSWORD_LEN + 2] = {};
  const std::size_t n = std::min<std::size_t>(std::strlen(text), QX_PASSWORD_LEN + 1);
  std::memset(stars, '*', n);
  d->dp = stars;
  const int r = my_edit_proc(msg, d, c);
  d->dp = text;
  return r;
}

// The port edit: the option follows every key typed, so the game keeps it however it ends.
int port_edit_proc(int msg, DIALOG *d, int c) {
  const int r = my_edit_proc(msg, d, c);
  if (msg == MSG_CHAR || msg == MSG_UCHAR) CONFIG_SERVER_PORT = qx_netgame_read_port(PORT_TEXT);
  return r;
}

void text_at(DIALOG *item, qx_text_id text, int col, int row, int columns) {
  standard_button(item, col, row, columns, 10);
  item->proc = my_textbox_proc;
  item->flags = 0;
  item->dp = const_cast<char *>(qx_lang_string(text));
}

}  // namespace

void qx_netgame_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  standard_button(&items[ITEM_START], 0, 0, 1, 10);
  items[ITEM_START].dp = const_cast<char *>(qx_lang_string(QX_TEXT_NETGAME_START));
  text_at(&items[5], QX_TEXT_NETGAME_SERVER_ADDRESS, 0, 2, 2);
  text_at(&items[6], QX_TEXT_NETGAME_SERVER_PORT, 0, 3, 2);
  text_at(&items[7], QX_TEXT_NETGAME_PASSWORD, 0, 4, 2);
  std::snprintf(PORT_TEXT, sizeof PORT_TEXT, "%d", CONFIG_SERVER_PORT);
  qx_menu_frame_edit(&items[8], &items[ITEM_ADDRESS], 2, 0, CONFIG_SERVER_ADDRESS, QX_SERVER_ADDRESS_LEN);
  qx_menu_frame_edit(&items[9], &items[ITEM_PORT], 3, 0, PORT_TEXT, PORT_TEXT_LEN);
  items[ITEM_PORT].proc = port_edit_proc;
  qx_menu_frame_edit(&items[10], &items[ITEM_PASSWORD], 4, 0, CONFIG_PASSWORD, QX_PASSWORD_LEN);
  items[ITEM_PASSWORD].proc = masked_edit_proc;
  // The note on the password: a big button's width, rows 5 to 7.
  DIALOG bottom;
  standard_big_button(&items[14], 0, 5, 1, 10);
  standard_big_button(&bottom, 0, 7, 1, 10);
  items[14].proc = my_textbox_proc;
  items[14].flags = 0;
  items[14].h = bottom.y + bottom.h - items[14].y;
  items[14].dp = const_cast<char *>(qx_lang_string(QX_TEXT_NETGAME_PASSWORD_WARNING));
  standard_big_button(&items[ITEM_SEARCH], 0, 9, 1, 10);
  items[ITEM_SEARCH].dp = const_cast<char *>(qx_lang_string(QX_TEXT_NETGAME_SEARCH_INTERNET));
}

namespace {

void ui_message(const char *text) { display_center_message(text); }

int ui_error(qx_text_id id) {
  switch (id) {
    case QX_TEXT_ERROR_UNABLE_TO_CONNECT: return error_unable_to_connect();
    case QX_TEXT_ERROR_NOT_A_ONDREL_SERVER: return error_not_a_ondrel_server();
    case QX_TEXT_ERROR_WRONG_VERSION: return error_wrong_version();
    case QX_TEXT_ERROR_CANT_SEND_MAP: return error_cant_send_map();
    case QX_TEXT_ERROR_CANT_RECEIVE_MAP: return error_cant_receive_map();
    case QX_TEXT_ERROR_SERVER_FULL: return error_server_full();
    case QX_TEXT_ERROR_BAD_PASSWORD: return error_bad_password();
    case QX_TEXT_ERROR_BAD_CONFIG_RANGE: return error_bad_config_range();
    default: return error_network_problem();
  }
}

// The Esc that gave up must not close the network dialog too: wait for its release (at most a
// second) and forget the keys typed meanwhile.
void forget_esc() {
  for (int i = 0; i < 100 && key[KEY_ESC]; i++) rest(10);
  clear_keybuf();
}

int ui_poll() {
  const int esc = key[KEY_ESC] ? 1 : 0;
  keypressed();
  rest(10);
  qx_capture_dump_menu();
  my_exit_poll();
  if (esc) forget_esc();
  return esc;
}

}  // namespace

// The socket's wait is the pause. Keys typed while the server keeps the player waiting are
// read here, so that none of them acts later, in the lobby or the battle.
int qx_netgame_wait_poll() {
  int esc = key[KEY_ESC] ? 1 : 0;
  while (keypressed())
    if ((readkey() >> 8) == KEY_ESC) esc = 1;
  my_exit_poll();
  if (esc) forget_esc();
  return esc;
}

namespace {

int ui_play() {
  const int r = play_sequence_ex();
  return r;
}

// The result of a sequence or of the list: the dialog again (1), or the value to return.
bool passes_on(int r, int *out) {
  if (r == 0) return false;
  *out = r > 0 ? r - 1 : r;
  return true;
}

}  // namespace

void qx_menu_frame_edit(DIALOG *frame, DIALOG *edit, int row, int width, char *buffer, int len) {
  standard_button(frame, 1, row, 2, 10);
  frame->proc = d_box_proc;
  frame->flags = 0;
  frame->dp = nullptr;
  if (width > 0) frame->w = menu_real_x(width);
  *edit = DIALOG{};
  edit->proc = my_edit_proc;
  color_one_dialog(edit);
  edit->x = frame->x + 1;
  edit->y = frame->y + 1;
  edit->w = frame->w - 2;
  edit->h = frame->h - 2;
  edit->d1 = len;
  edit->dp = buffer;
}

int qx_netgame_read_port(const char *text) { return qx_atoi_saturated(text); }

namespace {

// Puts the menus' screens into the client sequence's seam.
void qx_netgame_install_ui() {
  QX_NETPLAY_UI.message = ui_message;
  QX_NETPLAY_UI.error = ui_error;
  QX_NETPLAY_UI.poll = ui_poll;
  QX_NETPLAY_UI.wait_poll = qx_netgame_wait_poll;
  QX_NETPLAY_UI.lobby = qx_connect_menu;
  QX_NETPLAY_UI.play = ui_play;
}

}  // namespace

int network_game() {
  qx_netgame_install_ui();
  QX_NETWORK_ON = 1;
  DIALOG items[ITEMS];
  int focus = ITEM_START;
  for (;;) {
    qx_netgame_build(items);
    const int r = my_do_dialog(items, focus);
    CONFIG_SERVER_PORT = qx_netgame_read_port(PORT_TEXT);
    qx_netmess_cleanup_arg(CONFIG_PASSWORD);
    if (r >= 0) focus = r;
    int out = 0;
    switch (r) {
      case -1:
      case QX_ITEM_BACK:
        return QX_MENU_BACK;
      case QX_ITEM_QUIT:
        if (confirm_quit()) return QX_MENU_QUIT;
        focus = QX_ITEM_QUIT;
        continue;
      case QX_ITEM_MAIN:
        return QX_MENU_MAIN;
      case QX_ITEM_PLAY:
      case ITEM_START:
        if (passes_on(netplay_sequence(), &out)) return out;
        continue;
      case ITEM_SEARCH:
        if (passes_on(internet_find(), &out)) return out;
        continue;
      default:
        continue;
    }
  }
}
