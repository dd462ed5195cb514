#include "game/view/gfxmode.h"

#include <allegro.h>

#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/data/dat.h"
#include "game/lang/lang.h"
#include "game/view/palette.h"

const int GFX_MODE_W[QX_GFX_MODES] = {320, 360, 640, 800, 1024};
const int GFX_MODE_H[QX_GFX_MODES] = {240, 240, 480, 600, 768};
const int GFX_MODE_TYPE_FULLSCREEN[QX_GFX_MODES] = {GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_FULLSCREEN,
                                                    GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_FULLSCREEN,
                                                    GFX_AUTODETECT_FULLSCREEN};
const int GFX_MODE_TYPE_WINDOWED[QX_GFX_MODES] = {GFX_AUTODETECT_WINDOWED, GFX_AUTODETECT_WINDOWED,
                                                  GFX_AUTODETECT_WINDOWED, GFX_AUTODETECT_WINDOWED,
                                                  GFX_AUTODETECT_WINDOWED};
static_assert(qx_one_entry_a_value(GFX_MODE_W, qx_option_named("GFX_GAME")) &&
              qx_one_entry_a_value(GFX_MODE_W, qx_option_named("GFX_MENU")));

BITMAP *QX_SCREEN = nullptr;
int QX_SCREEN_W = 0;
int QX_SCREEN_H = 0;
int QX_SCREEN_PAGES = 0;

namespace {

BITMAP *VIDEO_PAGE[2] = {nullptr, nullptr};

void close_pages() {
  for (BITMAP *&p : VIDEO_PAGE) {
    if (p != nullptr) destroy_bitmap(p);
    p = nullptr;
  }
}

// set_gfx_mode destroys every video bitmap of the mode it leaves, also when it is called from
// elsewhere (the exit's text mode): the pages are only forgotten here.
void forget_pages() { VIDEO_PAGE[0] = VIDEO_PAGE[1] = nullptr; }

int library_set_mode(int card, int w, int h, int v_w, int v_h) {
  forget_pages();
  set_color_depth(8);
  return set_gfx_mode(card, w, h, v_w, v_h);
}

// Scrolling the virtual screen of an X11 window can show black (rows drawn while the clip
// rectangle spanned both pages never reach the window), so the pages must be the library's
// video bitmaps, and they must be the two halves of the screen that the game draws on at its
// page offset.
int library_open_pages(int w, int h) {
  if (screen == nullptr || screen->w < w || screen->h < 2 * h) return 0;
  for (BITMAP *&p : VIDEO_PAGE) p = create_video_bitmap(w, h);
  bool ok = true;
  for (int k = 0; k < 2; k++) {
    const BITMAP *p = VIDEO_PAGE[k];
    ok = ok && p != nullptr && is_same_bitmap(const_cast<BITMAP *>(p), screen) && p->x_ofs == 0 &&
         p->y_ofs == k * h && p->w == w && p->h == h;
  }
  ok = ok && show_video_bitmap(VIDEO_PAGE[0]) == 0;
  if (!ok) close_pages();
  return ok ? 1 : 0;
}

void library_show_page(int k) {
  if (k >= 0 && k < 2 && VIDEO_PAGE[k] != nullptr) show_video_bitmap(VIDEO_PAGE[k]);
}

BITMAP *library_surface() { return screen; }

const char *library_driver_name() { return gfx_driver != nullptr ? gfx_driver->name : ""; }

void library_set_title(const char *title) { set_window_title(title); }

constexpr qx_gfx_backend LIBRARY_BACKEND = {library_set_mode,  library_open_pages,  library_show_page,
                                            library_surface,   library_driver_name, library_set_title};

int clamp_mode(int mode) { return mode < 0 ? 0 : (mode >= QX_GFX_MODES ? QX_GFX_MODES - 1 : mode); }

// mode, mode - 1 down to 0, then mode + 1 up to the last.
int search_order(int mode, int order[QX_GFX_MODES]) {
  int n = 0;
  for (int m = mode; m >= 0; m--) order[n++] = m;
  for (int m = mode + 1; m < QX_GFX_MODES; m++) order[n++] = m;
  return n;
}

// 1 with flipping, 0 without, -1 when no mode of this flag works.
int search_pass(int mode, int page_flip, int fullscreen) {
  int order[QX_GFX_MODES];
  const int n = search_order(mode, order);
  for (int i = 0; i < n; i++) {
    if (page_flip && try_one_mode(order[i], 1, fullscreen) == 0) return 1;
    if (try_one_mode(order[i], 0, fullscreen) == 0) return 0;
  }
  return -1;
}

}  // namespace

