// qxpack: turns the content pictures into packed records through the game's own converters, one
// file of record bytes per DATA object of the data file.
//   qxpack maps LIST PICDIR OUTDIR       PICDIR/maps/NAME.bmp -> OUTDIR/map/NAME.bin, named as the
//                                         list says; PICDIR/maptex/NAME.bmp -> OUTDIR/maptex/NAME.bin
//   qxpack textures PICDIR OUTDIR NAME... PICDIR/NAME.bmp -> OUTDIR/NAME.bin
// A map that the converter refuses (no wall, too small, not playable) fails the whole run.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/pool.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tools/picture.h"

namespace {

bool exists(const std::string &path) { return std::ifstream(path).good(); }

bool save(const std::string &path, const void *bytes, int len) {
    const uint8_t *b = static_cast<const uint8_t *>(bytes);
    return write_file(path, std::vector<uint8_t>(b, b + len));
}

// The map converter packs through the memory pool; one small block is plenty for any map here.
std::vector<unsigned char> g_pool;
void init_pool() {
    g_pool.assign(size_t(8) << 20, 0);
    BIG_DATA_PTR = g_pool.data();
    BIG_DATA_SIZE = int(g_pool.size());
    reset_big_data();
}

bool pack_texture(const std::string &in, const std::string &out) {
    srandom(1); // the converter samples colours at random: the same seed gives the same record
    qx_texture_raw *t = qx_texture_archive_raw(in.c_str());
    if (!t) {
        std::fprintf(stderr, "qxpack: %s: not a texture picture\n", in.c_str());
        return false;
    }
    bool ok = save(out, t, qx_texture_raw_length(t));
    qx_texture_free_raw(t);
    return ok;
}

int maps(const std::string &list, const std::string &pics, const std::string &out) {
    std::string text;
    if (!read_text(list, text)) return 1;
    std::istringstream in(text);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string name, design, wall, floor, readable;
        int w, h, seed;
        if (!(ls >> name >> w >> h >> design >> seed >> wall >> floor)) {
            std::fprintf(stderr, "qxpack: bad list line '%s'\n", line.c_str());
            return 1;
        }
        std::getline(ls, readable);
        size_t a = readable.find_first_not_of(" \t");
        readable = a == std::string::npos ? "" : readable.substr(a);
        std::string pic = pics + "/maps/" + name + ".bmp";
        qx_map_raw *m = qx_map_archive_raw(pic.c_str());
        if (!m) {
            std::fprintf(stderr, "qxpack: %s: the game refuses this map (not playable?)\n", pic.c_str());
            return 1;
        }
        qx_map_set_readable_name(m, readable.c_str());
        short mw = 0, mh = 0;
        qx_serial_get_map_header(m, nullptr, &mw, &mh);
        bool ok = save(out + "/map/" + name + ".bin", qx_map_raw_bytes(m), qx_map_raw_length(m));
        qx_map_free_raw(m);
        if (!ok) return 1;
        std::string tex = pics + "/maptex/" + name + ".bmp";
        if (exists(tex)) {
            // The map's texture is drawn to the map's size, so the map must not have been cropped.
            if (mw != w || mh != h) {
                std::fprintf(stderr, "qxpack: %s: cropped to %dx%d, its texture is %dx%d\n", name.c_str(), mw, mh, w, h);
                return 1;
            }
            if (!pack_texture(tex, out + "/maptex/" + name + ".bin")) return 1;
        }
        count++;
    }
    return count ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "qxpack: cannot start the library\n");
        return 1;
    }
    set_color_depth(8);
    set_color_conversion(COLORCONV_NONE);
    init_pool();
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "maps" && argc == 5) return maps(argv[2], argv[3], argv[4]);
    if (cmd == "textures" && argc >= 4) {
        for (int i = 4; i < argc; i++)
            if (!pack_texture(std::string(argv[2]) + "/" + argv[i] + ".bmp", std::string(argv[3]) + "/" + argv[i] + ".bin"))
                return 1;
        return 0;
    }
    std::fprintf(stderr, "usage: qxpack maps LIST PICDIR OUTDIR | qxpack textures PICDIR OUTDIR NAME...\n");
    return 2;
}
