#include "game/data/dat.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/settings.h"
#include "game/data/datcheck.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tests/support/data_util.h"

namespace {

using qxdat::object;

std::string map_record(int w, int h, const char *sys, const char *name) {
  qx_map_raw *m = qx_framed_map(w, h);
  EXPECT_NE(m, nullptr);
  std::memcpy(m->system_name, sys, std::min<size_t>(16, std::strlen(sys) + 1));
  qx_map_set_readable_name(m, name);
  std::string s = qx_record_bytes(m);
  qx_map_free_raw(m);
  return s;
}

std::string texture_record(int w, int h, const char *name) {
  PALETTE pal;
  qx_grey_palette(pal);
  qx_texture_raw *t = qx_texture_archive_raw_bmp(qx_picture(w, h, [](int x, int y) { return (x + y) % 4; }), pal, name);
  EXPECT_NE(t, nullptr);
  std::string s = qx_record_bytes(t);
  qx_texture_free_raw(t);
  return s;
}

object records(const char *name, const std::vector<std::string> &bytes) {
  std::vector<object> list;
  for (const std::string &b : bytes) list.push_back(qxdat::data(b));
  return qxdat::nested(name, list);
}

object samples(const char *name, int n) {
  std::vector<object> list;
  for (int i = 0; i < n; i++) list.push_back(qxdat::sample(10 + i));
  return qxdat::nested(name, list);
}

object back_dat(int w, int h) {
  std::string pixels;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) pixels += static_cast<char>((x + y) % 46);
  object pic{"BMP ", "BACK", qxdat::be16(8) + qxdat::be16(w) + qxdat::be16(h) + pixels};
  return qxdat::nested("back_dat", {pic, qxdat::palette([](int i) {
                                      // entry 1 out of range: it must arrive clamped
                                      return RGB{static_cast<unsigned char>(i == 1 ? 200 : i % 64), 5, 6, 0};
                                    })});
}

std::vector<object> full_file() {
  std::vector<object> midis = {qxdat::midi(), qxdat::midi()};
  return {qxdat::font_dat(),
          records("map_dat", {map_record(40, 40, "one", "Square"), map_record(60, 40, "two", "Wide")}),
          back_dat(200, 300),
          samples("sfx_dat", 4),
          records("texture_dat", {texture_record(8, 8, "wood"), texture_record(16, 4, "stone")}),
          records("maptex_dat", {texture_record(8, 8, "two")}),
          samples("water_dat", 3),
          qxdat::nested("music_dat", midis)};
}

class DatTest : public ::testing::Test {
 protected:
  qx_temp_dir dir;
  std::string path = dir.file("qx.dat");

  // Every start-up setting at its start value: all data loaded, no check.
  void SetUp() override {
    qx_data_test_init();
    qx_dat_reset();
    qx_settings_reset();
    set_path(STARTUP_DAT_PATH, path);
  }
  void TearDown() override {
    qx_dat_free();
    qx_settings_reset();
  }
  static void set_path(char *dest, const std::string &value) {
    std::snprintf(dest, QX_PATH_SIZE, "%s", value.c_str());
  }
  // load_dat or load_custom with its log captured.
  static int captured(int (*step)(), std::string *log) {
    testing::internal::CaptureStdout();
    int r = step();
    std::string out = testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return r;
  }
  int load(std::string *log = nullptr) { return captured(load_dat, log); }
  int custom(std::string *log = nullptr) { return captured(load_custom, log); }
};

TEST_F(DatTest, FullFileFillsEveryTable) {
  qxdat::write(path, full_file());
  std::string log;
  ASSERT_EQ(load(&log), 1) << log;
  for (const char *line : {"Loading fonts - success!", "Loading maps - success!", "Loading background bitmap - success!",
                           "Loading sound fx - success!", "Loading textures - success!",
                           "Loading map textures - success!", "Loading water sounds - success!",
                           "Loading midi music - success!"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("Loading data from \"" + path + "\" - success!\n"), 0u);
  ASSERT_TRUE(SMALL_FONT && BIG_FONT && SMALL_MOUSE_CURSOR && BIG_MOUSE_CURSOR && INVISIBLE_MOUSE_CURSOR);
  EXPECT_EQ(BIG_MOUSE_CURSOR->w, 16);
  EXPECT_GT(text_length(SMALL_FONT, "Ondrel"), 0);
  // Font palette entries 1 to 17 only.
  EXPECT_EQ(QX_DAT_MENU_COLORS[0].g, 0);
  EXPECT_EQ(QX_DAT_MENU_COLORS[1].r, 1);
  EXPECT_EQ(QX_DAT_MENU_COLORS[17].r, 17);
  EXPECT_EQ(QX_DAT_MENU_COLORS[17].g, 1);
  ASSERT_EQ(RAW_MAP_NUMBER, 2);
  EXPECT_STREQ(RAW_MAP[1]->readable_name, "Wide");
  // The background moved onto entries 18 to 63, over all 300 rows.
  ASSERT_EQ(LOADED_BACK, 1);
  ASSERT_EQ(BACK_IMAGE->w, 200);
  ASSERT_EQ(BACK_IMAGE->h, 300);
  EXPECT_EQ(BACK_IMAGE->line[0][0], 18);
  EXPECT_EQ(BACK_IMAGE->line[299][199], 18 + (199 + 299) % 46);
  EXPECT_EQ(QX_DAT_MENU_COLORS[18].r, 0);
  EXPECT_EQ(QX_DAT_MENU_COLORS[63].r, 45);
  EXPECT_EQ(QX_DAT_MENU_COLORS[63].g, 5);
  EXPECT_EQ(QX_DAT_MENU_COLORS[19].r, 63);
  // Four effects: time, win, connect, go; click and loose hold none.
  EXPECT_EQ(LOADED_SFX, 1);
  ASSERT_TRUE(SAMPLE_SFX_TIME && SAMPLE_SFX_WIN && SAMPLE_SFX_CONNECT && SAMPLE_SFX_GO);
  EXPECT_EQ(SAMPLE_SFX_GO->len, 13u);
  EXPECT_EQ(SAMPLE_SFX_CLICK, nullptr);
  EXPECT_EQ(SAMPLE_SFX_LOOSE, nullptr);
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 2);
  EXPECT_EQ(RAW_MAPTEX_NUMBER, 1);
  EXPECT_TRUE(LOADED_TEXTURE && LOADED_MAPTEX);
  EXPECT_EQ(SAMPLE_WATER_NUMBER, 3);
  EXPECT_EQ(LOADED_WATER, 1);
  EXPECT_EQ(MIDI_MUSIC_NUMBER, 2);
  EXPECT_EQ(LOADED_MUSIC, 1);
  // The map's own texture is found through the loaded tables.
  order_map();
  EXPECT_EQ(calc_real_texture_number(1, 120, 0, 0, 1), 128 + 2);
}

