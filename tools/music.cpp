/*
 * Compiles note text into the bytes of a MIDI file. parse sorts the lines into a Piece whose
 * tracks hold raw tokens; play then walks each track's tokens, calling itself for repeats, and
 * adds events at absolute ticks through a Voice. Every track is played before anything is written,
 * because the common end tick depends on the longest one. chunk then sorts a track's events and
 * turns absolute ticks into deltas. A failure leaves its reason in g_error, which compile_music
 * hands to the caller.
 */
#include "tools/music.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

constexpr int kDivision = 96;         // ticks per quarter note
// 24 ticks, the unit in which note lengths are counted.
constexpr int kSixteenth = kDivision / 4;

// tick is absolute from the start of the track, and bytes holds the full message without its delta
// time, which chunk adds.
struct Event {
    int tick;
    int order; // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

struct Track {
    std::string name;
    int program = 0, channel = 0, volume = 100, pan = 64;
    std::vector<std::string> tokens;
    std::vector<Event> events;
    int length = 0;
};

struct Piece {
    std::string title = "untitled";
    int tempo = 120, beats = 4;
    std::vector<Track> tracks;
};

std::string g_error;

bool fail(int line, const std::string &msg) {
    g_error = line ? "line " + std::to_string(line) + ": " + msg : msg;
    return false;
}

bool parse(const std::string &text, Piece &p) {
    std::istringstream in(text);
    std::string line;
    int ln = 0;
    while (std::getline(in, line)) {
        ln++;
        size_t hash = line.find('#');
        // '#' after a note letter is a sharp, elsewhere a comment.
        while (hash != std::string::npos && hash > 0 && std::isalpha((unsigned char)line[hash - 1]))
            hash = line.find('#', hash + 1);
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        if (word == "title") {
            std::getline(ls, p.title);
            size_t s = p.title.find_first_not_of(' ');
            p.title = s == std::string::npos ? "" : p.title.substr(s);
        } else if (word == "tempo") {
            if (!(ls >> p.tempo) || p.tempo < 20 || p.tempo > 300) return fail(ln, "bad tempo");
        } else if (word == "beats") {
            if (!(ls >> p.beats) || p.beats < 1 || p.beats > 12) return fail(ln, "bad beats");
        } else if (word == "track") {
            Track t;
            if (!(ls >> t.name)) return fail(ln, "track without name");
            std::string key;
            int val;
            while (ls >> key >> val) {
                if (key == "program") t.program = val;
                else if (key == "channel") t.channel = val;
                else if (key == "volume") t.volume = val;
                else if (key == "pan") t.pan = val;
                else return fail(ln, "unknown track setting " + key);
            }
            // These ranges let compile_music join the channel to a status byte and store the
            // others as 7-bit data bytes without further checks.
            if (t.program < 0 || t.program > 127 || t.channel < 0 || t.channel > 15 || t.volume < 0 ||
                t.volume > 127 || t.pan < 0 || t.pan > 127)
                return fail(ln, "track setting out of range");
            p.tracks.push_back(t);
        } else {
            if (p.tracks.empty()) return fail(ln, "notes before the first track");
            // The word already read is the first note, so it is stored before more are read. Notes
            // on later lines join the same track until the next "track".
            do p.tracks.back().tokens.push_back(word);
            while (ls >> word);
        }
    }
    if (p.tracks.empty()) return fail(ln, "no track");
    return true;
}

// Moves i past the note so that the caller can check what follows. F#3 gives base 5, plus 1 for
// the sharp, plus (3 + 1) * 12, so 54; C4 gives 60. The octave is one digit.
int note_number(const std::string &s, size_t &i) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char c = char(std::toupper((unsigned char)s[i]));
    if (c < 'A' || c > 'G') return -1;
    int n = base[c - 'A'];
    i++;
    if (i < s.size() && s[i] == '#') { n++; i++; }
    else if (i < s.size() && s[i] == 'b') { n--; i++; }
    if (i >= s.size() || !std::isdigit((unsigned char)s[i])) return -1;
    int oct = s[i++] - '0';
    int v = (oct + 1) * 12 + n;
    return v >= 0 && v <= 127 ? v : -1;
}

