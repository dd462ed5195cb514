// The drawing routines: every routine at every size and grid, fixed-seed output, and the structure each
// routine promises.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "mapgen/draw.h"
#include "mapgen/gen.h"
#include "tools/map_measure.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

enum { F_RAND = 0, F_BIG_QUAD, F_BOXES, F_BUBBLES, F_CIRCLES, F_CIRCUIT, F_HOLE, F_LINES, F_RAND_BOX,
       F_RAND_POLY, F_RAND_POLY_CUT, F_STREET, F_WORMS };

struct Output {
  std::string out;
  std::string err;
};

Output make_map(int size, int grid, int fn, std::uint32_t seed, const char *name = "t.bmp") {
  mapgen_start_library();
  gen_srand(seed);
  CaptureStdout();
  CaptureStderr();
  map_generator(name, size, grid, fn);
  Output r;
  r.out = GetCapturedStdout();
  r.err = GetCapturedStderr();
  return r;
}

int count_of(const std::string &text, const std::string &what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
  return n;
}

// Number of draws a call made: the first value drawn after it, looked up in the sequence from the seed.
template <class F>
int draws_of(std::uint32_t seed, F call) {
  gen_srand(seed);
  call();
  int next = gen_rand();
  gen_srand(seed);
  for (int i = 0; i < 100000; i++)
    if (gen_rand() == next) return i;
  return -1;
}

// What each routine promises: a wall frame all round, and one connected free area.
struct Promise {
  bool framed;
  bool connected;
};
const Promise PROMISES[FUNC_COUNT] = {
    {false, false},  // rand_func: whatever it picks
    {true, true},    // big_quad: the quad keeps two pixels from the frame
    {true, true},    // boxes: gaps between boxes and a lane inside the frame
    {false, false},  // bubbles: rings reach the edge, cores cut pockets
    {true, false},   // circles
    {true, true},    // circuit: pipes join every node, frame redrawn
    {false, false},  // hole: framed only when sections are large enough (below)
    {false, true},   // lines: bands cross each other; they run into the last row
    {true, true},    // rand_box: each box stays inside its section
    {true, false},   // rand_poly
    {false, false},  // rand_poly_cut: bands run into the last row
    {true, true},    // street: every street row crosses every street column
    {true, false},   // worms
};

TEST(MapGenDraw, EveryRoutineSizeAndGridWritesAValidMap) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() /
                        ("qxmapgen_draw_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(dir);
  const std::string file = (dir / "m.bmp").string();
  for (int f = 0; f < FUNC_COUNT; f++) {
    for (int s = 0; s < MAP_SIZE_COUNT; s++) {
      for (int g = 1; g < MAP_GRID_COUNT; g++) {
        for (std::uint32_t seed = 1; seed <= 3; seed++) {
          SCOPED_TRACE(std::string(func[f].name) + " size " + std::to_string(s) + " grid " + std::to_string(g) +
                       " seed " + std::to_string(seed));
          make_map(s, g, f, seed, file.c_str());
          Cells c;
          if (seed == 1) {
            ASSERT_EQ(save_map(), 1);
            BmpFile bmp = read_bmp(file);
            ASSERT_TRUE(bmp.ok) << bmp.why;
            EXPECT_EQ(bmp.cells.w, map_size[s].w);
            EXPECT_EQ(bmp.cells.h, map_size[s].h);
            ASSERT_EQ(bmp.palette_entries, 256);
            // greys from black to white in 64 steps of four entries
            EXPECT_EQ(bmp.palette[0], 0);
            EXPECT_EQ(bmp.palette[4 * 255], 255);
            for (int i = 0; i < 256; i++) {
              const int v = bmp.palette[4 * i];
              EXPECT_EQ(bmp.palette[4 * i + 1], v);
              EXPECT_EQ(bmp.palette[4 * i + 2], v);
              EXPECT_EQ(v, bmp.palette[4 * (i & ~3)]) << i;
              if (i >= 4) {
                EXPECT_LT(bmp.palette[4 * (i - 4)], v) << i;
              }
            }
            c = bmp.cells;
          } else {
            c = cells_of_map();
          }
          ASSERT_TRUE(only_wall_and_free(c));
          EXPECT_GT(free_count(c), 0);
          const bool big_sections = sec_w_minus(5) >= 5 && sec_h_minus(5) >= 5;
          if (PROMISES[f].framed || (f == F_HOLE && big_sections)) {
            EXPECT_TRUE(framed(c));
          }
          if (PROMISES[f].connected) {
            EXPECT_EQ(free_areas(c), 1);
          }
        }
      }
    }
  }
  fs::remove_all(dir);
}

