#include "game/view/infobar.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/ticker.h"
#include "game/data/texture.h"
#include "game/view/debugkeys.h"
#include "game/view/gfxmode.h"
#include "game/view/viewport.h"

BITMAP *INFO_BAR = nullptr;
BITMAP *INFO_BAR_BACK = nullptr;
int INFO_BAR_POS_X[QX_TEAM_NUMBER];
int INFO_BAR_POS_Y[QX_TEAM_NUMBER];
int INFO_BAR_POS_W = 0;
int INFO_BAR_POS_H = 0;
// How many more calls of check_info_state repaint the background, one per screen page.
int INFO_BAR_REPAINT = 0;
// The first MESSAGE_NB rows are in use, oldest first; the two arrays below go by the same index.
char MESSAGE[QX_MESSAGE_NUMBER][QX_MESSAGE_LEN + 1];
// Expiry tick, meaningful once MESSAGE_DISPLAYED is 1 for the same index.
int MESSAGE_TICKER[QX_MESSAGE_NUMBER];
int MESSAGE_DISPLAYED[QX_MESSAGE_NUMBER];
int MESSAGE_NB = 0;

namespace {

// At 13 pixels six gauges still fit: (13 - 1) / 6 - 1 gives one pixel each, with one between them.
constexpr int BAR_MIN = 13;
constexpr int TIME_BOX_COLOR = 16;
constexpr int SEPARATOR_COLOR = 17;
// These values are the low two bits of CONFIG_INFO_BAR, so their order is part of the setting.
enum { BAR_TOP, BAR_RIGHT, BAR_BOTTOM, BAR_LEFT };

// 0-7 (a file may hold anything: the default edge then); bit 4 hides the bar.
int bar_setting() {
  const qx_option &bar = qx_option_of(CONFIG_INFO_BAR);
  return bar.clamp(CONFIG_INFO_BAR) == CONFIG_INFO_BAR ? CONFIG_INFO_BAR : bar.def[0];
}
int bar_edge() { return bar_setting() & 3; }
bool bar_hidden() { return (bar_setting() & 4) != 0; }
bool horizontal(int edge) { return edge == BAR_TOP || edge == BAR_BOTTOM; }

// The two extra pixels leave a margin of one on either side, since the time is drawn at 1, 1.
int time_len() { return text_length(font, "00:00") + 2; }
int text_thick() { return text_height(font) + 2; }

int playing_teams() { return std::clamp(PLAYING_TEAMS, 0, QX_TEAM_NUMBER); }

// Starts at x0, y0 so that the time box and separator stay uncovered. A texture of zero size would
// never advance the loops, hence the test.
void tile(BITMAP *bar, BITMAP *texture, int x0, int y0) {
  if (texture == nullptr || texture->w <= 0 || texture->h <= 0) return;
  for (int y = y0; y < bar->h; y += texture->h)
    for (int x = x0; x < bar->w; x += texture->w) draw_sprite(bar, texture, x, y);
}

// ox, oy is the corner where the foreground tiling starts, so the background pattern runs on
// across the slots instead of starting anew in each. Without a texture the slot is colour 0.
void fill_slot(BITMAP *bar, BITMAP *texture, int i, int ox, int oy) {
  for (int y = INFO_BAR_POS_Y[i]; y < INFO_BAR_POS_Y[i] + INFO_BAR_POS_H; y++)
    for (int x = INFO_BAR_POS_X[i]; x < INFO_BAR_POS_X[i] + INFO_BAR_POS_W; x++) {
      int c = 0;
      if (texture && texture->w > 0 && texture->h > 0) c = getpixel(texture, (x - ox) % texture->w, (y - oy) % texture->h);
      putpixel(bar, x, y, c);
    }
}

// Takes the pointer by reference and nulls it, so freeing twice does nothing the second time.
void destroy(BITMAP *&b) {
  if (b) destroy_bitmap(b);
  b = nullptr;
}

// Needs at least one message in the queue, as it lowers the count without a test.
void drop_oldest() {
  for (int j = 1; j < MESSAGE_NB; j++) {
    std::memcpy(MESSAGE[j - 1], MESSAGE[j], sizeof MESSAGE[j]);
    MESSAGE_TICKER[j - 1] = MESSAGE_TICKER[j];
    MESSAGE_DISPLAYED[j - 1] = MESSAGE_DISPLAYED[j];
  }
  MESSAGE_NB--;
}

// With page flipping both pages hold the old layout, so the repaint and the viewport change are
// each counted twice.
void changed() {
  free_info_bar();
  INFO_BAR_REPAINT = CONFIG_PAGE_FLIP ? 2 : 1;
  qx_viewport_register_change(INFO_BAR_REPAINT);
}

}  // namespace

void qx_info_bar_size(int *w, int *h, int *t) {
  const int l = time_len(), th = text_thick();
  if (horizontal(bar_edge())) {
    *w = QX_SCREEN_W;
    *h = std::max(th, BAR_MIN);
    *t = l;
  } else {
    *w = std::max(l, BAR_MIN);
    *h = QX_SCREEN_H;
    *t = th;
  }
}

