// Wave effect benchmark without a display: the plain and the fast line copier side by side,
// frames of the default waves over battle-sized pictures into the viewport sizes of the modes.
//   qx_wave_bench [frames]
// The two copiers take turns frame by frame, so that both see the same disturbances; medians
// of the frame times are reported.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/view/wavefx.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  load_default_options();
  struct size {
    int aw, ah, tw, th;
  };
  const size sizes[] = {{320, 240, 320, 240}, {640, 480, 604, 453}, {800, 600, 1024, 768}, {1400, 1000, 640, 480}};
  std::printf("%-22s %12s %12s %8s\n", "area -> viewport", "plain ms", "fast ms", "ratio");
  for (const size &s : sizes) {
    BITMAP *area = create_bitmap_ex(8, s.aw, s.ah), *target = create_bitmap_ex(8, s.tw, s.th);
    for (int y = 0; y < s.ah; y++)
      for (int x = 0; x < s.aw; x++) area->line[y][x] = static_cast<unsigned char>((x ^ y) & 0x7f);
    qx_wave_init(s.tw, s.th);
    std::vector<double> t[2];
    for (int f = 0; f < frames; f++) {
      for (int fast = 0; fast < 2; fast++) {
        GLOBAL_TICKER = f * 20;
        const auto start = std::chrono::steady_clock::now();
        qx_wave_draw(target, area, fast);
        t[fast].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
    const double plain = median(t[0]), fast = median(t[1]);
    char label[40];
    std::snprintf(label, sizeof label, "%dx%d -> %dx%d", s.aw, s.ah, s.tw, s.th);
    std::printf("%-22s %12.3f %12.3f %8.2f\n", label, plain, fast, fast > 0 ? plain / fast : 0);
    destroy_bitmap(area);
    destroy_bitmap(target);
  }
  qx_wave_reset();
  return 0;
}
