// Our Linux layer: the few operating-system services the game needs.
#pragma once
#include <cstddef>

// Sleeps for about ms milliseconds (nothing for ms <= 0).
void qx_plat_delay_ms(int ms);

// Waits for one key on the console. Returns at once when standard input is no terminal,
// so that scripts never hang on an exit message.
void qx_plat_console_wait_key();

// Interrupt code and data need no locking here.
void qx_plat_lock_memory(const void *addr, std::size_t size);

// Makes sure the file exists and is readable and writable by its owner only, before secrets
// are written to it. 1 on success.
int qx_plat_make_private_file(const char *path);
