#include "mapgen/draw.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mapgen/gen.h"

// ---- the worms' trigonometry ----
// A worm's step is truncated (v + r x cos(a x pi / 180)) in double precision, a in whole degrees. Away
// from multiples of 30 degrees r x cos(a) lies more than 1e-4 from a whole number for every radius the
// worms use, so every machine's cos gives the same pixel. At multiples of 30 one of the two is whole or
// half in truth, and the last bit of the double decides the pixel (cos(270 x pi / 180) is -1.8e-16,
// which takes 5 + 5 x cos to 4): those doubles are pinned, correctly rounded, for every angle worms
// reach (headings from -210 to 555, checked 180 degrees either side).

constexpr double PI = 3.14159265358979323846;
constexpr int PINNED_FIRST = -390;
constexpr int PINNED_LAST = 720;

struct cos_sin {
  double cos;
  double sin;
};

// cos and sin of (a x pi) / 180 for a = -390, -360, ..., 720
static const cos_sin PINNED[] = {
    {0x1.bb67ae8584caep-1, -0x1.ffffffffffff3p-2},  // -390
    {0x1.0000000000000p+0, 0x1.1a62633145c07p-52},  // -360
    {0x1.bb67ae8584ca8p-1, 0x1.0000000000004p-1},  // -330
    {0x1.0000000000001p-1, 0x1.bb67ae8584caap-1},  // -300
    {-0x1.a79394c9e8a0ap-53, 0x1.0000000000000p+0},  // -270
    {-0x1.0000000000004p-1, 0x1.bb67ae8584ca8p-1},  // -240
    {-0x1.bb67ae8584caap-1, 0x1.0000000000001p-1},  // -210
    {-0x1.0000000000000p+0, -0x1.1a62633145c07p-53},  // -180
    {-0x1.bb67ae8584cabp-1, -0x1.fffffffffffffp-2},  // -150
    {-0x1.ffffffffffffcp-2, -0x1.bb67ae8584cabp-1},  // -120
    {0x1.1a62633145c07p-54, -0x1.0000000000000p+0},  // -90
    {0x1.0000000000001p-1, -0x1.bb67ae8584caap-1},  // -60
    {0x1.bb67ae8584cabp-1, -0x1.fffffffffffffp-2},  // -30
    {0x1.0000000000000p+0, 0.0},  // 0
    {0x1.bb67ae8584cabp-1, 0x1.fffffffffffffp-2},  // 30
    {0x1.0000000000001p-1, 0x1.bb67ae8584caap-1},  // 60
    {0x1.1a62633145c07p-54, 0x1.0000000000000p+0},  // 90
    {-0x1.ffffffffffffcp-2, 0x1.bb67ae8584cabp-1},  // 120
    {-0x1.bb67ae8584cabp-1, 0x1.fffffffffffffp-2},  // 150
    {-0x1.0000000000000p+0, 0x1.1a62633145c07p-53},  // 180
    {-0x1.bb67ae8584caap-1, -0x1.0000000000001p-1},  // 210
    {-0x1.0000000000004p-1, -0x1.bb67ae8584ca8p-1},  // 240
    {-0x1.a79394c9e8a0ap-53, -0x1.0000000000000p+0},  // 270
    {0x1.0000000000001p-1, -0x1.bb67ae8584caap-1},  // 300
    {0x1.bb67ae8584ca8p-1, -0x1.0000000000004p-1},  // 330
    {0x1.0000000000000p+0, -0x1.1a62633145c07p-52},  // 360
    {0x1.bb67ae8584caep-1, 0x1.ffffffffffff3p-2},  // 390
    {0x1.ffffffffffffbp-2, 0x1.bb67ae8584cacp-1},  // 420
    {0x1.60fafbfd97309p-52, 0x1.0000000000000p+0},  // 450
    {-0x1.ffffffffffff2p-2, 0x1.bb67ae8584cafp-1},  // 480
    {-0x1.bb67ae8584cacp-1, 0x1.ffffffffffffcp-2},  // 510
    {-0x1.0000000000000p+0, 0x1.a79394c9e8a0ap-52},  // 540
    {-0x1.bb67ae8584ca7p-1, -0x1.0000000000006p-1},  // 570
    {-0x1.ffffffffffffdp-2, -0x1.bb67ae8584cabp-1},  // 600
    {-0x1.ee2c2d963a10cp-52, -0x1.0000000000000p+0},  // 630
    {0x1.ffffffffffff0p-2, -0x1.bb67ae8584cafp-1},  // 660
    {0x1.bb67ae8584cabp-1, -0x1.ffffffffffffep-2},  // 690
    {0x1.0000000000000p+0, -0x1.1a62633145c07p-51},  // 720
};
static_assert(sizeof PINNED / sizeof PINNED[0] == (PINNED_LAST - PINNED_FIRST) / 30 + 1, "one entry per 30 degrees");

