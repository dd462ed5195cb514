#include "platform/plat_proc.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace {

constexpr int POLL_MS = 10;

// posix_spawn's attribute and file-action records, released on every path.
struct spawn_setup {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  bool attr_ok = false, actions_ok = false;
  spawn_setup() {
    attr_ok = posix_spawnattr_init(&attr) == 0;
    actions_ok = posix_spawn_file_actions_init(&actions) == 0;
  }
  ~spawn_setup() {
    if (attr_ok) posix_spawnattr_destroy(&attr);
    if (actions_ok) posix_spawn_file_actions_destroy(&actions);
  }
};

// The child gets its own process group, so that a time-out stops whatever it started as well;
// default signal handling and an empty mask, whatever the game set up for itself; only the three
// standard descriptors.
int prepare(spawn_setup &s, const char *output_path) {
  if (!s.attr_ok || !s.actions_ok) return ENOMEM;
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  int e = posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  if (e == 0) e = posix_spawnattr_setpgroup(&s.attr, 0);
  if (e == 0) e = posix_spawnattr_setsigdefault(&s.attr, &all);
  if (e == 0) e = posix_spawnattr_setsigmask(&s.attr, &none);
  const char *out = output_path ? output_path : "/dev/null";
  if (e == 0) e = posix_spawn_file_actions_addopen(&s.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (e == 0)
    e = posix_spawn_file_actions_addopen(&s.actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                         S_IRUSR | S_IWUSR);
  if (e == 0) e = posix_spawn_file_actions_adddup2(&s.actions, STDOUT_FILENO, STDERR_FILENO);
  if (e == 0) e = posix_spawn_file_actions_addclosefrom_np(&s.actions, STDERR_FILENO + 1);
  return e;
}

// 1 once the child has ended; it stays a zombie (not reaped), so its process and group ids
// cannot be taken by another process meanwhile. -1 on an error.
int has_ended(pid_t pid) {
  siginfo_t info;
  for (;;) {
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0) return info.si_pid != 0;
    if (errno != EINTR) return -1;
  }
}

int reap(pid_t pid, int *status) {
  for (;;) {
    if (waitpid(pid, status, 0) == pid) return 1;
    if (errno != EINTR) return 0;
  }
}

}  // namespace

int qx_exec2_run(const char *program, const char *const *argv, int timeout_ms, const char *output_path,
                 qx_exec_outcome *outcome) {
  qx_exec_outcome o;
  if (outcome) *outcome = o;
  if (program == nullptr || program[0] == '\0' || argv == nullptr || argv[0] == nullptr) {
    if (outcome) outcome->error = ENOENT;
    return 0;
  }
  spawn_setup s;
  o.error = prepare(s, output_path);
  pid_t pid = -1;
  if (o.error == 0)
    o.error = posix_spawn(&pid, program, &s.actions, &s.attr, const_cast<char *const *>(argv), environ);
  if (o.error != 0) {
    if (outcome) *outcome = o;
    return 0;
  }
  o.started = 1;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 0);
  int ended;
  while ((ended = has_ended(pid)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
  if (ended == 0) o.timed_out = 1;
  // The whole group: the program itself after a time-out, and anything it left running; and the
  // program by its own id, in case it moved to another group.
  kill(-pid, SIGKILL);
  if (o.timed_out) kill(pid, SIGKILL);
  int status = 0;
  if (!reap(pid, &status)) {
    o.error = errno;
  } else if (!o.timed_out && WIFEXITED(status)) {
    o.exited = 1;
    o.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    o.code = WTERMSIG(status);
  }
  if (outcome) *outcome = o;
  return o.exited && o.code == 0;
}

int qx_plat_make_temp_dir(char *out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  const char *base = std::getenv("TMPDIR");
  if (base == nullptr || base[0] != '/') base = "/tmp";
  std::string templ = std::string(base) + (std::string(base).back() == '/' ? "" : "/") + "qx-XXXXXX";
  if (templ.size() >= size) return 0;
  // mkdtemp makes the directory with mode 0700 and fails rather than reuse an existing name.
  if (mkdtemp(templ.data()) == nullptr) return 0;
  std::snprintf(out, size, "%s", templ.c_str());
  return 1;
}

int qx_plat_remove_temp_dir(const char *path) {
  if (path == nullptr || path[0] == '\0') return 0;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return !ec && !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}
