// qxfont GLYPHS OUTDIR: draws the game's two colour fonts as grid pictures the datafile tool grabs as
// FONT objects, the three mouse pointers and the font palette (entries 1-17 are the menus' colours).
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools/picture.h"

namespace {

constexpr int kRows = 9;        // glyph design height: 7 for capitals, 2 for descenders
constexpr uint8_t kBorder = 255; // grid separator colour of the library's font grabber
constexpr uint8_t kFace = 1, kFaceLow = 2, kShadow = 3;

struct Glyph {
    int w = 0;
    std::vector<std::string> rows;
    bool ink(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < kRows && rows[size_t(y)][size_t(x)] == '#'; }
};

// The font palette: 0 black, 1-3 text, 4-7 pointers, 8-15 spare accents, 16 menu background, 17 menu
// foreground. Only 1-17 reach the game.
void font_palette(std::array<Rgb6, 256> &pal) {
    static const Rgb6 kColours[18] = {
        {0, 0, 0},    {63, 63, 63}, {52, 56, 63}, {3, 3, 9},    {2, 2, 5},    {63, 63, 63},
        {42, 46, 56}, {63, 50, 14}, {40, 44, 52}, {63, 52, 16}, {60, 20, 14}, {22, 54, 24},
        {20, 40, 63}, {32, 33, 38}, {16, 17, 22}, {50, 50, 54}, {4, 6, 16},   {44, 52, 63},
    };
    for (int i = 0; i < 256; i++) pal[size_t(i)] = i < 18 ? kColours[i] : Rgb6{63, 0, 63};
}

bool parse_glyphs(const std::string &text, std::vector<Glyph> &glyphs) {
    std::istringstream in(text);
    std::string line;
    int expect = 32;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("= ", 0) != 0) {
            std::fprintf(stderr, "glyphs: unexpected line '%s'\n", line.c_str());
            return false;
        }
        std::string name = line.substr(2);
        int c = name == "space" ? ' ' : (name.size() == 1 ? (unsigned char)name[0] : -1);
        if (c != expect) {
            std::fprintf(stderr, "glyphs: '%s' out of order (expected character %d)\n", name.c_str(), expect);
            return false;
        }
        Glyph g;
        for (int r = 0; r < kRows; r++) {
            if (!std::getline(in, line) || line.empty() || line.find_first_not_of("#.") != std::string::npos ||
                (r > 0 && int(line.size()) != g.w)) {
                std::fprintf(stderr, "glyphs: bad row %d of character %d\n", r, c);
                return false;
            }
            g.w = int(line.size());
            g.rows.push_back(line);
        }
        glyphs.push_back(g);
        expect++;
    }
    if (expect != 127) {
        std::fprintf(stderr, "glyphs: %d characters, expected 95\n", expect - 32);
        return false;
    }
    return true;
}

// Scale2x of a cell picture: doubles it and rounds the steps of diagonals.
Picture scale2x(const Picture &s) {
    Picture d(s.w * 2, s.h * 2);
    auto px = [&](int x, int y) { return s.inside(x, y) ? s.at(x, y) : uint8_t(0); };
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            uint8_t p = px(x, y), a = px(x, y - 1), b = px(x + 1, y), c = px(x - 1, y), e = px(x, y + 1);
            uint8_t q1 = p, q2 = p, q3 = p, q4 = p;
            if (c == a && c != e && a != b) q1 = a;
            if (a == b && a != c && b != e) q2 = b;
            if (e == c && e != b && c != a) q3 = c;
            if (b == e && b != a && e != c) q4 = e;
            d.at(2 * x, 2 * y) = q1;
            d.at(2 * x + 1, 2 * y) = q2;
            d.at(2 * x, 2 * y + 1) = q3;
            d.at(2 * x + 1, 2 * y + 1) = q4;
        }
    return d;
}

// One glyph cell: ink in the face colours, a drop shadow one pixel down and right.
Picture small_cell(const Glyph &g) {
    Picture c(g.w + 1, kRows + 1);
    for (int y = 0; y < kRows; y++)
        for (int x = 0; x < g.w; x++)
            if (g.ink(x, y)) {
                c.at(x, y) = kFace;
                if (!g.ink(x + 1, y + 1)) c.at(x + 1, y + 1) = kShadow;
            }
    return c;
}