static const cos_sin *pinned(int degrees) {
  if (degrees % 30 != 0 || degrees < PINNED_FIRST || degrees > PINNED_LAST) return nullptr;
  return &PINNED[(degrees - PINNED_FIRST) / 30];
}

static double radians(int degrees) { return degrees * PI / 180; }

double deg_cos(int degrees) {
  const cos_sin *p = pinned(degrees);
  return p ? p->cos : std::cos(radians(degrees));
}

double deg_sin(int degrees) {
  const cos_sin *p = pinned(degrees);
  return p ? p->sin : std::sin(radians(degrees));
}

static int step(int v, int r, double unit) {
  // Rounded on its own, as the product is in the plain expression: a fused multiply-add would skip
  // that rounding and could move a pinned step by a pixel.
  volatile double along = r * unit;
  return static_cast<int>(v + along);
}

int trig_step_cos(int v, int r, int degrees) { return step(v, r, deg_cos(degrees)); }
int trig_step_sin(int v, int r, int degrees) { return step(v, r, deg_sin(degrees)); }

// ---- helpers ----

static void center(int row, int col, int *x, int *y) { section_center(x, y, row, col); }

// Half-width of the bands of cut and of the streets.
static int band_half() {
  int half = sec_max_div(8);
  return half < 1 ? 1 : half;
}

static void fill_polygon(int count, const int *points, int color) { polygon(map.bitmap, count, points, color); }

// ---- the routines ----

void rand_func() {
  int k = rand_num(1, FUNC_COUNT - 1);
  std::printf("Random Function:  %2d) %s\t%s\n", k, func[k].name, func[k].desc);
  func[k].fn();
}

void big_quad() {
  const int w = map.width, h = map.height;
  const int sw = sec_w_minus(0), sh = sec_h_minus(0);
  const int w_less_sw = sec_left(map.num_col - 1);  // truncated (w - sw)
  const int h_less_sh = sec_top(map.num_row - 1);   // truncated (h - sh)
  int pts[8];
  pts[0] = rand_num(2, sw);
  pts[1] = rand_num(2, h - 3);
  pts[2] = rand_num(sw + 1, w - 3);
  pts[3] = rand_num(2, sh);
  pts[4] = rand_num(w_less_sw, w - 3);
  pts[5] = rand_num(sh + 1, h - 3);
  pts[6] = rand_num(sw + 1, w_less_sw - 1);
  pts[7] = rand_num(h_less_sh, h - 3);
  fill_polygon(4, pts, MAP_COLOR_WALL);
}

void boxes() {
  for (int r = 0; r < map.num_row; r++) {
    for (int c = 0; c < map.num_col; c++) {
      if (gen_rand() % 2 == 1) continue;
      int x1 = c == 0 ? 2 : sec_left(c) + 1;
      int y1 = r == 0 ? 2 : sec_top(r) + 1;
      int x2 = c == map.num_col - 1 ? map.width - 3 : sec_left(c + 1) - 1;
      int y2 = r == map.num_row - 1 ? map.height - 3 : sec_top(r + 1) - 1;
      rectfill(map.bitmap, x1, y1, x2, y2, MAP_COLOR_WALL);
    }
  }
}

