// Fuzz target: a configuration file as a player may have edited it. Loaded, saved by the game
// and loaded again, it gives the same settings.
#include "game/core/settings.h"
#include "game/core/config.h"
#include "tests/fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  qx_fuzz_start();
  const std::string file = qx_fuzz_file("qx.cfg");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", file.c_str());
  qx_fuzz_write(file, data, size);
  load_config_options();
  const std::string first = qx_config_dump();
  save_config_options();
  load_config_options();
  if (qx_config_dump() != first) std::abort();
  return 0;
}
