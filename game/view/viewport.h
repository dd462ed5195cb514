// The viewport: where the battle picture goes on the screen, the page being drawn, the team
// cursors' glyph, the debug views and the menu background.
#pragma once

#include "game/core/config.h"

struct BITMAP;

constexpr int QX_CURSOR_GLYPH_PIXELS = 68;
constexpr int QX_CURSOR_GLYPH_COLORS = 32;
constexpr int QX_VIEWPORT_FRAME_COLOR = 17;

// In page coordinates (without PAGE_FLIP_H).
extern int VIEWPORT_X;
extern int VIEWPORT_Y;
extern int VIEWPORT_W;
extern int VIEWPORT_H;
// Row of the virtual screen where the page being drawn starts: 0 or the page height.
extern int PAGE_FLIP_H;
// The viewport of the page being drawn, a sub-bitmap of QX_SCREEN; null outside battles.
extern BITMAP *NEXT_SCREEN;
extern int VIEWPORT_CHANGE_REGISTERED;
// Per glyph pixel: dx, dy, colour index 0-31, kind (0, 1, 3 team ramp; 2 wall colour).
extern const int CURSOR_LAYOUT[QX_CURSOR_GLYPH_PIXELS][4];
extern unsigned char CURSOR_COLOR_BACK[QX_CURSOR_GLYPH_COLORS];
extern unsigned char CURSOR_COLOR_MAP[QX_CURSOR_GLYPH_COLORS];
extern unsigned char CURSOR_GRAPHIC_MEMORY[QX_TEAM_NUMBER][QX_CURSOR_GLYPH_PIXELS];

// Pieces of the battle display that other modules own; the wave ones are null until the wave
// effect installs them.
struct qx_viewport_parts {
  void (*room)(int *x, int *y, int *w, int *h);  // the info bar's room by default; null: the whole page
  void (*init_waves)();                          // wave tables for a new NEXT_SCREEN
  void (*draw_waves)();                          // the distorted picture into NEXT_SCREEN
};
extern qx_viewport_parts QX_VIEWPORT_PARTS;

void init_viewport_size(int x, int y, int w, int h);
void rect_for_viewport();
// Ends a frame; the viewport to draw the next one into, null when none could be made.
BITMAP *page_flip();
// Leaves page 0 showing the last frame and frees NEXT_SCREEN.
void last_flip();
void qx_viewport_register_change(int n);
void display_area();
void display_gradient(int team);
void display_mesh(int view);
void init_disp_cursor();
void disp_all_cursors();
void undisp_all_cursors();
// After the info bar changed in a frame: the viewport placed again in the room the bar leaves
// now, the view drawn again into it, the page's background around it and its frame, so that the
// frame still shows the battle (with page flipping on each page).
void qx_viewport_redraw();
// The menu background on the page being drawn, around the viewport's frame and never over the
// viewport: with one page the window shows the page as it is drawn, and the battle's place must
// not show the background meanwhile.
void qx_back_image_around_viewport();
// One frame of a view into NEXT_SCREEN: 0 the battle picture with the cursors, 1-6 the
// gradient of team 0-5, 7 and 8 the mesh by cell size and by cell number.
void display_view(int view);
void display_a_back_image(BITMAP *image);
void display_back_image();
// Puts the viewport into the battle loop's display and the last flip into the exit.
void qx_viewport_install();
// Frees NEXT_SCREEN and puts every global back to its start value.
void qx_viewport_reset();