int init_info_bar(int w, int h, int t) {
  free_info_bar();
  if (w <= 0 || h <= 0) return 0;
  INFO_BAR = my_create_bitmap(w, h);
  INFO_BAR_BACK = my_create_bitmap(w, h);
  clear_to_color(INFO_BAR, 0);
  const qx_battle_map &m = QX_BATTLE_SETUP.map;
  BITMAP *fg = qx_maptex_create_fg(m.level, m.fg, m.network, m.random, m.own_texture);
  BITMAP *bg = qx_maptex_create_bg(m.level, m.bg, m.network, m.random, m.own_texture);
  const int n = playing_teams();
  if (w > h) {
    rectfill(INFO_BAR, 0, 0, t - 1, h - 1, TIME_BOX_COLOR);
    vline(INFO_BAR, t, 0, h - 1, SEPARATOR_COLOR);
    tile(INFO_BAR, fg, t + 1, 0);
    INFO_BAR_POS_W = w - t - 5;
    INFO_BAR_POS_H = n > 0 ? (h - 1) / n - 1 : 0;
    for (int i = 0; i < n; i++) {
      INFO_BAR_POS_X[i] = t + 3;
      INFO_BAR_POS_Y[i] = (h + 1 - (INFO_BAR_POS_H + 1) * n) / 2 + (INFO_BAR_POS_H + 1) * i;
      fill_slot(INFO_BAR, bg, i, t + 1, 0);
    }
  } else {
    rectfill(INFO_BAR, 0, 0, w - 1, t - 1, TIME_BOX_COLOR);
    hline(INFO_BAR, 0, t, w - 1, SEPARATOR_COLOR);
    tile(INFO_BAR, fg, 0, t + 1);
    INFO_BAR_POS_W = n > 0 ? (w - 1) / n - 1 : 0;
    INFO_BAR_POS_H = h - t - 5;
    for (int i = 0; i < n; i++) {
      INFO_BAR_POS_X[i] = (w + 1 - (INFO_BAR_POS_W + 1) * n) / 2 + (INFO_BAR_POS_W + 1) * i;
      INFO_BAR_POS_Y[i] = t + 3;
      fill_slot(INFO_BAR, bg, i, 0, t + 1);
    }
  }
  clear_to_color(INFO_BAR_BACK, 0);
  draw_sprite(INFO_BAR_BACK, INFO_BAR, 0, 0);
  destroy(fg);
  destroy(bg);
  return INFO_BAR && INFO_BAR_BACK;
}

void free_info_bar() {
  destroy(INFO_BAR);
  destroy(INFO_BAR_BACK);
}

void display_info() {
  if (bar_hidden() || QX_SCREEN == nullptr) return;
  int w, h, t;
  qx_info_bar_size(&w, &h, &t);
  if (INFO_BAR == nullptr && !init_info_bar(w, h, t)) return;
  blit(INFO_BAR_BACK, INFO_BAR, 0, 0, 0, 0, w, h);
  const int p = PAGE_FLIP_H, sw = QX_SCREEN_W, sh = QX_SCREEN_H, edge = bar_edge();
  switch (edge) {
    // The separator lies on the screen just outside the bar, in the extra pixel that
    // qx_info_get_room_for_viewport sets aside.
    case BAR_TOP: hline(QX_SCREEN, 0, p + h, w - 1, SEPARATOR_COLOR); break;
    case BAR_RIGHT: vline(QX_SCREEN, sw - w - 1, p, p + h - 1, SEPARATOR_COLOR); break;
    case BAR_BOTTOM: hline(QX_SCREEN, 0, p + sh - h - 1, w - 1, SEPARATOR_COLOR); break;
    default: vline(QX_SCREEN, w, p, p + h - 1, SEPARATOR_COLOR); break;
  }
  char time[6];
  write_time(std::max(TIME_LEFT, 0), time);
  textout_ex(INFO_BAR, font, time, 1, 1, -1, -1);
  // At least 1, as the gauge lengths are divided by it.
  const int64_t army = CURRENT_ARMY_SIZE > 0 ? CURRENT_ARMY_SIZE : 1;
  for (int i = 0; i < playing_teams(); i++) {
    // The last entry of a team's ramp is its full colour.
    const int c = COLOR_FIRST_ENTRY[i] + COLORS_PER_TEAM - 1;
    const int64_t f = std::clamp<int64_t>(ACTIVE_FIGHTERS[i], 0, army);
    const int x = INFO_BAR_POS_X[i], y = INFO_BAR_POS_Y[i], sw_ = INFO_BAR_POS_W, sh_ = INFO_BAR_POS_H;
    if (sw_ <= 0 || sh_ <= 0) continue;
    // 64-bit: the slot length times a big army passes 32 bits.
    if (w > h) {
      // Even a team without fighters shows one pixel. With a slot of 500, 250 fighters and an army
      // of 1000, 499 * 250 / 1000 + 1 = 125 columns are filled, counted from the right end.
      const int len = static_cast<int>((sw_ - 1) * f / army) + 1;
      rectfill(INFO_BAR, x + sw_ - len, y, x + sw_ - 1, y + sh_ - 1, c);
    } else {
      // On a vertical bar the gauge grows upwards from the bottom of the slot.
      const int len = static_cast<int>((sh_ - 1) * f / army) + 1;
      rectfill(INFO_BAR, x, y + sh_ - len, x + sw_ - 1, y + sh_ - 1, c);
    }
  }
  switch (edge) {
    case BAR_RIGHT: draw_sprite(QX_SCREEN, INFO_BAR, sw - w, p); break;
    case BAR_BOTTOM: draw_sprite(QX_SCREEN, INFO_BAR, 0, p + sh - h); break;
    default: draw_sprite(QX_SCREEN, INFO_BAR, 0, p); break;
  }
}

