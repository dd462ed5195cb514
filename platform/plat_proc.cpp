#include "platform/plat_proc.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The program runs under a keeper, a copy of the game made by fork that does nothing but watch
// it: the keeper is the subreaper of everything the program starts, so a descendant that leaves
// the program's process group (setsid, a double fork) becomes the keeper's child when its parent
// ends instead of escaping to init, and the keeper ends every one of them before it reports. It
// also holds the bound on the size of the files they write, and ends the run when the game goes
// away (its end of a pipe closes). Between fork and exec only async-signal-safe calls are made:
// the game has other threads, whose locks the copy may hold.

// How long the keeper goes on ending what the program left once the run is over.
constexpr int SWEEP_MS = 5000;
// How often the game looks at its stop request while it waits.
constexpr int STOP_POLL_MS = 50;

// What the keeper tells the game, in one write at its end: the outcome itself.
using report = qx_exec_outcome;

// Everything both copies need, made before the fork.
struct plan {
  const char *program;
  char *const *argv;
  char *const *envp;
  const char *output;
  int timeout_ms;
  std::uint64_t max_file_bytes;
  int control_fd;  // the keeper's end: readable or closed once the game wants the run to end
  int report_fd;   // the keeper's end of the report
};

long long now_ms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void sleep_ms(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Every signal back to its default (what the game or the keeper ignores is inherited through exec).
void default_signals() {
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int s = 1; s < NSIG; s++)
    if (s != SIGKILL && s != SIGSTOP) sigaction(s, &sa, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void ignore_signal(int s) {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(s, &sa, nullptr);
}

int close_range_of(unsigned first, unsigned last, unsigned flags) {
  return first > last ? 0 : static_cast<int>(syscall(SYS_close_range, first, last, flags));
}

// Closes the descriptors first..last, one by one where the system has no close_range.
void close_span(unsigned first, unsigned last) {
  if (first > last || close_range_of(first, last, 0) == 0) return;
  rlimit r;
  const unsigned top = getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < 65536 ? static_cast<unsigned>(r.rlim_cur) : 65536;
  for (unsigned fd = first; fd <= last && fd < top; fd++) close(static_cast<int>(fd));
}

// Closes every descriptor from 3 up but keep_a and keep_b (-1: none).
void close_all_but(int keep_a, int keep_b) {
  const int keep[2] = {keep_a < keep_b ? keep_a : keep_b, keep_a < keep_b ? keep_b : keep_a};
  unsigned from = 3;
  for (int k : keep) {
    if (k < static_cast<int>(from)) continue;
    close_span(from, static_cast<unsigned>(k) - 1);
    from = static_cast<unsigned>(k) + 1;
  }
  close_span(from, ~0U);
}

void write_all(int fd, const void *data, std::size_t size) {
  const char *p = static_cast<const char *>(data);
  while (size > 0) {
    const ssize_t put = write(fd, p, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    p += put;
    size -= static_cast<std::size_t>(put);
  }
}

// The program's side of the fork: its own process group, default signals, standard input from
// /dev/null, output and errors to the output file, no other descriptor of ours. A failure before
// exec goes back to the keeper as its errno.
[[noreturn]] void run_program(const plan &p, int error_fd) {
  setpgid(0, 0);
  default_signals();
  int e = 0;
  const int in = open("/dev/null", O_RDONLY);
  // Not waiting on a pipe at the output's name, which would hold the keeper before its wait.
  const int out = open(p.output, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
  if (in < 0 || out < 0) e = errno;
  if (e == 0) fcntl(out, F_SETFL, fcntl(out, F_GETFL) & ~O_NONBLOCK);
  if (e == 0 && (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0)) e = errno;
  if (e == 0) {
    // Everything from 3 up closes at exec; the error pipe too, so the keeper sees its end.
    if (close_range_of(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
      close_all_but(error_fd, -1);
    }
    execve(p.program, p.argv, p.envp);
    e = errno;
  }
  write_all(error_fd, &e, sizeof e);
  _exit(127);
}

// Sends SIGKILL to each child the keeper has now (and to the group each leads), from the kernel's
// list of them. The number listed, or -1 when the list cannot be read.
int kill_children() {
  const int fd = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  int listed = 0;
  long long pid = 0;
  const auto take = [&] {
    if (pid > 0) {
      kill(static_cast<pid_t>(-pid), SIGKILL);
      kill(static_cast<pid_t>(pid), SIGKILL);
      listed++;
    }
    pid = 0;
  };
  char buf[512];
  for (;;) {
    const ssize_t got = read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; i++) {
      if (buf[i] >= '0' && buf[i] <= '9')
        pid = pid * 10 + (buf[i] - '0');
      else
        take();
    }
  }
  take();
  close(fd);
  return listed;
}

// Ends every process left below the keeper: each round kills its children, whose own children
// then become its children in turn, and reaps them, until none is left.
void sweep() {
  const long long end = now_ms() + SWEEP_MS;
  for (;;) {
    const int listed = kill_children();
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) return;
    if (listed < 0 || now_ms() > end) return;
    sleep_ms(1);
  }
}

[[noreturn]] void run_keeper(const plan &p) {
  default_signals();
  // Keys typed at the terminal reach the game, which ends the run through the control pipe.
  setpgid(0, 0);
  for (int s : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) ignore_signal(s);
  prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
  close_all_but(p.control_fd, p.report_fd);
  report r{};
  if (p.max_file_bytes > 0) {
    const rlimit bound{static_cast<rlim_t>(p.max_file_bytes), static_cast<rlim_t>(p.max_file_bytes)};
    setrlimit(RLIMIT_FSIZE, &bound);
  }
  int error_pipe[2];
  if (pipe2(error_pipe, O_CLOEXEC) != 0) {
    r.error = errno;
    write_all(p.report_fd, &r, sizeof r);
    _exit(0);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(error_pipe[0]);
    run_program(p, error_pipe[1]);
  }
  close(error_pipe[1]);
  if (pid < 0) {
    r.error = errno;
    write_all(p.report_fd, &r, sizeof r);
    _exit(0);
  }
  setpgid(pid, pid);
  int e = 0;
  ssize_t got;
  while ((got = read(error_pipe[0], &e, sizeof e)) < 0 && errno == EINTR) {
  }
  close(error_pipe[0]);
  if (got == static_cast<ssize_t>(sizeof e)) {
    r.error = e;
    waitpid(pid, nullptr, 0);
    write_all(p.report_fd, &r, sizeof r);
    _exit(0);
  }
  r.started = 1;

  // The program's end as a descriptor where the system has them; otherwise a short poll.
  const int pid_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  const long long deadline = now_ms() + (p.timeout_ms > 0 ? p.timeout_ms : 0);
  bool ended = false;
  for (;;) {
    siginfo_t info;
    info.si_pid = 0;
    // Not reaped yet: while it is a zombie its process and group ids cannot be taken.
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0) {
      ended = true;
      break;
    }
    const long long left = deadline - now_ms();
    if (left <= 0) {
      r.timed_out = 1;
      break;
    }
    pollfd fds[2] = {{p.control_fd, POLLIN, 0}, {pid_fd, POLLIN, 0}};
    const int ready = poll(fds, pid_fd >= 0 ? 2 : 1, static_cast<int>(pid_fd >= 0 ? left : (left < 10 ? left : 10)));
    if (ready > 0 && fds[0].revents != 0) {
      r.stopped = 1;
      break;
    }
  }
  kill(-pid, SIGKILL);
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (ended && WIFEXITED(status)) {
    r.exited = 1;
    r.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    r.code = WTERMSIG(status);
    r.file_too_large = ended && r.code == SIGXFSZ;
  }
  sweep();
  write_all(p.report_fd, &r, sizeof r);
  _exit(0);
}

int reap(pid_t pid) {
  for (;;) {
    if (waitpid(pid, nullptr, 0) == pid) return 1;
    if (errno != EINTR) return 0;
  }
}

}  // namespace

int qx_exec2_run(const char *program, const char *const *argv, int timeout_ms, const char *output_path,
                 qx_exec_outcome *outcome, std::uint64_t max_file_bytes, int (*stop)()) {
  qx_exec_outcome o;
  if (outcome) *outcome = o;
  if (program == nullptr || program[0] == '\0' || argv == nullptr || argv[0] == nullptr) {
    if (outcome) outcome->error = ENOENT;
    return 0;
  }
  int control[2], reports[2];
  if (pipe2(control, O_CLOEXEC) != 0) {
    if (outcome) outcome->error = errno;
    return 0;
  }
  if (pipe2(reports, O_CLOEXEC) != 0) {
    if (outcome) outcome->error = errno;
    close(control[0]);
    close(control[1]);
    return 0;
  }
  const plan p{program, const_cast<char *const *>(argv), environ, output_path ? output_path : "/dev/null",
               timeout_ms, max_file_bytes, control[0], reports[1]};
  const pid_t keeper = fork();
  if (keeper == 0) {
    close(control[1]);
    close(reports[0]);
    run_keeper(p);
  }
  close(control[0]);
  close(reports[1]);
  if (keeper < 0) {
    o.error = errno;
    close(control[1]);
    close(reports[0]);
    if (outcome) *outcome = o;
    return 0;
  }
  // The keeper reports once the program and all it left have ended; past its own bounds it is
  // stopped (and what it watched may be left).
  const long long give_up = now_ms() + (timeout_ms > 0 ? timeout_ms : 0) + 2 * SWEEP_MS;
  report r{};
  bool got = false;
  for (;;) {
    if (stop && control[1] >= 0 && stop()) {
      close(control[1]);
      control[1] = -1;
    }
    pollfd fd{reports[0], POLLIN, 0};
    if (poll(&fd, 1, STOP_POLL_MS) > 0) {
      ssize_t n;
      while ((n = read(reports[0], &r, sizeof r)) < 0 && errno == EINTR) {
      }
      got = n == static_cast<ssize_t>(sizeof r);
      break;
    }
    if (now_ms() > give_up) {
      kill(keeper, SIGKILL);
      break;
    }
  }
  if (control[1] >= 0) close(control[1]);
  close(reports[0]);
  reap(keeper);
  if (got) {
    o = r;
  } else {
    o.started = 1;
    o.timed_out = 1;
    o.error = ETIMEDOUT;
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