// A run that loads the data file again (the window tests do, test after test) gets the tables of
// one load, not the sum of all of them past their ends.
TEST_F(DatTest, ALoadReplacesTheOneBefore) {
  qxdat::write(path, full_file());
  for (int i = 0; i < 12; i++) ASSERT_EQ(load(), 1) << i;
  EXPECT_EQ(RAW_MAP_NUMBER, 2);
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 2);
  EXPECT_EQ(SAMPLE_WATER_NUMBER, 3);
  EXPECT_EQ(MIDI_MUSIC_NUMBER, 2);
}

TEST_F(DatTest, Capacities) {
  const std::string m = map_record(40, 40, "m", "Map");
  const std::string t = texture_record(4, 4, "t");
  std::vector<object> list = {qxdat::font_dat(), records("map_dat", std::vector<std::string>(600, m)),
                              records("texture_dat", std::vector<std::string>(600, t)),
                              records("maptex_dat", std::vector<std::string>(513, t)), samples("water_dat", 40)};
  std::vector<object> midis(130, qxdat::midi());
  list.push_back(qxdat::nested("music_dat", midis));
  qxdat::write(path, list);
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(RAW_MAP_NUMBER, 512);
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 512);
  EXPECT_EQ(RAW_MAPTEX_NUMBER, 512);
  EXPECT_EQ(SAMPLE_WATER_NUMBER, 32);
  EXPECT_EQ(MIDI_MUSIC_NUMBER, 128);
}

TEST_F(DatTest, OptionalObjectsMissing) {
  qxdat::write(path, {qxdat::font_dat(), records("map_dat", {})});
  std::string log;
  ASSERT_EQ(load(&log), 1) << log;
  EXPECT_NE(log.find("Loading maps - success!"), std::string::npos) << "an empty map object still loads";
  EXPECT_EQ(RAW_MAP_NUMBER, 0);
  for (const char *line : {"Loading background bitmap - failed...", "Loading sound fx - failed...",
                           "Loading textures - failed...", "Loading map textures - failed...",
                           "Loading water sounds - failed...", "Loading midi music - failed..."})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_FALSE(LOADED_BACK || LOADED_SFX || LOADED_TEXTURE || LOADED_MAPTEX || LOADED_WATER || LOADED_MUSIC);
  // The default background: one pixel of entry 18, a very dark blue.
  ASSERT_TRUE(BACK_IMAGE);
  EXPECT_EQ(BACK_IMAGE->w, 1);
  EXPECT_EQ(BACK_IMAGE->line[0][0], 18);
  EXPECT_EQ(QX_DAT_MENU_COLORS[18].b, 8);
  qx_dat_free();
  STARTUP_CHECK = 1;
  EXPECT_EQ(load(), 0) << "under the check option every optional object is required";
  // Switched off: neither read nor logged, and the check option does not miss them.
  qx_dat_free();
  STARTUP_BACK_STATE = STARTUP_SFX_STATE = STARTUP_TEXTURE_STATE = STARTUP_WATER_STATE = STARTUP_MUSIC_STATE = 0;
  ASSERT_EQ(load(&log), 1);
  EXPECT_EQ(log.find("sound fx"), std::string::npos);
  EXPECT_EQ(log.find("background"), std::string::npos);
  EXPECT_EQ(BACK_IMAGE->line[0][0], 18);
}

TEST_F(DatTest, RequiredObjectsMissing) {
  std::string log;
  qxdat::write(path, {records("map_dat", {map_record(40, 40, "m", "Map")})});
  EXPECT_EQ(load(&log), 0);
  EXPECT_NE(log.find("Loading fonts - failed...\nLoading maps - success!"), std::string::npos) << log;
  EXPECT_EQ(RAW_MAP_NUMBER, 0) << "maps are stored only with the fonts";
  qx_dat_free();
  qxdat::write(path, {qxdat::font_dat()});
  EXPECT_EQ(load(&log), 0);
  EXPECT_NE(log.find("Loading maps - failed..."), std::string::npos);
}

