#include "platform/plat.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <thread>

void qx_plat_delay_ms(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void qx_plat_console_wait_key() {
  if (!isatty(STDIN_FILENO)) return;
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
    char c;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  }
}

void qx_plat_lock_memory(const void *, std::size_t) {}

int qx_plat_advise_huge_pages(void *addr, std::size_t size) {
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(addr);
  const std::uintptr_t first = (a + QX_PLAT_HUGE_PAGE - 1) & ~(QX_PLAT_HUGE_PAGE - 1);
  if (addr == nullptr || size < QX_PLAT_HUGE_PAGE || first > a + size - QX_PLAT_HUGE_PAGE) return 0;
  const std::size_t whole = (a + size - first) & ~(QX_PLAT_HUGE_PAGE - 1);
  return madvise(reinterpret_cast<void *>(first), whole, MADV_HUGEPAGE) == 0 ? 1 : 0;
}

double qx_plat_load_average() {
  double load[1];
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

int qx_plat_is_regular_file(const char *path) {
  struct stat st;
  return path && stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

namespace {

std::string reason(const char *what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

int qx_plat_read_file(const char *path, std::string &out, std::size_t max_bytes, std::string &error) {
  out.clear();
  // Non-blocking, so that a pipe at the path cannot stall the open; no link followed.
  int fd = path ? open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
  if (fd < 0) {
    if (errno == ENOENT) return 0;
    error = errno == ELOOP ? "a link, not a regular file" : reason("can't open");
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    error = "not a regular file";
    return -1;
  }
  char chunk[65536];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = reason("can't read");
      close(fd);
      return -1;
    }
    if (got == 0) break;
    if (out.size() + static_cast<std::size_t>(got) > max_bytes) {
      error = "too large";
      close(fd);
      return -1;
    }
    out.append(chunk, static_cast<std::size_t>(got));
  }
  close(fd);
  return 1;
}

int qx_plat_write_file_atomic(const char *path, const void *data, std::size_t size, std::string &error) {
  if (path == nullptr || *path == '\0') {
    error = "no file name";
    return 0;
  }
  struct stat st;
  if (lstat(path, &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      error = S_ISLNK(st.st_mode) ? "a link, not a regular file" : "not a regular file";
      return 0;
    }
    if (access(path, W_OK) != 0) {
      error = "the file is read-only";
      return 0;
    }
  } else if (errno != ENOENT) {
    error = reason("can't look at it");
    return 0;
  }
  std::string temp = std::string(path) + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);  // created readable and writable by the owner only
  if (fd < 0) {
    error = reason("can't create a file beside it");
    return 0;
  }
  const char *p = static_cast<const char *>(data);
  std::size_t left = size;
  bool ok = true;
  while (ok && left > 0) {
    ssize_t put = write(fd, p, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error = reason("can't write");
      ok = false;
    } else {
      p += put;
      left -= static_cast<std::size_t>(put);
    }
  }
  if (ok && fsync(fd) != 0) {
    error = reason("can't flush");
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    error = reason("can't close");
    ok = false;
  }
  if (ok && rename(temp.c_str(), path) != 0) {
    error = reason("can't replace it");
    ok = false;
  }
  if (!ok) unlink(temp.c_str());
  return ok ? 1 : 0;
}
