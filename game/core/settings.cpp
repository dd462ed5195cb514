#include "game/core/settings.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "game/core/cmdline.h"
#include "game/core/pool.h"

// Their start values are those of qx_settings_reset, run at load.
int STARTUP_ASM, STARTUP_CUSTOM_STATE, STARTUP_MUSIC_STATE, STARTUP_SFX_STATE, STARTUP_WATER_STATE,
    STARTUP_TEXTURE_STATE, STARTUP_BACK_STATE, STARTUP_JOYSTICK_ON, STARTUP_MIDI_CARD, STARTUP_DIGI_CARD,
    STARTUP_BIG_DATA, STARTUP_STOP, STARTUP_CHECK, STARTUP_AUTO, STARTUP_CAPTURE, STARTUP_TOMBOLA;
char STARTUP_METASERVER[QX_METASERVER_SIZE];
char STARTUP_CFG_PATH[QX_PATH_SIZE];
char STARTUP_LOG_PATH[QX_PATH_SIZE];
char STARTUP_DAT_PATH[QX_PATH_SIZE];
char STARTUP_TEX_PATH[QX_PATH_SIZE];
char STARTUP_MAP_PATH[QX_PATH_SIZE];
char STARTUP_MID_PATH[QX_PATH_SIZE];
char STARTUP_SERVER_PATH[QX_PATH_SIZE];
char STARTUP_GEN_PATH[QX_PATH_SIZE];

namespace {

constexpr const char *DEFAULT_METASERVER = "127.0.0.1:8053/";
constexpr const char *DEFAULT_CFG_PATH = "data/qxdos.cfg";
constexpr const char *DEFAULT_LOG_PATH = "data/qxdos.log";
constexpr const char *DEFAULT_DAT_PATH = "data/qx.dat";
constexpr const char *DEFAULT_TEX_PATH = "custom/texture/";
constexpr const char *DEFAULT_MAP_PATH = "custom/map/";
constexpr const char *DEFAULT_MID_PATH = "custom/music/";
constexpr int DEFAULT_BIG_DATA = 8;
// Pool sizes of the fall-back switches: smaller is safer, and the battle set-up grows the pool
// when a map needs more.
constexpr int NICE_BIG_DATA = 4;
constexpr int SAFE_BIG_DATA = 2;

void copy_setting(char *dst, int size, const char *src) {
  std::snprintf(dst, static_cast<size_t>(size), "%s", src);
}

// The value of the first option of that name; when that one has none (-dat -dat x), the
// default rather than an empty setting.
const char *value_or(const char *option, const char *fallback) {
  const char *v = get_argument_str(option);
  return v[0] != '\0' ? v : fallback;
}

void set_one_path(char *dst, const char *option, const char *fallback) {
  std::memset(dst, 0, QX_PATH_SIZE);
  copy_setting(dst, QX_PATH_SIZE, value_or(option, fallback));
}

void fix_path(char *path) {
  fix_filename_case(path);
  fix_filename_slashes(path);
}

}  // namespace

void set_startup() {
  if (exist_argument("nojoy")) STARTUP_JOYSTICK_ON = 0;
  if (exist_argument("noback")) STARTUP_BACK_STATE = 0;
  if (exist_argument("notex")) STARTUP_TEXTURE_STATE = 0;
  const bool silent = exist_argument("silent");
  if (exist_argument("nowater") || silent) STARTUP_WATER_STATE = 0;
  if (exist_argument("nosfx") || silent) STARTUP_SFX_STATE = 0;
  if (silent || (exist_argument("nosfx") && exist_argument("nowater"))) STARTUP_DIGI_CARD = 0;
  if (exist_argument("nomusic") || silent) {
    STARTUP_MUSIC_STATE = 0;
    STARTUP_MIDI_CARD = 0;
  }
  if (exist_argument("nocustom")) STARTUP_CUSTOM_STATE = 0;
  if (exist_argument("c")) STARTUP_ASM = 0;
  set_path();
  if (exist_argument("stop")) STARTUP_STOP = 1;
  if (exist_argument("nice")) STARTUP_BIG_DATA = NICE_BIG_DATA;
  if (exist_argument("safe")) {
    STARTUP_JOYSTICK_ON = 0;
    STARTUP_DIGI_CARD = 0;
    STARTUP_BACK_STATE = 0;
    STARTUP_TEXTURE_STATE = 0;
    STARTUP_WATER_STATE = 0;
    STARTUP_SFX_STATE = 0;
    STARTUP_MUSIC_STATE = 0;
    STARTUP_CUSTOM_STATE = 0;
    STARTUP_BIG_DATA = SAFE_BIG_DATA;
  }
  if (exist_argument("auto")) {
    STARTUP_AUTO = 1;
    STARTUP_CHECK = 0;
  }
  if (exist_argument("check")) {
    STARTUP_AUTO = 0;
    STARTUP_CHECK = 1;
    STARTUP_STOP = 1;
  }
  // As for the paths, the first mem decides: without a value of its own it keeps the size.
  if (get_argument_str("mem")[0] != '\0') {
    int mem = get_argument_int("mem");
    if (mem > QX_BIG_DATA_MAX_MB) mem = QX_BIG_DATA_MAX_MB;
    if (mem <= 0) mem = 1;
    STARTUP_BIG_DATA = mem;
  }
  std::memset(STARTUP_METASERVER, 0, sizeof STARTUP_METASERVER);
  copy_setting(STARTUP_METASERVER, QX_METASERVER_SIZE, value_or("metaserver", DEFAULT_METASERVER));
  if (exist_argument("capture")) STARTUP_CAPTURE = 1;
  if (exist_argument("tombola")) STARTUP_TOMBOLA = 1;
}

