// What the content tools make for the data file: map pictures the game's converter accepts at their
// full size, fair arenas that really are symmetric, map textures that fit their maps, 32-colour
// textures, WAV sounds, MIDI tunes that loop on a bar line, the fonts and the patch index.
// The tools' outputs are read from the build's work directory (QX_BUILD_DIR/tools/content).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tools/music.h"
#include "tools/smf.h"

namespace {

// Starts the library without a real system driver and gives the game code an 8388608-byte pool.
// The vector is a member because BIG_DATA_PTR points into it: it must live as long as the tests
// and must not be resized after SetUp.
struct AllegroEnv : ::testing::Environment {
    std::vector<unsigned char> pool;
    void SetUp() override {
        set_uformat(U_ASCII);
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
        set_color_depth(8);
        // Together with the 8-bit depth this keeps pixels as palette indices, which is what the
        // tests compare.
        set_color_conversion(COLORCONV_NONE);
        pool.assign(size_t(8) << 20, 0);
        BIG_DATA_PTR = pool.data();
        BIG_DATA_SIZE = int(pool.size());
        reset_big_data();
    }
};
// Registered during static initialisation, before any test runs. The framework takes ownership of
// the object, so it is not deleted here.
[[maybe_unused]] const auto *g_env = ::testing::AddGlobalTestEnvironment(new AllegroEnv);

struct BitmapDel {
    void operator()(BITMAP *b) const { destroy_bitmap(b); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDel>;

// A file that cannot be opened gives an empty vector, which the callers' size or format checks
// then reject.
std::vector<uint8_t> read_bytes(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// One line of maps.txt. wall is "-" for a map without its own texture, and readable may contain
// spaces.
struct MapEntry {
    std::string name, wall, readable;
    int w, h;
};

std::vector<MapEntry> map_list() {
    // The path is relative, so the tests must run from the directory that holds assets. A missing
    // file gives an empty list; the tests' minimum counts catch that.
    std::ifstream f("assets/maps/maps.txt");
    std::vector<MapEntry> out;
    std::string line, design;
    int seed;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        MapEntry e;
        std::string floor;
        ls >> e.name >> e.w >> e.h >> design >> seed >> e.wall >> floor;
        std::getline(ls, e.readable);
        // The rest of the line still begins with the separating blanks. Each entry needs a
        // readable name, as substr throws when nothing but blanks is found.
        e.readable = e.readable.substr(e.readable.find_first_not_of(" \t"));
        out.push_back(e);
    }
    return out;
}

std::vector<std::string> word_list(const std::string &path) {
    std::ifstream f(path);
    std::vector<std::string> out;
    std::string w;
    while (f >> w) {
        // A word that begins with # drops the rest of its line: "a b # c" gives a and b.
        if (w[0] == '#') {
            std::getline(f, w);
            continue;
        }
        out.push_back(w);
    }
    return out;
}

// Holds the directory of the built content. The skip in SetUp keeps the test body from running, so
// a test may take dir as set.
class Content : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        // The data file build leaves its work directory behind; without it there is nothing to see.
        const char *b = std::getenv("QX_BUILD_DIR");
        // One map picture stands for the whole build; an unset variable and a missing picture both
        // lead to the skip.
        if (!b || !std::ifstream(std::string(b) + "/tools/content/pics/maps/open_field.bmp").good())
            GTEST_SKIP() << "no content built in QX_BUILD_DIR";
        dir = std::string(b) + "/tools/content";
    }
    Bitmap load(const std::string &path, PALETTE pal) {
        // Null when the file cannot be loaded, so each caller asserts the result before using it.
        // pal receives the file's palette.
        return Bitmap(load_bitmap(path.c_str(), pal));
    }
};

// Packs each picture with the game's own converter, checks the packed bytes, then decodes them and
// compares the result with the picture.
TEST_F(Content, EveryMapIsPlayableAtItsFullSizeAndShowsExactlyItsPackedCells) {
    std::vector<MapEntry> maps = map_list();
    EXPECT_GE(maps.size(), 24u);
    std::set<std::string> names;
    for (const MapEntry &m : maps) {
        SCOPED_TRACE(m.name);
        EXPECT_LE(m.readable.size(), 32u);
        // insert reports false for a name already seen, so the second map of a pair is the one
        // named.
        EXPECT_TRUE(names.insert(m.readable).second) << "two maps named " << m.readable;
        std::string pic = dir + "/pics/maps/" + m.name + ".bmp";
        qx_map_raw *raw = qx_map_archive_raw(pic.c_str());
        ASSERT_NE(raw, nullptr) << "the converter refuses it";
        int size = 0;
        short w = 0, h = 0;
        qx_serial_get_map_header(raw, &size, &w, &h);
        EXPECT_EQ(w, m.w); // not cropped: a frame of walls all round
        EXPECT_EQ(h, m.h);
        EXPECT_EQ(qx_map_check_raw(qx_map_raw_bytes(raw), size_t(qx_map_raw_length(raw))), 1);
        Bitmap cells(qx_map_decode_cells(raw));
        PALETTE pal;
        Bitmap p = load(pic, pal);
        ASSERT_TRUE(cells && p);
        int diff = 0;
        // Only wall (index 0) against free is compared, not the colour: a pixel adds 1 when just
        // one of the two bitmaps has a wall there.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) diff += (getpixel(cells.get(), x, y) == 0) != (getpixel(p.get(), x, y) == 0);
        EXPECT_EQ(diff, 0) << "free pixels the game would turn into walls";
        qx_map_free_raw(raw);
    }
}

// Start points of the armies for slots 0-5: a 3 x 2 grid.
void start_point(int s, int w, int h, int &x, int &y) {
    // On a 300 x 200 map slots 0, 1, 2 stand at x 50, 150, 250 with y 50, and slots 3, 4, 5 at the
    // same x with y 150.
    x = s % 3 == 0 ? w / 6 : s % 3 == 1 ? w / 2 : 5 * w / 6;
    y = s < 3 ? h / 4 : 3 * h / 4;
}

TEST_F(Content, FairArenasAreSymmetricForTheirArmies) {
    // point: the two diagonal slots 0 and 5 face the same map; both: mirrored left-right and
    // top-bottom, fair for the four corner slots and for all six.
    const std::map<std::string, std::string> kinds = {{"duel", "point"},         {"four_corners", "both"},
                                                      {"octagon", "both"},       {"star", "both"},
                                                      {"mirror_rooms", "both"}, {"six_halls", "both"}};
    for (const auto &[name, kind] : kinds) {
        SCOPED_TRACE(name);
        PALETTE pal;
        Bitmap p = load(dir + "/pics/maps/" + name + ".bmp", pal);
        ASSERT_TRUE(p);
        int w = p->w, h = p->h, bad = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int v = getpixel(p.get(), x, y) == 0;
                if (kind == "point") bad += v != (getpixel(p.get(), w - 1 - x, h - 1 - y) == 0);
                else bad += v != (getpixel(p.get(), w - 1 - x, y) == 0) || v != (getpixel(p.get(), x, h - 1 - y) == 0);
            }
        EXPECT_EQ(bad, 0);
        for (int s = 0; s < QX_TEAM_NUMBER; s++) {
            int x, y;
            start_point(s, w, h, x, y);
            EXPECT_NE(getpixel(p.get(), x, y), 0) << "slot " << s << " starts on a wall";
        }
    }
}

