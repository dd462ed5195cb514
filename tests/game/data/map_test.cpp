#include "game/data/map.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data/dat.h"
#include "game/data/datcheck.h"
#include "tests/support/data_util.h"

namespace {

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qx_data_test_init();
    qx_dat_reset();
    qx_map_reset();
  }
  // The received and the random map belong to the map module once set.
  void TearDown() override {
    for (int i = 0; i < RAW_MAP_NUMBER; i++) qx_map_free_raw(RAW_MAP[i]);
    qx_dat_reset();
    qx_map_reset();
    EXPECT_EQ(BIG_DATA_BOTTOM, 0) << "the converter must give its pool buffer back";
  }
  // Puts maps into the tables as the loader would.
  void add(qx_map_raw *m) {
    ASSERT_NE(m, nullptr);
    RAW_MAP[RAW_MAP_NUMBER] = RAW_MAP_ORDERED[RAW_MAP_NUMBER] = m;
    RAW_MAP_NUMBER++;
  }
};

int count_pixels(BITMAP *b, int c) {
  int n = 0;
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++) n += b->line[y][x] == c;
  return n;
}

struct conversion_case {
  const char *what;
  int w, h;
  std::function<int(int, int)> pixel;
  bool converted;
  int crop_w, crop_h;
};

TEST_F(MapTest, PictureConversionTable) {
  const conversion_case cases[] = {
      {"all bright: no wall", 50, 50, [](int, int) { return 1; }, false, 0, 0},
      {"dark pixels span 3 columns", 60, 60, [](int x, int) { return (x >= 10 && x < 13) ? 0 : 1; }, false, 0, 0},
      {"40 x 40 border", 40, 40, [](int x, int y) { return (x == 0 || y == 0 || x == 39 || y == 39) ? 0 : 1; },
       true, 40, 40},
      {"34 x 34: 1024 inside cells", 34, 34,
       [](int x, int y) { return (x == 0 || y == 0 || x == 33 || y == 33) ? 0 : 1; }, true, 34, 34},
      {"33 x 33: 961 inside cells", 33, 33,
       [](int x, int y) { return (x == 0 || y == 0 || x == 32 || y == 32) ? 0 : 1; }, false, 0, 0},
      {"bright margin is cropped away", 50, 46,
       [](int x, int y) { return (x >= 5 && x <= 44 && y >= 3 && y <= 42 && (x == 5 || x == 44 || y == 3 || y == 42)) ? 0 : 1; },
       true, 40, 40},
      {"grey entries follow the brightness threshold", 40, 40,
       [](int x, int y) { return (x == 0 || y == 0 || x == 39 || y == 39) ? 2 : 3; }, true, 40, 40},
  };
  PALETTE pal;
  qx_grey_palette(pal);
  for (const conversion_case &c : cases) {
    SCOPED_TRACE(c.what);
    qx_map_raw *m = qx_map_archive_raw_bmp(qx_picture(c.w, c.h, c.pixel), pal, "case");
    ASSERT_EQ(m != nullptr, c.converted);
    if (!m) continue;
    int size;
    short w, h;
    qx_serial_get_map_header(m, &size, &w, &h);
    EXPECT_EQ(w, c.crop_w);
    EXPECT_EQ(h, c.crop_h);
    EXPECT_TRUE(qx_map_check_raw(m, static_cast<size_t>(qx_map_raw_length(m))));
    qx_map_free_raw(m);
  }
}

TEST_F(MapTest, WallThresholdIsHalfTheBrightestValue) {
  // 6r + 3g + b > 315 is free: (30, 30, 45) gives 315 (wall), (30, 30, 46) gives 316 (free).
  PALETTE pal;
  qx_grey_palette(pal);
  pal[2] = RGB{30, 30, 45, 0};
  pal[3] = RGB{30, 30, 46, 0};
  auto pic = [](int inside) {
    return qx_picture(40, 40, [inside](int x, int y) { return (x == 0 || y == 0 || x == 39 || y == 39) ? 0 : inside; });
  };
  qx_map_raw *as_wall = qx_map_archive_raw_bmp(pic(2), pal, "a");
  EXPECT_EQ(as_wall, nullptr);
  qx_map_raw *as_free = qx_map_archive_raw_bmp(pic(3), pal, "b");
  ASSERT_NE(as_free, nullptr);
  qx_map_free_raw(as_free);
}

TEST_F(MapTest, BodyRunsAcrossRowsAndSplitAt127) {
  // 302 x 40 border: each inside row is 300 free cells, written -127 -127 -46; the walls at the
  // end of one row and the start of the next form one run of 2.
  qx_map_raw *m = qx_framed_map(302, 40);
  ASSERT_NE(m, nullptr);
  const signed char *b = qx_map_body(m);
  int size;
  qx_serial_get_map_header(m, &size, nullptr, nullptr);
  // First row (302 walls) plus the first wall of row 1: 303 = 127 + 127 + 49.
  EXPECT_EQ(b[0], 127);
  EXPECT_EQ(b[1], 127);
  EXPECT_EQ(b[2], 49);
  EXPECT_EQ(b[3], -127);
  EXPECT_EQ(b[4], -127);
  EXPECT_EQ(b[5], -46);
  EXPECT_EQ(b[6], 2);
  EXPECT_EQ(b[size - 1], 0);
  qx_map_free_raw(m);
}

