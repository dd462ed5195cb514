/*
 * Paints named materials as palette pictures from hashed noise, so the same name, size and seed
 * give the same result. paint_material looks up a painter in kMaterials and gives it a Ctx; the
 * painter fills palette entries with ramp and records a shade and a ramp for each pixel through
 * put. Only when all shades are known can quantize stretch them over their ramps and write
 * indices, after which make_distinct separates equal colours. For tiling, the noise wraps at the
 * picture size carried in wx and wy, where 0 means no wrap.
 */
#include "tools/paint.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Relies on unsigned arithmetic, which wraps on overflow. It keeps no state, so a grid point gets
// the same value from whichever pixel asks.
uint32_t hash3(uint32_t x, uint32_t y, uint32_t s) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ s * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Flat at both ends, which hides the noise grid: 64 gives 40, 128 gives 128, 256 gives 256.
int smooth(int t) { return t * t * (768 - 2 * t) / 65536; } // 0..256 -> 0..256, eased

int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// 32 colours along key colours spread evenly over the entries first..last.
void ramp(Picture &p, int first, int last, const std::vector<Rgb6> &keys) {
    int n = last - first;
    for (int i = 0; i <= n; i++) {
        // pos counts in 1/256 of the gap between two keys. With 32 entries and 5 keys, entry 31
        // gets 1024; k is held at 3, so f is 256 and the last key is hit exactly.
        int pos = n ? i * int(keys.size() - 1) * 256 / n : 0;
        int k = std::min(pos / 256, int(keys.size()) - 2), f = pos - k * 256;
        // Must come before the keys are indexed, since k is -1 when there is a single key.
        if (keys.size() == 1) { p.pal[size_t(first + i)] = keys[0]; continue; }
        const Rgb6 &a = keys[size_t(k)], &b = keys[size_t(k + 1)];
        p.pal[size_t(first + i)] = {uint8_t(a.r + (b.r - a.r) * f / 256), uint8_t(a.g + (b.g - a.g) * f / 256),
                                    uint8_t(a.b + (b.b - a.b) * f / 256)};
    }
}

struct Ctx {
    int w, h, wx, wy;
    uint32_t seed;
    // What the painter put at each pixel: a shade 0..255 on the ramp of entries first..last.
    std::vector<int> value, first, last;
    // Painters may overshoot, as v is clamped here, but x and y must lie inside the picture. lo
    // also identifies the ramp for quantize, so all pixels of a ramp must pass the same one.
    void put(int x, int y, int v, int lo, int hi) {
        size_t i = size_t(y) * size_t(w) + size_t(x);
        value[i] = clamp(v, 0, 255);
        first[i] = lo;
        last[i] = hi;
    }
    // A different salt gives an unrelated layer at the same place, so a painter can combine
    // several without visible echoes.
    int fbm(int x, int y, int cell, uint32_t salt) const { return fractal_noise(x, y, cell, wx, wy, seed + salt); }
    int val(int x, int y, int cell, uint32_t salt) const { return value_noise(x, y, cell, wx, wy, seed + salt); }
    // Distance to the nearest and second nearest of jittered points on a grid of `cell` (periodic).
    void cells(int x, int y, int cell, int &d1, int &d2, uint32_t &id) const {
        int cx = x / cell, cy = y / cell;
        // Number of grid cells before the pattern repeats. When wrapping, the picture must be at
        // least one cell wide and high, or the remainder below would divide by zero.
        int ncx = wx ? wx / cell : 1 << 20, ncy = wy ? wy / cell : 1 << 20;
        d1 = d2 = 1 << 30;
        id = 0;
        for (int j = -1; j <= 1; j++)
            for (int i = -1; i <= 1; i++) {
                int gx = cx + i, gy = cy + j;
                // Only the hash uses the wrapped cell; the point's position keeps gx and gy, so it
                // stays beside the pixel. With 8 columns, column -1 takes the hash of column 7.
                uint32_t hx = uint32_t((gx % ncx + ncx) % ncx), hy = uint32_t((gy % ncy + ncy) % ncy);
                uint32_t hsh = hash3(hx, hy, seed + 99);
                int px = gx * cell + int(hsh % uint32_t(cell)), py = gy * cell + int((hsh >> 8) % uint32_t(cell));
                int d = (px - x) * (px - x) + (py - y) * (py - y);
                // d1 and d2 are squared distances, so callers take roots. id is the nearest
                // point's hash, equal over its whole cell, which lets a painter shade each stone
                // as one.
                if (d < d1) { d2 = d1; d1 = d; id = hsh; }
                else if (d < d2) d2 = d;
            }
    }
};

