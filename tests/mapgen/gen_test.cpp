// The generator's record, geometry, random numbers, allocation helpers and number reading.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "mapgen/args.h"
#include "mapgen/gen.h"
#include "tools/map_measure.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Fills the global map record that the geometry functions read, and throws the printed text away.
// The seed is set first because the generator draws from it. Call this before a test starts its
// own capture, since gtest allows one capture per stream at a time.
void make_map(int size, int grid, int fn, std::uint32_t seed = 1) {
  mapgen_start_library();
  gen_srand(seed);
  CaptureStdout();
  CaptureStderr();
  map_generator("t.bmp", size, grid, fn);
  GetCapturedStdout();
  GetCapturedStderr();
}

TEST(MapGenGeometry, GridOneOn320x240) {
  make_map(3, 1, 1);
  EXPECT_FLOAT_EQ(map.sec_width, 320.0f / 3.0f);
  EXPECT_FLOAT_EQ(map.sec_height, 120.0f);
  int x, y;
  section_center(&x, &y, 0, 1);
  // The section's left edge is truncated before half a width is added: 320/3 = 106.67 becomes 106,
  // and 106 + 53.33 = 159.33 gives 159, not the 160 in the middle of the map.
  EXPECT_EQ(x, 159);
  EXPECT_EQ(y, 60);
  offset(&x, &y, 1, 2);
  EXPECT_EQ(x, 213);
  EXPECT_EQ(y, 120);
  int r, c;
  // Sections are numbered row by row, so with three columns number 5 is row 5 / 3 = 1 and column 5
  // % 3 = 2.
  section_rc(&r, &c, 5);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(c, 2);
}

// The pixel geometry is computed in whole numbers; for every size and grid of the tables it gives the
// same pixels as the truncated float expressions the record's float section sizes describe.
TEST(MapGenGeometry, WholeNumbersMatchTheFloatSectionSizes) {
  for (int s = 0; s < MAP_SIZE_COUNT; s++) {
    // Grid 0 asks for a random grid, so the table's own grids start at 1.
    for (int g = 1; g < MAP_GRID_COUNT; g++) {
      make_map(s, g, 1);
      // Volatile makes each use read the stored single-precision value again, so the compiler
      // cannot work with a value it kept in higher precision.
      volatile float sw = map.sec_width, sh = map.sec_height;
      SCOPED_TRACE("size " + std::to_string(s) + " grid " + std::to_string(g));
      // The bound is inclusive in order to cover the right edge of the last column as well.
      for (int c = 0; c <= map.num_col; c++) {
        EXPECT_EQ(sec_left(c), static_cast<int>(c * sw));
        if (c > 0) {
          EXPECT_EQ(sec_left(c) - 1, static_cast<int>(c * sw - 1));
        }
      }
      for (int r = 0; r <= map.num_row; r++) {
        EXPECT_EQ(sec_top(r), static_cast<int>(r * sh));
        if (r > 0) {
          EXPECT_EQ(sec_top(r) - 1, static_cast<int>(r * sh - 1));
        }
      }
      for (int r = 0; r < map.num_row; r++)
        for (int c = 0; c < map.num_col; c++) {
          int x, y;
          section_center(&x, &y, r, c);
          EXPECT_EQ(x, static_cast<int>(static_cast<int>(c * sw) + sw * 0.5f));
          EXPECT_EQ(y, static_cast<int>(static_cast<int>(r * sh) + sh * 0.5f));
        }
      // On the smallest map with the finest grid a section is 128/26 = 4.92 wide, so a margin of 5
      // gives -0.08. The cast truncates towards zero, and the whole-number version must also give
      // 0, not -1.
      for (int m = 0; m <= 5; m++) {
        EXPECT_EQ(sec_w_minus(m), static_cast<int>(sw - m));
        EXPECT_EQ(sec_h_minus(m), static_cast<int>(sh - m));
      }
      // big_quad's corners and boxes' near edges
      const int w = map.width, h = map.height;
      for (int c = 0; c < map.num_col; c++) EXPECT_EQ(sec_left(c) + 1, static_cast<int>(c * sw + 1));
      for (int r = 0; r < map.num_row; r++) EXPECT_EQ(sec_top(r) + 1, static_cast<int>(r * sh + 1));
      EXPECT_EQ(sec_w_minus(0) + 1, static_cast<int>(sw + 1));
      EXPECT_EQ(sec_h_minus(0) + 1, static_cast<int>(sh + 1));
      // The last column's edge measured from the right: 320 - 106.67 = 213.33 gives 213, the same
      // as two sections from the left.
      EXPECT_EQ(sec_left(map.num_col - 1), static_cast<int>(w - sw));
      EXPECT_EQ(sec_top(map.num_row - 1), static_cast<int>(h - sh));
      EXPECT_EQ(sec_left(map.num_col - 1) - 1, static_cast<int>(w - sw - 1));
      // bubbles' count for every divisor its radii can give
      for (int d = 1; d <= w; d++) {
        EXPECT_EQ(sec_w_div(d), static_cast<int>(sw / d));
        EXPECT_EQ(sec_h_div(d), static_cast<int>(sh / d));
      }
      // rand_box's clamp: a whole number exceeds sw - 1 exactly when it exceeds truncated (sw - 1)
      for (int v = 0; v <= 2 * w; v++) {
        // With sections 106.67 wide the float limit is 105.67 and the whole one 105: 106 exceeds
        // both and 105 exceeds neither.
        EXPECT_EQ(v > sw - 1, v > sec_w_minus(1));
        EXPECT_EQ(v > sh - 1, v > sec_h_minus(1));
      }
      // The max helpers divide the longer side of a section, the min helper the shorter. For
      // 106.67x120 they give 120/8 = 15, 120/4 = 30, 120/12 = 10 and 106.67/2 = 53.
      float big = sw > sh ? sw : sh, small = sw < sh ? sw : sh;
      EXPECT_EQ(sec_max_div(8), static_cast<int>(0.125f * big));
      EXPECT_EQ(sec_max_div(4), static_cast<int>(big * 0.25f));
      EXPECT_EQ(sec_max_div(12), static_cast<int>(big / 12));
      EXPECT_EQ(sec_min_div(2), static_cast<int>(0.5f * small));
    }
  }
}