TEST_F(MapTest, EnclosedPocketBecomesWallEverywhere) {
  // A bright 10 x 10 pocket inside a dark ring in the middle of a 60 x 60 field.
  PALETTE pal;
  qx_grey_palette(pal);
  auto pixel = [](int x, int y) {
    if (x == 0 || y == 0 || x == 59 || y == 59) return 0;
    if (x >= 24 && x <= 35 && y >= 24 && y <= 35) return (x == 24 || x == 35 || y == 24 || y == 35) ? 0 : 1;
    return 1;
  };
  qx_map_raw *m = qx_map_archive_raw_bmp(qx_picture(60, 60, pixel), pal, "pocket");
  add(m);
  qx_bmp_ptr cells(qx_map_decode_cells(m));
  ASSERT_TRUE(cells);
  for (int y = 25; y <= 34; y++)
    for (int x = 25; x <= 34; x++) ASSERT_EQ(cells->line[y][x], 0) << x << "," << y;
  int zoom = 0;
  qx_bmp_ptr bi(qx_map_create_bicolor(0, 7, 9, 0, 0, 0, 0, &zoom));
  ASSERT_TRUE(bi);
  EXPECT_EQ(zoom, 1);
  EXPECT_EQ(bi->line[30][30], 7);
  EXPECT_EQ(bi->line[10][10], 9);
  EXPECT_EQ(count_pixels(bi.get(), 9), 58 * 58 - 12 * 12);
}

TEST_F(MapTest, AreasJoinedAtACornerCountAsOne) {
  // Two rooms of 512 cells each, touching only corner to corner: 1024 together.
  PALETTE pal;
  qx_grey_palette(pal);
  auto pixel = [](int x, int y) {
    bool a = x >= 1 && x <= 32 && y >= 1 && y <= 16;
    bool b = x >= 33 && x <= 64 && y >= 17 && y <= 32;
    return (a || b) ? 1 : 0;
  };
  qx_map_raw *m = qx_map_archive_raw_bmp(qx_picture(66, 34, pixel), pal, "corner");
  ASSERT_NE(m, nullptr);
  add(m);
  int zoom;
  qx_bmp_ptr bi(qx_map_create_bicolor(0, 1, 2, 0, 0, 0, 0, &zoom));
  ASSERT_TRUE(bi);
  EXPECT_EQ(count_pixels(bi.get(), 2), 1024);
}

TEST_F(MapTest, PlayabilityFrameAndCount) {
  // All free: the frame turns the border to wall, leaving (w-2) x (h-2) reachable cells.
  for (int side : {34, 33}) {
    qx_bmp_ptr cells(qx_picture(side, side, [](int, int) { return 2; }));
    EXPECT_EQ(check_if_playable(cells.get()), side == 34 ? 1 : 0) << side;
    EXPECT_EQ(cells->line[0][5], 0);
    EXPECT_EQ(cells->line[5][side - 1], 0);
    EXPECT_EQ(cells->line[5][5], 1);
  }
  qx_bmp_ptr walls(qx_picture(40, 40, [](int, int) { return 0; }));
  EXPECT_EQ(check_if_playable(walls.get()), 0);
  // A corridor winding down and up through 40 columns needs a sweep pair per column; every
  // free cell must still be reached.
  qx_bmp_ptr winding(qx_picture(81, 40, [](int x, int y) {
    if (y < 1 || y > 38 || x < 1 || x > 79) return 0;
    if (x % 2 == 1) return 2;
    bool bottom = (x / 2) % 2 == 1;
    return (bottom ? y == 38 : y == 1) ? 2 : 0;
  }));
  const int free_cells = count_pixels(winding.get(), 2);
  EXPECT_EQ(free_cells, 40 * 38 + 39);
  EXPECT_EQ(check_if_playable(winding.get()), 1);
  EXPECT_EQ(count_pixels(winding.get(), 1), free_cells);
}

