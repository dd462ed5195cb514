// Saved options, each declared once in QX_OPTIONS, and the constant speed and size tables.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/rules.h"

// Slots of the map and texture tables, which the level options may name.
constexpr int QX_RAW_MAP_SLOTS = 1024;
constexpr int QX_RAW_TEXTURE_SLOTS = 1024;

// Team slots of a battle; the team names of the engine (cursors, mesh sides, army, network
// records) all stand for this one number.
constexpr int QX_TEAM_NUMBER = 6;
// A team number or slot that indexes the per-team tables.
constexpr bool qx_valid_team(int team) { return team >= 0 && team < QX_TEAM_NUMBER; }
constexpr int QX_WAVE_COMPONENTS = 4;
constexpr int QX_PLAYER_NAME_LEN = 10;
constexpr int QX_SERVER_ADDRESS_LEN = 50;
constexpr int QX_PASSWORD_LEN = 20;
constexpr int QX_CONFIG_STAMP = 5003000;

// The options' globals, each bound to its declaration in QX_OPTIONS below.
inline int CONFIG_GFX_GAME;
inline int CONFIG_GFX_MENU;
inline int CONFIG_FULLSCREEN;
inline int CONFIG_VIEWPORT_SIZE;
inline int CONFIG_WAVE_NUMBER[QX_WAVE_COMPONENTS];
inline int CONFIG_WAVE_AMPLI[QX_WAVE_COMPONENTS];
inline int CONFIG_WAVE_SPEED[QX_WAVE_COMPONENTS];
inline int CONFIG_BRIGHTNESS;
inline int CONFIG_CURSOR_INCREASE_SPEED;
inline int CONFIG_FIGHTER_ATTACK;
inline int CONFIG_FIGHTER_DEFENSE;
inline int CONFIG_FIGHTER_NEW_HEALTH;
inline int CONFIG_NUMBER_INFLUENCE;
inline int CONFIG_SFX_VOLUME;
inline int CONFIG_CLICK_VOLUME;
inline int CONFIG_WATER_VOLUME_MENU;
inline int CONFIG_WATER_VOLUME_GAME;
inline int CONFIG_MUSIC_VOLUME;
inline int CONFIG_LEVEL_MAP;
inline int CONFIG_LEVEL_FG;
inline int CONFIG_LEVEL_BG;
inline int CONFIG_FIGHTER_NUMBER;
inline int CONFIG_KEY_UP[QX_TEAM_NUMBER];
inline int CONFIG_KEY_LEFT[QX_TEAM_NUMBER];
inline int CONFIG_KEY_DOWN[QX_TEAM_NUMBER];
inline int CONFIG_KEY_RIGHT[QX_TEAM_NUMBER];
inline int CONFIG_TEAM_COLOR[QX_TEAM_NUMBER];
inline int CONFIG_CONTROL_TYPE[QX_TEAM_NUMBER];
inline char CONFIG_PLAYER_NAME[QX_TEAM_NUMBER][QX_PLAYER_NAME_LEN + 1];
inline int CONFIG_GAME_TIME;
inline int CONFIG_INFO_BAR;
inline int CONFIG_MOUSE_GAP;
inline int CONFIG_JOYSTICK_ON;
inline int CONFIG_CPU_ADVANTAGE;
inline int CONFIG_CPU_VS_HUMAN;
inline int CONFIG_PAGE_FLIP;
inline int CONFIG_LANGUAGE;
inline int CONFIG_WAVE_ON;
inline int CONFIG_FRAMES_PER_SEC_LIMIT;
inline int CONFIG_ROUNDS_PER_SEC_LIMIT;
inline char CONFIG_SERVER_ADDRESS[QX_SERVER_ADDRESS_LEN + 1];
inline int CONFIG_SERVER_PORT;
inline int CONFIG_ASM_ALGORITHM;
inline char CONFIG_PASSWORD[QX_PASSWORD_LEN + 1];
inline int CONFIG_MIN_MAP_RES;
inline int CONFIG_USE_DEFAULT_TEXTURE;
inline int CONFIG_ALLOW_NETWORK_BOTS;
inline int CONFIG_TSL_ADVERTISING_SKIP;
inline int CONFIG_TSL_ADVERTISING_DONE;

// Elements of the longest array option.
constexpr int QX_OPTION_MAX_COUNT = QX_TEAM_NUMBER;

