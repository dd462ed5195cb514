#include "game/battle/gradient.h"

#include <cstring>
#include <random>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/kernels/gradient_fast.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "tests/support/mesh_draw.h"

namespace {

using variant = void (*)(int d, int teams);

// The fast pass exactly as worded: CURRENT_MESH_SIZE - 1 sources in walking order, the packed
// words compared and stored whole as unsigned numbers, one team after the other.
void fast_reference(int d, int playing) {
  // Counts outside 3 to 6 fall back to two teams, so -1, 0 and 7 all behave like 2.
  const int teams = playing >= 3 && playing <= 6 ? playing : 2;
  const int n = CURRENT_MESH_SIZE;
  // Directions 2 to 7 lead right or down, to cells later in the order, so walking upwards lets a
  // value travel through many cells in one pass. The other directions need the reverse walk for
  // the same effect.
  const bool forward = d >= 2 && d <= 7;
  // The bound n - 1 leaves out one source: cell n - 1 when walking forward, cell 0 when walking
  // backward. With a single cell nothing runs.
  for (int i = 0; i < n - 1; i++) {
    mesh_cell &c = CURRENT_MESH[forward ? i : n - 1 - i];
    if (c.link[d] == QX_MESH_NONE) continue;
    mesh_cell &nb = CURRENT_MESH[c.link[d]];
    for (int t = 0; t < teams; t++) {
      // The gradient sits above the low direction byte and size is the side times 256, so one
      // addition raises the gradient by the side and carries the source's direction along: 100
      // with direction 2 plus side 1 gives 101 with direction 2.
      const uint32_t sum = static_cast<uint32_t>(c.size) + static_cast<uint32_t>(c.side[t].grad_dir);
      // Compared as unsigned words, equal gradients are decided by the direction byte, and a
      // negative gradient counts as larger than any non-negative one.
      if (sum < static_cast<uint32_t>(nb.side[t].grad_dir)) nb.side[t].grad_dir = static_cast<int32_t>(sum);
    }
  }
}

// A mesh given cell by cell, installed as the current one.
struct hand_mesh {
  std::vector<mesh_cell> cells;
  explicit hand_mesh(int n, int side = 1) : cells(static_cast<size_t>(n)) {
    for (int k = 0; k < n; k++) {
      mesh_cell &c = cells[k];
      c.x = static_cast<int16_t>(k);
      c.size = side << 8;
      for (int32_t &l : c.link) l = QX_MESH_NONE;
      for (int t = 0; t < QX_TEAM_NUMBER; t++)
        c.side[t] = {-1, mesh_pack_grad_dir(QX_GRADIENT_UNREACHED, (k + t) % 12)};
    }
    install();
  }
  void install() {
    CURRENT_MESH = cells.data();
    CURRENT_MESH_SIZE = static_cast<int>(cells.size());
  }
  int32_t &gd(int k, int t) { return cells[k].side[t].grad_dir; }
};

struct gradient : ::testing::Test {
  void SetUp() override { make_pool(16); }
  void TearDown() override { qx_battle_reset(); }
};

struct both_variants : gradient, ::testing::WithParamInterface<variant> {};

TEST_F(gradient, direction_turns_through_all_twelve) {
  EXPECT_EQ(gradient_direction(2), 2);
  // Each step advances the direction by 7 modulo 12, which visits all twelve once: after 9 comes
  // 16 - 12 = 4.
  const int order[12] = {0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5};
  // The bases are multiples of 12, so each starts the cycle anew. The last is 2147483628, whose
  // largest clock, 2147483639, is still a valid int though seven times it would not be.
  for (int base : {0, 1200, 2147483640 / 12 * 12 - 12})
    for (int i = 0; i < 12; i++) EXPECT_EQ(gradient_direction(base + i), order[i]) << base + i;
  for (int d = 0; d < 12; d++) EXPECT_EQ(gradient_forward(d), d >= 2 && d <= 7) << d;
  // Only the sign is checked for a negative clock; a negative direction could not index the link
  // array.
  EXPECT_GE(gradient_direction(-5), 0);
}

TEST_P(both_variants, corridor_carries_a_value_to_its_end_in_one_forward_pass) {
  // The single free row becomes ten one-pixel cells numbered from left to right, so cell k lies k
  // steps from the seeded cell 0.
  bitmap_ptr map = draw_map({"############", "#..........#", "############"});
  build_battle_area(map.get());
  ASSERT_EQ(CURRENT_MESH_SIZE, 10);
  PLAYING_TEAMS = 2;
  auto gradients = [] {
    std::vector<int> g;
    for (int k = 0; k < CURRENT_MESH_SIZE; k++) g.push_back(mesh_gradient(CURRENT_MESH[k].side[0].grad_dir));
    return g;
  };
  CURRENT_MESH[0].side[0].grad_dir = mesh_pack_grad_dir(500, 3);
  const std::vector<int> start = gradients();
  GetParam()(8, 2);  // backward, westwards: nothing to learn
  EXPECT_EQ(gradients(), start);
  GetParam()(5, 2);  // southwards: every link is a wall
  EXPECT_EQ(gradients(), start);
  // Eastwards the walk follows the corridor: cell 1 gets 501 before it becomes a source itself,
  // and so on up to 509 in cell 9. The source that the fast pass skips is cell 9, whose east link
  // is a wall anyway.
  GetParam()(2, 2);
  std::vector<int> expect;
  for (int k = 0; k < 10; k++) expect.push_back(500 + k);
  EXPECT_EQ(gradients(), expect);
  // Team 1 had nothing below the unreached value and stays unreached.
  for (int k = 0; k < 10; k++) EXPECT_EQ(mesh_gradient(CURRENT_MESH[k].side[1].grad_dir), QX_GRADIENT_UNREACHED);
}

TEST_P(both_variants, teams_above_the_playing_ones_are_never_touched) {
  std::mt19937 rng(3);
  bitmap_ptr map = draw_map({"##########", "#........#", "#..#.....#", "#...##...#", "#........#", "##########"});
  build_battle_area(map.get());
  // All six teams get arbitrary contents, so a stray write to an idle team is very unlikely to go
  // unnoticed.
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (mesh_side &s : CURRENT_MESH[k].side) s = {static_cast<int32_t>(rng()), static_cast<int32_t>(rng() % 5000000)};
  std::vector<mesh_cell> before(CURRENT_MESH, CURRENT_MESH + CURRENT_MESH_SIZE);
  for (int d = 0; d < 12; d++) GetParam()(d, 3);
  for (int k = 0; k < CURRENT_MESH_SIZE; k++) {
    // Sides 3, 4 and 5 are adjacent in the array, so one comparison covers the three idle teams.
    EXPECT_EQ(std::memcmp(&before[k].side[3], &CURRENT_MESH[k].side[3], 3 * sizeof(mesh_side)), 0) << k;
    for (int t = 0; t < 3; t++) EXPECT_EQ(before[k].side[t].target, CURRENT_MESH[k].side[t].target);
  }
}

TEST_P(both_variants, non_negative_gradients_never_rise) {
  std::mt19937 rng(11);
  bitmap_ptr map = draw_framed(60, 40);
  build_battle_area(map.get());
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (int t = 0; t < QX_TEAM_NUMBER; t++)
      CURRENT_MESH[k].side[t].grad_dir = mesh_pack_grad_dir(static_cast<int>(rng() % 3000000), static_cast<int>(rng() % 12));
  for (int round = 0; round < 40; round++) {
    std::vector<mesh_cell> before(CURRENT_MESH, CURRENT_MESH + CURRENT_MESH_SIZE);
    GetParam()(gradient_direction(round), 6);
    for (int k = 0; k < CURRENT_MESH_SIZE; k++)
      for (int t = 0; t < QX_TEAM_NUMBER; t++)
        ASSERT_LE(mesh_gradient(CURRENT_MESH[k].side[t].grad_dir), mesh_gradient(before[k].side[t].grad_dir));
  }
}

INSTANTIATE_TEST_SUITE_P(variants, both_variants, ::testing::Values(spread_gradient_plain, spread_gradient_fast),
                         [](const auto &param) { return std::string(param.index == 0 ? "plain" : "fast"); });

TEST_F(gradient, equal_gradient_keeps_or_takes_the_direction_byte) {
  hand_mesh m(2);
  m.cells[0].link[2] = 1;
  // The source offers 100 + 1 = 101, exactly what the neighbour already has. Plain wants a
  // strictly smaller gradient and keeps byte 9, while fast compares whole words and takes byte 2
  // because 2 is below 9.
  m.gd(0, 0) = mesh_pack_grad_dir(100, 2);
  m.gd(1, 0) = mesh_pack_grad_dir(101, 9);
  spread_gradient_plain(2, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(101, 9));
  spread_gradient_fast(2, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(101, 2));
  // A real improvement: the plain variant keeps the neighbour's byte, the fast one takes the source's.
  m.gd(1, 0) = mesh_pack_grad_dir(500, 9);
  spread_gradient_plain(2, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(101, 9));
  // The plain pass has just lowered the neighbour to 101, so it is raised again to give the fast
  // pass the same improvement to make.
  m.gd(1, 0) = mesh_pack_grad_dir(500, 9);
  spread_gradient_fast(2, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(101, 2));
}

TEST_F(gradient, fast_pass_skips_the_last_source_of_its_walk) {
  // Forward: cell 2 is last and links east back to cell 0. Backward: cell 0 is last and links
  // north to cell 2.
  for (int d : {2, 0}) {
    SCOPED_TRACE(d);
    // For direction 2 this gives last = 2 and other = 0, for direction 0 the reverse.
    const int last = d == 2 ? 2 : 0, other = 2 - last;
    hand_mesh m(3, 4);
    m.cells[last].link[d] = other;
    m.gd(last, 1) = mesh_pack_grad_dir(10, 0);
    // Fast goes first because it must leave the neighbour unreached; plain then uses the same
    // source and delivers 10 + 4 = 14.
    spread_gradient_fast(d, 2);
    EXPECT_EQ(mesh_gradient(m.gd(other, 1)), QX_GRADIENT_UNREACHED);
    spread_gradient_plain(d, 2);
    EXPECT_EQ(mesh_gradient(m.gd(other, 1)), 14);
  }
}

TEST_F(gradient, negative_gradients_compare_differently) {
  hand_mesh m(2);
  m.cells[0].link[4] = 1;
  m.gd(0, 0) = mesh_pack_grad_dir(5, 0);
  // As an unsigned word -40 is huge, so the fast pass replaces it with 5 + 1 = 6, while the signed
  // comparison of the plain pass keeps it.
  m.gd(1, 0) = mesh_pack_grad_dir(-40, 7);
  spread_gradient_plain(4, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(-40, 7));
  spread_gradient_fast(4, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(6, 0));
  // A negative source never wins in the fast variant, and always in the plain one.
  m.gd(0, 0) = mesh_pack_grad_dir(-100, 0);
  spread_gradient_fast(4, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(6, 0));
  // Plain computes -100 + 1 = -99, which is below 6, and leaves the neighbour's direction byte at
  // 0.
  spread_gradient_plain(4, 2);
  EXPECT_EQ(m.gd(1, 0), mesh_pack_grad_dir(-99, 0));
}

TEST_F(gradient, extreme_words_wrap_without_fault) {
  hand_mesh m(2, 16);
  m.cells[0].link[5] = 1;
  // This word is 0x7fffffff. Adding side 16, or 0x1000, gives 0x80000fff: negative when read as
  // signed, but still below the neighbour's 0xffffffff, so the fast pass stores it.
  m.gd(0, 0) = mesh_pack_grad_dir(8388607, 0xff);  // largest 24-bit gradient
  m.gd(1, 0) = static_cast<int32_t>(0xffffffffu);
  m.gd(0, 1) = mesh_pack_grad_dir(8388600, 1);
  m.gd(1, 1) = mesh_pack_grad_dir(8388607, 1);
  // Taken before the pass, so both runs start from the same words; m remains the installed mesh
  // until the copy is installed.
  hand_mesh copy = m;
  spread_gradient_fast(5, 2);
  copy.install();
  fast_reference(5, 2);
  EXPECT_EQ(m.cells[1].side[0].grad_dir, copy.cells[1].side[0].grad_dir);
  EXPECT_EQ(m.cells[1].side[1].grad_dir, copy.cells[1].side[1].grad_dir);
  m.install();
  // The plain sum is no packed word: 8388616 is larger than any 24-bit gradient, nothing changes.
  spread_gradient_plain(5, 2);
  EXPECT_EQ(mesh_gradient(m.gd(1, 1)), 8388607);
}

// Random link graphs and random words, against the worded pass, for every team count and
// direction.
TEST_F(gradient, fast_kernels_match_the_worded_pass_on_random_meshes) {
  std::mt19937 rng(2024);
  for (int trial = 0; trial < 300; trial++) {
    const int n = 1 + static_cast<int>(rng() % 60);
    hand_mesh a(n);
    for (int k = 0; k < n; k++) {
      mesh_cell &c = a.cells[k];
      c.size = (1 << (rng() % 5)) << 8;
      for (int d = 0; d < 12; d++) {
        int32_t l = static_cast<int32_t>(rng() % (n + 2)) - 2;
        // Often the next source of the walk, as along a row of a real mesh.
        if (rng() % 3 == 0) l = d >= 2 && d <= 7 ? k + 1 : k - 1;
        c.link[d] = (l < 0 || l == k || l >= n) ? QX_MESH_NONE : l;
      }
      for (mesh_side &s : c.side) {
        const uint32_t r = rng();
        // Mostly ordinary gradients, sometimes anything at all.
        s.grad_dir = rng() % 4 ? mesh_pack_grad_dir(static_cast<int>(r % 2100000) - 50000, static_cast<int>(r >> 24))
                               : static_cast<int32_t>(r);
        s.target = static_cast<int32_t>(rng());
      }
    }
    hand_mesh b = a;
    const int d = static_cast<int>(rng() % 12), teams = static_cast<int>(rng() % 9) - 1;
    a.install();
    spread_gradient_fast(d, teams);
    b.install();
    fast_reference(d, teams);
    ASSERT_EQ(std::memcmp(a.cells.data(), b.cells.data(), n * sizeof(mesh_cell)), 0)
        << "trial " << trial << " d " << d << " teams " << teams;
  }
}

// A whole battle's worth of passes on a real map, values falling at a few cursor cells.
TEST_F(gradient, fast_kernels_match_the_worded_pass_over_many_rounds) {
  std::mt19937 rng(5);
  bitmap_ptr map(create_bitmap_ex(8, 160, 120));
  clear_to_color(map.get(), 2);
  for (int i = 0; i < 500; i++) putpixel(map.get(), rng() % 160, rng() % 120, 1);
  for (int i = 0; i < 20; i++) {
    const int x = rng() % 160, y = rng() % 120;
    rectfill(map.get(), x, y, x + 1 + rng() % 20, y + 1 + rng() % 3, 1);
  }
  build_battle_area(map.get());
  const int n = CURRENT_MESH_SIZE;
  // Links are indices, not pointers, so this copy is a complete mesh of its own once CURRENT_MESH
  // points at it.
  std::vector<mesh_cell> ref(CURRENT_MESH, CURRENT_MESH + n);
  mesh_cell *mesh = CURRENT_MESH;
  for (int teams = 2; teams <= 6; teams++) {
    // Only the value starts over for each team count. Both meshes keep the gradients of the
    // earlier rounds, so a seed may also raise its cell.
    int value = 1000000;
    for (int round = 2; round < 200; round++) {
      for (int t = 0; t < teams; t++) {
        // Each team has its own cell and moves to another one every ten rounds.
        const int k = (t * 7919 + round / 10 * 104729) % n;
        mesh[k].side[t].grad_dir = mesh_pack_grad_dir(value, mesh_direction(mesh[k].side[t].grad_dir));
        ref[k].side[t].grad_dir = mesh[k].side[t].grad_dir;
      }
      value--;
      const int d = gradient_direction(round);
      CURRENT_MESH = mesh;
      spread_gradient_fast(d, teams);
      CURRENT_MESH = ref.data();
      fast_reference(d, teams);
      // Put back before the assertion, which leaves the test on failure and would otherwise leave
      // the global pointing into the destroyed ref.
      CURRENT_MESH = mesh;
      ASSERT_EQ(std::memcmp(mesh, ref.data(), n * sizeof(mesh_cell)), 0) << teams << " teams, round " << round;
    }
  }
}

TEST_F(gradient, kernel_digit_follows_the_team_count) {
  // Teams 0..5 all start from the same source; the kernel must carry exactly the right ones.
  for (int playing = -1; playing <= 7; playing++) {
    hand_mesh m(2);
    m.cells[0].link[2] = 1;
    for (int t = 0; t < QX_TEAM_NUMBER; t++) m.gd(0, t) = mesh_pack_grad_dir(10, 0);
    spread_gradient_fast(2, playing);
    const int handled = playing >= 3 && playing <= QX_TEAM_NUMBER ? playing : 2;
    for (int t = 0; t < QX_TEAM_NUMBER; t++)
      EXPECT_EQ(mesh_gradient(m.gd(1, t)), t < handled ? 11 : QX_GRADIENT_UNREACHED) << playing;
  }
}

TEST_F(gradient, single_pass_takes_the_variant_of_the_set_up) {
  for (int fast : {1, 0}) {
    hand_mesh m(2);
    m.cells[0].link[2] = 1;
    m.gd(0, 0) = mesh_pack_grad_dir(100, 1);
    m.gd(1, 0) = mesh_pack_grad_dir(101, 5);
    QX_BATTLE_SETUP.variant = fast;
    PLAYING_TEAMS = 2;
    GLOBAL_CLOCK = 2;  // direction 2, forward
    spread_single_gradient();
    EXPECT_EQ(mesh_direction(m.gd(1, 0)), fast ? 1 : 5) << fast;
  }
}

}  // namespace
