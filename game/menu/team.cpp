#include "game/menu/team.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/quit.h"
#include "game/io/input.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/net/netmess.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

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

int qx_team_next_control(int type) { return qx_option_of(CONFIG_CONTROL_TYPE[0]).next(type); }

const char *qx_team_control_label(int type) {
  static constexpr qx_text_id TEXT[3] = {QX_TEXT_TEAM_OFF, QX_TEXT_TEAM_HUMAN, QX_TEXT_TEAM_CPU};
  if (type >= 0 && type <= 2) return qx_lang_string(TEXT[type]);
  return "???";
}

int qx_team_box_color(int t) {
  return CONFIG_CONTROL_TYPE[t] != 0 ? 128 + 10 * CONFIG_TEAM_COLOR[t] : 16;
}

namespace {

// Names cleaned for the protocol in place: characters it cannot carry become blanks.
void qx_team_clean_names() {
  for (char *name : CONFIG_PLAYER_NAME) qx_netmess_cleanup_arg(name);
}

constexpr int ITEMS = 125;
constexpr int PANEL_ITEMS = 20;
constexpr int PANEL_BOX = 0, PANEL_FRAME = 1, PANEL_COLORS = 2, PANEL_NAME = 14, PANEL_CONTROL = 15;
constexpr int PANEL_UP = 16, PANEL_LEFT = 17, PANEL_RIGHT = 18, PANEL_DOWN = 19;

int *const KEY_OPTION[4] = {CONFIG_KEY_UP, CONFIG_KEY_LEFT, CONFIG_KEY_RIGHT, CONFIG_KEY_DOWN};

DIALOG *panel_of(DIALOG *d, int t) { return &d[QX_ITEM_FIRST + PANEL_ITEMS * t]; }

void draw_panel(DIALOG *panel) {
  scare_mouse();
  for (int i = 0; i < PANEL_ITEMS; i++) object_message(&panel[i], MSG_DRAW, 0);
  unscare_mouse();
}

// A button's frame and shadow take three of a colour cell's columns: a cell too narrow to keep
// at least half of itself for its colour (at 320x240 and 360x240) is drawn as a block of its
// colour, its top and bottom rows in the frame colour while it has the focus.
constexpr int FRAMED_CELL_W = 6;

int colour_cell_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW || d->w >= FRAMED_CELL_W) return my_button_proc(msg, d, c);
  BITMAP *bmp = gui_get_screen();
  rectfill(bmp, d->x, d->y, d->x + d->w - 1, d->y + d->h - 1, d->bg);
  if (d->flags & D_GOTFOCUS) {
    hline(bmp, d->x, d->y, d->x + d->w - 1, d->fg);
    hline(bmp, d->x, d->y + d->h - 1, d->x + d->w - 1, d->fg);
  }
  return D_O_K;
}

void place(DIALOG *d, int x, int y, int w, int h) {
  d->x = x;
  d->y = y;
  d->w = w;
  d->h = h;
}

}  // namespace

void update_team_box(DIALOG *panel, int t) {
  panel[PANEL_CONTROL].dp = const_cast<char *>(qx_team_control_label(CONFIG_CONTROL_TYPE[t]));
  panel[PANEL_BOX].bg = qx_team_box_color(t);
}