TEST(MapGenGeometry, RandomPointsStayInTheirSection) {
  // 640x480 in 8 rows and 12 columns makes sections of 53.33x60. With a margin of 2, points in
  // column 0 lie between x = 2 and x = 51, both included.
  make_map(5, 4, 1);
  gen_srand(7);
  for (int i = 0; i < 500; i++) {
    int r = i % map.num_row, c = i % map.num_col, x, y;
    rand_point_section_offset(&x, &y, r, c, 2);
    EXPECT_GE(x, sec_left(c) + 2);
    EXPECT_LE(x, sec_left(c) + sec_w_minus(2));
    EXPECT_GE(y, sec_top(r) + 2);
    EXPECT_LE(y, sec_top(r) + sec_h_minus(2));
  }
}

TEST(MapGenRandom, SameSeedSameSequence) {
  gen_srand(42);
  std::vector<int> a;
  for (int i = 0; i < 100; i++) a.push_back(gen_rand());
  gen_srand(42);
  for (int i = 0; i < 100; i++) EXPECT_EQ(gen_rand(), a[static_cast<std::size_t>(i)]);
  gen_srand(43);
  int same = 0;
  for (int i = 0; i < 100; i++) same += gen_rand() == a[static_cast<std::size_t>(i)];
  // Two seeds may agree on a value by chance, so a couple of matches are allowed.
  EXPECT_LT(same, 3);
  for (int v : a) EXPECT_GE(v, 0);
  // Pinned: the sequence is the same on every machine and in every build.
  gen_srand(1);
  EXPECT_EQ(gen_rand(), 778587302);
}

TEST(MapGenRandom, RandNumBoundsAndWarnings) {
  gen_srand(3);
  // The first value after the seed serves as a probe: if rand_num drew a number, the next gen_rand
  // would return the second value instead.
  const int next = gen_rand();
  gen_srand(3);
  CaptureStderr();
  EXPECT_EQ(rand_num(5, 5), 5);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(gen_rand(), next) << "rand_num(5, 5) must not draw";

  gen_srand(3);
  CaptureStderr();
  // A reversed range returns its second argument and warns, while an equal pair returns silently.
  EXPECT_EQ(rand_num(6, 5), 5);
  EXPECT_EQ(GetCapturedStderr(), "for rand_num(6, 5), max must be > min.\n");
  EXPECT_EQ(gen_rand(), next) << "rand_num(6, 5) must not draw";

  // Thirteen slots let the values 1 to 12 be used as indexes directly; slot 0 stays unused.
  std::vector<int> seen(13, 0);
  for (int i = 0; i < 2000; i++) {
    int v = rand_num(1, 12);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 12);
    seen[static_cast<std::size_t>(v)]++;
  }
  for (int v = 1; v <= 12; v++) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << v;
  // The widest range does not overflow.
  for (int i = 0; i < 100; i++) (void)rand_num(INT_MIN, INT_MAX);
}

