#include "game/core/config.h"

#include <allegro.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/core/cmdline.h"
#include "game/core/log.h"
#include "platform/plat.h"

qx_netconf QX_CONFIG_CURRENT_RULES;

int CONFIG_GFX_GAME;
int CONFIG_GFX_MENU;
int CONFIG_FULLSCREEN;
int CONFIG_VIEWPORT_SIZE;
int CONFIG_WAVE_NUMBER[QX_WAVE_COMPONENTS];
int CONFIG_WAVE_AMPLI[QX_WAVE_COMPONENTS];
int CONFIG_WAVE_SPEED[QX_WAVE_COMPONENTS];
int CONFIG_BRIGHTNESS;
int CONFIG_CURSOR_INCREASE_SPEED;
int CONFIG_FIGHTER_ATTACK;
int CONFIG_FIGHTER_DEFENSE;
int CONFIG_FIGHTER_NEW_HEALTH;
int CONFIG_NUMBER_INFLUENCE;
int CONFIG_SFX_VOLUME;
int CONFIG_CLICK_VOLUME;
int CONFIG_WATER_VOLUME_MENU;
int CONFIG_WATER_VOLUME_GAME;
int CONFIG_MUSIC_VOLUME;
int CONFIG_LEVEL_MAP;
int CONFIG_LEVEL_FG;
int CONFIG_LEVEL_BG;
int CONFIG_FIGHTER_NUMBER;
int CONFIG_KEY_UP[QX_TEAM_NUMBER];
int CONFIG_KEY_LEFT[QX_TEAM_NUMBER];
int CONFIG_KEY_DOWN[QX_TEAM_NUMBER];
int CONFIG_KEY_RIGHT[QX_TEAM_NUMBER];
int CONFIG_TEAM_COLOR[QX_TEAM_NUMBER];
int CONFIG_CONTROL_TYPE[QX_TEAM_NUMBER];
char CONFIG_PLAYER_NAME[QX_TEAM_NUMBER][QX_PLAYER_NAME_LEN + 1];
int CONFIG_GAME_TIME;
int CONFIG_INFO_BAR;
int CONFIG_MOUSE_GAP;
int CONFIG_JOYSTICK_ON;
int CONFIG_CPU_ADVANTAGE;
int CONFIG_CPU_VS_HUMAN;
int CONFIG_PAGE_FLIP;
int CONFIG_LANGUAGE;
int CONFIG_WAVE_ON;
int CONFIG_FRAMES_PER_SEC_LIMIT;
int CONFIG_ROUNDS_PER_SEC_LIMIT;
char CONFIG_SERVER_ADDRESS[QX_SERVER_ADDRESS_LEN + 1];
int CONFIG_SERVER_PORT;
int CONFIG_ASM_ALGORITHM;
char CONFIG_PASSWORD[QX_PASSWORD_LEN + 1];
int CONFIG_MIN_MAP_RES;
int CONFIG_USE_DEFAULT_TEXTURE;
int CONFIG_ALLOW_NETWORK_BOTS;
int CONFIG_TSL_ADVERTISING_SKIP;
int CONFIG_TSL_ADVERTISING_DONE;

const int MIN_MAP_RES_W[9] = {0, 80, 120, 160, 200, 240, 320, 480, 640};
const int MIN_MAP_RES_H[9] = {0, 60, 90, 120, 150, 180, 240, 360, 480};
const int LOGIC_DELAY_MIN[9] = {0, 1, 2, 5, 10, 15, 20, 33, 50};
const int DISPLAY_DELAY_MIN[9] = {0, 10, 15, 20, 25, 33, 40, 55, 100};

