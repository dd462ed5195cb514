// The generator's map record, its tables, the section grid and the helpers the drawing routines share.
#pragma once

#include <cstdint>

struct BITMAP;

constexpr int MAP_COLOR_WALL = 0;
constexpr int MAP_COLOR_FREE = 255;

struct gen_map {
  char *filename;
  int width;
  int height;
  BITMAP *bitmap;
  int num_row;
  int num_col;
  float sec_width;   // shown by print_map; the pixel geometry is computed exactly from width / num_col
  float sec_height;
  int color;
  int func_id;
  void (*fn)();
};

struct gen_size {
  int w;
  int h;
};

struct gen_grid {
  int rows;
  int cols;
};

struct gen_func {
  const char *name;
  const char *desc;
  void (*fn)();
};

constexpr int MAP_SIZE_COUNT = 6;
constexpr int MAP_GRID_COUNT = 10;
constexpr int FUNC_COUNT = 13;

extern gen_map map;
extern const gen_size map_size[MAP_SIZE_COUNT];
extern const gen_grid map_grid_size[MAP_GRID_COUNT];
extern const gen_func func[FUNC_COUNT];
extern const char default_filename[];

// Starts the graphics library without a system driver (no display, no timer), in 8-bit colour with
// every picture reduced to 256 colours; 1 on success.
int gen_start_library();

// Prints one line on standard error and ends the process with code 1.
[[noreturn]] void gen_fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Checks the settings, fills map, clears the bitmap and runs the chosen routine.
void map_generator(const char *filename, int size, int grid_size, int func_id);
void clear_map();
void clear_invert_map();
void print_map();

// Saves map.bitmap under map.filename with the grey palette; 1 on success, 0 on failure.
// 1 when the file name's extension is one the writer knows: .bmp, .pcx or .tga.
int gen_format_ok(const char *name);
int save_map();

// Section geometry. Every truncation of the section sizes is computed exactly from the integer width,
// height and grid, so the pixels do not depend on the machine's floating point.
void section_rc(int *row, int *col, int section);
void offset(int *x, int *y, int row, int col);
void rand_point_section(int *x, int *y, int margin);
void rand_point_section_offset(int *x, int *y, int row, int col, int margin);
void section_center(int *x, int *y, int row, int col);

int sec_left(int col);           // truncated (col x sec_width); sec_left(num_col - 1) is truncated (width - sec_width)
int sec_top(int row);            // truncated (row x sec_height)
int sec_w_minus(int margin);     // truncated (sec_width - margin)
int sec_h_minus(int margin);     // truncated (sec_height - margin)
int sec_w_div(int d);            // truncated (sec_width / d), d > 0
int sec_h_div(int d);            // truncated (sec_height / d)
int sec_max_div(int d);          // truncated (max(sec_width, sec_height) / d)
int sec_min_div(int d);          // truncated (min(sec_width, sec_height) / d)

// The generator's own pseudo-random sequence: the same numbers from the same seed on every machine.
void gen_srand(std::uint32_t seed);
int gen_rand();  // 0 to 2^31 - 1
int rand_num(int min, int max);

void *create_array(int count, int size);
void delete_array(void *p);
void **create_grid(int rows, int cols, int size);
void delete_grid(void **grid, int rows);
