#include "game/view/viewport.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/debugpic.h"
#include "game/view/gfxmode.h"
#include "game/view/infobar.h"

int VIEWPORT_X = 0;
int VIEWPORT_Y = 0;
int VIEWPORT_W = 0;
int VIEWPORT_H = 0;
int PAGE_FLIP_H = 0;
BITMAP *NEXT_SCREEN = nullptr;
int VIEWPORT_CHANGE_REGISTERED = 0;

// The third number indexes CURSOR_COLOR_BACK for kind 2 and CURSOR_COLOR_MAP otherwise: {4, -1, 7,
// 1} is the pixel 4 right and 1 up, in ramp colour CURSOR_COLOR_MAP[7].
const int CURSOR_LAYOUT[QX_CURSOR_GLYPH_PIXELS][4] = {
    {0, -3, 0, 0},   {0, -4, 0, 2},   {0, -5, 0, 3},   {1, -4, 1, 1},   {1, -5, 1, 3},   {1, -3, 2, 0},
    {2, -4, 2, 3},   {2, -3, 3, 1},   {3, -4, 3, 3},   {2, -2, 4, 0},   {3, -3, 4, 2},   {3, -2, 5, 1},
    {4, -3, 5, 3},   {3, -1, 6, 0},   {4, -2, 6, 3},   {4, -1, 7, 1},   {5, -1, 7, 3},   {3, 0, 8, 0},
    {4, 0, 8, 2},    {5, 0, 8, 3},    {4, 1, 9, 1},    {5, 1, 9, 3},    {3, 1, 10, 0},   {4, 2, 10, 3},
    {3, 2, 11, 1},   {4, 3, 11, 3},   {2, 2, 12, 0},   {3, 3, 12, 2},   {2, 3, 13, 1},   {3, 4, 13, 3},
    {1, 3, 14, 0},   {2, 4, 14, 3},   {1, 4, 15, 1},   {1, 5, 15, 3},   {0, 3, 16, 0},   {0, 4, 16, 2},
    {0, 5, 16, 3},   {-1, 4, 17, 1},  {-1, 5, 17, 3},  {-1, 3, 18, 0},  {-2, 4, 18, 3},  {-2, 3, 19, 1},
    {-3, 4, 19, 3},  {-2, 2, 20, 0},  {-3, 3, 20, 2},  {-3, 2, 21, 1},  {-4, 3, 21, 3},  {-3, 1, 22, 0},
    {-4, 2, 22, 3},  {-4, 1, 23, 1},  {-5, 1, 23, 3},  {-3, 0, 8, 0},   {-4, 0, 24, 2},  {-5, 0, 25, 3},
    {-4, -1, 25, 1}, {-5, -1, 26, 3}, {-3, -1, 10, 0}, {-4, -2, 27, 3}, {-3, -2, 27, 1}, {-4, -3, 28, 3},
    {-2, -2, 12, 0}, {-3, -3, 28, 2}, {-2, -3, 29, 1}, {-3, -4, 29, 3}, {-1, -3, 14, 0}, {-2, -4, 30, 3},
    {-1, -4, 31, 1}, {-1, -5, 31, 3},
};

unsigned char CURSOR_COLOR_BACK[QX_CURSOR_GLYPH_COLORS];
unsigned char CURSOR_COLOR_MAP[QX_CURSOR_GLYPH_COLORS];
unsigned char CURSOR_GRAPHIC_MEMORY[QX_TEAM_NUMBER][QX_CURSOR_GLYPH_PIXELS];

qx_viewport_parts QX_VIEWPORT_PARTS = {qx_info_get_room_for_viewport, nullptr, nullptr};

