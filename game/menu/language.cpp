#include "game/menu/language.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"

namespace {

constexpr int ITEMS = 11;
constexpr int ITEM_AUTOMATIC = 4;
constexpr int ITEM_FIRST_LANGUAGE = 5;

}  // namespace

// The texts of the current language: built again after every choice, so that the menu
// itself changes language at once.
void qx_language_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  qx_option_button(&items[ITEM_AUTOMATIC], 0, 0, 1, 7, qx_lang_string(QX_TEXT_LANGUAGE_AUTOMATIC));
  for (int k = 0; k < QX_LANG_NUMBER; k++)
    qx_option_button(&items[ITEM_FIRST_LANGUAGE + k], 0, 2 + k, 1, 7, qx_lang_language(k));
}

int language_options() {
  DIALOG items[ITEMS];
  int focus = ITEM_AUTOMATIC;
  qx_language_build(items);
  for (;;) {
    const int r = qx_option_step(items, &focus);
    if (r <= 0) return r;
    if (r == QX_MENU_AGAIN) continue;
    if (r == ITEM_AUTOMATIC)
      CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
    else if (r >= ITEM_FIRST_LANGUAGE && r < ITEM_FIRST_LANGUAGE + QX_LANG_NUMBER)
      CONFIG_LANGUAGE = r - ITEM_FIRST_LANGUAGE;
    qx_language_build(items);
  }
}
