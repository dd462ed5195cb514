#include "game/data/datcheck.h"

#include <allegro.h>

#include <cctype>
#include <cstdint>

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
  int ranges;
  if (!s.be16(ranges) || ranges < 0) return false;
  for (int r = 0; r < ranges; r++) {
    int mono;
    int32_t start, end;
    if (!s.byte(mono) || !s.be32(start) || !s.be32(end)) return false;
    if (mono != 0 && mono != 1) return false;
    if (start < 0 || end < start || uint32_t(end) >= FONT_MAX_CHARACTERS) return false;
    for (int64_t c = start; c <= end; c++) {
      int w, h;
      if (!s.be16(w) || !s.be16(h) || w < 0 || h < 0) return false;
      if (mono ? !take_cells(s, (w + 7) / 8, h, 1) : !take_lines(s, w, h, 1)) return false;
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
    if (prop == DAT_NAME && names) names->emplace_back(reinterpret_cast<const char *>(s.p + s.pos), static_cast<std::size_t>(size));
    s.take(static_cast<std::size_t>(size));
  }
  int32_t packed, unpacked;
  if (type == DAT_END || !s.be32(packed) || !s.be32(unpacked)) return false;
  if (packed < 0 || static_cast<std::size_t>(packed) > s.left()) return false;
  span content{s.p + s.pos, static_cast<std::size_t>(packed)};
  s.take(static_cast<std::size_t>(packed));
  header_ok = true;
  // A compressed object cannot be looked into here; it is refused rather than trusted.
  if (unpacked != packed) return false;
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

// A variable-length quantity of at most 4 bytes.
bool read_vlq(const unsigned char *p, int len, int &pos, uint32_t &value) {
  value = 0;
  for (int i = 0; i < 4; i++) {
    if (pos >= len) return false;
    int b = p[pos++];
    value = (value << 7) | uint32_t(b & 0x7f);
    if (!(b & 0x80)) return true;
  }
  return false;
}

bool check_track(const unsigned char *p, int len) {
  int pos = 0, running = 0;
  while (pos < len) {
    uint32_t delta;
    if (!read_vlq(p, len, pos, delta) || pos >= len) return false;
    int status = p[pos];
    if (status & 0x80) {
      pos++;
      if (status < 0xf0) running = status;
    } else if (running) {
      status = running;
    } else {
      return false;
    }
    if (status == 0xff) {
      if (pos >= len) return false;
      int type = p[pos++];
      uint32_t n;
      if (!read_vlq(p, len, pos, n) || n > uint32_t(len - pos)) return false;
      pos += static_cast<int>(n);
      if (type == 0x2f) return true;
    } else if (status == 0xf0 || status == 0xf7) {
      uint32_t n;
      if (!read_vlq(p, len, pos, n) || n > uint32_t(len - pos)) return false;
      pos += static_cast<int>(n);
    } else if (status >= 0xf0) {
      return false;
    } else {
      int n = ((status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0) ? 1 : 2;
      if (len - pos < n) return false;
      for (int i = 0; i < n; i++)
        if (p[pos + i] & 0x80) return false;
      pos += n;
    }
  }
  return false;
}

}  // namespace

int qx_midi_check(const MIDI *midi) {
  if (midi == nullptr) return 0;
  for (int t = 0; t < MIDI_TRACKS; t++) {
    const auto &track = midi->track[t];
    if (track.len < 0 || (track.len > 0 && track.data == nullptr)) return 0;
    if (track.len > 0 && !check_track(track.data, track.len)) return 0;
  }
  return 1;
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

bool tga_ok(const unsigned char *b, std::size_t n) {
  if (n < 18) return false;
  const int palette_type = b[1], image_type = b[2], first = le16(b + 3), colours = le16(b + 5);
  const int w = le16(b + 12), h = le16(b + 14);
  if (palette_type > 1 || (palette_type == 1 && first + colours > 256)) return false;
  return (image_type == 1 || image_type == 2 || image_type == 3) && sizes_ok(w, h);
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

int qx_picture_header_ok(const char *file) {
  if (file == nullptr) return 0;
  const char *ext = get_extension(file);
  // The library's LBM loader writes colour maps and rows wherever a damaged file says: not taken.
  if (ustricmp(ext, "lbm") == 0) return 0;
  const bool bmp = ustricmp(ext, "bmp") == 0, tga = ustricmp(ext, "tga") == 0, pcx = ustricmp(ext, "pcx") == 0;
  if (!bmp && !tga && !pcx) return 1;
  unsigned char head[128] = {};
  PACKFILE *f = pack_fopen(file, F_READ);
  if (f == nullptr) return 1;  // the library's loader fails on it in the same way
  long got = pack_fread(head, sizeof head, f);
  pack_fclose(f);
  const std::size_t n = got > 0 ? static_cast<std::size_t>(got) : 0;
  return (bmp ? bmp_ok(head, n) : tga ? tga_ok(head, n) : pcx_ok(head, n)) ? 1 : 0;
}

BITMAP *qx_load_picture(const char *file, RGB *pal) {
  if (!qx_picture_header_ok(file)) return nullptr;
  // The loaders fill only the entries a file holds (a short colour table, a PCX without its
  // 256-colour block): the rest is black, so the result depends on the file alone.
  if (pal) for (int i = 0; i < PAL_SIZE; i++) pal[i] = RGB{0, 0, 0, 0};
  return load_bitmap(file, pal);
}
