#include "game/core/pool.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/core/settings.h"
#include "tests/support/core_util.h"

namespace {

constexpr int MB = 1048576;

struct pool : ::testing::Test {
  void SetUp() override {
    // Set for every case because these are globals that the allocation test changes.
    BIG_DATA_ALLOCATOR = std::malloc;
    STARTUP_AUTO = 0;
    STARTUP_BIG_DATA = 1;
    testing::internal::CaptureStdout();
    ASSERT_NE(malloc_big_data(), nullptr);
    testing::internal::GetCapturedStdout();
  }
  static std::size_t offset(void *p) { return static_cast<unsigned char *>(p) - BIG_DATA_PTR; }
};

TEST_F(pool, boundaries_of_an_empty_one_megabyte_pool) {
  struct request {
    bool top;
    int size;
    bool ok;
  };
  // Sizes round up to a multiple of 16, so MB - 15 becomes a full megabyte. The bottom stack must
  // end below the start of the top stack and cannot take that much, while a top area may fill the
  // whole block.
  const request cases[] = {
      {false, MB, false},     {false, MB - 16, true}, {false, MB - 15, false}, {true, MB, true},
      {true, MB + 1, false},  {false, -1, false},     {true, -1, false},       {false, INT_MAX, false},
      {true, INT_MAX, false}, {true, INT_MIN, false}, {false, INT_MIN, false}, {false, 0, true},
      {true, 0, true},
  };
  for (const request &r : cases) {
    reset_big_data();
    void *p = r.top ? malloc_in_big_data_top(r.size) : malloc_in_big_data_bottom(r.size);
    EXPECT_EQ(p != nullptr, r.ok) << (r.top ? "top " : "bottom ") << r.size;
    // A refused request must leave both indices where they were.
    if (!r.ok) {
      EXPECT_EQ(BIG_DATA_BOTTOM, 0);
      EXPECT_EQ(BIG_DATA_TOP, 63);
    }
  }
}

TEST_F(pool, areas_are_aligned_zeroed_and_dropped_last_first) {
  std::memset(BIG_DATA_PTR, 0xAB, static_cast<size_t>(BIG_DATA_SIZE));
  unsigned char *a = static_cast<unsigned char *>(malloc_in_big_data_bottom(100));
  unsigned char *b = static_cast<unsigned char *>(malloc_in_big_data_bottom(5));
  unsigned char *t = static_cast<unsigned char *>(malloc_in_big_data_top(33));
  ASSERT_TRUE(a && b && t);
  EXPECT_EQ(offset(a), 0u);
  // 100 bytes round up to 112, where the next area starts; in the same way 33 bytes at the top
  // take 48.
  EXPECT_EQ(offset(b), 112u);
  EXPECT_EQ(offset(t), static_cast<size_t>(MB - 48));
  for (int i = 0; i < 100; i++) ASSERT_EQ(a[i], 0);
  for (int i = 0; i < 33; i++) ASSERT_EQ(t[i], 0);
  // Only the requested bytes are cleared; the rounding gap keeps what was there.
  EXPECT_EQ(a[100], 0xAB);
  EXPECT_EQ(BIG_DATA_BOTTOM, 2);
  EXPECT_EQ(BIG_DATA_TOP, 62);

  free_last_big_data_bottom();
  EXPECT_EQ(malloc_in_big_data_bottom(1), b);
  // Returns the new top index; on an empty stack it stays at 63.
  EXPECT_EQ(free_last_big_data_top(), 63);
  EXPECT_EQ(free_last_big_data_top(), 63);
  // 40 bytes round up to 48 just as 33 did, so the area gets the same address again.
  EXPECT_EQ(malloc_in_big_data_top(40), t);
}

TEST_F(pool, dropping_from_an_empty_stack_changes_nothing) {
  free_last_big_data_bottom();
  EXPECT_EQ(free_last_big_data_top(), 63);
  EXPECT_EQ(BIG_DATA_BOTTOM, 0);
  EXPECT_EQ(BIG_DATA_TOP, 63);
  EXPECT_EQ(BIG_DATA_TABLE[0], 0);
  EXPECT_EQ(BIG_DATA_TABLE[63], MB);
}

TEST_F(pool, a_top_area_may_start_exactly_at_the_bottom_end) {
  ASSERT_NE(malloc_in_big_data_bottom(100), nullptr);  // ends at 112
  // One byte more rounds up by 16, so the area would start at 96, inside the bottom area that ends
  // at 112.
  EXPECT_EQ(malloc_in_big_data_top(MB - 112 + 1), nullptr);
  void *t = malloc_in_big_data_top(MB - 112);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(offset(t), 112u);
  // The stacks now touch: nothing more fits on either.
  EXPECT_EQ(malloc_in_big_data_bottom(0), nullptr);
  // An area of size 0 starts exactly at the bottom end, which is allowed at the top; the bottom
  // stack needs a real gap.
  EXPECT_NE(malloc_in_big_data_top(0), nullptr);
  EXPECT_EQ(malloc_in_big_data_top(1), nullptr);
}

TEST_F(pool, at_most_62_live_areas) {
  for (int mix = 0; mix < 3; mix++) {
    reset_big_data();
    for (int i = 0; i < 62; i++) {
      // All at the bottom, all at the top, then every third at the top, which gives 21 top and 41
      // bottom areas.
      const bool top = mix == 0 ? false : (mix == 1 ? true : i % 3 == 0);
      ASSERT_NE(top ? malloc_in_big_data_top(16) : malloc_in_big_data_bottom(16), nullptr) << i;
    }
    EXPECT_EQ(malloc_in_big_data_bottom(16), nullptr);
    EXPECT_EQ(malloc_in_big_data_top(16), nullptr);
    // The indices start 63 apart and each area brings them one closer; at a distance of 1 no entry
    // is left, hence 62 areas.
    EXPECT_EQ(BIG_DATA_TOP - BIG_DATA_BOTTOM, 1);
  }
}

TEST_F(pool, reset_empties_both_stacks_and_clears_the_block) {
  unsigned char *a = static_cast<unsigned char *>(malloc_in_big_data_bottom(64));
  std::memset(a, 7, 64);
  // This byte belongs to no area, so finding it zero shows that the reset clears the whole block
  // and not only the areas in use.
  BIG_DATA_PTR[MB - 1] = 9;
  reset_big_data();
  EXPECT_EQ(BIG_DATA_BOTTOM, 0);
  EXPECT_EQ(BIG_DATA_TOP, 63);
  EXPECT_EQ(a[10], 0);
  EXPECT_EQ(BIG_DATA_PTR[MB - 1], 0);
}

// A machine with memory for at most `limit` megabytes, remembering every try.
int LIMIT_MB;
std::vector<int> TRIES;
// The allocator is a plain function pointer, so the limit and the list of tries have to be
// globals.
void *limited(std::size_t size) {
  TRIES.push_back(static_cast<int>(size / MB));
  return static_cast<int>(size / MB) <= LIMIT_MB ? std::malloc(size) : nullptr;
}

struct allocation_case {
  int mb, auto_, limit;
  std::vector<int> tries;
  int final_mb;
  const char *line;
};

TEST(pool_allocation, tries_and_log_lines) {
  // With auto on, the size drops by one megabyte per try down to 1, and the "Last try" part
  // appears only if it had to drop. With auto off there is one try and the requested size stays. A
  // request for 500 is cut to 128, and 0 fails without calling the allocator.
  const allocation_case cases[] = {
      {8, 1, 3, {8, 7, 6, 5, 4, 3}, 3, "Allocating 8 MbLast try with 3 Mb - success!\n"},
      {8, 0, 3, {8}, 8, "Allocating 8 Mb - failed...\n"},
      {8, 1, 8, {8}, 8, "Allocating 8 Mb - success!\n"},
      {3, 1, 0, {3, 2, 1}, 1, "Allocating 3 MbLast try with 1 Mb - failed...\n"},
      {0, 0, 8, {}, 0, "Allocating 0 Mb - failed...\n"},
      {500, 0, 200, {128}, 128, "Allocating 128 Mb - success!\n"},
  };
  for (const allocation_case &c : cases) {
    SCOPED_TRACE(c.line);
    BIG_DATA_ALLOCATOR = limited;
    LIMIT_MB = c.limit;
    TRIES.clear();
    STARTUP_BIG_DATA = c.mb;
    STARTUP_AUTO = c.auto_;
    testing::internal::CaptureStdout();
    void *block = malloc_big_data();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    EXPECT_EQ(TRIES, c.tries);
    EXPECT_EQ(STARTUP_BIG_DATA, c.final_mb);
    EXPECT_EQ(block, BIG_DATA_PTR);
    if (block) {
      EXPECT_EQ(BIG_DATA_SIZE, c.final_mb * MB);
      EXPECT_EQ(BIG_DATA_TABLE[63], BIG_DATA_SIZE);
    } else {
      // Without a block every request fails.
      EXPECT_EQ(BIG_DATA_SIZE, 0);
      EXPECT_EQ(malloc_in_big_data_bottom(0), nullptr);
      EXPECT_EQ(malloc_in_big_data_top(0), nullptr);
    }
  }
  // Puts malloc back, so that later users of the pool do not get the limited allocator.
  BIG_DATA_ALLOCATOR = std::malloc;
  STARTUP_AUTO = 0;
}

TEST(pool_bitmap_check, a_512_by_1024_bitmap_fits) {
  qx_test_allegro_none();
  EXPECT_EQ(check_free_memory(), 1);
}

}  // namespace
