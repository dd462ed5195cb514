// qxmaps LIST OUTDIR: draws every map of the list as an 8-bit picture OUTDIR/maps/NAME.bmp (colour 0
// wall, colour 1 free) and, for maps with a texture of their own, the 32-colour picture
// OUTDIR/maptex/NAME.bmp painted to the map's size (16 wall and 16 floor colours).
//
// LIST lines: NAME WIDTH HEIGHT DESIGN SEED WALL FLOOR READABLE NAME...
// WALL and FLOOR are material names for the map's own texture, or "-" for none.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/paint.h"

namespace {

constexpr uint8_t WALL = 0, FREE = 1;

struct MapLine {
    std::string name, design, wall, floor, readable;
    int w = 0, h = 0;
    uint32_t seed = 1;
};

void frame(Picture &p, int t = 2) {
    p.fill_rect(0, 0, p.w - 1, t - 1, WALL);
    p.fill_rect(0, p.h - t, p.w - 1, p.h - 1, WALL);
    p.fill_rect(0, 0, t - 1, p.h - 1, WALL);
    p.fill_rect(p.w - t, 0, p.w - 1, p.h - 1, WALL);
}

// Components of free cells (8-connected, like the game's playability test); returns labels.
int label(const Picture &p, std::vector<int> &lab, std::vector<int> &sizes) {
    lab.assign(p.px.size(), -1);
    sizes.clear();
    std::vector<int> stack;
    for (int i = 0; i < int(p.px.size()); i++) {
        if (p.px[size_t(i)] != FREE || lab[size_t(i)] >= 0) continue;
        int id = int(sizes.size());
        sizes.push_back(0);
        stack.push_back(i);
        lab[size_t(i)] = id;
        while (!stack.empty()) {
            int c = stack.back();
            stack.pop_back();
            sizes[size_t(id)]++;
            int x = c % p.w, y = c / p.w;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int nx = x + dx, ny = y + dy;
                    if (!p.inside(nx, ny)) continue;
                    int n = ny * p.w + nx;
                    if (p.px[size_t(n)] == FREE && lab[size_t(n)] < 0) {
                        lab[size_t(n)] = id;
                        stack.push_back(n);
                    }
                }
        }
    }
    return int(sizes.size());
}

// Joins every free area of at least `min_size` cells to the largest one by digging a corridor of
// width `width` along the shortest way through the walls; smaller areas are filled.
void connect_all(Picture &p, int min_size, int width) {
    for (int round = 0; round < 200; round++) {
        std::vector<int> lab, sizes;
        int n = label(p, lab, sizes);
        if (n <= 1) return;
        int main_id = 0;
        for (int i = 1; i < n; i++)
            if (sizes[size_t(i)] > sizes[size_t(main_id)]) main_id = i;
        bool small_left = false;
        for (size_t i = 0; i < p.px.size(); i++)
            if (lab[i] >= 0 && lab[i] != main_id && sizes[size_t(lab[i])] < min_size) {
                p.px[i] = WALL;
                small_left = true;
            }
        if (small_left) continue;
        // Breadth-first search from the main area through everything to the nearest other area.
        std::vector<int> from(p.px.size(), -2), queue;
        for (size_t i = 0; i < p.px.size(); i++)
            if (lab[i] == main_id) { from[i] = -1; queue.push_back(int(i)); }
        int hit = -1;
        for (size_t q = 0; q < queue.size() && hit < 0; q++) {
            int c = queue[q], x = c % p.w, y = c / p.w;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto &dd : d) {
                int nx = x + dd[0], ny = y + dd[1];
                if (nx < 3 || ny < 3 || nx >= p.w - 3 || ny >= p.h - 3) continue;
                int nb = ny * p.w + nx;
                if (from[size_t(nb)] != -2) continue;
                from[size_t(nb)] = c;
                if (lab[size_t(nb)] >= 0) { hit = nb; break; }
                queue.push_back(nb);
            }
        }
        if (hit < 0) return;
        for (int c = hit; c >= 0 && lab[size_t(c)] != main_id; c = from[size_t(c)])
            p.fill_circle(c % p.w, c / p.w, width / 2, FREE);
        frame(p);
    }
}