namespace {

// Share of the room, in 36ths, of viewport sizes 1 to 7.
const int VIEWPORT_SIZE_TABLE[7] = {18, 24, 27, 30, 33, 35, 36};

constexpr int WALL_FIRST = 64;
constexpr int WALL_LAST = 95;
constexpr int GLYPH_WALL_KIND = 2;
// A picture without wall colours would keep the search going for ever; every map has a wall
// frame, which this many draws find.
constexpr int64_t WALL_SEARCH_TRIES_MIN = 65536;

// NEXT_SCREEN is a sub-bitmap, so destroying it leaves the pixels of QX_SCREEN in place.
void free_next_screen() {
  if (NEXT_SCREEN != nullptr) destroy_bitmap(NEXT_SCREEN);
  NEXT_SCREEN = nullptr;
}

void place_viewport() {
  int x = 0, y = 0, w = QX_SCREEN_W, h = QX_SCREEN_H;
  if (QX_VIEWPORT_PARTS.room) QX_VIEWPORT_PARTS.room(&x, &y, &w, &h);
  init_viewport_size(x, y, w, h);
}

// The viewport of the page at row page_y; null when there is no screen or no room.
BITMAP *make_next_screen(int page_y) {
  if (QX_SCREEN == nullptr || VIEWPORT_W <= 0 || VIEWPORT_H <= 0) return nullptr;
  return create_sub_bitmap(QX_SCREEN, VIEWPORT_X, page_y + VIEWPORT_Y, VIEWPORT_W, VIEWPORT_H);
}

// The setting alone is not enough, since the current mode may have been opened with a single page.
bool page_flip_in_force() { return CONFIG_PAGE_FLIP && QX_SCREEN_PAGES == 2 && QX_SCREEN != nullptr; }

// Waves whose amplitudes are all zero count as off, and the plain stretch is used.
bool waves_on() {
  if (!CONFIG_WAVE_ON || QX_VIEWPORT_PARTS.draw_waves == nullptr) return false;
  for (int a : CONFIG_WAVE_AMPLI)
    if (a != 0) return true;
  return false;
}

void stretch_over_viewport(BITMAP *picture) {
  if (picture == nullptr || NEXT_SCREEN == nullptr) return;
  stretch_blit(picture, NEXT_SCREEN, 0, 0, picture->w, picture->h, 0, 0, NEXT_SCREEN->w, NEXT_SCREEN->h);
}

// Takes ownership of the picture and destroys it even when there is no viewport to draw on.
void display_debug_picture(BITMAP *picture) {
  if (picture == nullptr) return;
  stretch_over_viewport(picture);
  destroy_bitmap(picture);
}

bool glyph_drawn(int slot) {
  const cursor &c = CURRENT_CURSOR[slot];
  return c.active && qx_valid_team(c.team);
}

// The start position on both pages, before the fade-in; with one page the second drawing is the
// one the fade shows.
int show_start() {
  if (page_flip() == nullptr) return -1;
  if (QX_VIEWPORT_PARTS.init_waves) QX_VIEWPORT_PARTS.init_waves();
  display_back_image();
  rect_for_viewport();
  display_view(0);
  if (page_flip() == nullptr) return -1;
  display_back_image();
  rect_for_viewport();
  display_view(0);
  return 0;
}

void draw_frame() { display_view(GRAD_TO_DISP); }

int flip() { return page_flip() != nullptr ? 0 : -1; }

}  // namespace

void qx_viewport_install() {
  QX_BATTLE_DISPLAY.start = init_disp_cursor;
  QX_BATTLE_DISPLAY.show_start = show_start;
  QX_BATTLE_DISPLAY.frame = draw_frame;
  QX_BATTLE_DISPLAY.flip = flip;
  QX_BATTLE_DISPLAY.end = last_flip;
  // last_flip returns at once when NEXT_SCREEN is null, so running it at the end of a battle and
  // again at exit is harmless.
  qx_exit_add_step(QX_EXIT_BEFORE_TEXT_MODE, last_flip);
}

void qx_viewport_reset() {
  free_next_screen();
  VIEWPORT_X = VIEWPORT_Y = VIEWPORT_W = VIEWPORT_H = 0;
  PAGE_FLIP_H = 0;
  VIEWPORT_CHANGE_REGISTERED = 0;
  QX_VIEWPORT_PARTS = {qx_info_get_room_for_viewport, nullptr, nullptr};
}

