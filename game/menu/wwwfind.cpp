#include "game/menu/wwwfind.h"

#include <allegro.h>

#include <cstdio>
#include <vector>

#include "game/core/config.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/netgame.h"
#include "game/net/netplay.h"
#include "game/net/wwwcli.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEMS = 13;
constexpr int ITEM_LIST = 4, ITEM_REFRESH = 5, ITEM_JOIN = 6, ITEM_PING = QX_WWWFIND_ITEM_PING,
              ITEM_PORT = QX_WWWFIND_ITEM_PORT, ITEM_PASSWORD = QX_WWWFIND_ITEM_PASSWORD,
              ITEM_UPTIME = QX_WWWFIND_ITEM_UPTIME, ITEM_COMMENT = 11;

qx_wwwcli_game *list_data = nullptr;
int *list_size = nullptr;
DIALOG *dialog_list = nullptr;
char buffer_ping[50], buffer_port[50], buffer_password[50], buffer_uptime[50];
char buffer_comment[QX_WWWCLI_COMMENT_LEN + 1];

bool entry(int index) { return list_data != nullptr && list_size != nullptr && index >= 0 && index < *list_size; }

void update_texts(int index) {
  if (index < 0) return;
  if (!entry(index)) {
    std::snprintf(buffer_ping, sizeof buffer_ping, "%s:", qx_lang_string(QX_TEXT_INTERNET_PING));
    std::snprintf(buffer_port, sizeof buffer_port, "%s:", qx_lang_string(QX_TEXT_INTERNET_PORT));
    std::snprintf(buffer_password, sizeof buffer_password, "%s:", qx_lang_string(QX_TEXT_INTERNET_PASSWORD));
    std::snprintf(buffer_uptime, sizeof buffer_uptime, "%s:", qx_lang_string(QX_TEXT_INTERNET_UPTIME));
    buffer_comment[0] = '\0';
    return;
  }
  const qx_wwwcli_game &g = list_data[index];
  qx_wwwfind_ping_text(buffer_ping, sizeof buffer_ping, g.ping);
  qx_wwwfind_port_text(buffer_port, sizeof buffer_port, g.port);
  qx_wwwfind_password_text(buffer_password, sizeof buffer_password, g.password);
  qx_wwwfind_uptime_text(buffer_uptime, sizeof buffer_uptime, g.uptime);
  std::snprintf(buffer_comment, sizeof buffer_comment, "%s", g.comment);
}

char *list_callback(int index, int *count) {
  if (index < 0) {
    *count = list_size != nullptr ? *list_size : 0;
    return nullptr;
  }
  if (!entry(index)) return const_cast<char *>("");
  if (dialog_list != nullptr && index == dialog_list->d1) {
    update_texts(index);
    scare_mouse();
    for (int i = ITEM_PING; i <= ITEM_COMMENT; i++) object_message(&dialog_list[i - ITEM_LIST], MSG_DRAW, 0);
    unscare_mouse();
  }
  return list_data[index].label;
}

void detail(DIALOG *item, char *text, int row) {
  standard_button(item, 1, row, 2, 10);
  item->proc = my_textbox_proc;
  item->flags = 0;
  item->w = menu_real_x(125);
  item->dp = text;
}

}  // namespace

void qx_wwwfind_build(DIALOG *items, int selection) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  DIALOG *l = &items[ITEM_LIST];
  qx_menu_text_box(l, nullptr, 8, 32, 150, 175);
  l->proc = my_list_proc;
  l->flags = D_EXIT;
  l->dp = reinterpret_cast<void *>(list_callback);
  l->d1 = selection;
  l->d2 = 0;
  standard_button(&items[ITEM_REFRESH], 1, 0, 2, 10);
  items[ITEM_REFRESH].w = menu_real_x(125);
  items[ITEM_REFRESH].dp = const_cast<char *>(qx_lang_string(QX_TEXT_INTERNET_REFRESH));
  standard_button(&items[ITEM_JOIN], 1, 1, 2, 10);
  items[ITEM_JOIN].w = menu_real_x(125);
  items[ITEM_JOIN].dp = const_cast<char *>(qx_lang_string(QX_TEXT_INTERNET_JOIN_NOW));
  detail(&items[ITEM_PING], buffer_ping, 3);
  detail(&items[ITEM_PORT], buffer_port, 4);
  detail(&items[ITEM_PASSWORD], buffer_password, 5);
  detail(&items[ITEM_UPTIME], buffer_uptime, 6);
  qx_menu_text_box(&items[ITEM_COMMENT], buffer_comment, 161, 158, 150, 49);
}