TEST(MapGenDraw, SameSeedSameMap) {
  for (int f = 0; f < FUNC_COUNT; f++) {
    for (int s : {0, 3, 5}) {
      for (int g : {0, 1, 5, 9}) {
        make_map(s, g, f, 1234);
        std::uint32_t first = cells_hash(cells_of_map());
        make_map(s, g, f, 1234);
        EXPECT_EQ(cells_hash(cells_of_map()), first) << func[f].name << " size " << s << " grid " << g;
      }
    }
    // and other seeds give other maps
    make_map(3, 3, f, 1);
    std::uint32_t a = cells_hash(cells_of_map());
    make_map(3, 3, f, 2);
    EXPECT_NE(cells_hash(cells_of_map()), a) << func[f].name;
  }
}

// Pinned maps: every build on every machine draws these (the worms pin the doubles that decide a pixel).
// The hashes were taken from the code's own output: a change detector, not a proof of the drawing.
TEST(MapGenDraw, PinnedMaps) {
  const std::uint32_t golden[FUNC_COUNT] = {
      588840692u,  3824701732u, 499404433u,  3335607348u, 1875494356u, 3134523290u, 1657558532u,
      1779063368u, 1611899408u, 3486264800u, 1805524644u, 228645123u,  3112406021u,
  };
  for (int f = 0; f < FUNC_COUNT; f++) {
    make_map(2, 3, f, 20261226);
    EXPECT_EQ(cells_hash(cells_of_map()), golden[f]) << func[f].name;
  }
}

TEST(MapGenDraw, CircuitOnTheSmallestGrid) {
  Output r = make_map(3, 1, F_CIRCUIT, 9);
  std::size_t body = r.out.find("Function: (5) circuit");
  ASSERT_NE(body, std::string::npos);
  std::string lines = r.out.substr(r.out.find('\n', body) + 1);
  lines = lines.substr(0, lines.find("Name:"));
  EXPECT_EQ(lines,
            "FRONT: 0, 0 ---- 1, 0\n"
            "BACK: 0, 2 ---- 1, 2\n"
            "row == 0, count[0] = 3\n"
            "count[tor]/2 == 3/2 == 1\n"
            "pipe= 0, 1 --- 1, 1\n"
            "row == 1, count[1] = 3\n");
  Cells c = cells_of_map();
  EXPECT_TRUE(framed(c));
  // all six nodes are free at their centres
  for (int row = 0; row < 2; row++)
    for (int col = 0; col < 3; col++) {
      int x, y;
      section_center(&x, &y, row, col);
      EXPECT_EQ(c.at(x, y), MAP_COLOR_FREE);
    }
  EXPECT_EQ(r.err, "");
}

TEST(MapGenDraw, RandPolyOnTinySectionsWarnsAndStillDraws) {
  Output r = make_map(0, 9, F_RAND_POLY, 4);
  const int vertices = 2 * (18 + 26 - 2);
  EXPECT_EQ(count_of(r.err, "for rand_num(5, 0), max must be > min.\n"), 2 * vertices);
  EXPECT_EQ(r.err.size(), 2u * vertices * std::string("for rand_num(5, 0), max must be > min.\n").size());
  Cells c = cells_of_map();
  // every vertex sits on its section's top-left pixel, so the wall polygon covers the inner sections
  EXPECT_LT(free_count(c), 128 * 95 / 2);
  EXPECT_EQ(c.at(64, 47), MAP_COLOR_WALL);
}

TEST(MapGenDraw, RandFuncPicksEveryRoutineAndKeepsItsRecord) {
  std::vector<int> picked(FUNC_COUNT, 0);
  for (std::uint32_t seed = 0; seed < 300; seed++) {
    Output r = make_map(0, 2, F_RAND, seed);
    std::size_t p = r.out.find("Random Function:  ");
    ASSERT_NE(p, std::string::npos);
    int k = std::stoi(r.out.substr(p + 18, 2));
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 12);
    picked[static_cast<std::size_t>(k)]++;
    char line[160];
    std::snprintf(line, sizeof line, "Random Function:  %2d) %s\t%s\n", k, func[k].name, func[k].desc);
    EXPECT_EQ(r.out.compare(p, std::strlen(line), line), 0) << r.out;
    EXPECT_EQ(count_of(r.out, "Function: (0) rand_func\tPicks a random function.\n"), 2);
    EXPECT_EQ(map.func_id, 0);
    EXPECT_EQ(map.color, k == F_HOLE ? 255 : 0) << func[k].name;
  }
  for (int k = 1; k < FUNC_COUNT; k++) EXPECT_GT(picked[static_cast<std::size_t>(k)], 0) << func[k].name;
}

TEST(MapGenDraw, HoleLeavesTheFillColourFree) {
  make_map(3, 4, F_HOLE, 3);
  EXPECT_EQ(map.color, 255);
  for (int f = 1; f < FUNC_COUNT; f++) {
    if (f == F_HOLE) continue;
    make_map(3, 4, f, 3);
    EXPECT_EQ(map.color, 0) << func[f].name;
  }
}

