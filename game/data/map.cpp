#include "game/data/map.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/pool.h"
#include "game/data/dat.h"
#include "game/data/datcheck.h"
#include "game/data/texture.h"

qx_map_raw *QX_NETWORK_RAW_MAP = nullptr;
qx_map_raw *QX_RANDOM_RAW_MAP = nullptr;
int QX_RANDOM_ON = 0;

void qx_map_reset() {
  qx_map_free_raw(QX_NETWORK_RAW_MAP);
  qx_map_free_raw(QX_RANDOM_RAW_MAP);
  QX_NETWORK_RAW_MAP = QX_RANDOM_RAW_MAP = nullptr;
  QX_RANDOM_ON = 0;
}

namespace {

// Cell states are stored as pixel values, so a bitmap holding them must not be recoloured until
// the playability test has been read.
constexpr int CELL_WALL = 0;
constexpr int CELL_REACHED = 1;
constexpr int CELL_FREE = 2;
constexpr int MIN_CROP = 4;
// The longest run whose length fits a signed char with either sign.
constexpr int MAX_RUN = 127;
constexpr const char *RANDOM_NAME = "qxmapgen";

// Advances only when a record is completed, so refused pictures use up no number.
int CUSTOM_MAP_COUNTER = 1;
// One byte longer than the record's field, so a name that fills all 16 characters still ends in a
// NUL.
char SYSTEM_NAME_BUFFER[QX_MAP_SYSTEM_NAME_SIZE + 1];
char READABLE_NAME_BUFFER[QX_MAP_READABLE_NAME_SIZE + 1];

// Copies text into a fixed field, NUL-padded, cut at the field's size (no terminator then).
void set_field(char *field, int size, const char *text) {
  // Clearing first gives the padding, and leaves an all-zero field when text is null.
  std::memset(field, 0, static_cast<size_t>(size));
  if (text == nullptr) return;
  size_t n = strnlen(text, static_cast<size_t>(size));
  std::memcpy(field, text, n);
}

// Smallest whole factor that brings both sides up to their minimum; one factor serves both so that
// cells stay square. Each quotient is rounded up: width 100 for a minimum of 320 gives 319 / 100 +
// 1 = 4, hence 400 pixels. The sides must not be 0, since they are divisors.
int zoom_for(int w, int h, int min_w, int min_h) {
  int zx = (min_w - 1) / w + 1;
  int zy = (min_h - 1) / h + 1;
  // A one-cell map with no minimum would get 0; keep at least the map's own size.
  return std::max(1, std::max(zx, zy));
}

unsigned char &cell(BITMAP *b, int x, int y) { return b->line[y][x]; }

}  // namespace

int qx_map_size_ok(int w, int h) {
  if (w < 1 || h < 1 || w > QX_MAP_MAX_SIDE || h > QX_MAP_MAX_SIDE) return 0;
  const int largest = qx_option_of(CONFIG_MIN_MAP_RES).highest;
  const int64_t z = zoom_for(w, h, MIN_MAP_RES_W[largest], MIN_MAP_RES_H[largest]);
  return int64_t(w) * z * int64_t(h) * z <= QX_MAP_MAX_AREA ? 1 : 0;
}

// Built byte by byte, so p needs no alignment and the host's byte order does not matter. The
// shifts are done unsigned, which keeps a high byte of 128 or more from overflowing; FE FF FF FF
// reads as -2.
int qx_serial_get_int(const void *p) {
  const unsigned char *b = static_cast<const unsigned char *>(p);
  uint32_t v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return static_cast<int>(static_cast<int32_t>(v));
}

// Writes the lowest byte first: 300 becomes 2C 01 00 00.
void qx_serial_set_int(void *p, int v) {
  unsigned char *b = static_cast<unsigned char *>(p);
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; i++) b[i] = static_cast<unsigned char>(u >> (8 * i));
}

short qx_serial_get_short(const void *p) {
  const unsigned char *b = static_cast<const unsigned char *>(p);
  return static_cast<short>(static_cast<int16_t>(uint16_t(b[0] | b[1] << 8)));
}

void qx_serial_set_short(void *p, short v) {
  unsigned char *b = static_cast<unsigned char *>(p);
  uint16_t u = static_cast<uint16_t>(v);
  b[0] = static_cast<unsigned char>(u);
  b[1] = static_cast<unsigned char>(u >> 8);
}

