// Program start-up and the one exit routine.
#pragma once

struct BITMAP;

extern int QX_INIT_ALLEGRO_OK;
extern int QX_EXIT_FORCE_SHUTDOWN;
// The socket layer's traffic-log switch, set by -netlog in the pre-pass.
extern int QX_SOCK_LOG;

int display_success(int ok);
int display_success_driver(const char *name);
void qx_random_init();
int qx_basicopt_process(const char *tag);
void qx_basicopt_legal_info(const char *tag);
[[noreturn]] void my_exit(int code);
void my_exit_close_button();
void my_exit_poll();
void disp_common_memory_message();
// Never returns NULL: no bitmap memory ends the program with code 2.
BITMAP *my_create_bitmap(int w, int h);
