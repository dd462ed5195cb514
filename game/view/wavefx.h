// The wave effect: the battle picture resampled through four moving waves into the viewport.
#pragma once

struct BITMAP;

constexpr int QX_WAVE_MAX_W = 1024;
constexpr int QX_WAVE_MAX_H = 768;
constexpr int QX_WAVE_ROWS = 12;

extern BITMAP *DISTORSION_TARGET;
extern int DISTORSION_W;
extern int DISTORSION_H;
extern int WAVE_SHAPE_WX[QX_WAVE_MAX_W];
extern int WAVE_SHAPE_HY[QX_WAVE_MAX_H];
extern int WAVE_SHAPE_WY[QX_WAVE_ROWS][QX_WAVE_MAX_W];
extern int WAVE_SHAPE_HX[QX_WAVE_ROWS][QX_WAVE_MAX_H];
extern const int *WAVE_SHAPE_Y_CORRES[QX_WAVE_MAX_H];
extern const int *WAVE_SHAPE_X_CORRES[QX_WAVE_MAX_W];

// Sets the target (sizes above 1024x768 are cut), margins and correspondence tables for a
// w x h viewport.
void qx_wave_init(int w, int h);
// Draws one distorted frame of `area` (8-bit) into `target`, which has the size given to
// qx_wave_init; the fast copier when `fast` and the target is an 8-bit memory bitmap.
void qx_wave_draw(BITMAP *target, BITMAP *area, int fast);

// The same for the viewport being drawn (NEXT_SCREEN) and the battle picture, with the fast
// copier when the fast variant is on (STARTUP_ASM).
void init_distorsion_displayer();
void disp_distorted_area();
// Hands both to the viewport, which calls them when the wave effect is on.
void qx_wave_install();

// Internal steps, open for tests.
void prepare_wave_shapes(int area_w, int area_h);
void create_wave_line(int *out, int n, int waves, int amplitude, int speed);
// The period of a wave of e entries at speed v on a screen w pixels wide, in milliseconds.
int qx_wave_period(int e, int speed, int screen_w);

// Destroys the target and clears every table.
void qx_wave_reset();
