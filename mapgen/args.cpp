#include "mapgen/args.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mapgen/gen.h"

char *filename = nullptr;
// print_help shows this default as a literal 3, so the two must change together.
int size = 3;
int grid_size = 0;
// Index into func; the help names rand_func as the default, so that routine has to stay at entry
// 0.
int func_id = 0;

int parse_int(const char *s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') s++;
  bool negative = false;
  // Takes a single sign only: "--5" stops at the second dash and gives 0.
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  long long v = 0;
  for (; *s >= '0' && *s <= '9'; s++) {
    v = v * 10 + (*s - '0');
    // The cap is one above INT_MAX so that "-2147483648" still negates to exactly INT_MIN. Capping
    // after every digit also keeps v * 10 well inside long long, however long the number is.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;  // saturate
  }
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void print_version() {
  std::printf("Ondrel Random Map Generator Version 0.0.1\n");
  std::printf("Copyright (C) 2026 the Ondrel developers\n");
  std::printf("Released under the GNU General Public License, version 2 or later.\n");
}

void print_help() {
  std::printf("\n");
  std::printf("-o    --out       <filename>        Save bitmap to <filename>.    [%s]\n", default_filename);
  std::printf("-s    --size      <%d-%d>             Bitmap size.                  [%d]\n", 0, MAP_SIZE_COUNT - 1, 3);
  std::printf("-g    --grid      <%d-%d>             Map Grid Size                 [0]\n", 0, MAP_GRID_COUNT - 1);
  std::printf("\n");
  std::printf("-f    --function  <function_name>   Which function to use.        [rand_func]\n");
  std::printf("-l    --list                        List all functions.\n");
  std::printf("\n");
  std::printf("      --help                        Print this help.\n");
  std::printf("      --version                     Print Version.\n");
  std::printf("\nMap Sizes (WxH):\n");
  for (int i = 0; i < MAP_SIZE_COUNT; i++) std::printf("(%d)%dx%d  ", i, map_size[i].w, map_size[i].h);
  std::printf("\n");
  std::printf("\nGrid Sizes (RxC):\n");
  std::printf("(0) Random  ");
  // Starts at 1 because entry 0 stands for the random grid printed just above.
  for (int i = 1; i < MAP_GRID_COUNT; i++) {
    if (i == 8) std::printf("\n");
    std::printf("(%d)%dx%d  ", i, map_grid_size[i].rows, map_grid_size[i].cols);
  }
  std::printf("\n");
}

// The one usage line, on standard error.
static void print_usage() {
  std::fprintf(stderr, "usage: qxmapgen [-o FILE.bmp|.pcx|.tga] [-s 0-5] [-g 0-9] [-f FUNCTION] [-l] [--help] [--version]\n");
}

static void print_list() {
  std::printf("Random map generating functions:\n");
  for (int i = 0; i < FUNC_COUNT; i++) std::printf("%2d)  %s\t%s\n", i, func[i].name, func[i].desc);
}

static bool is(const char *arg, const char *short_form, const char *long_form) {
  // Options match as whole strings, so "--out=a.bmp" is unknown. A null short form is tested first
  // because strcmp must not receive one.
  return (short_form && std::strcmp(arg, short_form) == 0) || std::strcmp(arg, long_form) == 0;
}

// The value of the option at argv[i]; the option as the last argument is fatal.
static const char *value_of(int argc, char **argv, int i, const char *what) {
  // The next argument is taken whatever it looks like, which lets "-s -1" reach the range check;
  // likewise "-s -l" reads "-l" as the number 0 and prints no list.
  if (i + 1 >= argc) gen_fatal("fatal error: %s option without any %s, need one more arg.\n", argv[i], what);
  return argv[i + 1];
}

// A table index from its option value: below 0 gives low_value, above high gives high, each with its
// warning.
static int index_value(const char *text, int low_value, int high, const char *too_small, const char *too_large) {
  // Text without a number reads as 0 and passes without a warning. Both message formats must hold
  // exactly one %d.
  int v = parse_int(text);
  if (v < 0) {
    std::fprintf(stderr, too_small, low_value);
    return low_value;
  }
  if (v > high) {
    std::fprintf(stderr, too_large, high);
    return high;
  }
  return v;
}

void do_args(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (is(arg, "-o", "--out")) {
      const char *v = value_of(argc, argv, i, "file");
      std::size_t n = std::strlen(v) + 1;
      char *copy = static_cast<char *>(std::malloc(n));
      if (!copy) gen_fatal("fatal error: can't malloc space for map name.\n");
      std::memcpy(copy, v, n);
      // filename is null or owns a malloc block, so it must never be pointed at a literal. Freeing
      // here releases the name from an earlier output option.
      std::free(filename);
      filename = copy;
      i++;
    } else if (is(arg, "-s", "--size")) {
      size = index_value(value_of(argc, argv, i, "size"), 0, MAP_SIZE_COUNT - 1, "map size too small using: %d\n",
                         "map size too large using: %d\n");
      i++;
    } else if (is(arg, "-g", "--grid")) {
      // a grid below 0 becomes the smallest grid, not the random one
      grid_size = index_value(value_of(argc, argv, i, "value"), 1, MAP_GRID_COUNT - 1, "map grid too small using: %d\n",
                              "map grid too large using: %d\n");
      i++;
    } else if (is(arg, "-f", "--function")) {
      const char *v = value_of(argc, argv, i, "function");
      int found = -1;
      // Names must match exactly, including case, and the search stops at the first hit. The
      // numbers shown by the list are not accepted.
      for (int k = 0; k < FUNC_COUNT && found < 0; k++)
        if (std::strcmp(v, func[k].name) == 0) found = k;
      if (found < 0) gen_fatal("fatal error: can't find function: %s\n", v);
      func_id = found;
      i++;
    } else if (is(arg, "-l", "--list")) {
      print_list();
      // Ends at once, so later arguments are not examined and earlier settings go unused.
      std::exit(0);
    } else if (is(arg, nullptr, "--help")) {
      print_version();
      print_help();
      std::exit(0);
    } else if (is(arg, nullptr, "--version")) {
      print_version();
      std::exit(0);
    } else {
      // An argument the program does not know (-h and -v among them) is a mistake to be told,
      // not a map written as if nothing had happened.
      std::fprintf(stderr, "error: unknown arg: %s\n", arg);
      print_usage();
      std::exit(1);
    }
  }
  // Only the last output name is judged: an unsupported one followed by a supported one passes.
  // Without an output option there is nothing to check.
  if (filename && !gen_format_ok(filename))
    gen_fatal("fatal error: can't write %s: the file name must end in .bmp, .pcx or .tga\n", filename);
}
