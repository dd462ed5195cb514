/*
 * Draws clipped shapes into a picture's pixel array and turns pictures into files. The circle goes
 * through the bounds-checked set(), and the thick line is a run of circles, so shapes may hang
 * over the edges. The BMP writer builds the whole file image in memory and hands it to the plain
 * byte writer, whose result it returns.
 */
#include "tools/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

void Picture::fill_rect(int x0, int y0, int x1, int y1, uint8_t c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // Clamping the bounds keeps the unchecked at() in range; a rectangle wholly outside gives an
    // empty loop.
    for (int y = std::max(y0, 0); y <= std::min(y1, h - 1); y++)
        for (int x = std::max(x0, 0); x <= std::min(x1, w - 1); x++) at(x, y) = c;
}

void Picture::fill_circle(int cx, int cy, int r, uint8_t c) {
    // The extra r in the limit rounds the disc: r = 2 allows 6, so (2,1) is filled and (2,2) is
    // not.
    for (int y = -r; y <= r; y++)
        for (int x = -r; x <= r; x++)
            if (x * x + y * y <= r * r + r) set(cx + x, cy + y, c);
}

void Picture::line(int x0, int y0, int x1, int y1, int thick, uint8_t c) {
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int n = std::max(dx, dy);
    // Halving rounds down, so thick 4 and 5 both give radius 2, five pixels across.
    int r = thick / 2;
    for (int i = 0; i <= n; i++) {
        // A line of zero length has n = 0; the test avoids dividing by it and plots one point.
        int x = n ? x0 + (x1 - x0) * i / n : x0;
        int y = n ? y0 + (y1 - y0) * i / n : y0;
        if (thick <= 1)
            set(x, y, c);
        else
            fill_circle(x, y, r, c);
    }
}

static void put16(std::vector<uint8_t> &b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
static void put32(std::vector<uint8_t> &b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

bool write_bmp8(const std::string &path, const Picture &pic) {
    // BMP rows are padded to a multiple of four bytes: width 10 takes 12.
    const uint32_t row = uint32_t(pic.w + 3) & ~3u;
    const uint32_t data = row * uint32_t(pic.h);
    const uint32_t off = 14 + 40 + 1024;
    std::vector<uint8_t> b;
    b.reserve(off + data);
    b.push_back('B');
    b.push_back('M');
    put32(b, off + data);
    put32(b, 0);
    put32(b, off);
    put32(b, 40);
    put32(b, uint32_t(pic.w));
    put32(b, uint32_t(pic.h));
    put16(b, 1);
    put16(b, 8);
    put32(b, 0);
    put32(b, data);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 256);
    put32(b, 0);
    // 6-bit components widened so that the loader's >> 2 gives them back exactly.
    for (const Rgb6 &c : pic.pal) {
        // For example 32 becomes 130, and 130 >> 2 is 32 again. Components must not exceed 63.
        b.push_back(uint8_t(c.b << 2 | c.b >> 4));
        b.push_back(uint8_t(c.g << 2 | c.g >> 4));
        b.push_back(uint8_t(c.r << 2 | c.r >> 4));
        b.push_back(0);
    }
    // A positive height in the header means the bottom row comes first.
    for (int y = pic.h - 1; y >= 0; y--) {
        for (int x = 0; x < pic.w; x++) b.push_back(pic.at(x, y));
        for (uint32_t p = uint32_t(pic.w); p < row; p++) b.push_back(0);
    }
    return write_file(path, b);
}

bool write_file(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream f(path, std::ios::binary);
    if (f) f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool read_text(const std::string &path, std::string &out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}
