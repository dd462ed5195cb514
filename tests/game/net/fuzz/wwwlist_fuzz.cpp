// The internet list's page parser on any page text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/net/wwwcli.h"
#include "tests/game/net/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string page(reinterpret_cast<const char *>(data), size);
  static std::vector<qx_wwwcli_game> games(QX_WWWCLI_ROOM);
  // A small room as well as the whole one: the room bounds the list.
  for (int room : {3, QX_WWWCLI_ROOM}) {
    std::string marks;
    const int n = qx_wwwcli_parse_page(page.c_str(), games.data(), room, &marks);
    FUZZ_CHECK(n >= 0 && n <= room);
    FUZZ_CHECK(std::count(marks.begin(), marks.end(), '+') == n);
    FUZZ_CHECK(marks.find_first_not_of("+=-") == std::string::npos);
    for (int i = 0; i < n; i++) {
      const qx_wwwcli_game &g = games[static_cast<std::size_t>(i)];
      FUZZ_CHECK(std::memchr(g.address, 0, sizeof g.address) != nullptr);
      FUZZ_CHECK(std::memchr(g.comment, 0, sizeof g.comment) != nullptr);
      FUZZ_CHECK(std::memchr(g.label, 0, sizeof g.label) != nullptr);
      FUZZ_CHECK(g.port >= 1 && g.port <= 65535);
      FUZZ_CHECK(g.busy >= 0 && g.busy < g.max && g.uptime >= 0 && g.password >= 0);
      FUZZ_CHECK(g.ping == -1);
    }
  }
  return 0;
}
