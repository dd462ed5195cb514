#include "mapgen/gen.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "mapgen/draw.h"

// Owns filename and bitmap; map_generator releases both before it fills the record again.
gen_map map = {};

const gen_size map_size[MAP_SIZE_COUNT] = {
    {128, 95}, {160, 120}, {256, 190}, {320, 240}, {512, 380}, {640, 480},
};

// Index 0 stands for a random grid: map_generator replaces it with 1 to 9 before reading the
// table, so its zero counts never become divisors.
const gen_grid map_grid_size[MAP_GRID_COUNT] = {
    {0, 0}, {2, 3}, {4, 6}, {6, 9}, {8, 12}, {10, 15}, {12, 18}, {14, 21}, {16, 24}, {18, 26},
};

const gen_func func[FUNC_COUNT] = {
    {"rand_func", "Picks a random function.", rand_func},
    {"big_quad", "One big, solid quad that takes up most of the map.", big_quad},
    {"boxes", "A bunch of boxes of the same size.", boxes},
    {"bubbles", "Random bubbles.", bubbles},
    {"circles", "Random circles.", circles},
    {"circuit", "A map that looks like a circuit board.", circuit},
    {"hole", "Randomly shaped hole.", hole},
    {"lines", "A grid of random lines.", lines},
    {"rand_box", "Random boxes.", rand_box},
    {"rand_poly", "One big, solid, random polygon that takes up most of the map.", rand_poly},
    {"rand_poly_cut", "Do rand_poly then cut lines across it.", rand_poly_cut},
    {"street", "A map that looks like a bunch of streets.", street},
    {"worms", "Random little worms.", worms},
};

const char default_filename[] = "qxmap.bmp";

int gen_start_library() {
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return 0;
  set_color_depth(8);
  set_color_conversion(COLORCONV_REDUCE_TO_256);
  return 1;
}

void gen_fatal(const char *fmt, ...) {
  std::fflush(stdout);
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::exit(1);
}

// ---- random numbers ----

// A 64-bit linear congruential state with a permuted 32-bit output; the top 31 bits are handed out, so
// every draw is a non-negative int like the runtime's rand().
static std::uint64_t RAND_STATE = 0x853c49e6748fea9bULL;

void gen_srand(std::uint32_t seed) {
  // From state 0 the first draw leaves just the increment as the state; the seed is then added and
  // the second draw mixes it in. Both results are thrown away.
  RAND_STATE = 0;
  gen_rand();
  RAND_STATE += 0x853c49e6748fea9bULL + seed;
  gen_rand();
}

int gen_rand() {
  std::uint64_t old = RAND_STATE;
  RAND_STATE = old * 6364136223846793005ULL + 1442695040888963407ULL;
  std::uint32_t xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  std::uint32_t rot = static_cast<std::uint32_t>(old >> 59);
  // rot is the top five bits, 0 to 31. For rot 0 the mask turns a left shift by 32, which is
  // undefined for a 32-bit value, into 0; both halves are then equal and the value stays
  // unchanged.
  std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  return static_cast<int>(out >> 1);
}

// Both ends can come up: rand_num(1, 9) has span 9, the remainder is 0 to 8 and the result 1 to 9.
// Equal or reversed limits return max without a draw, so they don't advance the sequence.
int rand_num(int min, int max) {
  if (min > max) {
    std::fprintf(stderr, "for rand_num(%d, %d), max must be > min.\n", min, max);
    return max;
  }
  if (min == max) return max;
  long long span = static_cast<long long>(max) - min + 1;
  return static_cast<int>(min + gen_rand() % span);
}

// ---- allocation ----

void *create_array(int count, int size) {
  // Tested before the casts, as a negative count would become a huge std::size_t. Bad sizes return
  // null, while a failed malloc ends the process.
  if (count <= 0 || size <= 0) {
    std::fprintf(stderr, "can't create an array of 0 length. [%d](%d)\n", count, size);
    return nullptr;
  }
  void *p = std::malloc(static_cast<std::size_t>(count) * static_cast<std::size_t>(size));
  if (!p) gen_fatal("fatal error: can't malloc space for array.\n");
  return p;
}

void delete_array(void *p) { std::free(p); }

