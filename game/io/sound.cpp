#include "game/io/sound.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>

#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "platform/plat.h"
#include "platform/plat_sound.h"

const int SOUND_VOLUME_VALUES[QX_VOLUME_STEPS] = {0,  8,  10, 13,  16,  20,  25,  32, 40,
                                                  51, 64, 81, 101, 128, 161, 204, 255};
const int MUSIC_VOLUME_VALUES[QX_VOLUME_STEPS] = {0,   16,  32,  48,  64,  80,  96,  112, 128,
                                                  144, 160, 176, 192, 208, 224, 240, 255};
static_assert(qx_one_entry_a_value(SOUND_VOLUME_VALUES, qx_option_named("SFX_VOLUME")) &&
              qx_one_entry_a_value(SOUND_VOLUME_VALUES, qx_option_named("CLICK_VOLUME")) &&
              qx_one_entry_a_value(SOUND_VOLUME_VALUES, qx_option_named("WATER_VOLUME_MENU")) &&
              qx_one_entry_a_value(SOUND_VOLUME_VALUES, qx_option_named("WATER_VOLUME_GAME")) &&
              qx_one_entry_a_value(MUSIC_VOLUME_VALUES, qx_option_named("MUSIC_VOLUME")));
std::atomic<int> WATER_VOLUME{0};
uint32_t HASARD_VALUE[QX_HASARD_SIZE];
int HASARD_INDEX = 0;

namespace {

int SOUND_OK = 0;
int WATER_ON = 0;
// Water sounds the timer found due and the main flow has not played yet.
std::atomic<int> WATER_DUE{0};
int MUSIC_LAST_PIECE = -1;
// -1 matches no table step, so the first piece started after a reset sets the volume.
int MUSIC_LAST_VOLUME = -1;
// play_click's guard against entering itself.
std::atomic_flag CLICK_BUSY = ATOMIC_FLAG_INIT;

constexpr int PAN_CENTRE = 128;
constexpr int PAN_LEFT = 64;
constexpr int PAN_RIGHT = 192;
constexpr int PITCH_SAME = 1000;

void lib_play_sample(SAMPLE *s, int volume, int pan, int frequency, int loop) {
  if (SOUND_OK) play_sample(s, volume, pan, frequency, loop);
}
// The synthesizer's patches, loaded once for the run. Left to play_midi, the library loads what
// each piece needs at every start and keeps the patch file open once more each time.
int PATCHES_LOADED = 0;
int lib_play_midi(MIDI *m, int loop) {
  if (!SOUND_OK) return 0;
  if (m != nullptr && !PATCHES_LOADED && midi_driver != nullptr && midi_driver->load_patches != nullptr) {
    PATCHES_LOADED = 1;
    load_midi_patches();
  }
  return play_midi(m, loop);
}
void lib_set_volume(int digi, int midi) {
  if (SOUND_OK) set_volume(digi, midi);
}
int lib_start_timer(void (*handler)(), long ticks) { return install_int_ex(handler, ticks); }
void lib_stop_timer(void (*handler)()) { remove_int(handler); }

constexpr qx_sound_sink LIBRARY_SINK = {lib_play_sample, lib_play_midi, lib_set_volume, lib_start_timer,
                                        lib_stop_timer};
const qx_sound_sink *SINK = &LIBRARY_SINK;

int clamp_setting(int setting) { return std::clamp(setting, 0, QX_VOLUME_STEPS - 1); }

// Setting 0 is silence and returns before the sink is called; 20 is clamped to 16 and plays at
// 255.
void play_effect(SAMPLE *sample, int setting) {
  if (!LOADED_SFX || sample == nullptr) return;
  const int v = clamp_setting(setting);
  if (v <= 0) return;
  SINK->play_sample(sample, SOUND_VOLUME_VALUES[v], PAN_CENTRE, PITCH_SAME, 0);
}

// The library's own "no driver" ids; -1 on the command line asks for the drivers of this
// platform, so that a missing card is reported as such and not as a silent success.
int wanted_digi() { return STARTUP_DIGI_CARD == -1 ? DIGI_ALSA : STARTUP_DIGI_CARD; }
int wanted_midi() { return STARTUP_MIDI_CARD == -1 ? MIDI_DIGMID : STARTUP_MIDI_CARD; }

}  // namespace

void qx_sound_set_sink(const qx_sound_sink *sink) { SINK = sink ? sink : &LIBRARY_SINK; }

int qx_sound_init() {
  // The hook and the exit step are registered before the early returns, so they are in place even
  // with both cards off.
  QX_PLAY_TIME_HOOK = play_time;
  qx_exit_add_step(QX_EXIT_AFTER_SAVE, stop_water);
  SOUND_OK = 0;
  if (STARTUP_DIGI_CARD == 0 && STARTUP_MIDI_CARD == 0) return 1;
  log_print_str("Installing sound");
  // The driver's own error lines would break into the line above; the result tells it all.
  qx_plat_quiet_sound_errors();
  int r = install_sound(wanted_digi(), wanted_midi(), nullptr);
  // The second try leaves MIDI out, so that a failing music driver does not cost the effects.
  if (r != 0) r = install_sound(wanted_digi(), MIDI_NONE, nullptr);
  if (r != 0) return display_success(0);
  SOUND_OK = 1;
  log_print_str(" (digi=\"");
  log_print_str(digi_driver ? digi_driver->ascii_name : "");
  log_print_str("\", midi=\"");
  log_print_str(midi_driver ? midi_driver->ascii_name : "");
  log_print_str("\")");
  return display_success(1);
}

