// Command line and start-up settings: switches that are never saved.
#pragma once

constexpr int QX_ARGUMENT_NUMBER = 256;
constexpr int QX_PATH_SIZE = 1000;
constexpr int QX_METASERVER_SIZE = 200;

extern const char *ARGUMENT_NAME[QX_ARGUMENT_NUMBER];
extern const char *ARGUMENT_VALUE[QX_ARGUMENT_NUMBER];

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

// No arguments, every setting and path at its start value.
void qx_cmdline_reset();
void read_command_line(int argc, char **argv);
int exist_argument(const char *name);
int exist_argument_value(const char *name);
const char *get_argument_str(const char *name);
// Leading digits like atoi, but saturating instead of overflowing.
int get_argument_int(const char *name);
// The same reading of any text (white space, a sign, digits; null gives 0): for numbers that
// come from outside, such as a server's replies.
int qx_atoi_saturated(const char *text);
void set_startup();
void set_path();
void correct_path_dir(char *path);
const char *qx_path_get_system_name(const char *path);
