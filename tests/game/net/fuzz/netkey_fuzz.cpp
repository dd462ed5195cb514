// The key record decoder on any 12 bytes.
#include <cstdint>
#include <cstring>

#include "game/net/netkey.h"
#include "tests/game/net/fuzz/fuzz_check.h"

namespace {
bool digit(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  unsigned char in[QX_NETKEY_SIZE] = {};
  std::memcpy(in, data, size < sizeof in ? size : sizeof in);
  qx_netkey k;
  std::memset(&k, 0x7f, sizeof k);
  qx_netkey_decode(in, &k);
  for (int32_t key : k.key) FUZZ_CHECK(key >= 0 && key <= 15);
  FUZZ_CHECK(k.spare >= 0 && k.spare <= 15);
  FUZZ_CHECK(k.status == in[6]);
  unsigned char out[QX_NETKEY_SIZE];
  qx_netkey_encode(&k, out);
  for (int i : {0, 1, 2, 3, 4, 5, 7}) FUZZ_CHECK(out[i] == (digit(in[i]) ? in[i] : '0'));
  for (int i : {6, 8, 9, 10, 11}) FUZZ_CHECK(out[i] == in[i]);
  return 0;
}