// len (in sixteenths) and vel carry over from token to token and through repeats. note leaves tick
// alone, so the notes of a chord start together.
struct Voice {
    Track &t;
    int tick = 0, len = 4, vel = 90;
    void note(int n, int dur_ticks) {
        int ch = t.channel;
        // A note sounds for 15/16 of its length: a quarter of 96 ticks is released after 90, so
        // the same pitch can be struck again.
        int off = tick + dur_ticks * 15 / 16;
        t.events.push_back({tick, 1, {uint8_t(0x90 | ch), uint8_t(n), uint8_t(vel)}});
        t.events.push_back({off, 0, {uint8_t(0x80 | ch), uint8_t(n), 0}});
    }
};

// Inside a repeat it stops at the closing token without consuming it, because the caller reads the
// count from there. Running out of tokens is success only at depth 0.
bool play(Voice &v, const std::vector<std::string> &tok, size_t &i, int bar_ticks, int depth) {
    while (i < tok.size()) {
        const std::string &s = tok[i];
        if (s[0] == ']') {
            if (depth == 0) return fail(0, "unmatched ] in track " + v.t.name);
            return true;
        }
        i++;
        if (s == "|") {
            if (v.tick % bar_ticks) return fail(0, "bar line off the bar in track " + v.t.name + " at tick " + std::to_string(v.tick));
            continue;
        }
        if (s == "[") {
            size_t start = i;
            int times = 0;
            // The count stands behind the body, so the body is played once before times is known.
            // For "]x3" the passes are k = 0, 1 and 2, each from start; then i jumps past the
            // closing token.
            for (int k = 0;; k++) {
                size_t j = start;
                if (!play(v, tok, j, bar_ticks, depth + 1)) return false;
                if (j >= tok.size() || tok[j].size() < 3 || tok[j][1] != 'x' ||
                    (times = std::atoi(tok[j].c_str() + 2)) < 1 || times > 64)
                    return fail(0, "bad repeat in track " + v.t.name);
                if (k + 1 >= times) { i = j + 1; break; }
            }
            continue;
        }
        if (s[0] == 'v' && s.size() > 1 && std::isdigit((unsigned char)s[1])) {
            v.vel = std::atoi(s.c_str() + 1);
            if (v.vel < 1 || v.vel > 127) return fail(0, "bad velocity " + s);
            continue;
        }
        size_t slash = s.find('/');
        std::string head = s.substr(0, slash);
        if (slash != std::string::npos) {
            v.len = std::atoi(s.c_str() + slash + 1);
            if (v.len < 1 || v.len > 256) return fail(0, "bad length in " + s);
        }
        int dur = v.len * kSixteenth;
        if (head == "r") {
        } else if (head[0] == 'd') {
            // The lower-case d is tested before notes, so d38 is a drum while D3 is a pitch.
            int n = std::atoi(head.c_str() + 1);
            if (n < 1 || n > 127) return fail(0, "bad drum " + s);
            v.note(n, dur);
        } else {
            size_t k = 0;
            while (k < head.size()) {
                int n = note_number(head, k);
                if (n < 0 || (k < head.size() && head[k] != '+')) return fail(0, "bad note " + s + " in track " + v.t.name);
                v.note(n, dur);
                if (k < head.size()) k++;
            }
        }
        v.tick += dur;
    }
    if (depth) return fail(0, "missing ] in track " + v.t.name);
    return true;
}

