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

#include "game/core/log.h"
#include "game/core/settings.h"
#include "platform/plat.h"

qx_netconf QX_CONFIG_CURRENT_RULES;

const int MIN_MAP_RES_W[] = {0, 80, 120, 160, 200, 240, 320, 480, 640};
const int MIN_MAP_RES_H[] = {0, 60, 90, 120, 150, 180, 240, 360, 480};
const int LOGIC_DELAY_MIN[] = {0, 1, 2, 5, 10, 15, 20, 33, 50};
const int DISPLAY_DELAY_MIN[] = {0, 10, 15, 20, 25, 33, 40, 55, 100};

namespace {

static_assert(qx_one_entry_a_value(MIN_MAP_RES_W, qx_option_named("MIN_MAP_RES")));
static_assert(qx_one_entry_a_value(MIN_MAP_RES_H, qx_option_named("MIN_MAP_RES")));
static_assert(qx_one_entry_a_value(LOGIC_DELAY_MIN, qx_option_named("ROUNDS_PER_SEC_LIMIT")));
static_assert(qx_one_entry_a_value(DISPLAY_DELAY_MIN, qx_option_named("FRAMES_PER_SEC_LIMIT")));

constexpr bool defaults_in_range() {
  for (const qx_option &o : QX_OPTIONS)
    for (int i = 0; o.text_len == 0 && i < o.count; i++)
      if (o.clamp(o.def[i]) != o.def[i]) return false;
  return true;
}
static_assert(defaults_in_range(), "every default lies within its option's range");

// Names as the library compares them: without regard to case.
constexpr bool same_name(const char *a, const char *b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a && *b; a++, b++)
    if (lower(*a) != lower(*b)) return false;
  return *a == *b;
}

// No two options in one place of the file, and no array in MAIN, whose keys are names.
constexpr bool one_option_a_key() {
  for (const qx_option &a : QX_OPTIONS) {
    if (a.key == nullptr && same_name(a.section, "MAIN")) return false;
    if (a.key && same_name(a.key, "DUMMY")) return false;
    for (const qx_option &b : QX_OPTIONS) {
      const bool same_key = a.key == nullptr || b.key == nullptr || same_name(a.key, b.key);
      if (&a != &b && same_name(a.section, b.section) && same_key) return false;
    }
  }
  return true;
}
static_assert(one_option_a_key(), "each option has a key of its own, the stamp's DUMMY left free");

constexpr int rules_in_the_table() {
  int n = 0;
  for (const qx_option &o : QX_OPTIONS) n += o.rule != nullptr;
  return n;
}
static_assert(rules_in_the_table() == QX_RULE_COUNT, "each field of the rules record has its option");

// The record numbered field by field in its own order; the rules, taken in the table's order,
// must read 0, 1, 2, ... from it (the record goes on the wire in the table's order).
template <std::size_t... I>
constexpr bool rules_follow_the_record(std::index_sequence<I...>) {
  const qx_netconf numbered{static_cast<int32_t>(I)...};
  for (int k = 0; k < QX_RULE_COUNT; k++)
    if (QX_RULES[k]->text_len != 0 || QX_RULES[k]->count != 1 || numbered.*QX_RULES[k]->rule != k) return false;
  return true;
}
static_assert(rules_follow_the_record(std::make_index_sequence<QX_RULE_COUNT>{}),
              "the rules come in the table in the order of the record's fields");

const char *const INDEX_KEY[] = {"0", "1", "2", "3", "4", "5"};
static_assert(std::size(INDEX_KEY) == QX_OPTION_MAX_COUNT);

const char *key_of(const qx_option &o, int i) { return o.key ? o.key : INDEX_KEY[i]; }
char *text_of(const qx_option &o, int i) { return o.text + i * (o.text_len + 1); }

