// Fuzz target: a MIDI file as the custom music folder gives it. Whatever the check lets through,
// the library loads as the check read it, and its player and patch scan walk inside its tracks.
#include "game/data/datcheck.h"
#include "tests/fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  qx_fuzz_start();
  const int ok = qx_midi_file_ok(data, size);
  MIDI *midi = qx_load_midi_bytes(data, size);
  // The check and the loader agree: what passes, loads.
  if ((midi != nullptr) != (ok == 1)) std::abort();
  if (midi) {
    qx_fuzz_midi::walk(midi);
    destroy_midi(midi);
  }
  return 0;
}
