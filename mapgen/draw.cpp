#include "mapgen/draw.h"

#include <allegro.h>

#include <cstdio>

#include "mapgen/gen.h"

// ---- whole-degree trigonometry ----
// The worms turn by whole degrees, so a table does for the library's cos and sin: the same steps on
// every machine, and exact where the true value is a whole number (double cos(270) is not 0 and
// would shift a worm by a pixel there).

// sin of 0 to 90 degrees times 1 << 30, rounded.
static const int SIN_TABLE[91] = {
    0, 18739379, 37473049, 56195305, 74900443, 93582766,
    112236583, 130856211, 149435979, 167970228, 186453311, 204879599,
    223243478, 241539355, 259761657, 277904834, 295963357, 313931728,
    331804471, 349576144, 367241333, 384794656, 402230767, 419544355,
    436730145, 453782903, 470697435, 487468587, 504091252, 520560366,
    536870912, 553017922, 568996477, 584801711, 600428808, 615873009,
    631129609, 646193961, 661061475, 675727625, 690187940, 704438018,
    718473518, 732290163, 745883746, 759250125, 772385229, 785285058,
    797945680, 810363241, 822533958, 834454122, 846120104, 857528349,
    868675383, 879557810, 890172315, 900515665, 910584710, 920376381,
    929887697, 939115760, 948057759, 956710970, 965072759, 973140576,
    980911966, 988384560, 995556083, 1002424350, 1008987269, 1015242840,
    1021189159, 1026824413, 1032146887, 1037154959, 1041847103, 1046221891,
    1050277989, 1054014162, 1057429273, 1060522280, 1063292242, 1065738315,
    1067859754, 1069655912, 1071126243, 1072270298, 1073087729, 1073578288,
    1073741824,
};

long long trig_sin(int degrees) {
  int d = degrees % 360;
  if (d < 0) d += 360;
  if (d <= 90) return SIN_TABLE[d];
  if (d <= 180) return SIN_TABLE[180 - d];
  if (d <= 270) return -SIN_TABLE[d - 180];
  return -SIN_TABLE[360 - d];
}

long long trig_cos(int degrees) { return trig_sin(90 - degrees % 360); }

static int trig_step(int v, int r, long long unit) {
  constexpr long long ONE = 1LL << TRIG_ONE_SHIFT;
  // Integer division truncates toward zero, like the conversion of the real value to int.
  return static_cast<int>((v * ONE + r * unit) / ONE);
}

int trig_step_cos(int v, int r, int degrees) { return trig_step(v, r, trig_cos(degrees)); }
int trig_step_sin(int v, int r, int degrees) { return trig_step(v, r, trig_sin(degrees)); }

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
  const int w_less_sw = map.width * (map.num_col - 1) / map.num_col;   // truncated (w - sw)
  const int h_less_sh = map.height * (map.num_row - 1) / map.num_row;  // truncated (h - sh)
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
  int n = (map.width / (map.num_col * d)) * (map.height / (map.num_row * d));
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
      bool fixed = (r == 0 || r == nr - 1) && (c == 0 || c == nc / 2 || c == nc - 1);
      bool node = fixed || gen_rand() % 4 == 1;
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
      // px + bw > sw - 1, in whole numbers: (px + bw) x num_col > width - num_col
      int xe = (px + bw) * map.num_col > map.width - map.num_col ? sec_w_minus(1) : px + bw;
      int ye = (py + bh) * map.num_row > map.height - map.num_row ? sec_h_minus(1) : py + bh;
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

void street() {
  clear_invert_map();
  const int nr = map.num_row, nc = map.num_col;
  int rows[3], cols[3];
  for (int &r : rows) r = gen_rand() % nr;
  for (int &c : cols) c = gen_rand() % nc;
  const int half = band_half();

  for (int r : rows) {
    int ax, ay, bx, by;
    center(r, 0, &ax, &ay);
    center(r, nc - 1, &bx, &by);
    rectfill(map.bitmap, ax, ay - half, bx, by + half, MAP_COLOR_FREE);
    for (int i = gen_rand() % 2; i < nc; i += 2) {
      center(r, i, &ax, &ay);
      int k = gen_rand() % 3;
      if (r != 0 && (k == 0 || k == 2)) {
        int u = gen_rand() % r;
        center(u, i, &bx, &by);
        rectfill(map.bitmap, ax - half, ay, bx + half, by, MAP_COLOR_FREE);
      }
      if (r != nr - 1 && (k == 1 || k == 2)) {
        // the twin of the upward branch: uniform among the rows below
        int t = r + 1 + gen_rand() % (nr - 1 - r);
        center(t, i, &bx, &by);
        rectfill(map.bitmap, ax - half, ay, bx + half, by, MAP_COLOR_FREE);
      }
    }
  }

  for (int c : cols) {
    int ax, ay, bx, by;
    center(0, c, &ax, &ay);
    center(nr - 1, c, &bx, &by);
    rectfill(map.bitmap, ax - half, ay, bx + half, by, MAP_COLOR_FREE);
    for (int j = gen_rand() % 2; j < nr; j += 2) {
      center(j, c, &ax, &ay);
      int k = gen_rand() % 3;
      if (c != 0 && (k == 0 || k == 2)) {
        int u = gen_rand() % c;
        center(j, u, &bx, &by);
        rectfill(map.bitmap, ax, ay - half, bx, by + half, MAP_COLOR_FREE);
      }
      if (c != nc - 1 && (k == 1 || k == 2)) {
        int t = c + 1 + gen_rand() % (nc - 1 - c);
        center(j, t, &bx, &by);
        rectfill(map.bitmap, ax - half, ay - half, bx, by + half, MAP_COLOR_FREE);
      }
    }
  }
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
