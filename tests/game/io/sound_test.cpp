// Sound through a recording sink: what would be played, at which volume and pan.
#include "game/io/sound.h"

#include <string>
#include <vector>

#include "game/core/config.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "tests/support/core_util.h"

namespace {

struct played {
  SAMPLE *sample;
  int volume, pan, frequency, loop;
};
struct midi_call {
  MIDI *midi;
  int loop;
};

std::vector<played> SAMPLES;
std::vector<midi_call> MIDIS;
std::vector<int> MIDI_VOLUMES;
std::vector<long> TIMERS;
int STOPPED_TIMERS = 0;
// Run by rec_sample, so while the play function that reached the sink has not yet returned. This
// is how a test re-enters the sound code.
void (*NESTED_CALL)() = nullptr;

// The entry is stored before the nested call runs, so the outer sound comes first in SAMPLES.
void rec_sample(SAMPLE *s, int volume, int pan, int frequency, int loop) {
  SAMPLES.push_back({s, volume, pan, frequency, loop});
  if (NESTED_CALL) NESTED_CALL();
}
int rec_midi(MIDI *m, int loop) {
  MIDIS.push_back({m, loop});
  return 0;
}
// Music must leave the digital volume alone and pass -1 for it, so only the MIDI value is worth
// keeping.
void rec_volume(int digi, int midi) {
  EXPECT_EQ(digi, -1);
  MIDI_VOLUMES.push_back(midi);
}
// Nothing here ever calls the handler. Tests that need time to pass call water_handler themselves,
// mostly through tick.
int rec_start_timer(void (*handler)(), long ticks) {
  EXPECT_EQ(handler, water_handler);
  TIMERS.push_back(ticks);
  return 0;
}
void rec_stop_timer(void (*)()) { STOPPED_TIMERS++; }
constexpr qx_sound_sink RECORDER = {rec_sample, rec_midi, rec_volume, rec_start_timer, rec_stop_timer};

// Stand-ins: the sink never looks inside them.
SAMPLE *fake_sample(int n) { return reinterpret_cast<SAMPLE *>(0x1000 + 0x10 * n); }
// Distinct addresses are enough for comparing. The MIDI ones start at 0x8000, above those the
// tests use for samples: sample 100 is at 0x1640.
MIDI *fake_midi(int n) { return reinterpret_cast<MIDI *>(0x8000 + 0x10 * n); }

struct sound : ::testing::Test {
  void SetUp() override {
    qx_dat_reset();
    qx_sound_reset();
    qx_sound_set_sink(&RECORDER);
    SAMPLES.clear();
    MIDIS.clear();
    MIDI_VOLUMES.clear();
    TIMERS.clear();
    STOPPED_TIMERS = 0;
    NESTED_CALL = nullptr;
    STARTUP_MUSIC_STATE = 1;
    LOADED_SFX = 1;
    SAMPLE_SFX_GO = fake_sample(1);
    SAMPLE_SFX_WIN = fake_sample(2);
    SAMPLE_SFX_TIME = fake_sample(3);
    SAMPLE_SFX_LOOSE = fake_sample(4);
    SAMPLE_SFX_CONNECT = fake_sample(5);
    SAMPLE_SFX_CLICK = fake_sample(6);
    CONFIG_SFX_VOLUME = 12;
    CONFIG_CLICK_VOLUME = 8;
    CONFIG_MUSIC_VOLUME = 12;
    CONFIG_WATER_VOLUME_MENU = 6;
  }
  void TearDown() override {
    qx_sound_reset();
    qx_dat_reset();
    qx_ticker_reset();
    qx_settings_reset();
  }
  static void water_samples(int n) {
    LOADED_WATER = 1;
    SAMPLE_WATER_NUMBER = n;
    for (int i = 0; i < n; i++) SAMPLE_WATER[i] = fake_sample(100 + i);
  }
  static void tick() {
    water_handler();
    water_poll();
  }
};

TEST_F(sound, effects_play_centred_at_the_volume_of_their_setting) {
  struct row {
    int setting;
    int volume;  // 0: nothing played
  };
  // From setting to sink volume: the curve is not linear, it stays at 255 from 16 up, and a
  // negative setting is as silent as 0.
  const row rows[] = {{0, 0}, {1, 8}, {8, 40}, {12, 101}, {16, 255}, {17, 255}, {99, 255}, {-1, 0}};
  // Same order as fake samples 1 to 5 in SetUp, since effect e is expected to play fake_sample(e +
  // 1).
  void (*effects[])() = {play_go, play_win, play_time, play_loose, play_connect};
  for (const row &r : rows) {
    for (int e = 0; e < 5; e++) {
      SAMPLES.clear();
      CONFIG_SFX_VOLUME = r.setting;
      effects[e]();
      // Silence means that the sink is not called at all, not that it gets volume 0.
      if (r.volume == 0) {
        EXPECT_TRUE(SAMPLES.empty()) << "setting " << r.setting;
        continue;
      }
      ASSERT_EQ(SAMPLES.size(), 1u) << "setting " << r.setting;
      EXPECT_EQ(SAMPLES[0].sample, fake_sample(e + 1));
      EXPECT_EQ(SAMPLES[0].volume, r.volume) << "setting " << r.setting;
      EXPECT_EQ(SAMPLES[0].pan, 128);
      EXPECT_EQ(SAMPLES[0].frequency, 1000);
      EXPECT_EQ(SAMPLES[0].loop, 0);
    }
    SAMPLES.clear();
    CONFIG_CLICK_VOLUME = r.setting;
    play_click();
    EXPECT_EQ(SAMPLES.size(), r.volume ? 1u : 0u);
    if (!SAMPLES.empty()) {
      EXPECT_EQ(SAMPLES[0].volume, r.volume);
    }
  }
}

TEST_F(sound, effects_stay_silent_without_sound_fx_or_with_an_empty_slot) {
  LOADED_SFX = 0;
  play_go();
  play_click();
  LOADED_SFX = 1;
  SAMPLE_SFX_CONNECT = nullptr;
  play_connect();
  EXPECT_TRUE(SAMPLES.empty());
}

TEST_F(sound, a_click_inside_a_click_is_refused_with_a_warning) {
  // The hook clears itself first, so if the guard let the inner click through, the test would end
  // with two samples rather than recurse without end.
  NESTED_CALL = [] {
    NESTED_CALL = nullptr;
    play_click();
  };
  testing::internal::CaptureStdout();
  play_click();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(SAMPLES.size(), 1u);
  EXPECT_EQ(out, "Warning: too many calls to \"play_click\"...\n");
  play_click();  // the guard is free again
  EXPECT_EQ(SAMPLES.size(), 2u);
}

TEST_F(sound, the_play_clock_bell_is_the_time_effect) {
  STARTUP_DIGI_CARD = 0;
  STARTUP_MIDI_CARD = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_sound_init(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // silent: no "Installing sound" line
  EXPECT_EQ(qx_sound_installed(), 0);
  ASSERT_EQ(QX_PLAY_TIME_HOOK, play_time);
  QX_PLAY_TIME_HOOK();
  ASSERT_EQ(SAMPLES.size(), 1u);
  EXPECT_EQ(SAMPLES[0].sample, SAMPLE_SFX_TIME);
}

TEST_F(sound, water_plays_at_once_then_alternates_right_and_left_at_each_due_sound) {
  water_samples(3);
  CONFIG_WATER_VOLUME_MENU = 16;
  EXPECT_EQ(start_water(), 0);
  ASSERT_EQ(TIMERS.size(), 1u);
  EXPECT_EQ(TIMERS[0], 2386000);
  ASSERT_EQ(SAMPLES.size(), 1u);  // the first one sounds right away
  EXPECT_EQ(HASARD_INDEX, 1);
  water_poll();  // nothing due: nothing played
  EXPECT_EQ(SAMPLES.size(), 1u);
  for (int i = 0; i < 4; i++) tick();
  ASSERT_EQ(SAMPLES.size(), 5u);
  for (size_t i = 0; i < SAMPLES.size(); i++) {
    // The index moves on before the table is read, so sound 0 uses entry 1 and pans right (192),
    // and sound 1 uses entry 2 and pans left (64).
    const int index = static_cast<int>(i) + 1;
    EXPECT_EQ(SAMPLES[i].pan, index % 2 == 0 ? 64 : 192) << i;
    EXPECT_EQ(SAMPLES[i].volume, 255);
    EXPECT_EQ(SAMPLES[i].sample, SAMPLE_WATER[HASARD_VALUE[index] % 3]);
  }
  stop_water();
  EXPECT_EQ(STOPPED_TIMERS, 1);
  // The timer is already stopped, so a second stop must not reach the sink.
  stop_water();
  EXPECT_EQ(STOPPED_TIMERS, 1);
}

TEST_F(sound, water_at_volume_zero_keeps_counting_so_the_sides_keep_alternating) {
  water_samples(1);
  start_water();  // index 1, right
  WATER_VOLUME = 0;
  tick();  // index 2, silent
  tick();  // index 3, silent
  WATER_VOLUME = 1;
  tick();  // index 4: left, at volume 8
  ASSERT_EQ(SAMPLES.size(), 2u);
  EXPECT_EQ(SAMPLES[0].pan, 192);
  EXPECT_EQ(SAMPLES[1].pan, 64);
  EXPECT_EQ(SAMPLES[1].volume, 8);
  // Had the silent ticks not counted, the last sound would have index 2, which is on the left as
  // well. Only this index tells the two cases apart.
  EXPECT_EQ(HASARD_INDEX, 4);
  WATER_VOLUME = 40;  // an out-of-range volume plays at the top of the table
  tick();
  EXPECT_EQ(SAMPLES.back().volume, 255);
}

TEST_F(sound, water_sounds_missed_by_a_long_step_advance_the_sequence_and_play_once) {
  water_samples(2);
  start_water();
  water_handler();
  water_handler();
  water_handler();
  water_poll();
  // One from start_water plus three from the handler gives 4, yet the single poll plays one sound,
  // the second in all.
  EXPECT_EQ(HASARD_INDEX, 4);
  EXPECT_EQ(SAMPLES.size(), 2u);
  for (int i = 0; i < 2000; i++) tick();  // the table wraps every 1024
  // 2004 % 1024 is 980.
  EXPECT_EQ(HASARD_INDEX, (4 + 2000) % 1024);
}

TEST_F(sound, water_sample_choice_stays_in_range_for_any_random_value) {
  water_samples(QX_SAMPLE_WATER_SLOTS);
  SAMPLE_WATER_NUMBER = 3;
  start_water();
  // Overwritten after start_water, which fills the table itself. 0xFFFFFFFF is a multiple of 3, so
  // slot 0 is picked; as a signed int it would be -1, and -1 % 3 is -1.
  for (uint32_t &h : HASARD_VALUE) h = 0xFFFFFFFFu;  // a signed table would give a negative index
  tick();
  EXPECT_EQ(SAMPLES.back().sample, SAMPLE_WATER[0xFFFFFFFFu % 3]);
  SAMPLE_WATER_NUMBER = 1000;  // more than the table holds: never read past it
  tick();
  EXPECT_EQ(SAMPLES.back().sample, SAMPLE_WATER[0xFFFFFFFFu % QX_SAMPLE_WATER_SLOTS]);
}

TEST_F(sound, water_without_samples_fills_the_table_and_starts_no_timer) {
  EXPECT_EQ(start_water(), 1);
  EXPECT_EQ(WATER_VOLUME.load(), 6);  // the menu's volume all the same, which the Sound menu shows
  EXPECT_TRUE(TIMERS.empty());
  EXPECT_TRUE(SAMPLES.empty());
  int nonzero = 0;
  for (uint32_t h : HASARD_VALUE) nonzero += h != 0;
  EXPECT_GT(nonzero, 1000);
  stop_water();
  EXPECT_EQ(STOPPED_TIMERS, 0);
}

TEST_F(sound, two_pieces_alternate_and_one_piece_always_plays) {
  MIDI_MUSIC_NUMBER = 2;
  MIDI_MUSIC[0] = fake_midi(0);
  MIDI_MUSIC[1] = fake_midi(1);
  srandom(7);
  for (int i = 0; i < 8; i++) start_music();
  ASSERT_EQ(MIDIS.size(), 8u);
  // Only neighbours are compared, so either piece may come first.
  for (size_t i = 1; i < MIDIS.size(); i++) {
    EXPECT_NE(MIDIS[i].midi, MIDIS[i - 1].midi) << i;
    EXPECT_EQ(MIDIS[i].loop, 1);
  }
  MIDIS.clear();
  MIDI_MUSIC_NUMBER = 1;
  for (int i = 0; i < 3; i++) start_music();
  for (const midi_call &c : MIDIS) EXPECT_EQ(c.midi, fake_midi(0));
  MIDIS.clear();
  MIDI_MUSIC_NUMBER = 0;  // nothing loaded: asked to play nothing
  start_music();
  ASSERT_EQ(MIDIS.size(), 1u);
  EXPECT_EQ(MIDIS[0].midi, nullptr);
}

TEST_F(sound, the_music_volume_is_set_only_when_the_setting_changed) {
  MIDI_MUSIC_NUMBER = 1;
  MIDI_MUSIC[0] = fake_midi(0);
  CONFIG_MUSIC_VOLUME = 16;
  start_music();
  start_music();
  CONFIG_MUSIC_VOLUME = 15;
  start_music();
  CONFIG_MUSIC_VOLUME = 30;
  start_music();
  // Four starts give three volumes: 16 sends 255, the repeat sends nothing, 15 sends 240 and 30 is
  // capped at 255.
  EXPECT_EQ(MIDI_VOLUMES, (std::vector<int>{255, 240, 255}));
  stop_music();
  EXPECT_EQ(MIDIS.back().midi, nullptr);
  EXPECT_EQ(MIDIS.back().loop, 0);
}

TEST_F(sound, music_off_plays_and_stops_nothing) {
  MIDI_MUSIC_NUMBER = 1;
  MIDI_MUSIC[0] = fake_midi(0);
  STARTUP_MUSIC_STATE = 0;
  EXPECT_EQ(start_music(), 1);
  stop_music();
  STARTUP_MUSIC_STATE = 1;
  // Unlike 0, which still sends a null piece to the sink, -1 keeps start_music from calling it at
  // all.
  MIDI_MUSIC_NUMBER = -1;
  EXPECT_EQ(start_music(), 1);
  EXPECT_TRUE(MIDIS.empty());
  EXPECT_TRUE(MIDI_VOLUMES.empty());
}

}  // namespace