// One saved option: where the file holds it, the global it is bound to, its default and its
// range. An array option is a section of its own whose keys are the indexes "0", "1", ...
struct qx_option {
  const char *section;
  const char *key;   // nullptr for an array
  int count;         // 1, or the elements of an array
  int *value;        // an int option's global (count elements); nullptr for a text
  char *text;        // a text option's global: count slots of text_len + 1 bytes
  int text_len;
  int def[QX_OPTION_MAX_COUNT];
  const char *text_def[QX_OPTION_MAX_COUNT];
  int lowest;
  int highest;
  int32_t qx_netconf::*rule;  // the field of the rules record that the option fills, or nullptr
  const char *rule_name;      // that field's name in the record's log lines
  bool with_rules;            // a rule, or reset by the rules menu's Defaults with them

  constexpr int clamp(int v) const { return v < lowest ? lowest : (v > highest ? highest : v); }
  // The value after v, round from the highest (or from outside the range) to the lowest.
  constexpr int next(int v) const { return v >= lowest && v < highest ? v + 1 : lowest; }
};

constexpr qx_option qx_int_option(const char *name, int &global, int def, int lowest, int highest) {
  qx_option o{};
  o.section = "MAIN";
  o.key = name;
  o.count = 1;
  o.value = &global;
  o.def[0] = def;
  o.lowest = lowest;
  o.highest = highest;
  return o;
}

constexpr qx_option qx_rule_option(const char *name, int &global, int def, int lowest, int highest,
                                   int32_t qx_netconf::*field, const char *field_name) {
  qx_option o = qx_int_option(name, global, def, lowest, highest);
  o.rule = field;
  o.rule_name = field_name;
  o.with_rules = true;
  return o;
}

constexpr qx_option qx_with_rules(qx_option o) {
  o.with_rules = true;
  return o;
}

template <std::size_t N>
constexpr qx_option qx_int_array(const char *section, int (&global)[N], const int (&def)[N], int lowest,
                                 int highest) {
  static_assert(N <= QX_OPTION_MAX_COUNT);
  qx_option o{};
  o.section = section;
  o.count = static_cast<int>(N);
  o.value = &global[0];
  for (std::size_t i = 0; i < N; i++) o.def[i] = def[i];
  o.lowest = lowest;
  o.highest = highest;
  return o;
}

template <std::size_t L>
constexpr qx_option qx_text_option(const char *name, char (&global)[L], const char *def) {
  qx_option o{};
  o.section = "MAIN";
  o.key = name;
  o.count = 1;
  o.text = &global[0];
  o.text_len = static_cast<int>(L) - 1;
  o.text_def[0] = def;
  return o;
}

template <std::size_t N, std::size_t L>
constexpr qx_option qx_text_array(const char *section, char (&global)[N][L], const char *const (&def)[N]) {
  static_assert(N <= QX_OPTION_MAX_COUNT);
  qx_option o{};
  o.section = section;
  o.count = static_cast<int>(N);
  o.text = &global[0][0];
  o.text_len = static_cast<int>(L) - 1;
  for (std::size_t i = 0; i < N; i++) o.text_def[i] = def[i];
  return o;
}

