#include "menu/graphics.h"

#include <cstdio>

#include "game/core/config.h"
#include "game/lang/lang.h"
#include "game/view/gfxmode.h"

namespace {
constexpr int RES_LABEL_SIZE = 30;
char MENU_RES_LABEL[RES_LABEL_SIZE];
char GAME_RES_LABEL[RES_LABEL_SIZE];
}  // namespace

void qx_mode_label(char *out, std::size_t n, const char *word, int mode) {
  if (mode < 0) mode = 0;
  if (mode >= QX_GFX_MODES) mode = QX_GFX_MODES - 1;
  std::snprintf(out, n, "%s:%dx%d", word, GFX_MODE_W[mode], GFX_MODE_H[mode]);
}

const char *get_menu_res_str() {
  qx_mode_label(MENU_RES_LABEL, sizeof MENU_RES_LABEL, qx_lang_string(40), CONFIG_GFX_MENU);
  return MENU_RES_LABEL;
}

const char *get_game_res_str() {
  qx_mode_label(GAME_RES_LABEL, sizeof GAME_RES_LABEL, qx_lang_string(39), CONFIG_GFX_GAME);
  return GAME_RES_LABEL;
}