int isqrt(int v) {
    int r = 0;
    while ((r + 1) * (r + 1) <= v) r++;
    return r;
}

// Triangle wave 0..255..0 of period 256 (a cheap stand-in for a sine in grain and ripples).
int tri(int v) {
    // The mask also folds negative input into range: -1 becomes 255 and gives 0. The peak is 254,
    // at 127 and 128.
    v &= 255;
    return v < 128 ? v * 2 : (255 - v) * 2;
}

void stone(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{6, 6, 7}, {20, 20, 22}, {34, 33, 32}, {46, 45, 42}, {56, 55, 52}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int d1, d2;
            uint32_t id;
            c.cells(x, y, 16, d1, d2, id);
            int edge = isqrt(d2) - isqrt(d1); // distance to the joint
            int v = 110 + int(id % 60) + (c.fbm(x, y, 8, 1) - 128) / 2;
            // The darkening fades out over five steps: 120 at edge 0, 72 at edge 2, nothing from 5
            // on. The next line then replaces edge 0 with mortar.
            v -= std::max(0, 5 - edge) * 24;
            if (edge < 1) v = 20 + c.val(x, y, 2, 3) / 8;
            c.put(x, y, v, 0, 31);
        }
}

void brick(Ctx &c, Picture &p) {
    ramp(p, 0, 23, {{18, 6, 4}, {34, 12, 7}, {46, 20, 12}, {54, 30, 20}});
    ramp(p, 24, 31, {{22, 21, 19}, {40, 38, 35}});
    const int bw = 16, bh = 8;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            // Odd rows shift by half a brick, 8 pixels.
            int row = y / bh, off = (row % 2) * bw / 2;
            int bx = (x + off) % bw, by = y % bh;
            if (bx == 0 || by == 0) {
                c.put(x, y, c.fbm(x, y, 4, 5), 24, 31);
                continue;
            }
            // The column wraps so that a brick cut by the right edge has the same shade as its
            // other half on the left. At width 64, x = 60 in row 1 gives column 4, which becomes
            // 0.
            uint32_t id = hash3(uint32_t(((x + off) / bw) % (c.w / bw)), uint32_t(row), c.seed);
            int v = 70 + int(id % 90) + (c.fbm(x, y, 8, 7) - 128) / 2;
            // Light from the upper left: the top and left rims are raised, the bottom and right
            // ones lowered. Where both meet in a corner they cancel.
            if (bx == 1 || by == 1) v += 30;
            if (bx == bw - 1 || by == bh - 1) v -= 30;
            c.put(x, y, v, 0, 23);
        }
}

void wood(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{12, 6, 2}, {26, 14, 6}, {38, 23, 11}, {48, 32, 17}, {55, 40, 24}});
    const int plank = 16;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int pl = y / plank, py = y % plank;
            uint32_t id = hash3(uint32_t(pl), 7, c.seed);
            // py * 40 gives a grain line about every six rows, and the noise bends it. The plank
            // number in the salt and id in the phase keep neighbouring planks from lining up.
            int grain = tri((py * 40 + c.fbm(x, y, 16, uint32_t(pl) * 13) * 3 + int(id % 256)) & 1023);
            int v = 80 + grain / 2 + int(id % 50) - 25 + (c.val(x, y, 2, 9) - 128) / 8;
            if (py == 0) v = 10;
            if (py == 1) v -= 40;
            c.put(x, y, v, 0, 31);
        }
}

void grass(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{4, 12, 3}, {10, 24, 6}, {18, 36, 9}, {28, 46, 14}, {42, 54, 22}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int v = c.fbm(x, y, 16, 11) / 2 + c.val(x, y, 2, 12) / 2;
            uint32_t h = hash3(uint32_t(x), uint32_t(y), c.seed + 5);
            // About one pixel in 13 is lightened and one in 17 darkened; a hash divisible by both
            // is left unchanged.
            if (h % 13 == 0) v += 60; // blades catching light
            if (h % 17 == 0) v -= 60;
            c.put(x, y, v, 0, 31);
        }
}