void team_param(DIALOG *panel, int px, int py, int t) {
  const qx_team_panel p = qx_team_panel_at(t, QX_SCREEN_W, QX_SCREEN_H);
  for (int i = 0; i < PANEL_ITEMS; i++) {
    DIALOG *d = &panel[i];
    d->proc = my_button_proc;
    d->dp = const_cast<char *>("");
    d->key = 0;
    d->flags = D_EXIT;
    d->h = p.rh - 2;
    color_one_dialog(d);
  }
  panel[PANEL_BOX].proc = d_box_proc;
  place(&panel[PANEL_BOX], px, py, menu_real_x(75), menu_real_y(90));
  panel[PANEL_FRAME].proc = d_box_proc;
  place(&panel[PANEL_FRAME], p.x1, p.y1, menu_real_x(69), p.rh - 2);
  for (int k = 0; k < QX_TEAM_COLORS; k++) {
    DIALOG *c = &panel[PANEL_COLORS + k];
    c->proc = colour_cell_proc;
    place(c, p.x1 + k * p.cw, p.y1 + 2 * p.rh, p.cw - 2, p.rh - 2);
    c->bg = QX_PALETTE_TEAM_FIRST + 10 * k;
  }
  DIALOG *name = &panel[PANEL_NAME];
  name->proc = my_edit_proc;
  name->flags = 0;
  name->d1 = QX_PLAYER_NAME_LEN;
  name->dp = CONFIG_PLAYER_NAME[t];
  place(name, p.x1 + 1, p.y1 + 1, menu_real_x(69) - 2, p.rh - 2);
  place(&panel[PANEL_CONTROL], p.x1 + p.rw / 8, p.y1 + p.rh, (3 * (p.rw / 2)) / 2 - 2, p.rh - 2);
  const int kw = p.rw / 2 - 2, kh = p.rh - 2;
  place(&panel[PANEL_UP], p.x1 + p.rw / 4, p.y1 + 3 * p.rh, kw, kh);
  place(&panel[PANEL_LEFT], p.x1, p.y1 + 4 * p.rh, kw, kh);
  place(&panel[PANEL_RIGHT], p.x1 + p.rw / 2, p.y1 + 4 * p.rh, kw, kh);
  place(&panel[PANEL_DOWN], p.x1 + p.rw / 4, p.y1 + 5 * p.rh, kw, kh);
  for (int k = 0; k < 4; k++) panel[PANEL_UP + k].dp = const_cast<char *>(qx_key_name(KEY_OPTION[k][t]));
  update_team_box(panel, t);
}

void qx_team_build(DIALOG *d) {
  for (int i = 0; i < ITEMS; i++) d[i] = DIALOG{};
  quick_buttons(d);
  for (int t = 0; t < QX_TEAM_NUMBER; t++) {
    const qx_team_panel p = qx_team_panel_at(t, QX_SCREEN_W, QX_SCREEN_H);
    team_param(panel_of(d, t), p.px, p.py, t);
  }
}

namespace {

void capture_key(DIALOG *button, int *option) {
  qx_mouse_reset_control();
  wait_no_key();
  const int code = wait_key_pressed();
  *option = code;
  play_click();
  clear_keybuf();
  button->dp = const_cast<char *>(qx_key_name(code));
}

int leave(int result) {
  qx_team_clean_names();
  return result;
}

}  // namespace

int choose_teams() {
  DIALOG d[ITEMS];
  qx_team_build(d);
  set_palette_for_choose_color();
  my_set_palette();
  display_back_image();
  int focus = QX_ITEM_QUIT;
  for (;;) {
    const int r = my_do_dialog_no_clear(d, focus);
    if (r >= 0) focus = r;
    if (r < QX_ITEM_FIRST) {
      const int q = qx_menu_quick_result(r);
      if (q != QX_MENU_AGAIN) return leave(q);
      display_back_image();
      continue;
    }
    if (r >= ITEMS - 1) continue;
    const int t = (r - QX_ITEM_FIRST) / PANEL_ITEMS, i = (r - QX_ITEM_FIRST) % PANEL_ITEMS;
    DIALOG *panel = panel_of(d, t);
    if (i >= PANEL_COLORS && i < PANEL_COLORS + QX_TEAM_COLORS) {
      const int j = qx_team_choose_color(t, i - PANEL_COLORS);
      if (j >= 0) {
        update_team_box(panel_of(d, j), j);
        draw_panel(panel_of(d, j));
      }
      update_team_box(panel, t);
      draw_panel(panel);
    } else if (i == PANEL_CONTROL) {
      CONFIG_CONTROL_TYPE[t] = qx_team_next_control(CONFIG_CONTROL_TYPE[t]);
      update_team_box(panel, t);
      draw_panel(panel);
    } else if (i >= PANEL_UP && i <= PANEL_DOWN) {
      capture_key(&panel[i], &KEY_OPTION[i - PANEL_UP][t]);
    }
  }
}