TEST(MapGenDraw, BoxesWithOnlyOddDrawsStayFree) {
  // A seed whose first six draws are odd: no section of the 2 x 3 grid gets a box.
  std::uint32_t seed = 0;
  for (;; seed++) {
    gen_srand(seed);
    bool odd = true;
    for (int i = 0; i < 6; i++) odd &= gen_rand() % 2 == 1;
    if (odd) break;
  }
  make_map(3, 1, F_BOXES, seed);
  Cells c = cells_of_map();
  EXPECT_TRUE(framed(c));
  EXPECT_EQ(free_count(c), 318 * 238);
}

TEST(MapGenDraw, CutDrawsOneBandPerTwoColumnsAndRows) {
  mapgen_start_library();
  for (int g = 1; g < MAP_GRID_COUNT; g++) {
    make_map(4, g, F_BOXES, 1);
    const int bands = 2 * ((map.num_col + 1) / 2) + 2 * ((map.num_row + 1) / 2);
    EXPECT_EQ(draws_of(77, [] { lines(); }), bands) << "grid " << g;
    CaptureStderr();
    int poly = draws_of(77, [] { rand_poly(); });
    int poly_cut = draws_of(77, [] { rand_poly_cut(); });
    GetCapturedStderr();
    EXPECT_EQ(poly_cut - poly, bands) << "grid " << g;
  }
}

TEST(MapGenDraw, FilledLooksAheadOnlyAfterTheFirstStep) {
  make_map(3, 1, F_BOXES, 1);
  clear_map();
  // In the middle of the free map nothing is hit; near the frame the full circle is.
  EXPECT_EQ(filled(160, 120, 10, 0, 0, 0), 0);
  EXPECT_EQ(filled(8, 120, 10, 0, 0, 0), 1);
  // Heading east (0 degrees), the frame lies behind: the half circle ahead misses it.
  EXPECT_EQ(filled(8, 120, 10, 0, 0, 1), 0);
  EXPECT_EQ(filled(8, 120, 10, 180, 0, 1), 1);
  // Points outside the bitmap never match.
  EXPECT_EQ(filled(-50, -50, 10, 0, 0, 0), 0);
  EXPECT_EQ(filled(-50, -50, 10, 0, 255, 0), 0);
}

// A worm's step is the double expression truncated (v + r x cos(a x pi / 180)); at multiples of 30
// degrees its last bit moves the pixel, and every machine must move it alike.
TEST(MapGenDraw, WormStepsAsTheDoubleExpression) {
  struct {
    int v, r, deg, cos_step, sin_step;
  } cases[] = {
      // the double's cos(270) is -1.8e-16, sin(630) -1.5e-15, cos(90) +6e-17: off the whole number
      {5, 5, 270, 4, 0},     {10, 6, 270, 9, 4},    {-1, 15, 90, 0, 14},   {40, 15, 630, 39, 25},
      // whole and half values that stay put
      {3, 6, 60, 6, 8},      {-2, 6, 240, -5, -7},  {4, 10, 30, 12, 9},    {100, 10, 30, 108, 105},
      {10, 6, 0, 16, 10},    {10, 6, 180, 4, 10},   {8, 12, 450, 8, 20},   {2, 5, -90, 2, -3},
      {1, 7, 330, 7, -2},
      // ordinary angles
      {0, 14, 725, 13, 1},   {-1, 1, 100, -1, 0},   {12, 14, 37, 23, 20},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(trig_step_cos(c.v, c.r, c.deg), c.cos_step) << c.v << " " << c.r << " " << c.deg;
    EXPECT_EQ(trig_step_sin(c.v, c.r, c.deg), c.sin_step) << c.v << " " << c.r << " " << c.deg;
  }
  // Every angle worms reach (headings -210 to 555, checks 180 either side), radii 5 to 15: the pinned
  // doubles are the library's values to the last bits, and away from multiples of 30 no product comes
  // near a whole number, so no machine's cos can move a pixel there.
  for (int a = -390; a < 735; a++) {
    const double rad = a * 3.14159265358979323846 / 180;
    EXPECT_NEAR(deg_cos(a), std::cos(rad), 5e-16) << a;
    EXPECT_NEAR(deg_sin(a), std::sin(rad), 5e-16) << a;
    if (a % 30 == 0) continue;
    for (int r = 5; r <= 15; r++) {
      const double pc = r * deg_cos(a), ps = r * deg_sin(a);
      ASSERT_GT(std::fabs(pc - std::round(pc)), 1e-4) << a << " " << r;
      ASSERT_GT(std::fabs(ps - std::round(ps)), 1e-4) << a << " " << r;
    }
  }
}

}  // namespace