void water(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{2, 8, 20}, {5, 16, 32}, {10, 26, 42}, {22, 40, 52}, {44, 56, 62}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int n1 = c.fbm(x, y, 32, 21), n2 = c.fbm(x + 17, y + 5, 16, 22);
            // The shifted coordinates may pass the picture's edge; value_noise wraps its grid
            // points, so the layer still tiles.
            int band = std::abs(n1 - n2); // thin bright lines where two layers cross: caustics
            int v = 70 + n1 / 3 + std::max(0, 40 - band) * 3;
            c.put(x, y, v, 0, 31);
        }
}

void sand(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{34, 26, 14}, {46, 37, 22}, {54, 46, 30}, {60, 54, 40}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            // Eight whole ripples fit the height, so top and bottom meet when tiled. At height 64
            // the phase grows by 256 every 8 rows.
            int ripple = tri((y * 256 * 4 / std::max(1, c.h) * 2 + c.fbm(x, y, 32, 31) * 2) & 255);
            int v = 60 + ripple / 3 + c.fbm(x, y, 16, 32) / 4 + (int(hash3(uint32_t(x), uint32_t(y), c.seed) % 50) - 25);
            c.put(x, y, v, 0, 31);
        }
}

void metal(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{8, 9, 11}, {22, 24, 27}, {34, 36, 40}, {46, 48, 52}, {58, 60, 62}});
    const int plate = 32;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int px = x % plate, py = y % plate;
            // Dividing y by 8 stretches the noise downwards, so the brushing shows as vertical
            // streaks.
            int v = 120 + (c.val(x, y / 8, 2, 41) - 128) / 3 + (c.fbm(x, y, 32, 42) - 128) / 3; // brushed
            if (px == 0 || py == 0) v = 30;
            else if (px == 1 || py == 1) v = 190;
            else if (px == plate - 1 || py == plate - 1) v = 60;
            for (int k = 0; k < 4; k++) { // rivets in the corners
                int rx = (k & 1) ? plate - 5 : 4, ry = (k & 2) ? plate - 5 : 4;
                int d = (px - rx) * (px - rx) + (py - ry) * (py - ry);
                // A rivet is brighter towards the upper left: its centre is 200, the pixel at (1,
                // 1) from it 140. The ring just outside is dark. This runs after the plate edges
                // so that rivets lie on top.
                if (d <= 3) v = 200 - (px - rx + py - ry) * 30;
                else if (d <= 5) v = 50;
            }
            c.put(x, y, v, 0, 31);
        }
}

void lava(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{6, 2, 2}, {22, 4, 2}, {44, 10, 2}, {60, 30, 4}, {63, 54, 20}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int d1, d2;
            uint32_t id;
            c.cells(x, y, 16, d1, d2, id);
            int edge = isqrt(d2) - isqrt(d1);
            int crust = 50 + c.fbm(x, y, 8, 51) / 4;
            // Cracks glow where two cells are almost equally near, losing 40 per step away from
            // the joint; from edge 3 on the cooler crust takes over.
            int v = edge < 3 ? 255 - edge * 40 - c.val(x, y, 4, 52) / 8 : crust;
            c.put(x, y, v, 0, 31);
        }
}

void marble(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{24, 24, 28}, {40, 40, 44}, {52, 52, 55}, {60, 60, 62}, {63, 63, 63}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            // Each axis adds one full period of 256 across the picture, so the diagonal veins join
            // at opposite edges. The noise bends them.
            int t = (x * 256 / c.w + y * 256 / c.h) + c.fbm(x, y, 32, 61) * 2;
            int vein = tri(t & 255);
            // Only the low part of the wave darkens: a vein value of 30 takes off 120, while 90
            // and above takes off nothing.
            int v = 255 - std::max(0, 90 - vein) * 2 - c.fbm(x, y, 8, 62) / 6;
            c.put(x, y, v, 0, 31);
        }
}

void ice(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{14, 26, 40}, {30, 44, 56}, {44, 54, 61}, {56, 61, 63}, {63, 63, 63}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int d1, d2;
            uint32_t id;
            c.cells(x, y, 32, d1, d2, id);
            int edge = isqrt(d2) - isqrt(d1);
            int v = 130 + c.fbm(x, y, 16, 71) / 3 + int(id % 40);
            // A white crack with a dark line beside it; edge is whole, so these are the values 0
            // and 1.
            if (edge < 1) v = 255;
            else if (edge < 2) v -= 70;
            c.put(x, y, v, 0, 31);
        }
}

