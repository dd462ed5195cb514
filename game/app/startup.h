// Program start-up: the pre-pass over the command line and the start-up range check. The exit
// routine and the bitmap allocator live lower, in game/core/exit.h, for every module to call.
#pragma once

void qx_random_init();
int qx_basicopt_process(const char *tag);
// Brings the options that depend on the loaded maps and textures and on the rules record into
// range; 0 when the rules record was out of range.
int check_config_range();