// Each output may be null when the caller does not need it.
void qx_serial_get_map_header(const qx_map_raw *map, int *size, short *w, short *h) {
  if (size) *size = qx_serial_get_int(map->size);
  if (w) *w = qx_serial_get_short(map->w);
  if (h) *h = qx_serial_get_short(map->h);
}

void qx_serial_set_map_header(qx_map_raw *map, int size, short w, short h) {
  qx_serial_set_int(map->size, size);
  qx_serial_set_short(map->w, w);
  qx_serial_set_short(map->h, h);
}

// A negative stored size counts as an empty body. The size is not compared with the block that
// holds it, so check the record before reading that many bytes.
int qx_map_raw_length(const qx_map_raw *map) {
  int size = 0;
  qx_serial_get_map_header(map, &size, nullptr, nullptr);
  return QX_MAP_HEADER_SIZE + std::max(0, size);
}

const unsigned char *qx_map_raw_bytes(const qx_map_raw *map) {
  return reinterpret_cast<const unsigned char *>(map);
}

signed char *qx_map_body(qx_map_raw *map) {
  return reinterpret_cast<signed char *>(map) + QX_MAP_HEADER_SIZE;
}

const signed char *qx_map_body(const qx_map_raw *map) {
  return reinterpret_cast<const signed char *>(map) + QX_MAP_HEADER_SIZE;
}

// Each step relies on the one before: the length covers the header, the header gives usable sizes,
// and only then is the body walked.
int qx_map_check_raw(const void *bytes, std::size_t len) {
  if (bytes == nullptr || len < static_cast<std::size_t>(QX_MAP_HEADER_SIZE)) return 0;
  const qx_map_raw *map = static_cast<const qx_map_raw *>(bytes);
  int size = 0;
  short w = 0, h = 0;
  qx_serial_get_map_header(map, &size, &w, &h);
  if (!qx_map_size_ok(w, h) || size < 1) return 0;
  // The subtraction cannot wrap, because len was found to be at least the header size.
  if (static_cast<std::size_t>(size) > len - QX_MAP_HEADER_SIZE) return 0;
  const int64_t cells = int64_t(w) * int64_t(h);
  const signed char *body = qx_map_body(map);
  int64_t covered = 0;
  // The last byte is left out here, so a 0 met in this loop is an early end and the record is
  // refused. Stopping as soon as the runs exceed the map also keeps the sum small.
  for (int i = 0; i < size - 1; i++) {
    int b = body[i];
    if (b == 0) return 0;
    covered += b > 0 ? b : -b;
    if (covered > cells) return 0;
  }
  // A 200 x 100 map of walls alone has 20000 cells: 157 runs of 127 cover 19939, one run of 61 the
  // rest, and with the closing 0 the size is 159.
  return body[size - 1] == 0 && covered == cells;
}

qx_map_raw *qx_map_load_raw(const void *bytes, std::size_t len) {
  if (!qx_map_check_raw(bytes, len)) return nullptr;
  // The check has proved that n is no larger than len, so the copy stays inside the input.
  int n = qx_map_raw_length(static_cast<const qx_map_raw *>(bytes));
  void *copy = std::malloc(static_cast<size_t>(n));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, bytes, static_cast<size_t>(n));
  return static_cast<qx_map_raw *>(copy);
}

void qx_map_free_raw(qx_map_raw *map) { std::free(map); }

void qx_map_set_readable_name(qx_map_raw *map, const char *name) {
  set_field(map->readable_name, QX_MAP_READABLE_NAME_SIZE, name);
}

// Changes the bitmap as well as judging it: afterwards the frame is wall, the counted area is
// CELL_REACHED, and free cells cut off from it are still CELL_FREE. Callers use those marks. An
// open 34 x 34 map just passes, with 32 x 32 = 1024 cells inside its frame.
int check_if_playable(BITMAP *cells) {
  if (cells == nullptr || cells->w < 1 || cells->h < 1) return 0;
  const int w = cells->w, h = cells->h;
  for (int x = 0; x < w; x++) cell(cells, x, 0) = cell(cells, x, h - 1) = CELL_WALL;
  for (int y = 0; y < h; y++) cell(cells, 0, y) = cell(cells, w - 1, y) = CELL_WALL;

  // The search runs in raster order, and only the area holding this first free cell is counted. A
  // larger area elsewhere that does not touch it does not help.
  int first = -1;
  for (int y = 0; y < h && first < 0; y++)
    for (int x = 0; x < w && first < 0; x++)
      if (cell(cells, x, y) == CELL_FREE) first = y * w + x;
  if (first < 0) return 0;

  // Every free cell joined to the first one through its eight neighbours (so two cells that
  // touch only at a corner are joined), as repeated sweeps over the bitmap would find them, but
  // in time linear in the pixels: a maze needs no more work than an open field. The frame is
  // wall, so reached cells are inner ones and their neighbours lie inside the bitmap.
  std::vector<int> pending{first};
  cell(cells, first % w, first / w) = CELL_REACHED;
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    const int x = at % w, y = at / w;
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || cell(cells, nx, ny) != CELL_FREE) continue;
        // Marked before it is queued, so no cell enters the list twice and the list cannot outgrow
        // the map.
        cell(cells, nx, ny) = CELL_REACHED;
        pending.push_back(ny * w + nx);
      }
  }

  int reached = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (cell(cells, x, y) == CELL_REACHED) reached++;
  return reached >= QX_MAP_MIN_REACHABLE;
}