// Every kind of bad data file ends in a failed step and a zero result, never in a crash.
TEST_F(DatTest, BadDataFiles) {
  const std::string m = map_record(40, 40, "m", "Map");
  std::string cut_map = m;
  qx_serial_set_int(&cut_map[0], static_cast<int>(m.size()));  // body size larger than the object
  std::string short_runs = m;
  short_runs[QX_MAP_HEADER_SIZE] = 1;  // the first run loses cells
  std::vector<object> fonts5 = {qxdat::font("A"), qxdat::font("B"), qxdat::bitmap8(8, 8, 1), qxdat::bitmap8(8, 8, 1),
                                qxdat::palette([](int) { return RGB{1, 1, 1, 0}; })};
  std::vector<object> fonts_typed = fonts5;
  fonts_typed.insert(fonts_typed.begin(), qxdat::bitmap8(8, 8, 1));  // a bitmap where the small font goes
  const object maps = records("map_dat", {m});
  // Fonts the library loads but cannot draw with: no ranges, or a mono range and a colour range
  // (its drawing functions are those of the last range). With a wrongly typed later entry the
  // loaded font is unloaded at once, which crashes in the same way.
  object no_ranges = qxdat::font("A"), mixed = qxdat::font("A");
  no_ranges.data = qxdat::be16(0) + qxdat::be16(0);
  mixed.data = qxdat::be16(0) + qxdat::be16(2) + mixed.data.substr(4) + std::string(1, '\0') + qxdat::be32(200) +
               qxdat::be32(200) + qxdat::be16(8) + qxdat::be16(8) + std::string(64, '\x01');
  // A mono glyph of width 0 and height 8 is drawn for ever, far past its data.
  object no_width = qxdat::font("A");
  no_width.data.replace(13, 4, qxdat::be16(0) + qxdat::be16(8));
  std::vector<object> fonts_none = qxdat::font_objects(), fonts_mixed = qxdat::font_objects(), fonts_thin = fonts_none;
  fonts_none[1] = no_ranges;
  fonts_mixed[0] = mixed;
  fonts_thin[0] = no_width;
  std::vector<object> fonts_typeless = qxdat::font_objects();
  fonts_typeless.push_back(object{std::string(4, '\0'), "", ""});
  std::vector<object> fonts_none_typed = fonts_none;
  fonts_none_typed[3] = qxdat::sample(4);
  struct {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"font without ranges", qxdat::file({qxdat::nested("font_dat", fonts_none), maps})},
      {"font with a mono and a colour range", qxdat::file({qxdat::nested("font_dat", fonts_mixed), maps})},
      {"font with a mono glyph of width 0", qxdat::file({qxdat::nested("font_dat", fonts_thin), maps})},
      // An object the library fails to load makes its nested-file loader free its table twice.
      {"font object holding an object of type 0", qxdat::file({qxdat::nested("font_dat", fonts_typeless), maps})},
      {"map object holding a run-length sprite of depth 3",
       qxdat::file({qxdat::font_dat(), qxdat::nested("map_dat", {object{"RLE ", "R", qxdat::be16(3) + qxdat::be16(2) + qxdat::be16(2) + qxdat::be32(4) + "abcd"}})})},
      {"font without ranges, then a wrong type", qxdat::file({qxdat::nested("font_dat", fonts_none_typed), maps})},
      {"empty file", ""},
      {"garbage", std::string(5000, '\x5a')},
      {"magic only", qxdat::id("slh.") + qxdat::id("ALL.")},
      {"font object is no datafile", qxdat::file({qxdat::data("x", "font_dat"), maps})},
      {"font object of five entries", qxdat::file({qxdat::nested("font_dat", fonts5), maps})},
      {"font object with a wrong type", qxdat::file({qxdat::nested("font_dat", fonts_typed), maps})},
      {"map body size past its object", qxdat::file({qxdat::font_dat(), records("map_dat", {m, cut_map})})},
      {"map runs short of its size", qxdat::file({qxdat::font_dat(), records("map_dat", {short_runs})})},
      {"map entry of the wrong type", qxdat::file({qxdat::font_dat(), qxdat::nested("map_dat", {qxdat::bitmap8(4, 4, 0)})})},
      {"map entry of 3 bytes", qxdat::file({qxdat::font_dat(), records("map_dat", {"abc"})})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    qx_write_file(path, c.bytes);
    qx_dat_free();
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(RAW_MAP_NUMBER, 0);
  }
  qx_dat_free();
  set_path(STARTUP_DAT_PATH, dir.file("no-such-file.dat"));
  EXPECT_EQ(load(), 0);
  set_path(STARTUP_DAT_PATH, path);

  // Bad optional objects fail their own step only.
  const std::string t = texture_record(8, 8, "t");
  std::string bright = t;
  bright[20] = static_cast<char>(200);  // a colour component beyond the palette's range
  qxdat::write(path, {qxdat::font_dat(), maps, records("texture_dat", {t, bright}), records("maptex_dat", {t.substr(0, 120)}),
                      qxdat::nested("back_dat", {qxdat::bitmap8(4, 4, 0)}),
                      qxdat::nested("sfx_dat", {qxdat::sample(4), qxdat::bitmap8(4, 4, 0)}),
                      qxdat::nested("water_dat", {qxdat::font()}), qxdat::nested("music_dat", {qxdat::sample(3)})});
  qx_dat_free();
  std::string log;
  EXPECT_EQ(load(&log), 1);
  EXPECT_NE(log.find("Loading textures - failed...\nError: entry 1 of \"texture_dat\" is damaged!"), std::string::npos)
      << log;
  EXPECT_FALSE(LOADED_BACK || LOADED_SFX || LOADED_TEXTURE || LOADED_MAPTEX || LOADED_WATER || LOADED_MUSIC);
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 0);
  EXPECT_EQ(RAW_MAPTEX_NUMBER, 0);
  EXPECT_EQ(SAMPLE_SFX_TIME, nullptr);
  EXPECT_EQ(BACK_IMAGE->w, 1);
}

