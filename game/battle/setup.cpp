#include "game/battle/setup.h"

#include <cstring>

qx_battle_setup QX_BATTLE_SETUP = {};
int QX_NETWORK_ON = 0;

void qx_battle_number_in_slot_order(qx_battle_setup *s) {
  int team = 0;
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    qx_battle_slot &slot = s->slot[j];
    slot.start = j;
    slot.team = slot.active ? team++ : -1;
  }
}

void qx_battle_set_name(qx_battle_slot *slot, const char *name) {
  std::memset(slot->name, 0, sizeof slot->name);
  if (name != nullptr) std::memcpy(slot->name, name, strnlen(name, QX_SETUP_NAME_LEN));
}
