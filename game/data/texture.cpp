#include "game/data/texture.h"

#include <allegro.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/core/cmdline.h"
#include "game/core/exit.h"
#include "game/data/dat.h"
#include "game/data/datcheck.h"
#include "game/data/map.h"

namespace {

constexpr int SAMPLE_PATIENCE = 10001;
char TEXTURE_NAME_BUFFER[QX_TEXTURE_SYSTEM_NAME_SIZE + 1];

bool same_color(const RGB &a, const RGB &b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

bool in_list(const RGB *list, int count, const RGB &c) {
  for (int i = 0; i < count; i++)
    if (same_color(list[i], c)) return true;
  return false;
}

// The last number that names a texture; numbers above it stand for it.
int last_texture_number() { return QX_TEXTURE_PLAIN_NUMBER - 1 + RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER; }

// Limits only the upper end; negative numbers pass through and are treated as plain colours.
int clamp_number(int n) { return n > last_texture_number() ? last_texture_number() : n; }

// One pixel is enough for a plain colour, because drawing code that repeats a texture spreads it
// over the whole area.
BITMAP *plain_bitmap(int base) {
  BITMAP *b = my_create_bitmap(1, 1);
  if (b) clear_to_color(b, base);
  return b;
}

BITMAP *create_texture(int n, int base) {
  const qx_texture_raw *tex = get_raw_texture(n);
  return tex ? create_raw_texture(tex, base) : plain_bitmap(base);
}

}  // namespace

void qx_serial_get_texture_header(const qx_texture_raw *tex, short *w, short *h) {
  if (w) *w = qx_serial_get_short(tex->w);
  if (h) *h = qx_serial_get_short(tex->h);
}

void qx_serial_set_texture_header(qx_texture_raw *tex, short w, short h) {
  qx_serial_set_short(tex->w, w);
  qx_serial_set_short(tex->h, h);
}

// Eight pixels of 5 bits fill 5 bytes, and a last partial group takes a full 5: 10 x 10 = 100
// pixels need 13 groups, or 65 bytes after the header. The result 0 marks sides that are not
// allowed.
std::size_t qx_texture_raw_size(int w, int h) {
  if (w <= 0 || h <= 0 || w > QX_PICTURE_MAX_SIDE || h > QX_PICTURE_MAX_SIDE) return 0;
  const int64_t groups = (int64_t(w) * h + 7) / 8;
  const int64_t size = QX_TEXTURE_HEADER_SIZE + 5 * groups;
  return size > INT_MAX ? 0 : static_cast<std::size_t>(size);
}

// Sides out of range yield the bare header length, so no pixel bytes are counted for them.
int qx_texture_raw_length(const qx_texture_raw *tex) {
  short w = 0, h = 0;
  qx_serial_get_texture_header(tex, &w, &h);
  std::size_t n = qx_texture_raw_size(w, h);
  return n ? static_cast<int>(n) : QX_TEXTURE_HEADER_SIZE;
}

const unsigned char *qx_texture_pixels(const qx_texture_raw *tex) {
  return reinterpret_cast<const unsigned char *>(tex) + QX_TEXTURE_HEADER_SIZE;
}

int qx_texture_check_raw(const void *bytes, std::size_t len) {
  if (bytes == nullptr || len < static_cast<std::size_t>(QX_TEXTURE_HEADER_SIZE)) return 0;
  const qx_texture_raw *tex = static_cast<const qx_texture_raw *>(bytes);
  short w = 0, h = 0;
  qx_serial_get_texture_header(tex, &w, &h);
  std::size_t need = qx_texture_raw_size(w, h);
  if (need == 0 || need > len) return 0;
  // Colours go straight into the palette, whose components the library takes as 0..63.
  for (int i = 0; i < QX_TEXTURE_COLORS; i++)
    for (int c = 0; c < 3; c++)
      if (tex->colors[i][c] > 63) return 0;
  return 1;
}

qx_texture_raw *qx_texture_load_raw(const void *bytes, std::size_t len) {
  if (!qx_texture_check_raw(bytes, len)) return nullptr;
  int n = qx_texture_raw_length(static_cast<const qx_texture_raw *>(bytes));
  void *copy = std::malloc(static_cast<size_t>(n));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, bytes, static_cast<size_t>(n));
  return static_cast<qx_texture_raw *>(copy);
}

void qx_texture_free_raw(qx_texture_raw *tex) { std::free(tex); }

