#include "game/menu/advanced.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/lang/lang.h"
#include "game/menu/options.h"

namespace {

constexpr int ITEMS = 21;
constexpr int ITEM_CPU_VS_HUMAN = 17;
constexpr int ITEM_BOTS = 18;
constexpr int ITEM_ALGORITHM = 19;

const char *text(qx_text_id id) { return qx_lang_string(id); }

}  // namespace

void qx_advanced_build(DIALOG *items) {
  for (int i = 0; i < ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  static constexpr qx_text_id LABEL[8] = {QX_TEXT_ADVANCED_ATTACK,       QX_TEXT_ADVANCED_DEFENSE,
                                          QX_TEXT_ADVANCED_BASE_HEALTH,  QX_TEXT_ADVANCED_WINNER_HELP,
                                          QX_TEXT_ADVANCED_CPU_STRENGTH, QX_TEXT_ADVANCED_CPU_VS_HUMAN,
                                          QX_TEXT_ADVANCED_NET_BOTS,     QX_TEXT_ADVANCED_ALGORITHM};
  for (int row = 0; row < 8; row++) qx_option_label(&items[4 + row], 0, row, 2, 8, text(LABEL[row]));
  int *const value[5] = {&CONFIG_FIGHTER_ATTACK, &CONFIG_FIGHTER_DEFENSE, &CONFIG_FIGHTER_NEW_HEALTH,
                         &CONFIG_NUMBER_INFLUENCE, &CONFIG_CPU_ADVANTAGE};
  for (int row = 0; row < 5; row++)
    qx_option_slider(&items[12 + row], 1, row, 2, 8, *value[row], slider_int, value[row]);
  qx_option_button(&items[ITEM_CPU_VS_HUMAN], 1, 5, 2, 8, text(qx_cpu_vs_human_text(CONFIG_CPU_VS_HUMAN)));
  qx_option_button(&items[ITEM_BOTS], 1, 6, 2, 8, text(qx_network_bots_text(CONFIG_ALLOW_NETWORK_BOTS)));
  qx_option_button(&items[ITEM_ALGORITHM], 1, 7, 2, 8, text(qx_algorithm_text(CONFIG_ASM_ALGORITHM)));
}

int qx_cpu_vs_human_next(int value) { return qx_option_of(CONFIG_CPU_VS_HUMAN).next(value); }

qx_text_id qx_cpu_vs_human_text(int value) {
  return value == 0 ? QX_TEXT_ADVANCED_ALWAYS : (value == 2 ? QX_TEXT_ADVANCED_NEVER : QX_TEXT_ADVANCED_RANDOM);
}
qx_text_id qx_network_bots_text(int value) { return value ? QX_TEXT_ADVANCED_YES : QX_TEXT_ADVANCED_NO; }
qx_text_id qx_algorithm_text(int value) { return value ? QX_TEXT_ADVANCED_ASSEMBLY : QX_TEXT_ADVANCED_PORTABLE; }

int advanced_options() {
  DIALOG items[ITEMS];
  qx_advanced_build(items);
  int focus = 4;
  for (;;) {
    const int r = qx_option_step(items, &focus);
    if (r <= 0) return r;
    if (r == QX_MENU_AGAIN) continue;
    qx_text_id id;
    if (r == ITEM_CPU_VS_HUMAN) {
      CONFIG_CPU_VS_HUMAN = qx_cpu_vs_human_next(CONFIG_CPU_VS_HUMAN);
      id = qx_cpu_vs_human_text(CONFIG_CPU_VS_HUMAN);
    } else if (r == ITEM_BOTS) {
      CONFIG_ALLOW_NETWORK_BOTS = !CONFIG_ALLOW_NETWORK_BOTS;
      id = qx_network_bots_text(CONFIG_ALLOW_NETWORK_BOTS);
    } else if (r == ITEM_ALGORITHM) {
      CONFIG_ASM_ALGORITHM = !CONFIG_ASM_ALGORITHM;
      id = qx_algorithm_text(CONFIG_ASM_ALGORITHM);
    } else {
      continue;
    }
    items[r].dp = const_cast<char *>(text(id));
    qx_option_redraw(&items[r]);
  }
}
