// Army checksum: a cheap digest by which battles that drifted apart on two machines show
// different values. Every machine of a network game must use the same three constants.
#include "game/battle/checksum.h"

#include <cstdint>

#include "game/battle/army.h"
#include "game/core/ticker.h"

namespace {
constexpr uint32_t CHECKSUM_SEED = 0x5a3d;
constexpr uint32_t CHECKSUM_MULTIPLIER = 0x9e35;
constexpr uint32_t CHECKSUM_ADDEND = 0x3c6b;
}  // namespace

int qx_checksum_calc(const fighter *army, int count) {
  if (GLOBAL_CLOCK % 100 != 0 || count <= 0 || army == nullptr) return 0;
  uint32_t state = CHECKSUM_SEED;
  uint32_t sum = 0;
  for (int i = 0; i < count; ++i) {
    const fighter &f = army[i];
    uint32_t c = (static_cast<uint32_t>(static_cast<uint16_t>(f.x)) +
                  static_cast<uint16_t>(f.y) + static_cast<uint16_t>(f.health) +
                  static_cast<uint8_t>(f.team) + static_cast<uint8_t>(f.spare)) &
                 0xffu;
    uint32_t b = (c ^ (state >> 8)) & 0xffu;
    sum += b;
    state = ((b + state) * CHECKSUM_MULTIPLIER + CHECKSUM_ADDEND) & 0xffffu;
  }
  return static_cast<int>(sum);
}