// Fills every free cell that the game's test would not reach (it starts at the first free cell
// after walling the outer frame), so the picture shows exactly the packed map.
void keep_reachable(Picture &p) {
    frame(p, 1);
    std::vector<int> lab, sizes;
    label(p, lab, sizes);
    int first = -1;
    for (size_t i = 0; i < p.px.size() && first < 0; i++)
        if (p.px[i] == FREE) first = lab[i];
    for (size_t i = 0; i < p.px.size(); i++)
        if (p.px[i] == FREE && lab[i] != first) p.px[i] = WALL;
}

// Symmetry helpers: copy the drawn part onto the rest.
void mirror_x(Picture &p) {
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w / 2; x++) p.at(p.w - 1 - x, y) = p.at(x, y);
}
void mirror_y(Picture &p) {
    for (int y = 0; y < p.h / 2; y++)
        for (int x = 0; x < p.w; x++) p.at(x, p.h - 1 - y) = p.at(x, y);
}
void rotate_half(Picture &p) { // point symmetry: the left half turned by 180 degrees onto the right
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w / 2; x++) p.at(p.w - 1 - x, p.h - 1 - y) = p.at(x, y);
}

void rocks(Picture &p, Rng &r, int count, int rmin, int rmax) {
    for (int i = 0; i < count; i++) p.fill_circle(r.range(8, p.w - 9), r.range(8, p.h - 9), r.range(rmin, rmax), WALL);
}

int isqrt(int v) {
    int x = 0;
    while ((x + 1) * (x + 1) <= v) x++;
    return x;
}

// ---- designs ----

void d_open(Picture &p, Rng &r) { rocks(p, r, p.w * p.h / 5000, 2, 5); }

void d_meadow(Picture &p, Rng &r) {
    uint32_t s = r.next();
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++)
            if (fractal_noise(x, y, 32, 0, 0, s) > 178) p.at(x, y) = WALL;
}

void d_islands(Picture &p, Rng &r) { // rock islands in open water
    uint32_t s = r.next();
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++)
            if (fractal_noise(x, y, 64, 0, 0, s) > 160) p.at(x, y) = WALL;
}

void d_archipelago(Picture &p, Rng &r) { // land islands joined by narrow causeways
    uint32_t s = r.next();
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) p.at(x, y) = fractal_noise(x, y, 64, 0, 0, s) > 138 ? FREE : WALL;
    frame(p);
    connect_all(p, 300, 5);
}

void d_caves(Picture &p, Rng &r) {
    // Cellular caves grown on a grid of 4-pixel cells, then smoothed at full size.
    const int k = 4;
    Picture c((p.w + k - 1) / k, (p.h + k - 1) / k);
    for (auto &v : c.px) v = r.below(100) < 50 ? WALL : FREE;
    auto smooth = [](Picture &g, int iterations) {
        for (int it = 0; it < iterations; it++) {
            Picture q = g;
            for (int y = 1; y < g.h - 1; y++)
                for (int x = 1; x < g.w - 1; x++) {
                    int walls = 0;
                    for (int dy = -1; dy <= 1; dy++)
                        for (int dx = -1; dx <= 1; dx++) walls += g.at(x + dx, y + dy) == WALL;
                    q.at(x, y) = walls >= 5 ? WALL : FREE;
                }
            g = q;
        }
    };
    smooth(c, 5);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) p.at(x, y) = c.at(x / k, y / k);
    smooth(p, 3);
    frame(p);
    connect_all(p, 400, 7);
}

