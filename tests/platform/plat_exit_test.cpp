#include "platform/plat_exit.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/core_util.h"

namespace {

// What the library does at its start: handlers of its own that shut it down and go on.
void library_handler(int) {}
void library_takes_over() {
  for (int sig : {SIGINT, SIGQUIT, SIGTERM}) signal(sig, library_handler);
}

// Each case runs in a child of its own: the signals' state is the process's.
TEST(exit_signals, ignored_at_the_start_they_stay_ignored) {
  const auto run = [] {
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    qx_plat_exit_signals_note();
    library_takes_over();
    qx_plat_exit_signals_take();
    raise(SIGINT);
    raise(SIGQUIT);
    struct sigaction sa {};
    sigaction(SIGINT, nullptr, &sa);
    std::exit(qx_plat_exit_signal() == 0 && sa.sa_handler == SIG_IGN ? 0 : 1);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// SIGTERM, SIGHUP and SIGINT at their default only ask for the end; the first one asked counts.
TEST(exit_signals, at_their_default_they_ask_for_the_end) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(qx_plat_signal_name(sig));
    const auto run = [sig] {
      qx_plat_exit_signals_note();
      library_takes_over();
      qx_plat_exit_signals_take();
      raise(sig);
      raise(sig == SIGTERM ? SIGHUP : SIGTERM);
      std::exit(qx_plat_exit_signal());
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(sig), "");
  }
  EXPECT_EQ(qx_plat_signal_name(SIGTERM), "SIGTERM");
}

}  // namespace