void bubbles() {
  clear_invert_map();
  const int m = sec_max_div(1);
  const int r1 = rand_num(m / 3, m);
  const int r2 = rand_num(2 * r1 / 3, 7 * r1 / 8);  // truncated (r1 / 1.5) and (r1 x 0.875)
  const int a = (r1 + r2) / 2;
  const int d = a == 0 ? 1 : a;
  int n = sec_w_div(d) * sec_h_div(d);
  if (n == 0) n = 1;
  for (int r = 0; r < map.num_row; r++) {
    for (int c = 0; c < map.num_col; c++) {
      for (int i = 0; i < n; i++) {
        int x, y;
        rand_point_section_offset(&x, &y, r, c, 0);
        circlefill(map.bitmap, x, y, r1, MAP_COLOR_FREE);
        circlefill(map.bitmap, x, y, r2, MAP_COLOR_WALL);
      }
    }
  }
}

void circles() {
  int rmax = sec_min_div(2);
  if (rmax == 0) rmax = 1;
  for (int r = 0; r < map.num_row; r++) {
    for (int c = 0; c < map.num_col; c++) {
      int x, y;
      rand_point_section_offset(&x, &y, r, c, 0);
      int radius = gen_rand() % rmax + 1;
      circlefill(map.bitmap, x, y, radius, MAP_COLOR_WALL);
    }
  }
}

// Module state of circuit, alive only while it runs.
static unsigned char **grid = nullptr;
static int *count = nullptr;
static int size = 1;

static void pipe_leg(int xa, int ya, int xb, int yb, bool horizontal) {
  if (horizontal)
    rectfill(map.bitmap, xa, ya - size, xb, yb + size, MAP_COLOR_FREE);
  else
    rectfill(map.bitmap, xa - size, ya, xb + size, yb, MAP_COLOR_FREE);
}

void draw_pipe(int r1, int c1, int r2, int c2, int flag) {
  int ax, ay, bx, by, kx, ky;
  center(r1, c1, &ax, &ay);
  center(r2, c2, &bx, &by);
  if (c1 == c2) {
    pipe_leg(ax, ay, bx, by, false);
    return;
  }
  // The bend: under the first centre (vertical leg first) or beside it (horizontal leg first).
  bool vertical_first = (c1 < c2) == (flag == 0);
  if (vertical_first) {
    center(r2, c1, &kx, &ky);
    pipe_leg(ax, ay, kx, ky, false);
    pipe_leg(kx, ky, bx, by, true);
  } else {
    center(r1, c2, &kx, &ky);
    pipe_leg(ax, ay, kx, ky, true);
    pipe_leg(kx, ky, bx, by, false);
  }
}

static int first_node(int r) {
  for (int c = 0; c < map.num_col; c++)
    if (grid[r][c]) return c;
  return -1;
}

static int last_node(int r) {
  for (int c = map.num_col - 1; c >= 0; c--)
    if (grid[r][c]) return c;
  return -1;
}

// Column of the node with index k (from 0, in column order) of row r.
static int nth_node(int r, int k) {
  for (int c = 0; c < map.num_col; c++) {
    if (!grid[r][c]) continue;
    if (k == 0) return c;
    k--;
  }
  return -1;
}

static int next_row_with_nodes(int r) {
  for (int t = r + 1; t < map.num_row; t++)
    if (count[t] > 0) return t;
  return -1;
}

void connect_mid() {
  int r = 0;
  for (;;) {
    std::printf("row == %d, count[%d] = %d\n", r, r, count[r]);
    int mr = nth_node(r, count[r] / 2);
    int t = next_row_with_nodes(r);
    if (t < 0) return;
    std::printf("count[tor]/2 == %d/2 == %d\n", count[t], count[t] / 2);
    int mt = nth_node(t, count[t] / 2);
    draw_pipe(r, mr, t, mt, 0);
    std::printf("pipe= %d, %d --- %d, %d\n", r, mr, t, mt);
    r = t;
  }
}

