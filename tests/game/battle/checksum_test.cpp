// Army checksum and the layout check of the fast kernels.
#include <gtest/gtest.h>

#include "game/battle/army.h"
#include "game/battle/checksum.h"
#include "game/battle/kernels/align.h"
#include "game/core/ticker.h"

namespace {

TEST(Checksum, OnlyEveryHundredthRoundAndSensitiveToEveryByteItReads) {
  fighter army[3] = {{10, 20, 16383, 0, 5}, {300, 7, 12, 1, 11}, {1, 1, 0, 2, 0}};
  GLOBAL_CLOCK = 101;
  EXPECT_EQ(qx_checksum_calc(army, 3), 0);
  GLOBAL_CLOCK = 200;
  EXPECT_EQ(qx_checksum_calc(army, 0), 0);
  EXPECT_EQ(qx_checksum_calc(nullptr, 3), 0);
  const int base = qx_checksum_calc(army, 3);
  EXPECT_EQ(base, 612);  // pinned from the code's own output: every machine of a network game must agree
  GLOBAL_CLOCK = 300;
  EXPECT_EQ(qx_checksum_calc(army, 3), base);  // the round only gates it
  for (int field = 0; field < 5; ++field) {
    fighter changed[3] = {army[0], army[1], army[2]};
    fighter &f = changed[1];
    if (field == 0) f.x += 1;
    if (field == 1) f.y += 1;
    if (field == 2) f.health += 1;
    if (field == 3) f.team += 1;
    if (field == 4) f.spare += 1;
    EXPECT_NE(qx_checksum_calc(changed, 3), base) << field;
  }
  fighter swapped[3] = {army[1], army[0], army[2]};
  EXPECT_NE(qx_checksum_calc(swapped, 3), base);  // the order counts
}

TEST(Checksum, FastKernelLayoutHolds) { EXPECT_EQ(qx_asm_check_struct_align(), 1); }

}  // namespace
