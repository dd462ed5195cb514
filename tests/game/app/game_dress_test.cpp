// The real program in a private X server: its sound captured for real (a test home whose ALSA
// default device writes into a WAV file, and a data file whose effects and water sound are pure
// tones: menu, a battle, the score screen, the end; the WAV is then measured), and F9 in a
// battle and in a menu.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/core_util.h"
#include "tests/support/game_window.h"
#include "tests/support/sound_capture.h"
#include "tests/support/xvfb_util.h"

#include <allegro.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace qx_sound_test;

int run_tool(const std::vector<std::string> &argv, const std::vector<std::string> &env, const std::string &dir,
             const std::string &log = "") {
  return qx_wait_child(qx_spawn(argv, env, dir, log), 20000);
}

TEST(game_dress, menu_battle_and_scores_sound_in_order_at_their_volumes) {
  const char *b = std::getenv("QX_BUILD_DIR");
  if (b == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
  const std::string build = b;
  sound_home home(true);
  qx_temp_dir work;
  qx_xvfb x;
  ASSERT_FALSE(x.display.empty());
  const std::vector<std::string> env{"HOME=" + home.dir.path.string(), "DISPLAY=" + x.display};

  // The data file with the effects and the water sound replaced by tones: go 500 Hz, win 1500,
  // click 2500, the others 3500; water 1000.
  const fs::path w = work.path;
  fs::create_directories(w / "data");
  for (const char *c : {"map", "texture", "music"}) fs::create_directories(w / "custom" / c);
  fs::copy_file(fs::current_path() / "data" / "qx.dat", w / "test.dat");
  const char *effects[] = {"sfx_time", "sfx_win", "sfx_connect", "sfx_go", "sfx_click", "sfx_loose"};
  const int hz[] = {3500, 1500, 3500, 500, 2500, 3500};
  std::vector<std::string> sfx_args{"/usr/bin/dat", "-n0", "-s1", "-a", "-t", "SAMP", "sfx.dat"};
  for (int i = 0; i < 6; i++) {
    qx_write_file(work.file(std::string(effects[i]) + ".wav"), tone_wav(hz[i]));
    sfx_args.push_back(std::string(effects[i]) + ".wav");
  }
  qx_write_file(work.file("water_tone.wav"), tone_wav(1000));
  const std::string dat_log = work.file("dat.log");
  ASSERT_EQ(run_tool(sfx_args, env, w.string(), dat_log), 0) << qx_read_file(dat_log);
  ASSERT_EQ(run_tool({"/usr/bin/dat", "-n0", "-s1", "-a", "-t", "SAMP", "water.dat", "water_tone.wav"}, env, w.string(), dat_log), 0);
  ASSERT_EQ(run_tool({"/usr/bin/dat", "-n0", "-s1", "-d", "test.dat", "sfx_dat", "water_dat"}, env, w.string(), dat_log), 0);
  ASSERT_EQ(run_tool({"/usr/bin/dat", "-n0", "-s1", "-a", "-t", "FILE", "test.dat", "sfx.dat", "water.dat"}, env, w.string(), dat_log), 0);
  // Water 8 in the menus and 16 in battles, where the music (setting 4) stays well below it;
  // effects at 16.
  qx_write_file(work.file("data/qxdos.cfg"),
                "[MAIN]\nDUMMY = 5003000\nTSL_ADVERTISING_SKIP = 1\nSFX_VOLUME = 16\nCLICK_VOLUME = 16\n"
                "WATER_VOLUME_MENU = 8\nWATER_VOLUME_GAME = 16\nMUSIC_VOLUME = 4\nGAME_TIME = 16\n");

  const std::string out = work.file("out.txt");
  const pid_t pid = qx_spawn({build + "/qx", "-nojoy", "-dat", "test.dat"}, env, w.string(), out);
  const std::string found = work.file("win.txt");
  ASSERT_EQ(run_tool({"/usr/bin/xdotool", "search", "--sync", "--name", "^Ondrel 5.6.5$"}, env, w.string(), found), 0)
      << qx_read_file(out);
  std::string window = qx_read_file(found);
  window = window.substr(0, window.find('\n'));
  const auto key = [&](const char *k) { run_tool({"/usr/bin/xdotool", "key", "--window", window, k}, env, w.string()); };
  // Each step waits for its sounds in the capture so far, however slowly the machine runs: the
  // tones counted are whole ones, with sound after them.
  const auto heard = [&](const std::function<bool(const std::vector<event> &, const analysis &)> &enough) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
      wav so_far;
      if (read_wav(home.out, so_far)) {
        const analysis a(so_far);
        std::vector<event> ev = tone_events(a);
        while (!ev.empty() && ev.back().to + 2 > a.label.size()) ev.pop_back();
        if (enough(ev, a)) return true;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  };
  const auto count = [](const std::vector<event> &ev, int tone, size_t after) {
    int n = 0;
    for (const event &e : ev) n += e.tone == tone && e.from >= after;
    return n;
  };
  const auto start_of = [](const std::vector<event> &ev, int tone) {
    for (const event &e : ev)
      if (e.tone == tone) return e.from;
    return SIZE_MAX;
  };
  // The menu: two water sounds.
  ASSERT_TRUE(heard([&](const std::vector<event> &ev, const analysis &) { return count(ev, 1000, 0) >= 2; }));
  key("Return");  // Play
  // The battle: the go sound, then water and two seconds of music.
  ASSERT_TRUE(heard([&](const std::vector<event> &ev, const analysis &a) {
    const size_t go = start_of(ev, 500);
    if (go == SIZE_MAX || count(ev, 1000, go) < 1) return false;
    size_t music = 0;
    for (size_t i = go; i < a.label.size(); i++) music += a.label[i] == OTHER;
    return music >= 100;
  }));
  key("Escape");
  // The score screen: the win sound.
  ASSERT_TRUE(heard([&](const std::vector<event> &ev, const analysis &) { return count(ev, 1500, 0) >= 1; }));
  run_tool({"/usr/bin/xdotool", "keydown", "--window", window, "F10"}, env, w.string());
  std::this_thread::sleep_for(300ms);
  run_tool({"/usr/bin/xdotool", "keyup", "--window", window, "F10"}, env, w.string());
  ASSERT_EQ(qx_wait_child(pid, 20000), 0) << qx_read_file(out);
  const std::string console = qx_read_file(out);
  EXPECT_NE(console.find("Installing sound (digi=\"ALSA\", midi=\"DIGMID\") - success!\n"), std::string::npos) << console;

  wav wv;
  ASSERT_TRUE(read_wav(home.out, wv));
  const analysis a(wv);
  const std::vector<event> ev = tone_events(a);
  size_t go = ev.size(), win = ev.size();
  for (size_t i = 0; i < ev.size(); i++) {
    if (ev[i].tone == 500 && go == ev.size()) go = i;
    if (ev[i].tone == 1500) win = i;
  }
  ASSERT_LT(go, ev.size()) << "no go sound";
  ASSERT_LT(win, ev.size()) << "no win sound";
  EXPECT_LT(go, win);
  int go_count = 0, win_count = 0;
  for (const event &e : ev) {
    go_count += e.tone == 500;
    win_count += e.tone == 1500;
  }
  EXPECT_EQ(go_count, 1);
  EXPECT_EQ(win_count, 1);

  // Water: consecutive sounds alternate sides; those of the menu before the battle at 40, those
  // of the battle at 255 (their louder side, which pan 64 and 192 make equally loud). Sides
  // alternate within the menu, the battle and the score screen: setting up the next screen can
  // hold the game past a due sound, which then only advances the sequence.
  std::vector<double> menu_level, battle_level;
  int last_side = -1, last_stretch = -1, alternations = 0, pairs = 0;
  for (size_t i = 0; i < ev.size(); i++) {
    if (ev[i].tone != 1000) continue;
    const double l = a.rms(wv.left, ev[i].from, ev[i].to), r = a.rms(wv.right, ev[i].from, ev[i].to);
    const int side = r > l ? 1 : 0;
    const int stretch = i < go ? 0 : i < win ? 1 : 2;
    if (stretch == last_stretch) {
      pairs++;
      alternations += side != last_side;
    }
    last_side = side;
    last_stretch = stretch;
    if (i < go) menu_level.push_back(std::max(l, r));
    if (i > go && i < win) battle_level.push_back(std::max(l, r));
  }
  EXPECT_GE(pairs, 1);
  EXPECT_EQ(alternations, pairs);
  ASSERT_GE(menu_level.size(), 2u);
  ASSERT_GE(battle_level.size(), 1u);
  for (double level : battle_level) EXPECT_NEAR(level / menu_level[0], 255.0 / 40, 0.15 * 255 / 40);

  // The music plays between the go sound and the score screen, not before.
  size_t music_in_battle = 0, music_before = 0;
  for (size_t i = 0; i < a.label.size(); i++) {
    if (a.label[i] != OTHER) continue;
    if (i > ev[go].to + 1 && i + 1 < ev[win].from) music_in_battle++;
    if (i + 1 < ev[go].from) music_before++;
  }
  EXPECT_GT(music_in_battle, 50u);
  EXPECT_LT(music_before, 10u);
}

// F9 on the real program, started by the shared window fixture.
struct game_capture : qx_game_window {
  void SetUp() override {
    qx_game_window::SetUp();
    if (IsSkipped()) return;
    config("[MAIN]\nDUMMY = 5003000\nTSL_ADVERTISING_SKIP = 1\n");
  }
  int captures() const {
    int n = 0;
    for (const auto &e : fs::directory_iterator(dir.path)) {
      const std::string name = e.path().filename().string();
      n += name.size() == 12 && name.compare(0, 2, "qx") == 0 && name.compare(8, 4, ".bmp") == 0;
    }
    return n;
  }
};

TEST_F(game_capture, f9_in_a_battle_saves_the_battle_page_in_the_working_directory) {
  start();
  key("Return");  // Play
  std::this_thread::sleep_for(2500ms);
  key("F9");
  std::this_thread::sleep_for(300ms);
  key("F9");
  std::this_thread::sleep_for(300ms);
  hold("F10", 300);
  ASSERT_EQ(finish(20000), 0) << output();
  const std::string console = out();
  EXPECT_NE(console.find("Dumping video output to \"qx000000.bmp\" - success!\n"), std::string::npos) << console;

  // The battle page of the game mode: the info bar on the right (its time box in colour 16), the
  // battle picture in the viewport with fighters in team colours.
  PALETTE pal;
  BITMAP *page = load_bitmap(dir.file("qx000000.bmp").c_str(), pal);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->w, 320);
  EXPECT_EQ(page->h, 240);
  EXPECT_EQ(getpixel(page, 319, 0), 16);
  int teams = 0, map = 0;
  for (int y = 0; y < page->h; y++)
    for (int x = 0; x < page->w / 2; x++) {
      const int c = getpixel(page, x, y);
      teams += c >= 128;
      map += c >= 64 && c < 128;
    }
  EXPECT_GT(teams, 20);
  EXPECT_GT(map, 1000);
  destroy_bitmap(page);
}

TEST_F(game_capture, f9_held_in_a_menu_switches_capture_once_when_let_go) {
  start();
  hold("F9", 600);  // held: nothing yet; on release capture is on
  std::this_thread::sleep_for(600ms);
  hold("F9", 300);  // and off again
  std::this_thread::sleep_for(300ms);
  const int saved = captures();
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(captures(), saved);  // off: no more pictures
  hold("F10", 300);
  ASSERT_EQ(finish(20000), 0) << output();
  // On for about 0.6 s at the default frame limit (25 a second): several pictures, not one a step.
  EXPECT_GE(saved, 5);
  EXPECT_LE(saved, 40);
  PALETTE pal;
  BITMAP *menu = load_bitmap(dir.file("qx000000.bmp").c_str(), pal);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->w, 640);
  EXPECT_EQ(menu->h, 480);
  destroy_bitmap(menu);
}

}  // namespace
