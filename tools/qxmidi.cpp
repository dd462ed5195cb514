// qxmidi IN.txt OUT.mid: turns a piece written as note text (tools/music.h) into a MIDI file.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/music.h"
#include "tools/picture.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qxmidi IN.txt OUT.mid\n");
        return 2;
    }
    std::string text, error;
    std::vector<uint8_t> smf;
    if (!read_text(argv[1], text)) return 1;
    if (!compile_music(text, smf, error)) {
        std::fprintf(stderr, "qxmidi: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return write_file(argv[2], smf) ? 0 : 1;
}
