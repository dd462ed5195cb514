// qxback OUT.bmp: paints the menu background in its 46 colours (pixels 0-45; the game moves them to
// palette entries 18-63). A night sky over two ranges of hills, with armies of coloured dots
// streaming over the near hills. Dark on the whole, so that menu text stays readable on it.
#include <cstdio>
#include <string>

#include "tools/paint.h"

namespace {

constexpr int W = 640, H = 480;
constexpr int kSky = 0, kSkyN = 20;    // 0-19 sky, top to horizon
constexpr int kFar = 20, kFarN = 6;    // 20-25 far hills
constexpr int kNear = 26, kNearN = 5;  // 26-30 near hills
constexpr int kStar = 31, kStarN = 3;  // 31-33 stars
constexpr int kArmy = 34;              // 34-45: four armies of three shades
static_assert(kStar + kStarN == kArmy, "the stars end where the armies begin");

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

Rgb6 mix(Rgb6 a, Rgb6 b, int f, int n) {
    return {uint8_t(a.r + (b.r - a.r) * f / n), uint8_t(a.g + (b.g - a.g) * f / n), uint8_t(a.b + (b.b - a.b) * f / n)};
}

// Position v in 0..(n-1)*16 onto n entries with ordered dithering.
int dither(int v, int n, int x, int y) {
    int i = v / 16, f = v % 16;
    if (f > kBayer[y & 3][x & 3]) i++;
    return i < 0 ? 0 : i >= n ? n - 1 : i;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qxback OUT.bmp\n");
        return 2;
    }
    Picture p(W, H);
    for (auto &c : p.pal) c = {0, 0, 0};
    const Rgb6 top{1, 2, 8}, mid{8, 7, 20}, low{22, 12, 24};
    for (int i = 0; i < kSkyN; i++)
        p.pal[size_t(kSky + i)] = i < 12 ? mix(top, mid, i, 11) : mix(mid, low, i - 12, 7);
    for (int i = 0; i < kFarN; i++) p.pal[size_t(kFar + i)] = mix({5, 6, 16}, {12, 11, 26}, i, kFarN - 1);
    for (int i = 0; i < kNearN; i++) p.pal[size_t(kNear + i)] = mix({1, 1, 4}, {5, 5, 12}, i, kNearN - 1);
    p.pal[kStar] = {24, 26, 34};
    p.pal[kStar + 1] = {40, 42, 50};
    p.pal[kStar + 2] = {58, 58, 63};
    const Rgb6 armies[4] = {{63, 14, 10}, {14, 34, 63}, {20, 60, 18}, {63, 54, 10}};
    for (int a = 0; a < 4; a++)
        for (int s = 0; s < 3; s++) p.pal[size_t(kArmy + a * 3 + s)] = mix({4, 4, 8}, armies[a], s + 1, 3);

    const int horizon = 330;
    int far_h[W], near_h[W];
    for (int x = 0; x < W; x++) {
        far_h[x] = horizon - 70 + fractal_noise(x, 0, 128, 0, 0, 5) * 80 / 256;
        near_h[x] = horizon + 10 + fractal_noise(x, 7, 256, 0, 0, 9) * 110 / 256 - 40;
    }
    Rng rng(2024);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            if (y >= near_h[x]) {
                int v = (H - y) * (kNearN - 1) * 16 / (H - near_h[x] + 1) / 3 + fractal_noise(x, y, 32, 0, 0, 13) / 32;
                p.at(x, y) = uint8_t(kNear + dither(v, kNearN, x, y));
            } else if (y >= far_h[x]) {
                int v = (y - far_h[x]) * 16 / 12 + fractal_noise(x, y, 16, 0, 0, 17) / 24;
                p.at(x, y) = uint8_t(kFar + kFarN - 1 - dither(v, kFarN, x, y));
            } else {
                int v = y * (kSkyN - 1) * 16 / horizon + (fractal_noise(x, y, 64, 0, 0, 21) - 128) / 10;
                p.at(x, y) = uint8_t(kSky + dither(v, kSkyN, x, y));
            }
        }
    for (int k = 0; k < 420; k++) { // stars, fewer near the horizon
        int x = rng.below(W), y = rng.below(horizon - 60);
        if (y >= far_h[x] || rng.below(horizon) < y) continue;
        int b = rng.below(10);
        p.at(x, y) = uint8_t(kStar + (b < 6 ? 0 : b < 9 ? 1 : 2));
    }
    // Four armies flowing down the near hills towards the middle, each a band of dots.
    for (int a = 0; a < 4; a++) {
        int sx = a < 2 ? 40 + a * 60 : W - 100 - (a - 2) * 60;
        int ex = W / 2 + (a - 1) * 24 - 12;
        for (int k = 0; k < 1500; k++) {
            int t = rng.below(1000);
            int x = sx + (ex - sx) * t / 1000 + rng.range(-22, 22);
            if (x < 0 || x >= W) continue;
            int y = near_h[x] + 8 + rng.below(24) + t * 60 / 1000;
            if (y >= H) continue;
            int s = rng.below(10) < 5 ? 1 : (rng.below(3) ? 0 : 2);
            p.set(x, y, uint8_t(kArmy + a * 3 + s));
        }
    }
    return write_bmp8(argv[1], p) ? 0 : 1;
}