// Floods outwards from the hall, so one pass gives the walking distance of every start point. Only
// slots 0 and 1 are measured, one corner and one middle; the mirror symmetry checked in the test
// above stands for the other four.
TEST_F(Content, SixHallsGivesEveryArmyTheSameWayToTheHall) {
    PALETTE pal;
    Bitmap p = load(dir + "/pics/maps/six_halls.bmp", pal);
    ASSERT_TRUE(p);
    int w = p->w, h = p->h;
    // Distance from the central hall through free cells, four directions.
    std::vector<int> dist(size_t(w * h), -1), queue;
    // The hall is taken as the 81 x 29 pixels around the centre; each free pixel there is a
    // starting point at distance 0.
    for (int y = h / 2 - 14; y <= h / 2 + 14; y++)
        for (int x = w / 2 - 40; x <= w / 2 + 40; x++)
            if (getpixel(p.get(), x, y)) {
                dist[size_t(y * w + x)] = 0;
                queue.push_back(y * w + x);
            }
    // queue grows while it is walked, so it is indexed: push_back could invalidate an iterator.
    // Cells come out in order of distance and each step costs 1, so the first distance written to
    // a cell is its shortest.
    for (size_t q = 0; q < queue.size(); q++) {
        // Undoes y * w + x: with w = 300, cell 605 is x 5, y 2.
        int c = queue[q], x = c % w, y = c / w;
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto &dd : d) {
            int nx = x + dd[0], ny = y + dd[1];
            // The bounds are tested before the pixel and the dist entry are read. A distance of 0
            // or more means the cell was reached before.
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !getpixel(p.get(), nx, ny) || dist[size_t(ny * w + nx)] >= 0) continue;
            dist[size_t(ny * w + nx)] = dist[size_t(c)] + 1;
            queue.push_back(ny * w + nx);
        }
    }
    int corner, middle, x, y;
    start_point(0, w, h, x, y);
    corner = dist[size_t(y * w + x)];
    start_point(1, w, h, x, y);
    middle = dist[size_t(y * w + x)];
    // A start point that was never reached still holds -1 and fails here, before the comparison.
    ASSERT_GT(corner, 0);
    ASSERT_GT(middle, 0);
    // The difference may be a tenth of the corner's distance, in whole numbers: for a corner of
    // 200, a middle of 220 passes (200 <= 200) and 221 does not (210 > 200).
    EXPECT_LE(std::abs(corner - middle) * 10, corner) << "corner " << corner << ", middle " << middle;
}

