// The sound the game makes, captured for real: the probe plays through the library's ALSA
// driver into ALSA's file device (set up in a test home), and the WAV it leaves is measured.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/core_util.h"
#include "tests/support/sound_capture.h"
#include "tests/support/xvfb_util.h"

namespace {

using namespace qx_sound_test;

// What the probe plays, as tones: go loud, go quiet (the starts of two battles), water right,
// left, right quieter, click, (music), click, (music), click, win.
const std::vector<int> PROBE_ORDER{500, 500, 1000, 1000, 1000, 2500, 2500, 2500, 1500};

// Runs the probe in a private X server with HOME set to the test home; its console output.
std::string run_probe(const sound_home &home, int &code, const std::vector<std::string> &args = {}) {
  const char *build = std::getenv("QX_BUILD_DIR");
  if (build == nullptr) {
    ADD_FAILURE() << "QX_BUILD_DIR is not set";
    return "";
  }
  qx_xvfb x("320x240x24");
  if (x.display.empty()) {
    ADD_FAILURE() << "Xvfb did not start";
    return "";
  }
  const std::string log = home.dir.file("probe.log");
  std::vector<std::string> argv{std::string(build) + "/sound_probe"};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = qx_spawn(argv,
                             {"HOME=" + home.dir.path.string(), "DISPLAY=" + x.display}, "", log);
  code = qx_wait_child(pid, 60000);
  return qx_read_file(log);
}

TEST(sound_capture, effects_water_and_music_come_out_in_order_with_their_pan_and_loudness) {
  sound_home home(true);
  int code = -1;
  const std::string console = run_probe(home, code);
  ASSERT_EQ(code, 0) << console;
  EXPECT_NE(console.find("Installing sound (digi=\"ALSA\", midi=\"DIGMID\") - success!\n"), std::string::npos)
      << console;
  wav w;
  ASSERT_TRUE(read_wav(home.out, w));
  const analysis a(w);
  const std::vector<event> ev = tone_events(a);
  ASSERT_EQ(tone_order(ev), PROBE_ORDER);

  // The battles' go sound at effect settings 16 and 8: volumes 255 and 40.
  const double go_ratio = a.rms(w.left, ev[0].from, ev[0].to) / a.rms(w.left, ev[1].from, ev[1].to);
  EXPECT_NEAR(go_ratio, 255.0 / 40, 0.12 * 255 / 40);
  // Effects are centred.
  EXPECT_NEAR(a.rms(w.left, ev[0].from, ev[0].to) / a.rms(w.right, ev[0].from, ev[0].to), 1.0, 0.05);

  // Water: pan 192, 64, 192 gives right, left, right about three times louder than the other
  // side; the third at water volume 8 (40) against 16 (255).
  const int sides[] = {1, 0, 1};
  for (int i = 0; i < 3; i++) {
    const event &e = ev[static_cast<size_t>(2 + i)];
    const double l = a.rms(w.left, e.from, e.to), r = a.rms(w.right, e.from, e.to);
    const double loud_over_soft = sides[i] ? r / l : l / r;
    EXPECT_NEAR(loud_over_soft, 191.0 / 64, 0.4) << "water sound " << i;
  }
  const double water_ratio = a.rms(w.right, ev[4].from, ev[4].to) / a.rms(w.right, ev[2].from, ev[2].to);
  EXPECT_NEAR(water_ratio, 40.0 / 255, 0.12 * 40 / 255);

  // Music between the click markers: heard, and four times louder at setting 16 (255) than at
  // setting 4 (64). How much of the tune is heard follows the machine's load, and its loudness
  // changes along it: the median level of its windows is compared.
  double music[2];
  for (int m = 0; m < 2; m++) {
    const size_t from = ev[static_cast<size_t>(5 + m)].to + 1, to = ev[static_cast<size_t>(6 + m)].from - 1;
    std::vector<double> levels;
    for (size_t i = from; i < to; i++)
      if (a.label[i] == OTHER) levels.push_back(a.rms(w.left, i, i + 1) + a.rms(w.right, i, i + 1));
    EXPECT_GT(levels.size(), 20u) << "music " << m;  // at least 0.4 s of the tune
    std::sort(levels.begin(), levels.end());
    music[m] = levels.empty() ? 0 : levels[levels.size() / 2];
  }
  ASSERT_GT(music[1], 0);
  EXPECT_NEAR(music[0] / music[1], 255.0 / 64, 0.12 * 255 / 64);
}

TEST(sound_capture, nomusic_installs_no_synthesizer_and_the_tunes_stay_silent) {
  sound_home home(true);
  int code = -1;
  const std::string console = run_probe(home, code, {"-nomusic"});
  ASSERT_EQ(code, 0) << console;
  EXPECT_NE(console.find("Installing sound (digi=\"ALSA\", midi=\""), std::string::npos) << console;
  EXPECT_EQ(console.find("DIGMID"), std::string::npos) << console;
  wav w;
  ASSERT_TRUE(read_wav(home.out, w));
  const analysis a(w);
  const std::vector<event> ev = tone_events(a);
  ASSERT_EQ(tone_order(ev), PROBE_ORDER);
  // Between the click markers, where the tunes played before: nothing but the markers' edges.
  for (int m = 0; m < 2; m++) {
    size_t heard = 0;
    for (size_t i = ev[static_cast<size_t>(5 + m)].to + 1; i + 1 < ev[static_cast<size_t>(6 + m)].from; i++)
      heard += a.label[i] != SILENT;
    EXPECT_EQ(heard, 0u) << "music " << m;
  }
}

TEST(sound_capture, without_a_sound_card_the_install_fails_and_the_game_goes_on_silent) {
  sound_home home(false);
  int code = -1;
  const std::string console = run_probe(home, code);
  EXPECT_EQ(code, 0) << console;
  EXPECT_NE(console.find("Installing sound - failed...\n"), std::string::npos) << console;
  // Only the game's own lines: the sound library's error lines are kept off the console.
  const std::string errors = qx_read_file(home.dir.file("probe.log.err"));
  EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
  EXPECT_NE(console.find("water index 3"), std::string::npos) << console;
}

}  // namespace