void qx_info_get_room_for_viewport(int *x, int *y, int *w, int *h) {
  const int sw = QX_SCREEN_W, sh = QX_SCREEN_H;
  // Must follow the thickness in qx_info_bar_size; the added 1 is the separator line.
  const int across = std::max(text_thick(), BAR_MIN) + 1, along = std::max(time_len(), BAR_MIN) + 1;
  *x = 0;
  *y = 0;
  *w = sw;
  *h = sh;
  if (bar_hidden()) return;
  switch (bar_edge()) {
    case BAR_TOP:
      *y = across;
      *h = sh - across;
      break;
    case BAR_RIGHT: *w = sw - along; break;
    case BAR_BOTTOM: *h = sh - across; break;
    default:
      *x = along;
      *w = sw - along;
      break;
  }
}

int check_info_state() {
  if (WATCHDOG_SCANCODE[KEY_F1]) {
    const int v = bar_setting();
    CONFIG_INFO_BAR = v > 3 ? v - 4 : v + 4;
    changed();
  }
  if (WATCHDOG_SCANCODE[KEY_F2] && !bar_hidden()) {
    CONFIG_INFO_BAR = (bar_setting() + 1) % 4;
    changed();
  }
  if (INFO_BAR_REPAINT <= 0) return 0;
  INFO_BAR_REPAINT--;
  return 1;
}

void clear_message() { MESSAGE_NB = 0; }

void message_str(const char *text) {
  // On a full queue the oldest message goes early, and the expiry of the others moves 1000 ticks
  // forward to match their new places.
  if (MESSAGE_NB >= QX_MESSAGE_NUMBER) {
    for (int j = 1; j < QX_MESSAGE_NUMBER; j++)
      MESSAGE_TICKER[j] = static_cast<int>(static_cast<unsigned>(MESSAGE_TICKER[j]) - 1000u);
    drop_oldest();
  }
  // Longer text is cut to QX_MESSAGE_LEN characters, and null is stored as an empty message.
  std::snprintf(MESSAGE[MESSAGE_NB], sizeof MESSAGE[MESSAGE_NB], "%s", text ? text : "");
  MESSAGE_DISPLAYED[MESSAGE_NB] = 0;
  MESSAGE_NB++;
}

void message_int(int n) {
  char buf[34];
  std::snprintf(buf, sizeof buf, "%d", n);
  message_str(buf);
}

// message_str cuts from the end, so a text of 64 characters or more loses the number.
void message_str_int(const char *text, int n) {
  char buf[98];
  std::snprintf(buf, sizeof buf, "%s%d", text ? text : "", n);
  message_str(buf);
}

// Expiry depends on the place in the queue: two messages first seen at tick 5000 end at 6000 and
// 7000. Expired ones leave from the front, even while there is no viewport to draw on.
void display_message() {
  const int now = get_ticker();
  for (int j = 0; j < MESSAGE_NB; j++)
    if (!MESSAGE_DISPLAYED[j]) {
      MESSAGE_DISPLAYED[j] = 1;
      // Through unsigned: the ticker wraps, and so may the expiry.
      MESSAGE_TICKER[j] = static_cast<int>(static_cast<unsigned>(now) + 1000u * static_cast<unsigned>(j + 1));
    }
  while (MESSAGE_NB > 0 && ticker_diff(MESSAGE_TICKER[0], now) < 0) drop_oldest();
  if (NEXT_SCREEN == nullptr) return;
  const int th = text_height(font);
  // Right-aligned, with the newest message on the bottom line and older ones above it.
  for (int j = 0; j < MESSAGE_NB; j++)
    textout_ex(NEXT_SCREEN, font, MESSAGE[j], NEXT_SCREEN->w - text_length(font, MESSAGE[j]),
               NEXT_SCREEN->h - th * (MESSAGE_NB - j), -1, -1);
}

void qx_info_reset() {
  free_info_bar();
  INFO_BAR_REPAINT = 0;
  INFO_BAR_POS_W = INFO_BAR_POS_H = 0;
  clear_message();
}
