// One row of the wave effect's scan: the column walk shared by the plain copier (the bitmap's
// own pixel routines) and the fast one (row memory), so both give the same pixels.
#pragma once
#include <cstdint>

struct qx_wave_row {
  const unsigned char *const *src;  // the area picture's rows
  int src_w, src_h;
  int dst_w;
  int fx, fy, sy;  // scan state at the row's start
  int w4, h4;
  int *acc;                     // per-column accumulators of the horizontal cross wave
  const int *wy;                // the vertical cross wave row chosen for this target row
  const int *wx;                // horizontal steps, one per column
  const int *const *x_corres;   // per column, its row of the horizontal cross wave
  int ty;                       // the target row
};

// Walks the row: put(tx, colour) for each column. Reads are kept inside the picture.
template <typename Put>
inline void qx_wave_walk(const qx_wave_row &r, Put put) {
  int fx = r.fx, fy = r.fy, sy = r.sy, sx = 0;
  const int last_x = r.src_w - 1, last_y = r.src_h - 1;
  // The source row under the pointer, taken again only when the walk changes rows.
  const auto row_of = [&](int y) { return r.src[y < 0 ? 0 : (y > last_y ? last_y : y)]; };
  const unsigned char *row = row_of(sy);
  for (int tx = 0; tx < r.dst_w; tx++) {
    put(tx, row[sx < 0 ? 0 : (sx > last_x ? last_x : sx)]);
    const int acc = r.acc[tx] += r.x_corres[tx][r.ty];
    fx += r.wx[tx];
    while (fx + acc < 0) {
      fx += r.w4;
      sx--;
    }
    while (fx + acc >= r.w4) {
      fx -= r.w4;
      sx++;
    }
    fy += r.wy[tx];
    if (fy < 0 || fy >= r.h4) {
      while (fy < 0) {
        fy += r.h4;
        sy--;
      }
      while (fy >= r.h4) {
        fy -= r.h4;
        sy++;
      }
      row = row_of(sy);
    }
  }
}

// The fast copier: stores each pixel straight into the target row's memory.
void draw_distor_line(const qx_wave_row &r, unsigned char *dst_row);