// Seven bits per byte, high group first, with the top bit set on all but the last: 200 becomes
// 0x81 0x48. Zero still gives one byte, and five bytes hold any 32-bit value.
void put_var(std::vector<uint8_t> &b, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    do { tmp[n++] = uint8_t(v & 0x7f); v >>= 7; } while (v);
    while (n--) b.push_back(uint8_t(tmp[n] | (n ? 0x80 : 0)));
}
void put_be(std::vector<uint8_t> &b, uint32_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; k--) b.push_back(uint8_t(v >> (8 * k)));
}

// The sort must be stable: events with equal tick and order keep the sequence in which they were
// added. The events come by value, so the caller's list stays as it was.
void chunk(std::vector<uint8_t> &file, std::vector<Event> ev, int end_tick) {
    std::stable_sort(ev.begin(), ev.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> b;
    int now = 0;
    for (const Event &e : ev) {
        put_var(b, uint32_t(e.tick - now));
        now = e.tick;
        b.insert(b.end(), e.bytes.begin(), e.bytes.end());
    }
    // The wait before the end marker pads the track to the common end: with the last event at 378
    // and the end at 384, it is 6 ticks.
    put_var(b, uint32_t(std::max(0, end_tick - now)));
    b.insert(b.end(), {0xff, 0x2f, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    put_be(file, uint32_t(b.size()), 4);
    file.insert(file.end(), b.begin(), b.end());
}

Event meta_text(int type, const std::string &s) {
    Event e{0, 0, {0xff, uint8_t(type)}};
    put_var(e.bytes, uint32_t(s.size()));
    e.bytes.insert(e.bytes.end(), s.begin(), s.end());
    return e;
}

} // namespace

bool compile_music(const std::string &text, std::vector<uint8_t> &file, std::string &error) {
    Piece p;
    g_error.clear();
    file.clear();
    if (!parse(text, p)) {
        error = g_error;
        return false;
    }
    const int bar = p.beats * kDivision;
    int end = 0;
    for (Track &t : p.tracks) {
        Voice v{t};
        size_t i = 0;
        if (!play(v, t.tokens, i, bar, 0)) {
            error = g_error;
            return false;
        }
        t.length = v.tick;
        end = std::max(end, v.tick);
    }
    // Rounds up to a whole bar: with bars of 384 ticks, 400 becomes 768 and 384 stays.
    end = (end + bar - 1) / bar * bar; // every track ends on the same bar line, so the loop keeps time
    file = {'M', 'T', 'h', 'd'};
    put_be(file, 6, 4);
    put_be(file, 1, 2);
    // One more than the piece's tracks, for the conductor track that carries title, tempo and
    // metre.
    put_be(file, uint32_t(p.tracks.size() + 1), 2);
    put_be(file, kDivision, 2);
    std::vector<Event> conductor = {meta_text(3, p.title)};
    // Microseconds per quarter: 500000 at tempo 120. The slowest accepted tempo, 20, gives
    // 3000000, which still fits the three bytes written below.
    uint32_t us = uint32_t(60000000 / p.tempo);
    conductor.push_back({0, 1, {0xff, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}});
    conductor.push_back({0, 1, {0xff, 0x58, 0x04, uint8_t(p.beats), 2, 24, 8}});
    chunk(file, conductor, end);
    for (Track &t : p.tracks) {
        uint8_t ch = uint8_t(t.channel);
        std::vector<Event> head = {meta_text(3, t.name)};
        if (ch != 9) head.push_back({0, 0, {uint8_t(0xc0 | ch), uint8_t(t.program)}}); // 9 is the drum kit
        head.push_back({0, 0, {uint8_t(0xb0 | ch), 7, uint8_t(t.volume)}});
        head.push_back({0, 0, {uint8_t(0xb0 | ch), 10, uint8_t(t.pan)}});
        // Setup events keep order 0, so note-offs become 2 and note-ons 3. Otherwise a note-off at
        // tick 0 would rank equal with the setup.
        for (Event &e : t.events) e.order += 2;
        head.insert(head.end(), t.events.begin(), t.events.end());
        chunk(file, head, end);
    }
    return true;
}
