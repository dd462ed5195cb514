/*
 * Exercises texture records from picture to screen: pictures of at most 256 colours are reduced to
 * a table of 32 colours and packed pixels, checked as raw bytes, numbered among plain colours, and
 * drawn over decoded maps. The fixture starts each test from reset tables and a fixed random seed.
 * Tests put records into the global tables through the add helpers, which hands them over to the
 * teardown; records kept out of the tables are freed by the test itself.
 */
#include "game/data/texture.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "game/data/dat.h"
#include "game/data/map.h"
#include "tests/support/data_util.h"

namespace {

// Palette of distinct colours: entry i is (i mod 64, 7i mod 64, 13i mod 64) for i < 64.
void rainbow(PALETTE pal) {
  // From entry 64 on, red repeats, so the j / 64 terms keep the colours apart: entry 0 is (0, 0,
  // 0) and entry 64 is (0, 1, 3). The colour reduction test counts on 200 different entries.
  for (int i = 0; i < 256; i++) {
    int j = i % 256;
    pal[i] = RGB{static_cast<unsigned char>(j % 64), static_cast<unsigned char>((7 * j + j / 64) % 64),
                 static_cast<unsigned char>((13 * j + j / 64 * 3) % 64), 0};
  }
}

// Builds a picture whose pixels are rainbow palette entries and converts it. The caller must free
// the record or add it to a table.
qx_texture_raw *make_texture(int w, int h, const char *name, const std::function<int(int, int)> &f) {
  PALETTE pal;
  rainbow(pal);
  return qx_texture_archive_raw_bmp(qx_picture(w, h, f), pal, name);
}

// Pixels are stored in groups of 8, each group as 5 bytes, one per bit of the colour index. Pixel
// 13 is in group 1, so its index is gathered from bit 5 of pixel bytes 5 to 9, lowest index bit
// first.
int index_of(const qx_texture_raw *t, int pixel) {
  const unsigned char *g = qx_texture_pixels(t) + 5 * (pixel / 8);
  int v = 0;
  for (int b = 0; b < 5; b++) v |= ((g[b] >> (pixel % 8)) & 1) << b;
  return v;
}

class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qx_data_test_init();
    qx_dat_reset();
    // The colour reduction draws on the random generator, so a fixed seed makes every run choose
    // the same colours.
    srandom(12345);
  }
  // Records are freed while the counts still tell how many there are; the reset has to come last.
  void TearDown() override {
    for (int i = 0; i < RAW_TEXTURE_NUMBER; i++) qx_texture_free_raw(RAW_TEXTURE[i]);
    for (int i = 0; i < RAW_MAPTEX_NUMBER; i++) qx_texture_free_raw(RAW_MAPTEX[i]);
    for (int i = 0; i < RAW_MAP_NUMBER; i++) qx_map_free_raw(RAW_MAP[i]);
    qx_dat_reset();
  }
  // The flag is needed as well as the table entry: lookups treat custom textures as plain colours
  // while it is 0. A failed assertion leaves only this helper, not the calling test.
  void add_texture(qx_texture_raw *t) {
    ASSERT_NE(t, nullptr);
    RAW_TEXTURE[RAW_TEXTURE_NUMBER++] = t;
    LOADED_TEXTURE = 1;
  }
  void add_maptex(qx_texture_raw *t) {
    ASSERT_NE(t, nullptr);
    RAW_MAPTEX[RAW_MAPTEX_NUMBER++] = t;
    LOADED_MAPTEX = 1;
  }
  // Both tables point to the same record, and teardown frees it through RAW_MAP alone, so it is
  // released once.
  void add_map(qx_map_raw *m) {
    ASSERT_NE(m, nullptr);
    RAW_MAP[RAW_MAP_NUMBER] = RAW_MAP_ORDERED[RAW_MAP_NUMBER] = m;
    RAW_MAP_NUMBER++;
  }
};