qx_map_raw *qx_map_archive_raw_bmp(BITMAP *picture, const RGB *palette, const char *name) {
  if (picture == nullptr) return nullptr;
  // Cell values live in the pixels themselves, so only 8-bit memory pictures can be converted.
  if (palette == nullptr || bitmap_color_depth(picture) != 8 || is_video_bitmap(picture) ||
      picture->w < 1 || picture->h < 1) {
    destroy_bitmap(picture);
    return nullptr;
  }
  // Palette components go up to 63, so the weighted sum reaches at most 630 and 315 is its half; a
  // sum of exactly 315 is a wall. Full red gives 378 and is free, full green gives 189 and is a
  // wall.
  unsigned char value[256];
  for (int i = 0; i < 256; i++)
    value[i] = (6 * palette[i].r + 3 * palette[i].g + palette[i].b > 315) ? CELL_FREE : CELL_WALL;

  // The box starts inside out, so a picture without walls leaves x1 at -1 and is refused below.
  int x0 = picture->w, y0 = picture->h, x1 = -1, y1 = -1;
  for (int y = 0; y < picture->h; y++)
    for (int x = 0; x < picture->w; x++) {
      // The colour index is replaced by its cell state in the picture itself, so the crop copied
      // later already holds cell states.
      unsigned char v = value[cell(picture, x, y)];
      cell(picture, x, y) = v;
      if (v == CELL_WALL) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (x1 < 0 || w < MIN_CROP || h < MIN_CROP || !qx_map_size_ok(w, h)) {
    destroy_bitmap(picture);
    return nullptr;
  }
  BITMAP *cells = create_bitmap(w, h);
  if (cells == nullptr) {
    destroy_bitmap(picture);
    return nullptr;
  }
  blit(picture, cells, x0, y0, 0, 0, w, h);
  destroy_bitmap(picture);
  if (!check_if_playable(cells)) {
    destroy_bitmap(cells);
    return nullptr;
  }

  // Sized for the worst case, in which every cell is a run of its own, plus the closing 0. From
  // here on every return must release this pool block.
  signed char *buffer = static_cast<signed char *>(malloc_in_big_data_bottom(w * h + 1));
  if (buffer == nullptr) {
    destroy_bitmap(cells);
    return nullptr;
  }
  int n = 0;
  int run = 0;
  bool run_free = false;
  // An empty run writes nothing, since a 0 byte would end the body early.
  auto flush = [&]() {
    if (run > 0) buffer[n++] = static_cast<signed char>(run_free ? -run : run);
    run = 0;
  };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Free cells that the fill did not reach are packed as walls, so closed pockets disappear
      // from the record.
      bool is_free = cell(cells, x, y) == CELL_REACHED;
      // A run ends when the kind of cell changes or at 127, but not at the end of a row. 300 wall
      // cells in succession become 127, 127, 46.
      if (run > 0 && (is_free != run_free || run == MAX_RUN)) flush();
      run_free = is_free;
      run++;
    }
  // The last run is still waiting when the loops finish.
  flush();
  buffer[n++] = 0;
  destroy_bitmap(cells);

  qx_map_raw *map = static_cast<qx_map_raw *>(std::malloc(static_cast<size_t>(QX_MAP_HEADER_SIZE + n)));
  if (map == nullptr) {
    free_last_big_data_bottom();
    return nullptr;
  }
  // The block from malloc is not cleared; the header, both names and the body together fill every
  // byte of it.
  qx_serial_set_map_header(map, n, static_cast<short>(w), static_cast<short>(h));
  set_field(map->system_name, QX_MAP_SYSTEM_NAME_SIZE, qx_path_get_system_name(name ? name : ""));
  char readable[QX_MAP_READABLE_NAME_SIZE + 16];
  if (name != nullptr && std::strcmp(name, RANDOM_NAME) == 0) {
    std::snprintf(readable, sizeof readable, "Random map");
  } else {
    std::snprintf(readable, sizeof readable, "Custom map %d", CUSTOM_MAP_COUNTER);
    CUSTOM_MAP_COUNTER++;
  }
  set_field(map->readable_name, QX_MAP_READABLE_NAME_SIZE, readable);
  std::memcpy(qx_map_body(map), buffer, static_cast<size_t>(n));
  free_last_big_data_bottom();
  return map;
}

