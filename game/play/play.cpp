#include "game/play/play.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/io/input.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/net/netkey.h"
#include "game/net/sock.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

int QX_SCORE_TOMBOLA_RESULT[QX_TEAM_NUMBER] = {};

void qx_play_reset() {
  for (int &n : QX_SCORE_TOMBOLA_RESULT) n = 0;
}

namespace {

// Second 0 is a valid loss time, so only a negative value means not beaten yet.
bool still_playing(const cursor &c) { return c.active && c.loss_time < 0; }

int fighters_of(const cursor &c) { return qx_valid_team(c.team) ? ACTIVE_FIGHTERS[c.team] : 0; }

}  // namespace

int get_cursor(int rank) {
  for (int s = 0; s < QX_TEAM_NUMBER; s++) {
    cursor &c = CURRENT_CURSOR[s];
    if (!still_playing(c)) continue;
    int r = 1;
    for (int o = 0; o < QX_TEAM_NUMBER; o++) {
      if (o == s || !still_playing(CURRENT_CURSOR[o])) continue;
      const int f = fighters_of(CURRENT_CURSOR[o]);
      if (f > fighters_of(c) || (f == fighters_of(c) && o < s)) r++;
    }
    c.loss_rank = r;
  }
  for (int s = QX_TEAM_NUMBER - 1; s >= 0; s--) {
    const cursor &c = CURRENT_CURSOR[s];
    if (c.loss_rank == rank && (c.active || c.loss_time >= 0)) return s;
  }
  return -1;
}

void write_score(int slot, char *out, int progress) {
  out[0] = 0;
  if (!qx_valid_team(slot)) return;
  progress = std::clamp(progress, 0, 1000);
  const cursor &c = CURRENT_CURSOR[slot];
  if (STARTUP_TOMBOLA) {
    std::snprintf(out, QX_SCORE_TEXT_LEN, "%03d", QX_SCORE_TOMBOLA_RESULT[slot] * progress / 1000);
  } else if (c.loss_rank == 1 && PLAYING_TEAMS == 1) {
    std::snprintf(out, QX_SCORE_TEXT_LEN, "%s", qx_lang_string(QX_TEXT_SCORE_WINNER));
  } else if (c.loss_time >= 0) {
    // Second 0 counts: such a team's number already belongs to another team.
    const int s = c.loss_time * progress / 1000;
    std::snprintf(out, QX_SCORE_TEXT_LEN, "%02d:%02d", s / 60, s % 60);
  } else {
    const int64_t army = CURRENT_ARMY_SIZE > 0 ? CURRENT_ARMY_SIZE : 1;
    const int p = static_cast<int>(int64_t{progress} * fighters_of(c) / army);
    std::snprintf(out, QX_SCORE_TEXT_LEN, "%d.%01d%%", p / 10, p % 10);
  }
}

void qx_play_local_teams(qx_battle_setup *s) {
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    qx_battle_slot &slot = s->slot[j];
    slot.active = CONFIG_CONTROL_TYPE[j] != QX_CONTROL_NONE;
    slot.control = CONFIG_CONTROL_TYPE[j];
    slot.remote = 0;
    slot.colour = CONFIG_TEAM_COLOR[j];
    qx_battle_set_name(&slot, CONFIG_PLAYER_NAME[j]);
  }
  qx_battle_number_in_slot_order(s);
  s->map.network = 0;
}

