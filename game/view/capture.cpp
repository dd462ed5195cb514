#include "game/view/capture.h"

#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"

int QX_CAPTURE_MODE = 0;

namespace {

int CAPTURE_COUNTER = 0;
int CAPTURE_LAST_MENU = 0;
// "qx", up to ten digits of an int, ".bmp" and the end.
constexpr int NAME_SIZE = 20;

// Takes the first free name from the counter on, for a new file: numbers whose files exist (an
// earlier run's pictures) are skipped, never overwritten. false when no file can be made there;
// the name tried is in `name` then.
bool reserve_next(char *name, int size) {
  for (;;) {
    qx_capture_name(CAPTURE_COUNTER, name, size);
    if (CAPTURE_COUNTER < INT32_MAX) CAPTURE_COUNTER++;
    std::FILE *f = std::fopen(name, "wbx");
    if (f != nullptr) {
      std::fclose(f);
      return true;
    }
    if (errno != EEXIST || CAPTURE_COUNTER == INT32_MAX) return false;
  }
}

// The file holds as many bytes as its header says: the library does not check its last writes,
// so a full disk leaves a cut picture behind a zero result.
bool written_whole(const char *name) {
  std::ifstream in(name, std::ios::binary);
  unsigned char head[6] = {};
  if (!in.read(reinterpret_cast<char *>(head), sizeof head) || head[0] != 'B' || head[1] != 'M') return false;
  const std::uintmax_t declared = head[2] | head[3] << 8 | head[4] << 16 | static_cast<std::uintmax_t>(head[5]) << 24;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(name, ec);
  return !ec && size == declared;
}

bool save_page(const char *name) {
  BITMAP *page = create_sub_bitmap(QX_SCREEN, 0, PAGE_FLIP_H, QX_SCREEN_W, QX_SCREEN_H);
  bool ok = false;
  if (page != nullptr) {
    ok = save_bitmap(name, page, GLOBAL_PALETTE) == 0 && written_whole(name);
    destroy_bitmap(page);
  }
  if (!ok) std::remove(name);  // the empty file reserved, or what was cut
  return ok;
}

}  // namespace

int qx_capture_get_mode() { return QX_CAPTURE_MODE; }
void qx_capture_set_mode(int mode) { QX_CAPTURE_MODE = mode; }

void qx_capture_name(int n, char *out, int size) {
  if (size > 0) std::snprintf(out, static_cast<size_t>(size), "qx%06d.bmp", n);
}

int qx_capture_dump_game() {
  if (!QX_CAPTURE_MODE) return 1;
  char name[NAME_SIZE];
  bool ok = false;
  if (QX_SCREEN != nullptr && QX_SCREEN_W > 0 && QX_SCREEN_H > 0) {
    ok = reserve_next(name, sizeof name);
  } else {
    qx_capture_name(CAPTURE_COUNTER, name, sizeof name);
    if (CAPTURE_COUNTER < INT32_MAX) CAPTURE_COUNTER++;
  }
  log_print_str("Dumping video output to \"");
  log_print_str(name);
  log_print_str("\"");
  return display_success(ok && save_page(name) ? 1 : 0);
}

int qx_capture_dump_menu() {
  const int now = get_ticker();
  const int delay = DISPLAY_DELAY_MIN[qx_option_clamped(CONFIG_FRAMES_PER_SEC_LIMIT)];
  if (ticker_diff(now, CAPTURE_LAST_MENU) >= delay) {
    CAPTURE_LAST_MENU = now;
    if (QX_CAPTURE_MODE) qx_capture_dump_game();
  }
  if (key[KEY_F9]) {
    while (key[KEY_F9]) {
      keypressed();
      my_exit_poll();
      rest(10);
    }
    QX_CAPTURE_MODE = !QX_CAPTURE_MODE;
  }
  return 1;
}

void qx_capture_reset() {
  QX_CAPTURE_MODE = 0;
  CAPTURE_COUNTER = 0;
  CAPTURE_LAST_MENU = 0;
}