qx_map_raw *qx_map_archive_raw(const char *file) {
  if (file == nullptr) return nullptr;
  PALETTE pal;
  BITMAP *picture = qx_load_picture(file, pal);
  if (picture == nullptr) return nullptr;
  // The picture now belongs to the converter, so it must not be destroyed here, even on failure.
  return qx_map_archive_raw_bmp(picture, pal, file);
}

// A flag alone is not enough: without a record behind it, the choice falls through to the next
// source. The result is borrowed and must not be freed by the caller.
const qx_map_raw *qx_map_choose_raw(int num, int network, int random) {
  if (num >= RAW_MAP_NUMBER) num = RAW_MAP_NUMBER - 1;
  if (num < 0) num = 0;
  if (network && QX_NETWORK_RAW_MAP) return QX_NETWORK_RAW_MAP;
  if (random && QX_RANDOM_RAW_MAP) return QX_RANDOM_RAW_MAP;
  // Reached when there are no ordered maps: num has been clamped to -1, then raised to 0, which is
  // still not below the count.
  if (num >= RAW_MAP_NUMBER) return nullptr;
  return RAW_MAP_ORDERED[num];
}

BITMAP *qx_map_decode_cells(const qx_map_raw *map) {
  if (map == nullptr) return nullptr;
  int size = 0;
  short w = 0, h = 0;
  qx_serial_get_map_header(map, &size, &w, &h);
  if (w <= 0 || h <= 0) return nullptr;
  BITMAP *cells = my_create_bitmap(w, h);
  if (cells == nullptr) return nullptr;
  // Cells that a short body leaves out stay walls.
  clear_to_color(cells, CELL_WALL);
  const int64_t total = int64_t(w) * h;
  int64_t pos = 0;
  const signed char *body = qx_map_body(map);
  // Stops at the stated size, at the closing 0 or when the map is full, whichever comes first.
  for (int i = 0; i < size && pos < total; i++) {
    int b = body[i];
    if (b == 0) break;
    int k = b > 0 ? b : -b;
    unsigned char v = b > 0 ? CELL_WALL : CELL_FREE;
    // Runs cross row ends, so the position is split again for each cell: in a map 10 wide,
    // position 23 is column 3 of row 2.
    for (; k > 0 && pos < total; k--, pos++) cell(cells, static_cast<int>(pos % w), static_cast<int>(pos / w)) = v;
  }
  return cells;
}

BITMAP *qx_map_create_bicolor(int num, int other_color, int reached_color, int network, int random,
                              int min_w, int min_h, int *zoom) {
  const qx_map_raw *map = qx_map_choose_raw(num, network, random);
  if (map == nullptr) {
    log_println_str("Error: no map available!");
    return nullptr;
  }
  short w = 0, h = 0;
  qx_serial_get_map_header(map, nullptr, &w, &h);
  if (w <= 0 || h <= 0) {
    log_println_str("Error: map size is null or negative!");
    return nullptr;
  }
  // Computed only after both sides are known to be positive, since zoom_for divides by them.
  int z = zoom_for(w, h, min_w, min_h);
  // Records reach here from the data file, the generator and the network alike.
  if (!qx_map_size_ok(w, h) || int64_t(w) * z * int64_t(h) * z > QX_MAP_MAX_AREA) {
    log_println_str("Error: map too large!");
    return nullptr;
  }
  if (zoom) *zoom = z;
  BITMAP *cells = qx_map_decode_cells(map);
  if (cells == nullptr) return nullptr;
  if (!check_if_playable(cells)) {
    log_println_str("Error: unplayable map!");
    destroy_bitmap(cells);
    return nullptr;
  }
  // Recolouring waits until the test is over because the pixels hold its marks. Unreachable free
  // cells get other_color, just like walls.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      cell(cells, x, y) = static_cast<unsigned char>(cell(cells, x, y) == CELL_REACHED ? reached_color : other_color);
  BITMAP *result = my_create_bitmap(w * z, h * z);
  if (result == nullptr) {
    destroy_bitmap(cells);
    return nullptr;
  }
  // Each cell becomes a square of z x z pixels: at zoom 3, cell (2, 1) fills columns 6 to 8 and
  // rows 3 to 5.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      unsigned char c = cell(cells, x, y);
      for (int dy = 0; dy < z; dy++) std::memset(result->line[y * z + dy] + x * z, c, static_cast<size_t>(z));
    }
  destroy_bitmap(cells);
  return result;
}