void circuit() {
  clear_invert_map();
  grid = reinterpret_cast<unsigned char **>(create_grid(map.num_row, map.num_col, 1));
  count = static_cast<int *>(create_array(map.num_row, static_cast<int>(sizeof(int))));
  if (!grid || !count) {
    // Not reachable with the grids of the table (at least 2 x 3); keeps a bad record from crashing.
    if (grid) delete_grid(reinterpret_cast<void **>(grid), map.num_row);
    delete_array(count);
    grid = nullptr;
    count = nullptr;
    return;
  }

  int node_r = sec_max_div(4);
  if (node_r < 1) node_r = 1;
  size = sec_max_div(12);
  if (size < 1) size = 1;

  const int nr = map.num_row, nc = map.num_col;
  for (int r = 0; r < nr; r++) {
    count[r] = 0;
    for (int c = 0; c < nc; c++) {
      bool anchor = (r == 0 || r == nr - 1) && (c == 0 || c == nc / 2 || c == nc - 1);
      bool node = anchor || gen_rand() % 4 == 1;
      grid[r][c] = node ? 1 : 0;
      if (node) {
        int x, y;
        center(r, c, &x, &y);
        circlefill(map.bitmap, x, y, node_r, MAP_COLOR_FREE);
        count[r]++;
      }
    }
  }

  for (int r = 0; r < nr; r++)
    if (count[r] >= 2) draw_pipe(r, first_node(r), r, last_node(r), 0);

  for (int r = 0, t; (t = next_row_with_nodes(r)) >= 0; r = t) {
    int fr = first_node(r), ft = first_node(t);
    draw_pipe(r, fr, t, ft, 0);
    std::printf("FRONT: %d, %d ---- %d, %d\n", r, fr, t, ft);
  }
  for (int r = 0, t; (t = next_row_with_nodes(r)) >= 0; r = t) {
    int lr = last_node(r), lt = last_node(t);
    draw_pipe(r, lr, t, lt, 1);
    std::printf("BACK: %d, %d ---- %d, %d\n", r, lr, t, lt);
  }
  connect_mid();

  delete_grid(reinterpret_cast<void **>(grid), nr);
  delete_array(count);
  grid = nullptr;
  count = nullptr;
  rect(map.bitmap, 0, 0, map.width - 1, map.height - 1, MAP_COLOR_WALL);
}

void hole() {
  map.color = MAP_COLOR_FREE;
  clear_invert_map();
  rand_poly();
}

void cut() {
  const int w = map.width, h = map.height, half = band_half();
  for (int i = 0; i < map.num_col; i += 2) {
    int a = gen_rand() % map.num_col;
    int b = gen_rand() % map.num_col;
    int px, py, qx, qy;
    center(0, a, &px, &py);
    center(map.num_row - 1, b, &qx, &qy);
    const int pts[8] = {px - half, 1, px + half, 1, qx + half, h - 1, qx - half, h - 1};
    fill_polygon(4, pts, MAP_COLOR_FREE);
  }
  for (int i = 0; i < map.num_row; i += 2) {
    int a = gen_rand() % map.num_row;
    int b = gen_rand() % map.num_row;
    int px, py, qx, qy;
    center(a, 0, &px, &py);
    center(b, map.num_col - 1, &qx, &qy);
    const int pts[8] = {1, py + half, 1, py - half, w - 2, qy - half, w - 2, qy + half};
    fill_polygon(4, pts, MAP_COLOR_FREE);
  }
}

void lines() {
  clear_invert_map();
  cut();
}

void rand_box() {
  const int sw = sec_w_minus(0), sh = sec_h_minus(0);
  for (int r = 0; r < map.num_row; r++) {
    for (int c = 0; c < map.num_col; c++) {
      int ox, oy, px, py;
      offset(&ox, &oy, r, c);
      rand_point_section(&px, &py, 1);
      int bw = gen_rand() % sw + 1;
      int bh = gen_rand() % sh + 1;
      // a whole number is greater than sw - 1 exactly when it is greater than truncated (sw - 1)
      int xe = std::min(px + bw, sec_w_minus(1));
      int ye = std::min(py + bh, sec_h_minus(1));
      rectfill(map.bitmap, ox + px, oy + py, ox + xe, oy + ye, MAP_COLOR_WALL);
    }
  }
}