void d_rooms(Picture &p, Rng &r, int cols, int rows) {
    const int t = 3;
    for (int c = 1; c < cols; c++) {
        int x = c * p.w / cols;
        p.fill_rect(x - 1, 0, x - 2 + t, p.h - 1, WALL);
        for (int row = 0; row < rows; row++) { // a door into each neighbour
            int y0 = row * p.h / rows, y1 = (row + 1) * p.h / rows, d = r.range(10, 18);
            int y = r.range(y0 + 6, y1 - 6 - d);
            p.fill_rect(x - 1, y, x - 2 + t, y + d, FREE);
        }
    }
    for (int row = 1; row < rows; row++) {
        int y = row * p.h / rows;
        for (int c = 0; c < cols; c++) {
            int x0 = c * p.w / cols, x1 = (c + 1) * p.w / cols, d = r.range(10, 18);
            p.fill_rect(x0, y - 1, x1, y - 2 + t, WALL);
            int x = r.range(x0 + 6, x1 - 6 - d);
            p.fill_rect(x, y - 1, x + d, y - 2 + t, FREE);
        }
    }
}
void d_rooms12(Picture &p, Rng &r) { d_rooms(p, r, 4, 3); }
void d_rooms6(Picture &p, Rng &r) { d_rooms(p, r, 3, 2); }

// A maze on a grid of `cell`-pixel squares with walls `t` thick; `loops` per cent of the
// remaining walls are opened afterwards so that there is more than one way round.
void d_maze(Picture &p, Rng &r, int cell, int t, int loops) {
    int cw = (p.w - t) / cell, ch = (p.h - t) / cell;
    for (auto &c : p.px) c = WALL;
    std::vector<int> seen(size_t(cw * ch), 0), stack = {0};
    auto carve = [&](int cx, int cy) { p.fill_rect(t + cx * cell, t + cy * cell, (cx + 1) * cell - 1, (cy + 1) * cell - 1, FREE); };
    auto open = [&](int ax, int ay, int bx, int by) {
        int x0 = t + std::min(ax, bx) * cell, y0 = t + std::min(ay, by) * cell;
        int x1 = (std::max(ax, bx) + 1) * cell - 1, y1 = (std::max(ay, by) + 1) * cell - 1;
        p.fill_rect(x0, y0, x1, y1, FREE);
    };
    seen[0] = 1;
    carve(0, 0);
    while (!stack.empty()) {
        int c = stack.back(), cx = c % cw, cy = c / cw;
        int opts[4], n = 0;
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int k = 0; k < 4; k++) {
            int nx = cx + d[k][0], ny = cy + d[k][1];
            if (nx >= 0 && ny >= 0 && nx < cw && ny < ch && !seen[size_t(ny * cw + nx)]) opts[n++] = k;
        }
        if (!n) { stack.pop_back(); continue; }
        int k = opts[r.below(n)], nx = cx + d[k][0], ny = cy + d[k][1];
        seen[size_t(ny * cw + nx)] = 1;
        open(cx, cy, nx, ny);
        stack.push_back(ny * cw + nx);
    }
    for (int cy = 0; cy < ch; cy++)
        for (int cx = 0; cx < cw; cx++) {
            if (cx + 1 < cw && r.below(100) < loops) open(cx, cy, cx + 1, cy);
            if (cy + 1 < ch && r.below(100) < loops) open(cx, cy, cx, cy + 1);
        }
}
void d_labyrinth(Picture &p, Rng &r) { d_maze(p, r, 12, 3, 4); }
void d_great_maze(Picture &p, Rng &r) { d_maze(p, r, 16, 4, 12); }
void d_tight_maze(Picture &p, Rng &r) { d_maze(p, r, 9, 3, 8); }

void d_serpent(Picture &p, Rng &) { // one long corridor folded back and forth
    const int lanes = 6, t = 4, gap = 24;
    for (int i = 1; i < lanes; i++) {
        int y = i * p.h / lanes;
        if (i % 2) p.fill_rect(0, y - t / 2, p.w - 1 - gap, y + t / 2, WALL);
        else p.fill_rect(gap, y - t / 2, p.w - 1, y + t / 2, WALL);
    }
}

