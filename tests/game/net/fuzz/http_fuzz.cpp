// The HTTP reader on any answer of a web server that then closes, and the address split on any
// text.
#include <cstdint>
#include <cstring>
#include <string>

#include "game/net/wwwcli.h"
#include "tests/game/net/fuzz/fuzz_check.h"
#include "tests/game/net/fuzz/fuzz_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), std::min<std::size_t>(size, 400));
  std::string host, part;
  int port = 0;
  qx_httputil_split_url(text.c_str(), &host, &part, &port);
  FUZZ_CHECK(port >= 1 && port <= 65535);
  FUZZ_CHECK(part.size() <= 200 && host.size() <= part.size());

  fuzz_feed feed(data, size);
  if (!feed.ok()) return 0;
  static char buf[2048];
  std::memset(buf, 'x', sizeof buf);
  const int ok = qx_httputil_read_reply(&feed.client, buf, sizeof buf, "fuzz.host:80");
  FUZZ_CHECK(ok == 0 || ok == 1);
  const std::size_t len = strnlen(buf, sizeof buf);
  FUZZ_CHECK(len < sizeof buf);
  if (ok) {
    // Body lines of two characters or more, each ended by a line feed.
    std::size_t at = 0;
    while (at < len) {
      const char *lf = static_cast<const char *>(std::memchr(buf + at, '\n', len - at));
      FUZZ_CHECK(lf != nullptr);
      FUZZ_CHECK(static_cast<std::size_t>(lf - (buf + at)) >= 2);
      at = static_cast<std::size_t>(lf - buf) + 1;
    }
  } else {
    FUZZ_CHECK(len > 0);
  }
  return 0;
}
