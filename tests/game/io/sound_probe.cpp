// Plays a fixed sequence through the sound module with the real drivers, so that a test can
// capture what came out: two short battles (their start sound), the water ambience, the music
// and the win sound. Pure tones stand in for the effects and the water sounds; the music is the
// data file's, through the synthesizer's patch set. Run from the source tree; the game's sound
// switches (-nomusic, ...) apply.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/io/sound.h"
#include "game/play/battle_hooks.h"
#include "tools/battle_maps.h"

namespace {

SAMPLE *tone(int hz) {
  const int rate = 22050, n = rate * 150 / 1000;
  SAMPLE *s = create_sample(16, 0, rate, n);
  auto *d = static_cast<unsigned short *>(s->data);
  for (int i = 0; i < n; i++) {
    const double fade = std::min(1.0, std::min(i, n - 1 - i) / 100.0);
    d[i] = static_cast<unsigned short>(32768 + std::lround(20000 * fade * std::sin(2 * M_PI * hz * i / rate)));
  }
  return s;
}

// Esc once the battle has drawn a few frames.
int FRAMES = 0;
int typed_key() { return ++FRAMES == 4 ? (KEY_ESC << 8 | 27) : 0; }

// A short battle of two computer teams on a small map; its start plays the go sound.
bool battle() {
  if (!battle_maps::build_two_computers()) return false;
  QX_BATTLE_SETUP.round_limit = QX_BATTLE_SETUP.frame_limit = 0;
  FRAMES = 0;
  CURSOR_KEYS.typed_key = typed_key;
  game();
  battle_maps::release();
  return true;
}

void wait_water(int index) {
  for (int i = 0; i < 400 && HASARD_INDEX < index; i++) {
    water_poll();
    rest(10);
  }
}

}  // namespace

int main(int argc, char **argv) {
  read_command_line(argc, argv);
  set_startup();
  if (allegro_init() != 0 || install_timer() != 0) return 2;
  qx_sound_init();  // without a card the sequence runs all the same, silently
  DATAFILE *music = load_datafile_object(STARTUP_DAT_PATH, "music_dat");
  if (music == nullptr || music->type != DAT_FILE) return 4;
  auto *tunes = static_cast<DATAFILE *>(music->dat);
  if (tunes[0].type != DAT_MIDI) return 4;
  MIDI_MUSIC[0] = static_cast<MIDI *>(tunes[0].dat);
  MIDI_MUSIC_NUMBER = 1;

  LOADED_SFX = 1;
  SAMPLE_SFX_GO = tone(500);
  SAMPLE_SFX_WIN = tone(1500);
  SAMPLE_SFX_CLICK = tone(2500);
  LOADED_WATER = 1;
  SAMPLE_WATER[0] = tone(1000);
  SAMPLE_WATER_NUMBER = 1;
  CONFIG_CLICK_VOLUME = 16;

  qx_battle_hooks_install();
  CONFIG_SFX_VOLUME = 16;
  if (!battle()) return 5;
  rest(300);
  CONFIG_SFX_VOLUME = 8;
  if (!battle()) return 5;
  rest(300);

  CONFIG_WATER_VOLUME_MENU = 16;
  start_water();  // the first one at once
  wait_water(2);
  WATER_VOLUME = 8;
  wait_water(3);
  stop_water();
  rest(300);

  const int music_volumes[] = {16, 4};
  for (int v : music_volumes) {
    play_click();
    rest(300);
    CONFIG_MUSIC_VOLUME = v;
    start_music();
    rest(1500);
    stop_music();
    rest(300);
  }
  play_click();
  rest(300);
  CONFIG_SFX_VOLUME = 16;
  play_win();
  rest(400);
  std::printf("water index %d\n", HASARD_INDEX);
  remove_sound();
  MIDI_MUSIC[0] = nullptr;
  unload_datafile_object(music);
  return 0;
}
