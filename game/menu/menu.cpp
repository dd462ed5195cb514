#include "game/menu/menu.h"

#include <allegro.h>

#include "game/battle/setup.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/about.h"
#include "game/menu/level.h"
#include "game/menu/netgame.h"
#include "game/menu/options.h"
#include "game/menu/team.h"
#include "game/net/sock.h"
#include "game/play/play.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

namespace {

constexpr int ITEM_PLAY = 4;
constexpr int ITEM_NET = 5;
constexpr int ITEM_MAP = 6;
constexpr int ITEM_TEAMS = 7;
constexpr int ITEM_OPTIONS = 8;
constexpr int ITEM_ABOUT = 9;

}  // namespace

void qx_main_menu_build(DIALOG *items) {
  for (int i = 0; i < 11; i++) items[i] = DIALOG{};
  quick_buttons(items);
  items[QX_ITEM_MAIN].flags = D_HIDDEN;
  items[QX_ITEM_BACK].flags = D_HIDDEN;
  static constexpr qx_text_id TEXT[6] = {QX_TEXT_MAIN_PLAY,  QX_TEXT_MAIN_NET_GAME, QX_TEXT_MAIN_MAP,
                                         QX_TEXT_MAIN_TEAMS, QX_TEXT_MAIN_OPTIONS,  QX_TEXT_MAIN_ABOUT};
  for (int row = 0; row < 6; row++) {
    standard_button(&items[ITEM_PLAY + row], 0, row, 1, 6);
    items[ITEM_PLAY + row].dp = const_cast<char *>(qx_lang_string(TEXT[row]));
  }
}

void main_menu(int fade_in) {
  DIALOG items[11];
  for (DIALOG &d : items) d = DIALOG{};
  display_back_image();
  if (fade_in) my_fade_in();
  int focus = ITEM_PLAY;
  int result = 0;
  for (;;) {
    qx_main_menu_build(items);
    const int r = my_do_dialog(items, focus);
    // Esc gives -1, which is no item: the focus stays where it was.
    if (r >= 0) focus = r;
    switch (r) {
      case -1:
      case QX_ITEM_QUIT:
        if (confirm_quit()) return;
        continue;
      case QX_ITEM_PLAY:
        if (play_sequence() == QX_MENU_QUIT) return;
        continue;
      case ITEM_PLAY:
        QX_NETWORK_ON = 0;
        result = play_sequence();
        break;
      case ITEM_NET:
        result = qx_sock_ready() ? network_game() : error_no_network_support();
        break;
      case ITEM_MAP:
        result = choose_map();
        break;
      case ITEM_TEAMS:
        result = choose_teams();
        break;
      case ITEM_OPTIONS:
        result = options();
        break;
      case ITEM_ABOUT:
        result = qx_about();
        break;
      default:
        continue;
    }
    if (result == QX_MENU_PLAY) result = play_sequence();
    if (result == QX_MENU_QUIT) return;
  }
}