// Takes the picture over and destroys it on every path, so callers must not touch it afterwards.
// Two conversions of one picture may differ, since the colours are drawn at random.
qx_texture_raw *qx_texture_archive_raw_bmp(BITMAP *picture, const RGB *palette, const char *name) {
  if (picture == nullptr) return nullptr;
  std::size_t size = qx_texture_raw_size(picture->w, picture->h);
  if (palette == nullptr || bitmap_color_depth(picture) != 8 || is_video_bitmap(picture) || size == 0) {
    destroy_bitmap(picture);
    return nullptr;
  }
  // Must start zeroed, because the pixel bits are only ever switched on below.
  qx_texture_raw *tex = static_cast<qx_texture_raw *>(std::calloc(1, size));
  if (tex == nullptr) {
    destroy_bitmap(picture);
    return nullptr;
  }
  const int w = picture->w, h = picture->h;

  // How many colours the picture shows, up to 32.
  RGB found[256];
  for (RGB &c : found) c = palette[picture->line[0][0]];
  // Colours are compared by value, so palette entries with equal components count once. The scan
  // stops as soon as the limit is reached.
  int k = 1;
  for (int y = 0; y < h && k < QX_TEXTURE_COLORS; y++)
    for (int x = 0; x < w && k < QX_TEXTURE_COLORS; x++) {
      const RGB &c = palette[picture->line[y][x]];
      if (!in_list(found, k, c)) found[k++] = c;
    }

  // Which k colours: sampled from random pixels, so frequent colours are likely to be kept.
  RGB chosen[256];
  {
    int x = static_cast<int>(random() % w);
    int y = static_cast<int>(random() % h);
    // Filling the whole list gives every slot a real colour of the picture, which the matching
    // below depends on.
    for (RGB &c : chosen) c = palette[picture->line[y][x]];
  }
  int count = 1;
  // Counts samples in a row that brought nothing new. After 10001 of them the next known colour is
  // accepted as a duplicate, so a colour found in very few pixels cannot keep the loop running.
  int known = 0;
  while (count < k) {
    int x = static_cast<int>(random() % w);
    int y = static_cast<int>(random() % h);
    const RGB &c = palette[picture->line[y][x]];
    if (!in_list(chosen, count, c)) {
      chosen[count++] = c;
      known = 0;
    } else if (known == SAMPLE_PATIENCE) {
      chosen[count++] = c;
      known = 0;
    } else {
      known++;
    }
  }

  unsigned char index[256];
  for (int i = 0; i < 256; i++) {
    // Slots from k on still repeat the first chosen colour, so a match there means the same as
    // index 0.
    int best = bestfit_color(chosen, palette[i].r, palette[i].g, palette[i].b);
    index[i] = static_cast<unsigned char>(best >= k ? 0 : best);
  }
  // Has to follow the matching: white in the unused slots would attract light colours, which would
  // then be turned into index 0.
  for (int i = k; i < 256; i++) chosen[i].r = chosen[i].g = chosen[i].b = 63;

  qx_serial_set_texture_header(tex, static_cast<short>(w), static_cast<short>(h));
  std::memset(tex->system_name, 0, sizeof tex->system_name);
  const char *sys = qx_path_get_system_name(name ? name : "");
  std::memcpy(tex->system_name, sys, strnlen(sys, QX_TEXTURE_SYSTEM_NAME_SIZE));
  for (int i = 0; i < QX_TEXTURE_COLORS; i++) {
    tex->colors[i][0] = chosen[i].r;
    tex->colors[i][1] = chosen[i].g;
    tex->colors[i][2] = chosen[i].b;
  }

  // Each group of 5 bytes is stored by bit plane: byte b holds bit b of eight pixels, and j is the
  // pixel's place in the group. Index 19 (binary 10011) at j = 3 sets bit 3 in bytes 0, 1 and 4.
  // Groups continue across row ends, so rows do not start on a byte boundary.
  unsigned char *group = reinterpret_cast<unsigned char *>(tex) + QX_TEXTURE_HEADER_SIZE;
  int j = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int v = index[picture->line[y][x]];
      for (int b = 0; b < 5; b++)
        if (v & (1 << b)) group[b] = static_cast<unsigned char>(group[b] | (1 << j));
      if (++j == 8) {
        j = 0;
        group += 5;
      }
    }
  destroy_bitmap(picture);
  return tex;
}

qx_texture_raw *qx_texture_archive_raw(const char *file) {
  if (file == nullptr) return nullptr;
  PALETTE pal;
  BITMAP *picture = qx_load_picture(file, pal);
  if (picture == nullptr) return nullptr;
  return qx_texture_archive_raw_bmp(picture, pal, file);
}

