// Sound effects, the water ambience and the battle music.
#pragma once
#include <atomic>
#include <cstdint>

struct SAMPLE;
struct MIDI;

constexpr int QX_VOLUME_STEPS = 17;
constexpr int QX_HASARD_SIZE = 1024;
// Just under two seconds in the library's timer ticks.
constexpr long QX_WATER_PERIOD = 2386000;

extern const int SOUND_VOLUME_VALUES[QX_VOLUME_STEPS];
extern const int MUSIC_VOLUME_VALUES[QX_VOLUME_STEPS];
// Read by the water step; the sound menu changes it while the timer runs.
extern std::atomic<int> WATER_VOLUME;
extern uint32_t HASARD_VALUE[QX_HASARD_SIZE];
extern int HASARD_INDEX;

// Where sound goes: the library by default, a recorder in tests. The timer calls let a test
// drive the water ambience by hand.
struct qx_sound_sink {
  void (*play_sample)(SAMPLE *sample, int volume, int pan, int frequency, int loop);
  int (*play_midi)(MIDI *midi, int loop);
  void (*set_volume)(int digi, int midi);
  int (*start_timer)(void (*handler)(), long ticks);
  void (*stop_timer)(void (*handler)());
};
// nullptr brings the library back.
void qx_sound_set_sink(const qx_sound_sink *sink);

// Installs the sound drivers and logs the "Installing sound" line (none when both cards are
// off); 0 when no sound could be installed, and the game then goes on silent. Also adds
// stop_water to the exit and hands the five-second bell to the play clock.
int qx_sound_init();
int qx_sound_installed();

void play_go();
void play_win();
void play_time();
void play_loose();
void play_connect();
void play_click();

int start_water();
void stop_water();
// The timer callback: it only counts a water sound as due.
void water_handler();
// Plays the water sound that fell due since the last call; every dialog step and battle frame
// calls it. Sounds missed during a long step advance the sequence, the last of them is played.
void water_poll();

int start_music();
void stop_music();

void qx_sound_reset();