void init_viewport_size(int x, int y, int w, int h) {
  const int s = CONFIG_VIEWPORT_SIZE;
  const int64_t aw = CURRENT_AREA_W > 0 ? CURRENT_AREA_W : 1, ah = CURRENT_AREA_H > 0 ? CURRENT_AREA_H : 1;
  int vw, vh;
  if (s > 7) {
    vw = w;
    vh = h;
  } else if (s >= 1) {
    const int64_t f = VIEWPORT_SIZE_TABLE[s - 1];
    int64_t a, b;
    // Compares the shapes of room and area by cross-multiplying; the tighter side sets the scale
    // and the other follows from the area's proportions. Lengths are in tenths of a pixel to lose
    // less in rounding. A 320 x 240 area in a 640 x 400 room at size 4 gives b = 4000 * 30 / 36 =
    // 3333 and a = 4444, so 444 x 333.
    if (10 * static_cast<int64_t>(w) * ah < 10 * static_cast<int64_t>(h) * aw) {
      a = 10 * static_cast<int64_t>(w) * f / 36;
      b = ah * a / aw;
    } else {
      b = 10 * static_cast<int64_t>(h) * f / 36;
      a = aw * b / ah;
    }
    vw = static_cast<int>(a / 10);
    vh = static_cast<int>(b / 10);
  } else {
    int64_t cw = aw, ch = ah;
    // Without scaling up, the area is halved on both sides until it fits: 800 x 600 in 640 x 400
    // becomes 400 x 300.
    while (cw > w || ch > h) {
      cw /= 2;
      ch /= 2;
    }
    vw = static_cast<int>(cw);
    vh = static_cast<int>(ch);
  }
  VIEWPORT_W = vw;
  VIEWPORT_H = vh;
  // Centred, with the offset rounded down to a multiple of 4: 196 spare columns give 96, not 98.
  VIEWPORT_X = x + ((w - vw) / 8) * 4;
  VIEWPORT_Y = y + (h - vh) / 2;
}

void rect_for_viewport() {
  if (QX_SCREEN == nullptr) return;
  // The line runs one pixel outside the viewport; the clip rectangle set by page_flip cuts off
  // what would fall on the other page.
  rect(QX_SCREEN, VIEWPORT_X - 1, VIEWPORT_Y + PAGE_FLIP_H - 1, VIEWPORT_X + VIEWPORT_W,
       VIEWPORT_Y + VIEWPORT_H + PAGE_FLIP_H, QX_VIEWPORT_FRAME_COLOR);
}

BITMAP *page_flip() {
  if (page_flip_in_force()) {
    free_next_screen();
    place_viewport();
    // PAGE_FLIP_H still names the page just drawn. That page is shown and drawing moves to the
    // other: with 480 rows the value alternates between 0 and 480.
    const int old_page = PAGE_FLIP_H;
    const int new_page = old_page == 0 ? QX_SCREEN_H : 0;
    qx_gfx_show_page(old_page == 0 ? 0 : 1);
    set_clip_rect(QX_SCREEN, 0, new_page, QX_SCREEN_W - 1, new_page + QX_SCREEN_H - 1);
    PAGE_FLIP_H = new_page;
    NEXT_SCREEN = make_next_screen(new_page);
  } else {
    PAGE_FLIP_H = 0;
    // With a single page the same viewport serves until a change is registered.
    if (VIEWPORT_CHANGE_REGISTERED == 0 && NEXT_SCREEN != nullptr) return NEXT_SCREEN;
    // Flipping may have been switched off while page 1 was showing, and drawing now goes to page
    // 0.
    if (QX_SCREEN_PAGES == 2) qx_gfx_show_page(0);
    if (QX_SCREEN != nullptr) set_clip_rect(QX_SCREEN, 0, 0, QX_SCREEN->w - 1, QX_SCREEN->h - 1);
    place_viewport();
    free_next_screen();
    NEXT_SCREEN = make_next_screen(0);
  }
  // Counts down once per flip, so a registered 2 redraws the frame line on both pages.
  if (VIEWPORT_CHANGE_REGISTERED > 0) {
    rect_for_viewport();
    if (QX_VIEWPORT_PARTS.init_waves) QX_VIEWPORT_PARTS.init_waves();
    VIEWPORT_CHANGE_REGISTERED--;
  }
  return NEXT_SCREEN;
}

