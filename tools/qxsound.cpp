// qxsound OUTDIR: synthesizes the six sound effects and the water sounds as 16-bit mono WAV files.
// Integer arithmetic throughout, so every machine writes the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/picture.h"

namespace {

constexpr int kRate = 22050;

// Sine of a 32-bit phase, scaled to +-32767: Bhaskara's rational approximation, integers only.
int32_t isin(uint32_t phase) {
    int64_t d = int64_t(phase >> 8) * 360 / (1 << 24); // 0..359 degrees
    int64_t frac = int64_t(phase >> 8) * 360 % (1 << 24);
    auto half = [](int64_t x1000) { // x in thousandths of a degree, 0..180000
        int64_t p = x1000 * (180000 - x1000) / 1000;
        return 4 * p * 32767 / (40500000 - p);
    };
    int64_t x = d * 1000 + frac * 1000 / (1 << 24);
    return int32_t(x < 180000 ? half(x) : -half(x - 180000));
}

uint32_t phase_step(int64_t millihertz) { return uint32_t((millihertz << 32) / (int64_t(kRate) * 1000)); }

struct Sound {
    std::vector<int32_t> s; // mix buffer, +-32767 nominal
    explicit Sound(int ms) : s(size_t(kRate) * size_t(ms) / 1000, 0) {}
    int n() const { return int(s.size()); }
};

int ms_to_n(int ms) { return kRate * ms / 1000; }

// A tone from start_ms lasting len_ms, pitch gliding from f0 to f1 (millihertz), amplitude amp
// (0..32767), attack and exponential decay (per-mille kept per millisecond), harmonics h2, h3 in
// per-mille of the fundamental.
struct Tone {
    int start_ms = 0, len_ms = 100;
    int64_t f0 = 440000, f1 = 440000;
    int amp = 12000, attack_ms = 5, keep = 995, h2 = 0, h3 = 0, vib_mhz = 0, vib_depth = 0;
};

void add_tone(Sound &snd, const Tone &t) {
    int a = ms_to_n(t.start_ms), n = ms_to_n(t.len_ms), att = std::max(1, ms_to_n(t.attack_ms));
    uint32_t ph = 0, ph2 = 0, ph3 = 0, vph = 0;
    int64_t env = int64_t(t.amp) << 16;
    // decay factor per sample in 1/65536: keep^(1/samples per ms)
    int64_t per_ms = ms_to_n(1);
    int64_t keep16 = 65536;
    {
        // approximate keep^(1/per_ms) by Newton-free search: largest k with k^per_ms <= keep^1
        int64_t lo = 0, hi = 65536;
        while (lo < hi) {
            int64_t mid = (lo + hi + 1) / 2, v = 65536;
            for (int i = 0; i < per_ms; i++) v = v * mid >> 16;
            if (v * 1000 <= int64_t(t.keep) * 65536) lo = mid; else hi = mid - 1;
        }
        keep16 = lo;
    }
    for (int i = 0; i < n && a + i < snd.n(); i++) {
        int64_t f = t.f0 + (t.f1 - t.f0) * i / std::max(1, n);
        if (t.vib_depth) f += int64_t(isin(vph)) * t.vib_depth / 32767;
        vph += phase_step(t.vib_mhz);
        ph += phase_step(f);
        ph2 += phase_step(2 * f);
        ph3 += phase_step(3 * f);
        int64_t v = isin(ph) + int64_t(isin(ph2)) * t.h2 / 1000 + int64_t(isin(ph3)) * t.h3 / 1000;
        int64_t e = env >> 16;
        if (i < att) e = e * i / att;
        int tail = n - i; // short release so the end never clicks
        int rel = ms_to_n(8);
        if (tail < rel) e = e * tail / rel;
        snd.s[size_t(a + i)] += int32_t(v * e * 1000 / (int64_t(32767) * (1000 + t.h2 + t.h3)));
        env = env * keep16 >> 16;
    }
}

// Noise burst through a one-pole low-pass (cut in 1/256: higher is brighter), exponential decay.
void add_noise(Sound &snd, int start_ms, int len_ms, int amp, int cut, int keep, uint32_t seed, int attack_ms = 1) {
    Rng rng(seed);
    int a = ms_to_n(start_ms), n = ms_to_n(len_ms), att = std::max(1, ms_to_n(attack_ms));
    int64_t env = int64_t(amp) << 16, lp = 0;
    int64_t keep16 = 65536 - (65536 - int64_t(keep) * 65536 / 1000) / std::max(1, ms_to_n(1));
    for (int i = 0; i < n && a + i < snd.n(); i++) {
        int64_t x = int64_t(rng.next() % 65535) - 32767;
        lp += (x - lp) * cut / 256;
        int64_t e = env >> 16;
        if (i < att) e = e * i / att;
        int tail = n - i, rel = ms_to_n(8);
        if (tail < rel) e = e * tail / rel;
        snd.s[size_t(a + i)] += int32_t(lp * e / 32767);
        env = env * keep16 >> 16;
    }
}

// A water drop: a short sine whose pitch rises as the bubble closes.
void add_drop(Sound &snd, int start_ms, int64_t f_mhz, int amp, int len_ms = 90) {
    Tone t;
    t.start_ms = start_ms;
    t.len_ms = len_ms;
    t.f0 = f_mhz;
    t.f1 = f_mhz * 19 / 10;
    t.amp = amp;
    t.attack_ms = 2;
    t.keep = 955;
    add_tone(snd, t);
}

bool write_wav(const std::string &path, const Sound &snd) {
    std::vector<uint8_t> b;
    auto p16 = [&](uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto p32 = [&](uint32_t v) { p16(v & 0xffff); p16(v >> 16); };
    auto tag = [&](const char *t) { for (int i = 0; i < 4; i++) b.push_back(uint8_t(t[i])); };
    uint32_t data = uint32_t(snd.s.size()) * 2;
    tag("RIFF"); p32(36 + data); tag("WAVE");
    tag("fmt "); p32(16); p16(1); p16(1); p32(kRate); p32(kRate * 2); p16(2); p16(16);
    tag("data"); p32(data);
    for (int32_t v : snd.s) p16(uint16_t(int16_t(std::max(-32767, std::min(32767, v)))));
    return write_file(path, b);
}

Sound sfx_time() { // two short high beeps: five seconds remain
    Sound s(420);
    for (int k = 0; k < 2; k++) {
        Tone t; t.start_ms = k * 180; t.len_ms = 110; t.f0 = t.f1 = 1318510; t.amp = 15000;
        t.attack_ms = 3; t.keep = 998; t.h3 = 250;
        add_tone(s, t);
    }
    return s;
}

Sound sfx_win() { // rising fanfare, last note held
    Sound s(1300);
    const int64_t notes[] = {523251, 659255, 783991, 1046502};
    for (int k = 0; k < 4; k++) {
        Tone t; t.start_ms = k * 130; t.len_ms = k == 3 ? 760 : 150; t.f0 = t.f1 = notes[k]; t.amp = 9000;
        t.attack_ms = 12; t.keep = k == 3 ? 998 : 997; t.h2 = 500; t.h3 = 300;
        if (k == 3) { t.vib_mhz = 5500; t.vib_depth = 6000; }
        add_tone(s, t);
        Tone o = t; o.f0 = o.f1 = notes[k] / 2; o.amp = 4000; o.h2 = 200; o.h3 = 0; o.vib_depth = 0;
        add_tone(s, o);
    }
    return s;
}

Sound sfx_connect() { // two bell strokes, rising: more teams joined
    Sound s(800);
    const int64_t notes[] = {880000, 1318510};
    for (int k = 0; k < 2; k++) {
        Tone t; t.start_ms = k * 160; t.len_ms = 620 - k * 160; t.f0 = t.f1 = notes[k]; t.amp = 11000;
        t.attack_ms = 2; t.keep = 994; t.h2 = 300;
        add_tone(s, t);
        Tone p = t; p.f0 = p.f1 = notes[k] * 276 / 100; p.amp = 3000; p.keep = 985; p.h2 = 0;
        add_tone(s, p);
    }
    return s;
}

Sound sfx_go() { // a horn that swells up an octave: the battle begins
    Sound s(750);
    Tone t; t.len_ms = 720; t.f0 = 220000; t.f1 = 440000; t.amp = 14000; t.attack_ms = 60; t.keep = 999;
    t.h2 = 600; t.h3 = 350;
    add_tone(s, t);
    Tone f = t; f.f0 = 330000; f.f1 = 660000; f.amp = 6000; f.h3 = 0;
    add_tone(s, f);
    add_noise(s, 0, 220, 5000, 60, 990, 17, 40);
    return s;
}

Sound sfx_click() { // a short dry tick for the menus
    Sound s(40);
    add_noise(s, 0, 25, 14000, 200, 850, 5);
    Tone t; t.len_ms = 30; t.f0 = t.f1 = 2093000; t.amp = 9000; t.attack_ms = 1; t.keep = 880;
    add_tone(s, t);
    return s;
}

Sound sfx_loose() { // a falling, wavering tone: a team is out
    Sound s(900);
    Tone t; t.len_ms = 860; t.f0 = 660000; t.f1 = 150000; t.amp = 13000; t.attack_ms = 10; t.keep = 998;
    t.h2 = 400; t.h3 = 400; t.vib_mhz = 7000; t.vib_depth = 14000;
    add_tone(s, t);
    return s;
}

// Water ambience: drops, bubbles, a small splash, a trickle, a lap of a wave.
Sound water_drop() {
    Sound s(300);
    add_drop(s, 10, 820000, 12000, 120);
    return s;
}
Sound water_double() {
    Sound s(520);
    add_drop(s, 10, 1150000, 10000);
    add_drop(s, 240, 960000, 8000);
    return s;
}
Sound water_bubbles() {
    Sound s(900);
    Rng r(11);
    for (int k = 0; k < 7; k++) add_drop(s, 20 + k * 110 + r.below(40), 900000 + r.below(900) * 1000, 4000 + r.below(3000), 70);
    return s;
}
Sound water_splash() {
    Sound s(700);
    add_noise(s, 0, 650, 9000, 50, 994, 23, 15);
    add_drop(s, 30, 600000, 6000, 140);
    add_drop(s, 180, 1300000, 3000, 70);
    return s;
}
Sound water_trickle() {
    Sound s(1400);
    add_noise(s, 0, 1380, 1500, 30, 999, 31, 300);
    Rng r(47);
    for (int k = 0; k < 14; k++) add_drop(s, r.below(1250), 1400000 + r.below(1400) * 1000, 1800 + r.below(2200), 50);
    return s;
}
Sound water_wave() {
    Sound s(1500);
    add_noise(s, 0, 1450, 6500, 22, 998, 59, 500);
    add_noise(s, 500, 900, 3000, 80, 996, 61, 200);
    return s;
}
Sound water_deep() {
    Sound s(450);
    add_drop(s, 10, 420000, 14000, 200);
    return s;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qxsound OUTDIR\n");
        return 2;
    }
    std::string o = argv[1];
    struct Item { const char *name; Sound (*make)(); };
    const Item items[] = {
        {"sfx_time", sfx_time},       {"sfx_win", sfx_win},           {"sfx_connect", sfx_connect},
        {"sfx_go", sfx_go},           {"sfx_click", sfx_click},       {"sfx_loose", sfx_loose},
        {"water_drop", water_drop},   {"water_double", water_double}, {"water_bubbles", water_bubbles},
        {"water_splash", water_splash}, {"water_trickle", water_trickle}, {"water_wave", water_wave},
        {"water_deep", water_deep},
    };
    for (const Item &it : items)
        if (!write_wav(o + "/" + it.name + ".wav", it.make())) return 1;
    return 0;
}