void moss(Ctx &c, Picture &p) {
    ramp(p, 0, 15, {{8, 8, 8}, {24, 24, 23}, {40, 39, 37}});
    ramp(p, 16, 31, {{6, 14, 4}, {16, 30, 8}, {32, 44, 14}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int rock = c.fbm(x, y, 16, 81), m = c.fbm(x, y, 32, 82);
            // Moss starts at its darkest on the threshold and brightens as m rises, which gives
            // the patches a shaded rim.
            if (m > 140) c.put(x, y, (m - 140) * 2 + c.val(x, y, 2, 83) / 3, 16, 31);
            else c.put(x, y, rock, 0, 15);
        }
}

void tiles(Ctx &c, Picture &p) {
    ramp(p, 0, 15, {{8, 14, 30}, {16, 26, 46}, {30, 40, 58}});
    ramp(p, 16, 31, {{40, 40, 42}, {54, 54, 56}, {63, 63, 63}});
    const int t = 16;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int tx = x % t, ty = y % t;
            bool dark = ((x / t) + (y / t)) % 2;
            int v = 150 + (c.val(x, y, 8, 91) - 128) / 4;
            // Joints share the light tiles' ramp. As 0 is the lowest shade there, quantize gives
            // them entry 16, and the tiles take brighter ones.
            if (tx == 0 || ty == 0) { c.put(x, y, 0, 16, 31); continue; }
            if (tx == 1 || ty == 1) v += 60;
            if (tx == t - 1 || ty == t - 1) v -= 60;
            if (dark) c.put(x, y, v, 0, 15); else c.put(x, y, v, 16, 31);
        }
}

void dirt(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{10, 6, 3}, {22, 14, 8}, {32, 22, 13}, {42, 31, 20}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int v = c.fbm(x, y, 16, 101) / 2 + c.val(x, y, 2, 102) / 3;
            uint32_t h = hash3(uint32_t(x), uint32_t(y), c.seed + 9);
            if (h % 29 == 0) v += 90; // pebbles
            c.put(x, y, v, 0, 31);
        }
}

void snow(Ctx &c, Picture &p) {
    ramp(p, 0, 31, {{34, 40, 50}, {48, 52, 58}, {58, 60, 63}, {63, 63, 63}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int v = 100 + c.fbm(x, y, 32, 111) / 2 + c.val(x, y, 2, 112) / 8;
            if (hash3(uint32_t(x), uint32_t(y), c.seed + 3) % 41 == 0) v = 255; // glitter
            c.put(x, y, v, 0, 31);
        }
}

void rust(Ctx &c, Picture &p) {
    ramp(p, 0, 15, {{10, 5, 3}, {30, 14, 6}, {46, 24, 10}});
    ramp(p, 16, 31, {{20, 22, 24}, {34, 36, 38}, {46, 48, 50}});
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            int r = c.fbm(x, y, 16, 121);
            int v = 128 + (c.val(x, y / 4, 2, 122) - 128) / 3;
            // The noise r decides where rust covers the metal, and its excess over 150 sets the
            // shade: 180 gives 90.
            if (r > 150) c.put(x, y, (r - 150) * 3, 0, 15);
            else c.put(x, y, v, 16, 31);
        }
}

// Spreads each ramp's shades over all of its entries (from its darkest to its brightest pixel),
// so that a texture uses its 32 colours, then writes the indices.
void quantize(const Ctx &c, Picture &p) {
    // Indexed by a ramp's first entry. The starting values lie outside 0..255, so the first pixel
    // of a ramp replaces both; ramps without pixels are never read below.
    std::vector<int> lo(32, 256), hi(32, -1);
    for (size_t i = 0; i < c.value.size(); i++) {
        lo[size_t(c.first[i])] = std::min(lo[size_t(c.first[i])], c.value[i]);
        hi[size_t(c.first[i])] = std::max(hi[size_t(c.first[i])], c.value[i]);
    }
    for (size_t i = 0; i < c.value.size(); i++) {
        // The + 1 in range keeps the brightest pixel inside the ramp and avoids dividing by zero
        // on a flat one. With shades 50 to 249 on 32 entries, 50 gives 0, 150 gives 16 and 249
        // gives 31.
        int f = c.first[i], n = c.last[i] - f + 1, a = lo[size_t(f)], range = hi[size_t(f)] - a + 1;
        p.px[i] = uint8_t(f + (c.value[i] - a) * n / range);
    }
}

