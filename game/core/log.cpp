#include "game/core/log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/core/settings.h"
#include "game/core/thread.h"
#include "platform/plat.h"

int QX_LOG_BEEP = 1;

namespace {

std::FILE *QX_LOG_FILE = nullptr;
qx_mutex LOG_MUTEX;
// Whether the last text written left its line open, and the notes that wait for its end.
bool LINE_OPEN = false;
std::string NOTES;

// Takes no lock itself: write_text and others call it with LOG_MUTEX held, and locking that mutex
// twice on one thread is not allowed.
void flush_both() {
  std::fflush(stdout);
  if (QX_LOG_FILE) std::fflush(QX_LOG_FILE);
}

// Texts are written with fputs, so a '%' in them is just a character. With the mutex held.
void put(const char *text) {
  if (*text == '\0') return;
  std::fputs(text, stdout);
  if (QX_LOG_FILE) std::fputs(text, QX_LOG_FILE);
  LINE_OPEN = text[std::strlen(text) - 1] != '\n';
  if (!LINE_OPEN && !NOTES.empty()) {
    const std::string notes = std::move(NOTES);
    NOTES.clear();
    put(notes.c_str());
  }
}

void write_text(const char *text) {
  if (text == nullptr) text = "";
  qx_mutex_lock(&LOG_MUTEX);
  put(text);
  flush_both();
  qx_mutex_unlock(&LOG_MUTEX);
}

void write_int(int n, const char *end) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d%s", n, end);
  write_text(buf);
}

}  // namespace

void log_init() {
  qx_mutex_lock(&LOG_MUTEX);
  if (QX_LOG_FILE == nullptr) {
    // A pipe or a device in place of the log would block the start or stall every line.
    QX_LOG_FILE = qx_plat_open_for_writing(STARTUP_LOG_PATH);
    if (QX_LOG_FILE == nullptr) QX_LOG_FILE = qx_plat_open_for_writing("qxlog.txt");
  }
  flush_both();
  qx_mutex_unlock(&LOG_MUTEX);
}

void log_print_str(const char *text) { write_text(text); }
void log_print_int(int n) { write_int(n, ""); }
void log_println() { write_text("\n"); }

void log_println_str(const char *text) {
  qx_mutex_lock(&LOG_MUTEX);
  // One text with its line break, so that lines of other threads never cut into it.
  put((std::string(text ? text : "") + "\n").c_str());
  flush_both();
  qx_mutex_unlock(&LOG_MUTEX);
}

void log_note_str(const char *text) {
  qx_mutex_lock(&LOG_MUTEX);
  const std::string line = std::string(text ? text : "") + "\n";
  if (LINE_OPEN)
    NOTES += line;
  else
    put(line.c_str());
  flush_both();
  qx_mutex_unlock(&LOG_MUTEX);
}

void log_println_int(int n) { write_int(n, "\n"); }

void log_flush() { flush_both(); }

void log_exit() {
  qx_mutex_lock(&LOG_MUTEX);
  if (!NOTES.empty()) put(("\n" + std::move(NOTES)).c_str());
  NOTES.clear();
  std::fflush(stdout);
  if (QX_LOG_FILE) {
    std::fclose(QX_LOG_FILE);
    QX_LOG_FILE = nullptr;
  }
  qx_mutex_unlock(&LOG_MUTEX);
}

void log_beep() {
  qx_mutex_lock(&LOG_MUTEX);
  if (QX_LOG_BEEP) {
    std::fputc(7, stderr);
    std::fflush(stderr);
  }
  flush_both();
  qx_mutex_unlock(&LOG_MUTEX);
}

void log_set_server_mode() {}