namespace {

void join(const qx_wwwcli_game &g) {
  std::snprintf(CONFIG_SERVER_ADDRESS, sizeof CONFIG_SERVER_ADDRESS, "%s", g.address);
  CONFIG_SERVER_PORT = g.port;
}

struct list_scope {
  ~list_scope() {
    list_data = nullptr;
    list_size = nullptr;
    dialog_list = nullptr;
  }
};

}  // namespace

void qx_wwwfind_ping_text(char *out, int size, int ping) {
  if (ping < 0)
    std::snprintf(out, static_cast<std::size_t>(size), "%s", qx_lang_string(QX_TEXT_INTERNET_UNREACHABLE));
  else
    std::snprintf(out, static_cast<std::size_t>(size), "%s: %d %s", qx_lang_string(QX_TEXT_INTERNET_PING), ping,
                  qx_lang_string(QX_TEXT_INTERNET_MS));
}

void qx_wwwfind_port_text(char *out, int size, int port) {
  std::snprintf(out, static_cast<std::size_t>(size), "%s: %d", qx_lang_string(QX_TEXT_INTERNET_PORT), port);
}

void qx_wwwfind_password_text(char *out, int size, int password) {
  std::snprintf(out, static_cast<std::size_t>(size), "%s: %s", qx_lang_string(QX_TEXT_INTERNET_PASSWORD),
                qx_lang_string(password != 0 ? QX_TEXT_INTERNET_YES : QX_TEXT_INTERNET_NO));
}

void qx_wwwfind_uptime_text(char *out, int size, int s) {
  const std::size_t n = static_cast<std::size_t>(size);
  const char *label = qx_lang_string(QX_TEXT_INTERNET_UPTIME);
  if (s > 86399) {
    if (s < 172800)
      std::snprintf(out, n, "%s: 1 %s", label, qx_lang_string(QX_TEXT_INTERNET_DAY));
    else
      std::snprintf(out, n, "%s: %d %s", label, s / 86400, qx_lang_string(QX_TEXT_INTERNET_DAYS));
  } else if (s / 3600 > 0) {
    std::snprintf(out, n, "%s: %d %s", label, s / 3600, qx_lang_string(QX_TEXT_INTERNET_HOURS));
  } else if ((s / 60) % 60 > 0) {
    std::snprintf(out, n, "%s: %d %s", label, (s / 60) % 60, qx_lang_string(QX_TEXT_INTERNET_MINUTES));
  } else {
    std::snprintf(out, n, "%s: %d %s", label, s % 60, qx_lang_string(QX_TEXT_INTERNET_SECONDS));
  }
}

namespace {

// The list from the meta-server with the keys looked at in its waits; 0 when Esc gave it up.
int fetch(qx_wwwcli_game *table, int *count) {
  QX_WWWCLI_POLL = qx_netgame_wait_poll;
  qx_wwwcli_get_games(table, count);
  QX_WWWCLI_POLL = nullptr;
  return !qx_wwwcli_given_up();
}

}  // namespace

int internet_find() {
  std::vector<qx_wwwcli_game> table(QX_WWWCLI_ROOM);
  int count = QX_WWWCLI_ROOM;
  list_scope scope;
  // Esc during a fetch leads back to the network game dialog.
  if (!fetch(table.data(), &count)) return QX_MENU_BACK;
  list_data = table.data();
  list_size = &count;
  int focus = ITEM_LIST, selection = 0;
  DIALOG items[ITEMS];
  for (;;) {
    qx_wwwfind_build(items, selection);
    dialog_list = &items[ITEM_LIST];
    update_texts(0);
    const int r = my_do_dialog(items, focus);
    selection = items[ITEM_LIST].d1;
    if (r >= 0) focus = r;
    int result = 0;
    bool run = false;
    switch (r) {
      case QX_ITEM_PLAY:
        if (entry(selection)) join(table[static_cast<std::size_t>(selection)]);
        run = true;
        break;
      case ITEM_LIST:
      case ITEM_JOIN:
        if (entry(selection)) {
          join(table[static_cast<std::size_t>(selection)]);
          run = true;
        }
        break;
      case ITEM_REFRESH:
        count = QX_WWWCLI_ROOM;
        if (!fetch(table.data(), &count)) return QX_MENU_BACK;
        selection = 0;
        break;
      case -1:
      case QX_ITEM_BACK:
        return QX_MENU_BACK;
      case QX_ITEM_MAIN:
        return QX_MENU_MAIN;
      case QX_ITEM_QUIT:
        if (confirm_quit()) return QX_MENU_QUIT;
        break;
      default:
        break;
    }
    if (!run) continue;
    dialog_list = nullptr;
    result = netplay_sequence();
    if (result == 0) {
      focus = QX_ITEM_PLAY;
      continue;
    }
    return result > 0 ? result - 1 : result;
  }
}
