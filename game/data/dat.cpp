#include "game/data/dat.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/data/datcheck.h"
#include "platform/plat.h"

qx_map_raw *RAW_MAP[QX_RAW_MAP_SLOTS];
qx_map_raw *RAW_MAP_ORDERED[QX_RAW_MAP_SLOTS];
int RAW_MAP_NUMBER = 0;
qx_texture_raw *RAW_TEXTURE[QX_RAW_TEXTURE_SLOTS];
int RAW_TEXTURE_NUMBER = 0;
qx_texture_raw *RAW_MAPTEX[QX_RAW_TEXTURE_SLOTS];
int RAW_MAPTEX_NUMBER = 0;
MIDI *MIDI_MUSIC[QX_MIDI_MUSIC_SLOTS];
int MIDI_MUSIC_NUMBER = 0;
SAMPLE *SAMPLE_WATER[QX_SAMPLE_WATER_SLOTS];
int SAMPLE_WATER_NUMBER = 0;

FONT *SMALL_FONT = nullptr;
FONT *BIG_FONT = nullptr;
BITMAP *SMALL_MOUSE_CURSOR = nullptr;
BITMAP *BIG_MOUSE_CURSOR = nullptr;
BITMAP *INVISIBLE_MOUSE_CURSOR = nullptr;
BITMAP *BACK_IMAGE = nullptr;
SAMPLE *SAMPLE_SFX_TIME = nullptr;
SAMPLE *SAMPLE_SFX_WIN = nullptr;
SAMPLE *SAMPLE_SFX_CONNECT = nullptr;
SAMPLE *SAMPLE_SFX_GO = nullptr;
SAMPLE *SAMPLE_SFX_CLICK = nullptr;
SAMPLE *SAMPLE_SFX_LOOSE = nullptr;
RGB QX_DAT_MENU_COLORS[QX_MENU_COLORS];

int LOADED_BACK = 0;
int LOADED_SFX = 0;
int LOADED_TEXTURE = 0;
int LOADED_MAPTEX = 0;
int LOADED_WATER = 0;
int LOADED_MUSIC = 0;
int CUSTOM_TEXTURE_OK = 0;
int CUSTOM_MAP_OK = 0;
int CUSTOM_MUSIC_OK = 0;

