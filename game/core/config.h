// Saved options, the rules record in force and the constant speed and size tables.
#pragma once
#include <cstdint>
#include <string>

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

// The rules that govern a battle; sent to and received from game servers in this order.
struct qx_netconf {
  int32_t cursor_increase_speed;
  int32_t fighter_attack;
  int32_t fighter_defense;
  int32_t fighter_new_health;
  int32_t number_influence;
  int32_t fighter_number;
  int32_t game_time;
  int32_t cpu_advantage;
  int32_t cpu_vs_human;
  int32_t asm_algorithm;
  int32_t min_map_res;
};

extern qx_netconf QX_CONFIG_CURRENT_RULES;

extern int CONFIG_GFX_GAME;
extern int CONFIG_GFX_MENU;
extern int CONFIG_FULLSCREEN;
extern int CONFIG_VIEWPORT_SIZE;
extern int CONFIG_WAVE_NUMBER[QX_WAVE_COMPONENTS];
extern int CONFIG_WAVE_AMPLI[QX_WAVE_COMPONENTS];
extern int CONFIG_WAVE_SPEED[QX_WAVE_COMPONENTS];
extern int CONFIG_BRIGHTNESS;
extern int CONFIG_CURSOR_INCREASE_SPEED;
extern int CONFIG_FIGHTER_ATTACK;
extern int CONFIG_FIGHTER_DEFENSE;
extern int CONFIG_FIGHTER_NEW_HEALTH;
extern int CONFIG_NUMBER_INFLUENCE;
extern int CONFIG_SFX_VOLUME;
extern int CONFIG_CLICK_VOLUME;
extern int CONFIG_WATER_VOLUME_MENU;
extern int CONFIG_WATER_VOLUME_GAME;
extern int CONFIG_MUSIC_VOLUME;
extern int CONFIG_LEVEL_MAP;
extern int CONFIG_LEVEL_FG;
extern int CONFIG_LEVEL_BG;
extern int CONFIG_FIGHTER_NUMBER;
extern int CONFIG_KEY_UP[QX_TEAM_NUMBER];
extern int CONFIG_KEY_LEFT[QX_TEAM_NUMBER];
extern int CONFIG_KEY_DOWN[QX_TEAM_NUMBER];
extern int CONFIG_KEY_RIGHT[QX_TEAM_NUMBER];
extern int CONFIG_TEAM_COLOR[QX_TEAM_NUMBER];
extern int CONFIG_CONTROL_TYPE[QX_TEAM_NUMBER];
extern char CONFIG_PLAYER_NAME[QX_TEAM_NUMBER][QX_PLAYER_NAME_LEN + 1];
extern int CONFIG_GAME_TIME;
extern int CONFIG_INFO_BAR;
extern int CONFIG_MOUSE_GAP;
extern int CONFIG_JOYSTICK_ON;
extern int CONFIG_CPU_ADVANTAGE;
extern int CONFIG_CPU_VS_HUMAN;
extern int CONFIG_PAGE_FLIP;
extern int CONFIG_LANGUAGE;
extern int CONFIG_WAVE_ON;
extern int CONFIG_FRAMES_PER_SEC_LIMIT;
extern int CONFIG_ROUNDS_PER_SEC_LIMIT;
extern char CONFIG_SERVER_ADDRESS[QX_SERVER_ADDRESS_LEN + 1];
extern int CONFIG_SERVER_PORT;
extern int CONFIG_ASM_ALGORITHM;
extern char CONFIG_PASSWORD[QX_PASSWORD_LEN + 1];
extern int CONFIG_MIN_MAP_RES;
extern int CONFIG_USE_DEFAULT_TEXTURE;
extern int CONFIG_ALLOW_NETWORK_BOTS;
extern int CONFIG_TSL_ADVERTISING_SKIP;
extern int CONFIG_TSL_ADVERTISING_DONE;

extern const int MIN_MAP_RES_W[9];
extern const int MIN_MAP_RES_H[9];
extern const int LOGIC_DELAY_MIN[9];
extern const int DISPLAY_DELAY_MIN[9];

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
// Brings the rule options into their ranges, silently; the start-up check calls it after the
// rules record was clamped and logged, so the next local battle copies valid rules.
void qx_config_clamp_rule_options();
