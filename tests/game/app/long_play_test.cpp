// Battle after battle in one run of the real program, with sound on (ALSA's null device) and a
// tight limit on open files: what the game holds stays flat, and the settings are saved at the
// end. QX_SOAK_BATTLES sets the number of battles (12 by default, past the limit's reach had
// every battle kept a descriptor); the samples are printed.
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/game_window.h"

namespace {

namespace fs = std::filesystem;

// Open descriptors and resident memory (kB) of a process.
struct holding {
  int fds = -1;
  long rss_kb = -1;
};

holding held_by(pid_t pid) {
  holding h;
  std::error_code ec;
  const fs::path fd = "/proc/" + std::to_string(pid) + "/fd";
  h.fds = 0;
  for (fs::directory_iterator it(fd, ec), end; !ec && it != end; it.increment(ec)) h.fds++;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) h.rss_kb = std::atol(line.c_str() + 6);
  return h;
}

struct long_play : qx_game_window {
  // The human's red army on the 320x240 battle screen.
  bool battle_shows(int timeout_ms) {
    return screen_shows(
        [](const qx_shot &p) {
          int red = 0;
          for (int y = 0; y < p.h; y++)
            for (int x = 0; x < 280; x++) {
              const unsigned c = p.at(x, y), r = c >> 16, g = c >> 8 & 255, b = c & 255;
              red += r > 80 && r > 2 * g && r > 2 * b;
            }
          return red > 100;
        },
        timeout_ms, 320, 240);
  }
  // Play from the main menu until the battle shows: a loaded machine now and then loses a key.
  bool play() {
    for (int tries = 0; tries < 3; tries++) {
      pointer_to(630, 300);
      key("Return");
      if (battle_shows(SCREEN_WAIT_MS / 3)) return true;
    }
    return false;
  }
  // Escape out of the battle, then Back from the score screen to the main menu.
  bool leave() {
    for (int tries = 0; tries < 3; tries++) {
      key("Escape");
      if (screen_shows([](const qx_shot &p) { return quick_back(p) || main_menu(p); }, SCREEN_WAIT_MS / 3))
        return key_until("b", main_menu);
    }
    return false;
  }
};

TEST_F(long_play, battles_with_music_hold_no_more_files_or_memory_and_the_settings_are_saved) {
  const char *count = std::getenv("QX_SOAK_BATTLES");
  const int battles = count ? std::max(2, std::atoi(count)) : 12;
  qx_write_file(dir.file(".asoundrc"), "pcm.!default { type plug; slave.pcm \"null\" }\n");
  config("[MAIN]\nDUMMY = 5003000\nFULLSCREEN = 0\nTSL_ADVERTISING_SKIP = 1\n");
  // Sixteen descriptors: the game needs about ten.
  pid = qx_spawn({"/bin/sh", "-c", "ulimit -n 16 && exec \"$0\" \"$@\"", build + "/qx", "-nojoy"}, env(),
                 dir.path.string(), dir.file("out.txt"));
  find_window();
  ASSERT_TRUE(screen_shows(main_menu));
  std::vector<holding> after;
  for (int b = 1; b <= battles; b++) {
    SCOPED_TRACE("battle " + std::to_string(b));
    ASSERT_TRUE(play());
    ASSERT_TRUE(leave());
    after.push_back(held_by(pid));
    std::printf("after battle %d: %d descriptors, %ld kB resident\n", b, after.back().fds, after.back().rss_kb);
  }
  // The first battle loads the music's patches once for the run; from then on nothing grows.
  EXPECT_EQ(after.back().fds, after.front().fds);
#ifndef __SANITIZE_ADDRESS__
  // (The sanitizer's quarantine holds freed memory for a while; its leak check at the end stands in.)
  EXPECT_LT(after.back().rss_kb - after[1].rss_kb, 4096) << "kB more resident than after the second battle";
#endif
  ASSERT_TRUE(key_until("Escape", quit_question));
  key("Return");
  EXPECT_EQ(finish(), 0) << output();
  EXPECT_EQ(out().find("can't save"), std::string::npos) << out();
  EXPECT_NE(out().find("Installing sound (digi=\"ALSA\", midi=\"DIGMID\") - success!"), std::string::npos) << out();
  // Written at the end: the file holds every option, not only the few it started with.
  EXPECT_NE(saved().find("GAME_TIME = "), std::string::npos) << saved();
}

}  // namespace
