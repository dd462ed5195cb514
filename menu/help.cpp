#include "menu/help.h"

#include <allegro.h>

#include "menu/alleg2.h"
#include "menu/dialog.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "menu/pending.h"
#include "menu/quit.h"

void prepare_help(DIALOG *items, const char *text) {
  for (int i = 0; i < 6; i++) items[i] = DIALOG{};
  quick_buttons(items);
  DIALOG *box = &items[QX_ITEM_FIRST];
  box->proc = my_textbox_proc;
  color_one_dialog(box);
  box->dp = const_cast<char *>(text);
  box->x = 64;
  box->y = 19;
  box->w = 191;
  box->h = 201;
  menu_real_coord(box);
}

int display_help(const char *text) {
  DIALOG items[6];
  prepare_help(items, text);
  display_back_image();
  int focus = QX_ITEM_BACK;
  for (;;) {
    const int r = my_do_dialog_no_clear(items, focus);
    if (r >= 0) focus = r;
    switch (r) {
      case -1:
      case QX_ITEM_BACK:
        return QX_MENU_BACK;
      case QX_ITEM_PLAY:
        return QX_MENU_PLAY;
      case QX_ITEM_MAIN:
        return QX_MENU_MAIN;
      case QX_ITEM_QUIT:
        if (confirm_quit()) return QX_MENU_QUIT;
        // The question drew over the page.
        display_back_image();
        break;
      default:
        break;
    }
  }
}