TEST_F(TextureTest, RecordLayoutOfATenByThreePicture) {
  PALETTE pal;
  rainbow(pal);
  qx_texture_raw *t = make_texture(10, 3, "dir/ten.by.three.bmp", [](int x, int y) { return (x + 3 * y) % 5; });
  ASSERT_NE(t, nullptr);
  // 30 pixels in 4 groups: 20 bytes of pixels after the 116-byte header.
  EXPECT_EQ(qx_texture_raw_length(t), 136);
  EXPECT_EQ(qx_texture_raw_size(10, 3), 136u);
  // The name loses its directory and everything from the first dot, then is filled with zeros to
  // 16 bytes.
  EXPECT_EQ(std::string(t->system_name, 16), std::string("ten") + std::string(13, '\0'));
  short w, h;
  qx_serial_get_texture_header(t, &w, &h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 3);
  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(t);
  // Pixel 8 (row 0, column 8) is bit 0 of bytes 121 to 125.
  int v8 = 0;
  for (int b = 0; b < 5; b++) v8 |= (bytes[121 + b] & 1) << b;
  // Ties the helper to absolute offsets: pixel 8 opens group 1, at 116 + 5 = 121. Later tests rely
  // on the helper alone.
  EXPECT_EQ(v8, index_of(t, 8));
  // The last group holds 6 pixels; the bits of the missing two are 0.
  for (int b = 0; b < 5; b++) EXPECT_EQ(bytes[131 + b] & 0xc0, 0);
  // Five colours: all kept exactly, the rest of the table white.
  std::set<std::tuple<int, int, int>> kept;
  // A set is used because the order of colours in the table is not part of the contract; five
  // distinct members show that none was lost or doubled.
  for (int i = 0; i < 5; i++) kept.insert({t->colors[i][0], t->colors[i][1], t->colors[i][2]});
  EXPECT_EQ(kept.size(), 5u);
  for (int i = 5; i < 32; i++)
    for (int c = 0; c < 3; c++) EXPECT_EQ(t->colors[i][c], 63);
  // Decoding gives back every pixel's colour.
  qx_bmp_ptr d(create_raw_texture(t, 96));
  ASSERT_EQ(d->w, 10);
  ASSERT_EQ(d->h, 3);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 10; x++) {
      // Decoding adds the given base, here 96, to each index, so it is taken off again before
      // looking into the colour table.
      int i = d->line[y][x] - 96;
      ASSERT_GE(i, 0);
      ASSERT_LT(i, 5);
      const RGB &src = pal[(x + 3 * y) % 5];
      EXPECT_EQ(t->colors[i][0], src.r);
      EXPECT_EQ(t->colors[i][1], src.g);
      EXPECT_EQ(t->colors[i][2], src.b);
      EXPECT_EQ(i, index_of(t, y * 10 + x));
    }
  qx_texture_free_raw(t);
}

TEST_F(TextureTest, OneColourPicture) {
  qx_texture_raw *t = make_texture(7, 5, "one", [](int, int) { return 9; });
  ASSERT_NE(t, nullptr);
  PALETTE pal;
  rainbow(pal);
  EXPECT_EQ(t->colors[0][0], pal[9].r);
  EXPECT_EQ(t->colors[0][1], pal[9].g);
  EXPECT_EQ(t->colors[0][2], pal[9].b);
  // Unused entries are white, 63 in each component, so the three add up to 189.
  for (int i = 1; i < 32; i++) EXPECT_EQ(t->colors[i][0] + t->colors[i][1] + t->colors[i][2], 3 * 63);
  for (int p = 0; p < 35; p++) EXPECT_EQ(index_of(t, p), 0);
  qx_texture_free_raw(t);
}

