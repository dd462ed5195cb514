// qxpatches FREEPATS.cfg OUT.cfg TUNE.mid...: writes the instrument index for the library's software
// synthesizer holding only the instruments and drums that the tunes play, taken from the patch set's
// index (program numbers from 0, a "drumset" section for the drum kit). The library's synthesizer
// and its patch grabber read another dialect: programs numbered from 1, and the drum kit as a
// "129-256 begin_multipatch" block of note numbers. The grabber then packs exactly those patches.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/picture.h"
#include "tools/smf.h"

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: qxpatches FREEPATS.cfg OUT.cfg TUNE.mid...\n");
        return 2;
    }
    SmfUse use;
    for (int i = 3; i < argc; i++) {
        std::ifstream f(argv[i], std::ios::binary);
        std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::string err;
        if (!f.good() && !f.eof()) err = "cannot read";
        if (!err.empty() || !smf_scan(b, use, err)) {
            std::fprintf(stderr, "qxpatches: %s: %s\n", argv[i], err.c_str());
            return 1;
        }
    }
    std::string text;
    if (!read_text(argv[1], text)) return 1;
    std::istringstream in(text);
    std::string line, drums, tones;
    std::vector<bool> have_drum(128), have_prog(128);
    bool in_drums = false;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        if (word == "drumset") { in_drums = true; continue; }
        if (word == "bank") { in_drums = false; continue; }
        if (word.find_first_not_of("0123456789") != std::string::npos) continue; // dir, comments
        int n = std::atoi(word.c_str());
        if (n < 0 || n > 127) continue;
        std::string file;
        if (!(ls >> file)) continue;
        if (in_drums && use.drums[size_t(n)] && !have_drum[size_t(n)]) {
            drums += "\t" + std::to_string(n) + " " + file + "\n";
            have_drum[size_t(n)] = true;
        }
        if (!in_drums && use.programs[size_t(n)] && !have_prog[size_t(n)]) {
            tones += std::to_string(n + 1) + " " + file + "\n";
            have_prog[size_t(n)] = true;
        }
    }
    for (int n = 0; n < 128; n++) {
        if (use.drums[size_t(n)] && !have_drum[size_t(n)]) std::fprintf(stderr, "qxpatches: warning: no patch for drum %d\n", n);
        if (use.programs[size_t(n)] && !have_prog[size_t(n)]) std::fprintf(stderr, "qxpatches: warning: no patch for program %d\n", n);
    }
    std::string out = "# Made by qxpatches: the instruments of the game's music.\n\n" + tones +
                      "\n129-256 begin_multipatch default blank\n" + drums + "end_multipatch\n";
    return write_file(argv[2], std::vector<uint8_t>(out.begin(), out.end())) ? 0 : 1;
}
