#include "game/menu/level.h"

#include <allegro.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/play/launcher.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

namespace {
// The typed number minus one when it lies in 0 to last, else current.
int typed_choice(const char *text, int last, int current) {
  const long long n = static_cast<long long>(qx_atoi_saturated(text)) - 1;
  return n < 0 || n > last ? current : static_cast<int>(n);
}
}  // namespace

int qx_level_typed_map(const char *text, int current) { return typed_choice(text, RAW_MAP_NUMBER - 1, current); }

int qx_level_typed_texture(const char *text, int current) {
  return typed_choice(text, RAW_TEXTURE_NUMBER + QX_TEXTURE_PLAIN_NUMBER - 1, current);
}

int qx_level_step(int value, int delta, int max) {
  const long long v = static_cast<long long>(value) + delta;
  if (v < 0) return max;
  if (v > max) return 0;
  return static_cast<int>(v);
}

int qx_level_slider_shown(int entries) { return entries >= 2; }

void qx_level_clamp_options() {
  if (CONFIG_LEVEL_MAP >= RAW_MAP_NUMBER) CONFIG_LEVEL_MAP = (RAW_MAP_NUMBER - 1) / 2;
  if (CONFIG_LEVEL_MAP < 0) CONFIG_LEVEL_MAP = 0;
  if (CONFIG_LEVEL_FG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_FG = 120;
  if (CONFIG_LEVEL_BG > RAW_TEXTURE_NUMBER + 127) CONFIG_LEVEL_BG = 127;
}

qx_rect qx_level_fit(int W, int H, int bw, int bh) {
  if (bw <= 0 || bh <= 0) return {0, 0, 0, 0};
  const long long wide = static_cast<long long>(W) * bh, high = static_cast<long long>(H) * bw;
  if (wide < high) {
    const int h = static_cast<int>(wide / bw);
    return {0, (H - h) / 2, W, h};
  }
  const int w = static_cast<int>(high / bh);
  return {(W - w) / 2, 0, w, H};
}

qx_rect qx_palette_cell(int k, qx_rect r) {
  const int cw = (r.w + 2) / 10, ch = (r.h + 2) / 13;
  if (k < 120) return {r.x + (k % 10) * cw, r.y + (k / 10) * ch, cw - 2, ch - 2};
  const int y = r.y + 12 * ch;
  if (k == 120) return {r.x, y, 2 * cw - 2, ch - 2};
  if (k == 127) return {r.x + 8 * cw, y, 2 * cw - 2, ch - 2};
  return {r.x + (k - 119) * cw, y, cw - 2, ch - 2};
}

namespace {

constexpr int ITEMS = 278;
constexpr int ITEM_MAP = 4, ITEM_FG = 5, ITEM_BG = 6;
constexpr int ITEM_MAP_MINUS = 7, ITEM_MAP_PLUS = 8, ITEM_FG_MINUS = 9, ITEM_FG_PLUS = 10;
constexpr int ITEM_BG_MINUS = 11, ITEM_BG_PLUS = 12;
constexpr int ITEM_MAP_EDIT = 13, ITEM_FG_EDIT = 14, ITEM_BG_EDIT = 15;
constexpr int ITEM_SIZE = 16, ITEM_NAME = 17, ITEM_USE_LABEL = 18, ITEM_USE = 19, ITEM_RANDOM = 20;
constexpr int ITEM_FG_COLORS = 21, ITEM_BG_COLORS = 149, ITEM_END = 277;
constexpr int EDIT_CHARS = 33;
constexpr int LABEL_SIZE = 30;

// Kept across calls and visits: 1 while that side's controls are shown.
int FG_LAST_STATE = 1;
int BG_LAST_STATE = 1;
// The re-entry guard: a flag, since a mutex would be try-locked by the thread holding it.
std::atomic_flag UPDATING = ATOMIC_FLAG_INIT;
char RES_BUFFER[LABEL_SIZE];
char STATE_BUFFER[LABEL_SIZE];
char NAME_BUFFER[QX_MAP_READABLE_NAME_SIZE + 1];
char MAP_EDIT[EDIT_CHARS + 1];
char FG_EDIT[EDIT_CHARS + 1];
char BG_EDIT[EDIT_CHARS + 1];

BITMAP *target() { return gui_get_screen(); }

void set_shown(DIALOG *d, bool shown) {
  if (shown)
    d->flags &= ~D_HIDDEN;
  else
    d->flags |= D_HIDDEN;
}

void draw(DIALOG *d) { object_message(d, MSG_DRAW, 0); }

// Fills the virtual rectangle (x1, y1) to (x2, y2), the far edges excluded.
void fill_virtual(int x1, int y1, int x2, int y2) {
  rectfill(target(), menu_real_x(x1), menu_real_y(y1), menu_real_x(x2) - 1, menu_real_y(y2) - 1, QX_MENU_BG);
}

void stretch_into(BITMAP *b, int x, int y, int w, int h) {
  if (b == nullptr) return;
  if (w > 0 && h > 0) stretch_blit(b, target(), 0, 0, b->w, b->h, x, y, w, h);
  destroy_bitmap(b);
}

// A side's controls: its slider and "-"/"+" only with two textures or more.
void show_side(DIALOG *d, int slider, int minus, int plus, int edit, int colors, bool shown) {
  const bool choice = shown && qx_level_slider_shown(RAW_TEXTURE_NUMBER);
  set_shown(&d[slider], choice);
  set_shown(&d[minus], choice);
  set_shown(&d[plus], choice);
  set_shown(&d[edit], shown);
  for (int k = 0; k < QX_PLAIN_COLORS; k++) set_shown(&d[colors + k], shown);
  if (!shown) return;
  for (int i : {slider, minus, plus, edit}) draw(&d[i]);
  for (int k = 0; k < QX_PLAIN_COLORS; k++) draw(&d[colors + k]);
}

bool fg_covered() {
  return qx_maptex_is_custom_texture_used(CONFIG_LEVEL_MAP, CONFIG_LEVEL_FG, 0, QX_RANDOM_ON, CONFIG_USE_DEFAULT_TEXTURE);
}
bool bg_covered() {
  return qx_maptex_is_custom_texture_used(CONFIG_LEVEL_MAP, CONFIG_LEVEL_BG, 0, QX_RANDOM_ON, CONFIG_USE_DEFAULT_TEXTURE);
}

// A texture slider's value for texture tex (a plain colour leaves it), wrapped into 0 to d1.
void place_texture_slider(DIALOG *s, int tex) {
  if (tex >= QX_TEXTURE_PLAIN_NUMBER) s->d2 = tex - QX_TEXTURE_PLAIN_NUMBER;
  if (s->d2 < 0) s->d2 = s->d1;
  if (s->d2 > s->d1) s->d2 = 0;
}

void min_size(int *w, int *h) {
  const int i = qx_option_clamped(CONFIG_MIN_MAP_RES);
  *w = MIN_MAP_RES_W[i];
  *h = MIN_MAP_RES_H[i];
}

void item(DIALOG *d, int (*proc)(int, DIALOG *, int), int x, int y, int w, int h, int flags, const char *text) {
  d->proc = proc;
  d->x = x;
  d->y = y;
  d->w = w;
  d->h = h;
  d->flags = flags;
  d->dp = const_cast<char *>(text);
  color_one_dialog(d);
  menu_real_coord(d);
}

void slider(DIALOG *d, int x, int y, int w, int h, int max, int value, int (*callback)(void *, int), DIALOG *all) {
  item(d, my_slider_proc, x, y, w, h, 0, nullptr);
  d->d1 = max;
  d->d2 = value;
  d->dp2 = reinterpret_cast<void *>(callback);
  d->dp3 = all;
}

void edit(DIALOG *d, int x, int y, char *buffer) {
  item(d, my_edit_proc, x, y, 40, 15, D_EXIT, nullptr);
  d->d1 = EDIT_CHARS;
  d->dp = buffer;
}

}  // namespace

void qx_level_build(DIALOG *d) {
  for (int i = 0; i < ITEMS; i++) d[i] = DIALOG{};
  const int maps = RAW_MAP_NUMBER - 1, textures = RAW_TEXTURE_NUMBER - 1;
  quick_buttons(d);
  slider(&d[ITEM_MAP], 80, 147, 160, 15, maps, CONFIG_LEVEL_MAP, slider_map, d);
  slider(&d[ITEM_FG], 62, 42, 15, 84, textures, CONFIG_LEVEL_FG, slider_fg, d);
  slider(&d[ITEM_BG], 243, 42, 15, 84, textures, CONFIG_LEVEL_BG, slider_bg, d);
  // One map or one texture: nothing to slide over (and the slider would divide by 0).
  const int map_choice = qx_level_slider_shown(RAW_MAP_NUMBER) ? 0 : D_HIDDEN;
  item(&d[ITEM_MAP_MINUS], my_button_proc, 62, 147, 15, 15, D_EXIT | map_choice, "-");
  item(&d[ITEM_MAP_PLUS], my_button_proc, 243, 147, 15, 15, D_EXIT | map_choice, "+");
  d[ITEM_MAP].flags |= map_choice;
  item(&d[ITEM_FG_MINUS], my_button_proc, 62, 129, 15, 15, D_EXIT, "-");
  item(&d[ITEM_FG_PLUS], my_button_proc, 62, 24, 15, 15, D_EXIT, "+");
  item(&d[ITEM_BG_MINUS], my_button_proc, 243, 129, 15, 15, D_EXIT, "-");
  item(&d[ITEM_BG_PLUS], my_button_proc, 243, 24, 15, 15, D_EXIT, "+");
  edit(&d[ITEM_MAP_EDIT], 261, 147, MAP_EDIT);
  edit(&d[ITEM_FG_EDIT], 19, 129, FG_EDIT);
  edit(&d[ITEM_BG_EDIT], 261, 129, BG_EDIT);
  item(&d[ITEM_SIZE], my_textbox_proc, 19, 165, 76, 15, 0, RES_BUFFER);
  item(&d[ITEM_NAME], my_textbox_proc, 98, 165, 203, 15, 0, NAME_BUFFER);
  item(&d[ITEM_USE_LABEL], my_textbox_proc, 19, 183, 203, 15, 0, qx_lang_string(QX_TEXT_MAP_DEFAULT_TEXTURE));
  item(&d[ITEM_USE], my_button_proc, 225, 183, 76, 15, D_EXIT, STATE_BUFFER);
  // Shown only where a generator is configured to run.
  item(&d[ITEM_RANDOM], my_button_proc, 62, 201, 196, 15, STARTUP_GEN_PATH[0] ? D_EXIT : D_HIDDEN,
       qx_lang_string(QX_TEXT_MAP_RANDOM));
  palette_128(&d[ITEM_FG_COLORS], menu_real_x(19), menu_real_y(67), menu_real_x(40), menu_real_y(59));
  palette_128(&d[ITEM_BG_COLORS], menu_real_x(261), menu_real_y(67), menu_real_x(40), menu_real_y(59));
  if (!qx_level_slider_shown(RAW_TEXTURE_NUMBER))
    for (int i : {ITEM_FG, ITEM_BG, ITEM_FG_MINUS, ITEM_FG_PLUS, ITEM_BG_MINUS, ITEM_BG_PLUS}) d[i].flags |= D_HIDDEN;
}

namespace {

void redraw_all(DIALOG *d) {
  update_choose_map(d, CONFIG_LEVEL_MAP, CONFIG_LEVEL_FG, CONFIG_LEVEL_BG, QX_RANDOM_ON, CONFIG_USE_DEFAULT_TEXTURE);
}

}  // namespace

void palette_128(DIALOG *first, int x, int y, int w, int h) {
  for (int k = 0; k < QX_PLAIN_COLORS; k++) {
    const qx_rect r = qx_palette_cell(k, {x, y, w, h});
    DIALOG *d = &first[k];
    d->proc = d_button_proc;
    d->fg = QX_MENU_FG;
    d->bg = QX_PALETTE_TEAM_FIRST + k;
    d->key = 0;
    d->flags = D_EXIT;
    d->dp = const_cast<char *>("");
    d->x = r.x;
    d->y = r.y;
    d->w = r.w;
    d->h = r.h;
  }
}

void box_for_choose_map() {
  struct frame {
    int x, y, w, h;
    bool fg_side, bg_side;
  };
  static constexpr frame FRAMES[6] = {{80, 24, 160, 120, false, false}, {19, 24, 40, 40, true, false},
                                      {261, 24, 40, 40, false, true},   {261, 147, 40, 15, false, false},
                                      {19, 129, 40, 15, true, false},   {261, 129, 40, 15, false, true}};
  const bool fg_hidden = FG_LAST_STATE == 0, bg_hidden = BG_LAST_STATE == 0;
  for (const frame &f : FRAMES) {
    if ((f.fg_side && fg_hidden) || (f.bg_side && bg_hidden)) continue;
    DIALOG box{};
    box.proc = d_box_proc;
    box.x = f.x;
    box.y = f.y;
    box.w = f.w;
    box.h = f.h;
    color_one_dialog(&box);
    menu_real_coord(&box);
    box.x -= 1;
    box.y -= 1;
    box.w += 2;
    box.h += 2;
    draw(&box);
  }
}

void update_use_default_texture_state(DIALOG *d) {
  scare_mouse();
  std::snprintf(STATE_BUFFER, sizeof STATE_BUFFER, "%s",
                qx_lang_string(CONFIG_USE_DEFAULT_TEXTURE ? QX_TEXT_MAP_ON : QX_TEXT_MAP_OFF));
  d[ITEM_USE].dp = STATE_BUFFER;
  draw(&d[ITEM_USE]);
  unscare_mouse();
}

void update_choose_map(DIALOG *d, int map, int fg, int bg, int random, int use) {
  if (UPDATING.test_and_set()) {
    log_println_str("Warning: too many calls to \"update_choose_map\"...");
    return;
  }
  CONFIG_LEVEL_MAP = map;
  CONFIG_LEVEL_FG = fg;
  CONFIG_LEVEL_BG = bg;
  QX_RANDOM_ON = random;
  CONFIG_USE_DEFAULT_TEXTURE = use;
  scare_mouse();

  bool full_redraw = false;
  const bool fg_cov = fg_covered(), bg_cov = bg_covered();
  if (!fg_cov) FG_LAST_STATE = 1;
  else {
    full_redraw = FG_LAST_STATE == 1;
    FG_LAST_STATE = 0;
  }
  show_side(d, ITEM_FG, ITEM_FG_MINUS, ITEM_FG_PLUS, ITEM_FG_EDIT, ITEM_FG_COLORS, !fg_cov);
  if (!bg_cov) BG_LAST_STATE = 1;
  else {
    full_redraw = full_redraw || BG_LAST_STATE == 1;
    BG_LAST_STATE = 0;
  }
  show_side(d, ITEM_BG, ITEM_BG_MINUS, ITEM_BG_PLUS, ITEM_BG_EDIT, ITEM_BG_COLORS, !bg_cov);
  if (full_redraw) {
    display_back_image();
    for (int i = 0; d[i].proc; i++) draw(&d[i]);
  }
  box_for_choose_map();

  std::snprintf(MAP_EDIT, sizeof MAP_EDIT, "%d", map + 1);
  std::snprintf(FG_EDIT, sizeof FG_EDIT, "%d", fg + 1);
  std::snprintf(BG_EDIT, sizeof BG_EDIT, "%d", bg + 1);
  for (int i : {ITEM_MAP_EDIT, ITEM_FG_EDIT, ITEM_BG_EDIT}) {
    // The caret stays within the new text.
    const int len = static_cast<int>(std::strlen(static_cast<char *>(d[i].dp)));
    if (d[i].d2 > len) d[i].d2 = len;
    draw(&d[i]);
  }

  place_texture_slider(&d[ITEM_FG], fg);
  place_texture_slider(&d[ITEM_BG], bg);
  DIALOG *ms = &d[ITEM_MAP];
  ms->d2 = map < 0 ? ms->d1 : (map > ms->d1 ? 0 : map);
  for (int i : {ITEM_MAP, ITEM_FG, ITEM_BG}) draw(&d[i]);

  int min_w = 0, min_h = 0, w = 0, h = 0;
  min_size(&min_w, &min_h);
  qx_map_get_res(map, &w, &h, 0, random, min_w, min_h);
  std::snprintf(RES_BUFFER, sizeof RES_BUFFER, "%dx%d", w, h);
  draw(&d[ITEM_SIZE]);
  std::snprintf(NAME_BUFFER, sizeof NAME_BUFFER, "%s", qx_map_get_readable_name(map, 0, random));
  draw(&d[ITEM_NAME]);

  fill_virtual(80, 24, 240, 144);
  qx_maptex_set_fg_palette(map, fg, 0, random, use);
  qx_maptex_set_bg_palette(map, bg, 0, random, use);
  my_set_palette();
  if (BITMAP *b = qx_maptex_create_map(map, fg, bg, 0, random, min_w, min_h, use)) {
    const qx_rect r = qx_level_fit(menu_real_x(160), menu_real_y(120), b->w, b->h);
    stretch_into(b, menu_real_x(80) + r.x, menu_real_y(24) + r.y, r.w, r.h);
  }
  if (!fg_cov) {
    fill_virtual(19, 24, 59, 64);
    stretch_into(qx_maptex_create_fg(map, fg, 0, random, use), menu_real_x(19), menu_real_y(24), menu_real_x(40),
                 menu_real_y(40));
  }
  if (!bg_cov) {
    fill_virtual(261, 24, 301, 64);
    stretch_into(qx_maptex_create_bg(map, bg, 0, random, use), menu_real_x(261), menu_real_y(24), menu_real_x(40),
                 menu_real_y(40));
  }
  unscare_mouse();
  UPDATING.clear();
}

int slider_map(void *dialog, int value) {
  play_click();
  update_choose_map(static_cast<DIALOG *>(dialog), value, CONFIG_LEVEL_FG, CONFIG_LEVEL_BG, 0,
                    CONFIG_USE_DEFAULT_TEXTURE);
  return D_O_K;
}

int slider_fg(void *dialog, int value) {
  play_click();
  update_choose_map(static_cast<DIALOG *>(dialog), CONFIG_LEVEL_MAP, value + QX_TEXTURE_PLAIN_NUMBER, CONFIG_LEVEL_BG,
                    QX_RANDOM_ON, CONFIG_USE_DEFAULT_TEXTURE);
  return D_O_K;
}

int slider_bg(void *dialog, int value) {
  play_click();
  update_choose_map(static_cast<DIALOG *>(dialog), CONFIG_LEVEL_MAP, CONFIG_LEVEL_FG, value + QX_TEXTURE_PLAIN_NUMBER,
                    QX_RANDOM_ON, CONFIG_USE_DEFAULT_TEXTURE);
  return D_O_K;
}

int choose_map() {
  DIALOG d[ITEMS];
  MAP_EDIT[0] = FG_EDIT[0] = BG_EDIT[0] = '\0';
  display_back_image();
  set_palette_for_choose_color();
  qx_level_build(d);
  box_for_choose_map();
  update_use_default_texture_state(d);
  redraw_all(d);
  int focus = QX_ITEM_BACK;
  for (;;) {
    const int r = my_do_dialog_no_clear(d, focus);
    if (r >= 0) focus = r;
    const int map = CONFIG_LEVEL_MAP, fg = CONFIG_LEVEL_FG, bg = CONFIG_LEVEL_BG;
    const int random = QX_RANDOM_ON, use = CONFIG_USE_DEFAULT_TEXTURE;
    if (r < QX_ITEM_FIRST) {
      const int q = qx_menu_quick_result(r);
      if (q != QX_MENU_AGAIN) return q;
      display_back_image();
      box_for_choose_map();
      redraw_all(d);
      continue;
    }
    const int textures = d[ITEM_FG].d1;
    switch (r) {
      case ITEM_MAP_MINUS:
      case ITEM_MAP_PLUS:
        play_click();
        update_choose_map(d, qx_level_step(d[ITEM_MAP].d2, r == ITEM_MAP_PLUS ? 1 : -1, d[ITEM_MAP].d1), fg, bg, 0, use);
        break;
      case ITEM_FG_MINUS:
      case ITEM_FG_PLUS:
        play_click();
        update_choose_map(d, map, qx_level_step(d[ITEM_FG].d2, r == ITEM_FG_PLUS ? 1 : -1, textures) + 128, bg, random,
                          use);
        break;
      case ITEM_BG_MINUS:
      case ITEM_BG_PLUS:
        play_click();
        update_choose_map(d, map, fg, qx_level_step(d[ITEM_BG].d2, r == ITEM_BG_PLUS ? 1 : -1, textures) + 128, random,
                          use);
        break;
      case ITEM_MAP_EDIT:
        play_click();
        update_choose_map(d, qx_level_typed_map(MAP_EDIT, map), fg, bg, 0, use);
        break;
      case ITEM_FG_EDIT:
        play_click();
        update_choose_map(d, map, qx_level_typed_texture(FG_EDIT, fg), bg, random, use);
        break;
      case ITEM_BG_EDIT:
        play_click();
        update_choose_map(d, map, fg, qx_level_typed_texture(BG_EDIT, bg), random, use);
        break;
      case ITEM_USE:
        update_choose_map(d, map, fg, bg, random, !use);
        update_use_default_texture_state(d);
        break;
      case ITEM_RANDOM:
        if (qx_random_generate_map()) {
          update_choose_map(d, map, fg, bg, 1, use);
        } else {
          // No map came out (the log says why): the player is told, the screen stays as it was.
          error_no_random_map();
          display_back_image();
          box_for_choose_map();
          redraw_all(d);
        }
        break;
      default:
        if (r >= ITEM_FG_COLORS && r < ITEM_BG_COLORS)
          update_choose_map(d, map, r - ITEM_FG_COLORS, bg, random, use);
        else if (r >= ITEM_BG_COLORS && r < ITEM_END)
          update_choose_map(d, map, fg, r - ITEM_BG_COLORS, random, use);
        break;
    }
  }
}
