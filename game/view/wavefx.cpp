#include "game/view/wavefx.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "game/battle/fighter.h"
#include "game/battle/kernels/wave_line.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/view/gfxmode.h"
#include "game/view/viewport.h"

BITMAP *DISTORSION_TARGET = nullptr;
int DISTORSION_W = 1;
int DISTORSION_H = 1;
int WAVE_SHAPE_WX[QX_WAVE_MAX_W];
int WAVE_SHAPE_HY[QX_WAVE_MAX_H];
int WAVE_SHAPE_WY[QX_WAVE_ROWS][QX_WAVE_MAX_W];
int WAVE_SHAPE_HX[QX_WAVE_ROWS][QX_WAVE_MAX_H];
const int *WAVE_SHAPE_Y_CORRES[QX_WAVE_MAX_H];
const int *WAVE_SHAPE_X_CORRES[QX_WAVE_MAX_W];

namespace {

int TARGET_W = 0;
int TARGET_H = 0;
int WAVE_ACC[QX_WAVE_MAX_W];

// Indexes into the three CONFIG_WAVE arrays, so changing the order swaps the settings between
// waves.
enum { WAVE_WX, WAVE_HY, WAVE_WY, WAVE_HX };

// Settings are used only within their options' ranges, whatever set them.
int waves_of(int c) { return qx_option_clamped(CONFIG_WAVE_NUMBER[c]); }
int ampli_of(int c) { return qx_option_clamped(CONFIG_WAVE_AMPLI[c]); }
int speed_of(int c) { return qx_option_clamped(CONFIG_WAVE_SPEED[c]); }

int to_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The row of the cross wave that position x of n uses, with margin d: none at the very edges,
// growing to the full wave (row d + 1) within the margin.
int corres_row(int x, int n, int d) {
  // With n = 320 and d = 3, x = 0, 1, 2 give rows 0, 1, 2 and x = 3 to 314 give row 4; x = 315 to
  // 318 then fall through 3, 2, 1, 0, and 319 gives 0.
  if (x == n - 1) return 0;
  if (x < d || x >= n - d - 2) return std::clamp(std::min(x, n - 2 - x), 0, d);
  return d + 1;
}

}  // namespace

int qx_wave_period(int e, int speed, int screen_w) {
  const fixed h = 65536 >> std::clamp(speed, 0, 16);
  // The fourth root softens the speed setting: speed 4 makes h 1/16 and q about 1/2, so the period
  // is about half that of speed 0. The result is at least 1 because the caller divides by it.
  const fixed q = fixsqrt(fixsqrt(h));
  const int64_t t = screen_w > 0 ? static_cast<int64_t>(e) * ((q / 2) / screen_w) : 0;
  return t <= 0 ? 1 : to_int(t);
}

