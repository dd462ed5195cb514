#include "platform/plat_sound.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

namespace {

void silent_alsa_error(const char *, int, const char *, int, const char *, ...) {}

}  // namespace

int qx_plat_quiet_sound_errors() {
  // Only a sound library already in the process: it is there when the graphics library's ALSA
  // driver was loaded, and then it is the one that driver reports through.
  void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (alsa == nullptr) return 0;
  using set_handler = int (*)(snd_lib_error_handler_t);
  const auto set = reinterpret_cast<set_handler>(dlsym(alsa, "snd_lib_error_set_handler"));
  const int ok = set != nullptr && set(silent_alsa_error) == 0 ? 1 : 0;
  dlclose(alsa);  // the driver keeps its own reference, and the handler with it
  return ok;
}
