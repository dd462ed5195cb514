// Fixtures for the map, texture and data file tests: pictures drawn in code, packed records
// built by hand, and datafiles written byte by byte in the library's format.
#pragma once
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tests/support/core_util.h"

// Garbage files make the library ask for absurd amounts of memory: under the address sanitizer
// that must be a failed allocation, as it is in a normal build, not an abort. (Each test program
// is one source file, so this is defined once per program.)
extern "C" __attribute__((used)) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

struct qx_bmp_deleter {
  void operator()(BITMAP *b) const {
    if (b) destroy_bitmap(b);
  }
};
using qx_bmp_ptr = std::unique_ptr<BITMAP, qx_bmp_deleter>;

// File bytes with `count` bytes overwritten at random places (random(): seed it).
inline std::string qx_scrambled(std::string s, int count) {
  for (int k = 0; k < count; k++) s[static_cast<size_t>(random()) % s.size()] = static_cast<char>(random());
  return s;
}

// Damage for round `round` of a robustness loop: every third round the bytes cut at a random
// length, else 1 to `most` bytes overwritten.
inline std::string qx_damaged(const std::string &good, int round, int most) {
  if (round % 3 == 0) return good.substr(0, static_cast<size_t>(random()) % good.size());
  return qx_scrambled(good, 1 + round % most);
}

// The library without a display, and a small memory pool for the map converter.
inline void qx_data_test_init() {
  qx_test_allegro_none();
  if (BIG_DATA_PTR == nullptr) {
    STARTUP_BIG_DATA = 4;
    ASSERT_NE(malloc_big_data(), nullptr);
  }
}

// The library without a display and the repository's data file loaded (fonts, palette), its
// log lines swallowed.
inline void qx_test_load_data_file() {
  qx_test_allegro_none();
  testing::internal::CaptureStdout();
  load_dat();
  testing::internal::GetCapturedStdout();
}

// Palette of the test pictures: 0 black (wall), 1 white (free), 2 dark grey (wall), 3 light grey (free).
inline void qx_grey_palette(PALETTE pal) {
  for (int i = 0; i < 256; i++) pal[i].r = pal[i].g = pal[i].b = static_cast<unsigned char>(i < 64 ? i : 63);
  pal[0] = RGB{0, 0, 0, 0};
  pal[1] = RGB{63, 63, 63, 0};
  pal[2] = RGB{20, 20, 20, 0};
  pal[3] = RGB{50, 50, 50, 0};
}

// An 8-bit picture whose pixel (x, y) is f(x, y).
inline BITMAP *qx_picture(int w, int h, const std::function<int(int, int)> &f) {
  BITMAP *b = create_bitmap_ex(8, w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) b->line[y][x] = static_cast<unsigned char>(f(x, y));
  return b;
}

// A w x h picture: one-pixel black border, white inside.
inline BITMAP *qx_framed_picture(int w, int h) {
  return qx_picture(w, h, [w, h](int x, int y) { return (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0 : 1; });
}

inline qx_map_raw *qx_framed_map(int w, int h) {
  PALETTE pal;
  qx_grey_palette(pal);
  return qx_map_archive_raw_bmp(qx_framed_picture(w, h), pal, "framed");
}

// Bytes of a packed map built by hand.
inline std::string qx_map_bytes(int size, int w, int h, const std::vector<int> &body, const char *sys = "m",
                                const char *name = "Map") {
  std::string s(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_int(&s[0], size);
  qx_serial_set_short(&s[4], static_cast<short>(w));
  qx_serial_set_short(&s[6], static_cast<short>(h));
  std::memcpy(&s[8], sys, strnlen(sys, 16));
  std::memcpy(&s[24], name, strnlen(name, 32));
  for (int b : body) s += static_cast<char>(static_cast<signed char>(b));
  return s;
}

inline std::string qx_record_bytes(const qx_map_raw *m) {
  return std::string(reinterpret_cast<const char *>(qx_map_raw_bytes(m)), static_cast<size_t>(qx_map_raw_length(m)));
}

inline std::string qx_record_bytes(const qx_texture_raw *t) {
  return std::string(reinterpret_cast<const char *>(t), static_cast<size_t>(qx_texture_raw_length(t)));
}

// Datafile writer (uncompressed, big-endian numbers).
namespace qxdat {

inline std::string be32(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  return {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}
inline std::string be16(int v) { return {char(v >> 8), char(v)}; }
inline std::string id(const char *t) { return std::string(t, 4); }

struct object {
  std::string type;  // four characters
  std::string name;
  std::string data;
};

inline std::string objects(const std::vector<object> &list) {
  std::string s = be32(static_cast<int32_t>(list.size()));
  for (const object &o : list) {
    if (!o.name.empty()) s += id("prop") + id("NAME") + be32(static_cast<int32_t>(o.name.size())) + o.name;
    s += o.type + be32(static_cast<int32_t>(o.data.size())) + be32(static_cast<int32_t>(o.data.size())) + o.data;
  }
  return s;
}

inline object nested(const std::string &name, const std::vector<object> &list) { return {"FILE", name, objects(list)}; }

inline std::string file(const std::vector<object> &list) { return id("slh.") + id("ALL.") + objects(list); }

inline object data(const std::string &bytes, const std::string &name = "D") { return {"DATA", name, bytes}; }

inline object bitmap8(int w, int h, int fill, const std::string &name = "B") {
  return {"BMP ", name, be16(8) + be16(w) + be16(h) + std::string(static_cast<size_t>(w * h), char(fill))};
}

inline object palette(const std::function<RGB(int)> &f, const std::string &name = "P") {
  std::string s;
  for (int i = 0; i < 256; i++) {
    RGB c = f(i);
    s += {char(c.r), char(c.g), char(c.b), 0};
  }
  return {"PAL ", name, s};
}

// A mono font of the printable characters, 6 x 8 glyphs with one lit row.
inline object font(const std::string &name = "F") {
  std::string s = be16(0) + be16(1) + std::string(1, char(1)) + be32(32) + be32(126);
  for (int c = 32; c <= 126; c++) {
    s += be16(6) + be16(8);
    for (int row = 0; row < 8; row++) s += char(row == 3 ? 0xfc : 0);
  }
  return {"FONT", name, s};
}

inline object sample(int len, const std::string &name = "S") {
  return {"SAMP", name, be16(8) + be16(11025) + be32(len) + std::string(static_cast<size_t>(len), char(0x80))};
}

inline object midi(const std::string &name = "M") {
  std::string s = be16(96);
  const std::string track = std::string("\x00\xff\x2f\x00", 4);  // end of track
  s += be32(static_cast<int32_t>(track.size())) + track;
  for (int i = 1; i < 32; i++) s += be32(0);
  return {"MIDI", name, s};
}

// The six entries of "font_dat": two fonts, two pointers, the palette (entry i is (i, 1, 2)), the
// invisible pointer.
inline std::vector<object> font_objects() {
  return {font("SMALL"), font("BIG"), bitmap8(8, 8, 1, "PS"), bitmap8(16, 16, 1, "PB"),
          palette([](int i) { return RGB{static_cast<unsigned char>(i % 64), 1, 2, 0}; }), bitmap8(1, 1, 0, "PI")};
}

inline object font_dat() { return nested("font_dat", font_objects()); }

inline void write(const std::string &path, const std::vector<object> &list) { qx_write_file(path, file(list)); }

}  // namespace qxdat