// fg names the wall texture and bg the floor texture. Both bitmaps are temporary and are destroyed
// on each path.
BITMAP *qx_map_create_textured(int num, int fg, int bg, int network, int random, int min_w, int min_h) {
  BITMAP *floor_tex = qx_texture_create_bg(bg);
  BITMAP *wall_tex = qx_texture_create_fg(fg);
  if (floor_tex == nullptr || wall_tex == nullptr) {
    if (floor_tex) destroy_bitmap(floor_tex);
    if (wall_tex) destroy_bitmap(wall_tex);
    return nullptr;
  }
  int zoom = 1;
  // Walls are drawn as 1 and reachable floor as 0, as markers that the loop below replaces in
  // place.
  BITMAP *map = qx_map_create_bicolor(num, 1, 0, network, random, min_w, min_h, &zoom);
  if (map == nullptr) {
    destroy_bitmap(floor_tex);
    destroy_bitmap(wall_tex);
    return nullptr;
  }
  // A texture with exactly one pixel per map cell is enlarged with the map; others repeat at their
  // own size. At zoom 4 on a 400 x 300 result, a 100 x 75 texture is enlarged, while a 64 x 64 one
  // is tiled.
  auto scale = [&](BITMAP *t) { return (t->w * zoom == map->w && t->h * zoom == map->h) ? zoom : 1; };
  const int sw = scale(wall_tex), sf = scale(floor_tex);
  for (int y = 0; y < map->h; y++) {
    unsigned char *row = map->line[y];
    const unsigned char *wall_row = wall_tex->line[(y / sw) % wall_tex->h];
    const unsigned char *floor_row = floor_tex->line[(y / sf) % floor_tex->h];
    for (int x = 0; x < map->w; x++)
      row[x] = row[x] == 1 ? wall_row[(x / sw) % wall_tex->w] : floor_row[(x / sf) % floor_tex->w];
  }
  destroy_bitmap(floor_tex);
  destroy_bitmap(wall_tex);
  return map;
}

// Returns an empty string when no record can be chosen.
const char *qx_map_get_system_name(int num, int network, int random) {
  std::memset(SYSTEM_NAME_BUFFER, 0, sizeof SYSTEM_NAME_BUFFER);
  const qx_map_raw *map = qx_map_choose_raw(num, network, random);
  if (map) std::memcpy(SYSTEM_NAME_BUFFER, map->system_name, QX_MAP_SYSTEM_NAME_SIZE);
  return SYSTEM_NAME_BUFFER;
}

const char *qx_map_get_readable_name(int num, int network, int random) {
  std::memset(READABLE_NAME_BUFFER, 0, sizeof READABLE_NAME_BUFFER);
  const qx_map_raw *map = qx_map_choose_raw(num, network, random);
  if (map) std::memcpy(READABLE_NAME_BUFFER, map->readable_name, QX_MAP_READABLE_NAME_SIZE);
  return READABLE_NAME_BUFFER;
}

void qx_map_get_res(int num, int *w, int *h, int network, int random, int min_w, int min_h) {
  const qx_map_raw *map = qx_map_choose_raw(num, network, random);
  short mw = 0, mh = 0;
  if (map) qx_serial_get_map_header(map, nullptr, &mw, &mh);
  int zoom;
  if (mw <= 0 || mh <= 0) {
    log_println_str("Error: map size is null or negative!");
    // A size of 1 x 1 avoids dividing by zero. With no record, mw and mh are still 0 and so are
    // the reported sides.
    zoom = zoom_for(1, 1, min_w, min_h);
  } else {
    zoom = zoom_for(mw, mh, min_w, min_h);
  }
  if (w) *w = mw * zoom;
  if (h) *h = mh * zoom;
}
