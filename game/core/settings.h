// The start-up settings: what the switches of the command line set for this run, once, during
// start-up (set_startup); the other modules read them. None of them is ever saved.
#pragma once

constexpr int QX_PATH_SIZE = 1000;
constexpr int QX_METASERVER_SIZE = 200;

extern int STARTUP_ASM;
extern int STARTUP_CUSTOM_STATE;
extern int STARTUP_MUSIC_STATE;
extern int STARTUP_SFX_STATE;
extern int STARTUP_WATER_STATE;
extern int STARTUP_TEXTURE_STATE;
extern int STARTUP_BACK_STATE;
extern int STARTUP_JOYSTICK_ON;
extern int STARTUP_MIDI_CARD;
extern int STARTUP_DIGI_CARD;
extern int STARTUP_BIG_DATA;
extern int STARTUP_STOP;
extern int STARTUP_CHECK;
extern int STARTUP_AUTO;
extern int STARTUP_CAPTURE;
extern int STARTUP_TOMBOLA;
extern char STARTUP_METASERVER[QX_METASERVER_SIZE];
extern char STARTUP_CFG_PATH[QX_PATH_SIZE];
extern char STARTUP_LOG_PATH[QX_PATH_SIZE];
extern char STARTUP_DAT_PATH[QX_PATH_SIZE];
extern char STARTUP_TEX_PATH[QX_PATH_SIZE];
extern char STARTUP_MAP_PATH[QX_PATH_SIZE];
extern char STARTUP_MID_PATH[QX_PATH_SIZE];
extern char STARTUP_SERVER_PATH[QX_PATH_SIZE];
extern char STARTUP_GEN_PATH[QX_PATH_SIZE];

// Every setting at its start value, as at load.
void qx_settings_reset();
// The settings from the options read_command_line found.
void set_startup();
// The paths among them (part of set_startup).
void set_path();
// Drops one trailing separator, then the library's case and separator fixes.
void correct_path_dir(char *path);