namespace {

// The grabber's hidden information object ("GrabberInfo"), which the loader lists like any other.
constexpr int DAT_GRABBER_INFO = DAT_ID('i', 'n', 'f', 'o');
constexpr int BACK_COLORS = 46;
constexpr int BACK_FIRST_ENTRY = 18;
constexpr int FONT_PALETTE_LAST = 17;

void step(const char *text) {
  log_print_str(text);
  log_flush();
}

// A nested datafile of the data file, kept loaded for the whole run (fonts, samples and music
// point into it); its entries without the grabber's hidden information object.
struct nested {
  DATAFILE *object = nullptr;
  std::vector<DATAFILE *> entries;
};

// The data file's structure, checked once per load_dat before the library may read any of it;
// and the file itself, held open while it is read, so that what was checked is what is loaded.
qx_dat_check DAT_CHECK;
qx_plat_held_file DATA_FILE;
// The nested objects that the tables point into, kept until qx_dat_free; and how many pieces of
// MIDI_MUSIC are theirs (the custom ones after them are loaded one by one).
// A plain array, not a vector: it must still hold them when the leak check runs at exit.
std::array<DATAFILE *, 64> KEPT_OBJECTS;
int KEPT_NUMBER = 0;
int DAT_MUSIC_NUMBER = 0;

void keep(nested &n) {
  // A run loads the data file once (a few objects); past the table they stay loaded.
  if (KEPT_NUMBER < static_cast<int>(KEPT_OBJECTS.size())) KEPT_OBJECTS[KEPT_NUMBER++] = n.object;
  n = nested{};
}

// 1 when the data file holds an object of that name whose content is damaged.
bool damaged_object(const char *name) {
  const qx_dat_check::root *r = qx_dat_check_find(DAT_CHECK, name);
  return r && !r->content_ok;
}

// Palette components are 0..63; the library indexes 64-entry tables with them.
RGB palette_entry(const RGB &c) {
  return RGB{std::min<unsigned char>(c.r, 63), std::min<unsigned char>(c.g, 63), std::min<unsigned char>(c.b, 63), 0};
}

bool read_nested(const char *name, nested &out) {
  out = nested{};
  if (!qx_dat_check_object_ok(DAT_CHECK, name)) return false;
  DATAFILE *object = load_datafile_object(DATA_FILE.name(), name);
  if (object == nullptr) return false;
  if (object->type != DAT_FILE || object->dat == nullptr) {
    unload_datafile_object(object);
    return false;
  }
  out.object = object;
  for (DATAFILE *d = static_cast<DATAFILE *>(object->dat); d->type != DAT_END; d++)
    if (d->type != DAT_GRABBER_INFO) out.entries.push_back(d);
  return true;
}

void drop_nested(nested &n) {
  if (n.object) unload_datafile_object(n.object);
  n = nested{};
}

// A nested object whose first `max` entries (fewer when it ends earlier) are all of one type.
bool read_typed(const char *name, size_t max, int type, nested &n, size_t &count) {
  if (!read_nested(name, n)) return false;
  count = std::min(n.entries.size(), max);
  for (size_t i = 0; i < count; i++)
    if (n.entries[i]->type != type || n.entries[i]->dat == nullptr) {
      drop_nested(n);
      return false;
    }
  return true;
}

void damaged(const char *object, size_t entry) {
  char text[120];
  std::snprintf(text, sizeof text, "Error: entry %d of \"%s\" is damaged!", static_cast<int>(entry), object);
  log_println_str(text);
}

void lock_sample_memory(SAMPLE *s) {
  if (s == nullptr) return;
  qx_plat_lock_memory(s, sizeof *s);
  if (s->data) qx_plat_lock_memory(s->data, static_cast<size_t>(s->len) * s->bits / 8 * (s->stereo ? 2 : 1));
}

bool load_fonts() {
  nested n;
  if (!read_nested("font_dat", n)) return false;
  const int types[6] = {DAT_FONT, DAT_FONT, DAT_BITMAP, DAT_BITMAP, DAT_PALETTE, DAT_BITMAP};
  bool ok = n.entries.size() >= 6;
  for (int i = 0; ok && i < 6; i++) ok = n.entries[i]->type == types[i] && n.entries[i]->dat != nullptr;
  if (!ok) {
    drop_nested(n);
    return false;
  }
  SMALL_FONT = static_cast<FONT *>(n.entries[0]->dat);
  BIG_FONT = static_cast<FONT *>(n.entries[1]->dat);
  SMALL_MOUSE_CURSOR = static_cast<BITMAP *>(n.entries[2]->dat);
  BIG_MOUSE_CURSOR = static_cast<BITMAP *>(n.entries[3]->dat);
  const RGB *pal = static_cast<const RGB *>(n.entries[4]->dat);
  for (int i = 1; i <= FONT_PALETTE_LAST; i++) QX_DAT_MENU_COLORS[i] = palette_entry(pal[i]);
  INVISIBLE_MOUSE_CURSOR = static_cast<BITMAP *>(n.entries[5]->dat);
  keep(n);
  return true;
}

// Packed records: every entry taken must be a DATA object holding a well-formed record; one
// damaged entry fails the whole object, so that a broken file never half-loads. damaged_entry
// tells which one (-1 when the object itself is missing or no nested datafile).
template <typename T>
bool load_records(const char *name, int max, T **table, int &number, T *(*load)(const void *, std::size_t),
                  void (*release)(T *), int &damaged_entry) {
  damaged_entry = -1;
  nested n;
  if (!read_nested(name, n)) return false;
  size_t count = std::min(n.entries.size(), static_cast<size_t>(max));
  std::vector<T *> records;
  for (size_t i = 0; i < count; i++) {
    DATAFILE *d = n.entries[i];
    T *r = (d->type == DAT_DATA && d->dat && d->size > 0) ? load(d->dat, static_cast<std::size_t>(d->size)) : nullptr;
    if (r == nullptr) {
      damaged_entry = static_cast<int>(i);
      break;
    }
    records.push_back(r);
  }
  drop_nested(n);
  if (damaged_entry >= 0) {
    for (T *r : records) release(r);
    return false;
  }
  for (size_t i = 0; i < records.size(); i++) table[i] = records[i];
  number = static_cast<int>(records.size());
  return true;
}

// Ends a step's line, then names the damaged entry that failed it.
bool report(bool ok, const char *object, int damaged_entry) {
  display_success(ok);
  if (!ok && damaged_entry >= 0) {
    damaged(object, static_cast<size_t>(damaged_entry));
  } else if (!ok && damaged_object(object)) {
    char text[120];
    std::snprintf(text, sizeof text, "Error: \"%s\" of the data file is damaged!", object);
    log_println_str(text);
  }
  return ok;
}

bool load_back() {
  nested n;
  if (!read_nested("back_dat", n)) return false;
  bool ok = n.entries.size() >= 2 && n.entries[0]->type == DAT_BITMAP && n.entries[0]->dat &&
       n.entries[1]->type == DAT_PALETTE && n.entries[1]->dat &&
       bitmap_color_depth(static_cast<BITMAP *>(n.entries[0]->dat)) == 8;
  if (!ok) {
    drop_nested(n);
    return false;
  }
  BACK_IMAGE = static_cast<BITMAP *>(n.entries[0]->dat);
  const RGB *pal = static_cast<const RGB *>(n.entries[1]->dat);
  for (int i = 0; i < BACK_COLORS; i++) QX_DAT_MENU_COLORS[BACK_FIRST_ENTRY + i] = palette_entry(pal[i]);
  // The picture uses entries 0-45 of its own palette; move it onto 18-63 (never beyond).
  for (int y = 0; y < BACK_IMAGE->h; y++) {
    unsigned char *row = BACK_IMAGE->line[y];
    for (int x = 0; x < BACK_IMAGE->w; x++)
      row[x] = static_cast<unsigned char>(std::min<int>(row[x], BACK_COLORS - 1) + BACK_FIRST_ENTRY);
  }
  keep(n);
  return true;
}

bool load_sfx() {
  nested n;
  size_t count = 0;
  if (!read_typed("sfx_dat", QX_SFX_NUMBER, DAT_SAMPLE, n, count)) return false;
  SAMPLE **slots[QX_SFX_NUMBER] = {&SAMPLE_SFX_TIME,  &SAMPLE_SFX_WIN,   &SAMPLE_SFX_CONNECT,
                                   &SAMPLE_SFX_GO,    &SAMPLE_SFX_CLICK, &SAMPLE_SFX_LOOSE};
  for (size_t i = 0; i < QX_SFX_NUMBER; i++) {
    *slots[i] = i < count ? static_cast<SAMPLE *>(n.entries[i]->dat) : nullptr;
    lock_sample_memory(*slots[i]);
  }
  keep(n);
  return true;
}

bool load_water() {
  nested n;
  size_t count = 0;
  if (!read_typed("water_dat", QX_DAT_WATER_MAX, DAT_SAMPLE, n, count)) return false;
  for (size_t i = 0; i < count; i++) {
    SAMPLE_WATER[SAMPLE_WATER_NUMBER++] = static_cast<SAMPLE *>(n.entries[i]->dat);
    lock_sample_memory(SAMPLE_WATER[SAMPLE_WATER_NUMBER - 1]);
  }
  keep(n);
  return true;
}

bool load_music() {
  nested n;
  size_t count = 0;
  if (!read_typed("music_dat", QX_DAT_MUSIC_MAX, DAT_MIDI, n, count)) return false;
  for (size_t i = 0; i < count; i++)
    if (!qx_midi_check(static_cast<MIDI *>(n.entries[i]->dat))) {
      drop_nested(n);
      return false;
    }
  for (size_t i = 0; i < count; i++) MIDI_MUSIC[i] = static_cast<MIDI *>(n.entries[i]->dat);
  MIDI_MUSIC_NUMBER = DAT_MUSIC_NUMBER = static_cast<int>(count);
  keep(n);
  return true;
}

void sign(bool ok) {
  log_print_str(ok ? "+" : "-");
  log_flush();
}

// One custom directory: its flag reset, then the walk in name order (byte-wise), so that custom
// files keep their numbers from one run to the next whatever order the file system lists them in.
// The flag, which the callbacks set, tells whether a file of it was loaded.
int walk_custom(const char *dir, int (*callback)(const char *, int, void *), int &flag) {
  flag = 0;
  std::string pattern = dir ? dir : "";
  if (!pattern.empty() && pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
  pattern += "*.*";
  std::vector<std::string> files;
  auto collect = [](const char *name, int, void *param) -> int {
    static_cast<std::vector<std::string> *>(param)->push_back(name);
    return 0;
  };
  // Hidden files (the repository's .keep markers among them) are no custom data.
  for_each_file_ex(pattern.c_str(), 0, FA_DIREC | FA_HIDDEN, collect, &files);
  std::sort(files.begin(), files.end());
  // Only regular files: a pipe or a device would block the loaders for ever.
  for (const std::string &f : files) {
    if (qx_plat_is_regular_file(f.c_str())) callback(f.c_str(), 0, nullptr);
    else sign(false);
  }
  return flag;
}

// One custom file: converted unless its table is full, appended on success; one sign per file.
template <typename T>
void take_custom(const char *file, T *(*convert)(const char *), T **table, int &number, int slots, int &flag) {
  T *item = number < slots ? convert(file) : nullptr;
  if (item) {
    table[number++] = item;
    flag = 1;
  }
  sign(item != nullptr);
}

// A MIDI file the library's loader and player can walk safely, else none.
MIDI *load_custom_midi(const char *file) {
  std::string bytes, error;
  if (qx_plat_read_file(file, bytes, QX_MIDI_MAX_BYTES, error, QX_PLAT_FOLLOW_LINKS) != 1) return nullptr;
  return qx_load_midi_bytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}

int load_custom_texture_callback(const char *file, int, void *) {
  take_custom(file, qx_texture_archive_raw, RAW_TEXTURE, RAW_TEXTURE_NUMBER, QX_RAW_TEXTURE_SLOTS, CUSTOM_TEXTURE_OK);
  return 0;
}

int load_custom_map_callback(const char *file, int, void *) {
  take_custom(file, qx_map_archive_raw, RAW_MAP, RAW_MAP_NUMBER, QX_RAW_MAP_SLOTS, CUSTOM_MAP_OK);
  return 0;
}

int load_custom_music_callback(const char *file, int, void *) {
  take_custom(file, load_custom_midi, MIDI_MUSIC, MIDI_MUSIC_NUMBER, QX_MIDI_MUSIC_SLOTS, CUSTOM_MUSIC_OK);
  return 0;
}

// A custom directory's line: its text and quoted path, a sign per file, then the outcome; under
// the check option a directory that yields nothing fails the custom data.
void custom_step(const char *text, const char *path, int (*load)(), int &result) {
  log_print_str(text);
  log_print_str("\"");
  log_print_str(path);
  log_print_str("\" ");
  log_flush();
  int ok = load();
  if (!ok && STARTUP_CHECK) result = 0;
  display_success(ok);
}

// Ends an optional object's step: its loaded flag, or under the check option a failed data file.
void optional_done(bool ok, const char *object, int damaged_entry, int &loaded, int &result) {
  if (ok) loaded = 1;
  else if (STARTUP_CHECK) result = 0;
  report(ok, object, damaged_entry);
}

}  // namespace

void create_default_back() {
  BACK_IMAGE = my_create_bitmap(1, 1);
  if (BACK_IMAGE) clear_to_color(BACK_IMAGE, BACK_FIRST_ENTRY);
  QX_DAT_MENU_COLORS[BACK_FIRST_ENTRY].r = 1;
  QX_DAT_MENU_COLORS[BACK_FIRST_ENTRY].g = 1;
  QX_DAT_MENU_COLORS[BACK_FIRST_ENTRY].b = 8;
}

int load_dat() {
  // What is loaded stays for the whole run and is given back before the library shuts down. A
  // second load replaces the first: the tables fill from their start again.
  qx_exit_add_step(QX_EXIT_AFTER_DRIVERS, qx_dat_free);
  qx_dat_free();
  log_print_str("Loading data from \"");
  log_print_str(STARTUP_DAT_PATH);
  log_print_str("\"");
  display_success(1);
  std::string why;
  const int held = DATA_FILE.hold(STARTUP_DAT_PATH, why);
  DAT_CHECK = held == 1 ? qx_dat_check_file(DATA_FILE.name()) : qx_dat_check{};
  if (held < 0) {
    log_println_str(("Error: the data file can't be read: " + why).c_str());
  } else if (!DAT_CHECK.readable) {
    log_println_str("Error: the data file is missing or no data file!");
  }

  step("Loading fonts");
  const bool fonts = report(load_fonts(), "font_dat", -1);

  step("Loading maps");
  bool maps;
  int bad = -1;
  if (fonts) {
    maps = load_records<qx_map_raw>("map_dat", QX_DAT_MAP_MAX, RAW_MAP, RAW_MAP_NUMBER, qx_map_load_raw,
                                    qx_map_free_raw, bad);
  } else {
    nested n;
    maps = read_nested("map_dat", n);
    drop_nested(n);
  }
  report(maps, "map_dat", bad);
  int result = fonts && maps;

  if (STARTUP_BACK_STATE) {
    step("Loading background bitmap");
    bool ok = load_back();
    if (!ok) create_default_back();
    optional_done(ok, "back_dat", -1, LOADED_BACK, result);
  } else {
    create_default_back();
  }

  if (STARTUP_SFX_STATE) {
    step("Loading sound fx");
    optional_done(load_sfx(), "sfx_dat", -1, LOADED_SFX, result);
  }

  if (STARTUP_TEXTURE_STATE) {
    step("Loading textures");
    bool ok = load_records<qx_texture_raw>("texture_dat", QX_DAT_TEXTURE_MAX, RAW_TEXTURE, RAW_TEXTURE_NUMBER,
                                           qx_texture_load_raw, qx_texture_free_raw, bad);
    optional_done(ok, "texture_dat", bad, LOADED_TEXTURE, result);

    step("Loading map textures");
    ok = load_records<qx_texture_raw>("maptex_dat", QX_DAT_MAPTEX_MAX, RAW_MAPTEX, RAW_MAPTEX_NUMBER,
                                      qx_texture_load_raw, qx_texture_free_raw, bad);
    optional_done(ok, "maptex_dat", bad, LOADED_MAPTEX, result);
  }

  if (STARTUP_WATER_STATE) {
    step("Loading water sounds");
    optional_done(load_water(), "water_dat", -1, LOADED_WATER, result);
  }

  if (STARTUP_MUSIC_STATE) {
    step("Loading midi music");
    optional_done(load_music(), "music_dat", -1, LOADED_MUSIC, result);
  }
  DATA_FILE.release();
  return result;
}

int load_custom_texture() { return walk_custom(STARTUP_TEX_PATH, load_custom_texture_callback, CUSTOM_TEXTURE_OK); }

int load_custom_map() { return walk_custom(STARTUP_MAP_PATH, load_custom_map_callback, CUSTOM_MAP_OK); }

int load_custom_music() { return walk_custom(STARTUP_MID_PATH, load_custom_music_callback, CUSTOM_MUSIC_OK); }

int load_custom() {
  int result = 1;
  if (STARTUP_TEXTURE_STATE && STARTUP_CUSTOM_STATE)
    custom_step("Loading custom textures from ", STARTUP_TEX_PATH, load_custom_texture, result);
  if (STARTUP_CUSTOM_STATE) custom_step("Loading custom maps from ", STARTUP_MAP_PATH, load_custom_map, result);
  if (STARTUP_CUSTOM_STATE && STARTUP_MUSIC_STATE)
    custom_step("Loading custom musics from ", STARTUP_MID_PATH, load_custom_music, result);
  // The battle and the map choice need a map: refuse a run that has none at all.
  if (RAW_MAP_NUMBER == 0) {
    log_println_str("Error: no map, neither in the data file nor in the custom maps!");
    result = 0;
  }
  return result;
}

void order_map() {
  const int n = std::max(0, std::min(RAW_MAP_NUMBER, QX_RAW_MAP_SLOTS));
  for (int i = 0; i < n; i++) RAW_MAP_ORDERED[i] = RAW_MAP[i];
  auto name = [](const qx_map_raw *m, char *out) {
    std::memset(out, 0, QX_MAP_READABLE_NAME_SIZE + 1);
    if (m) std::memcpy(out, m->readable_name, QX_MAP_READABLE_NAME_SIZE);
  };
  char a[QX_MAP_READABLE_NAME_SIZE + 1], b[QX_MAP_READABLE_NAME_SIZE + 1];
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < n; i++) {
      name(RAW_MAP_ORDERED[i], a);
      name(RAW_MAP_ORDERED[i + 1], b);
      if (std::strcmp(a, b) > 0) {
        std::swap(RAW_MAP_ORDERED[i], RAW_MAP_ORDERED[i + 1]);
        swapped = true;
      }
    }
  }
}

