// Video modes: the five sizes, the search for one that works, and the screen pages.
#pragma once

struct BITMAP;

constexpr int QX_GFX_MODES = 5;

extern const int GFX_MODE_W[QX_GFX_MODES];
extern const int GFX_MODE_H[QX_GFX_MODES];
extern const int GFX_MODE_TYPE_FULLSCREEN[QX_GFX_MODES];
extern const int GFX_MODE_TYPE_WINDOWED[QX_GFX_MODES];

// What is drawn on: the library's screen (or a memory bitmap under a fake back end), one page
// of QX_SCREEN_W x QX_SCREEN_H, two pages one above the other when QX_SCREEN_PAGES is 2.
extern BITMAP *QX_SCREEN;
extern int QX_SCREEN_W;
extern int QX_SCREEN_H;
extern int QX_SCREEN_PAGES;

// The library's side of a mode change and of showing a page; tests put a recording fake here.
struct qx_gfx_backend {
  int (*set_mode)(int card, int w, int h, int v_w, int v_h);  // set_gfx_mode's result
  // 1 when two pages exist at rows 0 and h of the surface and showing one shows what was
  // drawn there; else 0 with nothing left open.
  int (*open_pages)(int w, int h);
  void (*show_page)(int k);
  BITMAP *(*surface)();
  const char *(*driver_name)();
  void (*set_title)(const char *title);
};
extern qx_gfx_backend QX_GFX_BACKEND;
// Shows the mouse pointer in the size that suits the new mode; the input module installs it.
extern void (*QX_GFX_MOUSE_HOOK)();

// 0 when the mode is set (with two pages when page_flip), else nonzero.
int try_one_mode(int mode, int page_flip, int fullscreen);
int need_to_change_mode(int game_mode, int menu_mode, int page_flip);
// Sets mode or the nearest that works and returns 0; ends the program (code 6) when none does.
int set_resolution(int mode, int page_flip, int fullscreen, int *flip_ok);
// Shows page k (0 or 1) of a two-page mode.
void qx_gfx_show_page(int k);
// Back to the library's back end, no screen known.
void qx_gfx_reset();