void last_flip() {
  if (NEXT_SCREEN == nullptr) return;
  if (page_flip_in_force()) {
    set_clip_rect(QX_SCREEN, 0, 0, QX_SCREEN_W - 1, QX_SCREEN_H - 1);
    // A nonzero row means page_flip has just shown page 0, so resetting the row is enough.
    // Otherwise page 1 is showing, and its picture is copied up before page 0 takes over.
    if (PAGE_FLIP_H != 0) {
      PAGE_FLIP_H = 0;
    } else {
      blit(QX_SCREEN, QX_SCREEN, 0, QX_SCREEN_H, 0, 0, QX_SCREEN_W, QX_SCREEN_H);
      qx_gfx_show_page(0);
    }
  }
  free_next_screen();
}

// Replaces the count instead of adding to it; n is the number of pages that need the new layout.
void qx_viewport_register_change(int n) { VIEWPORT_CHANGE_REGISTERED = n; }

void display_area() {
  if (waves_on()) {
    QX_VIEWPORT_PARTS.draw_waves();
    return;
  }
  stretch_over_viewport(CURRENT_AREA_DISP);
}

void display_gradient(int team) { display_debug_picture(create_gradient_bitmap(team)); }

void display_mesh(int view) { display_debug_picture(create_mesh_bitmap(view)); }

void init_disp_cursor() {
  BITMAP *back = CURRENT_AREA_BACK;
  const bool usable = back != nullptr && CURRENT_AREA_W > 0 && CURRENT_AREA_H > 0;
  // Stays 0 without a usable area, so the loop below does not run and cannot divide by a zero
  // size.
  const int64_t most = usable ? std::max<int64_t>(WALL_SEARCH_TRIES_MIN, 16 * static_cast<int64_t>(CURRENT_AREA_W) * CURRENT_AREA_H) : 0;
  // Each entry takes the colour of a random wall pixel, so larger wall areas are picked more
  // often. WALL_FIRST remains when no try hits a wall.
  for (unsigned char &entry : CURSOR_COLOR_BACK) {
    int c = WALL_FIRST;
    for (int64_t tries = 0; tries < most; tries++) {
      const int x = static_cast<int>(random() % CURRENT_AREA_W), y = static_cast<int>(random() % CURRENT_AREA_H);
      const int p = getpixel(back, x, y);
      if (p >= WALL_FIRST && p <= WALL_LAST) {
        c = p;
        break;
      }
    }
    entry = static_cast<unsigned char>(c);
  }
}

void disp_all_cursors() {
  const int64_t c = COLORS_PER_TEAM;
  if (c <= 0 || CURRENT_AREA_DISP == nullptr) return;
  // 64-bit: the ticker times the ramp size passes 2^31 after some hours of play.
  int64_t b = (c * static_cast<int64_t>(GLOBAL_TICKER) / 256) % (2 * c);
  if (b < 0) b += 2 * c;
  int64_t acc = 0;
  for (unsigned char &entry : CURSOR_COLOR_MAP) {
    entry = static_cast<unsigned char>(b < c ? b : 2 * c - 1 - b);
    acc += c;
    b += acc / 8;
    acc %= 8;
    while (b >= 2 * c) b -= 2 * c;
  }
  for (int s = 0; s < QX_TEAM_NUMBER; s++) {
    if (!glyph_drawn(s)) continue;
    const cursor &cur = CURRENT_CURSOR[s];
    const int base = COLOR_FIRST_ENTRY[cur.team];
    for (int r = 0; r < QX_CURSOR_GLYPH_PIXELS; r++) {
      const int *row = CURSOR_LAYOUT[r];
      const int x = cur.x + row[0], y = cur.y + row[1];
      CURSOR_GRAPHIC_MEMORY[s][r] = static_cast<unsigned char>(getpixel(CURRENT_AREA_DISP, x, y));
      const int colour = row[3] == GLYPH_WALL_KIND ? CURSOR_COLOR_BACK[row[2]] : base + CURSOR_COLOR_MAP[row[2]];
      putpixel(CURRENT_AREA_DISP, x, y, colour);
    }
  }
}

