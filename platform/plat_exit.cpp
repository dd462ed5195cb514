#include "platform/plat_exit.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <string.h>

#include <array>
#include <atomic>
#include <cstdlib>

namespace {

// The signals the library takes over, and SIGHUP, which ends the game as SIGTERM does.
constexpr std::array<int, 8> WATCHED = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGTERM};
constexpr std::array<int, 3> ENDING = {SIGTERM, SIGHUP, SIGINT};

std::array<bool, WATCHED.size()> IGNORED_AT_START{};
bool NOTED = false;
std::atomic<int> EXIT_SIGNAL{0};
void (*DISPLAY_LOST)() = nullptr;

void ask_for_the_end(int sig) {
  int none = 0;
  EXIT_SIGNAL.compare_exchange_strong(none, sig);
}

void set_handler(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigfillset(&sa.sa_mask);
  // The library's threads are not to see their calls cut short.
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

int display_io_error(Display *) {
  if (DISPLAY_LOST) DISPLAY_LOST();
  // Returning would let the library end the process with exit(), under the other threads.
  std::_Exit(1);
}

}  // namespace

void qx_plat_exit_signals_note() {
  for (std::size_t i = 0; i < WATCHED.size(); i++) {
    struct sigaction sa {};
    IGNORED_AT_START[i] = sigaction(WATCHED[i], nullptr, &sa) == 0 && sa.sa_handler == SIG_IGN;
  }
  NOTED = true;
}

void qx_plat_exit_signals_take() {
  if (!NOTED) qx_plat_exit_signals_note();
  for (std::size_t i = 0; i < WATCHED.size(); i++) {
    const int sig = WATCHED[i];
    if (IGNORED_AT_START[i]) {
      set_handler(sig, SIG_IGN);
    } else {
      for (int e : ENDING)
        if (e == sig) set_handler(sig, ask_for_the_end);
    }
  }
}

int qx_plat_exit_signal() { return EXIT_SIGNAL.load(); }

std::string qx_plat_signal_name(int sig) {
  const char *abbrev = sigabbrev_np(sig);
  return abbrev ? std::string("SIG") + abbrev : "signal " + std::to_string(sig);
}

void qx_plat_on_display_lost(void (*lost)()) {
  DISPLAY_LOST = lost;
  XSetIOErrorHandler(display_io_error);
}
