// qxmapgen: draws one random map and saves it as an 8-bit bitmap.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "mapgen/args.h"
#include "mapgen/gen.h"

namespace {

// A seed of its own for every run: runs that start within one second draw different maps. The
// clock stands in only when the system has no random source.
std::uint32_t fresh_seed() {
  try {
    return std::random_device{}();
  } catch (...) {
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
}

}  // namespace

int main(int argc, char **argv) {
  // The generator needs memory bitmaps and the file writer only, and runs without a display.
  if (!gen_start_library()) {
    std::fprintf(stderr, "fatal error: can't start the graphics library.\n");
    return 1;
  }

  gen_srand(fresh_seed());
  do_args(argc, argv);
  std::printf("filename = %s\n", filename ? filename : default_filename);
  map_generator(filename, size, grid_size, func_id);

  std::printf("map-- %s\n", map.filename);
  if (!save_map()) {
    std::fflush(stdout);
    std::fprintf(stderr, "fatal error: can't write bitmap file: %s\n", map.filename);
    return 1;
  }
  std::printf("map-- %s\n", map.filename);
  return 0;
}