qx_gfx_backend QX_GFX_BACKEND = LIBRARY_BACKEND;
void (*QX_GFX_MOUSE_HOOK)() = nullptr;

void qx_gfx_reset() {
  forget_pages();
  QX_GFX_BACKEND = LIBRARY_BACKEND;
  QX_GFX_MOUSE_HOOK = nullptr;
  QX_SCREEN = nullptr;
  QX_SCREEN_W = QX_SCREEN_H = QX_SCREEN_PAGES = 0;
}

int try_one_mode(int mode, int page_flip, int fullscreen) {
  mode = clamp_mode(mode);
  const int w = GFX_MODE_W[mode], h = GFX_MODE_H[mode];
  log_print_str("Changing video mode to ");
  log_print_int(w);
  log_print_str("x");
  log_print_int(h);
  log_print_str(fullscreen ? ", fullscreen" : ", windowed");
  if (page_flip) log_print_str(", page flipping enabled");
  const int card = fullscreen ? GFX_MODE_TYPE_FULLSCREEN[mode] : GFX_MODE_TYPE_WINDOWED[mode];
  // Whatever happens, the old mode is gone.
  QX_SCREEN = nullptr;
  QX_SCREEN_W = QX_SCREEN_H = QX_SCREEN_PAGES = 0;
  int result = QX_GFX_BACKEND.set_mode(card, w, h, w, page_flip ? 2 * h : h);
  // A virtual screen of two pages that cannot be shown one after the other is no flipping.
  if (result == 0 && page_flip && !QX_GFX_BACKEND.open_pages(w, h)) result = -1;
  if (result != 0) {
    display_success(0);
    return result;
  }
  QX_SCREEN = QX_GFX_BACKEND.surface();
  QX_SCREEN_W = w;
  QX_SCREEN_H = h;
  QX_SCREEN_PAGES = page_flip ? 2 : 1;
  display_success_driver(QX_GFX_BACKEND.driver_name());
  return 0;
}

int need_to_change_mode(int game_mode, int menu_mode, int page_flip) {
  return (game_mode != menu_mode || page_flip) ? 1 : 0;
}

int set_resolution(int mode, int page_flip, int fullscreen, int *flip_ok) {
  if (flip_ok != nullptr) *flip_ok = 0;
  mode = clamp_mode(mode);
  const int flag = fullscreen ? 1 : 0;
  int found = search_pass(mode, page_flip, flag);
  if (found < 0) found = search_pass(mode, page_flip, !flag);
  if (found < 0) my_exit(6);
  if (flip_ok != nullptr) *flip_ok = found;
  QX_PALETTE_SINK.set(black_palette);
  if (QX_SCREEN_W > 639) {
    if (BIG_FONT != nullptr) font = BIG_FONT;
  } else if (SMALL_FONT != nullptr) {
    font = SMALL_FONT;
  }
  if (QX_GFX_MOUSE_HOOK) QX_GFX_MOUSE_HOOK();
  QX_GFX_BACKEND.set_title(qx_lang_string(QX_TEXT_WINDOW_TITLE));
  return 0;
}

void qx_gfx_show_page(int k) { QX_GFX_BACKEND.show_page(k); }
