// Helpers shared by the game core tests.
#pragma once
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

// The library without a display: enough for config files, memory bitmaps and file helpers.
inline void qx_test_allegro_none() {
  static bool done = false;
  if (done) return;
  set_uformat(U_ASCII);
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  done = true;
}

// A fresh empty directory, removed with its contents at the end of the scope.
struct qx_temp_dir {
  std::filesystem::path path;
  qx_temp_dir() {
    std::string templ = (std::filesystem::temp_directory_path() / "qxtestXXXXXX").string();
    path = mkdtemp(templ.data());
  }
  ~qx_temp_dir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string &name) const { return (path / name).string(); }
};

// Runs the scope with the working directory moved, and moves it back.
struct qx_chdir {
  std::filesystem::path saved = std::filesystem::current_path();
  explicit qx_chdir(const std::filesystem::path &to) { std::filesystem::current_path(to); }
  ~qx_chdir() { std::filesystem::current_path(saved); }
};

inline std::string qx_read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void qx_write_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A process is gone when it has no entry any more, or only a zombie's (nothing may reap orphans
// here). Waits up to two seconds for it.
inline bool qx_process_gone(const std::string &pid) {
  for (int i = 0; i < 200; i++) {
    const std::string stat = qx_read_file("/proc/" + pid + "/stat");
    const size_t paren = stat.rfind(')');
    if (stat.empty() || (paren != std::string::npos && stat.compare(paren + 2, 1, "Z") == 0)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Ends the test program with a failure when its scope has not ended after ms: for a call that
// would otherwise block for ever (a pipe opened for reading), which no bound of the test can end.
class qx_hang_guard {
 public:
  explicit qx_hang_guard(std::string what, int ms = 30000) : what_(std::move(what)) {
    watcher_ = std::thread([this, ms] {
      std::unique_lock<std::mutex> lock(m_);
      if (!cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; })) {
        std::fprintf(stderr, "FAILED: still blocked after %d ms: %s\n", ms, what_.c_str());
        std::_Exit(1);
      }
    });
  }
  ~qx_hang_guard() {
    {
      std::lock_guard<std::mutex> lock(m_);
      done_ = true;
    }
    cv_.notify_one();
    watcher_.join();
  }
  qx_hang_guard(const qx_hang_guard &) = delete;
  qx_hang_guard &operator=(const qx_hang_guard &) = delete;

 private:
  std::string what_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread watcher_;
};