TEST_F(MapTest, NamesOfConvertedPictures) {
  PALETTE pal;
  qx_grey_palette(pal);
  qx_map_raw *a = qx_map_archive_raw_bmp(qx_framed_picture(40, 40), pal, "custom/map/a.bmp");
  qx_map_raw *rejected = qx_map_archive_raw_bmp(qx_framed_picture(20, 20), pal, "custom/map/b.bmp");
  qx_map_raw *c = qx_map_archive_raw_bmp(qx_framed_picture(40, 40), pal, "custom/map/c.bmp");
  qx_map_raw *r = qx_map_archive_raw_bmp(qx_framed_picture(40, 40), pal, "qxmapgen");
  qx_map_raw *d = qx_map_archive_raw_bmp(qx_framed_picture(40, 40), pal, "custom/map/d.bmp");
  ASSERT_TRUE(a && c && r && d);
  EXPECT_EQ(rejected, nullptr);
  add(a);
  add(c);
  add(d);
  const std::string first = qx_map_get_readable_name(0, 0, 0);
  ASSERT_EQ(first.rfind("Custom map ", 0), 0u);
  const int n = std::atoi(first.c_str() + 11);
  EXPECT_EQ(std::string(qx_map_get_readable_name(1, 0, 0)), "Custom map " + std::to_string(n + 1));
  EXPECT_EQ(std::string(qx_map_get_readable_name(2, 0, 0)), "Custom map " + std::to_string(n + 2));
  EXPECT_EQ(std::string(qx_map_get_system_name(1, 0, 0)), "c");
  QX_RANDOM_RAW_MAP = r;
  EXPECT_EQ(std::string(qx_map_get_readable_name(0, 0, 1)), "Random map");
  EXPECT_EQ(std::string(qx_map_get_system_name(0, 0, 1)), "qxmapgen");
}

TEST_F(MapTest, NamesAreCutAndAlwaysTerminated) {
  qx_map_raw *m = qx_framed_map(40, 40);
  ASSERT_NE(m, nullptr);
  std::memset(m->system_name, 'S', sizeof m->system_name);
  qx_map_set_readable_name(m, "A readable name that is longer than thirty-two characters");
  add(m);
  EXPECT_EQ(std::string(qx_map_get_system_name(0, 0, 0)), std::string(16, 'S'));
  EXPECT_EQ(std::string(qx_map_get_readable_name(0, 0, 0)), "A readable name that is longer t");
}

TEST_F(MapTest, FileConversionTakesSystemNameBeforeFirstDot) {
  qx_temp_dir dir;
  PALETTE pal;
  qx_grey_palette(pal);
  BITMAP *pic = qx_framed_picture(40, 40);
  const std::string file = dir.file("two.dots.bmp");
  ASSERT_EQ(save_bitmap(file.c_str(), pic, pal), 0);
  destroy_bitmap(pic);
  qx_map_raw *m = qx_map_archive_raw(file.c_str());
  ASSERT_NE(m, nullptr);
  add(m);
  EXPECT_EQ(std::string(qx_map_get_system_name(0, 0, 0)), "two");
  // Not a picture, no file, a picture file cut short: no map, no crash.
  qx_write_file(dir.file("notes.bmp"), "just some text, not a bitmap");
  EXPECT_EQ(qx_map_archive_raw(dir.file("notes.bmp").c_str()), nullptr);
  EXPECT_EQ(qx_map_archive_raw(dir.file("missing.bmp").c_str()), nullptr);
  std::string bytes = qx_read_file(file);
  qx_write_file(dir.file("cut.bmp"), bytes.substr(0, bytes.size() / 2));
  qx_map_raw *cut = qx_map_archive_raw(dir.file("cut.bmp").c_str());
  qx_map_free_raw(cut);
}

TEST_F(MapTest, PictureOfAnotherDepthIsRefused) {
  BITMAP *pic = create_bitmap_ex(24, 40, 40);
  clear_to_color(pic, makecol_depth(24, 255, 255, 255));
  rect(pic, 0, 0, 39, 39, makecol_depth(24, 0, 0, 0));
  PALETTE pal;
  qx_grey_palette(pal);
  EXPECT_EQ(qx_map_archive_raw_bmp(pic, pal, "deep"), nullptr);
}

TEST_F(MapTest, TruecolourFileIsReducedByTheLoader) {
  qx_temp_dir dir;
  BITMAP *pic = create_bitmap_ex(24, 40, 40);
  clear_to_color(pic, makecol_depth(24, 250, 250, 250));
  rect(pic, 0, 0, 39, 39, makecol_depth(24, 0, 0, 0));
  PALETTE pal;
  qx_grey_palette(pal);
  ASSERT_EQ(save_bitmap(dir.file("deep.bmp").c_str(), pic, pal), 0);
  destroy_bitmap(pic);
  qx_map_raw *m = qx_map_archive_raw(dir.file("deep.bmp").c_str());
  ASSERT_NE(m, nullptr);
  short w, h;
  qx_serial_get_map_header(m, nullptr, &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 40);
  qx_map_free_raw(m);
}