void d_spiral(Picture &p, Rng &) { // two interleaved spiral walls around an open centre
    int cx = p.w / 2, cy = p.h / 2, rmax = std::min(p.w, p.h) / 2 - 4;
    for (int arm = 0; arm < 2; arm++) {
        int px = -1, py = -1;
        for (int a = 0; a < 3 * 3600; a += 4) { // tenths of a degree, three turns
            int rad = 22 + (rmax - 22) * a / (3 * 3600);
            int ang = a + arm * 1800;
            // cosine and sine from the integer sine of the sound tool's kind, 0..3600 tenths
            auto isin = [](int t) {
                t %= 3600;
                if (t < 0) t += 3600;
                int deg = t / 10, neg = deg >= 180;
                if (neg) deg -= 180;
                int q = deg * (180 - deg);
                int s = 4 * q * 1024 / (40500 - q);
                return neg ? -s : s;
            };
            int x = cx + rad * isin(ang + 900) / 1024, y = cy + rad * isin(ang) / 1024;
            if (px >= 0) p.line(px, py, x, y, 4, WALL);
            px = x;
            py = y;
        }
    }
}

void d_duel(Picture &p, Rng &r) { // point-symmetric: fair between the two diagonal corners
    for (int i = 0; i < 8; i++) {
        int x = r.range(16, p.w / 2 - 10), y = r.range(10, p.h - 11);
        if (r.below(2)) p.fill_circle(x, y, r.range(5, 12), WALL);
        else p.fill_rect(x, y, x + r.range(6, 24), y + r.range(5, 20), WALL);
    }
    p.fill_rect(p.w / 2 - 3, p.h / 2 - 20, p.w / 2 - 1, p.h / 2 + 20, WALL);
    rotate_half(p);
}

void d_four(Picture &p, Rng &r) { // mirrored both ways: fair for the four corner armies
    for (int i = 0; i < 6; i++) {
        int x = r.range(14, p.w / 2 - 8), y = r.range(14, p.h / 2 - 8);
        if (r.below(2)) p.fill_circle(x, y, r.range(5, 11), WALL);
        else p.fill_rect(x, y, x + r.range(6, 22), y + r.range(4, 12), WALL);
    }
    p.fill_circle(p.w / 2, p.h / 2, 14, WALL);
    mirror_x(p);
    mirror_y(p);
    p.fill_circle(p.w / 2, p.h / 2, 6, FREE);
    p.fill_circle(p.w / 2, p.h / 2, 3, WALL);
}

// Six identical rooms, one around each army's start point, each joined to a central hall by a
// corridor of the same length: the middle rooms, nearer the hall, get a folded corridor.
void d_six(Picture &p, Rng &) {
    for (auto &c : p.px) c = WALL;
    const int W = p.w, H = p.h, rr = 26, cw = 8;
    p.fill_rect(W / 2 - 40, H / 2 - 14, W / 2 + 40, H / 2 + 14, FREE); // the hall
    for (int s = 0; s < 6; s++) {
        int sx = (s % 3 == 0) ? W / 6 : (s % 3 == 1) ? W / 2 : 5 * W / 6;
        int sy = s < 3 ? H / 4 : 3 * H / 4;
        p.fill_rect(sx - rr, sy - rr, sx + rr, sy + rr, FREE);
        int dir = s < 3 ? 1 : -1, edge = sy + dir * rr, hall = H / 2 - dir * 14;
        if (s % 3 != 1) {
            // corner rooms: down (or up) to the hall's level, then across to the hall
            int hx = s % 3 == 0 ? W / 2 - 40 : W / 2 + 40;
            p.line(sx, edge, sx, H / 2, cw, FREE);
            p.line(sx, H / 2, hx, H / 2, cw, FREE);
        } else {
            // middle rooms: the corridor splits round a block, each way as long as a corner's
            int corner_len = std::abs(H / 2 - (H / 4 + rr)) + (W / 2 - 40 - W / 6);
            int straight = std::abs(hall - edge);
            int fold = std::max(0, corner_len - straight) / 2;
            int y1 = edge + dir * (straight / 3), y2 = edge + dir * (2 * straight / 3);
            p.line(sx, edge, sx, y1, cw, FREE);
            p.line(sx - fold, y1, sx + fold, y1, cw, FREE);
            p.line(sx - fold, y1, sx - fold, y2, cw, FREE);
            p.line(sx + fold, y1, sx + fold, y2, cw, FREE);
            p.line(sx - fold, y2, sx + fold, y2, cw, FREE);
            p.line(sx, y2, sx, hall, cw, FREE);
        }
    }
    p.fill_rect(W / 2 - 8, H / 2 - 4, W / 2 + 8, H / 2 + 4, WALL); // a pillar in the hall
    mirror_x(p); // exactly alike, pixel for pixel
    mirror_y(p);
}