TEST_F(TextureTest, TwoHundredColoursAreReducedToThirtyTwoOfThem) {
  PALETTE pal;
  rainbow(pal);
  std::set<std::tuple<int, int, int>> source;
  for (int i = 0; i < 200; i++) source.insert({pal[i].r, pal[i].g, pal[i].b});
  // Guards the test's own premise: with doubled palette colours, the count of 32 distinct choices
  // below would prove less.
  ASSERT_EQ(source.size(), 200u);
  qx_texture_raw *t = make_texture(20, 10, "many", [](int x, int y) { return y * 20 + x; });
  ASSERT_NE(t, nullptr);
  std::set<std::tuple<int, int, int>> chosen;
  for (int i = 0; i < 32; i++) {
    std::tuple<int, int, int> c{t->colors[i][0], t->colors[i][1], t->colors[i][2]};
    EXPECT_TRUE(source.count(c)) << "colour " << i << " comes from the picture";
    chosen.insert(c);
  }
  EXPECT_EQ(chosen.size(), 32u);
  // A pixel whose colour was chosen keeps exactly that colour.
  for (int p = 0; p < 200; p++) {
    // The picture holds value y * 20 + x, so p is both the pixel number and its palette entry.
    std::tuple<int, int, int> c{pal[p].r, pal[p].g, pal[p].b};
    // A colour that was not chosen is replaced by some other one; which one is left open here.
    if (!chosen.count(c)) continue;
    int i = index_of(t, p);
    std::tuple<int, int, int> got{t->colors[i][0], t->colors[i][1], t->colors[i][2]};
    EXPECT_EQ(got, c);
  }
  // The same seed gives the same record.
  srandom(99);
  // The seed is set again before each conversion because the first one moves the generator on.
  // Whole records are compared, so table order and pixels must both agree.
  qx_texture_raw *a = make_texture(20, 10, "many", [](int x, int y) { return y * 20 + x; });
  srandom(99);
  qx_texture_raw *b = make_texture(20, 10, "many", [](int x, int y) { return y * 20 + x; });
  EXPECT_EQ(qx_record_bytes(a), qx_record_bytes(b));
  qx_texture_free_raw(a);
  qx_texture_free_raw(b);
  qx_texture_free_raw(t);
}

TEST_F(TextureTest, PicturesThatAreNoTexture) {
  PALETTE pal;
  rainbow(pal);
  EXPECT_EQ(qx_texture_archive_raw_bmp(nullptr, pal, "x"), nullptr);
  BITMAP *deep = create_bitmap_ex(32, 8, 8);
  clear_to_color(deep, makecol_depth(32, 10, 20, 30));
  EXPECT_EQ(qx_texture_archive_raw_bmp(deep, pal, "deep"), nullptr);
  qx_temp_dir dir;
  // The file starts with the BMP signature, so the refusal has to come from what follows it.
  qx_write_file(dir.file("text.bmp"), "BM but not really a bitmap at all");
  EXPECT_EQ(qx_texture_archive_raw(dir.file("text.bmp").c_str()), nullptr);
  EXPECT_EQ(qx_texture_archive_raw(dir.file("none.pcx").c_str()), nullptr);
  BITMAP *pic = qx_picture(16, 16, [](int x, int y) { return (x ^ y) & 3; });
  ASSERT_EQ(save_bitmap(dir.file("stone.v2.pcx").c_str(), pic, pal), 0);
  destroy_bitmap(pic);
  qx_texture_raw *t = qx_texture_archive_raw(dir.file("stone.v2.pcx").c_str());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(std::string(t->system_name), "stone");
  qx_texture_free_raw(t);
}

