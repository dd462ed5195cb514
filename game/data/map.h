// Packed maps: the one form in which maps are stored, converted, chosen and sent.
//
// A record is one block of QX_MAP_HEADER_SIZE + body size bytes, little-endian:
//   0  int32  body size (body bytes including the terminating 0)
//   4  int16  width in cells
//   6  int16  height in cells
//   8  char[16] system name (NUL-padded, not terminated when all 16 are used)
//  24  char[32] readable name (the same)
//  56  body: runs in raster order, +k (1..127) k wall cells, -k k free cells, 0 ends the body.
// In a data file each map is one DATA object whose bytes are exactly this block
// (qx_map_raw_bytes / qx_map_raw_length); the loader checks it with qx_map_check_raw.
#pragma once
#include <cstddef>
#include <cstdint>

struct BITMAP;
struct RGB;

constexpr int QX_MAP_HEADER_SIZE = 56;
constexpr int QX_MAP_SYSTEM_NAME_SIZE = 16;
constexpr int QX_MAP_READABLE_NAME_SIZE = 32;
// A map is playable when at least this many free cells are reachable.
constexpr int QX_MAP_MIN_REACHABLE = 1024;
// The largest map: at most this many cells a side, and at most QX_MAP_MAX_AREA pixels once zoomed
// up to the largest minimum battle area (a thin map grows by a large factor).
constexpr int QX_MAP_MAX_SIDE = 2048;
constexpr long long QX_MAP_MAX_AREA = 2048LL * 2048;

// The header; the body follows it in the same block (qx_map_body). Byte arrays only, so the
// layout has no padding and integers are read in the record's byte order on every machine.
struct qx_map_raw {
  unsigned char size[4];
  unsigned char w[2];
  unsigned char h[2];
  char system_name[QX_MAP_SYSTEM_NAME_SIZE];
  char readable_name[QX_MAP_READABLE_NAME_SIZE];
};
static_assert(sizeof(qx_map_raw) == QX_MAP_HEADER_SIZE, "map header layout");

// The map in use besides the ordered ones: received from the server, and the last generated one.
// Each is owned through its pointer (freed with qx_map_free_raw when replaced).
extern qx_map_raw *QX_NETWORK_RAW_MAP;
extern qx_map_raw *QX_RANDOM_RAW_MAP;
extern int QX_RANDOM_ON;
// Frees the received and the generated map and chooses no random map (for tests).
void qx_map_reset();

// Picture to record. Takes the picture over and destroys it on every path. Needs the memory
// pool (malloc_big_data) for its packing buffer. NULL when the picture has no wall, a crop
// narrower or lower than 4 cells, fewer than 1024 reachable cells, or is not 8-bit.
// Readable name "Random map" for the name "qxmapgen", else "Custom map %d" (counter).
qx_map_raw *qx_map_archive_raw_bmp(BITMAP *picture, const RGB *palette, const char *name);
// Loads a picture file (any format load_bitmap reads, with its own palette) and converts it.
qx_map_raw *qx_map_archive_raw(const char *file);
// Cell bitmap (0 wall, 2 free) -> frame set to wall, reachable cells marked 1; 1 when playable.
int check_if_playable(BITMAP *cells);

// 1 when a map of w x h cells is within those bounds.
int qx_map_size_ok(int w, int h);

// Whole length of a record in bytes (header + body) and its body.
int qx_map_raw_length(const qx_map_raw *map);
const unsigned char *qx_map_raw_bytes(const qx_map_raw *map);
signed char *qx_map_body(qx_map_raw *map);
const signed char *qx_map_body(const qx_map_raw *map);
// 1 when len bytes hold a well-formed record: header complete, width and height positive and
// within qx_map_size_ok,
// 1 <= body size <= len - header, the body's only 0 is its last byte, and its runs cover
// exactly width x height cells. Never reads outside the len bytes.
int qx_map_check_raw(const void *bytes, std::size_t len);
// A new record (general allocator) copied from len bytes of a well-formed record, else NULL.
// Bytes beyond header + body size are ignored.
qx_map_raw *qx_map_load_raw(const void *bytes, std::size_t len);
void qx_map_free_raw(qx_map_raw *map);
// Writes the readable name, cut at 32 characters and NUL-padded (used by the content tools).
void qx_map_set_readable_name(qx_map_raw *map, const char *name);

// Record chosen by num / network flag / random flag -> bitmaps; the caller destroys them.
BITMAP *qx_map_create_bicolor(int num, int other_color, int reached_color, int network, int random,
                              int min_w, int min_h, int *zoom);
BITMAP *qx_map_create_textured(int num, int fg, int bg, int network, int random, int min_w, int min_h);
// Static buffers, overwritten by the next call.
const char *qx_map_get_system_name(int num, int network, int random);
const char *qx_map_get_readable_name(int num, int network, int random);
void qx_map_get_res(int num, int *w, int *h, int network, int random, int min_w, int min_h);
// The chosen record (network, random, then RAW_MAP_ORDERED[num] clamped); NULL when there is none.
const qx_map_raw *qx_map_choose_raw(int num, int network, int random);

void qx_serial_get_map_header(const qx_map_raw *map, int *size, short *w, short *h);
void qx_serial_set_map_header(qx_map_raw *map, int size, short w, short h);
int qx_serial_get_int(const void *p);
void qx_serial_set_int(void *p, int v);
short qx_serial_get_short(const void *p);
void qx_serial_set_short(void *p, short v);

// Cell bitmap of a record without the playability test: 0 wall, 2 free; cells the body does
// not cover are walls, runs past width x height are cut. NULL for a non-positive size.
BITMAP *qx_map_decode_cells(const qx_map_raw *map);
