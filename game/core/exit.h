// The one exit routine, the bitmap allocator that ends the program when memory runs out, and the
// log line endings of the start-up steps. Modules started later (display, sound, network) add
// their shutdown as an exit step instead of being called from here.
#pragma once
#include <atomic>

struct BITMAP;

extern int QX_INIT_ALLEGRO_OK;
// Set by the window close button, on the library's event thread.
extern std::atomic<int> QX_EXIT_FORCE_SHUTDOWN;

// Where an exit step runs, in this order, once the library has been started.
enum qx_exit_stage {
  QX_EXIT_BEFORE_TEXT_MODE,  // the screen still shows the game: the last page flip
  QX_EXIT_AFTER_SAVE,        // the configuration is saved, the drivers still run: the ambience
  QX_EXIT_AFTER_DRIVERS,     // the drivers are removed, the library still runs: the loaded data
  QX_EXIT_AFTER_LIBRARY,     // the library is shut down: the socket layer
  QX_EXIT_STAGES
};

// Adds a step to a stage; steps of one stage run in the order they were added, and a step added
// twice runs once. false when the stage is full or unknown.
bool qx_exit_add_step(qx_exit_stage stage, void (*step)());
// Forgets every step (for tests).
void qx_exit_reset();

int display_success(int ok);
int display_success_driver(const char *name);
void qx_basicopt_legal_info(const char *tag);
void disp_common_memory_message();
[[noreturn]] void my_exit(int code);
// The code of an end on a lost display.
constexpr int QX_EXIT_DISPLAY_LOST = 7;
// The end when the connection to the display broke, on whichever thread found it: one log line,
// the settings saved, and the process ends at once with QX_EXIT_DISPLAY_LOST (or the code of an
// exit already under way), without touching the library, whose other threads may be stuck on the
// dead connection. Never returns.
[[noreturn]] void qx_exit_display_lost();
// The library's window close callback: only asks for the exit, which my_exit_poll makes.
void my_exit_close_button();
// 1 when the game is asked to end: the close button was pressed, F10 is held, or a termination
// signal came.
int qx_exit_requested();
// Ends the program with code 0 when it is asked to end (a signal with a log line naming it).
void my_exit_poll();
// Never returns NULL: no bitmap memory ends the program with code 2.
BITMAP *my_create_bitmap(int w, int h);
