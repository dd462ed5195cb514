// What ends the game from outside it: termination signals and the loss of the display.
#pragma once
#include <string>

// Termination signals. qx_plat_exit_signals_note() runs before anything installs a handler (the
// library installs its own for SIGINT, SIGQUIT, SIGTERM and the fault signals): it notes which
// were ignored at start, as a script's `qx &` leaves SIGINT and SIGQUIT. Once the library has
// started, qx_plat_exit_signals_take(): a signal ignored at start is ignored again, and SIGTERM,
// SIGHUP and SIGINT at their default no longer end the process on the spot but only ask for the
// end, which the game makes through its normal exit.
void qx_plat_exit_signals_note();
void qx_plat_exit_signals_take();
// The signal that asked for the end, 0 while none came.
int qx_plat_exit_signal();
// "SIGTERM" and the like.
std::string qx_plat_signal_name(int sig);

// Calls lost(), which must not return, on the thread that finds the connection to the display
// broken (the server killed or gone), instead of the display library's own end (exit(1) from
// whichever thread, while the others still use the library).
void qx_plat_on_display_lost(void (*lost)());