void d_cross(Picture &p, Rng &) {
    int a = p.w / 3, b = p.h / 3;
    for (int k = 0; k < 4; k++) {
        int x0 = (k & 1) ? p.w - a + 8 : 0, y0 = (k & 2) ? p.h - b + 8 : 0;
        p.fill_rect(x0, y0, x0 + a - 9, y0 + b - 9, WALL);
    }
    p.fill_circle(p.w / 2, p.h / 2, std::min(a, b) / 4, WALL);
}

void d_ring(Picture &p, Rng &) { // a round track about a great central pillar, with four spokes
    int cx = p.w / 2, cy = p.h / 2, R = std::min(cx, cy) - 2;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d > R * R || d < (R / 3) * (R / 3)) p.at(x, y) = WALL;
        }
    for (int k = 0; k < 4; k++) {
        int dx = (k == 0) - (k == 1), dy = (k == 2) - (k == 3);
        p.line(cx + dx * R / 2, cy + dy * R / 2, cx + dx * (R * 3 / 4), cy + dy * (R * 3 / 4), 5, WALL);
    }
}

void d_pillars(Picture &p, Rng &) {
    const int step = 28, s = 8;
    for (int y = step; y < p.h - step / 2; y += step)
        for (int x = step; x < p.w - step / 2; x += step) p.fill_rect(x - s / 2, y - s / 2, x + s / 2, y + s / 2, WALL);
}

void d_diagonals(Picture &p, Rng &r) {
    for (int k = -p.h; k < p.w; k += 26) {
        // the gap must fall inside the picture: rows where the stripe is on it
        int lo = std::max(8, -k + 8), hi = std::min(p.h - 30, p.w - k - 30);
        if (hi < lo) continue;
        int gap = r.range(lo, hi);
        for (int y = 0; y < p.h; y++) {
            if (y > gap && y < gap + 22) continue;
            for (int t = 0; t < 4; t++) p.set(k + y + t, y, WALL);
        }
    }
}

void d_fortress(Picture &p, Rng &) {
    int cx = p.w / 2, cy = p.h / 2;
    auto ring = [&](int hw, int hh, int t) {
        p.fill_rect(cx - hw, cy - hh, cx + hw, cy + hh, WALL);
        p.fill_rect(cx - hw + t, cy - hh + t, cx + hw - t, cy + hh - t, FREE);
    };
    ring(p.w * 3 / 8, p.h * 3 / 8, 10); // the moat
    ring(p.w / 4, p.h / 4, 5);          // the castle wall
    for (int k = 0; k < 4; k++) {        // bridges over the moat, gates in the wall
        int dx = (k == 0) - (k == 1), dy = (k == 2) - (k == 3);
        int bx = cx + dx * p.w * 3 / 8, by = cy + dy * p.h * 3 / 8;
        int gx = cx + dy * p.w / 8 + dx * p.w / 4, gy = cy + dx * p.h / 8 + dy * p.h / 4;
        p.fill_rect(bx - 7 - std::abs(dx) * 6, by - 7 - std::abs(dy) * 6, bx + 7 + std::abs(dx) * 6, by + 7 + std::abs(dy) * 6, FREE);
        p.fill_rect(gx - 5 - std::abs(dx) * 4, gy - 5 - std::abs(dy) * 4, gx + 5 + std::abs(dx) * 4, gy + 5 + std::abs(dy) * 4, FREE);
    }
    for (int k = 0; k < 4; k++) { // corner towers of the castle
        int tx = cx + ((k & 1) ? 1 : -1) * p.w / 4, ty = cy + ((k & 2) ? 1 : -1) * p.h / 4;
        p.fill_circle(tx, ty, 9, WALL);
    }
    p.fill_rect(cx - 10, cy - 10, cx + 10, cy + 10, WALL); // the keep
}

