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
  // Without a terminal there is no key to wait for, and a read could hang or eat piped input.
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
  // Rounds up to a huge page boundary; the mask needs a power of two. With page size H, a block of
  // 3H starting at H/2 gives first = H and whole = 2H, the 2.5H left being rounded down.
  const std::uintptr_t first = (a + QX_PLAT_HUGE_PAGE - 1) & ~(QX_PLAT_HUGE_PAGE - 1);
  // The size test comes before the subtraction, which could wrap for a small block.
  if (addr == nullptr || size < QX_PLAT_HUGE_PAGE || first > a + size - QX_PLAT_HUGE_PAGE) return 0;
  const std::size_t whole = (a + size - first) & ~(QX_PLAT_HUGE_PAGE - 1);
  return madvise(reinterpret_cast<void *>(first), whole, MADV_HUGEPAGE) == 0 ? 1 : 0;
}

double qx_plat_load_average() {
  double load[1];
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

std::size_t qx_plat_last_level_cache() {
  // The kernel's description of the first processor's caches; the C library's own figure counts
  // a shared cache once for every processor on some virtual machines.
  std::size_t best = 0;
  int best_level = 0;
  for (int k = 0; k < 16; ++k) {
    char path[96];
    std::snprintf(path, sizeof path, "/sys/devices/system/cpu/cpu0/cache/index%d/level", k);
    std::FILE *f = std::fopen(path, "r");
    if (f == nullptr) break;
    int level = 0;
    const bool have_level = std::fscanf(f, "%d", &level) == 1;
    std::fclose(f);
    std::snprintf(path, sizeof path, "/sys/devices/system/cpu/cpu0/cache/index%d/size", k);
    f = std::fopen(path, "r");
    if (f == nullptr) continue;
    unsigned long size = 0;
    char unit = 0;
    const int got = std::fscanf(f, "%lu%c", &size, &unit);
    std::fclose(f);
    if (!have_level || got < 1 || level < best_level) continue;
    best_level = level;
    best = size * (unit == 'K' ? 1024ul : unit == 'M' ? 1048576ul : 1ul);
  }
  return best;
}

int qx_plat_is_regular_file(const char *path) {
  struct stat st;
  return path && stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

namespace {

// Must run before close or another call that can change errno.
std::string reason(const char *what) { return std::string(what) + ": " + std::strerror(errno); }

// Opens a regular file for reading without waiting: a pipe or a device at the path is opened
// non-blocking (so the open itself cannot stall) and refused on what fstat says of the open
// descriptor; a regular file then reads as usual. The descriptor, or -1 with errno_out set
// (ENOENT: no such file) and error telling why.
int open_regular(const char *path, qx_plat_links links, std::string &error, int &errno_out, struct stat &st) {
  errno_out = 0;
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == QX_PLAT_NO_LINKS ? O_NOFOLLOW : 0);
  const int fd = path ? open(path, flags) : -1;
  if (fd < 0) {
    errno_out = path ? errno : ENOENT;
    error = errno_out == ELOOP && links == QX_PLAT_NO_LINKS ? "a link, not a regular file" : reason("can't open");
    return -1;
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno_out = EINVAL;
    error = "not a regular file";
    return -1;
  }
  const int fl = fcntl(fd, F_GETFL);
  if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

// Appends what is left of the file to out; -2 past max_bytes, -1 on a read error.
int read_rest(int fd, std::string &out, std::size_t max_bytes, std::string &error) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = reason("can't read");
      return -1;
    }
    if (got == 0) return 1;
    if (out.size() + static_cast<std::size_t>(got) > max_bytes) {
      error = "too large";
      return -2;
    }
    out.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

int qx_plat_read_file(const char *path, std::string &out, std::size_t max_bytes, std::string &error,
                      qx_plat_links links) {
  out.clear();
  struct stat st;
  int e;
  const int fd = open_regular(path, links, error, e, st);
  if (fd < 0) return e == ENOENT ? 0 : -1;
  int r;
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    error = "too large";
    r = -2;
  } else {
    r = read_rest(fd, out, max_bytes, error);
  }
  close(fd);
  if (r != 1) out.clear();
  return r;
}

int qx_plat_read_file_tail(const char *path, std::string &out, std::size_t max_bytes, std::string &error) {
  out.clear();
  struct stat st;
  int e;
  const int fd = open_regular(path, QX_PLAT_FOLLOW_LINKS, error, e, st);
  if (fd < 0) return e == ENOENT ? 0 : -1;
  const off_t from = static_cast<std::uint64_t>(st.st_size) > max_bytes ? st.st_size - static_cast<off_t>(max_bytes) : 0;
  int r = lseek(fd, from, SEEK_SET) == from ? 1 : -1;
  if (r < 0) error = reason("can't seek");
  // A file that grew meanwhile: its first max_bytes from there.
  if (r == 1) r = read_rest(fd, out, max_bytes, error) == -1 ? -1 : 1;
  close(fd);
  if (r != 1) out.clear();
  return r;
}

int qx_plat_held_file::hold(const char *path, std::string &error) {
  release();
  struct stat st;
  int e;
  const int fd = open_regular(path, QX_PLAT_FOLLOW_LINKS, error, e, st);
  if (fd < 0) return e == ENOENT ? 0 : -1;
  // The name through the descriptor opens the same file again; without /proc only the path is
  // left, checked just now.
  char name[64];
  std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
  struct stat again;
  const bool same = stat(name, &again) == 0 && again.st_dev == st.st_dev && again.st_ino == st.st_ino;
  fd_ = fd;
  name_ = same ? name : path;
  return 1;
}

void qx_plat_held_file::release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  name_.clear();
}

int qx_plat_move_aside(const char *path, const char *suffix, std::string &moved_to, std::string &error) {
  if (path == nullptr || *path == '\0' || suffix == nullptr) {
    error = "no file name";
    return 0;
  }
  for (int n = 0; n < 100; n++) {
    const std::string to = std::string(path) + suffix + (n ? "." + std::to_string(n) : "");
    if (renameat2(AT_FDCWD, path, AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      moved_to = to;
      return 1;
    }
    // A file system without that rename: a second link, then the old name goes.
    if (errno == EINVAL || errno == ENOSYS) {
      if (link(path, to.c_str()) == 0) {
        unlink(path);
        moved_to = to;
        return 1;
      }
    }
    if (errno != EEXIST) {
      error = reason("can't rename it");
      return 0;
    }
  }
  error = "no free name beside it";
  return 0;
}

std::FILE *qx_plat_open_for_writing(const char *path) {
  // Not emptied before it is known to be a regular file: O_TRUNC would act on whatever is there.
  const int fd = path ? open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666) : -1;
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, 0) != 0) {
    close(fd);
    return nullptr;
  }
  const int fl = fcntl(fd, F_GETFL);
  if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  std::FILE *f = fdopen(fd, "w");
  if (f == nullptr) close(fd);
  return f;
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
    // rename needs rights on the directory only, so a read-only file would be replaced without
    // this test.
    if (access(path, W_OK) != 0) {
      error = "the file is read-only";
      return 0;
    }
  } else if (errno != ENOENT) {
    error = reason("can't look at it");
    return 0;
  }
  // In the same directory, hence on the same file system, where rename can swap the file in one
  // step.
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
  // Flushed before the rename, so that a crash can't leave the name on unwritten data.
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
