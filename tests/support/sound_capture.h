// Sound captured for real: a test home whose ALSA default device writes what the library plays
// into a WAV file, the file read back, and its 20 ms windows labelled by the pure test tones
// they hold. The capture runs faster than wall time: compare order, pan and loudness only.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/core_util.h"

namespace qx_sound_test {

// The test tones: go, water, win, click.
constexpr int TONES[] = {500, 1000, 1500, 2500};

struct wav {
  int rate = 0;
  std::vector<int> left, right;
};

inline uint32_t le(const std::string &d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = v << 8 | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
  return v;
}

// 16-bit PCM only. The data chunk's size is not trusted: the file may end first.
inline bool read_wav(const std::string &path, wav &out) {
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

// A test tone lasts 150 ms, about seven windows; a note of the music can match a tone for a
// window or two, so shorter runs are no tone.
constexpr size_t TONE_MIN_WINDOWS = 3;

inline std::vector<event> tone_events(const analysis &a) {
  std::vector<event> out;
  for (size_t i = 0; i < a.label.size(); i++) {
    if (a.label[i] < 0) continue;
    if (!out.empty() && out.back().tone == a.label[i] && out.back().to == i) {
      out.back().to = i + 1;
    } else {
      if (!out.empty() && out.back().to - out.back().from < TONE_MIN_WINDOWS) out.pop_back();
      out.push_back({a.label[i], i, i + 1});
    }
  }
  if (!out.empty() && out.back().to - out.back().from < TONE_MIN_WINDOWS) out.pop_back();
  return out;
}

inline std::vector<int> tone_order(const std::vector<event> &ev) {
  std::vector<int> order;
  for (const event &e : ev) order.push_back(e.tone);
  return order;
}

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


// A 16-bit mono WAV of a 150 ms tone with soft ends, as the library loads samples.
inline std::string tone_wav(int hz) {
  const int rate = 22050, n = rate * 150 / 1000;
  std::string d;
  const auto put = [&d](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) d += static_cast<char>(v >> (8 * i) & 0xff);
  };
  d += "RIFF";
  put(36 + 2 * n, 4);
  d += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(rate, 4);
  put(2 * rate, 4);
  put(2, 2);
  put(16, 2);
  d += "data";
  put(2 * n, 4);
  for (int i = 0; i < n; i++) {
    const double fade = std::min(1.0, std::min(i, n - 1 - i) / 100.0);
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(20000 * fade * std::sin(2 * M_PI * hz * i / rate)))), 2);
  }
  return d;
}

}  // namespace qx_sound_test