namespace {

const char *const DEFAULT_PLAYER_NAME[QX_TEAM_NUMBER] = {"Kelvaron", "Berund", "Ulbar II",
                                                         "Tavik",    "Dorvasto", "Quelmo"};
const int DEFAULT_KEY_UP[QX_TEAM_NUMBER] = {84, 9, 84, 17, 45, 124};
const int DEFAULT_KEY_LEFT[QX_TEAM_NUMBER] = {82, 10, 82, 26, 41, 127};
const int DEFAULT_KEY_DOWN[QX_TEAM_NUMBER] = {85, 11, 85, 1, 42, 126};
const int DEFAULT_KEY_RIGHT[QX_TEAM_NUMBER] = {83, 12, 83, 24, 43, 125};
const int DEFAULT_TEAM_COLOR[QX_TEAM_NUMBER] = {0, 4, 8, 6, 10, 3};
const int DEFAULT_CONTROL_TYPE[QX_TEAM_NUMBER] = {1, 0, 0, 0, 0, 2};
const int DEFAULT_WAVE_SPEED[QX_WAVE_COMPONENTS] = {6, 7, 8, 9};

const char *const INDEX_KEY[] = {"0", "1", "2", "3", "4", "5"};

// What a walk over the options does with each one. Rule options are range-checked in the
// rules record (with a log line each), so loading leaves them as the file says.
struct option_visitor {
  virtual void int_option(const char *section, const char *key, int &value, int def, int lo, int hi,
                          bool rule) = 0;
  virtual void text_option(const char *section, const char *key, char *value, int len, const char *def) = 0;
  virtual ~option_visitor() = default;
};

// Every option, in the order of the file.
void walk_options(option_visitor &v) {
  v.int_option("MAIN", "GFX_GAME", CONFIG_GFX_GAME, 0, 0, 4, false);
  v.int_option("MAIN", "GFX_MENU", CONFIG_GFX_MENU, 2, 0, 4, false);
  v.int_option("MAIN", "FULLSCREEN", CONFIG_FULLSCREEN, 1, 0, 1, false);
  v.int_option("MAIN", "VIEWPORT_SIZE", CONFIG_VIEWPORT_SIZE, 6, 0, 8, false);
  for (int i = 0; i < QX_WAVE_COMPONENTS; i++) {
    v.int_option("WAVE_NUMBER", INDEX_KEY[i], CONFIG_WAVE_NUMBER[i], 2, 0, 4, false);
    v.int_option("WAVE_AMPLI", INDEX_KEY[i], CONFIG_WAVE_AMPLI[i], 8, 0, 16, false);
    v.int_option("WAVE_SPEED", INDEX_KEY[i], CONFIG_WAVE_SPEED[i], DEFAULT_WAVE_SPEED[i], 0, 16, false);
  }
  v.int_option("MAIN", "BRIGHTNESS", CONFIG_BRIGHTNESS, 8, 0, 18, false);
  v.int_option("MAIN", "CURSOR_INCREASE_SPEED", CONFIG_CURSOR_INCREASE_SPEED, 0, 0, 2, true);
  v.int_option("MAIN", "FIGHTER_ATTACK", CONFIG_FIGHTER_ATTACK, 8, 0, 16, true);
  v.int_option("MAIN", "FIGHTER_DEFENSE", CONFIG_FIGHTER_DEFENSE, 8, 0, 16, true);
  v.int_option("MAIN", "FIGHTER_NEW_HEALTH", CONFIG_FIGHTER_NEW_HEALTH, 8, 0, 16, true);
  v.int_option("MAIN", "NUMBER_INFLUENCE", CONFIG_NUMBER_INFLUENCE, 8, 0, 16, true);
  v.int_option("MAIN", "SFX_VOLUME", CONFIG_SFX_VOLUME, 12, 0, 16, false);
  v.int_option("MAIN", "CLICK_VOLUME", CONFIG_CLICK_VOLUME, 8, 0, 16, false);
  v.int_option("MAIN", "WATER_VOLUME_MENU", CONFIG_WATER_VOLUME_MENU, 6, 0, 16, false);
  v.int_option("MAIN", "WATER_VOLUME_GAME", CONFIG_WATER_VOLUME_GAME, 10, 0, 16, false);
  v.int_option("MAIN", "MUSIC_VOLUME", CONFIG_MUSIC_VOLUME, 12, 0, 16, false);
  // The upper limits of maps and textures are known only once the data is loaded
  // (check_config_range); here they are kept within the tables that can hold them.
  v.int_option("MAIN", "LEVEL_MAP", CONFIG_LEVEL_MAP, 0, 0, QX_RAW_MAP_SLOTS - 1, false);
  v.int_option("MAIN", "LEVEL_FG", CONFIG_LEVEL_FG, 135, 0, QX_RAW_TEXTURE_SLOTS + 127, false);
  v.int_option("MAIN", "LEVEL_BG", CONFIG_LEVEL_BG, 131, 0, QX_RAW_TEXTURE_SLOTS + 127, false);
  v.int_option("MAIN", "FIGHTER_NUMBER", CONFIG_FIGHTER_NUMBER, 16, 0, 32, true);
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    v.int_option("KEY_UP", INDEX_KEY[i], CONFIG_KEY_UP[i], DEFAULT_KEY_UP[i], 0, 127, false);
    v.int_option("KEY_LEFT", INDEX_KEY[i], CONFIG_KEY_LEFT[i], DEFAULT_KEY_LEFT[i], 0, 127, false);
    v.int_option("KEY_DOWN", INDEX_KEY[i], CONFIG_KEY_DOWN[i], DEFAULT_KEY_DOWN[i], 0, 127, false);
    v.int_option("KEY_RIGHT", INDEX_KEY[i], CONFIG_KEY_RIGHT[i], DEFAULT_KEY_RIGHT[i], 0, 127, false);
    v.int_option("TEAM_COLOR", INDEX_KEY[i], CONFIG_TEAM_COLOR[i], DEFAULT_TEAM_COLOR[i], 0, 11, false);
    v.int_option("CONTROL_TYPE", INDEX_KEY[i], CONFIG_CONTROL_TYPE[i], DEFAULT_CONTROL_TYPE[i], 0, 2, false);
    v.text_option("PLAYER_NAME", INDEX_KEY[i], CONFIG_PLAYER_NAME[i], QX_PLAYER_NAME_LEN,
                  DEFAULT_PLAYER_NAME[i]);
  }
  v.int_option("MAIN", "GAME_TIME", CONFIG_GAME_TIME, 8, 0, 16, true);
  v.int_option("MAIN", "INFO_BAR", CONFIG_INFO_BAR, 1, 0, 7, false);
  v.int_option("MAIN", "MOUSE_GAP", CONFIG_MOUSE_GAP, 4, 0, 8, false);
  v.int_option("MAIN", "JOYSTICK_ON", CONFIG_JOYSTICK_ON, 1, 0, 3, false);
  v.int_option("MAIN", "CPU_ADVANTAGE", CONFIG_CPU_ADVANTAGE, 0, 0, 4, true);
  v.int_option("MAIN", "CPU_VS_HUMAN", CONFIG_CPU_VS_HUMAN, 1, 0, 2, true);
  v.int_option("MAIN", "PAGE_FLIP", CONFIG_PAGE_FLIP, 0, 0, 1, false);
  v.int_option("MAIN", "LANGUAGE", CONFIG_LANGUAGE, -1, -1, 4, false);
  v.int_option("MAIN", "WAVE_ON", CONFIG_WAVE_ON, 1, 0, 1, false);
  v.int_option("MAIN", "FRAMES_PER_SEC_LIMIT", CONFIG_FRAMES_PER_SEC_LIMIT, 6, 0, 8, false);
  v.int_option("MAIN", "ROUNDS_PER_SEC_LIMIT", CONFIG_ROUNDS_PER_SEC_LIMIT, 4, 0, 8, false);
  v.text_option("MAIN", "SERVER_ADDRESS", CONFIG_SERVER_ADDRESS, QX_SERVER_ADDRESS_LEN, "127.0.0.1");
  v.int_option("MAIN", "SERVER_PORT", CONFIG_SERVER_PORT, 8035, 0, 65535, false);
  v.int_option("MAIN", "ASM_ALGORITHM", CONFIG_ASM_ALGORITHM, 1, 0, 1, true);
  v.text_option("MAIN", "PASSWORD", CONFIG_PASSWORD, QX_PASSWORD_LEN, "mevu");
  v.int_option("MAIN", "MIN_MAP_RES", CONFIG_MIN_MAP_RES, 4, 0, 8, true);
  v.int_option("MAIN", "USE_DEFAULT_TEXTURE", CONFIG_USE_DEFAULT_TEXTURE, 1, 0, 1, false);
  v.int_option("MAIN", "ALLOW_NETWORK_BOTS", CONFIG_ALLOW_NETWORK_BOTS, 0, 0, 1, false);
  v.int_option("MAIN", "TSL_ADVERTISING_SKIP", CONFIG_TSL_ADVERTISING_SKIP, 1, 0, 1, false);
  v.int_option("MAIN", "TSL_ADVERTISING_DONE", CONFIG_TSL_ADVERTISING_DONE, 0, 0, 1, false);
}