TEST_F(Content, MapTexturesFitTheirMapsWithWallColoursOnWalls) {
    int count = 0;
    for (const MapEntry &m : map_list()) {
        if (m.wall == "-") continue;
        SCOPED_TRACE(m.name);
        count++;
        PALETTE mp, tp;
        Bitmap map = load(dir + "/pics/maps/" + m.name + ".bmp", mp);
        Bitmap tex = load(dir + "/pics/maptex/" + m.name + ".bmp", tp);
        ASSERT_TRUE(map && tex);
        ASSERT_EQ(tex->w, map->w);
        ASSERT_EQ(tex->h, map->h);
        int wrong = 0;
        for (int y = 0; y < map->h; y++)
            for (int x = 0; x < map->w; x++) {
                int c = getpixel(tex.get(), x, y);
                // Indices 0 to 15 belong on walls and 16 to 31 on free cells. A 20 on a wall is
                // wrong, and so is a 40 anywhere.
                wrong += c > 31 || (getpixel(map.get(), x, y) == 0) != (c < 16);
            }
        EXPECT_EQ(wrong, 0);
        // Seeded alike before each conversion, so any draw the converter makes from random() is
        // the same in every run.
        srandom(1);
        qx_texture_raw *raw = qx_texture_archive_raw((dir + "/pics/maptex/" + m.name + ".bmp").c_str());
        ASSERT_NE(raw, nullptr);
        // Copying all 16 bytes needs no terminator in the field; c_str() then ends the name at the
        // first zero byte.
        EXPECT_STREQ(std::string(raw->system_name, 16).c_str(), m.name.c_str()); // finds its map by name
        qx_texture_free_raw(raw);
    }
    // Guards against a list in which no map has a texture, where the loop would check nothing.
    EXPECT_GE(count, 4);
}