void d_river(Picture &p, Rng &r) { // a winding river from top to bottom, three bridges
    int x = p.w / 2;
    std::vector<int> xs(size_t(p.h));
    for (int y = 0; y < p.h; y++) {
        x += r.range(-1, 1);
        x = std::max(p.w / 3, std::min(2 * p.w / 3, x));
        xs[size_t(y)] = x;
    }
    for (int y = 0; y < p.h; y++) p.fill_rect(xs[size_t(y)] - 12, y, xs[size_t(y)] + 12, y, WALL);
    for (int k = 1; k <= 3; k++) {
        int y = k * p.h / 4;
        p.fill_rect(xs[size_t(y)] - 14, y - 6, xs[size_t(y)] + 14, y + 6, FREE);
    }
    rocks(p, r, 10, 3, 6);
}

void d_target(Picture &p, Rng &r) { // concentric rings, each with gaps, the gaps turning
    int cx = p.w / 2, cy = p.h / 2, R = std::min(cx, cy);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            for (int ring = 1; ring <= 4; ring++) {
                int rr = R * ring / 5;
                if (d2 >= rr * rr && d2 < (rr + 4) * (rr + 4)) p.at(x, y) = WALL;
            }
        }
    for (int ring = 1; ring <= 4; ring++) {
        int rr = R * ring / 5 + 2, gaps = 2 + ring % 2;
        for (int g = 0; g < gaps; g++) {
            int side = (g + ring + int(r.below(2))) % 4;
            int dx = (side == 0) - (side == 1), dy = (side == 2) - (side == 3);
            p.fill_circle(cx + dx * rr, cy + dy * rr, 9, FREE);
        }
    }
}

void d_comb(Picture &p, Rng &) { // teeth from above and below, in turn
    const int pitch = 24, t = 5;
    for (int x = pitch, k = 0; x < p.w - pitch / 2; x += pitch, k++) {
        if (k % 2) p.fill_rect(x, 0, x + t, p.h * 2 / 3, WALL);
        else p.fill_rect(x, p.h / 3, x + t, p.h - 1, WALL);
    }
}

void d_tiny(Picture &p, Rng &) { p.fill_rect(p.w / 2 - 5, p.h / 2 - 4, p.w / 2 + 5, p.h / 2 + 4, WALL); }

void d_honeycomb(Picture &p, Rng &r) { // hexagonal cells, a door in every side
    const int s = 22; // cell radius
    int dx = s * 3 / 2, dy = s * 1732 / 1000;
    struct C { int x, y; };
    std::vector<C> centres;
    for (int i = 0; i * dx < p.w + s; i++)
        for (int j = 0; j * dy < p.h + s; j++) centres.push_back({i * dx, j * dy + (i % 2) * dy / 2});
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            int best = 1 << 30, second = 1 << 30;
            for (const C &c : centres) {
                int d = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
                if (d < best) { second = best; best = d; }
                else if (d < second) second = d;
            }
            // on the border between two cells when the distances are nearly equal
            if (isqrt(second) - isqrt(best) < 5) p.at(x, y) = WALL;
        }
    for (size_t a = 0; a < centres.size(); a++)
        for (size_t b = a + 1; b < centres.size(); b++) {
            int ddx = centres[b].x - centres[a].x, ddy = centres[b].y - centres[a].y;
            if (ddx * ddx + ddy * ddy > dy * dy + 8) continue;
            if (r.below(100) < 55) p.fill_circle((centres[a].x + centres[b].x) / 2, (centres[a].y + centres[b].y) / 2, 5, FREE);
        }
    frame(p);
    connect_all(p, 200, 6); // cells whose every door stayed shut get one
}

