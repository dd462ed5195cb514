#include "game/dialog/quit.h"

#include <allegro.h>

#include "game/dialog/dialog.h"
#include "game/lang/lang.h"

void qx_quit_build(DIALOG *items) {
  for (int i = 0; i < 3; i++) items[i] = DIALOG{};
  standard_button(&items[0], 0, 0, 2, 1);
  items[0].dp = const_cast<char *>(qx_lang_string(QX_TEXT_QUIT_EXIT_TO_DOS));
  items[0].key = 'q';
  standard_button(&items[1], 1, 0, 2, 1);
  items[1].dp = const_cast<char *>(qx_lang_string(QX_TEXT_QUIT_BACK_TO_QX));
  items[1].key = 'w';
}

int confirm_quit() {
  DIALOG items[3];
  qx_quit_build(items);
  return my_do_dialog(items, 0) == 0 ? 1 : 0;
}

int qx_menu_quick_result(int r) {
  switch (r) {
    case -1:
    case QX_ITEM_BACK:
      return QX_MENU_BACK;
    case QX_ITEM_PLAY:
      return QX_MENU_PLAY;
    case QX_ITEM_MAIN:
      return QX_MENU_MAIN;
    case QX_ITEM_QUIT:
      return confirm_quit() ? QX_MENU_QUIT : QX_MENU_AGAIN;
    default:
      return QX_MENU_AGAIN;
  }
}