// Every saved option, in the order of the file: it drives the defaults, the load with its
// clamping, the save, the rules record with its range check, and the menus' ranges. Arrays that
// follow one another with the same length are read and written element by element together
// (the wave components, the team slots). Rules are left as the file says when loading: the
// rules record's check clamps them with a log line. The upper limits of maps and textures are
// known only once the data is loaded (check_config_range); here they are kept within the tables
// that can hold them.
inline constexpr qx_option QX_OPTIONS[] = {
    qx_int_option("GFX_GAME", CONFIG_GFX_GAME, 0, 0, 4),
    qx_int_option("GFX_MENU", CONFIG_GFX_MENU, 2, 0, 4),
    qx_int_option("FULLSCREEN", CONFIG_FULLSCREEN, 1, 0, 1),
    qx_int_option("VIEWPORT_SIZE", CONFIG_VIEWPORT_SIZE, 6, 0, 8),
    qx_int_array("WAVE_NUMBER", CONFIG_WAVE_NUMBER, {2, 2, 2, 2}, 0, 4),
    qx_int_array("WAVE_AMPLI", CONFIG_WAVE_AMPLI, {8, 8, 8, 8}, 0, 16),
    qx_int_array("WAVE_SPEED", CONFIG_WAVE_SPEED, {6, 7, 8, 9}, 0, 16),
    qx_int_option("BRIGHTNESS", CONFIG_BRIGHTNESS, 8, 0, 18),
    qx_rule_option("CURSOR_INCREASE_SPEED", CONFIG_CURSOR_INCREASE_SPEED, 0, 0, 2,
                   &qx_netconf::cursor_increase_speed, "cursor_increase_speed"),
    qx_rule_option("FIGHTER_ATTACK", CONFIG_FIGHTER_ATTACK, 8, 0, 16, &qx_netconf::fighter_attack,
                   "fighter_attack"),
    qx_rule_option("FIGHTER_DEFENSE", CONFIG_FIGHTER_DEFENSE, 8, 0, 16, &qx_netconf::fighter_defense,
                   "fighter_defense"),
    qx_rule_option("FIGHTER_NEW_HEALTH", CONFIG_FIGHTER_NEW_HEALTH, 8, 0, 16, &qx_netconf::fighter_new_health,
                   "fighter_new_health"),
    qx_rule_option("NUMBER_INFLUENCE", CONFIG_NUMBER_INFLUENCE, 8, 0, 16, &qx_netconf::number_influence,
                   "number_influence"),
    qx_int_option("SFX_VOLUME", CONFIG_SFX_VOLUME, 12, 0, 16),
    qx_int_option("CLICK_VOLUME", CONFIG_CLICK_VOLUME, 8, 0, 16),
    qx_int_option("WATER_VOLUME_MENU", CONFIG_WATER_VOLUME_MENU, 6, 0, 16),
    qx_int_option("WATER_VOLUME_GAME", CONFIG_WATER_VOLUME_GAME, 10, 0, 16),
    qx_int_option("MUSIC_VOLUME", CONFIG_MUSIC_VOLUME, 12, 0, 16),
    qx_int_option("LEVEL_MAP", CONFIG_LEVEL_MAP, 0, 0, QX_RAW_MAP_SLOTS - 1),
    qx_int_option("LEVEL_FG", CONFIG_LEVEL_FG, 135, 0, QX_RAW_TEXTURE_SLOTS + 127),
    qx_int_option("LEVEL_BG", CONFIG_LEVEL_BG, 131, 0, QX_RAW_TEXTURE_SLOTS + 127),
    qx_rule_option("FIGHTER_NUMBER", CONFIG_FIGHTER_NUMBER, 16, 0, 32, &qx_netconf::fighter_number,
                   "fighter_number"),
    qx_int_array("KEY_UP", CONFIG_KEY_UP, {84, 9, 84, 17, 45, 124}, 0, 127),
    qx_int_array("KEY_LEFT", CONFIG_KEY_LEFT, {82, 10, 82, 26, 41, 127}, 0, 127),
    qx_int_array("KEY_DOWN", CONFIG_KEY_DOWN, {85, 11, 85, 1, 42, 126}, 0, 127),
    qx_int_array("KEY_RIGHT", CONFIG_KEY_RIGHT, {83, 12, 83, 24, 43, 125}, 0, 127),
    qx_int_array("TEAM_COLOR", CONFIG_TEAM_COLOR, {0, 4, 8, 6, 10, 3}, 0, 11),
    qx_int_array("CONTROL_TYPE", CONFIG_CONTROL_TYPE, {1, 0, 0, 0, 0, 2}, 0, 2),
    qx_text_array("PLAYER_NAME", CONFIG_PLAYER_NAME,
                  {"Kelvaron", "Berund", "Ulbar II", "Tavik", "Dorvasto", "Quelmo"}),
    qx_rule_option("GAME_TIME", CONFIG_GAME_TIME, 8, 0, 16, &qx_netconf::game_time, "game_time"),
    qx_int_option("INFO_BAR", CONFIG_INFO_BAR, 1, 0, 7),
    qx_int_option("MOUSE_GAP", CONFIG_MOUSE_GAP, 4, 0, 8),
    qx_int_option("JOYSTICK_ON", CONFIG_JOYSTICK_ON, 1, 0, 3),
    qx_rule_option("CPU_ADVANTAGE", CONFIG_CPU_ADVANTAGE, 0, 0, 4, &qx_netconf::cpu_advantage, "cpu_advantage"),
    qx_rule_option("CPU_VS_HUMAN", CONFIG_CPU_VS_HUMAN, 1, 0, 2, &qx_netconf::cpu_vs_human, "cpu_vs_human"),
    qx_int_option("PAGE_FLIP", CONFIG_PAGE_FLIP, 0, 0, 1),
    qx_int_option("LANGUAGE", CONFIG_LANGUAGE, -1, -1, 4),
    qx_int_option("WAVE_ON", CONFIG_WAVE_ON, 1, 0, 1),
    qx_int_option("FRAMES_PER_SEC_LIMIT", CONFIG_FRAMES_PER_SEC_LIMIT, 6, 0, 8),
    qx_int_option("ROUNDS_PER_SEC_LIMIT", CONFIG_ROUNDS_PER_SEC_LIMIT, 4, 0, 8),
    qx_text_option("SERVER_ADDRESS", CONFIG_SERVER_ADDRESS, "127.0.0.1"),
    qx_int_option("SERVER_PORT", CONFIG_SERVER_PORT, 8035, 0, 65535),
    qx_rule_option("ASM_ALGORITHM", CONFIG_ASM_ALGORITHM, 1, 0, 1, &qx_netconf::asm_algorithm, "asm_algorithm"),
    qx_text_option("PASSWORD", CONFIG_PASSWORD, "mevu"),
    qx_rule_option("MIN_MAP_RES", CONFIG_MIN_MAP_RES, 4, 0, 8, &qx_netconf::min_map_res, "min_map_res"),
    qx_int_option("USE_DEFAULT_TEXTURE", CONFIG_USE_DEFAULT_TEXTURE, 1, 0, 1),
    qx_with_rules(qx_int_option("ALLOW_NETWORK_BOTS", CONFIG_ALLOW_NETWORK_BOTS, 0, 0, 1)),
    qx_int_option("TSL_ADVERTISING_SKIP", CONFIG_TSL_ADVERTISING_SKIP, 1, 0, 1),
    qx_int_option("TSL_ADVERTISING_DONE", CONFIG_TSL_ADVERTISING_DONE, 0, 0, 1),
};

