// The command line: the options given and their values; and the system name of a path.
#pragma once

constexpr int QX_ARGUMENT_NUMBER = 256;

extern const char *ARGUMENT_NAME[QX_ARGUMENT_NUMBER];
extern const char *ARGUMENT_VALUE[QX_ARGUMENT_NUMBER];

// No arguments.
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
const char *qx_path_get_system_name(const char *path);
