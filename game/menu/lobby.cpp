// The lobby dialog: the waiting message, the teams already there and the chat, refreshed after
// every keep-alive round that went well.
#include "game/menu/lobby.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/battle/setup.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/netgame.h"
#include "game/net/keepalive.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 12;
constexpr int ITEM_WAITING = QX_LOBBY_ITEM_WAITING, ITEM_TEAMS = QX_LOBBY_ITEM_TEAMS, ITEM_START = 6,
              ITEM_CHAT = 7, ITEM_FRAME = 8, ITEM_EDIT = 9, ITEM_SEND = 10;
constexpr int RESULT_READY = -4;

char WAITING_TEXT[200];
char TEAM_TEXT[1200];
char CHAT_TEXT[4000];
char EDIT_TEXT[QX_LOBBY_TALK_LEN + 1];
int old_chat_length = 0;

// Appends while the whole piece fits within size - 1 characters.
void append(char *to, int size, const std::string &piece) {
  const std::size_t n = std::strlen(to);
  if (n + piece.size() > static_cast<std::size_t>(size - 1)) return;
  std::memcpy(to + n, piece.c_str(), piece.size() + 1);
}

}  // namespace

void qx_lobby_build(DIALOG *items, int started) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  DIALOG *w = &items[ITEM_WAITING];
  standard_button(w, 1, 0, 2, 10);
  w->proc = my_textbox_proc;
  w->flags = 0;
  w->w = menu_real_x(150);
  w->dp = WAITING_TEXT;
  qx_menu_text_box(&items[ITEM_TEAMS], TEAM_TEXT, 161, 50, 125, 69);
  DIALOG *s = &items[ITEM_START];
  standard_button(s, 1, 5, 2, 10);
  s->dp = const_cast<char *>(qx_lang_string(QX_TEXT_LOBBY_START_NOW));
  if (started) {
    s->proc = my_textbox_proc;
    s->flags = 0;
    s->dp = const_cast<char *>(qx_lang_string(QX_TEXT_LOBBY_WAITING));
    items[QX_ITEM_PLAY].flags |= D_HIDDEN;
  }
  qx_menu_text_box(&items[ITEM_CHAT], CHAT_TEXT, 8, 32, 150, 175);
  qx_menu_frame_edit(&items[ITEM_FRAME], &items[ITEM_EDIT], 7, 150, EDIT_TEXT, QX_LOBBY_TALK_LEN);
  items[ITEM_EDIT].flags = D_EXIT;
  standard_button(&items[ITEM_SEND], 1, 8, 2, 10);
  items[ITEM_SEND].dp = const_cast<char *>(qx_lang_string(QX_TEXT_LOBBY_SEND_MESSAGE));
}

namespace {

// After a good round: the texts, the chat scrolled to its end, the connect sound.
void refresh(DIALOG *items, int *previous_count) {
  const int shown = qx_lobby_texts(WAITING_TEXT, sizeof WAITING_TEXT, TEAM_TEXT, sizeof TEAM_TEXT, CHAT_TEXT,
                                   sizeof CHAT_TEXT);
  const int len = static_cast<int>(std::strlen(CHAT_TEXT));
  DIALOG *chat = &items[ITEM_CHAT];
  if (len != old_chat_length) {
    old_chat_length = len;
    int lines = 0;
    my_draw_textbox(CHAT_TEXT, &lines, 0, 0, 1, 8, chat->x, chat->y, chat->w, chat->h, chat->bg);
    chat->d2 = std::max(0, lines - (chat->h - 8) / std::max(1, text_height(font)));
  }
  scare_mouse();
  object_message(&items[ITEM_WAITING], MSG_DRAW, 0);
  object_message(&items[ITEM_TEAMS], MSG_DRAW, 0);
  object_message(chat, MSG_DRAW, 0);
  unscare_mouse();
  show_mouse(screen);
  if (shown > *previous_count && *previous_count != -1) play_connect();
  if (!(shown == 0 && *previous_count == -1)) *previous_count = shown;
}

int leave(qx_connect_data *d, int result) {
  qx_sock_close(d->sock);
  qx_lobby_wait_rounds(d, 100);
  return result;
}

}  // namespace

int qx_lobby_texts(char *waiting, int wsize, char *teams, int tsize, char *chat, int csize) {
  const qx_connect_data &d = GLOBAL_CONNECT_DATA;
  std::snprintf(waiting, static_cast<std::size_t>(wsize), "%s%d%s", qx_lang_string(QX_TEXT_LOBBY_WAITING_FOR),
                d.waiting.load(), qx_lang_string(QX_TEXT_LOBBY_TEAMS));
  teams[0] = '\0';
  int shown = 0;
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    const qx_teamstartinfo &t = d.team[i];
    if (t.first == 0) continue;
    char line[64];
    std::snprintf(line, sizeof line, "%d %s %s\n", i + 1, t.second != 0 ? "*" : "-", t.name);
    append(teams, tsize, line);
    shown++;
  }
  chat[0] = '\0';
  qx_chat_entry e;
  for (int i = 0; qx_chat_get(&d.chat, &e, i); i++) {
    char line[QX_CHAT_AUTHOR_LEN + QX_CHAT_TEXT_LEN + 8];
    std::snprintf(line, sizeof line, "%s: %s\n", e.author, e.text);
    append(chat, csize, line);
  }
  return shown;
}

int qx_connect_menu(qx_sock_handle *sock) {
  QX_NETWORK_ON = 1;
  qx_connect_data *d = &GLOBAL_CONNECT_DATA;
  qx_connect_data_reset(d, sock);
  WAITING_TEXT[0] = TEAM_TEXT[0] = CHAT_TEXT[0] = EDIT_TEXT[0] = '\0';
  int mark = 1, first_round = 1, started = 0, previous_count = -1, focus = ITEM_START;
  DIALOG items[ITEMS];
  for (;;) {
    qx_lobby_build(items, started);
    if (mark) display_back_image();
    DIALOG_PLAYER *player = my_init_dialog(items, focus);
    mark = 0;
    for (;;) {
      if (!my_update_dialog(player) || d->all_ready) break;
      show_mouse(screen);
      if (d->running.load(std::memory_order_acquire) || d->all_ready) {
        rest(10);
        continue;
      }
      if (!first_round) {
        if (d->ok)
          refresh(items, &previous_count);
        else
          mark = 1;
      }
      if (qx_lobby_start_round(d)) first_round = 0;
      rest(10);
    }
    const int r = shutdown_dialog(player);
    if (mark) {
      error_network_problem();
      return leave(d, QX_MENU_BACK);
    }
    // The same end test as the rounds': nobody awaited.
    if (d->all_ready || d->waiting <= 0) {
      qx_lobby_wait_rounds(d, 10);
      return RESULT_READY;
    }
    focus = r >= 0 ? r : focus;
    switch (r) {
      case -1:
      case QX_ITEM_BACK:
        return leave(d, QX_MENU_BACK);
      case QX_ITEM_QUIT:
        if (confirm_quit()) return leave(d, QX_MENU_QUIT);
        display_back_image();
        focus = QX_ITEM_QUIT;
        break;
      case QX_ITEM_MAIN:
        return leave(d, QX_MENU_MAIN);
      case QX_ITEM_PLAY:
      case ITEM_START:
        if (d->waiting > 0) {
          d->start_requested = 1;
          display_back_image();
          started = 1;
        }
        break;
      case ITEM_EDIT:
      case ITEM_SEND:
        if (qx_lobby_queue_talk(d, EDIT_TEXT)) EDIT_TEXT[0] = '\0';
        break;
      default:
        break;
    }
  }
}
