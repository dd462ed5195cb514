// The message parser on any line of up to 999 bytes.
#include <cstdint>
#include <cstring>

#include "game/net/netmess.h"
#include "tests/game/net/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string line = fuzz_text(data, size, 999);
  qx_netmess_ptr m(qx_netmess_read(line.c_str()));
  FUZZ_CHECK(m);
  FUZZ_CHECK(m->code >= 0 && m->code < QX_MSG_CODES);
  FUZZ_CHECK(m->argc >= 0 && m->argc <= 1000);
  FUZZ_CHECK((m->argc == 0) == (m->argv == nullptr));
  std::size_t total = 0;
  for (int i = 0; i < m->argc; i++) {
    FUZZ_CHECK(m->argv[i] != nullptr);
    FUZZ_CHECK(fuzz_clean(m->argv[i]));
    total += std::strlen(m->argv[i]);
  }
  FUZZ_CHECK(total <= line.size());
  // A known word with its arguments written back reads the same again.
  if (m->code != QX_MSG_UNKNOWN && m->argc > 0) {
    std::string again = qx_netmess_word(m->code);
    for (int i = 0; i < m->argc; i++) again += std::string(i ? ",'" : " '") + m->argv[i] + "'";
    qx_netmess_ptr n(qx_netmess_read(again.c_str()));
    FUZZ_CHECK(n && n->code == m->code && n->argc == m->argc);
    for (int i = 0; i < m->argc; i++) FUZZ_CHECK(std::strcmp(n->argv[i], m->argv[i]) == 0);
  }
  std::string copy = line;
  qx_netmess_cleanup_arg(&copy[0]);
  FUZZ_CHECK(fuzz_clean(copy.c_str()));
  return 0;
}
