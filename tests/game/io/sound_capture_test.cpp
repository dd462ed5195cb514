// The sound the game makes, captured for real: the probe plays through the library's ALSA
// driver into ALSA's file device (set up in a test home), and the WAV it leaves is measured.
// The capture runs faster than wall time, so only order, pan and loudness are compared.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/core_util.h"
#include "tests/support/xvfb_util.h"

namespace {

struct wav {
  int rate = 0;
  std::vector<int> left, right;
};

uint32_t le(const std::string &d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = v << 8 | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
  return v;
}

// 16-bit PCM only. The data chunk's size is not trusted: the file may end first.
bool read_wav(const std::string &path, wav &out) {
  const std::string d = qx_read_file(path);
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return false;
  int channels = 0, bits = 0;
  for (size_t pos = 12; pos + 8 <= d.size();) {
    const std::string id = d.substr(pos, 4);
    const uint32_t size = le(d, pos + 4, 4);
    if (id == "fmt " && pos + 24 <= d.size()) {
      channels = static_cast<int>(le(d, pos + 10, 2));
      out.rate = static_cast<int>(le(d, pos + 12, 4));
      bits = static_cast<int>(le(d, pos + 22, 2));
    } else if (id == "data") {
      if (bits != 16 || channels < 1 || channels > 2 || le(d, 20, 2) != 1) return false;
      const size_t frame = 2 * static_cast<size_t>(channels);
      for (size_t at = pos + 8; at + frame <= d.size(); at += frame) {
        out.left.push_back(static_cast<int16_t>(le(d, at, 2)));
        out.right.push_back(static_cast<int16_t>(le(d, at + static_cast<size_t>(channels - 1) * 2, 2)));
      }
      return out.rate > 0;
    }
    pos += 8 + size + (size & 1);
  }
  return false;
}

constexpr int SILENT = -1, OTHER = -2;
const int TONES[] = {500, 1000, 1500, 2500};  // go, water, win, click: the probe's pure tones

// One label per 20 ms window: silent, one of the tones (80% of the window's energy in it), or
// other sound (the music).
struct analysis {
  const wav &w;
  size_t window;
  std::vector<int> label;
  explicit analysis(const wav &in) : w(in), window(static_cast<size_t>(in.rate / 50)) {
    for (size_t start = 0; start + window <= w.left.size(); start += window) label.push_back(classify(start));
  }
  int classify(size_t start) const {
    double energy = 0;
    for (size_t i = start; i < start + window; i++) {
      const double m = (w.left[i] + w.right[i]) / 2.0;
      energy += m * m;
    }
    if (energy < 100.0 * static_cast<double>(window)) return SILENT;
    for (int f : TONES) {
      const double k = 2 * std::cos(2 * M_PI * f / w.rate);
      double a = 0, b = 0;
      for (size_t i = start; i < start + window; i++) {
        const double next = (w.left[i] + w.right[i]) / 2.0 + k * a - b;
        b = a;
        a = next;
      }
      const double power = (a * a + b * b - k * a * b) * 2 / static_cast<double>(window);
      if (power > 0.8 * energy) return f;
    }
    return OTHER;
  }
  double rms(const std::vector<int> &ch, size_t from, size_t to) const {
    double s = 0;
    for (size_t i = from * window; i < to * window; i++) s += double(ch[i]) * ch[i];
    return to > from ? std::sqrt(s / static_cast<double>((to - from) * window)) : 0;
  }
};

struct event {
  int tone;
  size_t from, to;  // windows
};

std::vector<event> tone_events(const analysis &a) {
  std::vector<event> out;
  for (size_t i = 0; i < a.label.size(); i++) {
    if (a.label[i] < 0) continue;
    if (!out.empty() && out.back().tone == a.label[i] && out.back().to == i) {
      out.back().to = i + 1;
    } else {
      out.push_back({a.label[i], i, i + 1});
    }
  }
  return out;
}

std::vector<int> tone_order(const std::vector<event> &ev) {
  std::vector<int> order;
  for (const event &e : ev) order.push_back(e.tone);
  return order;
}

// What the probe plays, as tones: go loud, go quiet (the starts of two battles), water right,
// left, right quieter, click, (music), click, (music), click, win.
const std::vector<int> PROBE_ORDER{500, 500, 1000, 1000, 1000, 2500, 2500, 2500, 1500};

struct sound_home {
  qx_temp_dir dir;
  std::string out = dir.file("out.wav");
  explicit sound_home(bool with_capture) {
    if (with_capture)
      qx_write_file(dir.file(".asoundrc"),
                    "pcm.!default { type plug; slave { pcm { type file; slave.pcm \"null\"; file \"" + out +
                        "\"; format \"wav\" }; format S16_LE } }\n");
    qx_write_file(dir.file(".allegrorc"), "[sound]\nalsa_device = default\n");
  }
};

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
  // setting 4 (64).
  double music[2];
  for (int m = 0; m < 2; m++) {
    const size_t from = ev[static_cast<size_t>(5 + m)].to + 1, to = ev[static_cast<size_t>(6 + m)].from - 1;
    size_t heard = 0;
    for (size_t i = from; i < to; i++) heard += a.label[i] == OTHER;
    EXPECT_GT(heard, 20u) << "music " << m;  // at least 0.4 s of the tune
    music[m] = a.rms(w.left, from, to) + a.rms(w.right, from, to);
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
  EXPECT_NE(console.find("water index 3"), std::string::npos) << console;
}

}  // namespace