// Every element of every option, in the order of the file.
template <class F>
void each_option(F visit) {
  constexpr std::size_t n = std::size(QX_OPTIONS);
  for (std::size_t first = 0; first < n;) {
    const int count = QX_OPTIONS[first].count;
    std::size_t end = first + 1;
    while (count > 1 && end < n && QX_OPTIONS[end].count == count) end++;
    for (int i = 0; i < count; i++)
      for (std::size_t k = first; k < end; k++) visit(QX_OPTIONS[k], i);
    first = end;
  }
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

void config_error(const char *section, const char *key, const char *value, const char *why) {
  char text[200];
  std::snprintf(text, sizeof text, "Error: config %s/%s = \"%.60s\" %s, kept as it was", section, key, value, why);
  log_note_str(text);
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

void set_default(const qx_option &o, int i) {
  if (o.value)
    o.value[i] = o.def[i];
  else
    set_text(text_of(o, i), o.text_len, o.text_def[i]);
}

void load_option(const qx_option &o, int i) {
  const char *name = key_of(o, i);
  if (o.value) {
    int &value = o.value[i];
    value = read_config_int(o.section, name, value);
    if (o.rule == nullptr) value = o.clamp(value);
    return;
  }
  const char *s = get_config_string(o.section, name, nullptr);
  if (s) set_text(text_of(o, i), o.text_len, s);
}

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

void save_option(file_lines &lines, const qx_option &o, int i) {
  const char *name = key_of(o, i);
  if (o.value) {
    lines.add(o.section, name, std::to_string(o.value[i]));
    return;
  }
  // An empty text would read back as no setting at all: the key is left out, as the library
  // leaves it out.
  const std::string v = storable_text(text_of(o, i));
  if (!v.empty()) lines.add(o.section, name, v);
}

// 1 when section/key is one of the options (compared as the library compares them).
bool known_option(const char *section, const char *key) {
  if (ustricmp(section, "MAIN") == 0 && ustricmp(key, "DUMMY") == 0) return true;
  bool known = false;
  each_option([&](const qx_option &o, int i) {
    if (ustricmp(o.section, section) == 0 && ustricmp(key_of(o, i), key) == 0) known = true;
  });
  return known;
}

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
  each_option([&](const qx_option &o, int i) { save_option(lines, o, i); });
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
// file was read, 0 when there is none, -2 when it is too large to be settings, -1 when it was
// refused otherwise; below 0 the configuration is empty and error says why.
int select_config_file(std::string &error) {
  std::string text;
  const int got = qx_plat_read_file(STARTUP_CFG_PATH, text, CONFIG_MAX_BYTES, error);
  if (got == -2) error = "too large (over " + std::to_string(CONFIG_MAX_BYTES) + " bytes)";
  if (got < 0) text.clear();
  set_config_data(text.data(), static_cast<int>(text.size()));
  return got;
}

void settings_line(const char *before, const std::string &what) {
  char line[2 * QX_PATH_SIZE + 200];
  std::snprintf(line, sizeof line, "%s \"%s\": %s", before, STARTUP_CFG_PATH, what.c_str());
  log_note_str(line);
}

// A file too large to read never gave a setting, but it may be the player's: it is kept beside
// under a new name, never overwritten, so that a valid one can be saved in its place.
bool set_aside_too_large(const std::string &why) {
  std::string aside, error;
  if (!qx_plat_move_aside(STARTUP_CFG_PATH, ".too-large", aside, error)) {
    settings_line("Error: can't save the settings in", why + ", and can't move it aside: " + error);
    return false;
  }
  settings_line("Warning: new settings saved in", "the old file was " + why + ", kept as \"" + aside + "\"");
  return true;
}

// The fast variant runs only when the start-up switch allows it too.
void copy_rule(const qx_option &o) {
  const int v = *o.value;
  QX_CONFIG_CURRENT_RULES.*o.rule = o.rule == &qx_netconf::asm_algorithm ? (v && STARTUP_ASM ? 1 : 0) : v;
}

}  // namespace

void qx_config_clamp_rule_options() {
  for (const qx_option *r : QX_RULES) *r->value = r->clamp(*r->value);
}

void load_default_options() { each_option(set_default); }

void load_default_rules() {
  each_option([](const qx_option &o, int i) {
    if (o.with_rules) set_default(o, i);
  });
}

int load_config_options() {
  load_default_options();
  std::string error;
  if (select_config_file(error) < 0) settings_line("Error: can't read the settings in", error);
  if (read_config_int("MAIN", "DUMMY", 0) != QX_CONFIG_STAMP) {
    qx_config_set_current_rules_to_default();
    return 0;
  }
  each_option(load_option);
  qx_config_set_current_rules_to_default();
  return 1;
}

int save_config_options() {
  // Read anew, so that what others wrote into the file since (the library's own sections) is
  // kept; a file that cannot be read is not replaced, except one too large to be settings.
  std::string error;
  const int got = select_config_file(error);
  if (got == -1 || (got == -2 && !set_aside_too_large(error))) {
    if (got == -1) settings_line("Error: can't save the settings in", error);
    return 0;
  }
  const std::string text = config_text();
  // Written beside the old file and renamed over it, owner-only since it holds the password.
  if (!qx_plat_write_file_atomic(STARTUP_CFG_PATH, text.data(), text.size(), error))
    settings_line("Error: can't save the settings in", error);
  return 0;
}

std::string qx_config_dump() {
  std::string out;
  each_option([&](const qx_option &o, int i) {
    out += std::string(o.section) + "/" + key_of(o, i) + "=";
    out += o.value ? std::to_string(o.value[i]) : "\"" + std::string(text_of(o, i)) + "\"";
    out += "\n";
  });
  return out;
}

void qx_config_set_current_rules_to_default() {
  for (const qx_option *r : QX_RULES) copy_rule(*r);
}

void qx_config_copy_rule(const int &option) {
  const qx_option &o = qx_option_of(option);
  if (o.rule) copy_rule(o);
}