void qx_play_own_settings(qx_battle_setup *s) {
  s->rules = QX_CONFIG_CURRENT_RULES;
  // The fast passes need this machine's consent and the rules'.
  s->variant = STARTUP_ASM && s->rules.asm_algorithm ? 1 : 0;
  s->map.level = CONFIG_LEVEL_MAP;
  s->map.fg = CONFIG_LEVEL_FG;
  s->map.bg = CONFIG_LEVEL_BG;
  s->map.random = QX_RANDOM_ON;
  s->map.own_texture = CONFIG_USE_DEFAULT_TEXTURE;
  s->round_limit = CONFIG_ROUNDS_PER_SEC_LIMIT;
  s->frame_limit = CONFIG_FRAMES_PER_SEC_LIMIT;
  for (int j = 0; j < QX_TEAM_NUMBER; j++) {
    int32_t *keys = s->slot[j].keys;
    keys[QX_SETUP_KEY_UP] = CONFIG_KEY_UP[j];
    keys[QX_SETUP_KEY_RIGHT] = CONFIG_KEY_RIGHT[j];
    keys[QX_SETUP_KEY_DOWN] = CONFIG_KEY_DOWN[j];
    keys[QX_SETUP_KEY_LEFT] = CONFIG_KEY_LEFT[j];
  }
}

int play_sequence() {
  // The local road: stale network teams from an earlier network game must not play.
  QX_NETWORK_ON = 0;
  qx_config_set_current_rules_to_default();
  qx_play_local_teams(&QX_BATTLE_SETUP);
  return play_sequence_ex();
}

int play_sequence_ex() {
  qx_battle_setup &setup = QX_BATTLE_SETUP;
  qx_play_own_settings(&setup);
  display_back_image();
  {
    DIALOG message[2] = {};
    main_message(&message[0], qx_lang_string(QX_TEXT_PLAY_GET_READY));
    DIALOG_PLAYER *player = my_init_dialog(message, 0);
    my_update_dialog(player);
    shutdown_dialog(player);
  }
  const qx_battle_map &m = setup.map;
  qx_maptex_set_fg_palette(m.level, m.fg, m.network, m.random, m.own_texture);
  qx_maptex_set_bg_palette(m.level, m.bg, m.network, m.random, m.own_texture);
  calc_playing_teams();
  set_playing_teams_palette();
  if (PLAYING_TEAMS < 2) {
    free_game_memory();
    return error_not_enough_teams();
  }
  if (init_game() != nullptr) {
    free_game_memory();
    qx_sock_close(&QX_KEYEXCH_SOCK);
    return error_not_enough_big_data();
  }
  WATER_VOLUME = CONFIG_WATER_VOLUME_GAME;
  my_fade_out();
  int flip_ok = 0;
  if (need_to_change_mode(CONFIG_GFX_GAME, CONFIG_GFX_MENU, CONFIG_PAGE_FLIP))
    set_resolution(CONFIG_GFX_GAME, CONFIG_PAGE_FLIP, CONFIG_FULLSCREEN, &flip_ok);
  qx_mouse_hide();
  if (blank_round() == 0) {
    my_fade_in();
    start_music();
    game();
    stop_music();
  }
  free_game_memory();
  qx_sock_close(&QX_KEYEXCH_SOCK);
  WATER_VOLUME = CONFIG_WATER_VOLUME_MENU;
  my_fade_out();
  if (need_to_change_mode(CONFIG_GFX_GAME, CONFIG_GFX_MENU, CONFIG_PAGE_FLIP && flip_ok))
    set_resolution(CONFIG_GFX_MENU, 0, CONFIG_FULLSCREEN, nullptr);
  qx_mouse_show();
  // A battle cut short by a lost connection says so before its scores. The machines agree on the
  // end at an exchange and close their connections after it; a connection lost once one team was
  // left, or while the bell rang, is taken as that end too, not as a fault.
  if (QX_NETWORK_ON && QX_NETWORK_ERROR_DETECTED && PLAYING_TEAMS > 1 && TIME_LEFT > QX_BELL_SECONDS) {
    display_back_image();
    my_fade_in();
    error_network_problem();
    my_fade_out();
  }
  return display_scores();
}