// The library takes an object when any of its NAME properties matches, compared as a C string
// after UTF-8 decoding: the check must vet that very object, or refuse when it cannot tell.
TEST_F(DatTest, CheckFollowsTheLibrarysNameLookup) {
  using namespace qxdat;
  const std::string good_maps = objects({records("map_dat", {map_record(40, 40, "m", "Good")})}).substr(4);
  // A nested datafile that announces five objects and holds none.
  auto broken = [](const std::vector<std::string> &names) {
    std::string s;
    for (const std::string &n : names) s += id("prop") + id("NAME") + be32(static_cast<int32_t>(n.size())) + n;
    return s + id("FILE") + be32(4) + be32(4) + be32(5);
  };
  struct {
    const char *what;
    std::vector<std::string> names;
    int ok;
  } cases[] = {
      {"another name only", {"junk"}, 1},
      {"the name as a second NAME", {"junk", "map_dat"}, 0},
      {"the name as a first NAME", {"MAP_DAT", "junk"}, 0},
      {"a NUL ends the name", {std::string("map_dat\0x", 9)}, 0},
      {"bytes the UTF-8 decoder may turn into the name", {"\xc1\xad" "ap_dat"}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = id("ALL.") + be32(2) + broken(c.names) + good_maps;
    const qx_dat_check check = qx_dat_check_bytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    EXPECT_EQ(qx_dat_check_object_ok(check, "map_dat"), c.ok);
  }
  // The whole loader: the maps fail with a reason rather than reading the broken object.
  const std::string fonts = objects({font_dat()}).substr(4);
  qx_write_file(path, id("slh.") + id("ALL.") + be32(3) + fonts + broken({"MAP_DAT", "junk"}) +
                          good_maps);
  std::string log;
  EXPECT_EQ(load(&log), 0);
  EXPECT_NE(log.find("Loading maps - failed...\nError: \"map_dat\" of the data file is damaged!"), std::string::npos)
      << log;
  EXPECT_EQ(RAW_MAP_NUMBER, 0);
}

// What would swamp the library's loader before any object reaches the game: rows of a picture
// without a single pixel (each row gets a line pointer, so a few hundred kilobytes of file claim
// gigabytes), and objects with thousands of properties (each one is appended after a walk of the
// list, a stall that grows with the square of their number).
TEST_F(DatTest, CheckRefusesWhatWouldSwampTheLibrary) {
  using namespace qxdat;
  auto glyphs = [](bool mono, int w, int h) {
    std::string s = be16(0) + be16(1) + std::string(1, char(mono)) + be32(65) + be32(65) + be16(w) + be16(h);
    return object{"FONT", "F", s + std::string(static_cast<size_t>(mono ? (w + 7) / 8 * h : w * h), '\1')};
  };
  struct {
    const char *what;
    object entry;
    int ok;
  } cases[] = {
      {"8-bit bitmap of 1 x 40", bitmap8(1, 40, 0), 1},
      {"8-bit bitmap of 0 x 40", bitmap8(0, 40, 0), 0},
      {"8-bit bitmap of 40 x 0", bitmap8(40, 0, 0), 1},
      {"colour glyph of 0 x 40", glyphs(false, 0, 40), 0},
      {"colour glyph of 3 x 40", glyphs(false, 3, 40), 1},
      {"mono glyph of 0 x 40: drawn for ever", glyphs(true, 0, 40), 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = file({nested("font_dat", {c.entry})}).substr(4);
    const qx_dat_check check = qx_dat_check_bytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    EXPECT_EQ(qx_dat_check_object_ok(check, "font_dat"), c.ok);
  }
  for (int properties : {255, 5000}) {
    SCOPED_TRACE(properties);
    std::string props;
    for (int i = 0; i < properties; i++) props += id("prop") + id("ORIG") + be32(1) + "x";
    const std::string fonts = objects({font_dat()}).substr(4);
    const std::string bytes = id("ALL.") + be32(2) + props + id("DATA") + be32(1) + be32(1) + "y" + fonts;
    const qx_dat_check check = qx_dat_check_bytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    EXPECT_EQ(qx_dat_check_object_ok(check, "font_dat"), properties < 256 ? 1 : 0);
  }
}

// A data file cut anywhere, or with bytes overwritten, loads what it can and never crashes.
TEST_F(DatTest, TruncatedAndScrambledFiles) {
  const std::string full = qxdat::file(full_file());
  for (size_t n = 0; n < full.size(); n += 1 + n / 16) {
    qx_write_file(path, full.substr(0, n));
    qx_dat_free();
    int r = load();
    if (r) {
      for (int i = 0; i < RAW_MAP_NUMBER; i++) ASSERT_TRUE(qx_map_check_raw(RAW_MAP[i], qx_map_raw_length(RAW_MAP[i])));
    }
  }
  srandom(4);
  for (int round = 0; round < 200; round++) {
    qx_write_file(path, qx_scrambled(full, 4));
    qx_dat_free();
    load();
    for (int i = 0; i < RAW_MAP_NUMBER; i++) ASSERT_TRUE(qx_map_check_raw(RAW_MAP[i], qx_map_raw_length(RAW_MAP[i])));
  }
  qx_dat_free();
}

// The library's datafile tool adds a hidden information object to every nested datafile, and
// names are found whatever their case.
TEST_F(DatTest, FileMadeByTheDatafileTool) {
  if (!std::filesystem::exists("/usr/bin/dat")) GTEST_SKIP() << "no datafile tool";
  qx_chdir here(dir.path);
  qx_write_file("one", map_record(40, 40, "one", "One"));
  qx_write_file("two", map_record(50, 40, "two", "Two"));
  qx_write_file("font_dat.dat", qxdat::file(qxdat::font_objects()));
  auto run = [](const std::string &cmd) { ASSERT_EQ(std::system((cmd + " >/dev/null 2>&1").c_str()), 0) << cmd; };
  run("dat -n0 -a -t DATA MAP_DAT.dat one two");
  run("dat -n0 -a -t FILE qx.dat MAP_DAT.dat");
  run("dat qx.dat MAP_DAT_DAT NAME=MAP_DAT");
  run("dat -n0 -a -t FILE qx.dat font_dat.dat");
  run("dat qx.dat FONT_DAT_DAT NAME=Font_Dat");
  std::string log;
  EXPECT_EQ(load(&log), 1) << log;
  ASSERT_EQ(RAW_MAP_NUMBER, 2);
  EXPECT_STREQ(RAW_MAP[1]->readable_name, "Two");
  // A file compressed as a whole is read through the packed-file layer.
  run("dat -c2 -w qx.dat");
  qx_dat_free();
  EXPECT_EQ(load(&log), 1) << log;
  EXPECT_EQ(RAW_MAP_NUMBER, 2);
  // Objects compressed one by one cannot be checked before loading: refused, with a reason.
  run("dat -c1 -w qx.dat");
  qx_dat_free();
  EXPECT_EQ(load(&log), 0);
  EXPECT_NE(log.find("Error: \"font_dat\" of the data file is damaged!"), std::string::npos) << log;
}

class CustomTest : public DatTest {
 protected:
  std::string maps = dir.file("map"), textures = dir.file("texture"), music = dir.file("music");
  void SetUp() override {
    DatTest::SetUp();
    for (const std::string &d : {maps, textures, music}) std::filesystem::create_directory(d);
    set_path(STARTUP_MAP_PATH, maps + "/");
    set_path(STARTUP_TEX_PATH, textures + "/");
    set_path(STARTUP_MID_PATH, music + "/");
  }
  void picture(const std::string &file, BITMAP *pic) {
    PALETTE pal;
    qx_grey_palette(pal);
    ASSERT_EQ(save_bitmap(file.c_str(), pic, pal), 0) << file;
    destroy_bitmap(pic);
  }
  // Three tracks of sixteen notes each, with a tempo and a program change.
  void midi_file(const std::string &file) {
    std::string out = std::string("MThd") + qxdat::be32(6) + qxdat::be16(1) + qxdat::be16(3) + qxdat::be16(96);
    for (int t = 0; t < 3; t++) {
      std::string track = std::string("\x00\xff\x51\x03\x07\xa1\x20", 7) + std::string("\x00\xc0", 2) + char(t * 8);
      for (int n = 0; n < 16; n++)
        track += std::string("\x00\x90", 2) + char(60 + n) + char(0x40) + std::string("\x60\x80", 2) + char(60 + n) + char(0x40);
      track += std::string("\x00\xff\x2f\x00", 4);
      out += "MTrk" + qxdat::be32(static_cast<int32_t>(track.size())) + track;
    }
    qx_write_file(file, out);
  }
};

TEST_F(CustomTest, FilesAreTakenInNameOrder) {
  // Made in an order unlike the names, with a text file, a hidden file, a sub-directory and an
  // unplayable picture.
  picture(maps + "/zeta.bmp", qx_framed_picture(20, 20));
  picture(maps + "/beta.pcx", qx_framed_picture(50, 50));
  qx_write_file(maps + "/alpha.txt", "not a picture");
  qx_write_file(maps + "/.keep", "");
  picture(maps + "/Delta.bmp", qx_framed_picture(40, 40));
  picture(maps + "/gamma.tga", qx_framed_picture(45, 45));
  std::filesystem::create_directory(maps + "/sub.bmp");
  picture(textures + "/rock.bmp", qx_picture(8, 8, [](int x, int y) { return (x * y) % 4; }));
  midi_file(music + "/tune.mid");
  qx_write_file(music + "/noise.mid", std::string(64, '\x01'));
  std::string log;
  EXPECT_EQ(custom(&log), 1) << log;
  // Byte order: "Delta" < "alpha" < "beta" < "gamma" < "zeta".
  EXPECT_NE(log.find("Loading custom maps from \"" + maps + "/\" +-++- - success!"), std::string::npos) << log;
  EXPECT_NE(log.find("Loading custom textures from \"" + textures + "/\" + - success!"), std::string::npos) << log;
  EXPECT_NE(log.find("Loading custom musics from \"" + music + "/\" -+ - success!"), std::string::npos) << log;
  ASSERT_EQ(RAW_MAP_NUMBER, 3);
  EXPECT_STREQ(RAW_MAP[0]->system_name, "Delta");
  EXPECT_STREQ(RAW_MAP[1]->system_name, "beta");
  EXPECT_STREQ(RAW_MAP[2]->system_name, "gamma");
  const int n = std::atoi(RAW_MAP[0]->readable_name + 11);
  EXPECT_EQ(std::string(RAW_MAP[2]->readable_name), "Custom map " + std::to_string(n + 2));
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 1);
  EXPECT_STREQ(RAW_TEXTURE[0]->system_name, "rock");
  EXPECT_EQ(MIDI_MUSIC_NUMBER, 1);
  EXPECT_TRUE(CUSTOM_MAP_OK && CUSTOM_TEXTURE_OK && CUSTOM_MUSIC_OK);
}

TEST_F(CustomTest, SwitchesEmptyAndMissingDirectories) {
  picture(maps + "/a.bmp", qx_framed_picture(40, 40));
  picture(textures + "/t.bmp", qx_picture(4, 4, [](int, int) { return 1; }));
  std::string log;
  // "notex": custom maps only.
  STARTUP_TEXTURE_STATE = 0;
  EXPECT_EQ(custom(&log), 1);
  EXPECT_EQ(log.find("custom textures"), std::string::npos);
  EXPECT_NE(log.find("custom maps"), std::string::npos);
  EXPECT_EQ(RAW_TEXTURE_NUMBER, 0);
  EXPECT_EQ(RAW_MAP_NUMBER, 1);
  // "nocustom": nothing at all.
  STARTUP_TEXTURE_STATE = 1;
  STARTUP_CUSTOM_STATE = 0;
  EXPECT_EQ(custom(&log), 1);
  EXPECT_EQ(log.find("Loading custom"), std::string::npos) << log;
  EXPECT_EQ(RAW_MAP_NUMBER, 1);
  // An empty music directory and a missing texture directory fail their lines; under the check
  // option that fails the custom data.
  STARTUP_CUSTOM_STATE = 1;
  set_path(STARTUP_TEX_PATH, dir.file("nowhere") + "/");
  EXPECT_EQ(custom(&log), 1);
  EXPECT_NE(log.find("Loading custom musics from \"" + music + "/\"  - failed..."), std::string::npos) << log;
  EXPECT_NE(log.find("nowhere/\"  - failed..."), std::string::npos) << log;
  STARTUP_CHECK = 1;
  EXPECT_EQ(custom(), 0);
}

TEST_F(CustomTest, FullTablesTakeNoMore) {
  picture(maps + "/a.bmp", qx_framed_picture(40, 40));
  picture(maps + "/b.bmp", qx_framed_picture(40, 40));
  RAW_MAP_NUMBER = QX_RAW_MAP_SLOTS - 1;
  std::string log;
  testing::internal::CaptureStdout();
  load_custom_map();
  log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "+-");
  EXPECT_EQ(RAW_MAP_NUMBER, QX_RAW_MAP_SLOTS);
  qx_map_free_raw(RAW_MAP[QX_RAW_MAP_SLOTS - 1]);
  RAW_MAP_NUMBER = 0;
}