TEST_F(Content, TexturesAreTilesOfUpTo32ColoursUsingMostOfThem) {
    std::vector<std::string> names = word_list("assets/textures.txt");
    EXPECT_GE(names.size(), 12u);
    for (const std::string &n : names) {
        SCOPED_TRACE(n);
        srandom(1);
        qx_texture_raw *raw = qx_texture_archive_raw((dir + "/tex/" + n + ".bmp").c_str());
        ASSERT_NE(raw, nullptr);
        short w = 0, h = 0;
        qx_serial_get_texture_header(raw, &w, &h);
        EXPECT_EQ(w, 128);
        EXPECT_EQ(h, 128);
        Bitmap b(create_raw_texture(raw, 0));
        ASSERT_TRUE(b);
        std::set<int> used;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) used.insert(getpixel(b.get(), x, y));
        // At least 24 of the 32 possible indices must occur. The set is sorted, so its last
        // element below is the highest index used.
        EXPECT_GE(used.size(), 24u);
        EXPECT_LE(*used.rbegin(), 31);
        qx_texture_free_raw(raw);
    }
}

// The top byte is cast before the shift, as shifting it into the sign bit of an int would be
// wrong. Offsets are not checked: callers test the size first.
uint32_t le32(const std::vector<uint8_t> &b, size_t o) { return b[o] | b[o + 1] << 8 | b[o + 2] << 16 | uint32_t(b[o + 3]) << 24; }
uint16_t le16(const std::vector<uint8_t> &b, size_t o) { return uint16_t(b[o] | b[o + 1] << 8); }

TEST_F(Content, SoundsAreShortMono16BitWavsWithoutClicks) {
    std::vector<std::string> files = {"sfx_time", "sfx_win", "sfx_connect", "sfx_go", "sfx_click", "sfx_loose",
                                      "water_drop", "water_double", "water_bubbles", "water_splash"};
    for (const std::string &f : files) {
        SCOPED_TRACE(f);
        std::string path = dir + "/sound/" + f + ".wav";
        std::vector<uint8_t> b = read_bytes(path);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        // The RIFF size leaves out its own eight-byte chunk header: a file of 1044 bytes must say
        // 1036.
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(le16(b, 20), 1);  // PCM
        EXPECT_EQ(le16(b, 22), 1);  // mono
        EXPECT_EQ(le32(b, 24), 22050u);
        EXPECT_EQ(le16(b, 34), 16);
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        uint32_t n = le32(b, 40) / 2;
        // The samples must fill the file exactly after the 44 header bytes, which also keeps the
        // reads below within the buffer.
        ASSERT_EQ(44 + n * 2, b.size());
        // Between 441 and 44100 samples, both excluded: longer than 20 ms and shorter than two
        // seconds.
        EXPECT_GT(n, 22050u / 50);
        EXPECT_LT(n, 22050u * 2);
        int peak = 0;
        // The int16_t cast brings back the sign: bytes ff ff read as 65535 and become -1.
        for (uint32_t i = 0; i < n; i++) peak = std::max(peak, std::abs(int(int16_t(le16(b, 44 + 2 * i)))));
        EXPECT_GT(peak, 1000);  // audible
        EXPECT_LT(peak, 32767); // not clipped
        EXPECT_LT(std::abs(int(int16_t(le16(b, 44 + 2 * (n - 1))))), 200); // ends at rest
        SAMPLE *s = load_sample(path.c_str());
        ASSERT_NE(s, nullptr);
        // The library counts samples here, not bytes.
        EXPECT_EQ(s->len, n);
        destroy_sample(s);
    }
}

