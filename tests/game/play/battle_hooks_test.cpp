// A whole battle, headless, with its dressing installed: a memory screen, a fake clock, scripted
// typed keys and a recording sound sink. Capture goes to a temporary working directory.
#include "game/play/battle_hooks.h"

#include <filesystem>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/battle/display.h"
#include "game/battle/typed.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/data/dat.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/view/capture.h"
#include "game/view/debugkeys.h"
#include "game/view/gfxmode.h"
#include "game/view/infobar.h"
#include "game/view/viewport.h"
#include "game/view/wavefx.h"
#include "tests/support/core_util.h"
#include "tools/battle_maps.h"

namespace {

int fake_now() { return TICKER_VALUE.fetch_add(1); }
void fake_wait() { TICKER_VALUE.fetch_add(1); }

// One batch of typed keys per frame; batch 0 is read when the battle starts.
std::vector<std::vector<int>> BATCHES;
size_t BATCH = 0, KEY_IN_BATCH = 0;
int typed() {
  if (BATCH >= BATCHES.size()) return 0;
  if (KEY_IN_BATCH < BATCHES[BATCH].size()) return BATCHES[BATCH][KEY_IN_BATCH++];
  BATCH++;
  KEY_IN_BATCH = 0;
  return 0;
}
std::vector<int> letters(const char *word) {
  std::vector<int> keys;
  for (const char *c = word; *c; c++)
    keys.push_back((*c >= 'a' && *c <= 'z' ? KEY_A + (*c - 'a') : KEY_0 + (*c - '0')) << 8 | *c);
  return keys;
}

std::vector<SAMPLE *> PLAYED;
void rec_sample(SAMPLE *s, int, int, int, int) { PLAYED.push_back(s); }
int rec_midi(MIDI *, int) { return 0; }
void rec_volume(int, int) {}
int rec_start(void (*)(), long) { return 0; }
void rec_stop(void (*)()) {}
constexpr qx_sound_sink RECORDER = {rec_sample, rec_midi, rec_volume, rec_start, rec_stop};
SAMPLE *const GO = reinterpret_cast<SAMPLE *>(0x100);

// Every module the battle's dressing touches is reset, however the test ends.
struct battle_hooks : ::testing::Test {
  void TearDown() override {
    qx_capture_reset();
    qx_sound_reset();
    qx_info_reset();
    qx_wave_reset();
    qx_viewport_reset();
    if (QX_SCREEN != nullptr) destroy_bitmap(QX_SCREEN);
    qx_gfx_reset();
    qx_battle_reset();
    qx_clock_reset();
    qx_dat_reset();
  }
};

TEST_F(battle_hooks, a_battle_with_capture_info_bar_keys_and_views) {
  qx_temp_dir dir;
  qx_chdir in(dir.path);
  battle_maps::start_library();
  load_default_options();
  ASSERT_TRUE(battle_maps::build_two_computers());

  qx_gfx_reset();
  qx_viewport_reset();
  QX_SCREEN = create_bitmap_ex(8, 640, 480);
  clear_to_color(QX_SCREEN, 0);
  QX_SCREEN_W = 640;
  QX_SCREEN_H = 480;
  QX_SCREEN_PAGES = 1;
  CONFIG_PAGE_FLIP = 0;
  CONFIG_INFO_BAR = 1;
  CONFIG_FRAMES_PER_SEC_LIMIT = 0;  // the capture's pace
  QX_BATTLE_SETUP.round_limit = QX_BATTLE_SETUP.frame_limit = 0;
  CONFIG_SFX_VOLUME = 12;
  qx_viewport_install();
  qx_battle_hooks_install();
  qx_sound_set_sink(&RECORDER);
  LOADED_SFX = 1;
  SAMPLE_SFX_GO = GO;
  PLAYED.clear();
  QX_CLOCK = {fake_now, fake_wait};
  TICKER_VALUE = 100000;
  CURSOR_KEYS.typed_key = typed;
  // The mesh view needs the chosen map's picture, which this battle has not: it draws nothing,
  // so the normal view comes back before the end.
  BATCHES = {{}, {KEY_F9 << 8}, {}, {}, {KEY_F2 << 8}, letters(qx_keyword_word(7)), {}, letters(qx_keyword_word(0)),
             {}, {KEY_ESC << 8 | 27}};
  BATCH = KEY_IN_BATCH = 0;
  qx_capture_reset();
  clear_message();

  EXPECT_EQ(blank_round(), 0);
  EXPECT_EQ(game(), 0);

  EXPECT_EQ(PLAYED, std::vector<SAMPLE *>{GO});
  EXPECT_EQ(GRAD_TO_DISP, 0);
  std::vector<std::string> shown;
  for (int i = 0; i < MESSAGE_NB; i++) shown.push_back(MESSAGE[i]);
  EXPECT_EQ(shown,
            (std::vector<std::string>{qx_lang_string(QX_TEXT_DEBUG_CAPTURE_ON), qx_lang_string(QX_TEXT_DEBUG_MESH_SIZE),
                                      qx_lang_string(QX_TEXT_DEBUG_STANDARD_DISPLAY)}));
  EXPECT_EQ(CONFIG_INFO_BAR, 2);
  EXPECT_EQ(qx_capture_get_mode(), 1);
  // F9 in frame 1: that frame and the eight after it were saved.
  for (int n = 0; n < 9; n++) {
    char name[20];
    qx_capture_name(n, name, sizeof name);
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists("qx000009.bmp"));

  PALETTE pal;
  BITMAP *first = load_bitmap("qx000000.bmp", pal), *last = load_bitmap("qx000008.bmp", pal);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  // The first has the bar on the right (time box, separator), the last at the bottom.
  EXPECT_EQ(getpixel(first, 639, 0), 16);
  EXPECT_EQ(getpixel(first, 597, 300), 17);
  EXPECT_EQ(getpixel(last, 0, 479), 16);
  EXPECT_EQ(getpixel(last, 300, 466), 17);
  // Messages are drawn after the capture: the last frame on the screen is the last file plus
  // the three messages in the font's ink (255 with the library's font), on the viewport's
  // bottom lines.
  const int vx = VIEWPORT_X, vy = VIEWPORT_Y, vw = VIEWPORT_W, vh = VIEWPORT_H;
  ASSERT_GT(vw, 0);
  int ink = 0, elsewhere = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      if (getpixel(QX_SCREEN, x, y) == getpixel(last, x, y)) continue;
      const bool message_lines = x >= vx && x < vx + vw && y >= vy + vh - 3 * 8 && y < vy + vh;
      if (message_lines && getpixel(QX_SCREEN, x, y) == 255) {
        ink++;
      } else {
        elsewhere++;
      }
    }
  EXPECT_GT(ink, 50);
  EXPECT_EQ(elsewhere, 0);
  destroy_bitmap(first);
  destroy_bitmap(last);
}

}  // namespace