TEST_F(TextureTest, CheckerRefusesMalformedRecords) {
  qx_texture_raw *t = make_texture(10, 3, "t", [](int x, int) { return x % 3; });
  ASSERT_NE(t, nullptr);
  const std::string good = qx_record_bytes(t);
  qx_texture_free_raw(t);
  auto check = [](const std::string &bytes) {
    // The block is exactly as long as the candidate, so an address sanitizer catches any read past
    // its end.
    std::unique_ptr<char[]> block(new char[bytes.size() ? bytes.size() : 1]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return qx_texture_check_raw(block.get(), bytes.size());
  };
  EXPECT_EQ(check(good), 1);
  for (size_t n = 0; n < good.size(); n++) EXPECT_EQ(check(good.substr(0, n)), 0) << "cut at " << n;
  // Returns a copy of the good record with bytes overwritten from the given offset; sizes are
  // little-endian shorts, width at 0 and height at 2.
  auto with = [&](int offset, std::initializer_list<unsigned char> bytes) {
    std::string s = good;
    int i = offset;
    for (unsigned char b : bytes) s[static_cast<size_t>(i++)] = static_cast<char>(b);
    return s;
  };
  EXPECT_EQ(check(with(0, {0, 0})), 0) << "width 0";
  EXPECT_EQ(check(with(2, {0xfe, 0xff})), 0) << "height -2";
  EXPECT_EQ(check(with(0, {0xff, 0x7f, 0xff, 0x7f})), 0) << "32767 x 32767 in 136 bytes";
  // 11 x 3 is 33 pixels, which need 5 groups and 116 + 25 = 141 bytes, while the record has 136.
  // The original 30 pixels fit in 4 groups.
  EXPECT_EQ(check(with(0, {11, 0})), 0) << "one column more than the pixels hold";
  // The colour table starts at offset 20 with 3 bytes per entry, so this hits the second component
  // of entry 7. 63 is the largest value allowed.
  EXPECT_EQ(check(with(20 + 3 * 7 + 1, {64})), 0) << "colour component above 63";
  EXPECT_EQ(check(good + "more"), 1);
  qx_texture_raw *copy = qx_texture_load_raw(good.data(), good.size());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(qx_record_bytes(copy), good);
  qx_texture_free_raw(copy);
}

TEST_F(TextureTest, NumberingOfPlainLoadedAndMapTextures) {
  add_texture(make_texture(4, 4, "wood", [](int x, int) { return x; }));
  add_texture(make_texture(3, 2, "stone", [](int, int y) { return y; }));
  add_maptex(make_texture(5, 5, "arena", [](int, int) { return 2; }));
  // Numbers up to 127 are plain colours, then come the two custom textures (128 and 129), then the
  // single map texture at 130.
  const int last = 127 + 2 + 1;
  EXPECT_EQ(get_raw_texture(57), nullptr);
  EXPECT_EQ(get_raw_texture(127), nullptr);
  EXPECT_EQ(get_raw_texture(128), RAW_TEXTURE[0]);
  EXPECT_EQ(get_raw_texture(129), RAW_TEXTURE[1]);
  EXPECT_EQ(get_raw_texture(130), RAW_MAPTEX[0]);
  EXPECT_EQ(get_raw_texture(last + 50), RAW_MAPTEX[0]) << "beyond the last number: the last texture";
  EXPECT_EQ(std::string(qx_texture_get_system_name(129)), "stone");
  EXPECT_EQ(std::string(qx_texture_get_system_name(500)), "arena");
  const char *name = qx_texture_get_system_name(57);
  EXPECT_EQ(std::string(name), "Color 57");
  // "Color 57" takes 8 characters; the rest of the 17 bytes must be zero, not left over from the
  // longer or shorter name returned before.
  for (int i = 8; i < 17; i++) EXPECT_EQ(name[i], '\0');
  qx_bmp_ptr plain(qx_texture_create_fg(57));
  EXPECT_EQ(plain->w, 1);
  // A plain colour becomes a single pixel holding the base index: 64 for the foreground and 96 for
  // the background, each with room for 32 colours.
  EXPECT_EQ(plain->line[0][0], 64);
  qx_bmp_ptr wood(qx_texture_create_bg(128));
  EXPECT_EQ(wood->w, 4);
  EXPECT_GE(wood->line[0][0], 96);
  EXPECT_LT(wood->line[0][0], 128);
  // Textures not loaded behave like plain colours.
  LOADED_TEXTURE = 0;
  EXPECT_EQ(get_raw_texture(128), nullptr);
  EXPECT_EQ(std::string(qx_texture_get_system_name(128)), "Color 128");
  qx_bmp_ptr one(qx_texture_create_bg(128));
  EXPECT_EQ(one->w, 1);
  EXPECT_EQ(one->line[0][0], 96);
  // Switching custom textures off does not renumber the map textures: they are still counted from
  // the end of the custom ones.
  EXPECT_EQ(get_raw_texture(130), RAW_MAPTEX[0]);
  LOADED_MAPTEX = 0;
  EXPECT_EQ(get_raw_texture(130), nullptr);
  LOADED_TEXTURE = LOADED_MAPTEX = 1;
}

TEST_F(TextureTest, DamagedSizesNeverMakeAnEmptyBitmap) {
  qx_texture_raw *t = make_texture(4, 4, "t", [](int x, int) { return x; });
  ASSERT_NE(t, nullptr);
  // Spoils the height after conversion and decodes without the checker, so the decoder itself must
  // cope. The result is one pixel of the base index.
  qx_serial_set_texture_header(t, 4, 0);
  qx_bmp_ptr b(create_raw_texture(t, 64));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->w, 1);
  EXPECT_EQ(b->line[0][0], 64);
  qx_texture_free_raw(t);
}