// Reading skips leading blanks, takes one sign that must touch the digits, and stops at the first
// other character. Without digits the result is 0. Beyond the range it sticks to the nearest
// limit, so 2147483648 gives INT_MAX.
TEST(MapGenArgs, NumbersNeverOverflow) {
  struct {
    const char *text;
    int value;
  } cases[] = {
      {"3", 3},       {"  7", 7},          {"\t-2", -2},   {"+4", 4},           {"12abc", 12},
      {"abc", 0},     {"", 0},             {"- 3", 0},     {"--3", 0},          {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},            {"2147483648", INT_MAX},             {"99999999999999999999999", INT_MAX},
      {"-99999999999999999999999", INT_MIN}, {"0005", 5},
  };
  for (const auto &c : cases) EXPECT_EQ(parse_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(MapGenAlloc, ZeroSizesAreRefused) {
  CaptureStderr();
  EXPECT_EQ(create_array(0, 4), nullptr);
  EXPECT_EQ(create_array(3, 0), nullptr);
  EXPECT_EQ(create_grid(0, 3, 1), nullptr);
  EXPECT_EQ(create_grid(2, 3, 0), nullptr);
  void **g = create_grid(2, 3, 1);
  ASSERT_NE(g, nullptr);
  delete_grid(g, 2);
  void **lone = create_grid(1, 1, 1);
  // With 0 rows delete_grid warns and frees just the table, so the single row has to be released
  // first or it would leak.
  std::free(lone[0]);
  delete_grid(lone, 0);  // frees the table alone
  // The five messages come in call order; freeing the proper 2 x 3 grid adds none.
  EXPECT_EQ(GetCapturedStderr(),
            "can't create an array of 0 length. [0](4)\n"
            "can't create an array of 0 length. [3](0)\n"
            "can't create grid with 0 dimenson/size [0][3](1).\n"
            "can't create grid with 0 dimenson/size [2][3](0).\n"
            "can't free grid with 0 rows.\n");
}

TEST(MapGenRecord, RecordAndPrints) {
  mapgen_start_library();
  gen_srand(5);
  CaptureStdout();
  // A null name selects the default file name, and grid 0 a random grid.
  map_generator(nullptr, 0, 0, 2);
  std::string out = GetCapturedStdout();
  EXPECT_STREQ(map.filename, "qxmap.bmp");
  EXPECT_EQ(map.width, 128);
  EXPECT_EQ(map.height, 95);
  EXPECT_EQ(map.color, 0);
  EXPECT_EQ(map.func_id, 2);
  bool listed = false;
  for (int g = 1; g < MAP_GRID_COUNT; g++)
    listed |= map.num_row == map_grid_size[g].rows && map.num_col == map_grid_size[g].cols;
  EXPECT_TRUE(listed) << "a grid of 0 picks one of the table";
  EXPECT_EQ(out.rfind("map.filename = qxmap.bmp\nGenerating random map using:\n\t 2)  boxes\tA bunch of boxes of the same size.\n"
                      "Name:     qxmap.bmp\nSize:     128x95\n",
                      0),
            0u)
      << out;
  EXPECT_NE(out.find("Function: (2) boxes\tA bunch of boxes of the same size.\n"), std::string::npos);
}

// Each statement runs in a child process, so its exit does not end the test program, and the
// expected text is matched against the child's standard error. The command line clamps sizes and
// grids, but a direct call with a value just past the range ends with code 1.
TEST(MapGenRecordDeathTest, SettingsOutOfRangeAreFatal) {
  mapgen_start_library();
  EXPECT_EXIT(map_generator("x.bmp", 6, 1, 1), testing::ExitedWithCode(1), "fatal error: invalid size 6, must be 0-5\n");
  EXPECT_EXIT(map_generator("x.bmp", -1, 1, 1), testing::ExitedWithCode(1), "fatal error: invalid size -1, must be 0-5\n");
  EXPECT_EXIT(map_generator("x.bmp", 0, 10, 1), testing::ExitedWithCode(1),
              "fatal error: invalid grid_size 10, must be 1-9 or 0\n");
  EXPECT_EXIT(map_generator("x.bmp", 0, 1, 13), testing::ExitedWithCode(1),
              "fatal error: invalid func_id 13, must be 0-12\n");
  EXPECT_EXIT(map_generator("x.bmp", 0, 1, -2), testing::ExitedWithCode(1),
              "fatal error: invalid func_id -2, must be 0-12\n");
}

}  // namespace
