#include "game/menu/help.h"

#include <allegro.h>

#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/view/viewport.h"

void prepare_help(DIALOG *items, const char *text) {
  for (int i = 0; i < 6; i++) items[i] = DIALOG{};
  quick_buttons(items);
  qx_menu_text_box(&items[QX_ITEM_FIRST], text, 64, 19, 191, 201);
}

int display_help(const char *text) {
  DIALOG items[6];
  prepare_help(items, text);
  display_back_image();
  int focus = QX_ITEM_BACK;
  for (;;) {
    const int r = my_do_dialog_no_clear(items, focus);
    if (r >= 0) focus = r;
    const int q = qx_menu_quick_result(r);
    if (q != QX_MENU_AGAIN) return q;
    // The quit question's buttons reach past the text box: after a declined question the page
    // is drawn whole again.
    if (r == QX_ITEM_QUIT) display_back_image();
  }
}