TEST_F(TextureTest, MapBringsItsOwnTexture) {
  add_texture(make_texture(4, 4, "wood", [](int x, int) { return x; }));
  add_maptex(make_texture(5, 5, "other", [](int, int) { return 1; }));
  add_maptex(make_texture(5, 5, "more", [](int, int) { return 1; }));
  add_maptex(make_texture(8, 8, "framed", [](int x, int y) { return (x + y) % 4; }));
  add_map(qx_framed_map(40, 40));  // system name "framed"
  // One custom texture takes 128, so the map textures start at 129 and "framed", the third of
  // them, is 131.
  const int own = 128 + 1 + 2;
  EXPECT_EQ(calc_real_texture_number(0, 120, 0, 0, 1), own);
  EXPECT_EQ(calc_real_texture_number(0, 120, 0, 0, 0), 120);
  EXPECT_EQ(qx_maptex_is_custom_texture_used(0, 120, 0, 0, 1), 1);
  EXPECT_EQ(qx_maptex_is_custom_texture_used(0, 120, 0, 0, 0), 0);

  // Decoded with base 0, so that the same pixels can be compared for walls (plus 64) and floor
  // (plus 96).
  qx_bmp_ptr own_tex(create_raw_texture(RAW_MAPTEX[2], 0));
  qx_bmp_ptr with(qx_maptex_create_map(0, 120, 127, 0, 0, 0, 0, 1));
  ASSERT_TRUE(with);
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 40; x++) {
      bool wall = x == 0 || y == 0 || x == 39 || y == 39;
      // The map's texture replaces both chosen colours and repeats every 8 cells in each
      // direction, counted from the top left corner of the map.
      ASSERT_EQ(with->line[y][x], (wall ? 64 : 96) + own_tex->line[y % 8][x % 8]) << x << "," << y;
    }
  qx_bmp_ptr without(qx_maptex_create_map(0, 120, 127, 0, 0, 0, 0, 0));
  EXPECT_EQ(without->line[0][0], 64);
  EXPECT_EQ(without->line[5][5], 96);
  qx_bmp_ptr fg(qx_maptex_create_fg(0, 128, 0, 0, 1));
  EXPECT_EQ(fg->w, 8);
  qx_bmp_ptr bg(qx_maptex_create_bg(0, 128, 0, 0, 0));
  EXPECT_EQ(bg->w, 4);

  // A custom texture named like the map comes before the map texture.
  add_texture(make_texture(6, 6, "framed", [](int, int) { return 0; }));
  EXPECT_EQ(calc_real_texture_number(0, 120, 0, 0, 1), 129);
  // A map without its own texture keeps the chosen ones.
  add_map(qx_framed_map(50, 50));
  // Framed maps share the name "framed", which would find a texture, so this one is renamed. All
  // 16 bytes are written to clear the old name.
  std::memcpy(RAW_MAP[1]->system_name, "lonely\0\0\0\0\0\0\0\0\0\0", 16);
  EXPECT_EQ(calc_real_texture_number(1, 125, 0, 0, 1), 125);
  EXPECT_EQ(qx_maptex_is_custom_texture_used(1, 125, 0, 0, 1), 0);
}

TEST_F(TextureTest, TextureOfTheMapsSizeIsStretchedOthersTiled) {
  add_map(qx_framed_map(100, 80));
  // Both pictures use at most 32 colours, so no reduction takes place.
  add_texture(make_texture(100, 80, "big", [](int x, int y) { return (x / 3 + y / 2) % 32; }));
  add_texture(make_texture(32, 32, "small", [](int x, int y) { return (x * 5 + y) % 32; }));
  qx_bmp_ptr big(create_raw_texture(RAW_TEXTURE[0], 96));
  qx_bmp_ptr small(create_raw_texture(RAW_TEXTURE[1], 64));
  // Zoom 2: the 100 x 80 floor texture is stretched by 2, the 32 x 32 wall texture tiled.
  qx_bmp_ptr m(qx_maptex_create_map(0, 129, 128, 0, 0, 200, 160, 0));
  ASSERT_TRUE(m);
  ASSERT_EQ(m->w, 200);
  ASSERT_EQ(m->h, 160);
  for (int y = 0; y < 160; y++)
    for (int x = 0; x < 200; x++) {
      bool wall = x < 2 || y < 2 || x >= 198 || y >= 158;
      // Wall pixels repeat the small texture at screen scale, unaffected by the zoom, while floor
      // pixel (101, 51) takes cell (50, 25) of the big one.
      int expected = wall ? small->line[y % 32][x % 32] : big->line[y / 2][x / 2];
      ASSERT_EQ(m->line[y][x], expected) << x << "," << y;
    }
}

}  // namespace