void create_wave_line(int *out, int n, int waves, int amplitude, int speed) {
  if (n <= 0) return;
  std::fill(out, out + n, 0);
  const int s = n - 1;
  int k = std::clamp(waves, 0, 4);
  int p = s / (k + 1);
  // Drops waves until each has at least 64 entries, with one more share left for the two ends. For
  // n = 200 and 4 waves, p goes 39, 49, 66, which leaves k = 2.
  while (k >= 1 && p <= 63) {
    k--;
    p = s / (k + 1);
  }
  // No wave fits: the whole table stays 0 (the edges below would write before its start).
  if (k == 0) return;
  int e, c;
  int64_t f;
  if (p < 2) {
    e = 2;
    c = 1;
    f = 0x800000;
  } else {
    e = p & ~1;
    c = p / 2;
    // Allegro's fixed angles count 256 to a full turn, so 0x1000000 is one turn and f is the angle
    // per entry.
    f = 0x1000000 / e;
  }
  // The waves are centred and the entries outside them stay 0: with n = 200, k = 2 and e = 66, L
  // is 132 and m is 33.
  const int L = k * e;
  const int m = (s - L) / 2;
  // 64-bit: amplitude times the area's size times 4096 passes 32 bits on big areas.
  const int64_t A = static_cast<int64_t>(amplitude) * 4096 / c;
  const int64_t A2 = A / 256;
  const int64_t K = A * 3217 / 262144;
  // Without a screen the period is 1, so t and the phase stay 0 and the wave stands still.
  const int T = qx_wave_period(e, speed, QX_SCREEN ? QX_SCREEN_W : 0);
  int64_t t = GLOBAL_TICKER % T;
  if (t < 0) t += T;
  const int64_t phi = ((t * 65536) / T) * 256;
  const fixed theta = static_cast<fixed>(phi + f * c);
  const int64_t R = fixsin(theta), u = fixcos(theta);
  const int64_t U = (u * 3217) / 1024;
  // 3217 / 1024 approximates pi. The first half wave follows the slope of a cubic that starts flat
  // at zero and meets the sine in both value and slope at entry c, so the picture shows no kink
  // there.
  const int64_t P1 = ((3 * R - U) / 256) * A2 * 2, Q1 = ((U - 2 * R) / 256) * A2 * 3;
  for (int64_t i = 0; i < c; i++) out[m + i] = to_int(((((i * Q1) / c + P1) * i) / c) / 4);
  for (int64_t j = c; j < L - c; j++) out[m + j] = to_int(((fixcos(static_cast<fixed>(phi + f * j)) / 256) * K) / 4);
  // The far end mirrors the near one and reuses R and U, since c is half a wave and both joins
  // fall on the same angle. The displacement returns to about zero, so the steps add up to nearly
  // the unwaved total.
  const int64_t P2 = ((U + 3 * R) / 256) * A2 * 2, Q2 = ((-U - 2 * R) / 256) * A2 * 3;
  for (int64_t i = 0; i < c; i++) out[m + L - 1 - i] = to_int(((-((i * Q2) / c + P2)) * i) / c / 4);
}

void prepare_wave_shapes(int area_w, int area_h) {
  const int wt = TARGET_W, ht = TARGET_H, dw = DISTORSION_W, dh = DISTORSION_H;
  create_wave_line(WAVE_SHAPE_WX, wt, waves_of(WAVE_WX), ampli_of(WAVE_WX) * area_w, speed_of(WAVE_WX));
  create_wave_line(WAVE_SHAPE_HY, ht, waves_of(WAVE_HY), ampli_of(WAVE_HY) * area_h, speed_of(WAVE_HY));
  create_wave_line(WAVE_SHAPE_WY[dh + 1], wt, waves_of(WAVE_WY), ampli_of(WAVE_WY) * area_h, speed_of(WAVE_WY));
  create_wave_line(WAVE_SHAPE_HX[dw + 1], ht, waves_of(WAVE_HX), ampli_of(WAVE_HX) * area_w, speed_of(WAVE_HX));
  for (int x = 0; x < wt; x++) {
    WAVE_SHAPE_WX[x] += area_w * 4096;
    WAVE_SHAPE_WY[0][x] = 0;
    // Rows 1 to dh scale the full wave linearly: a full value of 1000 with dh = 3 gives 333, 666,
    // 999, then 1000 in row 4.
    const int q = WAVE_SHAPE_WY[dh + 1][x] / dh;
    for (int r = 1; r <= dh; r++) WAVE_SHAPE_WY[r][x] = r * q;
  }
  for (int y = 0; y < ht; y++) {
    WAVE_SHAPE_HY[y] += area_h * 4096;
    WAVE_SHAPE_HX[0][y] = 0;
    const int q = WAVE_SHAPE_HX[dw + 1][y] / dw;
    for (int r = 1; r <= dw; r++) WAVE_SHAPE_HX[r][y] = r * q;
  }
}

void qx_wave_init(int w, int h) {
  w = std::clamp(w, 1, QX_WAVE_MAX_W);
  h = std::clamp(h, 1, QX_WAVE_MAX_H);
  if (DISTORSION_TARGET == nullptr || DISTORSION_TARGET->w != w || DISTORSION_TARGET->h != h) {
    if (DISTORSION_TARGET) destroy_bitmap(DISTORSION_TARGET);
    DISTORSION_TARGET = my_create_bitmap(w, h);
  }
  TARGET_W = w;
  TARGET_H = h;
  // The + 1 keeps the margins above zero for the divisions in prepare_wave_shapes. Amplitudes of
  // 16 and 16 give 9, so the full wave sits in row 10, inside QX_WAVE_ROWS; a larger amplitude
  // limit would need more rows.
  DISTORSION_W = (ampli_of(WAVE_WX) + ampli_of(WAVE_HX)) / 4 + 1;
  DISTORSION_H = (ampli_of(WAVE_HY) + ampli_of(WAVE_WY)) / 4 + 1;
  for (int x = 0; x < w; x++) WAVE_SHAPE_X_CORRES[x] = WAVE_SHAPE_HX[corres_row(x, w, DISTORSION_W)];
  for (int y = 0; y < h; y++) WAVE_SHAPE_Y_CORRES[y] = WAVE_SHAPE_WY[corres_row(y, h, DISTORSION_H)];
}