// Each row is a block of its own, reached as grid[r], so the grid isn't contiguous and delete_grid
// needs the same row count to release it.
void **create_grid(int rows, int cols, int size) {
  if (rows <= 0 || cols <= 0 || size <= 0) {
    std::fprintf(stderr, "can't create grid with 0 dimenson/size [%d][%d](%d).\n", rows, cols, size);
    return nullptr;
  }
  void **grid = static_cast<void **>(std::malloc(static_cast<std::size_t>(rows) * sizeof(void *)));
  if (!grid) gen_fatal("fatal error: can't malloc space for grid rows.\n");
  for (int r = 0; r < rows; r++) {
    grid[r] = std::malloc(static_cast<std::size_t>(cols) * static_cast<std::size_t>(size));
    if (!grid[r]) gen_fatal("fatal error: can't malloc space for array.\n");
  }
  return grid;
}

void delete_grid(void **grid, int rows) {
  if (rows == 0) {
    std::fprintf(stderr, "can't free grid with 0 rows.\n");
  } else {
    for (int r = 0; r < rows; r++) std::free(grid[r]);
  }
  std::free(grid);
}

// ---- section geometry ----
// sec_width is width / num_col; truncated (k x sec_width + j) for whole k and j is then
// (k x width) / num_col + j in integer arithmetic, which is what the float expression approximates.

int sec_left(int col) { return col * map.width / map.num_col; }
// Multiplying before dividing keeps rounding from adding up: at height 480 with 14 rows, row 13
// starts at 6240 / 14 = 445, while 13 times the truncated 34 would give 442. Neighbouring sections
// can therefore differ by a pixel.
int sec_top(int row) { return row * map.height / map.num_row; }
// C++ division truncates toward zero, as the conversion of a negative float does.
int sec_w_minus(int margin) { return (map.width - margin * map.num_col) / map.num_col; }
int sec_h_minus(int margin) { return (map.height - margin * map.num_row) / map.num_row; }

int sec_w_div(int d) { return map.width / (map.num_col * d); }
int sec_h_div(int d) { return map.height / (map.num_row * d); }
int sec_max_div(int d) { return std::max(sec_w_div(d), sec_h_div(d)); }
int sec_min_div(int d) { return std::min(sec_w_div(d), sec_h_div(d)); }

// Sections are numbered row by row from 0: with 3 columns, section 4 is row 1, column 1.
void section_rc(int *row, int *col, int section) {
  *row = section / map.num_col;
  *col = section % map.num_col;
}

void offset(int *x, int *y, int row, int col) {
  *x = sec_left(col);
  *y = sec_top(row);
}

// The point is relative to the section's corner. At width 128 with 3 columns and margin 5, x lies
// in 5 to (128 - 15) / 3 = 37. If the margin leaves no room, rand_num reports the reversed limits
// and returns the upper one.
void rand_point_section(int *x, int *y, int margin) {
  *x = rand_num(margin, sec_w_minus(margin));
  *y = rand_num(margin, sec_h_minus(margin));
}

void rand_point_section_offset(int *x, int *y, int row, int col, int margin) {
  *x = sec_left(col) + rand_num(margin, sec_w_minus(margin));
  *y = sec_top(row) + rand_num(margin, sec_h_minus(margin));
}

void section_center(int *x, int *y, int row, int col) {
  // truncated (whole + sec_width / 2) is whole + truncated (sec_width / 2)
  *x = sec_left(col) + map.width / (2 * map.num_col);
  *y = sec_top(row) + map.height / (2 * map.num_row);
}

// ---- the map record ----

void clear_map() {
  clear_to_color(map.bitmap, MAP_COLOR_FREE);
  rect(map.bitmap, 0, 0, map.width - 1, map.height - 1, MAP_COLOR_WALL);
}

void clear_invert_map() { clear_to_color(map.bitmap, MAP_COLOR_WALL); }

void print_map() {
  std::printf("Name:     %s\n", map.filename);
  std::printf("Size:     %dx%d\n", map.width, map.height);
  std::printf("Row/Col:  %d/%d\n", map.num_row, map.num_col);
  std::printf("Section:  %fx%f\n", static_cast<double>(map.sec_width), static_cast<double>(map.sec_height));
  std::printf("Function: (%d) %s\t%s\n", map.func_id, func[map.func_id].name, func[map.func_id].desc);
}

static char *copy_text(const char *s) {
  std::size_t n = std::strlen(s) + 1;
  char *p = static_cast<char *>(std::malloc(n));
  if (p) std::memcpy(p, s, n);
  return p;
}

