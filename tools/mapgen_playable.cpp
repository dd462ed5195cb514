// qxmapgen_playable: how often each drawing routine of the generator makes a map that the game accepts.
//
// For every routine and seed it makes a map the way the game's launcher asks for one (size seed % 6, a
// random grid), saves it as the launcher's bitmap file, loads that file back and judges it by the game's
// rule: crop to the walls (at least 4 x 4), wall frame, and at least 1024 free cells reachable from the
// first free cell in raster order, corners joining. The file also goes through the game's own map
// converter, whose verdict counts; the two verdicts must agree.
//
//   qxmapgen_playable [seeds per routine, default 200] [report file, default qxmapgen_playable.txt]
//
// The generator's progress and warnings go to the two streams as usual; the table goes to the report
// file (the temporary bitmap lies beside it while the tool runs).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapgen/gen.h"
#include "tools/map_measure.h"

#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/data/map.h"

namespace {

constexpr int MIN_REACHABLE = 1024;
constexpr int MIN_CROP = 4;

// The game's rule on an 8-bit picture whose indices below 32 are walls (the launcher's grey palette).
bool playable(BITMAP *pic) {
  const int pw = pic->w, ph = pic->h;
  int x0 = pw, y0 = ph, x1 = -1, y1 = -1;
  for (int y = 0; y < ph; y++)
    for (int x = 0; x < pw; x++)
      if (getpixel(pic, x, y) < 32) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
  if (x1 < 0) return false;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (w < MIN_CROP || h < MIN_CROP) return false;
  // the cropped picture inside a wall frame, as the converter sees it
  Cells c;
  c.w = w;
  c.h = h;
  c.px.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      c.px[static_cast<std::size_t>(y) * w + x] = !edge && getpixel(pic, x0 + x, y0 + y) >= 32 ? MAP_COLOR_FREE : MAP_COLOR_WALL;
    }
  std::size_t first = 0;
  while (first < c.px.size() && c.px[first] != MAP_COLOR_FREE) first++;
  if (first == c.px.size()) return false;
  std::vector<std::uint8_t> seen(c.px.size(), 0);
  const int reached = reach_from(c, first, seen);
  return reached >= MIN_REACHABLE;
}

}  // namespace

int main(int argc, char **argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::string report_name = argc > 2 ? argv[2] : "qxmapgen_playable.txt";
  const std::string file = report_name + ".bmp";
  if (seeds < 1 || seeds > 100000) {
    std::fprintf(stderr, "seeds per routine: 1 to 100000\n");
    return 2;
  }
  if (!gen_start_library()) {
    std::fprintf(stderr, "can't start the graphics library\n");
    return 1;
  }

  STARTUP_BIG_DATA = 4;
  if (!malloc_big_data()) {
    std::fprintf(stderr, "no memory pool\n");
    return 1;
  }
  PALETTE grey;  // the launcher's palette: entry i is i in all three components
  for (int i = 0; i < PAL_SIZE; i++) {
    grey[i].r = grey[i].g = grey[i].b = static_cast<unsigned char>(i);
    grey[i].filler = 0;
  }

  int total_ok = 0, total = 0, disagreements = 0;
  std::vector<std::string> rows;
  for (int f = 1; f < FUNC_COUNT; f++) {
    int ok = 0, by_size_ok[MAP_SIZE_COUNT] = {}, by_size[MAP_SIZE_COUNT] = {};
    for (int seed = 1; seed <= seeds; seed++) {
      const int s = (seed - 1) % MAP_SIZE_COUNT;
      gen_srand(static_cast<std::uint32_t>(seed));
      map_generator(file.c_str(), s, 0, f);
      if (!save_map()) {
        std::fprintf(stderr, "can't write %s\n", file.c_str());
        return 1;
      }
      PALETTE file_pal;
      BITMAP *pic = load_bitmap(file.c_str(), file_pal);
      if (!pic) {
        std::fprintf(stderr, "can't read %s back\n", file.c_str());
        return 1;
      }
      const bool mine = playable(pic);
      qx_map_raw *raw = qx_map_archive_raw_bmp(pic, grey, "qxmapgen");  // takes pic over
      bool theirs = raw != nullptr;
      std::free(raw);
      if (theirs != mine) {
        disagreements++;
        std::fprintf(stderr, "verdicts differ: %s seed %d size %d (game %d, rule %d)\n", func[f].name, seed, s,
                     theirs, mine);
      }
      const bool verdict = theirs;
      ok += verdict;
      by_size_ok[s] += verdict;
      by_size[s]++;
    }
    total_ok += ok;
    total += seeds;
    char line[256];
    int n = std::snprintf(line, sizeof line, "%-14s %4d/%-4d %5.1f%%  ", func[f].name, ok, seeds, 100.0 * ok / seeds);
    for (int s = 0; s < MAP_SIZE_COUNT && n > 0 && n < static_cast<int>(sizeof line); s++)
      n += std::snprintf(line + n, sizeof line - n, " %3d/%-3d", by_size_ok[s], by_size[s]);
    rows.push_back(line);
  }
  std::remove(file.c_str());

  std::FILE *report = std::fopen(report_name.c_str(), "w");
  if (!report) {
    std::fprintf(stderr, "can't write %s\n", report_name.c_str());
    return 1;
  }
  std::fprintf(report, "\nPlayable maps per routine (%d seeds each, size seed %% 6, random grid; judged by %s)\n", seeds,
               "the game's map converter");
  std::fprintf(report, "%-14s %-9s %6s    by size: 128x95 160x120 256x190 320x240 512x380 640x480\n", "routine", "playable",
               "share");
  for (const std::string &row : rows) std::fprintf(report, "%s\n", row.c_str());
  std::fprintf(report, "%-14s %4d/%-4d %5.1f%%\n", "all", total_ok, total, 100.0 * total_ok / total);
  std::fprintf(report, "game converter and own rule disagreed on %d maps\n", disagreements);
  std::fclose(report);
  return disagreements == 0 ? 0 : 1;
}
