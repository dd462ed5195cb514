#include "game/app/startup.h"

#include <cstdlib>
#include <ctime>

#include "game/core/cmdline.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/version.h"
#include "net/sock.h"

void qx_random_init() { srandom(static_cast<unsigned>(std::time(nullptr))); }

int qx_basicopt_process(const char *tag) {
  int stop = 0;
  if (exist_argument("v") || exist_argument("-version")) {
    log_println_str(QX_VERSION);
    stop = 1;
  }
  if (exist_argument("h") || exist_argument("-help") || exist_argument("?")) {
    qx_basicopt_legal_info(tag);
    log_println();
    log_println_str("Documentation is available in HTML, ascii text, PostScript, PDF... Read it 8-)");
    stop = 1;
  }
  if (exist_argument("netlog")) QX_SOCK_LOG = 1;
  if (exist_argument("nobeep")) QX_LOG_BEEP = 0;
  return stop ? 0 : 1;
}
