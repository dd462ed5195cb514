// Start-up benchmark: from launching the game to its main menu drawn (faded in), over several
// runs, in a fresh working directory with the data file and no configuration. Needs an X
// display (a desktop, or xvfb-run -s "-screen 0 1024x768x24").
//   build/qx_startup_bench [runs]      run from the top of the repository
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/data/dat.h"
#include "tools/xwindow.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

unsigned wide(unsigned v) { return v << 2 | v >> 4; }

// The menu item colour as the screen shows it once the fade is over.
unsigned item_colour() {
  const RGB &p = QX_DAT_MENU_COLORS[17];
  return wide(p.r) << 16 | wide(p.g) << 8 | wide(p.b);
}

unsigned pixel(const std::string &rgb, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
  return static_cast<unsigned char>(rgb[i]) << 16 | static_cast<unsigned char>(rgb[i + 1]) << 8 |
         static_cast<unsigned char>(rgb[i + 2]);
}

// The frames of the first and last entries of the main menu at 640x480, in their final colour.
bool menu_drawn(const std::string &rgb, unsigned colour) {
  if (rgb.size() != 640u * 480 * 3) return false;
  const int points[][2] = {{218, 136}, {416, 136}, {218, 164}, {218, 316}, {416, 344}};
  for (const auto &p : points)
    if (pixel(rgb, p[0], p[1]) != colour) return false;
  return true;
}

pid_t launch(const std::string &qx, const fs::path &dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(qx.c_str(), qx.c_str(), "-silent", "-nojoy", static_cast<char *>(nullptr));
    _exit(127);
  }
  return pid;
}

}  // namespace

int main(int argc, char **argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path self = fs::canonical("/proc/self/exe").parent_path();
  const std::string qx = (self / "qx").string();
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "qx_startup_bench: no X display\n");
    return 1;
  }
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  {
    // The data file's palette; its log lines are not wanted here.
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    const int ok = load_dat();
    std::fflush(stdout);
    dup2(saved, 1);
    if (!ok) {
      std::fprintf(stderr, "qx_startup_bench: run it from the top of the repository (data/qx.dat)\n");
      return 1;
    }
  }
  const unsigned colour = item_colour();
  char templ[] = "/tmp/qxbenchXXXXXX";
  const fs::path dir = mkdtemp(templ);
  fs::create_directories(dir / "data");
  for (const char *c : {"map", "texture", "music"}) fs::create_directories(dir / "custom" / c);
  fs::copy_file("data/qx.dat", dir / "data" / "qx.dat");

  std::vector<double> times;
  for (int run = 0; run < runs; run++) {
    fs::remove(dir / "data" / "qxdos.cfg");
    const auto start = clock_type::now();
    const pid_t pid = launch(qx, dir);
    double ms = -1;
    while (clock_type::now() - start < std::chrono::seconds(20)) {
      if (menu_drawn(qx_xwin_pixels(d, 640, 480), colour)) {
        ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (const Window w = qx_xwin_named(d, "Ondrel 5.6.5")) qx_xwin_close_request(d, w);
    int status = 0;
    for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(pid, &status, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    if (ms < 0) {
      std::fprintf(stderr, "run %d: the main menu never showed\n", run + 1);
      fs::remove_all(dir);
      return 1;
    }
    std::printf("run %d: %.0f ms\n", run + 1, ms);
    times.push_back(ms);
  }
  fs::remove_all(dir);
  std::sort(times.begin(), times.end());
  std::printf("launch to main menu drawn, %d runs: min %.0f ms, median %.0f ms, max %.0f ms (goal < 1000 ms, "
              "with the 500 ms pause after loading)\n",
              runs, times.front(), times[times.size() / 2], times.back());
  XCloseDisplay(d);
  return 0;
}