void set_path() {
  set_one_path(STARTUP_CFG_PATH, "cfg", DEFAULT_CFG_PATH);
  std::memset(STARTUP_LOG_PATH, 0, QX_PATH_SIZE);
  copy_setting(STARTUP_LOG_PATH, QX_PATH_SIZE, DEFAULT_LOG_PATH);
  set_one_path(STARTUP_DAT_PATH, "dat", DEFAULT_DAT_PATH);
  set_one_path(STARTUP_TEX_PATH, "tex", DEFAULT_TEX_PATH);
  set_one_path(STARTUP_MAP_PATH, "map", DEFAULT_MAP_PATH);
  set_one_path(STARTUP_MID_PATH, "mid", DEFAULT_MID_PATH);
  set_one_path(STARTUP_SERVER_PATH, "server", "");
  set_one_path(STARTUP_GEN_PATH, "mapgen", "");
  fix_path(STARTUP_CFG_PATH);
  fix_path(STARTUP_LOG_PATH);
  fix_path(STARTUP_DAT_PATH);
  correct_path_dir(STARTUP_TEX_PATH);
  correct_path_dir(STARTUP_MAP_PATH);
  correct_path_dir(STARTUP_MID_PATH);
  fix_path(STARTUP_SERVER_PATH);
  fix_path(STARTUP_GEN_PATH);
}

void correct_path_dir(char *path) {
  size_t n = std::strlen(path);
  if (n > 0 && (path[n - 1] == '/' || path[n - 1] == '\\')) path[n - 1] = '\0';
  fix_path(path);
}

void qx_settings_reset() {
  STARTUP_ASM = STARTUP_CUSTOM_STATE = STARTUP_MUSIC_STATE = STARTUP_SFX_STATE = STARTUP_WATER_STATE = 1;
  STARTUP_TEXTURE_STATE = STARTUP_BACK_STATE = STARTUP_JOYSTICK_ON = 1;
  STARTUP_MIDI_CARD = STARTUP_DIGI_CARD = -1;
  STARTUP_BIG_DATA = DEFAULT_BIG_DATA;
  STARTUP_STOP = STARTUP_CHECK = STARTUP_AUTO = STARTUP_CAPTURE = STARTUP_TOMBOLA = 0;
  copy_setting(STARTUP_METASERVER, QX_METASERVER_SIZE, DEFAULT_METASERVER);
  copy_setting(STARTUP_CFG_PATH, QX_PATH_SIZE, DEFAULT_CFG_PATH);
  copy_setting(STARTUP_LOG_PATH, QX_PATH_SIZE, DEFAULT_LOG_PATH);
  copy_setting(STARTUP_DAT_PATH, QX_PATH_SIZE, DEFAULT_DAT_PATH);
  // The custom directories as set_path leaves them: without the trailing separator (and without
  // the library's file name helpers, which this runs before at load).
  for (auto [dst, src] : {std::pair{STARTUP_TEX_PATH, DEFAULT_TEX_PATH}, std::pair{STARTUP_MAP_PATH, DEFAULT_MAP_PATH},
                          std::pair{STARTUP_MID_PATH, DEFAULT_MID_PATH}}) {
    copy_setting(dst, QX_PATH_SIZE, src);
    dst[std::strlen(dst) - 1] = '\0';
  }
  STARTUP_SERVER_PATH[0] = STARTUP_GEN_PATH[0] = '\0';
}

namespace {
const bool RESET_AT_LOAD = (qx_settings_reset(), true);
}  // namespace
