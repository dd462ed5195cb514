// The map receive on any bytes from the server, then the decoding and the zoom the battle
// makes of an accepted map. The first byte picks the rules' minimum battle size.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "game/core/config.h"
#include "game/data/map.h"
#include "game/net/netmap.h"
#include "tests/game/net/fuzz/fuzz_check.h"
#include "tests/game/net/fuzz/fuzz_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool library = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
  FUZZ_CHECK(library);
  if (size == 0) return 0;
  const int res = data[0] % 9;
  fuzz_feed feed(data + 1, size - 1);
  if (!feed.ok()) return 0;
  qx_map_raw *map = nullptr;
  const int got = qx_netmap_recv(&feed.client, &map);
  FUZZ_CHECK((got == 1) == (map != nullptr));
  if (map == nullptr) return 0;
  const int length = qx_map_raw_length(map);
  FUZZ_CHECK(length <= static_cast<int>(size) - 1);
  FUZZ_CHECK(qx_map_check_raw(map, static_cast<std::size_t>(length)));
  int size_field = 0;
  short w = 0, h = 0;
  qx_serial_get_map_header(map, &size_field, &w, &h);

  qx_map_raw *saved = QX_NETWORK_RAW_MAP;
  QX_NETWORK_RAW_MAP = map;
  int zoom = 0;
  BITMAP *b = qx_map_create_bicolor(0, 1, 0, 1, 0, MIN_MAP_RES_W[res], MIN_MAP_RES_H[res], &zoom);
  if (b != nullptr) {
    FUZZ_CHECK(zoom >= 1 && b->w == w * zoom && b->h == h * zoom);
    FUZZ_CHECK(b->w >= MIN_MAP_RES_W[res] && b->h >= MIN_MAP_RES_H[res]);
    FUZZ_CHECK(static_cast<long long>(b->w) * b->h <= QX_MAP_MAX_AREA);
    destroy_bitmap(b);
  }
  QX_NETWORK_RAW_MAP = saved;
  qx_map_free_raw(map);
  return 0;
}
