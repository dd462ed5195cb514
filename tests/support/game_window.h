// The real program in a private X server, run in a fresh working directory (the data file,
// empty custom folders and, when given, a configuration file): start it, find its window, type,
// click, take screenshots and read what it wrote.
#pragma once
#include <allegro.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/data/dat.h"
#include "tests/support/data_util.h"
#include "tests/support/xvfb_util.h"

struct qx_shot {
  int w = 0, h = 0;
  std::string rgb;
  unsigned at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * w + x) * 3;
    return static_cast<unsigned char>(rgb[i]) << 16 | static_cast<unsigned char>(rgb[i + 1]) << 8 |
           static_cast<unsigned char>(rgb[i + 2]);
  }
};

// The screen colour of palette entry c of the data file: 6-bit components widened to 8 bits
// as the library does, v << 2 | v >> 4.
inline unsigned qx_menu_colour(int c) {
  const RGB &p = QX_DAT_MENU_COLORS[c];
  const auto wide = [](unsigned v) { return v << 2 | v >> 4; };
  return wide(p.r) << 16 | wide(p.g) << 8 | wide(p.b);
}

struct qx_game_window : ::testing::Test {
  static inline std::string build;
  qx_xvfb xvfb;
  qx_temp_dir dir;
  pid_t pid = -1;
  std::string window;
  // The size of the video mode the game shows, for the pointer's place on the screen.
  int screen_w = 640, screen_h = 480;

  static void SetUpTestSuite() {
    qx_test_load_data_file();
  }

