// A private X server for one test, and child processes run with their own environment
// (window pictures: xgrab.h).
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

// Waits for pid up to timeout_ms; a child still running then is killed. The exit code, or -1.
inline int qx_wait_child(pid_t pid, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Starts argv with the current environment plus `env` (NAME=value entries override), in
// directory `dir` (empty: the current one), stdout to `log` and stderr to `log`.err (empty:
// both to /dev/null), stdin from /dev/null. The library's drivers write noise on stderr; the game's log
// is stdout.
inline pid_t qx_spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env,
                      const std::string &dir = "", const std::string &log = "") {
  std::vector<std::string> all;
  for (char **e = environ; *e; e++) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string &o : env)
      if (entry.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0) replaced = true;
    if (!replaced) all.push_back(entry);
  }
  for (const std::string &o : env) all.push_back(o);
  std::vector<char *> cargv, cenv;
  for (const std::string &a : argv) cargv.push_back(const_cast<char *>(a.c_str()));
  cargv.push_back(nullptr);
  for (const std::string &e : all) cenv.push_back(const_cast<char *>(e.c_str()));
  cenv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    const int out = open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(log.empty() ? "/dev/null" : (log + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    // No terminal: a test run from one must not leave a child waiting for a key on it.
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    execve(cargv[0], cargv.data(), cenv.data());
    _exit(127);
  }
  return pid;
}

// Xvfb on a free display number that it picks itself (-displayfd), 24-bit root; stopped by pid.
struct qx_xvfb {
  pid_t pid = -1;
  std::string display;  // ":N", empty when it did not start
  explicit qx_xvfb(const char *geometry = "1024x768x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives a test that crashed
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry, "-nolisten", "tcp", "-noreset",
             static_cast<char *>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display = ":" + number;
  }
  ~qx_xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      qx_wait_child(pid, 3000);  // kills it when it does not stop
    }
  }
  qx_xvfb(const qx_xvfb &) = delete;
  qx_xvfb &operator=(const qx_xvfb &) = delete;
};

// Points DISPLAY at a server for the scope's life (for the library started in the test itself).
struct qx_display_env {
  std::string saved;
  bool had = false;
  explicit qx_display_env(const std::string &display) {
    if (const char *d = std::getenv("DISPLAY")) {
      had = true;
      saved = d;
    }
    setenv("DISPLAY", display.c_str(), 1);
  }
  ~qx_display_env() {
    if (had)
      setenv("DISPLAY", saved.c_str(), 1);
    else
      unsetenv("DISPLAY");
  }
  qx_display_env(const qx_display_env &) = delete;
  qx_display_env &operator=(const qx_display_env &) = delete;
};
