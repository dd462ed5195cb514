// 8-bit pictures for the content tools: a pixel array and a 256-entry palette of 6-bit components,
// written as uncompressed BMP files that the library's loader and the datafile tool read.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb6 {
    uint8_t r = 0, g = 0, b = 0;
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    std::array<Rgb6, 256> pal{};

    Picture() = default;
    Picture(int width, int height, uint8_t fill = 0) : w(width), h(height), px(size_t(width) * height, fill) {}
    uint8_t &at(int x, int y) { return px[size_t(y) * w + x]; }
    uint8_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    void set(int x, int y, uint8_t c) {
        if (inside(x, y)) at(x, y) = c;
    }
    void fill_rect(int x0, int y0, int x1, int y1, uint8_t c); // inclusive corners, clipped
    void fill_circle(int cx, int cy, int r, uint8_t c);
    void line(int x0, int y0, int x1, int y1, int thick, uint8_t c); // a line of round brush `thick`
};

// Writes an 8-bit BMP; returns false (with a message on stderr) when the file cannot be written.
bool write_bmp8(const std::string &path, const Picture &pic);
// Writes bytes to a file; false with a message on failure.
bool write_file(const std::string &path, const std::vector<uint8_t> &bytes);
// Reads a whole text file; false with a message on failure.
bool read_text(const std::string &path, std::string &out);

// Deterministic generator for content (same sequence on every machine and compiler).
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); } // inclusive
};