void undisp_all_cursors() {
  if (CURRENT_AREA_DISP == nullptr) return;
  for (int s = QX_TEAM_NUMBER - 1; s >= 0; s--) {
    if (!glyph_drawn(s)) continue;
    const cursor &cur = CURRENT_CURSOR[s];
    for (int r = 0; r < QX_CURSOR_GLYPH_PIXELS; r++)
      putpixel(CURRENT_AREA_DISP, cur.x + CURSOR_LAYOUT[r][0], cur.y + CURSOR_LAYOUT[r][1],
               CURSOR_GRAPHIC_MEMORY[s][r]);
  }
}

void display_view(int view) {
  if (qx_valid_team(view - 1)) {
    display_gradient(view - 1);
  } else if (view == 7 || view == 8) {
    display_mesh(view - 7);
  } else {
    disp_all_cursors();
    display_area();
    undisp_all_cursors();
  }
}

void qx_viewport_redraw() {
  free_next_screen();
  place_viewport();
  NEXT_SCREEN = make_next_screen(PAGE_FLIP_H);
  if (NEXT_SCREEN == nullptr) return;
  // The wave tables follow the viewport's size.
  if (QX_VIEWPORT_PARTS.init_waves) QX_VIEWPORT_PARTS.init_waves();
  display_view(GRAD_TO_DISP);
  qx_back_image_around_viewport();
  rect_for_viewport();
}

void qx_back_image_around_viewport() {
  if (BACK_IMAGE == nullptr || QX_SCREEN == nullptr) return;
  int cl, ct, cr, cb;
  get_clip_rect(QX_SCREEN, &cl, &ct, &cr, &cb);
  // The frame's rectangle, inclusive, and the four strips of the page around it.
  const int top = PAGE_FLIP_H, bottom = PAGE_FLIP_H + QX_SCREEN_H - 1, right = QX_SCREEN_W - 1;
  const int x0 = VIEWPORT_X - 1, y0 = VIEWPORT_Y + top - 1;
  const int x1 = VIEWPORT_X + VIEWPORT_W, y1 = VIEWPORT_Y + VIEWPORT_H + top;
  const int strips[4][4] = {{0, top, right, y0 - 1}, {0, y1 + 1, right, bottom}, {0, y0, x0 - 1, y1}, {x1 + 1, y0, right, y1}};
  scare_mouse();
  for (const auto &r : strips) {
    const int l = std::max({r[0], cl, 0}), t = std::max({r[1], ct, top});
    const int rr = std::min({r[2], cr, right}), b = std::min({r[3], cb, bottom});
    if (l > rr || t > b) continue;
    set_clip_rect(QX_SCREEN, l, t, rr, b);
    stretch_blit(BACK_IMAGE, QX_SCREEN, 0, 0, BACK_IMAGE->w, BACK_IMAGE->h, 0, top, QX_SCREEN_W, QX_SCREEN_H);
  }
  set_clip_rect(QX_SCREEN, cl, ct, cr, cb);
  unscare_mouse();
}

void display_a_back_image(BITMAP *image) {
  if (image == nullptr || QX_SCREEN == nullptr) return;
  // Keeps the mouse pointer off the screen while the pixels under it change.
  scare_mouse();
  stretch_blit(image, QX_SCREEN, 0, 0, image->w, image->h, 0, PAGE_FLIP_H, QX_SCREEN_W, QX_SCREEN_H);
  unscare_mouse();
}

void display_back_image() { display_a_back_image(BACK_IMAGE); }
