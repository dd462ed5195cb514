/*
 * Writes r.dst_w bytes through qx_wave_walk, which also advances the accumulators in r.acc.
 */
#include "game/battle/kernels/wave_line.h"

void draw_distor_line(const qx_wave_row &r, unsigned char *dst_row) {
  qx_wave_walk(r, [dst_row](int tx, unsigned char c) { dst_row[tx] = c; });
}