// The numbers run through plain colours, then ordinary textures, then map textures. With 10
// textures and 3 map textures, an offset of 12 from the first texture is the last map texture, at
// index 2. Null means a plain colour or a set that is not loaded.
const qx_texture_raw *get_raw_texture(int n) {
  n = clamp_number(n);
  if (n < QX_TEXTURE_PLAIN_NUMBER) return nullptr;
  int i = n - QX_TEXTURE_PLAIN_NUMBER;
  if (i < RAW_TEXTURE_NUMBER) return LOADED_TEXTURE ? RAW_TEXTURE[i] : nullptr;
  i -= RAW_TEXTURE_NUMBER;
  return LOADED_MAPTEX ? RAW_MAPTEX[i] : nullptr;
}

// The record's length is not known here, so it must have passed qx_texture_check_raw. The caller
// owns the bitmap.
BITMAP *create_raw_texture(const qx_texture_raw *tex, int base) {
  if (tex == nullptr) return nullptr;
  short w = 0, h = 0;
  qx_serial_get_texture_header(tex, &w, &h);
  // No empty bitmap: a damaged record shows as one pixel of the range's first entry.
  if (w <= 0 || h <= 0) return plain_bitmap(base);
  BITMAP *bmp = my_create_bitmap(w, h);
  if (bmp == nullptr) return nullptr;
  const unsigned char *group = qx_texture_pixels(tex);
  int j = 0;
  for (int y = 0; y < h; y++) {
    unsigned char *row = bmp->line[y];
    for (int x = 0; x < w; x++) {
      // Collects the 5 bits in the order in which the packing spread them.
      int v = 0;
      for (int b = 0; b < 5; b++)
        if (group[b] & (1 << j)) v |= 1 << b;
      // Pixels fall between base and base + 31, so foreground and background textures can use
      // separate palette entries.
      row[x] = static_cast<unsigned char>(base + v);
      if (++j == 8) {
        j = 0;
        group += 5;
      }
    }
  }
  return bmp;
}

BITMAP *qx_texture_create_fg(int n) { return create_texture(n, QX_TEXTURE_FG_BASE); }

BITMAP *qx_texture_create_bg(int n) { return create_texture(n, QX_TEXTURE_BG_BASE); }

// Plain numbers, and textures whose set is not loaded, are named after the clamped number, as in
// "Color 5". The static buffer is overwritten by the next call.
const char *qx_texture_get_system_name(int n) {
  n = clamp_number(n);
  std::memset(TEXTURE_NAME_BUFFER, 0, sizeof TEXTURE_NAME_BUFFER);
  const qx_texture_raw *tex = get_raw_texture(n);
  if (tex) {
    std::memcpy(TEXTURE_NAME_BUFFER, tex->system_name, QX_TEXTURE_SYSTEM_NAME_SIZE);
  } else {
    char text[32];
    std::snprintf(text, sizeof text, "Color %d", n);
    std::memcpy(TEXTURE_NAME_BUFFER, text, strnlen(text, QX_TEXTURE_SYSTEM_NAME_SIZE));
  }
  return TEXTURE_NAME_BUFFER;
}

// Falls back to tex when use is off or no name matches. The lowest matching number wins, so an
// ordinary texture comes before a map texture of the same name.
int calc_real_texture_number(int map, int tex, int network, int random, int use) {
  if (!use) return tex;
  char sys[QX_MAP_SYSTEM_NAME_SIZE + 1];
  // A private copy, so the comparison does not depend on the map module's shared buffer.
  std::memcpy(sys, qx_map_get_system_name(map, network, random), sizeof sys);
  const int end = QX_TEXTURE_PLAIN_NUMBER + RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER;
  for (int n = QX_TEXTURE_PLAIN_NUMBER; n < end; n++)
    if (std::strcmp(qx_texture_get_system_name(n), sys) == 0) return n;
  return tex;
}

int qx_maptex_is_custom_texture_used(int map, int, int network, int random, int use) {
  if (!use) return 0;
  // A sentinel below every texture number tells whether the lookup found one.
  return calc_real_texture_number(map, -1, network, random, use) != -1 ? 1 : 0;
}

BITMAP *qx_maptex_create_map(int map, int fg, int bg, int network, int random, int min_w, int min_h,
                             int use) {
  // When the map has its own texture, both lookups give the same number, and walls and floor then
  // differ only in the palette range they use.
  bg = calc_real_texture_number(map, bg, network, random, use);
  fg = calc_real_texture_number(map, fg, network, random, use);
  return qx_map_create_textured(map, fg, bg, network, random, min_w, min_h);
}

// Resolves the number exactly as the palette calls do, so pass both the same arguments or the
// pixels will be shown in another texture's colours.
BITMAP *qx_maptex_create_fg(int map, int tex, int network, int random, int use) {
  return qx_texture_create_fg(calc_real_texture_number(map, tex, network, random, use));
}

BITMAP *qx_maptex_create_bg(int map, int tex, int network, int random, int use) {
  return qx_texture_create_bg(calc_real_texture_number(map, tex, network, random, use));
}