void d_zebra(Picture &p, Rng &r) {
    for (int x = 20; x < p.w - 16; x += 20) {
        int gap = r.range(10, p.h - 40);
        p.fill_rect(x, 0, x + 5, gap, WALL);
        p.fill_rect(x, gap + 24, x + 5, p.h - 1, WALL);
    }
}

void d_star(Picture &p, Rng &) { // six spokes from an open centre; mirrored both ways
    int cx = p.w / 2, cy = p.h / 2, R = std::min(cx, cy) - 6;
    const int ends[6][2] = {{1000, 0}, {500, 866}, {-500, 866}, {-1000, 0}, {-500, -866}, {500, -866}};
    for (auto &e : ends)
        p.line(cx + e[0] * R / 3000, cy + e[1] * R / 3000, cx + e[0] * R * 5 / 6000, cy + e[1] * R * 5 / 6000, 6, WALL);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            int ax = std::abs(x - cx), ay = std::abs(y - cy);
            if (ax + ay > R * 13 / 10) p.at(x, y) = WALL; // cut the corners off
        }
    mirror_x(p);
    mirror_y(p);
}

void d_octagon(Picture &p, Rng &) {
    int cx = p.w / 2, cy = p.h / 2, R = std::min(cx, cy) - 3;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            int ax = std::abs(x - cx), ay = std::abs(y - cy);
            if (ax > R || ay > R || ax + ay > R * 14 / 10) p.at(x, y) = WALL;
        }
    for (int k = 0; k < 4; k++) {
        int sx = (k & 1) ? 1 : -1, sy = (k & 2) ? 1 : -1;
        p.fill_rect(cx + sx * R / 3, cy + sy * R / 3, cx + sx * (R / 3 + 14), cy + sy * (R / 3 + 14), WALL);
    }
    p.fill_circle(cx, cy, 8, WALL);
    mirror_x(p);
    mirror_y(p);
}

void d_mirror(Picture &p, Rng &r) { // rooms along both sides of a long hall, mirrored left-right
    int hall = p.h / 2;
    for (int x = 0; x < p.w / 2; x += 40) {
        p.fill_rect(x, hall - 22, x + 3, 0, WALL);
        p.fill_rect(x, hall + 22, x + 3, p.h - 1, WALL);
        int d = r.range(8, 16);
        p.fill_rect(x + 4, hall - 24, x + 36, hall - 21, WALL);
        p.fill_rect(x + 12, hall - 24, x + 12 + d, hall - 21, FREE);
        p.fill_rect(x + 4, hall + 21, x + 36, hall + 24, WALL);
        p.fill_rect(x + 12, hall + 21, x + 12 + d, hall + 24, FREE);
    }
    mirror_x(p);
    mirror_y(p);
}

void d_bars(Picture &p, Rng &r) { // short walls in staggered rows
    for (int y = 16, row = 0; y < p.h - 10; y += 18, row++)
        for (int x = (row % 2) * 20 + 6; x < p.w - 10; x += 40) p.fill_rect(x, y, x + 22 + r.below(6), y + 3, WALL);
}

void d_lakes(Picture &p, Rng &r) { // open land with round lakes
    for (int i = 0; i < p.w * p.h / 6000; i++) p.fill_circle(r.range(20, p.w - 21), r.range(20, p.h - 21), r.range(8, 22), WALL);
}

using Design = void (*)(Picture &, Rng &);
const std::map<std::string, Design> &designs() {
    static const std::map<std::string, Design> d = {
        {"open", d_open},         {"meadow", d_meadow},         {"islands", d_islands},   {"archipelago", d_archipelago},
        {"caves", d_caves},       {"rooms12", d_rooms12},       {"rooms6", d_rooms6},     {"labyrinth", d_labyrinth},
        {"great_maze", d_great_maze}, {"tight_maze", d_tight_maze}, {"serpent", d_serpent}, {"spiral", d_spiral},
        {"duel", d_duel},         {"four", d_four},             {"six", d_six},           {"cross", d_cross},
        {"ring", d_ring},         {"pillars", d_pillars},       {"diagonals", d_diagonals}, {"fortress", d_fortress},
        {"river", d_river},       {"target", d_target},         {"comb", d_comb},         {"tiny", d_tiny},
        {"honeycomb", d_honeycomb}, {"zebra", d_zebra},         {"star", d_star},         {"octagon", d_octagon},
        {"mirror", d_mirror},     {"bars", d_bars},             {"lakes", d_lakes},
    };
    return d;
}

