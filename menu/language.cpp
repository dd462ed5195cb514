#include "menu/language.h"

#include "game/lang/lang.h"

int qx_language_of_item(int item) {
  if (item == 4) return QX_LANG_AUTOMATIC;
  if (item >= 5 && item < 5 + QX_LANG_NUMBER) return item - 5;
  return QX_LANG_AUTOMATIC;
}
