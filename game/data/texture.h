// Textures and map textures: packed 32-colour pictures for walls and floors, and the numbering
// that puts plain colours, loaded textures and map textures in one range.
//
// A record is one block of 116 + 5 * ceil(width * height / 8) bytes, little-endian:
//   0  int16  width          2  int16  height
//   4  char[16] system name (NUL-padded, not terminated when all 16 are used)
//  20  32 colours of r, g, b bytes, each 0..63
// 116  pixels: 5-bit colour indices in raster order, in groups of 8 pixels; byte b (0..4) of a
//      group holds bit b of the index of each of the group's pixels, pixel j at bit value 2^j.
// In a data file ("texture_dat", "maptex_dat") each texture is one DATA object whose bytes are
// exactly this block (qx_texture_raw_length); the loader checks it with qx_texture_check_raw.
// Numbers: 0..119 plain colours, 120..127 greys, 128.. RAW_TEXTURE, then RAW_MAPTEX.
#pragma once
#include <cstddef>

struct BITMAP;
struct RGB;

constexpr int QX_TEXTURE_HEADER_SIZE = 116;
constexpr int QX_TEXTURE_COLORS = 32;
constexpr int QX_TEXTURE_SYSTEM_NAME_SIZE = 16;
constexpr int QX_TEXTURE_PLAIN_NUMBER = 128;
constexpr int QX_TEXTURE_FG_BASE = 64;
constexpr int QX_TEXTURE_BG_BASE = 96;

// The header; the pixel groups follow it in the same block (qx_texture_pixels).
struct qx_texture_raw {
  unsigned char w[2];
  unsigned char h[2];
  char system_name[QX_TEXTURE_SYSTEM_NAME_SIZE];
  unsigned char colors[QX_TEXTURE_COLORS][3];
};
static_assert(sizeof(qx_texture_raw) == QX_TEXTURE_HEADER_SIZE, "texture header layout");

// Loads a picture file with its palette and reduces it to at most 32 colours, sampled with the
// C library's random(): seed it (srandom) for a reproducible result. NULL when the file is no
// 8-bit picture or has an empty size.
qx_texture_raw *qx_texture_archive_raw(const char *file);
// The same from a picture in memory; takes the picture over and destroys it on every path.
// The system name is qx_path_get_system_name(name).
qx_texture_raw *qx_texture_archive_raw_bmp(BITMAP *picture, const RGB *palette, const char *name);

// Bytes of a record for its width and height (0 for a non-positive or too large size).
std::size_t qx_texture_raw_size(int w, int h);
// Whole length of a record in bytes, and its pixel groups.
int qx_texture_raw_length(const qx_texture_raw *tex);
const unsigned char *qx_texture_pixels(const qx_texture_raw *tex);
// 1 when len bytes hold a record: header complete, width and height positive, the pixel
// groups within len, every colour component 0..63. Never reads outside the len bytes.
int qx_texture_check_raw(const void *bytes, std::size_t len);
// A new record (general allocator) copied from len bytes of a well-formed record, else NULL.
qx_texture_raw *qx_texture_load_raw(const void *bytes, std::size_t len);
void qx_texture_free_raw(qx_texture_raw *tex);

// Record of texture number n; NULL for a plain colour or texture data not loaded.
const qx_texture_raw *get_raw_texture(int n);
// New 8-bit bitmap of the record's size, pixel = base + colour index.
BITMAP *create_raw_texture(const qx_texture_raw *tex, int base);
BITMAP *qx_texture_create_fg(int n);
BITMAP *qx_texture_create_bg(int n);
// Static buffer (17 bytes), overwritten by the next call.
const char *qx_texture_get_system_name(int n);

// The map's own texture: the lowest number from 128 whose system name equals the map's.
int qx_maptex_is_custom_texture_used(int map, int tex, int network, int random, int use);
BITMAP *qx_maptex_create_map(int map, int fg, int bg, int network, int random, int min_w, int min_h,
                             int use);
BITMAP *qx_maptex_create_fg(int map, int tex, int network, int random, int use);
BITMAP *qx_maptex_create_bg(int map, int tex, int network, int random, int use);
// The texture number in force for a side: tex, or the map's own texture when use is set.
int calc_real_texture_number(int map, int tex, int network, int random, int use);

void qx_serial_get_texture_header(const qx_texture_raw *tex, short *w, short *h);
void qx_serial_set_texture_header(qx_texture_raw *tex, short w, short h);
