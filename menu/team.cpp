#include "menu/team.h"

#include "game/core/config.h"
#include "game/lang/lang.h"

// Scales a 320 x 240 layout of three columns and two rows to the given mode. Slot 4 at 320 x 240
// gives px 122, py 121, x1 127, y1 126, rw 71, rh 86 / 6 = 14 and cw 71 / 12 = 5.
qx_team_panel qx_team_panel_at(int slot, int W, int H) {
  const auto rx = [W](int x) { return x * W / 320; };
  const auto ry = [H](int y) { return y * H / 240; };
  static const int PANEL_X[3] = {44, 122, 200};
  qx_team_panel p{};
  p.px = rx(PANEL_X[slot % 3]);
  p.py = ry(slot < 3 ? 28 : 121);
  p.x1 = p.px + rx(3) + 2;
  p.y1 = p.py + ry(3) + 2;
  p.rw = rx(69) + 2;
  p.rh = (ry(84) + 2) / 6;
  p.cw = p.rw / 12;
  return p;
}

// Swaps rather than assigns, so distinct colours stay distinct. With slot 0 on 3 and slot 2 on 5,
// giving 5 to slot 0 puts 3 in slot 2 and returns 2, the other panel to redraw.
int qx_team_choose_color(int t, int c) {
  const int old = CONFIG_TEAM_COLOR[t];
  int found = -1;
  for (int j = 0; j < QX_TEAM_NUMBER; j++)
    if (CONFIG_TEAM_COLOR[j] == c) {
      CONFIG_TEAM_COLOR[j] = old;
      found = j;
    }
  CONFIG_TEAM_COLOR[t] = c;
  return found == t ? -1 : found;
}

int qx_team_next_control(int type) { return type >= 0 && type < 2 ? type + 1 : 0; }

const char *qx_team_control_label(int type) {
  if (type >= 0 && type <= 2) return qx_lang_string(29 + type);
  return "???";
}

int qx_team_box_color(int t) {
  // Team colours lie ten palette entries apart from 128 on, so colour 3 gives 158.
  return CONFIG_CONTROL_TYPE[t] != 0 ? 128 + 10 * CONFIG_TEAM_COLOR[t] : 16;
}
