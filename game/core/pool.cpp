#include "game/core/pool.h"

#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "platform/plat.h"

namespace {

constexpr int TOP_EMPTY = QX_BIG_DATA_TABLE_SIZE - 1;

void *default_allocator(std::size_t size) { return std::malloc(size); }

void reset_stacks() {
  std::memset(BIG_DATA_TABLE, 0, sizeof BIG_DATA_TABLE);
  BIG_DATA_TABLE[TOP_EMPTY] = BIG_DATA_SIZE;
  BIG_DATA_BOTTOM = 0;
  BIG_DATA_TOP = TOP_EMPTY;
}
}  // namespace

unsigned char *BIG_DATA_PTR = nullptr;
int BIG_DATA_SIZE = 0;
int BIG_DATA_TABLE[QX_BIG_DATA_TABLE_SIZE];
int BIG_DATA_BOTTOM = 0;
int BIG_DATA_TOP = TOP_EMPTY;
void *(*BIG_DATA_ALLOCATOR)(std::size_t size) = default_allocator;

void *malloc_big_data() {
  // The command line and the battle set-up keep the size within 128 MB; hold that here too,
  // so the size in bytes always fits.
  if (STARTUP_BIG_DATA > QX_BIG_DATA_MAX_MB) STARTUP_BIG_DATA = QX_BIG_DATA_MAX_MB;
  log_print_str("Allocating ");
  log_print_int(STARTUP_BIG_DATA);
  log_print_str(" Mb");
  log_flush();
  std::free(BIG_DATA_PTR);
  BIG_DATA_PTR = nullptr;
  BIG_DATA_SIZE = 0;
  if (STARTUP_BIG_DATA >= 1) {
    int tries = 0;
    for (;;) {
      tries++;
      BIG_DATA_PTR = static_cast<unsigned char *>(
          BIG_DATA_ALLOCATOR(static_cast<std::size_t>(STARTUP_BIG_DATA) * 1048576u));
      if (BIG_DATA_PTR || !STARTUP_AUTO || STARTUP_BIG_DATA <= 1) break;
      STARTUP_BIG_DATA--;
    }
    if (tries > 1) {
      log_print_str("Last try with ");
      log_print_int(STARTUP_BIG_DATA);
      log_print_str(" Mb");
    }
    if (BIG_DATA_PTR) BIG_DATA_SIZE = STARTUP_BIG_DATA * 1048576;
    // The mesh and the area are read at scattered places every round.
    if (BIG_DATA_PTR) qx_plat_advise_huge_pages(BIG_DATA_PTR, static_cast<std::size_t>(BIG_DATA_SIZE));
  }
  display_success(BIG_DATA_PTR != nullptr);
  reset_big_data();
  return BIG_DATA_PTR;
}

void reset_big_data() {
  reset_stacks();
  if (BIG_DATA_PTR) std::memset(BIG_DATA_PTR, 0, static_cast<size_t>(BIG_DATA_SIZE));
}

// Offsets are computed in 64 bits, so no size can wrap them round.
void *malloc_in_big_data_bottom(int size) {
  if (BIG_DATA_PTR == nullptr || size < 0) return nullptr;
  const int64_t start = BIG_DATA_TABLE[BIG_DATA_BOTTOM];
  const int64_t end = (start + size + 15) & ~static_cast<int64_t>(15);
  if (end >= BIG_DATA_TABLE[BIG_DATA_TOP] || BIG_DATA_BOTTOM >= BIG_DATA_TOP - 1) return nullptr;
  BIG_DATA_BOTTOM++;
  BIG_DATA_TABLE[BIG_DATA_BOTTOM] = static_cast<int>(end);
  std::memset(BIG_DATA_PTR + start, 0, static_cast<size_t>(size));
  return BIG_DATA_PTR + start;
}

void *malloc_in_big_data_top(int size) {
  if (BIG_DATA_PTR == nullptr || size < 0) return nullptr;
  // Rounded down towards minus infinity: a request larger than the room left starts below
  // the bottom stack and is refused.
  const int64_t start = (static_cast<int64_t>(BIG_DATA_TABLE[BIG_DATA_TOP]) - size) & ~static_cast<int64_t>(15);
  if (start < BIG_DATA_TABLE[BIG_DATA_BOTTOM] || BIG_DATA_BOTTOM >= BIG_DATA_TOP - 1) return nullptr;
  BIG_DATA_TOP--;
  BIG_DATA_TABLE[BIG_DATA_TOP] = static_cast<int>(start);
  std::memset(BIG_DATA_PTR + start, 0, static_cast<size_t>(size));
  return BIG_DATA_PTR + start;
}

void free_last_big_data_bottom() {
  if (BIG_DATA_BOTTOM > 0) BIG_DATA_BOTTOM--;
}

int free_last_big_data_top() {
  if (BIG_DATA_TOP < TOP_EMPTY) BIG_DATA_TOP++;
  return BIG_DATA_TOP;
}

int check_free_memory() {
  BITMAP *bmp = my_create_bitmap(512, 1024);
  destroy_bitmap(bmp);
  return 1;
}
