// Program start-up: the pre-pass over the command line, the start-up sequence and the range check. The exit
// routine and the bitmap allocator live lower, in game/core/exit.h, for every module to call.
#pragma once

void qx_random_init();
int qx_basicopt_process(const char *tag);
// Brings the options that depend on the loaded maps and textures and on the rules record into
// range; 0 when the rules record was out of range.
int check_config_range();
// The initialisation sequence: log, texts, library, configuration, drivers, sockets; 1 when the
// program may go on, 0 when the failure is fatal.
int init_all();
// The menu video mode; 1 when it was set (no mode at all ends the program with code 6).
int start_graphic();
// Everything after the pre-pass: initialisation, pool, data, menus, and the exit; never returns.
[[noreturn]] void qx_start_game();
