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
  for (const qx_option *o : QX_RULES) {
    const int32_t v = checked.*o->rule;
    FUZZ_CHECK(v >= o->lowest && v <= o->highest);
    FUZZ_CHECK(!in_range || v == rules.*o->rule);
  }
  FUZZ_CHECK(qx_netconf_check(&checked) == 1);
  FUZZ_CHECK(got == 0 || got == 1);
  return 0;
}