void map_generator(const char *filename, int size, int grid_size, int func_id) {
  // The cast turns a negative value into a huge one, so a single comparison rejects both ends.
  if (static_cast<unsigned>(size) > MAP_SIZE_COUNT - 1)
    gen_fatal("fatal error: invalid size %d, must be %d-%d\n", size, 0, MAP_SIZE_COUNT - 1);
  if (static_cast<unsigned>(grid_size) > MAP_GRID_COUNT - 1)
    gen_fatal("fatal error: invalid grid_size %d, must be %d-%d or %d\n", grid_size, 1, MAP_GRID_COUNT - 1, 0);
  if (static_cast<unsigned>(func_id) > FUNC_COUNT - 1)
    gen_fatal("fatal error: invalid func_id %d, must be %d-%d\n", func_id, 0, FUNC_COUNT - 1);

  if (!filename) filename = default_filename;
  // A second run in one process (tests, tools) replaces the record of the first.
  std::free(map.filename);
  if (map.bitmap) destroy_bitmap(map.bitmap);
  map = gen_map{};
  map.filename = copy_text(filename);
  if (!map.filename) gen_fatal("fatal error: can't malloc space for map filename.\n");
  std::printf("map.filename = %s\n", map.filename);

  map.width = map_size[size].w;
  map.height = map_size[size].h;
  map.bitmap = create_bitmap_ex(8, map.width, map.height);
  if (!map.bitmap) gen_fatal("fatal error: can't create a %dx%d bitmap.\n", map.width, map.height);

  // The random grid costs one draw, so with the same seed, asking for 0 and naming the resulting
  // grid outright can give different maps.
  if (grid_size == 0) grid_size = rand_num(1, MAP_GRID_COUNT - 1);
  map.num_row = map_grid_size[grid_size].rows;
  map.num_col = map_grid_size[grid_size].cols;
  map.sec_width = static_cast<float>(map.width) / static_cast<float>(map.num_col);
  map.sec_height = static_cast<float>(map.height) / static_cast<float>(map.num_row);

  map.color = MAP_COLOR_WALL;
  map.func_id = func_id;
  map.fn = func[func_id].fn;

  clear_map();

  std::printf("Generating random map using:\n\t%2d)  %s\t%s\n", func_id, func[func_id].name, func[func_id].desc);
  print_map();
  // The routine gets no arguments, so size, grid, colour and the cleared bitmap must be in map by
  // now.
  map.fn();
  print_map();
}

int gen_format_ok(const char *name) {
  const char *ext = get_extension(name);
  return ustricmp(ext, "bmp") == 0 || ustricmp(ext, "pcx") == 0 || ustricmp(ext, "tga") == 0;
}

// The picture in the file is the map's bitmap, pixel for pixel.
static bool written_whole(const char *file) {
  PALETTE pal;
  BITMAP *back = load_bitmap(file, pal);
  // The size and depth tests come first because the loop compares back->w bytes per row, which
  // needs equal rows of one byte per pixel.
  bool same = back && back->w == map.bitmap->w && back->h == map.bitmap->h && bitmap_color_depth(back) == 8;
  for (int y = 0; same && y < back->h; y++)
    same = std::memcmp(back->line[y], map.bitmap->line[y], static_cast<std::size_t>(back->w)) == 0;
  if (back) destroy_bitmap(back);
  return same;
}

int save_map() {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i].r = pal[i].g = pal[i].b = static_cast<unsigned char>(i >> 2);
    pal[i].filler = 0;
  }
  // Written under a temporary name beside the file and renamed into place once the whole picture
  // reads back: a full disk never leaves a cut map where a good one was. The temporary name is
  // short, so that it fits wherever the file's own name does, and ends in the file's extension
  // as the library reads it (".bmp" alone is a name with that extension), which chooses the format.
  namespace fs = std::filesystem;
  const fs::path target(map.filename);
  const std::string extension = get_extension(map.filename);
  std::random_device seed;
  fs::path temp;
  std::error_code ec;
  for (int attempt = 0; attempt < 100; attempt++) {
    temp = target.parent_path() / (".qxmapgen-" + std::to_string(seed() % 1000000) + "." + extension);
    if (!fs::exists(temp, ec)) break;
  }
  bool ok = save_bitmap(temp.c_str(), map.bitmap, pal) == 0 && written_whole(temp.c_str());
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    return 0;
  }
  return 1;
}