// MIDI files cut short or with bytes overwritten load or print "-", never crash.
TEST_F(CustomTest, DamagedMusicFiles) {
  midi_file(music + "/tune.mid");
  const std::string good = qx_read_file(music + "/tune.mid");
  std::filesystem::remove(music + "/tune.mid");
  srandom(3);
  for (int round = 0; round < 300; round++) {
    qx_write_file(music + "/bad.mid", qx_damaged(good, round, 4));
    testing::internal::CaptureStdout();
    load_custom_music();
    testing::internal::GetCapturedStdout();
    // A damaged file is taken whole or not at all.
    ASSERT_LE(MIDI_MUSIC_NUMBER, 1) << round;
    for (int i = 0; i < MIDI_MUSIC_NUMBER; i++) ASSERT_NE(MIDI_MUSIC[i], nullptr) << round;
    for (int i = 0; i < MIDI_MUSIC_NUMBER; i++) destroy_midi(MIDI_MUSIC[i]);
    MIDI_MUSIC_NUMBER = 0;
  }
}

// Pieces that the library loads but whose events run past their track are refused: its player
// walks the events without looking at the track's length.
TEST_F(CustomTest, MusicWhoseEventsLeaveTheirTrack) {
  auto smf = [](const std::string &track) {
    return std::string("MThd") + qxdat::be32(6) + qxdat::be16(0) + qxdat::be16(1) + qxdat::be16(96) + "MTrk" +
           qxdat::be32(static_cast<int32_t>(track.size())) + track;
  };
  qx_write_file(music + "/a.mid", smf(std::string("\x00\x90\x3c\x40\x00\xff\x2f\x00", 8)));
  qx_write_file(music + "/b.mid", smf(std::string("\x00\xff\x01\x7f\x41\x42", 6)));  // text longer than the track
  qx_write_file(music + "/c.mid", smf(std::string("\x00\x90\x3c\x40\x10\x80\x3c", 7)));  // no end of track
  qx_write_file(music + "/d.mid", smf(std::string("\x00\x3c\x40\x00\xff\x2f\x00", 7)));  // data before any status
  testing::internal::CaptureStdout();
  load_custom_music();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "+---");
  ASSERT_EQ(MIDI_MUSIC_NUMBER, 1);
  destroy_midi(MIDI_MUSIC[0]);
  MIDI_MUSIC_NUMBER = 0;
  // The same holds for the data file's music.
  object bad = qxdat::midi();
  bad.data = qxdat::be16(96) + qxdat::be32(3) + std::string("\x00\xff\x2f", 3) + std::string(31 * 4, '\0');
  qxdat::write(path, {qxdat::font_dat(), records("map_dat", {}), qxdat::nested("music_dat", {qxdat::midi(), bad})});
  std::string log;
  load(&log);
  EXPECT_NE(log.find("Loading midi music - failed..."), std::string::npos) << log;
  EXPECT_EQ(MIDI_MUSIC_NUMBER, 0);
}