TEST_F(Content, TunesAreMidiFilesThatTheLibraryLoadsAndTheirPatchesAreIndexed) {
    std::vector<std::string> tunes = {"iron_tide", "last_stand", "skirmish", "still_water", "swarm"};
    std::ifstream cfgf(dir + "/pat/default.cfg");
    std::string cfg((std::istreambuf_iterator<char>(cfgf)), std::istreambuf_iterator<char>());
    EXPECT_NE(cfg.find("129-256 begin_multipatch"), std::string::npos);
    for (const std::string &t : tunes) {
        SCOPED_TRACE(t);
        std::string path = dir + "/music/" + t + ".mid";
        SmfUse use;
        std::string err;
        ASSERT_TRUE(smf_scan(read_bytes(path), use, err)) << err;
        EXPECT_GE(use.tracks, 4);
        EXPECT_GT(use.notes, 100);
        // A bar is 288 ticks in three-four time or 384 in four-four. An end at 960 fails, being a
        // multiple of neither.
        EXPECT_TRUE(use.last_tick % (96 * 3) == 0 || use.last_tick % (96 * 4) == 0) << "tunes end on a bar line";
        MIDI *m = load_midi(path.c_str());
        ASSERT_NE(m, nullptr);
        destroy_midi(m);
        // The synthesizer numbers its programs from 1: program p is line p + 1 of the index.
        for (int p = 0; p < 128; p++)
            if (use.programs[size_t(p)]) {
                char want[32];
                // The leading newline ties the number to the start of a line, so a search for "6
                // Tone_000/005_" cannot match inside a line numbered 16.
                std::snprintf(want, sizeof want, "\n%d Tone_000/%03d_", p + 1, p);
                EXPECT_NE(cfg.find(want), std::string::npos) << "program " << p;
            }
    }
}

TEST(Music, NoteTextBecomesATuneClosedOnTheBarLine) {
    std::vector<uint8_t> smf;
    std::string err;
    ASSERT_TRUE(compile_music("tempo 100\ntrack a program 5 channel 0\n[ C4/4 E4 ]x2 | G4+B4/8\n"
                              "track d program 0 channel 9\nd36/4\n",
                              smf, err))
        << err;
    SmfUse use;
    ASSERT_TRUE(smf_scan(smf, use, err)) << err;
    EXPECT_EQ(use.tracks, 3);
    // The repeat gives four notes, the chord two and the drum one.
    EXPECT_EQ(use.notes, 7);
    // The quarters take 4 * 96 = 384 ticks and the eighth brings the tune to 432; the end is moved
    // on to the next bar line, 768.
    EXPECT_EQ(use.last_tick, 2 * 4 * 96); // one and a half bars, closed at the end of the second
    EXPECT_TRUE(use.programs[5]);
    EXPECT_TRUE(use.drums[36]);
    // The drum track names program 0, yet it is not marked: notes on channel 9 are recorded in
    // drums instead.
    EXPECT_FALSE(use.programs[0]);
}

TEST(Music, MalformedNoteTextIsRefusedWithAReason) {
    // reason is only a part of the expected message, so the words around it may change without
    // breaking the test.
    const struct {
        const char *text, *reason;
    } cases[] = {
        {"C4/4\n", "before the first track"},
        {"track a program 200 channel 0\n", "out of range"},
        {"track a colour 3\n", "unknown track setting"},
        {"tempo 5\ntrack a\nC4\n", "bad tempo"},
        {"track a\nH4/4\n", "bad note"},
        {"track a\nC4/0\n", "bad length"},
        {"track a\nC4/3 | C4/13\n", "bar line"},
        {"track a\n[ C4/4 ]\n", "bad repeat"},
        {"track a\n[ C4/4\n", "missing ]"},
        {"track a\nC4/4 ]x2\n", "unmatched ]"},
        {"track a\nv200 C4\n", "bad velocity"},
        {"title nothing\n", "no track"},
    };
    for (const auto &c : cases) {
        std::vector<uint8_t> smf;
        std::string err;
        EXPECT_FALSE(compile_music(c.text, smf, err)) << c.text;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.text << " gave: " << err;
    }
}

