#include "game/menu/about.h"

#include <allegro.h>

#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/help.h"
#include "game/view/viewport.h"

void qx_about_build(DIALOG *items) {
  static constexpr qx_text_id LABEL[4] = {QX_TEXT_ABOUT_CREDITS, QX_TEXT_ABOUT_RIGHTS, QX_TEXT_ABOUT_LICENSE,
                                          QX_TEXT_ABOUT_VERSION};
  for (int i = 0; i < 9; i++) items[i] = DIALOG{};
  quick_buttons(items);
  for (int row = 0; row < 4; row++) {
    standard_button(&items[QX_ITEM_FIRST + row], 0, row, 1, 4);
    items[QX_ITEM_FIRST + row].dp = const_cast<char *>(qx_lang_string(LABEL[row]));
  }
}

int qx_about() {
  static constexpr qx_text_id PAGE[4] = {QX_TEXT_ABOUT_CREDITS_PAGE, QX_TEXT_ABOUT_RIGHTS_PAGE,
                                         QX_TEXT_ABOUT_LICENSE_PAGE, QX_TEXT_ABOUT_VERSION_PAGE};
  DIALOG items[9];
  int focus = QX_ITEM_FIRST;
  for (;;) {
    qx_about_build(items);
    const int r = my_do_dialog(items, focus);
    if (r >= 0) focus = r;
    const int q = qx_menu_quick_result(r);
    if (q != QX_MENU_AGAIN) return q;
    if (r >= QX_ITEM_FIRST && r < QX_ITEM_FIRST + 4) {
      const int h = display_help(qx_lang_string(PAGE[r - QX_ITEM_FIRST]));
      if (h < 0) return h;
      if (h > 0) return h - 1;
    }
  }
}