// The library's MIDI loader trusts every size of the file, its player and its patch scan every
// byte of a track: each of these files is refused before the library sees it, and the good
// ones still load, as a standard file or wrapped in a RIFF form.
TEST_F(CustomTest, MusicTheLibraryWouldCrashOrHangOn) {
  const std::string end = std::string("\x00\xff\x2f\x00", 4);
  const std::string notes = std::string("\x00\xc0\x05\x00\x99\x24\x40\x10\x89\x24\x40", 11) + end;
  auto smf = [](const std::vector<std::string> &tracks, int divisions = 96, int count = -1) {
    std::string s = std::string("MThd") + qxdat::be32(6) + qxdat::be16(1) +
                    qxdat::be16(count < 0 ? static_cast<int>(tracks.size()) : count) + qxdat::be16(divisions);
    for (const std::string &t : tracks) s += "MTrk" + qxdat::be32(static_cast<int32_t>(t.size())) + t;
    return s;
  };
  auto riff = [](const std::string &chunks) { return "RIFF" + qxdat::be32(static_cast<int32_t>(chunks.size())) + chunks; };
  auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const std::string good = smf({notes, end});
  struct {
    const char *what;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"standard file", good, true},
      {"RIFF form", riff("RMID" + std::string("data") + le32(static_cast<uint32_t>(good.size())) + good), true},
      {"bytes after the end of track that the scan reads harmlessly", smf({notes + std::string("\x00\x00", 2)}), true},
      {"RIFF form with another chunk first", riff("INFO" + le32(0xfffffff0) + "RMID" + "data" + le32(0) + good), false},
      {"RIFF form cut short", riff("RMID").substr(0, 16), false},
      {"track longer than the file", good.substr(0, good.size() - 3), false},
      {"track of negative length", smf({notes}).replace(18, 4, "\xff\xff\xff\xf0"), false},
      {"no track", smf({}, 96, 0), false},
      {"33 tracks", smf(std::vector<std::string>(33, end)), false},
      {"more tracks announced than given", smf({notes}, 96, 2), false},
      {"zero divisions", smf({notes}, 0), false},
      {"empty track", smf({notes, ""}), false},
      {"program 255 after the end of track", smf({notes + std::string("\x00\xc0\xff", 3)}), false},
      {"drum note 200 after the end of track", smf({notes + std::string("\x00\x99\xc8\x40", 4)}), false},
      {"endless length after the end of track", smf({notes + std::string("\x00\xf0") + std::string(12, '\xff')}), false},
      {"tempo of one byte at the end", smf({std::string("\x00\xff\x51\x01\x07\x00\xff\x2f", 8)}), false},
      {"program 200", smf({std::string("\x00\xc0\xc8", 3) + end}), false},
      {"status byte last", smf({std::string("\x00\x90", 2)}), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    qx_write_file(music + "/a.mid", c.bytes);
    EXPECT_EQ(qx_midi_file_ok(reinterpret_cast<const unsigned char *>(c.bytes.data()), c.bytes.size()), c.loads ? 1 : 0);
    testing::internal::CaptureStdout();
    load_custom_music();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.loads ? "+" : "-");
    for (int i = 0; i < MIDI_MUSIC_NUMBER; i++) destroy_midi(MIDI_MUSIC[i]);
    MIDI_MUSIC_NUMBER = 0;
  }
  // The data file's music passes the same check.
  object zero = qxdat::midi(), after = qxdat::midi();
  zero.data = qxdat::be16(0) + zero.data.substr(2);
  after.data = qxdat::be16(96) + qxdat::be32(7) + end + std::string("\x00\xc0\xff", 3) + std::string(31 * 4, '\0');
  for (const object &bad : {zero, after}) {
    qxdat::write(path, {qxdat::font_dat(), records("map_dat", {}), qxdat::nested("music_dat", {qxdat::midi(), bad})});
    std::string log;
    load(&log);
    EXPECT_NE(log.find("Loading midi music - failed..."), std::string::npos) << log;
    EXPECT_EQ(MIDI_MUSIC_NUMBER, 0);
    qx_dat_free();
  }
}