// What the library's config reader takes for a blank (its uisspace for the characters a file
// can hold).
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// At most len characters, the rest of the slot cleared, without the trailing blanks that the
// file cannot hold (so that a value loaded and saved loads back the same).
void set_text(char *dst, int len, const char *src) {
  std::memset(dst, 0, static_cast<size_t>(len) + 1);
  std::strncpy(dst, src, static_cast<size_t>(len));
  dst[len] = '\0';
  for (size_t n = std::strlen(dst); n > 0 && blank(static_cast<unsigned char>(dst[n - 1])); n--) dst[n - 1] = '\0';
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void config_error(const char *section, const char *key, const char *value, const char *why) {
  char text[200];
  std::snprintf(text, sizeof text, "Error: config %s/%s = \"%.60s\" %s, kept as it was", section, key, value, why);
  log_println_str(text);
}

// A decimal integer, the whole value; anything else (octal or hex forms, trailing text,
// overflow) keeps the fallback, with a log line. The library's own reader takes "010" as 8.
int read_config_int(const char *section, const char *key, int fallback) {
  const char *s = get_config_string(section, key, nullptr);
  if (s == nullptr) return fallback;
  errno = 0;
  char *end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
    config_error(section, key, s, "is no number");
    return fallback;
  }
  while (*end && blank(static_cast<unsigned char>(*end))) end++;
  if (*end != '\0') {
    config_error(section, key, s, "has trailing text");
    return fallback;
  }
  return static_cast<int>(v);
}

