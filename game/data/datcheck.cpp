#include "game/data/datcheck.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/plat.h"

namespace {

constexpr int MAX_DEPTH = 16;
constexpr uint32_t FONT_MAX_CHARACTERS = 0x110000;
// The library appends each property by walking the object's list first, so its time grows with
// the square of their number; the grabber writes a handful per object.
constexpr int MAX_PROPERTIES = 256;

struct span {
  const unsigned char *p;
  std::size_t n;
  std::size_t pos = 0;

  std::size_t left() const { return n - pos; }
  bool take(std::size_t k) {
    if (k > left()) return false;
    pos += k;
    return true;
  }
  bool be32(int32_t &v) {
    if (left() < 4) return false;
    uint32_t u = uint32_t(p[pos]) << 24 | uint32_t(p[pos + 1]) << 16 | uint32_t(p[pos + 2]) << 8 | p[pos + 3];
    v = static_cast<int32_t>(u);
    pos += 4;
    return true;
  }
  bool be16(int &v) {
    if (left() < 2) return false;
    v = static_cast<int16_t>(uint16_t(p[pos] << 8 | p[pos + 1]));
    pos += 2;
    return true;
  }
  bool byte(int &v) {
    if (left() < 1) return false;
    v = p[pos++];
    return true;
  }
};

bool check_list(span &s, int depth, qx_dat_check *roots);

// w x h cells of `unit` bytes each, checked in 64 bits.
bool take_cells(span &s, int w, int h, int unit) {
  if (w < 0 || h < 0) return false;
  uint64_t bytes = uint64_t(w) * uint64_t(h) * uint64_t(unit);
  return bytes <= s.left() && s.take(static_cast<std::size_t>(bytes));
}

// The same for a picture that the library makes into a BITMAP, with a line pointer per row: rows
// without a pixel would let a few bytes of file claim megabytes of memory.
bool take_lines(span &s, int w, int h, int unit) { return (w > 0 || h == 0) && take_cells(s, w, h, unit); }

bool check_bitmap(span &s) {
  int bits, w, h;
  if (!s.be16(bits) || !s.be16(w) || !s.be16(h)) return false;
  int unit;
  switch (bits) {
    case 8: unit = 1; break;
    case 15:
    case 16: unit = 2; break;
    case 24:
    case 32: unit = 3; break;
    case -32: unit = 4; break;
    default: return false;
  }
  return take_lines(s, w, h, unit);
}

bool check_rle(span &s) {
  int bits, w, h;
  int32_t size;
  if (!s.be16(bits) || !s.be16(w) || !s.be16(h) || !s.be32(size)) return false;
  if (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32 && bits != -32) return false;
  if (w < 0 || h < 0 || size < 0) return false;
  return s.take(static_cast<std::size_t>(size));
}

bool check_font(span &s) {
  int kind;
  if (!s.be16(kind)) return false;
  if (kind == 8 || kind == 16) return s.take(static_cast<std::size_t>(95 * kind));
  if (kind == -1) {
    for (int c = 0; c < 95; c++) {
      int w, h;
      if (!s.be16(w) || !s.be16(h) || !take_lines(s, w, h, 1)) return false;
    }
    return true;
  }
  if (kind != 0) return false;
  // The library gives a font without ranges no drawing functions at all, and a font with both
  // kinds of ranges the functions of its last range for all of them: either crashes the first
  // text drawn, or its unloading.
  int ranges, first_kind = -1;
  if (!s.be16(ranges) || ranges < 1) return false;
  for (int r = 0; r < ranges; r++) {
    int mono;
    int32_t start, end;
    if (!s.byte(mono) || !s.be32(start) || !s.be32(end)) return false;
    if (mono != 0 && mono != 1) return false;
    if (first_kind >= 0 && mono != first_kind) return false;
    first_kind = mono;
    if (start < 0 || end < start || uint32_t(end) >= FONT_MAX_CHARACTERS) return false;
    for (int64_t c = start; c <= end; c++) {
      int w, h;
      if (!s.be16(w) || !s.be16(h) || w < 0 || h < 0) return false;
      // The library draws a mono glyph's rows until its width is reached: a row of width 0 is
      // drawn for ever, far past its data.
      if (mono ? !take_lines(s, (w + 7) / 8, h, 1) : !take_lines(s, w, h, 1)) return false;
    }
  }
  return true;
}

bool check_sample(span &s) {
  int bits, freq;
  int32_t length;
  if (!s.be16(bits) || !s.be16(freq) || !s.be32(length) || length < 0) return false;
  int channels = bits < 0 ? 2 : 1;
  if (bits < 0) bits = -bits;
  if (bits != 8 && bits != 16) return false;
  uint64_t bytes = uint64_t(length) * uint64_t(bits / 8) * uint64_t(channels);
  return bytes <= s.left() && s.take(static_cast<std::size_t>(bytes));
}

bool check_midi(span &s) {
  int divisions;
  if (!s.be16(divisions)) return false;
  for (int t = 0; t < 32; t++) {
    int32_t len;
    if (!s.be32(len) || len < 0 || !s.take(static_cast<std::size_t>(len))) return false;
  }
  return true;
}

bool check_palette(span &s) { return s.take(256 * 4); }

// The content of one object; what the library's loader reads of it must lie inside it.
bool check_content(int32_t type, span s, int depth) {
  switch (type) {
    case DAT_FILE: return depth < MAX_DEPTH && check_list(s, depth + 1, nullptr);
    case DAT_BITMAP:
    case DAT_C_SPRITE:
    case DAT_XC_SPRITE: return check_bitmap(s);
    case DAT_RLE_SPRITE: return check_rle(s);
    case DAT_FONT: return check_font(s);
    case DAT_SAMPLE: return check_sample(s);
    case DAT_MIDI: return check_midi(s);
    case DAT_PALETTE: return check_palette(s);
    default: return true;  // read as plain bytes
  }
}

// One object: its properties, type and sizes. header_ok tells whether the object's extent is
// known (so that a reader can step over it); the return value whether its content is sound.
bool check_object(span &s, int depth, std::vector<std::string> *names, bool &header_ok) {
  header_ok = false;
  int32_t type;
  for (int properties = 0;; properties++) {
    if (!s.be32(type)) return false;
    if (type != DAT_PROPERTY) break;
    if (properties == MAX_PROPERTIES) return false;
    int32_t prop, size;
    if (!s.be32(prop) || !s.be32(size) || size < 0 || static_cast<std::size_t>(size) > s.left()) return false;
    // The library ends its property lists with the end marker's type: a property of that type
    // cuts the list short, and what follows it is lost.
    if (prop == DAT_END) return false;
    if (prop == DAT_NAME && names) names->emplace_back(reinterpret_cast<const char *>(s.p + s.pos), static_cast<std::size_t>(size));
    s.take(static_cast<std::size_t>(size));
  }
  int32_t packed, unpacked;
  if (type == DAT_END || !s.be32(packed) || !s.be32(unpacked)) return false;
  // Object types are four printable characters. The library's loader of a nested datafile frees
  // its table twice when one of its objects fails to load, so no object may be one it could fail
  // on: an unknown type that is no such name is refused, not left to chance.
  bool type_ok = true;
  for (int shift = 0; shift < 32; shift += 8) {
    const int c = (static_cast<uint32_t>(type) >> shift) & 0xff;
    if (c < 0x20 || c > 0x7e) type_ok = false;
  }
  if (packed < 0 || static_cast<std::size_t>(packed) > s.left()) return false;
  span content{s.p + s.pos, static_cast<std::size_t>(packed)};
  s.take(static_cast<std::size_t>(packed));
  header_ok = true;
  // A compressed object cannot be looked into here; it is refused rather than trusted.
  if (!type_ok || unpacked != packed) return false;
  return check_content(type, content, depth);
}

bool check_list(span &s, int depth, qx_dat_check *roots) {
  int32_t count;
  if (!s.be32(count) || count < 0) return false;
  // Every object takes at least its type and two sizes.
  if (uint64_t(count) * 12 > s.left()) return false;
  bool ok = true;
  for (int32_t i = 0; i < count; i++) {
    std::vector<std::string> names;
    bool header_ok;
    bool content_ok = check_object(s, depth, roots ? &names : nullptr, header_ok);
    if (!header_ok) return false;
    if (roots) roots->roots.push_back({names, content_ok});
    ok = ok && content_ok;
  }
  return ok;
}

// How the library's lookup compares a stored NAME with a wanted one: as C strings (a NUL ends the
// stored name) and case-insensitively. Bytes beyond ASCII first pass through its UTF-8 decoder,
// which can turn them into any character; such a name is not followed here (-1). 1 equal, 0 not.
int name_match(const std::string &stored, const char *wanted) {
  std::size_t i = 0;
  for (; i < stored.size() && stored[i] != '\0'; i++)
    if (static_cast<unsigned char>(stored[i]) >= 0x80) return -1;
  const std::string plain = stored.substr(0, i);
  for (i = 0; i < plain.size() && wanted[i]; i++)
    if (std::tolower(static_cast<unsigned char>(plain[i])) != std::tolower(static_cast<unsigned char>(wanted[i]))) return 0;
  return i == plain.size() && wanted[i] == '\0' ? 1 : 0;
}

}  // namespace