bool parse_list(const std::string &text, std::vector<MapLine> &out) {
    std::istringstream in(text);
    std::string line;
    int ln = 0;
    while (std::getline(in, line)) {
        ln++;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        MapLine s;
        if (!(ls >> s.name >> s.w >> s.h >> s.design >> s.seed >> s.wall >> s.floor)) {
            std::fprintf(stderr, "maps: line %d: expected NAME W H DESIGN SEED WALL FLOOR NAME\n", ln);
            return false;
        }
        std::getline(ls, s.readable);
        size_t a = s.readable.find_first_not_of(" \t");
        s.readable = a == std::string::npos ? "" : s.readable.substr(a);
        if (s.readable.empty() || s.readable.size() > 32 || s.name.size() > 16 || s.w < 16 || s.h < 16 || s.w > 1024 ||
            s.h > 1024 || !designs().count(s.design) || ((s.wall == "-") != (s.floor == "-"))) {
            std::fprintf(stderr, "maps: line %d: bad map '%s'\n", ln, s.name.c_str());
            return false;
        }
        out.push_back(s);
    }
    return !out.empty();
}

// The map's own texture: wall and floor materials painted to the map's size, 16 colours each,
// with the floor shaded beside the walls and the wall edges lit, so the map reads in relief.
Picture paint_maptex(const Picture &m, const MapLine &s) {
    Picture wall, floor, out(m.w, m.h);
    paint_material(s.wall, m.w, m.h, false, s.seed * 31u + 1, wall);
    paint_material(s.floor, m.w, m.h, false, s.seed * 31u + 2, floor);
    for (int i = 0; i < 16; i++) {
        out.pal[size_t(i)] = wall.pal[size_t(i * 2 + 1)];
        out.pal[size_t(16 + i)] = floor.pal[size_t(i * 2 + 1)];
    }
    for (auto it = out.pal.begin() + 32; it != out.pal.end(); ++it) *it = {63, 63, 63};
    auto is_wall = [&](int x, int y) { return !m.inside(x, y) || m.at(x, y) == WALL; };
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            if (is_wall(x, y)) {
                int v = wall.at(x, y) / 2;
                if (!is_wall(x + 1, y + 1) || !is_wall(x, y + 1)) v += 3; // lit edge towards the floor
                out.at(x, y) = uint8_t(std::min(15, v));
            } else {
                int v = floor.at(x, y) / 2;
                if (is_wall(x - 1, y - 1) || is_wall(x, y - 1) || is_wall(x - 1, y)) v -= 4; // shadow
                else if (is_wall(x - 2, y - 2)) v -= 2;
                out.at(x, y) = uint8_t(16 + std::max(0, v));
            }
        }
    return out;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qxmaps LIST OUTDIR\n");
        return 2;
    }
    std::string text, out = argv[2];
    std::vector<MapLine> lines;
    if (!read_text(argv[1], text) || !parse_list(text, lines)) return 1;
    for (const MapLine &s : lines) {
        Picture p(s.w, s.h, FREE);
        p.pal[0] = {0, 0, 0};
        for (size_t i = 1; i < p.pal.size(); i++) p.pal[i] = {63, 63, 63};
        Rng rng(s.seed * 2654435761u + 12345u);
        designs().at(s.design)(p, rng);
        frame(p);
        keep_reachable(p);
        if (!write_bmp8(out + "/maps/" + s.name + ".bmp", p)) return 1;
        if (s.wall != "-") {
            Picture t = paint_maptex(p, s);
            if (!write_bmp8(out + "/maptex/" + s.name + ".bmp", t)) return 1;
        }
    }
    return 0;
}
