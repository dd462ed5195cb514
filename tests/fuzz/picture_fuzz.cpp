// Fuzz target: a picture file in the custom map or texture folder (the first byte picks the
// extension, which picks the library's loader). It is converted into a map and a texture; the
// same file always gives the same picture and palette, whatever the palette held before.
#include "game/data/datcheck.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tests/fuzz/fuzz_util.h"

namespace {

// The picture loaded with the palette filled with `garbage` first, and its pixels and palette.
BITMAP *load(const std::string &file, int garbage, RGB *pal, std::string &out) {
  std::memset(pal, garbage, sizeof(PALETTE));
  BITMAP *b = qx_load_picture(file.c_str(), pal);
  out.clear();
  if (b == nullptr) return nullptr;
  out.append(reinterpret_cast<const char *>(pal), sizeof(PALETTE));
  const int bytes = b->w * ((bitmap_color_depth(b) + 7) / 8);
  for (int y = 0; y < b->h; y++) out.append(reinterpret_cast<const char *>(b->line[y]), static_cast<size_t>(bytes));
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  qx_fuzz_start();
  qx_fuzz_pool();
  static const char *const ext[] = {"bmp", "pcx", "tga", "lbm"};
  if (size < 1) return 0;
  const std::string file = qx_fuzz_file((std::string("p.") + ext[data[0] % 4]).c_str());
  qx_fuzz_write(file, data + 1, size - 1);
  PALETTE pal_a, pal_b;
  std::string a, b;
  BITMAP *first = load(file, 0xff, pal_a, a), *second = load(file, 0x00, pal_b, b);
  if ((first == nullptr) != (second == nullptr) || a != b) std::abort();
  if (first == nullptr) return 0;
  // What the custom map and texture loaders do with the picture they load.
  qx_map_free_raw(qx_map_archive_raw_bmp(first, pal_a, file.c_str()));
  if (BIG_DATA_BOTTOM != 0) std::abort();  // the converter gives its pool buffer back
  srandom(1);
  qx_texture_raw *t = qx_texture_archive_raw_bmp(second, pal_b, file.c_str());
  if (t && !qx_texture_check_raw(t, static_cast<size_t>(qx_texture_raw_length(t)))) std::abort();
  qx_texture_free_raw(t);
  return 0;
}