qx_dat_check qx_dat_check_bytes(const unsigned char *data, std::size_t size) {
  qx_dat_check result;
  span s{data, size};
  int32_t magic;
  if (data == nullptr || !s.be32(magic) || magic != DAT_MAGIC) return result;
  result.readable = true;
  check_list(s, 0, &result);
  return result;
}

qx_dat_check qx_dat_check_file(const char *path) {
  PACKFILE *f = path ? pack_fopen(path, F_READ_PACKED) : nullptr;
  if (f == nullptr) return {};
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  for (;;) {
    long got = pack_fread(chunk, sizeof chunk, f);
    if (got <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > QX_DAT_CHECK_MAX_BYTES) {
      pack_fclose(f);
      return {};
    }
    if (got < static_cast<long>(sizeof chunk)) break;
  }
  pack_fclose(f);
  return qx_dat_check_bytes(bytes.data(), bytes.size());
}

const qx_dat_check::root *qx_dat_check_find(const qx_dat_check &check, const char *name) {
  // Where the library might take an object whose name cannot be told here, no object is safe.
  static const qx_dat_check::root undecided{{}, false};
  if (!check.readable || name == nullptr) return nullptr;
  for (const qx_dat_check::root &r : check.roots)
    for (const std::string &n : r.names) {
      int m = name_match(n, name);
      if (m == 1) return &r;
      if (m < 0) return &undecided;
    }
  return nullptr;
}

