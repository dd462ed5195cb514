// qxtex OUTDIR [SIZE]: paints every material as a seamless 32-colour picture OUTDIR/NAME.bmp.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/paint.h"

int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: qxtex OUTDIR [SIZE]\n");
        return 2;
    }
    int size = argc == 3 ? std::atoi(argv[2]) : 128;
    // A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is 64.
    // Text without a leading number becomes 0 and fails the lower bound.
    if (size < 16 || size > 512 || (size & (size - 1))) {
        std::fprintf(stderr, "qxtex: SIZE must be a power of two from 16 to 512\n");
        return 2;
    }
    // The seed depends on list position, 7919 then 15838, so inserting a name reseeds those after
    // it.
    uint32_t seed = 1;
    for (const std::string &name : material_names()) {
        Picture p;
        paint_material(name, size, size, true, seed++ * 7919u, p);
        if (!write_bmp8(std::string(argv[1]) + "/" + name + ".bmp", p)) return 1;
    }
    return 0;
}