TEST_F(MapTest, ZoomAndBattleSize) {
  add(qx_framed_map(100, 100));
  add(qx_framed_map(64, 48));
  struct {
    int num, min_w, min_h, zoom, w, h;
  } cases[] = {{0, 200, 150, 2, 200, 200}, {1, 200, 150, 4, 256, 192}, {0, 0, 0, 1, 100, 100}, {1, 0, 0, 1, 64, 48}};
  for (const auto &c : cases) {
    int w = 0, h = 0, zoom = 0;
    qx_map_get_res(c.num, &w, &h, 0, 0, c.min_w, c.min_h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    qx_bmp_ptr bi(qx_map_create_bicolor(c.num, 1, 2, 0, 0, c.min_w, c.min_h, &zoom));
    ASSERT_TRUE(bi);
    EXPECT_EQ(zoom, c.zoom);
    EXPECT_EQ(bi->w, c.w);
    EXPECT_EQ(bi->h, c.h);
    // Each cell becomes a zoom x zoom block: the frame is zoom pixels thick.
    EXPECT_EQ(bi->line[c.zoom - 1][c.zoom - 1], 1);
    EXPECT_EQ(bi->line[c.zoom][c.zoom], 2);
  }
}

TEST_F(MapTest, ChoiceOfTheRecord) {
  qx_map_raw *a = qx_framed_map(40, 40), *b = qx_framed_map(50, 50), *net = qx_framed_map(60, 60),
             *rnd = qx_framed_map(70, 70);
  add(a);
  add(b);
  EXPECT_EQ(qx_map_choose_raw(2, 0, 0), b);
  EXPECT_EQ(qx_map_choose_raw(-3, 0, 0), a);
  EXPECT_EQ(qx_map_choose_raw(0, 1, 1), a) << "no received and no random map yet";
  QX_RANDOM_RAW_MAP = rnd;
  EXPECT_EQ(qx_map_choose_raw(0, 1, 1), rnd);
  EXPECT_EQ(qx_map_choose_raw(0, 1, 0), a);
  QX_NETWORK_RAW_MAP = net;
  EXPECT_EQ(qx_map_choose_raw(0, 1, 1), net);
  int w = 0, h = 0;
  qx_map_get_res(1, &w, &h, 1, 0, 0, 0);
  EXPECT_EQ(w, 60);
}

TEST_F(MapTest, NoMapAtAll) {
  int zoom = 0, w = -1, h = -1;
  EXPECT_EQ(qx_map_create_bicolor(0, 1, 2, 0, 0, 0, 0, &zoom), nullptr);
  EXPECT_EQ(std::string(qx_map_get_readable_name(0, 0, 0)), "");
  qx_map_get_res(0, &w, &h, 0, 0, 0, 0);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

// The playability test as repeated forward and backward sweeps, marking in place.
void sweep_fill(BITMAP *b) {
  const int w = b->w, h = b->h;
  for (int x = 0; x < w; x++) b->line[0][x] = b->line[h - 1][x] = 0;
  for (int y = 0; y < h; y++) b->line[y][0] = b->line[y][w - 1] = 0;
  bool found = false;
  for (int y = 0; y < h && !found; y++)
    for (int x = 0; x < w && !found; x++)
      if (b->line[y][x] == 2) b->line[y][x] = 1, found = true;
  auto reach = [&](int x, int y) {
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    if (b->line[y][x] != 2) return 0;
    b->line[y][x] = 1;
    return 1;
  };
  for (int turned = 1; turned;) {
    turned = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (b->line[y][x] == 1) turned += reach(x + 1, y) + reach(x + 1, y + 1) + reach(x, y + 1) + reach(x - 1, y + 1);
    for (int y = h - 1; y >= 0; y--)
      for (int x = w - 1; x >= 0; x--)
        if (b->line[y][x] == 1) turned += reach(x - 1, y) + reach(x - 1, y - 1) + reach(x, y - 1) + reach(x + 1, y - 1);
  }
}

// The playability test marks exactly the cells that the sweeps reach, on random fields and on a
// winding corridor (the case whose sweeps take many passes).
TEST_F(MapTest, PlayabilityMarksWhatTheSweepsReach) {
  srandom(5);
  std::vector<qx_bmp_ptr> pictures;
  for (int round = 0; round < 40; round++) {
    const int w = 3 + static_cast<int>(random() % 60), h = 3 + static_cast<int>(random() % 60);
    const int density = static_cast<int>(random() % 70);
    pictures.emplace_back(qx_picture(w, h, [density](int, int) { return static_cast<int>(random() % 100) < density ? 0 : 2; }));
  }
  // A spiral corridor of width 1, turning back on itself.
  pictures.emplace_back(qx_picture(81, 81, [](int x, int y) {
    const int ring = std::min(std::min(x, y), std::min(80 - x, 80 - y));
    const bool gap = (ring % 4 == 0) ? (x == ring + 1 && y == ring) : (ring % 4 == 2 && x == 80 - ring - 1 && y == 80 - ring);
    return (ring % 2 == 0 && !gap) ? 0 : 2;
  }));
  for (qx_bmp_ptr &p : pictures) {
    qx_bmp_ptr ref(create_bitmap_ex(8, p->w, p->h));
    blit(p.get(), ref.get(), 0, 0, 0, 0, p->w, p->h);
    sweep_fill(ref.get());
    const int reached = count_pixels(ref.get(), 1);
    EXPECT_EQ(check_if_playable(p.get()), reached >= QX_MAP_MIN_REACHABLE ? 1 : 0);
    for (int y = 0; y < p->h; y++)
      ASSERT_EQ(std::memcmp(p->line[y], ref->line[y], static_cast<size_t>(p->w)), 0) << p->w << " x " << p->h << " row " << y;
  }
}

// A well-formed record of w x h wall cells.
std::string walls(int w, int h) {
  std::vector<int> body;
  for (int64_t left = int64_t(w) * h; left > 0; left -= 127) body.push_back(static_cast<int>(std::min<int64_t>(left, 127)));
  body.push_back(0);
  return qx_map_bytes(static_cast<int>(body.size()), w, h, body);
}

// A record cut, grown or lying about its sizes is refused by the checker and never read beyond
// its bytes (each candidate sits in a block of exactly its length, for the address sanitizer).
TEST_F(MapTest, CheckerRefusesMalformedRecords) {
  auto check = [](const std::string &bytes) {
    std::unique_ptr<char[]> block(new char[bytes.size() ? bytes.size() : 1]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return qx_map_check_raw(block.get(), bytes.size());
  };
  // 4 x 4: 16 cells.
  const std::string good = qx_map_bytes(3, 4, 4, {10, 6, 0});
  EXPECT_EQ(check(good), 1);
  EXPECT_EQ(check(good + "trailing"), 1) << "bytes beyond the body are ignored";
  for (size_t n = 0; n < good.size(); n++) EXPECT_EQ(check(good.substr(0, n)), 0) << "cut at " << n;
  struct {
    const char *what;
    std::string bytes;
  } bad[] = {
      {"body size 0", qx_map_bytes(0, 4, 4, {})},
      {"negative body size", qx_map_bytes(-5, 4, 4, {10, 6, 0})},
      {"body size past the end", qx_map_bytes(40, 4, 4, {10, 6, 0})},
      {"huge body size", qx_map_bytes(0x7fffffff, 4, 4, {10, 6, 0})},
      {"width 0", qx_map_bytes(3, 0, 4, {10, 6, 0})},
      {"negative height", qx_map_bytes(3, 4, -4, {10, 6, 0})},
      {"runs cover fewer cells", qx_map_bytes(3, 4, 4, {10, 5, 0})},
      {"runs cover more cells", qx_map_bytes(3, 4, 4, {10, 7, 0})},
      {"no terminating 0", qx_map_bytes(2, 4, 4, {10, 6})},
      {"0 inside the body", qx_map_bytes(4, 4, 4, {10, 0, 6, 0})},
      {"largest sizes, tiny body", qx_map_bytes(3, 32767, 32767, {-127, 127, 0})},
      // Well-formed, but too large to play: zoomed to the largest minimum area, 3 x 32767
      // cells overflow the library's int and 4 x 1024 would take 100 million pixels.
      {"3 x 32767 cells", walls(3, 32767)},
      {"2049 x 4 cells", walls(2049, 4)},
      {"4 x 1024 cells", walls(4, 1024)},
  };
  for (const auto &c : bad) EXPECT_EQ(check(c.bytes), 0) << c.what;
  for (auto [w, h] : {std::pair{2048, 2048}, {640, 480}, {128, 95}, {4, 4}, {160, 30}})
    EXPECT_EQ(check(walls(w, h)), 1) << w << " x " << h;
  EXPECT_EQ(qx_map_check_raw(nullptr, 100), 0);
  qx_map_raw *copy = qx_map_load_raw(good.data(), good.size());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(qx_record_bytes(copy), good);
  qx_map_free_raw(copy);
  EXPECT_EQ(qx_map_load_raw(good.data(), good.size() - 1), nullptr);
}

// A record too large to play that reaches the decoder unchecked (a server's map) is refused
// before any bitmap is made for it.
TEST_F(MapTest, TooLargeRecordIsRefusedAtDecoding) {
  add(qx_framed_map(40, 40));
  const std::string thin = walls(3, 32767);
  QX_NETWORK_RAW_MAP = reinterpret_cast<qx_map_raw *>(const_cast<char *>(thin.data()));
  int zoom = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_map_create_bicolor(0, 1, 2, 1, 0, 640, 480, &zoom), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Error: map too large!"), std::string::npos);
  QX_NETWORK_RAW_MAP = nullptr;  // only lent: the reset must not free it
}

// Records that reach the decoder unchecked (a server's map) still decode inside their bytes:
// a short body is completed with walls, a long one is cut.
TEST_F(MapTest, DecoderStaysInsideItsRecord) {
  const std::string short_body = qx_map_bytes(2, 40, 40, {-100, 0});
  const std::string long_body = qx_map_bytes(4, 4, 4, {-127, -127, -127, 0});
  const std::string no_end = qx_map_bytes(1, 40, 40, {-50});
  const std::string flat = qx_map_bytes(3, 0, 10, {1, 2, 0});
  for (const std::string *bytes : {&short_body, &long_body, &no_end}) {
    qx_map_raw *m = static_cast<qx_map_raw *>(std::malloc(bytes->size()));
    std::memcpy(m, bytes->data(), bytes->size());
    qx_bmp_ptr cells(qx_map_decode_cells(m));
    ASSERT_TRUE(cells);
    int free_cells = count_pixels(cells.get(), 2);
    EXPECT_EQ(free_cells, std::min(cells->w * cells->h, bytes == &no_end ? 50 : 100));
    std::free(m);
  }
  qx_map_raw *m = static_cast<qx_map_raw *>(std::malloc(flat.size()));
  std::memcpy(m, flat.data(), flat.size());
  add(m);
  int zoom;
  EXPECT_EQ(qx_map_create_bicolor(0, 1, 2, 0, 0, 0, 0, &zoom), nullptr);
}

TEST_F(MapTest, UnplayableRecordIsRefusedAtDecoding) {
  // 10 x 10 all free: the frame leaves 64 cells.
  const std::string bytes = qx_map_bytes(2, 10, 10, {-100, 0});
  qx_map_raw *m = qx_map_load_raw(bytes.data(), bytes.size());
  add(m);
  int zoom;
  EXPECT_EQ(qx_map_create_bicolor(0, 1, 2, 0, 0, 0, 0, &zoom), nullptr);
}

TEST_F(MapTest, RoundTripKeepsReachableCells) {
  // A field with pillars, a diagonal wall and a closed room: the decoded bitmap shows exactly the
  // cells that the converter found reachable.
  PALETTE pal;
  qx_grey_palette(pal);
  auto pixel = [](int x, int y) {
    if (x == 0 || y == 0 || x == 89 || y == 69) return 0;
    if (x % 6 == 3 && y % 6 == 3) return 0;                                    // pillars
    if (x >= 50 && x <= 60 && y >= 40 && y <= 50) return (x == 50 || x == 60 || y == 40 || y == 50) ? 0 : 1;
    if (x + y == 60 && x > 10 && x < 40) return 0;                              // a diagonal wall
    return 1;
  };
  BITMAP *expected = qx_picture(90, 70, [&](int x, int y) { return pixel(x, y) ? 2 : 0; });
  ASSERT_EQ(check_if_playable(expected), 1);
  add(qx_map_archive_raw_bmp(qx_picture(90, 70, pixel), pal, "maze"));
  int zoom;
  qx_bmp_ptr bi(qx_map_create_bicolor(0, 5, 6, 0, 0, 0, 0, &zoom));
  ASSERT_TRUE(bi);
  for (int y = 0; y < 70; y++)
    for (int x = 0; x < 90; x++) ASSERT_EQ(bi->line[y][x] == 6, expected->line[y][x] == 1) << x << "," << y;
  destroy_bitmap(expected);
}

TEST_F(MapTest, PoolShortageFailsWithoutLeftovers) {
  // Fill the bottom stack so that the packing buffer cannot be taken.
  int taken = 0;
  while (malloc_in_big_data_bottom(1 << 20)) taken++;
  while (malloc_in_big_data_bottom(1024)) taken++;
  while (malloc_in_big_data_bottom(16)) taken++;
  const int bottom = BIG_DATA_BOTTOM;
  EXPECT_EQ(qx_framed_map(300, 300), nullptr);
  EXPECT_EQ(BIG_DATA_BOTTOM, bottom);
  for (int i = 0; i < taken; i++) free_last_big_data_bottom();
}

TEST_F(MapTest, SerialHelpersAreLittleEndian) {
  unsigned char b[4];
  qx_serial_set_int(b, -2);
  EXPECT_EQ(b[0], 0xfe);
  EXPECT_EQ(b[3], 0xff);
  EXPECT_EQ(qx_serial_get_int(b), -2);
  qx_serial_set_short(b, 0x1234);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(qx_serial_get_short(b), 0x1234);
  qx_map_raw m{};
  qx_serial_set_map_header(&m, 1000, 300, -2);
  int size;
  short h;
  qx_serial_get_map_header(&m, &size, nullptr, &h);
  EXPECT_EQ(size, 1000);
  EXPECT_EQ(h, -2);
}

}  // namespace

namespace {

// Picture files of every format the loader reads, cut short or with bytes overwritten, convert
// or fail but never read out of bounds.
TEST_F(MapTest, DamagedPictureFiles) {
  qx_temp_dir dir;
  PALETTE pal;
  qx_grey_palette(pal);
  srandom(8);
  for (const char *ext : {".bmp", ".pcx", ".tga"}) {
    const std::string file = dir.file(std::string("good") + ext);
    BITMAP *pic = qx_framed_picture(48, 40);
    ASSERT_EQ(save_bitmap(file.c_str(), pic, pal), 0);
    destroy_bitmap(pic);
    const std::string good = qx_read_file(file);
    const std::string bad = dir.file(std::string("bad") + ext);
    for (int round = 0; round < 100; round++) {
      qx_write_file(bad, qx_damaged(good, round, 5));
      qx_map_free_raw(qx_map_archive_raw(bad.c_str()));
      qx_texture_free_raw(qx_texture_archive_raw(bad.c_str()));
    }
  }
}

// What is not a regular file at a picture's name is refused without waiting on it: a pipe (the
// generator may leave one), a device, a link to one; a link to a good picture reads as the picture.
TEST_F(MapTest, OnlyRegularFilesAreReadAsPictures) {
  qx_temp_dir dir;
  PALETTE pal;
  qx_grey_palette(pal);
  BITMAP *pic = qx_framed_picture(48, 40);
  ASSERT_EQ(save_bitmap(dir.file("good.bmp").c_str(), pic, pal), 0);
  destroy_bitmap(pic);
  ASSERT_EQ(mkfifo(dir.file("pipe.bmp").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.file("pipe.bmp"), dir.file("to pipe.pcx"));
  std::filesystem::create_symlink("/dev/zero", dir.file("zero.bmp"));
  std::filesystem::create_symlink(dir.file("good.bmp"), dir.file("to good.bmp"));
  qx_hang_guard guard("a picture that is no regular file");
  for (const char *name : {"pipe.bmp", "to pipe.pcx", "zero.bmp", "to good.bmp"}) {
    SCOPED_TRACE(name);
    const bool good = std::string(name) == "to good.bmp";
    const std::string file = dir.file(name);
    EXPECT_EQ(qx_picture_header_ok(file.c_str()), good ? 1 : 0);
    PALETTE out;
    BITMAP *loaded = qx_load_picture(file.c_str(), out);
    EXPECT_EQ(loaded != nullptr, good);
    if (loaded) destroy_bitmap(loaded);
    qx_map_raw *m = qx_map_archive_raw(file.c_str());
    EXPECT_EQ(m != nullptr, good);
    qx_map_free_raw(m);
    qx_texture_raw *t = qx_texture_archive_raw(file.c_str());
    EXPECT_EQ(t != nullptr, good);
    qx_texture_free_raw(t);
  }
}

// Headers that the library's loaders trust: a colour table longer than 256 entries, a negative
// width, run-length packing (its decoders write past the row), a TGA palette of 1000 colours,
// sizes whose bitmap overflows the library's arithmetic or costs gigabytes (in a few hundred
// bytes of file), PCX rows shorter than the picture, and every LBM file. Each is refused before
// the library reads it; the good files still convert.
TEST_F(MapTest, PictureHeadersTheLibraryTrusts) {
  qx_temp_dir dir;
  PALETTE pal;
  qx_grey_palette(pal);
  std::string good[3];
  const char *ext[3] = {".bmp", ".tga", ".pcx"};
  for (int i = 0; i < 3; i++) {
    BITMAP *pic = qx_framed_picture(48, 40);
    ASSERT_EQ(save_bitmap(dir.file(std::string("good") + ext[i]).c_str(), pic, pal), 0);
    destroy_bitmap(pic);
    good[i] = qx_read_file(dir.file(std::string("good") + ext[i]));
  }
  auto patched = [](std::string s, size_t at, std::initializer_list<unsigned char> bytes) {
    for (unsigned char b : bytes) s[at++] = static_cast<char>(b);
    return s;
  };
  // A PCX header (128 bytes) and 64 bytes of pixels, window x0..x1, y0..y1.
  auto pcx = [&](int x0, int y0, int x1, int y1, int planes, int bytes_per_line) {
    std::string s = good[2].substr(0, 128) + std::string(64, '\x01');
    s = patched(s, 4, {static_cast<unsigned char>(x0), static_cast<unsigned char>(x0 >> 8), static_cast<unsigned char>(y0),
                       static_cast<unsigned char>(y0 >> 8), static_cast<unsigned char>(x1), static_cast<unsigned char>(x1 >> 8),
                       static_cast<unsigned char>(y1), static_cast<unsigned char>(y1 >> 8)});
    return patched(s, 65, {static_cast<unsigned char>(planes), static_cast<unsigned char>(bytes_per_line),
                           static_cast<unsigned char>(bytes_per_line >> 8)});
  };
  struct {
    const char *what;
    int format;  // 0 BMP, 1 TGA, 2 PCX
    std::string bytes;
    bool converts;
  } cases[] = {
      {"BMP as saved", 0, good[0], true},
      {"BMP colour table of 4000 entries", 0, patched(good[0], 10, {0x36, 0x40, 0, 0}), false},
      {"BMP pixels before the colour table", 0, patched(good[0], 10, {0x10, 0, 0, 0}), false},
      {"BMP of width -48", 0, patched(good[0], 18, {0xd0, 0xff, 0xff, 0xff}), false},
      {"BMP of width 0", 0, patched(good[0], 18, {0, 0, 0, 0}), false},
      {"BMP of width 2049", 0, patched(good[0], 18, {0x01, 0x08, 0, 0}), false},
      {"BMP packed as RLE8", 0, patched(good[0], 30, {1, 0, 0, 0}), false},
      {"BMP cut inside its header", 0, good[0].substr(0, 40), false},
      {"TGA as saved", 1, good[1], true},
      {"TGA palette of 1000 colours", 1, patched(good[1], 5, {0xe8, 0x03}), false},
      {"TGA packed as RLE", 1, patched(good[1], 2, {9}), false},
      {"TGA of height 0", 1, patched(good[1], 14, {0, 0}), false},
      {"TGA palette entries of 232 bits", 1, patched(good[1], 7, {232}), false},
      {"TGA whose pixels the file does not hold", 1, good[1].substr(0, good[1].size() - 100), false},
      {"TGA of 16384 x 16384", 1, patched(good[1].substr(0, 82), 12, {0, 0x40, 0, 0x40}), false},
      {"PCX as saved", 2, good[2], true},
      {"PCX of 65536 x 65536", 2, pcx(0, 0, 0xffff, 0xffff, 1, 0xffff), false},
      {"PCX of 65536 x 2 in 24 bits", 2, pcx(0, 0, 0xffff, 1, 3, 0xffff), false},
      {"PCX of 32768 x 32768", 2, pcx(0, 0, 0x7fff, 0x7fff, 1, 0x8000), false},
      {"PCX of 2049 x 4", 2, pcx(0, 0, 2048, 3, 1, 2050), false},
      {"PCX whose window ends before it starts", 2, pcx(10, 0, 5, 3, 1, 16), false},
      {"PCX rows shorter than the picture", 2, patched(good[2], 66, {10, 0}), false},
      {"PCX of 2 colour planes", 2, patched(good[2], 65, {2}), false},
      {"PCX cut inside its header", 2, good[2].substr(0, 100), false},
  };
  // An LBM file is never read: the library's loader overruns its stack on damaged ones.
  qx_write_file(dir.file("any.lbm"), "FORM");
  EXPECT_EQ(qx_picture_header_ok(dir.file("any.lbm").c_str()), 0);
  EXPECT_EQ(qx_picture_header_ok(dir.file("missing.pcx").c_str()), 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = dir.file(std::string("case") + ext[c.format]);
    qx_write_file(file, c.bytes);
    EXPECT_EQ(qx_picture_header_ok(file.c_str()), c.converts ? 1 : 0);
    qx_map_raw *m = qx_map_archive_raw(file.c_str());
    EXPECT_EQ(m != nullptr, c.converts);
    qx_map_free_raw(m);
    qx_texture_raw *t = qx_texture_archive_raw(file.c_str());
    EXPECT_EQ(t != nullptr, c.converts);
    qx_texture_free_raw(t);
  }
}

// Entries that a file does not give (a BMP colour table shorter than its pixel values, a PCX
// without its 256-colour block) are black, whatever the palette held before: the same file
// always gives the same result.
TEST_F(MapTest, PaletteEntriesTheFileDoesNotGiveAreBlack) {
  qx_temp_dir dir;
  PALETTE pal;
  qx_grey_palette(pal);
  // Black frame, light grey (entry 50) inside.
  BITMAP *pic = qx_picture(48, 40, [](int x, int y) { return (x == 0 || y == 0 || x == 47 || y == 39) ? 0 : 50; });
  const std::string bmp = dir.file("short.bmp"), pcx = dir.file("short.pcx");
  ASSERT_EQ(save_bitmap(bmp.c_str(), pic, pal), 0);
  ASSERT_EQ(save_bitmap(pcx.c_str(), pic, pal), 0);
  destroy_bitmap(pic);
  // Two colour table entries left of 256; the pixels follow them.
  std::string b = qx_read_file(bmp);
  b = b.substr(0, 62) + b.substr(54 + 256 * 4);
  b[10] = 62;
  b[11] = 0;
  qx_write_file(bmp, b);
  const std::string p = qx_read_file(pcx);
  ASSERT_EQ(p[p.size() - 769], 12);
  qx_write_file(pcx, p.substr(0, p.size() - 769));
  for (const std::string &file : {bmp, pcx}) {
    SCOPED_TRACE(file);
    for (int garbage : {0xff, 0x3f}) {
      PALETTE out;
      std::memset(out, garbage, sizeof out);
      BITMAP *loaded = qx_load_picture(file.c_str(), out);
      ASSERT_NE(loaded, nullptr);
      destroy_bitmap(loaded);
      for (int i = file == bmp ? 2 : 16; i < 256; i++) {
        EXPECT_EQ(out[i].r + out[i].g + out[i].b, 0) << "entry " << i;
        if (out[i].r + out[i].g + out[i].b) break;
      }
    }
    // Entry 50 is black, a wall: the picture has no free cell.
    EXPECT_EQ(qx_map_archive_raw(file.c_str()), nullptr);
  }
}

}  // namespace