int qx_dat_check_object_ok(const qx_dat_check &check, const char *name) {
  const qx_dat_check::root *r = qx_dat_check_find(check, name);
  return r && r->content_ok ? 1 : 0;
}

namespace {

// The library's player and its patch scan both read a track without looking at its length,
// each in its own way; a track is taken only when both walks stay inside it.
struct track_walk {
  const unsigned char *p;
  std::size_t len;
  std::size_t pos = 0;

  // The library's variable-length reader: it reads while the top bit is set, with no limit of its
  // own (more than 8 bytes could wrap its pointer arithmetic).
  bool vlq(uint64_t &value, int most) {
    value = 0;
    for (int i = 0; i < most; i++) {
      if (pos >= len) return false;
      const int b = p[pos++];
      value = (value << 7) | uint64_t(b & 0x7f);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool skip(uint64_t n) {
    if (n > len - pos) return false;
    pos += static_cast<std::size_t>(n);
    return true;
  }
  bool data_byte(std::size_t at) const { return at < len && p[at] < 0x80; }
};

// The player's walk: a delta time, then events until the first end of track. After a status
// byte it always reads the two bytes that follow, after a running-status data byte one more.
bool player_walk_ok(const unsigned char *p, std::size_t len) {
  track_walk w{p, len};
  uint64_t n;
  int running = 0;
  if (!w.vlq(n, 4)) return false;
  for (;;) {
    if (w.pos >= len) return false;
    int status = p[w.pos];
    if (status & 0x80) {
      if (len - w.pos < 3) return false;
      w.pos++;
      if (status != 0xf0 && status != 0xf7 && status != 0xff) running = status;
    } else {
      if (!running || len - w.pos < 2) return false;
      status = running;
    }
    const int kind = status >> 4;
    if (kind >= 0x8 && kind <= 0xe) {
      const int bytes = (kind == 0xc || kind == 0xd) ? 1 : 2;
      for (int i = 0; i < bytes; i++)
        if (!w.data_byte(w.pos + static_cast<std::size_t>(i))) return false;
      w.pos += static_cast<std::size_t>(bytes);
    } else if (status == 0xf0 || status == 0xf7) {
      if (!w.vlq(n, 4) || !w.skip(n)) return false;
    } else if (status == 0xf2 || status == 0xf3) {
      if (!w.skip(status == 0xf2 ? 2 : 1)) return false;
    } else if (status == 0xff) {
      const int type = p[w.pos++];
      if (!w.vlq(n, 4)) return false;
      if (type == 0x2f) return true;
      if (type == 0x51 && len - w.pos < 3) return false;  // a tempo is read as three bytes
      if (!w.skip(n)) return false;
    }
    if (!w.vlq(n, 4)) return false;
  }
}

// The patch scan: from the first byte (it takes the first delta time for an event) to the end
// of the track's data, end-of-track events included; programs and drum notes index tables of
// 128 entries on the stack.
bool patch_walk_ok(const unsigned char *p, std::size_t len) {
  track_walk w{p, len};
  uint64_t n;
  int running = 0;
  while (w.pos < len) {
    int event = p[w.pos];
    if (event & 0x80) {
      w.pos++;
      if (event != 0xf0 && event != 0xf7 && event != 0xff) running = event;
    } else {
      event = running;
    }
    switch (event >> 4) {
      case 0xc:
        if (!w.data_byte(w.pos)) return false;
        w.pos++;
        break;
      case 0x9:
        if ((event & 0x0f) == 9 && !w.data_byte(w.pos)) return false;
        w.pos += 2;
        break;
      case 0x8:
      case 0xa:
      case 0xb:
      case 0xe: w.pos += 2; break;
      case 0xd: w.pos += 1; break;
      case 0xf:
        if (event == 0xf0 || event == 0xf7 || event == 0xff) {
          if (event == 0xff) w.pos++;
          if (!w.vlq(n, 8)) return false;
          w.pos += static_cast<std::size_t>(std::min<uint64_t>(n, len));  // past the end: the scan stops
        } else if (event == 0xf2) {
          w.pos += 2;
        } else if (event == 0xf3) {
          w.pos += 1;
        }
        break;
      default: break;
    }
    if (w.pos < len && !w.vlq(n, 8)) return false;
  }
  return true;
}

bool track_ok(const unsigned char *p, std::size_t len) {
  // An empty track is still walked: the player reads its first delta time.
  return p && len > 0 && player_walk_ok(p, len) && patch_walk_ok(p, len);
}

uint32_t be32(const unsigned char *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// A read-only packed file over bytes in memory, for the library's loaders.
struct memory_file {
  const unsigned char *p;
  std::size_t n, pos;
};

int mem_fclose(void *) { return 0; }
int mem_getc(void *u) {
  memory_file *m = static_cast<memory_file *>(u);
  return m->pos < m->n ? m->p[m->pos++] : EOF;
}
int mem_ungetc(int c, void *u) {
  memory_file *m = static_cast<memory_file *>(u);
  if (m->pos == 0) return EOF;
  m->pos--;
  return c;
}
long mem_fread(void *out, long n, void *u) {
  memory_file *m = static_cast<memory_file *>(u);
  if (n <= 0) return 0;
  const std::size_t k = std::min(static_cast<std::size_t>(n), m->n - m->pos);
  std::memcpy(out, m->p + m->pos, k);
  m->pos += k;
  return static_cast<long>(k);
}
int mem_putc(int, void *) { return EOF; }
long mem_fwrite(const void *, long, void *) { return 0; }
int mem_fseek(void *u, int offset) {
  memory_file *m = static_cast<memory_file *>(u);
  if (offset < 0 || static_cast<std::size_t>(offset) > m->n - m->pos) return -1;
  m->pos += static_cast<std::size_t>(offset);
  return 0;
}
int mem_feof(void *u) {
  memory_file *m = static_cast<memory_file *>(u);
  return m->pos >= m->n;
}
int mem_ferror(void *) { return 0; }
const PACKFILE_VTABLE MEMORY_VTABLE = {mem_fclose, mem_getc, mem_ungetc, mem_fread, mem_putc,
                                       mem_fwrite, mem_fseek, mem_feof, mem_ferror};

}  // namespace

int qx_midi_check(const MIDI *midi) {
  // The player divides by the divisions.
  if (midi == nullptr || midi->divisions == 0) return 0;
  for (int t = 0; t < MIDI_TRACKS; t++) {
    const auto &track = midi->track[t];
    if (track.data == nullptr && track.len == 0) continue;
    if (track.len <= 0 || track.data == nullptr) return 0;
    if (!track_ok(track.data, static_cast<std::size_t>(track.len))) return 0;
  }
  return 1;
}

int qx_midi_file_ok(const unsigned char *data, std::size_t size) {
  if (data == nullptr) return 0;
  std::size_t pos = 0;
  // The library's RIFF reader skips chunks up to "RMID" with seeks it does not check: only the
  // usual layout, "RMID" right after the RIFF size and the "data" chunk's header, is taken.
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
    if (size < 20 || std::memcmp(data + 8, "RMID", 4) != 0) return 0;
    pos = 20;
  }
  // The header chunk's length is not used by the library: the tracks follow its six bytes.
  if (size - pos < 14 || std::memcmp(data + pos, "MThd", 4) != 0) return 0;
  const int type = data[pos + 8] << 8 | data[pos + 9];
  const int tracks = data[pos + 10] << 8 | data[pos + 11];
  const int divisions = data[pos + 12] << 8 | data[pos + 13];
  if ((type != 0 && type != 1) || tracks < 1 || tracks > MIDI_TRACKS || divisions == 0) return 0;
  pos += 14;
  for (int t = 0; t < tracks; t++) {
    if (size - pos < 8 || std::memcmp(data + pos, "MTrk", 4) != 0) return 0;
    const uint32_t len = be32(data + pos + 4);
    pos += 8;
    if (len > size - pos || !track_ok(data + pos, len)) return 0;
    pos += len;
  }
  return 1;
}

MIDI *qx_load_midi_bytes(const unsigned char *data, std::size_t size) {
  if (!qx_midi_file_ok(data, size)) return nullptr;
  memory_file m{data, size, 0};
  PACKFILE *f = pack_fopen_vtable(&MEMORY_VTABLE, &m);
  if (f == nullptr) return nullptr;
  MIDI *midi = load_midi_pf(f);
  pack_fclose(f);
  if (midi && !qx_midi_check(midi)) {
    destroy_midi(midi);
    midi = nullptr;
  }
  return midi;
}

namespace {

uint32_t le32(const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
int le16(const unsigned char *p) { return p[0] | p[1] << 8; }

// No map or texture can use a larger picture: one would only cost time and memory before being
// refused (and overflow the library's int arithmetic of bytes per bitmap at its own limits).
bool sizes_ok(int64_t w, int64_t h) {
  return w >= 1 && h >= 1 && w <= QX_PICTURE_MAX_SIDE && h <= QX_PICTURE_MAX_SIDE;
}

// The library reads (offset of the pixels - header) / entry size colours into a 256-entry table.
bool bmp_ok(const unsigned char *b, std::size_t n) {
  if (n < 2 || b[0] != 'B' || b[1] != 'M') return true;  // the library refuses it itself
  if (n < 18) return false;
  const uint32_t offset = le32(b + 10), info = le32(b + 14);
  int64_t w, h, bits, compression = 0, header, entry;
  if (info == 40) {
    if (n < 54) return false;
    w = static_cast<int32_t>(le32(b + 18));
    h = static_cast<int32_t>(le32(b + 22));
    bits = le16(b + 28);
    compression = le32(b + 30);
    header = 54;
    entry = 4;
  } else if (info == 12) {
    if (n < 26) return false;
    w = le16(b + 18);
    h = le16(b + 20);
    bits = le16(b + 24);
    header = 26;
    entry = 3;
  } else {
    return true;  // a header the library does not read
  }
  if (h < 0) h = -h;
  const bool bits_ok = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  const bool packing_ok = compression == 0 || (compression == 3 && (bits == 16 || bits == 32));
  return offset >= header && offset <= header + 256 * entry && sizes_ok(w, h) && bits_ok && packing_ok;
}

// file_size is the whole file's: the library reads the rows of an 8-bit picture in blocks and
// leaves what the file does not hold undefined.
bool tga_ok(const unsigned char *b, std::size_t n, uint64_t file_size) {
  if (n < 18) return false;
  const int palette_type = b[1], image_type = b[2], first = le16(b + 3), colours = le16(b + 5), entry = b[7];
  const int w = le16(b + 12), h = le16(b + 14);
  // The library fills its colour table only for entries of 16, 24 or 32 bits; of any other size
  // it takes whatever its stack held.
  if (palette_type > 1 || (palette_type == 1 && (first + colours > 256 || (entry != 16 && entry != 24 && entry != 32))))
    return false;
  if (!(image_type == 1 || image_type == 2 || image_type == 3) || !sizes_ok(w, h)) return false;
  const uint64_t palette_bytes = palette_type == 1 ? uint64_t(colours) * ((entry + 7) / 8) : 0;
  return image_type == 2 || 18 + b[0] + palette_bytes + uint64_t(w) * h <= file_size;
}

// The library takes the size from the window (xmax - xmin + 1, each unsigned) and decodes
// bytes_per_line pixels a row; a row shorter than the picture would leave pixels undefined.
bool pcx_ok(const unsigned char *b, std::size_t n) {
  if (n < 128) return false;
  const int64_t w = int64_t(le16(b + 8)) - le16(b + 4) + 1, h = int64_t(le16(b + 10)) - le16(b + 6) + 1;
  const int bits = b[3], planes = b[65], bytes_per_line = le16(b + 66);
  return bits == 8 && (planes == 1 || planes == 3) && sizes_ok(w, h) && bytes_per_line >= w;
}

}  // namespace

namespace {

enum picture_format { PICTURE_OTHER, PICTURE_LBM, PICTURE_BMP, PICTURE_TGA, PICTURE_PCX };

// The format the library's loader would take for the name, by its extension.
picture_format format_of(const char *name) {
  const char *ext = get_extension(name);
  if (ustricmp(ext, "lbm") == 0) return PICTURE_LBM;
  if (ustricmp(ext, "bmp") == 0) return PICTURE_BMP;
  if (ustricmp(ext, "tga") == 0) return PICTURE_TGA;
  if (ustricmp(ext, "pcx") == 0) return PICTURE_PCX;
  return PICTURE_OTHER;
}

bool header_ok(picture_format format, const unsigned char *data, std::size_t size) {
  const std::size_t n = std::min<std::size_t>(size, 128);
  switch (format) {
    // The library's LBM loader writes colour maps and rows wherever a damaged file says: not taken.
    case PICTURE_LBM: return false;
    case PICTURE_BMP: return bmp_ok(data, n);
    case PICTURE_TGA: return tga_ok(data, n, size);
    case PICTURE_PCX: return pcx_ok(data, n);
    case PICTURE_OTHER: break;
  }
  return true;
}

}  // namespace

int qx_picture_header_ok(const char *file) {
  if (file == nullptr) return 0;
  std::string bytes, error;
  const int got = qx_plat_read_file(file, bytes, QX_PICTURE_MAX_BYTES, error, QX_PLAT_FOLLOW_LINKS);
  if (got == 0) return 1;  // the loader fails on it in the same way
  if (got < 0) return 0;
  return header_ok(format_of(file), reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()) ? 1 : 0;
}

BITMAP *qx_load_picture_bytes(const char *name, const unsigned char *data, std::size_t size, RGB *pal) {
  if (name == nullptr || data == nullptr) return nullptr;
  const picture_format format = format_of(name);
  if (!header_ok(format, data, size)) return nullptr;
  BITMAP *(*load)(PACKFILE *, RGB *) = format == PICTURE_BMP ? load_bmp_pf
                                       : format == PICTURE_TGA ? load_tga_pf
                                       : format == PICTURE_PCX ? load_pcx_pf
                                                               : nullptr;
  if (load == nullptr) return nullptr;
  // The loaders fill only the entries a file holds (a short colour table, a PCX without its
  // 256-colour block): the rest is black, so the result depends on the file alone.
  if (pal) for (int i = 0; i < PAL_SIZE; i++) pal[i] = RGB{0, 0, 0, 0};
  memory_file m{data, size, 0};
  PACKFILE *f = pack_fopen_vtable(&MEMORY_VTABLE, &m);
  if (f == nullptr) return nullptr;
  PALETTE unused;
  BITMAP *picture = load(f, pal ? pal : unused);
  pack_fclose(f);
  return picture;
}

BITMAP *qx_load_picture(const char *file, RGB *pal) {
  std::string bytes, error;
  if (file == nullptr || qx_plat_read_file(file, bytes, QX_PICTURE_MAX_BYTES, error, QX_PLAT_FOLLOW_LINKS) != 1)
    return nullptr;
  return qx_load_picture_bytes(file, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), pal);
}
