/*
 * Walks a format 0 or 1 MIDI file and records which programs and drums its notes really play, with
 * note and track counts and the latest end tick. Each track is read through its own bounded
 * Reader, so events cannot run into the next chunk. Results add to the caller's SmfUse, which lets
 * several files share one; a file that fails midway may already have added to it.
 */
#include "tools/smf.h"

#include <algorithm>

namespace {

// Reading past the end yields 0 and clears ok for good, so callers can read several fields and
// test once.
struct Reader {
    const std::vector<uint8_t> &b;
    size_t p, end;
    bool ok = true;
    uint8_t u8() {
        if (p >= end) { ok = false; return 0; }
        return b[p++];
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        while (n--) v = v << 8 | u8();
        return v;
    }
    // Seven bits per byte, high bit meaning more follow: 0x81 0x48 gives 200. A fourth byte that
    // still continues is an error.
    uint32_t var() {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            uint8_t c = u8();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
};

} // namespace

bool smf_scan(const std::vector<uint8_t> &file, SmfUse &use, std::string &error) {
    Reader r{file, 0, file.size()};
    if (r.be(4) != 0x4d546864 || r.be(4) != 6) { error = "no MThd header"; return false; }
    uint32_t format = r.be(2), ntracks = r.be(2), division = r.be(2);
    if (!r.ok || format > 1 || ntracks == 0 || division == 0 || (division & 0x8000)) { error = "bad header fields"; return false; }
    for (uint32_t t = 0; t < ntracks; t++) {
        if (r.be(4) != 0x4d54726b) { error = "missing MTrk"; return false; }
        uint32_t len = r.be(4);
        if (!r.ok || len > file.size() - r.p) { error = "track runs past the end"; return false; }
        Reader tr{file, r.p, r.p + len};
        r.p += len;
        std::array<int, 16> program{};
        uint8_t status = 0;
        long tick = 0;
        bool ended = false;
        while (tr.ok && tr.p < tr.end && !ended) {
            tick += long(tr.var());
            uint8_t c = tr.u8();
            // Running status: a data byte here reuses the previous status, so it is put back to be
            // read as d1.
            if (c & 0x80) status = c;
            else if (!status) { error = "data byte without status"; return false; }
            else tr.p--;
            if (status == 0xff) {
                status = 0;
                uint8_t type = tr.u8();
                uint32_t l = tr.var();
                if (l > tr.end - tr.p) { error = "meta event runs past the track"; return false; }
                tr.p += l;
                if (type == 0x2f) ended = true;
                continue;
            }
            if (status == 0xf0 || status == 0xf7) {
                status = 0;
                uint32_t l = tr.var();
                if (l > tr.end - tr.p) { error = "sysex runs past the track"; return false; }
                tr.p += l;
                continue;
            }
            int ch = status & 15, kind = status >> 4;
            uint8_t d1 = tr.u8(), d2 = (kind == 0xc || kind == 0xd) ? 0 : tr.u8();
            if ((d1 | d2) & 0x80) { error = "data byte out of range"; return false; }
            if (kind == 0xc) program[size_t(ch)] = d1;
            // A note-on with velocity 0 is a release and doesn't count.
            if (kind == 0x9 && d2 > 0) {
                use.notes++;
                if (ch == 9) use.drums[d1] = true;
                else use.programs[size_t(program[size_t(ch)])] = true;
            }
        }
        if (!tr.ok || !ended) { error = "track without end marker"; return false; }
        // Tracks play together, each from tick 0, so the longest one counts.
        use.last_tick = std::max(use.last_tick, tick);
        use.tracks++;
    }
    return true;
}