struct default_visitor : option_visitor {
  void int_option(const char *, const char *, int &value, int def, int, int, bool) override { value = def; }
  void text_option(const char *, const char *, char *value, int len, const char *def) override {
    set_text(value, len, def);
  }
};

// The rules' defaults come from the option list too. The rules menu's Defaults also resets the
// network bots switch, which is no part of the rules record.
struct rule_default_visitor : option_visitor {
  void int_option(const char *, const char *, int &value, int def, int, int, bool rule) override {
    if (rule || &value == &CONFIG_ALLOW_NETWORK_BOTS) value = def;
  }
  void text_option(const char *, const char *, char *, int, const char *) override {}
};

struct load_visitor : option_visitor {
  void int_option(const char *section, const char *key, int &value, int, int lo, int hi, bool rule) override {
    value = read_config_int(section, key, value);
    if (!rule) value = clamp(value, lo, hi);
  }
  void text_option(const char *section, const char *key, char *value, int len, const char *) override {
    const char *s = get_config_string(section, key, nullptr);
    if (s) set_text(value, len, s);
  }
};

// A text as the file can hold it: no leading blanks or '=' (the reader skips them), no trailing
// blanks (it strips them).
std::string storable_text(const char *value) {
  std::string v = value;
  size_t a = 0;
  while (a < v.size() && (blank(static_cast<unsigned char>(v[a])) || v[a] == '=')) a++;
  v.erase(0, a);
  while (!v.empty() && blank(static_cast<unsigned char>(v.back()))) v.pop_back();
  return v;
}

// The file's lines, grouped by section in the order they first come: the options (their sections
// and keys as the table names them), then whatever else the file held.
struct file_lines {
  std::vector<std::pair<std::string, std::string>> sections;  // name, "key = value" lines

  std::string &of(const std::string &section) {
    for (auto &sec : sections)
      if (ustricmp(sec.first.c_str(), section.c_str()) == 0) return sec.second;
    sections.emplace_back(section, "");
    return sections.back().second;
  }
  void add(const std::string &section, const std::string &key, const std::string &value) {
    of(section) += key + " = " + value + "\n";
  }
};