// Neighbouring ramp entries may round to the same colour; nudge them apart so that the 32
// entries are 32 colours.
void make_distinct(Picture &p) {
    // Compares each entry with the earlier ones only, which are already settled. A second {63, 63,
    // 63} becomes {63, 63, 62}; further tries change green, then red, then blue again. Pixel
    // indices stay as they are.
    for (int i = 1; i < 32; i++)
        for (int tries = 0; tries < 64; tries++) {
            bool dup = false;
            for (int j = 0; j < i; j++)
                if (p.pal[size_t(i)].r == p.pal[size_t(j)].r && p.pal[size_t(i)].g == p.pal[size_t(j)].g &&
                    p.pal[size_t(i)].b == p.pal[size_t(j)].b)
                    dup = true;
            if (!dup) break;
            Rgb6 &c = p.pal[size_t(i)];
            uint8_t &ch = tries % 3 == 0 ? c.b : tries % 3 == 1 ? c.g : c.r;
            ch = uint8_t(ch < 63 ? ch + 1 : ch - 1);
        }
}

struct Entry {
    const char *name;
    void (*fn)(Ctx &, Picture &);
};
// Both the lookup in paint_material and the list from material_names read this table, so a new
// painter needs only a row here.
const Entry kMaterials[] = {
    {"stone", stone}, {"brick", brick}, {"wood", wood},     {"grass", grass}, {"water", water},
    {"sand", sand},   {"metal", metal}, {"lava", lava},     {"marble", marble}, {"ice", ice},
    {"moss", moss},   {"tiles", tiles}, {"dirt", dirt},     {"snow", snow},   {"rust", rust},
};

} // namespace

// Blends the hashes of the four surrounding grid points with eased weights. x and y must not be
// negative, or the fractions would be negative too.
int value_noise(int x, int y, int cell, int wrap_x, int wrap_y, uint32_t seed) {
    int cx = x / cell, cy = y / cell;
    int fx = (x % cell) * 256 / cell, fy = (y % cell) * 256 / cell;
    // Taking grid indices modulo these counts makes the far side of the last cell reuse the first
    // column or row. This closes the seam when the wrap size is a multiple of cell.
    int nx = wrap_x ? std::max(1, wrap_x / cell) : 1 << 24, ny = wrap_y ? std::max(1, wrap_y / cell) : 1 << 24;
    auto v = [&](int i, int j) { return int(hash3(uint32_t(i % nx), uint32_t(j % ny), seed) & 255); };
    int sx = smooth(fx), sy = smooth(fy);
    int top = v(cx, cy) * (256 - sx) + v(cx + 1, cy) * sx;
    int bot = v(cx, cy + 1) * (256 - sx) + v(cx + 1, cy + 1) * sx;
    // The two weights each sum to 256, so the shift by 16 brings the result back to 0..255.
    return (top * (256 - sy) + bot * sy) >> 16;
}

int fractal_noise(int x, int y, int cell, int wrap_x, int wrap_y, uint32_t seed) {
    int sum = 0, weight = 0, wgt = 256;
    // Cell 16 adds layers of 16, 8, 4 and 2 with weights 256, 128, 64 and 32. The layer's cell
    // size goes into the seed so that layers differ. A cell below 2 adds none and yields the
    // middle value 128.
    for (int c = cell; c >= 2; c /= 2, wgt /= 2) {
        sum += value_noise(x, y, c, wrap_x, wrap_y, seed + uint32_t(c)) * wgt;
        weight += wgt;
    }
    int v = weight ? sum / weight : 128;
    return clamp((v - 128) * 3 / 2 + 128, 0, 255); // stretch: averaging octaves flattens contrast
}

const std::vector<std::string> &material_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Entry &e : kMaterials) n.push_back(e.name);
        return n;
    }();
    return names;
}

// An unknown name returns false and leaves out untouched.
bool paint_material(const std::string &name, int w, int h, bool tile, uint32_t seed, Picture &out) {
    for (const Entry &e : kMaterials)
        if (name == e.name) {
            out = Picture(w, h);
            // Painters set entries 0 to 31 only; the rest of the palette stays white.
            for (auto &c : out.pal) c = {63, 63, 63};
            Ctx c{w, h, tile ? w : 0, tile ? h : 0, seed, {}, {}, {}};
            c.value.assign(size_t(w) * size_t(h), 0);
            c.first.assign(c.value.size(), 0);
            c.last.assign(c.value.size(), 31);
            e.fn(c, out);
            quantize(c, out);
            make_distinct(out);
            return true;
        }
    return false;
}