void rand_poly() {
  const int nr = map.num_row, nc = map.num_col;
  const int n = 2 * (nr + nc - 2);
  int *pts = static_cast<int *>(create_array(2 * n, static_cast<int>(sizeof(int))));
  if (!pts) return;
  int k = 0;
  auto add = [&](int row, int col) {
    rand_point_section_offset(&pts[2 * k], &pts[2 * k + 1], row, col, 5);
    k++;
  };
  for (int c = 0; c < nc; c++) add(0, c);
  for (int r = 1; r < nr; r++) add(r, nc - 1);
  for (int c = nc - 2; c >= 0; c--) add(nr - 1, c);
  for (int r = nr - 2; r >= 1; r--) add(r, 0);
  fill_polygon(n, pts, map.color);
  delete_array(pts);
}

void rand_poly_cut() {
  rand_poly();
  cut();
}

// One street row (column false) or street column (true) with its side streets. Points are (u, v): u
// along the main street, v across it, so one walk serves both.
static void street_line(int line, bool column, int half) {
  const int lines = column ? map.num_col : map.num_row;
  const int places = column ? map.num_row : map.num_col;
  auto at = [column](int l, int p, int *u, int *v) {
    if (column)
      section_center(v, u, p, l);
    else
      section_center(u, v, l, p);
  };
  auto fill = [column](int u1, int v1, int u2, int v2) {
    if (column)
      rectfill(map.bitmap, v1, u1, v2, u2, MAP_COLOR_FREE);
    else
      rectfill(map.bitmap, u1, v1, u2, v2, MAP_COLOR_FREE);
  };
  int au, av, bu, bv;
  at(line, 0, &au, &av);
  at(line, places - 1, &bu, &bv);
  fill(au, av - half, bu, bv + half);
  // A column's side streets towards the higher columns start half a street before its centre line.
  const int lead = column ? half : 0;
  for (int p = gen_rand() % 2; p < places; p += 2) {
    at(line, p, &au, &av);
    int k = gen_rand() % 3;
    if (line != 0 && (k == 0 || k == 2)) {
      at(gen_rand() % line, p, &bu, &bv);
      fill(au - half, av, bu + half, bv);
    }
    if (line != lines - 1 && (k == 1 || k == 2)) {
      // the twin of the branch above: uniform among the lines beyond this one
      at(line + 1 + gen_rand() % (lines - 1 - line), p, &bu, &bv);
      fill(au - half, av - lead, bu + half, bv);
    }
  }
}

void street() {
  clear_invert_map();
  int rows[3], cols[3];
  for (int &r : rows) r = gen_rand() % map.num_row;
  for (int &c : cols) c = gen_rand() % map.num_col;
  const int half = band_half();
  for (int r : rows) street_line(r, false, half);
  for (int c : cols) street_line(c, true, half);
}

int filled(int x, int y, int r, int heading, int colour, int flag) {
  const int span = flag == 0 ? 180 : 90;
  for (int a = heading - span; a < heading + span; a += 5) {
    int px = trig_step_cos(x, r, a);
    int py = trig_step_sin(y, r, a);
    // getpixel answers -1 outside the bitmap, which matches no colour
    if (getpixel(map.bitmap, px, py) == colour) return 1;
  }
  return 0;
}

void worms() {
  const int rw = gen_rand() % 10 + 5;
  const int n = gen_rand() % 10 + 5;
  for (int r = 0; r < map.num_row; r++) {
    for (int c = 0; c < map.num_col; c++) {
      int x, y;
      rand_point_section_offset(&x, &y, r, c, 0);
      int heading = gen_rand() % 360;
      for (int k = 0; k < n; k++) {
        heading += gen_rand() % 30 - 15;
        x = trig_step_cos(x, rw, heading);
        y = trig_step_sin(y, rw, heading);
        if (filled(x, y, rw + 1, heading, MAP_COLOR_WALL, k)) break;
        circlefill(map.bitmap, x, y, rw, MAP_COLOR_WALL);
      }
    }
  }
}
