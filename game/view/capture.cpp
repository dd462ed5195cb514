/*
 * Writes the page being drawn to numbered bitmap files while capture mode is on.
 * qx_capture_dump_menu limits its own rate and hands over to qx_capture_dump_game, which picks the
 * name and lets save_page write the file.
 */
#include "game/view/capture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/view/gfxmode.h"
#include "game/view/viewport.h"

int QX_CAPTURE_MODE = 0;

namespace {

int CAPTURE_COUNTER = 0;
int CAPTURE_LAST_MENU = 0;
// "qx", up to ten digits of an int, ".bmp" and the end.
constexpr int NAME_SIZE = 20;

// Takes the name for a new file: false when a file of that name exists (it is left alone).
bool reserve(const char *name) {
  // The x flag makes creation fail if the file exists, so check and creation are one step.
  std::FILE *f = std::fopen(name, "wbx");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool save_page(const char *name) {
  if (QX_SCREEN == nullptr || QX_SCREEN_W <= 0 || QX_SCREEN_H <= 0) return false;
  if (!reserve(name)) return false;
  // A sub-bitmap shares the screen's pixels; destroying it frees only the view, not the page.
  BITMAP *page = create_sub_bitmap(QX_SCREEN, 0, PAGE_FLIP_H, QX_SCREEN_W, QX_SCREEN_H);
  bool ok = false;
  if (page != nullptr) {
    ok = save_bitmap(name, page, GLOBAL_PALETTE) == 0;
    destroy_bitmap(page);
  }
  if (!ok) std::remove(name);  // the empty file reserved above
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
  qx_capture_name(CAPTURE_COUNTER, name, sizeof name);
  // Advances even if saving fails, so a name already taken costs one picture and the next call
  // tries the following number.
  if (CAPTURE_COUNTER < INT32_MAX) CAPTURE_COUNTER++;
  log_print_str("Dumping video output to \"");
  log_print_str(name);
  log_print_str("\"");
  return display_success(save_page(name) ? 1 : 0);
}

int qx_capture_dump_menu() {
  const int now = get_ticker();
  const int delay = DISPLAY_DELAY_MIN[std::clamp(CONFIG_FRAMES_PER_SEC_LIMIT, 0, 8)];
  if (ticker_diff(now, CAPTURE_LAST_MENU) >= delay) {
    CAPTURE_LAST_MENU = now;
    if (QX_CAPTURE_MODE) qx_capture_dump_game();
  }
  if (key[KEY_F9]) {
    // Waits for release so that one press switches once; the exit poll keeps closing the program
    // possible while the key is held.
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