namespace {

constexpr int SCORE_ITEMS = 11;
constexpr int FIRST_SCORE_BOX = QX_SCORE_FIRST_SCORE_BOX;
constexpr int FIRST_NAME_BOX = QX_SCORE_FIRST_NAME_BOX;
constexpr int COLUMN_RANK[3] = {3, 1, 2};
// Ticks before each column starts its rise of 1000 ticks: left from 500, right from 1500, middle
// from 2500. The winner finishes last, so the middle column's done flag can end the whole
// animation.
constexpr int COLUMN_DELAY[3] = {500, 2500, 1500};
constexpr int MIDDLE = 1;

// slot is -1 when no team holds the rank. The dialog box points at text, while shown keeps what
// was last drawn.
struct column {
  int slot = -1;
  int done = 0;
  char text[QX_SCORE_TEXT_LEN] = {};
  char shown[QX_SCORE_TEXT_LEN] = {};
  BITMAP *bar = nullptr;
  int x = 0, top = 0, w = 0, h = 0;
};

// Owns the tube bitmaps and frees them on every return from display_scores. A copy would destroy
// them twice, and the dialog items point into col, so it must outlive the dialog.
struct bars {
  column col[3];
  ~bars() {
    for (column &c : col)
      if (c.bar) destroy_bitmap(c.bar);
  }
};

void draw_tube(const column &c, int r, int progress) {
  BITMAP *b = c.bar;
  // An odd width gives the ellipses a true centre column: 40 becomes 39, with cx 19 and edges at 0
  // and 38.
  const int w = (c.w % 2 == 0) ? c.w - 1 : c.w;
  const int cx = w / 2;
  const int h = c.h;
  // Colour 0 is transparent to draw_sprite, so the backdrop stays visible around the tube.
  rectfill(b, 0, 0, w, h, 0);
  if (c.slot < 0 || progress <= 0) {
    ellipse(b, cx, h - r - 1, cx, r, QX_MENU_FG);
  } else {
    const int colour = CURRENT_CURSOR[c.slot].colour;
    const int n = COLORS_PER_TEAM;
    // The level rises from h - r to 2 * r. With h 200 and r 10, progress 0, 500 and 1000 would
    // give 190, 105 and 20.
    const int top = 2 * r + (h - 3 * r) * (1000 - progress) / 1000;
    ellipsefill(b, cx, h - r - 1, cx, r, colour + n / 2);
    ellipse(b, cx, h - r - 1, cx, r, QX_MENU_FG);
    // Drawn after the bottom outline to cover its upper arc, and before the lighter surface that
    // closes the liquid on top.
    rectfill(b, 1, top, 2 * cx - 1, h - r - 2, colour + n / 2);
    ellipsefill(b, cx, top, cx - 1, r - 1, colour + n - 1);
  }
  vline(b, 0, r, h - r - 1, QX_MENU_FG);
  vline(b, 2 * cx, r, h - r - 1, QX_MENU_FG);
  ellipse(b, cx, r, cx, r, QX_MENU_FG);
}

void show_bar(const column &c) { draw_sprite(QX_SCREEN, c.bar, c.x, c.top); }

}  // namespace

void qx_score_build(DIALOG *items) {
  for (int i = 0; i < SCORE_ITEMS; i++) items[i] = DIALOG{};
  quick_buttons(items);
  static constexpr int NAME_ROW[3] = {4, 0, 2};
  for (int k = 0; k < 3; k++) {
    DIALOG *score = &items[FIRST_SCORE_BOX + k];
    standard_small_button(score, k, 10, 3, 11);
    score->proc = my_textbox_proc;
    score->flags = 0;
    score->dp = const_cast<char *>("");
    DIALOG *name = &items[FIRST_NAME_BOX + k];
    standard_button(name, k, NAME_ROW[k], 3, 11);
    name->proc = my_textbox_proc;
    name->flags = D_HIDDEN;
    name->dp = const_cast<char *>("");
  }
}

namespace {

void draw_item(DIALOG *item) { object_message(item, MSG_DRAW, 0); }

// The column's score at that progress, drawn only when its text changed.
void show_score(column &c, DIALOG *box, int progress) {
  write_score(c.slot, c.text, progress);
  if (std::strcmp(c.text, c.shown) == 0) return;
  draw_item(box);
  std::snprintf(c.shown, sizeof c.shown, "%s", c.text);
}

}  // namespace