// A property of the end marker's type cuts the library's property list short: what follows it is
// lost (a leak on every load). Such an object is refused.
TEST_F(DatTest, PropertyOfTheEndMarkersTypeIsRefused) {
  using namespace qxdat;
  const std::string water = objects({sample(4)});
  std::string s = objects({font_dat(), records("map_dat", {map_record(40, 40, "m", "Map")})});
  s.replace(0, 4, be32(3));
  s += id("prop") + be32(-1) + be32(1) + "x" + id("prop") + id("NAME") + be32(9) + "water_dat" + "FILE" +
       be32(static_cast<int32_t>(water.size())) + be32(static_cast<int32_t>(water.size())) + water;
  qx_write_file(path, id("slh.") + id("ALL.") + s);
  std::string log;
  EXPECT_EQ(load(&log), 1) << log;
  EXPECT_NE(log.find("Loading water sounds - failed..."), std::string::npos) << log;
  EXPECT_EQ(SAMPLE_WATER_NUMBER, 0);
}

// A pipe or a device among the custom files would block start-up for ever: only regular files
// are read, the others print "-".
TEST_F(CustomTest, OnlyRegularFilesAreRead) {
  picture(maps + "/b.bmp", qx_framed_picture(40, 40));
  ASSERT_EQ(mkfifo((maps + "/a.bmp").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((music + "/a.mid").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((textures + "/a.bmp").c_str(), 0600), 0);
  // Links to good files are read as those files.
  std::filesystem::create_symlink(maps + "/b.bmp", maps + "/c.bmp");
  midi_file(dir.file("tune.mid"));
  std::filesystem::create_symlink(dir.file("tune.mid"), music + "/b.mid");
  std::string log;
  custom(&log);
  EXPECT_NE(log.find("Loading custom maps from \"" + maps + "/\" -++ - success!"), std::string::npos) << log;
  EXPECT_NE(log.find("Loading custom textures from \"" + textures + "/\" - - failed..."), std::string::npos) << log;
  EXPECT_NE(log.find("Loading custom musics from \"" + music + "/\" -+ - success!"), std::string::npos) << log;
  EXPECT_EQ(RAW_MAP_NUMBER, 2);
}

TEST_F(CustomTest, NoMapAnywhereIsRefused) {
  std::string log;
  EXPECT_EQ(custom(&log), 0);
  EXPECT_NE(log.find("Error: no map"), std::string::npos);
}

TEST_F(DatTest, OrderMapByByteValue) {
  const char *names[] = {"beta", "Alpha", "alpha", "Zed", "Alp", "beta", "\xc9tang", "0 zero"};
  for (const char *n : names) {
    qx_map_raw *m = qx_framed_map(40, 40);
    qx_map_set_readable_name(m, n);
    RAW_MAP[RAW_MAP_NUMBER++] = m;
  }
  // Two equal names keep their load order; a full 32-character name has no terminator.
  qx_map_raw *full = qx_framed_map(40, 40);
  std::memset(full->readable_name, 'Z', 32);
  RAW_MAP[RAW_MAP_NUMBER++] = full;
  order_map();
  const char *expected[] = {"0 zero", "Alp", "Alpha", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "Zed", "alpha",
                            "beta", "beta", "\xc9tang"};
  for (int i = 0; i < RAW_MAP_NUMBER; i++) EXPECT_EQ(std::string(qx_map_get_readable_name(i, 0, 0)), expected[i]) << i;
  EXPECT_EQ(RAW_MAP_ORDERED[6], RAW_MAP[0]);
  EXPECT_EQ(RAW_MAP_ORDERED[7], RAW_MAP[5]);
}

// The data file that the build made: every object there and usable.
TEST_F(DatTest, RealDataFile) {
  const std::string real = "data/qx.dat";
  if (!std::filesystem::exists(real)) GTEST_SKIP() << real << " not built yet";
  set_path(STARTUP_DAT_PATH, real);
  STARTUP_CHECK = 1;
  std::string log;
  ASSERT_EQ(load(&log), 1) << log;
  EXPECT_EQ(log.find("failed"), std::string::npos) << log;

  // Fonts: every printable character has a width, and text draws.
  for (FONT *f : {SMALL_FONT, BIG_FONT}) {
    ASSERT_NE(f, nullptr);
    EXPECT_GT(text_height(f), 0);
    for (int c = 32; c < 127; c++) {
      char s[2] = {static_cast<char>(c), 0};
      EXPECT_GT(text_length(f, s), 0) << "character " << c;
    }
    qx_bmp_ptr b(create_bitmap(text_length(f, "Ondrel 0123"), text_height(f)));
    clear_to_color(b.get(), 0);
    textout_ex(b.get(), f, "Ondrel 0123", 0, 0, -1, -1);
    int lit = 0;
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++) lit += b->line[y][x] != 0;
    EXPECT_GT(lit, 10);
  }
  EXPECT_GT(text_height(BIG_FONT), text_height(SMALL_FONT));
  for (BITMAP *p : {SMALL_MOUSE_CURSOR, BIG_MOUSE_CURSOR, INVISIBLE_MOUSE_CURSOR}) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bitmap_color_depth(p), 8);
  }
  for (int i = 1; i < 64; i++) {
    EXPECT_LE(QX_DAT_MENU_COLORS[i].r, 63);
    EXPECT_LE(QX_DAT_MENU_COLORS[i].g, 63);
    EXPECT_LE(QX_DAT_MENU_COLORS[i].b, 63);
  }
  EXPECT_EQ(LOADED_BACK, 1);
  ASSERT_NE(BACK_IMAGE, nullptr);
  for (int y = 0; y < BACK_IMAGE->h; y++)
    for (int x = 0; x < BACK_IMAGE->w; x++) ASSERT_TRUE(BACK_IMAGE->line[y][x] >= 18 && BACK_IMAGE->line[y][x] <= 63);
  for (SAMPLE *s : {SAMPLE_SFX_TIME, SAMPLE_SFX_WIN, SAMPLE_SFX_CONNECT, SAMPLE_SFX_GO, SAMPLE_SFX_CLICK, SAMPLE_SFX_LOOSE}) {
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->len, 0u);
  }
  EXPECT_GE(SAMPLE_WATER_NUMBER, 2);
  EXPECT_GE(MIDI_MUSIC_NUMBER, 4);

  // Maps: at least 24, each with a readable name of its own, each playable in both forms.
  order_map();
  EXPECT_GE(RAW_MAP_NUMBER, 24);
  std::set<std::string> names, systems;
  for (int i = 0; i < RAW_MAP_NUMBER; i++) {
    const std::string name = qx_map_get_readable_name(i, 0, 0);
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    for (char c : name) EXPECT_TRUE(std::isprint(static_cast<unsigned char>(c)));
    names.insert(name);
    systems.insert(qx_map_get_system_name(i, 0, 0));
    int zoom = 0;
    qx_bmp_ptr bi(qx_map_create_bicolor(i, 1, 2, 0, 0, 0, 0, &zoom));
    ASSERT_TRUE(bi);
    qx_bmp_ptr tex(qx_maptex_create_map(i, 128, 129, 0, 0, 320, 200, 1));
    ASSERT_TRUE(tex);
    EXPECT_GE(tex->w, 320);
    EXPECT_GE(tex->h, 200);
  }
  EXPECT_EQ(static_cast<int>(names.size()), RAW_MAP_NUMBER) << "readable names are unique";

  // Textures: at least 12 of 32 colours; every record decodes; every map texture belongs to a map.
  EXPECT_GE(RAW_TEXTURE_NUMBER, 12);
  for (int n = 128; n < 128 + RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER; n++) {
    const qx_texture_raw *t = get_raw_texture(n);
    ASSERT_NE(t, nullptr) << n;
    qx_bmp_ptr b(create_raw_texture(t, 64));
    short w, h;
    qx_serial_get_texture_header(t, &w, &h);
    EXPECT_EQ(b->w, w);
    EXPECT_EQ(b->h, h);
    EXPECT_GT(w, 1);
    if (n >= 128 + RAW_TEXTURE_NUMBER) {
      EXPECT_TRUE(systems.count(qx_texture_get_system_name(n))) << qx_texture_get_system_name(n);
    }
  }
  EXPECT_GE(RAW_MAPTEX_NUMBER, 1);
}

}  // namespace
