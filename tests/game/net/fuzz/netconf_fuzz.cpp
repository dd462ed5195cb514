// The rules receive and its range check, on any bytes from the server.
#include <cstdint>

#include "game/net/netconf.h"
#include "tests/game/net/fuzz/fuzz_check.h"
#include "tests/game/net/fuzz/fuzz_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_feed feed(data, size);
  if (!feed.ok()) return 0;
  qx_netconf rules;
  const int got = qx_netconf_recv(&feed.client, &rules);
  qx_netconf checked = rules;
  const int in_range = qx_netconf_check(&checked);
  const qx_netconf highest{2, 16, 16, 16, 16, 32, 16, 4, 2, 1, 8};
  const int32_t *v = &checked.cursor_increase_speed, *h = &highest.cursor_increase_speed, *r = &rules.cursor_increase_speed;
  for (int i = 0; i < 11; i++) {
    FUZZ_CHECK(v[i] >= 0 && v[i] <= h[i]);
    FUZZ_CHECK(!in_range || v[i] == r[i]);
  }
  FUZZ_CHECK(qx_netconf_check(&checked) == 1);
  FUZZ_CHECK(got == 0 || got == 1);
  return 0;
}
