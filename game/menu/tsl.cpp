#include "game/menu/tsl.h"

#include <allegro.h>

#include "game/dialog/dialog.h"
#include "game/lang/lang.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

void qx_tsl_build(DIALOG *items) {
  for (int i = 0; i < 3; i++) items[i] = DIALOG{};
  qx_menu_text_box(&items[0], qx_lang_string(QX_TEXT_SUCCESSOR_NOTICE), 1, 34, 317, 123);
  standard_button(&items[1], 0, 9, 1, 10);
  items[1].dp = const_cast<char *>(qx_lang_string(QX_TEXT_SUCCESSOR_OK));
}

int tsl_advertise_menu(int fade_in) {
  DIALOG items[3];
  display_back_image();
  if (fade_in) my_fade_in();
  qx_tsl_build(items);
  return my_do_dialog(items, 0) == 1 ? 1 : 0;
}