struct save_visitor : option_visitor {
  file_lines &lines;
  explicit save_visitor(file_lines &l) : lines(l) {}
  void int_option(const char *section, const char *key, int &value, int, int, int, bool) override {
    lines.add(section, key, std::to_string(value));
  }
  void text_option(const char *section, const char *key, char *value, int, const char *) override {
    // An empty text would read back as no setting at all: the key is left out, as the library
    // leaves it out.
    const std::string v = storable_text(value);
    if (!v.empty()) lines.add(section, key, v);
  }
};

// 1 when section/key is one of the options (compared as the library compares them).
struct known_visitor : option_visitor {
  const char *section, *key;
  bool known = false;
  known_visitor(const char *s, const char *k) : section(s), key(k) {}
  void match(const char *sec, const char *k) {
    if (ustricmp(sec, section) == 0 && ustricmp(k, key) == 0) known = true;
  }
  void int_option(const char *sec, const char *k, int &, int, int, int, bool) override { match(sec, k); }
  void text_option(const char *sec, const char *k, char *, int, const char *) override { match(sec, k); }
};

bool known_option(const char *section, const char *key) {
  if (ustricmp(section, "MAIN") == 0 && ustricmp(key, "DUMMY") == 0) return true;
  known_visitor v(section, key);
  walk_options(v);
  return v.known;
}

struct dump_visitor : option_visitor {
  std::string out;
  void int_option(const char *section, const char *key, int &value, int, int, int, bool) override {
    out += std::string(section) + "/" + key + "=" + std::to_string(value) + "\n";
  }
  void text_option(const char *section, const char *key, char *value, int, const char *) override {
    out += std::string(section) + "/" + key + "=\"" + value + "\"\n";
  }
};

constexpr std::size_t CONFIG_MAX_BYTES = std::size_t(1) << 20;

// Characters of section and key names that the reader gives back as they were written.
bool name_char(unsigned char c) { return c > ' ' && c < 0x7f && c != '=' && c != '#' && c != '[' && c != ']'; }

bool storable_name(const char *name) {
  if (name == nullptr || *name == '\0') return false;
  for (const char *p = name; *p; p++)
    if (!name_char(static_cast<unsigned char>(*p))) return false;
  return true;
}

bool storable_value(const char *value) {
  if (value == nullptr || *value == '\0') return false;
  for (const char *p = value; *p; p++)
    if (*p == '\r' || *p == '\n') return false;
  return storable_text(value) == value;
}

void dropped(const char *what, const char *name) {
  char text[160];
  std::snprintf(text, sizeof text, "Warning: config %s \"%.60s\" can't be written back, left out", what, name);
  log_println_str(text);
}

// The keys of one section of the file as the library read it (nullptr: the lines before any
// section) that are no option, as the library gives them back.
void other_keys(const char *section, const std::string &name, file_lines &lines) {
  const char **names = nullptr;
  const int n = list_config_entries(section, &names);
  for (int i = 0; i < n; i++) {
    if (section && known_option(section, names[i])) continue;
    const char *v = get_config_string(section, names[i], nullptr);
    if (v == nullptr) continue;  // an empty value is no setting
    if (!storable_name(names[i]) || !storable_value(v)) {
      dropped("key", names[i]);
      continue;
    }
    lines.add(name, names[i], v);
  }
  if (names) free_config_entries(&names);
}