int display_scores() {
  DIALOG items[SCORE_ITEMS];
  bars b;
  qx_score_build(items);
  for (int k = 0; k < 3; k++) items[FIRST_SCORE_BOX + k].dp = b.col[k].text;
  for (int &n : QX_SCORE_TOMBOLA_RESULT) n = 1 + static_cast<int>(random() % 500);
  const DIALOG &box0 = items[FIRST_SCORE_BOX];
  const int floor_y = box0.y - menu_real_y(3);
  const int big_h = 2 * floor_y - QX_SCREEN_H;
  const int height[3] = {big_h / 2, big_h, 3 * big_h / 4};
  const int r = box0.h / 2;
  for (int k = 0; k < 3; k++) {
    column &c = b.col[k];
    c.slot = get_cursor(COLUMN_RANK[k]);
    c.x = items[FIRST_SCORE_BOX + k].x;
    c.w = items[FIRST_SCORE_BOX + k].w;
    c.h = std::max(height[k], 1);
    c.top = floor_y - height[k];
    c.bar = my_create_bitmap(std::max(c.w, 1), c.h);
  }
  items[QX_ITEM_QUIT].flags = D_HIDDEN;
  items[QX_ITEM_PLAY].flags = D_HIDDEN;
  display_back_image();
  {
    DIALOG_PLAYER *once = init_dialog(items, 0);
    update_dialog(once);
    shutdown_dialog(once);
  }
  my_fade_in();
  play_win();
  const int start = get_ticker();
  bool animating = true;
  int result = -1;
  int focus = QX_ITEM_BACK;
  for (;;) {
    if (animating) {
      DIALOG_PLAYER *player = my_init_dialog(items, QX_ITEM_MAIN);
      while (!b.col[MIDDLE].done && my_update_dialog(player)) {
        scare_mouse();
        const int t = get_ticker() - start + (b.col[0].slot < 0 ? 1000 : 0);
        for (int k = 0; k < 3; k++) {
          column &c = b.col[k];
          if (c.done) continue;
          const int tk = t - COLUMN_DELAY[k];
          if (c.slot < 0) {
            draw_tube(c, r, 0);
            show_bar(c);
            // A middle column without a team must still end the animation.
            if (k == MIDDLE && tk > 1000) c.done = 1;
          } else if (tk > 1000) {
            // The column ends on its final values, whatever the last step's share of the second.
            draw_tube(c, r, 1000);
            show_bar(c);
            show_score(c, &items[FIRST_SCORE_BOX + k], 1000);
            DIALOG *name = &items[FIRST_NAME_BOX + k];
            name->flags &= ~D_HIDDEN;
            name->dp = CURRENT_CURSOR[c.slot].name;
            draw_item(name);
            c.done = 1;
          } else {
            draw_tube(c, r, tk);
            show_bar(c);
            if (tk > 0) show_score(c, &items[FIRST_SCORE_BOX + k], tk);
          }
        }
        unscare_mouse();
        rest(10);
      }
      result = shutdown_dialog(player);
      if (b.col[MIDDLE].done) animating = false;
    }
    if (!animating) {
      // The pointer hidden while the bars are drawn over it: the library draws it again only
      // when the mouse moves.
      scare_mouse();
      for (const column &c : b.col) show_bar(c);
      unscare_mouse();
      items[QX_ITEM_QUIT].flags = D_EXIT;
      items[QX_ITEM_PLAY].flags = D_EXIT;
      result = my_do_dialog_no_clear(items, focus);
    }
    // Quit is hidden while the animation runs.
    const int q = qx_menu_quick_result(result);
    if (q != QX_MENU_AGAIN) return q;
    if (result == QX_ITEM_QUIT) display_back_image();
    if (!animating && result >= 0) focus = result;
  }
}
