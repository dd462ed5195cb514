// Our Linux layer: the few operating-system services the game needs.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Sleeps for about ms milliseconds (nothing for ms <= 0).
void qx_plat_delay_ms(int ms);

// Waits for one key on the console. Returns at once when standard input is no terminal,
// so that scripts never hang on an exit message.
void qx_plat_console_wait_key();

// Interrupt code and data need no locking here.
void qx_plat_lock_memory(const void *addr, std::size_t size);

// Asks for large pages on the whole 2 MB pages inside [addr, addr + size): fewer address
// translations for big arrays read at scattered places. 1 when the system took the advice.
int qx_plat_advise_huge_pages(void *addr, std::size_t size);
// The size of a large page, to which a block should be aligned to get them.
constexpr std::size_t QX_PLAT_HUGE_PAGE = 2u << 20;

// The system's load average over the last minute: how many threads were running or waiting for
// a processor. -1 when the system does not tell.
double qx_plat_load_average();

// The size in bytes of the processor's last-level cache, 0 when the system does not tell.
std::size_t qx_plat_last_level_cache();

// 1 when the path names a regular file (links followed): pipes, devices and directories in a
// folder of user files would block or mislead the readers.
int qx_plat_is_regular_file(const char *path);

// Whether a link at the path of a file that is read is followed or refused.
enum qx_plat_links { QX_PLAT_NO_LINKS, QX_PLAT_FOLLOW_LINKS };

// Reads a whole regular file of at most max_bytes. The open never waits (a pipe or a device at
// the path is refused, not waited on), and the file is judged on what was opened, so nothing put
// at the path meanwhile is read. 1 read, 0 no such file, -2 larger than max_bytes, -1 refused or
// failed (error tells why).
int qx_plat_read_file(const char *path, std::string &out, std::size_t max_bytes, std::string &error,
                      qx_plat_links links = QX_PLAT_NO_LINKS);
// The same for the last max_bytes bytes of the file (all of a smaller one), links followed; never -2.
int qx_plat_read_file_tail(const char *path, std::string &out, std::size_t max_bytes, std::string &error);

// A regular file held open for the library's loaders, which take a file name: opened as
// qx_plat_read_file opens (links followed), and named through its descriptor, so that every open
// of name() reaches this very file whatever becomes of the path meanwhile.
class qx_plat_held_file {
 public:
  qx_plat_held_file() = default;
  qx_plat_held_file(const qx_plat_held_file &) = delete;
  qx_plat_held_file &operator=(const qx_plat_held_file &) = delete;
  ~qx_plat_held_file() { release(); }
  // 1 held, 0 no such file, -1 refused or failed (error tells why). A file held before is released.
  int hold(const char *path, std::string &error);
  // The name to hand to the library; empty while nothing is held.
  const char *name() const { return name_.c_str(); }
  void release();

 private:
  int fd_ = -1;
  std::string name_;
};

// Moves whatever is at path to a free name beside it: path + suffix, else path + suffix + ".1",
// ".2" ... (up to 99); an existing file is never replaced. 1 moved, with the new name in moved_to;
// else 0 and error tells why.
int qx_plat_move_aside(const char *path, const char *suffix, std::string &moved_to, std::string &error);

// Creates or empties a regular file for writing, as fopen(path, "w") does, but never waits: a pipe
// (which would block the open until it has a reader) or anything but a regular file at the path
// gives NULL.
std::FILE *qx_plat_open_for_writing(const char *path);

// Replaces the regular file at path (or creates it) with the bytes, owner-only: written to a
// temporary file beside it, flushed to the disk and renamed over it, so that the old file stays
// whole when anything fails. A link, a directory, a device or a read-only file at the path is
// refused. 1 written, else 0 and error tells why.
int qx_plat_write_file_atomic(const char *path, const void *data, std::size_t size, std::string &error);