void qx_dat_free() {
  for (int i = 0; i < RAW_MAP_NUMBER; i++) qx_map_free_raw(RAW_MAP[i]);
  for (int i = 0; i < RAW_TEXTURE_NUMBER; i++) qx_texture_free_raw(RAW_TEXTURE[i]);
  for (int i = 0; i < RAW_MAPTEX_NUMBER; i++) qx_texture_free_raw(RAW_MAPTEX[i]);
  for (int i = DAT_MUSIC_NUMBER; i < MIDI_MUSIC_NUMBER; i++) destroy_midi(MIDI_MUSIC[i]);
  if (BACK_IMAGE && !LOADED_BACK) destroy_bitmap(BACK_IMAGE);
  for (int i = 0; i < KEPT_NUMBER; i++) unload_datafile_object(KEPT_OBJECTS[i]);
  KEPT_NUMBER = 0;
  qx_dat_reset();
}

void qx_dat_reset() {
  DAT_MUSIC_NUMBER = 0;
  std::fill(std::begin(RAW_MAP), std::end(RAW_MAP), nullptr);
  std::fill(std::begin(RAW_MAP_ORDERED), std::end(RAW_MAP_ORDERED), nullptr);
  std::fill(std::begin(RAW_TEXTURE), std::end(RAW_TEXTURE), nullptr);
  std::fill(std::begin(RAW_MAPTEX), std::end(RAW_MAPTEX), nullptr);
  std::fill(std::begin(MIDI_MUSIC), std::end(MIDI_MUSIC), nullptr);
  std::fill(std::begin(SAMPLE_WATER), std::end(SAMPLE_WATER), nullptr);
  RAW_MAP_NUMBER = RAW_TEXTURE_NUMBER = RAW_MAPTEX_NUMBER = MIDI_MUSIC_NUMBER = SAMPLE_WATER_NUMBER = 0;
  SMALL_FONT = BIG_FONT = nullptr;
  SMALL_MOUSE_CURSOR = BIG_MOUSE_CURSOR = INVISIBLE_MOUSE_CURSOR = BACK_IMAGE = nullptr;
  SAMPLE_SFX_TIME = SAMPLE_SFX_WIN = SAMPLE_SFX_CONNECT = SAMPLE_SFX_GO = SAMPLE_SFX_CLICK = SAMPLE_SFX_LOOSE =
      nullptr;
  LOADED_BACK = LOADED_SFX = LOADED_TEXTURE = LOADED_MAPTEX = LOADED_WATER = LOADED_MUSIC = 0;
  CUSTOM_TEXTURE_OK = CUSTOM_MAP_OK = CUSTOM_MUSIC_OK = 0;
  std::fill(std::begin(QX_DAT_MENU_COLORS), std::end(QX_DAT_MENU_COLORS), RGB{});
}
