// The golden battle: a fixed map, rules, placement and scripted keys, 1000 rounds in each
// variant. The army checksum and a hash of the whole battle state are pinned every 100 rounds;
// the same values must come out of every build (debug, optimised for the machine, sanitized).
// The pinned values come from the code's own output: they detect a change, they do not prove
// the rules. The battle runs once round by round and once through the battle loop, which must
// not change it.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/checksum.h"
#include "game/battle/display.h"
#include "game/core/ticker.h"
#include "tests/support/battle_run.h"

namespace {

struct checkpoint {
  int checksum;
  uint64_t hash;
};

bool build_golden(int variant) {
  // Slots 0 and 2 human (scripted keys), 1 and 4 computer: teams 0 to 3.
  qx_battle_setup s =
      battle_run::local_setup({QX_CONTROL_HUMAN, QX_CONTROL_CPU, QX_CONTROL_HUMAN, 0, QX_CONTROL_CPU, 0});
  s.rules.cursor_increase_speed = 1;
  s.rules.fighter_attack = 9;
  s.rules.fighter_defense = 7;
  s.rules.fighter_new_health = 8;
  s.rules.number_influence = 12;
  s.rules.fighter_number = 20;  // 33 per cent
  s.rules.game_time = 4;
  s.rules.cpu_advantage = 1;
  s.rules.cpu_vs_human = 1;
  s.variant = variant;
  BITMAP *map = battle_run::draw_golden_map();
  const bool built = battle_run::build(map, s, 20261226, 16);
  destroy_bitmap(map);
  return built;
}

std::vector<checkpoint> CHECKPOINTS;
void take_checkpoint() {
  if (GLOBAL_CLOCK % 100 == 0)
    CHECKPOINTS.push_back({qx_checksum_calc(CURRENT_ARMY, CURRENT_ARMY_SIZE), battle_run::state_hash()});
}

std::vector<checkpoint> run_golden(int variant) {
  CHECKPOINTS.clear();
  EXPECT_TRUE(build_golden(variant));
  if (testing::Test::HasFailure()) return {};
  for (int r = 0; r < 1000; ++r) {
    qx_battle_round();
    take_checkpoint();
  }
  battle_run::release();
  return CHECKPOINTS;
}

// The same battle through the loop: one round a frame, a fake clock, Esc after 1000 frames.
int FRAMES_DRAWN = 0;
std::vector<checkpoint> run_golden_through_the_loop(int variant) {
  CHECKPOINTS.clear();
  FRAMES_DRAWN = 0;
  EXPECT_TRUE(build_golden(variant));
  if (testing::Test::HasFailure()) return {};
  QX_CLOCK = {[] { return TICKER_VALUE.fetch_add(1); }, [] { TICKER_VALUE.fetch_add(1); }};
  QX_BATTLE_DISPLAY.frame = [] {
    ++FRAMES_DRAWN;
    take_checkpoint();
  };
  CURSOR_KEYS.typed_key = [] { return FRAMES_DRAWN == 1000 ? KEY_ESC << 8 | 27 : 0; };
  game();
  EXPECT_EQ(FRAMES_DRAWN, 1001);
  qx_battle_reset();
  qx_ticker_reset();
  return CHECKPOINTS;
}

void expect_pinned(const std::vector<checkpoint> &got, const checkpoint (&pinned)[10]) {
  ASSERT_EQ(got.size(), 10u);
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i].checksum != pinned[i].checksum || got[i].hash != pinned[i].hash)
      std::printf("  {%d, 0x%016" PRIx64 "ull},  // round %zu\n", got[i].checksum, got[i].hash,
                  (i + 1) * 100);
    EXPECT_EQ(got[i].checksum, pinned[i].checksum) << "round " << (i + 1) * 100;
    EXPECT_EQ(got[i].hash, pinned[i].hash) << "round " << (i + 1) * 100;
  }
}

TEST(GoldenBattle, PlainVariant) {
  const checkpoint pinned[10] = {
      {1657915, 0x1fb01777a4d0fc4dull},  // round 100
      {1646052, 0x3240386e4a9454b1ull},  // round 200
      {1658831, 0x24b2e75f3839136eull},  // round 300
      {1653631, 0x500faaa827d95839ull},  // round 400
      {1648102, 0x366bcb3b53662d4full},  // round 500
      {1662825, 0x8917cf07faa6325cull},  // round 600
      {1643185, 0x2fe4360879b77f00ull},  // round 700
      {1659398, 0x9d5778f1ae9acc52ull},  // round 800
      {1660070, 0x71c7749ec833acb0ull},  // round 900
      {1648511, 0x025224d0efe6e240ull},  // round 1000
  };
  expect_pinned(run_golden(0), pinned);
  expect_pinned(run_golden_through_the_loop(0), pinned);
}

TEST(GoldenBattle, FastVariant) {
  const checkpoint pinned[10] = {
      {1637990, 0x45b1199b29d8753cull},  // round 100
      {1638610, 0xe819508f22f5e17dull},  // round 200
      {1656076, 0xb8d59f137b79c7eaull},  // round 300
      {1641246, 0x2be95fd18083ad13ull},  // round 400
      {1657008, 0x8d5ec641e200f551ull},  // round 500
      {1655900, 0x10823be2403032b4ull},  // round 600
      {1656453, 0xcb7570d7fb33a512ull},  // round 700
      {1641580, 0x81363bc8fdc1b785ull},  // round 800
      {1655500, 0x6dd5d8d13cd51f92ull},  // round 900
      {1645386, 0x054b14ff8d42c4a5ull},  // round 1000
  };
  expect_pinned(run_golden(1), pinned);
  expect_pinned(run_golden_through_the_loop(1), pinned);
}

}  // namespace