// The new file's text: the stamp and every option, then every other section and key of the file
// whose name and value the reader gives back unchanged (others are left out with a log line);
// comments are not kept. Written from scratch rather than through the library's setters, which
// put a new key at the first blank line after its section's header, inside whatever section
// follows when there is none.
std::string config_text() {
  file_lines lines;
  lines.of("");  // the lines before any section come first
  other_keys(nullptr, "", lines);
  lines.add("MAIN", "DUMMY", std::to_string(QX_CONFIG_STAMP));
  save_visitor v(lines);
  walk_options(v);
  const char **names = nullptr;
  const int n = list_config_sections(&names);
  for (int i = 0; i < n; i++) {
    std::string inner(names[i]);
    inner = inner.substr(1, inner.size() - 2);
    if (!inner.empty() && inner[0] == '#') continue;  // the library's own system settings
    if (!storable_name(inner.c_str())) {
      dropped("section", names[i]);
      continue;
    }
    other_keys(inner.c_str(), inner, lines);
  }
  if (names) free_config_entries(&names);
  std::string out;
  for (const auto &sec : lines.sections) {
    if (sec.first.empty()) {
      out += sec.second;
      continue;
    }
    if (!out.empty()) out += "\n";
    out += "[" + sec.first + "]\n" + sec.second;
  }
  return out;
}

// Makes the file's text the library's configuration, in memory only: the library never writes
// it back itself (its writer follows links and cuts the file short on a full disk). 1 when the
// file was read, 0 when there is none, -1 when it was refused (with a log line).
int select_config_file(const char *action) {
  std::string text, error;
  const int got = qx_plat_read_file(STARTUP_CFG_PATH, text, CONFIG_MAX_BYTES, error);
  if (got < 0) {
    char line[QX_PATH_SIZE + 200];
    std::snprintf(line, sizeof line, "Error: can't %s the settings in \"%s\": %s", action, STARTUP_CFG_PATH, error.c_str());
    log_println_str(line);
    text.clear();
  }
  set_config_data(text.data(), static_cast<int>(text.size()));
  return got;
}

struct rule_clamp_visitor : option_visitor {
  void int_option(const char *, const char *, int &value, int, int lo, int hi, bool rule) override {
    if (rule) value = clamp(value, lo, hi);
  }
  void text_option(const char *, const char *, char *, int, const char *) override {}
};

}  // namespace

void qx_config_clamp_rule_options() {
  rule_clamp_visitor v;
  walk_options(v);
}

void load_default_options() {
  default_visitor v;
  walk_options(v);
}

void load_default_rules() {
  rule_default_visitor v;
  walk_options(v);
}

int load_config_options() {
  load_default_options();
  select_config_file("read");
  if (read_config_int("MAIN", "DUMMY", 0) != QX_CONFIG_STAMP) {
    qx_config_set_current_rules_to_default();
    return 0;
  }
  load_visitor v;
  walk_options(v);
  qx_config_set_current_rules_to_default();
  return 1;
}

int save_config_options() {
  // Read anew, so that what others wrote into the file since (the library's own sections) is
  // kept; a file that cannot be read is not replaced.
  if (select_config_file("save") < 0) return 0;
  const std::string text = config_text();
  // Written beside the old file and renamed over it, owner-only since it holds the password.
  std::string error;
  if (!qx_plat_write_file_atomic(STARTUP_CFG_PATH, text.data(), text.size(), error)) {
    char line[QX_PATH_SIZE + 200];
    std::snprintf(line, sizeof line, "Error: can't save the settings in \"%s\": %s", STARTUP_CFG_PATH, error.c_str());
    log_println_str(line);
  }
  return 0;
}

std::string qx_config_dump() {
  dump_visitor v;
  walk_options(v);
  return v.out;
}

void qx_config_set_current_rules_to_default() {
  qx_netconf &r = QX_CONFIG_CURRENT_RULES;
  r.cursor_increase_speed = CONFIG_CURSOR_INCREASE_SPEED;
  r.fighter_attack = CONFIG_FIGHTER_ATTACK;
  r.fighter_defense = CONFIG_FIGHTER_DEFENSE;
  r.fighter_new_health = CONFIG_FIGHTER_NEW_HEALTH;
  r.number_influence = CONFIG_NUMBER_INFLUENCE;
  r.fighter_number = CONFIG_FIGHTER_NUMBER;
  r.game_time = CONFIG_GAME_TIME;
  r.cpu_advantage = CONFIG_CPU_ADVANTAGE;
  r.cpu_vs_human = CONFIG_CPU_VS_HUMAN;
  r.asm_algorithm = (CONFIG_ASM_ALGORITHM && STARTUP_ASM) ? 1 : 0;
  r.min_map_res = CONFIG_MIN_MAP_RES;
}