// The option bound to an int global or to an element of an int array option; a global that is
// no option stops the program.
constexpr const qx_option &qx_option_of(const int &global) {
  for (const qx_option &o : QX_OPTIONS)
    for (int i = 0; o.value != nullptr && i < o.count; i++)
      if (&o.value[i] == &global) return o;
  std::abort();
}

constexpr bool qx_same_text(const char *a, const char *b) {
  for (; *a && *a == *b; a++, b++) {
  }
  return *a == *b;
}

// The option of that key, or of that section for an array: for compile-time checks, since some
// builds (the undefined-behaviour sanitizer's) compare no addresses of globals in constants.
constexpr const qx_option &qx_option_named(const char *name) {
  for (const qx_option &o : QX_OPTIONS)
    if (qx_same_text(o.key ? o.key : o.section, name)) return o;
  std::abort();
}

// An int option's value brought within its range, for indexing a table by it.
constexpr int qx_option_clamped(const int &global) { return qx_option_of(global).clamp(global); }

constexpr std::array<const qx_option *, QX_RULE_COUNT> qx_rules_of_the_table() {
  std::array<const qx_option *, QX_RULE_COUNT> rules{};
  std::size_t n = 0;
  for (const qx_option &o : QX_OPTIONS)
    if (o.rule != nullptr && n < rules.size()) rules[n++] = &o;
  return rules;
}

// The rules' options in the record's order (config.cpp checks that the table follows it).
inline constexpr std::array<const qx_option *, QX_RULE_COUNT> QX_RULES = qx_rules_of_the_table();

// The option of a field of the rules record.
constexpr const qx_option &qx_rule_of(int32_t qx_netconf::*field) {
  for (const qx_option *o : QX_RULES)
    if (o->rule == field) return *o;
  std::abort();
}

// A table indexed by the option's value, with one entry for each value.
template <class T, std::size_t N>
constexpr bool qx_one_entry_a_value(const T (&)[N], const qx_option &o) {
  return o.lowest == 0 && static_cast<int>(N) == o.highest + 1;
}

// One entry for each value of the option that indexes them (their definitions check it).
extern const int MIN_MAP_RES_W[];  // CONFIG_MIN_MAP_RES and the rules' min_map_res
extern const int MIN_MAP_RES_H[];
extern const int LOGIC_DELAY_MIN[];  // CONFIG_ROUNDS_PER_SEC_LIMIT
extern const int DISPLAY_DELAY_MIN[];  // CONFIG_FRAMES_PER_SEC_LIMIT

void load_default_options();
void load_default_rules();
// Reads the file at STARTUP_CFG_PATH (a regular file; a link, pipe or device is refused with a
// log line) into the options.
int load_config_options();
// Writes every option into the file, keeping its other sections and keys: the whole new file is
// written beside it and renamed over it, so a failure (full disk, read-only, a link or anything
// but a regular file at the path) keeps the old file and logs a line. A file loaded and saved
// loads back to the same settings.
int save_config_options();
// Every option as "SECTION/KEY=value" lines, for comparing settings.
std::string qx_config_dump();
void qx_config_set_current_rules_to_default();
// The rules record's field of one rule option from the option (nothing for another option).
void qx_config_copy_rule(const int &option);
// Brings the rule options into their ranges, silently; the start-up check calls it after the
// rules record was clamped and logged, so the next local battle copies valid rules.
void qx_config_clamp_rule_options();