namespace {

// The plain copier: one target row through the bitmap's pixel routine.
void draw_plain_line(BITMAP *target, const qx_wave_row &r) {
  qx_wave_walk(r, [target, &r](int tx, unsigned char c) { putpixel(target, tx, r.ty, c); });
}

}  // namespace

void qx_wave_draw(BITMAP *target, BITMAP *area, int fast) {
  if (target == nullptr || area == nullptr || DISTORSION_TARGET == nullptr || area->w <= 0 || area->h <= 0) return;
  const int wt = TARGET_W, ht = TARGET_H, aw = area->w, ah = area->h;
  prepare_wave_shapes(aw, ah);
  BITMAP *dst = DISTORSION_TARGET;
  // The fast copier writes bytes straight through the row pointer, which needs linear 8-bit
  // memory; other bitmaps go through putpixel.
  const bool direct = fast && is_memory_bitmap(dst) && bitmap_color_depth(dst) == 8;
  std::fill(WAVE_ACC, WAVE_ACC + wt, 0);
  const int w4 = 4096 * wt, h4 = 4096 * ht;
  // Starting half a step in centres the sampling.
  int ry = ah * 2048, sy = 0;
  qx_wave_row row{area->line, aw, ah, wt, aw * 2048, 0, 0, w4, h4, WAVE_ACC, nullptr, WAVE_SHAPE_WX,
                  WAVE_SHAPE_X_CORRES, 0};
  for (int ty = 0; ty < ht; ty++) {
    row.ty = ty;
    row.fy = ry;
    row.sy = sy;
    row.wy = WAVE_SHAPE_Y_CORRES[ty];
    if (direct) {
      draw_distor_line(row, dst->line[ty]);
    } else {
      draw_plain_line(dst, row);
    }
    ry += WAVE_SHAPE_HY[ty];
    // Moves to the next source row whenever a whole step has built up. With ah = 100, ht = 200 and
    // no wave, h4 is 819200 and each row adds 409600, so every source row is shown twice.
    while (ry >= h4) {
      ry -= h4;
      sy++;
    }
  }
  blit(dst, target, 0, 0, 0, 0, wt, ht);
}

void init_distorsion_displayer() {
  if (NEXT_SCREEN) qx_wave_init(NEXT_SCREEN->w, NEXT_SCREEN->h);
}

void disp_distorted_area() { qx_wave_draw(NEXT_SCREEN, CURRENT_AREA_DISP, STARTUP_ASM); }

void qx_wave_install() {
  QX_VIEWPORT_PARTS.init_waves = init_distorsion_displayer;
  QX_VIEWPORT_PARTS.draw_waves = disp_distorted_area;
}

void qx_wave_reset() {
  if (DISTORSION_TARGET) destroy_bitmap(DISTORSION_TARGET);
  // The null pointer makes qx_wave_draw return early, so the cleared correspondence pointers are
  // not followed before the next qx_wave_init.
  DISTORSION_TARGET = nullptr;
  TARGET_W = TARGET_H = 0;
  DISTORSION_W = DISTORSION_H = 1;
  std::memset(WAVE_SHAPE_WX, 0, sizeof WAVE_SHAPE_WX);
  std::memset(WAVE_SHAPE_HY, 0, sizeof WAVE_SHAPE_HY);
  std::memset(WAVE_SHAPE_WY, 0, sizeof WAVE_SHAPE_WY);
  std::memset(WAVE_SHAPE_HX, 0, sizeof WAVE_SHAPE_HX);
  std::fill(std::begin(WAVE_SHAPE_Y_CORRES), std::end(WAVE_SHAPE_Y_CORRES), nullptr);
  std::fill(std::begin(WAVE_SHAPE_X_CORRES), std::end(WAVE_SHAPE_X_CORRES), nullptr);
}