  void SetUp() override {
    const char *b = std::getenv("QX_BUILD_DIR");
    if (b == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
    build = b;
    ASSERT_FALSE(xvfb.display.empty());
    std::filesystem::create_directories(dir.path / "data");
    for (const char *c : {"map", "texture", "music"}) std::filesystem::create_directories(dir.path / "custom" / c);
    std::filesystem::copy_file(std::filesystem::current_path() / "data" / "qx.dat", dir.path / "data" / "qx.dat");
    qx_write_file(dir.file(".allegrorc"), "[sound]\nalsa_device = default\n");
  }
  void TearDown() override {
    if (pid > 0) {
      EXPECT_EQ(qx_wait_child(pid, 100), 0) << "the game was still running";
    }
    if (HasFailure() && !build.empty()) keep_evidence();
  }
  // A failed test leaves its last screenshot and the game's log under tests/failed/ of the build.
  void keep_evidence() const {
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path to =
        std::filesystem::path(build) / "tests" / "failed" / (std::string(t->test_suite_name()) + "." + t->name());
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    for (const char *f : {"shot.ppm", "out.txt", "out.txt.err"})
      std::filesystem::copy_file(dir.path / f, to / f, std::filesystem::copy_options::overwrite_existing, ec);
    std::printf("Evidence kept in %s\n", to.string().c_str());
  }

  // HOME is the test's own: the library's .allegrorc there asks ALSA's default device, which a
  // home without .asoundrc does not have, so a sound install fails as on a machine without a card.
  std::vector<std::string> env() const { return {"DISPLAY=" + xvfb.display, "HOME=" + dir.path.string()}; }

  // The bounds below only end a test that failed: a loaded machine may take many seconds.
  int tool(const std::vector<std::string> &argv, const std::string &log = "") {
    return qx_wait_child(qx_spawn(argv, env(), dir.path.string(), log), 60000);
  }
  int xdo(const std::vector<std::string> &args) {
    std::vector<std::string> argv = {"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return tool(argv);
  }

  void config(const std::string &text) { qx_write_file(dir.file("data/qxdos.cfg"), text); }

  // Starts the game and waits for its window.
  void start(std::vector<std::string> args = {"-silent", "-nojoy"}) {
    args.insert(args.begin(), build + "/qx");
    pid = qx_spawn(args, env(), dir.path.string(), dir.file("out.txt"));
    find_window();
    // The pointer out of the way of the pixels the tests look at.
    ASSERT_TRUE(screen_shows([](const qx_shot &) { return true; }, SCREEN_WAIT_MS, screen_w, screen_h));
    pointer_to(screen_w - 10, screen_h * 5 / 8);
  }
  // Finds the game's window (again after a change of video mode).
  void find_window() {
    ASSERT_EQ(tool({"/usr/bin/xdotool", "search", "--sync", "--name", "^Ondrel 5.6.5$"}, dir.file("win.txt")), 0);
    window = qx_read_file(dir.file("win.txt"));
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
  }
  void pointer_to(int x, int y) {
    ASSERT_EQ(tool({build + "/tests/qx_xwin", "where", std::to_string(screen_w), std::to_string(screen_h)},
                   dir.file("where.txt")),
              0);
    int ox = 0, oy = 0;
    ASSERT_EQ(std::sscanf(qx_read_file(dir.file("where.txt")).c_str(), "%d %d", &ox, &oy), 2);
    ASSERT_EQ(xdo({"mousemove", std::to_string(ox + x), std::to_string(oy + y)}), 0);
  }
  void key(const std::string &k) { ASSERT_EQ(xdo({"key", "--window", window, k}), 0); }
  // The key is let go even when the game has gone meanwhile.
  void hold(const std::string &k, int ms) {
    ASSERT_EQ(xdo({"keydown", "--window", window, k}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    xdo({"keyup", "--window", window, k});
  }
  // Several keys in a row, and a text typed.
  void keys(const std::vector<std::string> &ks) {
    std::vector<std::string> args = {"key", "--delay", "40", "--window", window};
    args.insert(args.end(), ks.begin(), ks.end());
    ASSERT_EQ(xdo(args), 0);
  }
  void type(const std::string &text) { ASSERT_EQ(xdo({"type", "--delay", "40", "--window", window, text}), 0); }
  // A click at (x, y) of the screen, wherever its window lies.
  void click(int x, int y) {
    pointer_to(x, y);
    ASSERT_EQ(xdo({"mousedown", "1"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_EQ(xdo({"mouseup", "1"}), 0);
  }
  bool shot(int w, int h, qx_shot *p) {
    const std::string f = dir.file("shot.ppm");
    if (tool({build + "/tests/qx_xwin", "shot", std::to_string(w), std::to_string(h), f}) != 0) return false;
    const std::string s = qx_read_file(f);
    const std::string head = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    if (s.compare(0, head.size(), head) != 0 || s.size() != head.size() + size_t(w) * h * 3) return false;
    *p = {w, h, s.substr(head.size())};
    return true;
  }
  // How long a screen may take to come: only a failing test waits it out.
  static constexpr int SCREEN_WAIT_MS = 60000;
  // Waits until the screen (640x480 for the menus, 320x240 in a battle) passes the test.
  bool screen_shows(const std::function<bool(const qx_shot &)> &test, int timeout_ms = SCREEN_WAIT_MS, int w = 640,
                    int h = 480) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    qx_shot p;
    while (std::chrono::steady_clock::now() < end) {
      if (shot(w, h, &p) && test(p)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Types k until the menu screen passes the test, for keys that do nothing once it does: a loaded
  // machine now and then loses a synthetic key. The pointer is parked aside first, as a mode change
  // may have put it back in the middle of the screen, over the pixels the tests look at.
  bool key_until(const std::string &k, const std::function<bool(const qx_shot &)> &test) {
    for (int tries = 0; tries < 3; tries++) {
      pointer_to(screen_w - 10, screen_h * 5 / 8);
      key(k);
      if (screen_shows(test, SCREEN_WAIT_MS / 3)) return true;
    }
    return false;
  }
  // The frame of a standard button at virtual (x, y) on the 640x480 screen: a 199x29 rectangle.
  // The library draws the pointer itself, wherever its last warp left it: a frame counts when
  // the pointer could cover the rest of it (a tenth at most), never a single point.
  static bool button_at(const qx_shot &p, int vx, int vy) {
    const unsigned c = qx_menu_colour(17);
    const int x = vx * 2, y = vy * 2;
    int on = 0, all = 0;
    for (int i = 0; i <= 198; i++, all += 2) on += (p.at(x + i, y) == c) + (p.at(x + i, y + 28) == c);
    for (int j = 1; j < 28; j++, all += 2) on += (p.at(x, y + j) == c) + (p.at(x + 198, y + j) == c);
    return on * 10 >= all * 8;
  }
  static bool main_menu(const qx_shot &p) {
    return button_at(p, 109, 68) && button_at(p, 109, 158) && !quick_back(p) && !button_at(p, 58, 113);
  }
  static bool quick_back(const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    return p.at(2, 2) == c && p.at(120, 2) == c && p.at(2, 30) == c;
  }
  static bool quit_question(const qx_shot &p) { return button_at(p, 58, 113) && button_at(p, 161, 113); }
  // The score screen once its columns are complete: Back with Quit and Play below it.
  static bool scores_waiting(const qx_shot &p) {
    const unsigned c = qx_menu_colour(17);
    return quick_back(p) && p.at(2, 446) == c && p.at(516, 2) == c && p.at(516, 446) == c;
  }
  // The game's exit code, -1 when it had to be killed; what it wrote, for a failure's message.
  std::string output() const { return out() + qx_read_file(dir.file("out.txt.err")); }
  int finish(int timeout_ms = 60000) {
    const int code = qx_wait_child(pid, timeout_ms);
    pid = -1;
    return code;
  }
  std::string out() const { return qx_read_file(dir.file("out.txt")); }
  std::string saved() const { return qx_read_file(dir.file("data/qxdos.cfg")); }
};