Picture big_cell(const Glyph &g) {
    Picture mask(g.w, kRows);
    for (int y = 0; y < kRows; y++)
        for (int x = 0; x < g.w; x++) mask.at(x, y) = g.ink(x, y) ? 1 : 0;
    Picture m2 = scale2x(mask);
    // One blank row above, one shadow column and one gap column to the right.
    Picture c(m2.w + 2, m2.h + 2);
    for (int y = 0; y < m2.h; y++)
        for (int x = 0; x < m2.w; x++)
            if (m2.at(x, y)) {
                c.at(x, y + 1) = y < 7 ? kFace : kFaceLow;
                if (!(m2.inside(x + 1, y + 1) && m2.at(x + 1, y + 1))) c.at(x + 1, y + 2) = kShadow;
            }
    return c;
}

// Lays cells out in the grabber's grid: 16 per row, one border pixel around each.
Picture grid(const std::vector<Picture> &cells, const std::array<Rgb6, 256> &pal) {
    const int per_row = 16;
    int rows = int(cells.size() + per_row - 1) / per_row;
    int ch = cells[0].h, width = 0;
    for (int r = 0; r < rows; r++) {
        int w = 1;
        for (int i = r * per_row; i < std::min(int(cells.size()), (r + 1) * per_row); i++) w += cells[size_t(i)].w + 1;
        width = std::max(width, w);
    }
    Picture p(width, rows * (ch + 1) + 1, kBorder);
    p.pal = pal;
    for (int r = 0; r < rows; r++) {
        int x = 1;
        for (int i = r * per_row; i < std::min(int(cells.size()), (r + 1) * per_row); i++) {
            const Picture &c = cells[size_t(i)];
            for (int y = 0; y < c.h; y++)
                for (int cx = 0; cx < c.w; cx++) p.at(x + cx, 1 + r * (ch + 1) + y) = c.at(cx, y);
            x += c.w + 1;
        }
    }
    return p;
}

// The arrow pointer: 'o' outline, '#' fill, '+' shade; hot spot at the tip (0, 0).
const char *const kArrow[] = {
    "o.........", "oo........", "o#o.......", "o##o......", "o###o.....", "o####o....", "o#####o...",
    "o######o..", "o#######o.", "o####+ooo.", "o##o#+o...", "o#o.o#+o..", "oo..o#+o..", "o....o#+o.",
    ".....o#+o.", "......oo..",
};

Picture pointer_small() {
    int h = int(sizeof kArrow / sizeof kArrow[0]), w = 10;
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            char c = kArrow[y][x];
            p.at(x, y) = c == 'o' ? 4 : c == '#' ? 5 : c == '+' ? 6 : 0;
        }
    return p;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qxfont GLYPHS OUTDIR\n");
        return 2;
    }
    std::string text, out = argv[2];
    std::vector<Glyph> glyphs;
    if (!read_text(argv[1], text) || !parse_glyphs(text, glyphs)) return 1;
    std::array<Rgb6, 256> pal;
    font_palette(pal);
    std::vector<Picture> small, big;
    for (const Glyph &g : glyphs) {
        small.push_back(small_cell(g));
        big.push_back(big_cell(g));
    }
    Picture ps = pointer_small(), pb = scale2x(ps), none(1, 1), swatch(1, 1);
    ps.pal = pb.pal = none.pal = swatch.pal = pal;
    bool ok = write_bmp8(out + "/small_font.bmp", grid(small, pal)) && write_bmp8(out + "/big_font.bmp", grid(big, pal)) &&
              write_bmp8(out + "/small_pointer.bmp", ps) && write_bmp8(out + "/big_pointer.bmp", pb) &&
              write_bmp8(out + "/font_palette.bmp", swatch) && write_bmp8(out + "/invisible_pointer.bmp", none);
    return ok ? 0 : 1;
}
