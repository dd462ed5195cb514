#include "menu/tsl.h"

#include <allegro.h>

#include "game/lang/lang.h"
#include "menu/alleg2.h"
#include "menu/dialog.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "menu/pending.h"

int tsl_advertise_menu(int fade_in) {
  DIALOG items[3] = {};
  display_back_image();
  if (fade_in) my_fade_in();
  DIALOG *box = &items[0];
  box->proc = my_textbox_proc;
  color_one_dialog(box);
  box->dp = const_cast<char *>(qx_lang_string(185));
  box->x = 1;
  box->y = 34;
  box->w = 317;
  box->h = 123;
  menu_real_coord(box);
  standard_button(&items[1], 0, 9, 1, 10);
  items[1].dp = const_cast<char *>(qx_lang_string(186));
  return my_do_dialog(items, 0) == 1 ? 1 : 0;
}