TEST(Smf, TruncatedOrCorruptFilesAreRefused) {
    std::vector<uint8_t> good;
    std::string err;
    ASSERT_TRUE(compile_music("track a\nC4/4 D4 E4 F4\n", good, err));
    SmfUse use;
    // The cuts leave an empty file, one that stops inside the 14-byte header chunk, one inside the
    // first track's chunk header (bytes 14 to 21), and one that lacks just its last byte.
    for (size_t cut : {size_t(0), size_t(10), size_t(20), good.size() - 1}) {
        std::vector<uint8_t> b(good.begin(), good.begin() + long(cut));
        EXPECT_FALSE(smf_scan(b, use, err)) << "cut at " << cut;
    }
    std::vector<uint8_t> b = good;
    b[b.size() - 10] = 0x80; // a data byte turned into a stray status
    b[b.size() - 9] = 0xff;
    EXPECT_FALSE(smf_scan(b, use, err));
}

TEST_F(Content, FontsArePrintableAsciiColourFontsAndPointersHaveTheirHotSpotAtTheTip) {
    for (const auto &[file, height] : std::vector<std::pair<std::string, int>>{{"small_font", 10}, {"big_font", 20}}) {
        SCOPED_TRACE(file);
        PALETTE pal;
        FONT *f = load_bitmap_font((dir + "/font/" + file + ".bmp").c_str(), pal, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(is_color_font(f));
        EXPECT_EQ(text_height(f), height);
        EXPECT_EQ(get_font_ranges(f), 1);
        EXPECT_EQ(get_font_range_begin(f, 0), 32);
        EXPECT_EQ(get_font_range_end(f, 0), 126);
        char one[2] = {0, 0};
        // Starts at 33 because the space has no visible shape to measure.
        for (int c = 33; c <= 126; c++) {
            one[0] = char(c);
            EXPECT_GE(text_length(f, one), 2) << "character " << c;
        }
        destroy_font(f);
    }
    PALETTE pal;
    Bitmap small = load(dir + "/font/small_pointer.bmp", pal), big = load(dir + "/font/big_pointer.bmp", pal),
           none = load(dir + "/font/invisible_pointer.bmp", pal);
    ASSERT_TRUE(small && big && none);
    EXPECT_EQ(big->w, 2 * small->w);
    // Index 0 is the transparent colour of 8-bit sprites, so the corner pixel of a pointer must be
    // something else to be seen.
    EXPECT_NE(getpixel(small.get(), 0, 0), 0);
    EXPECT_NE(getpixel(big.get(), 0, 0), 0);
    for (int y = 0; y < none->h; y++)
        for (int x = 0; x < none->w; x++) EXPECT_EQ(getpixel(none.get(), x, y), 0);
    // Text colour 1 on the menu background 16 and frames 17 on 16 stand well apart.
    auto lum = [&](int i) { return 3 * pal[i].r + 6 * pal[i].g + pal[i].b; };
    EXPECT_GT(lum(1) - lum(16), 400);
    EXPECT_GT(lum(17) - lum(16), 300);
}

TEST_F(Content, MenuBackgroundUsesOnlyItsFortySixDarkColours) {
    PALETTE pal;
    Bitmap b = load(dir + "/back/menu_back.bmp", pal);
    ASSERT_TRUE(b);
    long sum = 0;
    int over = 0;
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) {
            int c = getpixel(b.get(), x, y);
            // Indices 0 to 45 are the 46 colours allowed.
            over += c > 45;
            sum += 3 * pal[c].r + 6 * pal[c].g + pal[c].b;
        }
    EXPECT_EQ(over, 0);
    // The average weighted brightness must stay below 150, that of a plain grey 15 on the 0 to 63
    // scale.
    EXPECT_LT(sum / (long(b->w) * b->h), 150) << "too bright for light menu text"; // of 630
}

} // namespace