int qx_sound_installed() { return SOUND_OK; }

void play_go() { play_effect(SAMPLE_SFX_GO, CONFIG_SFX_VOLUME); }
void play_win() { play_effect(SAMPLE_SFX_WIN, CONFIG_SFX_VOLUME); }
void play_time() { play_effect(SAMPLE_SFX_TIME, CONFIG_SFX_VOLUME); }
void play_loose() { play_effect(SAMPLE_SFX_LOOSE, CONFIG_SFX_VOLUME); }
void play_connect() { play_effect(SAMPLE_SFX_CONNECT, CONFIG_SFX_VOLUME); }

void play_click() {
  // The flag's old value tells whether another call is still inside; if so, this click is logged
  // and dropped.
  if (CLICK_BUSY.test_and_set()) {
    log_println_str("Warning: too many calls to \"play_click\"...");
    return;
  }
  play_effect(SAMPLE_SFX_CLICK, CONFIG_CLICK_VOLUME);
  CLICK_BUSY.clear();
}

int start_water() {
  for (int i = 0; i < QX_HASARD_SIZE; i++) HASARD_VALUE[i] = static_cast<uint32_t>(random()) + static_cast<uint32_t>(i);
  // In force with or without samples: the Sound menu shows it and saves what it shows.
  WATER_VOLUME.store(CONFIG_WATER_VOLUME_MENU);
  if (!LOADED_WATER || SAMPLE_WATER_NUMBER <= 0) return 1;
  qx_plat_lock_memory(&WATER_DUE, sizeof WATER_DUE);
  qx_plat_lock_memory(reinterpret_cast<const void *>(&water_handler), 0);
  const int r = SINK->start_timer(water_handler, QX_WATER_PERIOD);
  WATER_ON = 1;
  water_handler();
  water_poll();
  return r;
}

void stop_water() {
  if (!WATER_ON) return;
  // The timer goes first: a tick after the count was cleared would leave a sound due.
  SINK->stop_timer(water_handler);
  WATER_ON = 0;
  WATER_DUE.store(0);
}

// Runs on the library's timer thread: the count and nothing else.
void water_handler() { WATER_DUE.fetch_add(1, std::memory_order_relaxed); }

// However many ticks have gathered, at most one sound is played, but the index advances by all of
// them: from 4 with 3 due it goes to 7, and being odd plays on the right. The exchange takes and
// clears the count in one step, so a tick arriving meanwhile is not lost.
void water_poll() {
  const int due = WATER_DUE.exchange(0, std::memory_order_relaxed);
  if (due <= 0) return;
  HASARD_INDEX = static_cast<int>((static_cast<unsigned>(HASARD_INDEX) + static_cast<unsigned>(due)) % QX_HASARD_SIZE);
  const int n = std::min(SAMPLE_WATER_NUMBER, QX_SAMPLE_WATER_SLOTS);
  const int v = clamp_setting(WATER_VOLUME.load(std::memory_order_relaxed));
  if (v < 1 || n <= 0) return;
  SAMPLE *s = SAMPLE_WATER[HASARD_VALUE[HASARD_INDEX] % static_cast<uint32_t>(n)];
  if (s == nullptr) return;
  SINK->play_sample(s, SOUND_VOLUME_VALUES[v], (HASARD_INDEX % 2 == 0) ? PAN_LEFT : PAN_RIGHT, PITCH_SAME, 0);
}

int start_music() {
  if (!STARTUP_MUSIC_STATE || MIDI_MUSIC_NUMBER < 0) return 1;
  const int n = std::min(MIDI_MUSIC_NUMBER, QX_MIDI_MUSIC_SLOTS);
  int f = 0;
  // With two or more pieces the draw repeats until it differs from the last one. A single piece
  // could never satisfy that, so it skips the loop and stays piece 0.
  if (n > 1) {
    do {
      f = static_cast<int>(static_cast<unsigned long>(random()) % static_cast<unsigned long>(n));
    } while (f == MUSIC_LAST_PIECE);
  }
  const int v = clamp_setting(CONFIG_MUSIC_VOLUME);
  if (v != MUSIC_LAST_VOLUME) {
    // -1 leaves the digital volume as it is.
    SINK->set_volume(-1, MUSIC_VOLUME_VALUES[v]);
    MUSIC_LAST_VOLUME = v;
  }
  MUSIC_LAST_PIECE = f;
  // With no pieces the null stops the music that is playing, as in stop_music.
  return SINK->play_midi(n > 0 ? MIDI_MUSIC[f] : nullptr, 1);
}

void stop_music() {
  if (STARTUP_MUSIC_STATE) SINK->play_midi(nullptr, 0);
}

void qx_sound_reset() {
  stop_water();
  SINK = &LIBRARY_SINK;
  SOUND_OK = 0;
  WATER_VOLUME.store(0);
  WATER_DUE.store(0);
  HASARD_INDEX = 0;
  for (uint32_t &h : HASARD_VALUE) h = 0;
  MUSIC_LAST_PIECE = -1;
  MUSIC_LAST_VOLUME = -1;
  PATCHES_LOADED = 0;
  CLICK_BUSY.clear();
}
