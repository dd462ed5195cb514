// Fuzz target: a data file given with -dat. Whatever the loader takes is then used as the game
// first uses it: text in both fonts, the pointers and the background drawn, every map decoded
// and textured, every texture made, every sample's data read and every piece of music walked by
// the library's player; then everything is freed.
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/texture.h"
#include "tests/fuzz/fuzz_util.h"

namespace {

void use_sample(const SAMPLE *s) {
  if (s == nullptr) return;
  unsigned sum = 0;
  const size_t bytes = static_cast<size_t>(s->len) * (s->bits / 8) * (s->stereo ? 2 : 1);
  for (size_t i = 0; i < bytes; i++) sum += static_cast<const unsigned char *>(s->data)[i];
  volatile unsigned sink = sum;
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  qx_fuzz_start();
  qx_fuzz_pool();
  const std::string file = qx_fuzz_file("qx.dat");
  qx_fuzz_write(file, data, size);
  std::snprintf(STARTUP_DAT_PATH, QX_PATH_SIZE, "%s", file.c_str());
  STARTUP_BACK_STATE = STARTUP_SFX_STATE = STARTUP_TEXTURE_STATE = STARTUP_WATER_STATE = STARTUP_MUSIC_STATE = 1;
  STARTUP_CHECK = 0;
  load_dat();
  BITMAP *page = create_bitmap_ex(8, 320, 200);
  for (FONT *f : {SMALL_FONT, BIG_FONT})
    if (f) {
      textout_ex(page, f, "Ondrel 0123 ~!", 0, 0, 1, -1);
      (void)text_length(f, "Wg");
      (void)text_height(f);
    }
  for (BITMAP *b : {SMALL_MOUSE_CURSOR, BIG_MOUSE_CURSOR, INVISIBLE_MOUSE_CURSOR, BACK_IMAGE})
    if (b) masked_blit(b, page, 0, 0, 0, 0, b->w, b->h);
  destroy_bitmap(page);
  order_map();
  for (int m = 0; m < RAW_MAP_NUMBER; m++) {
    BITMAP *b = qx_map_create_textured(m, 128, 128 + RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER - 1, 0, 0, 200, 150);
    if (b) destroy_bitmap(b);
  }
  for (int t = 0; t < RAW_TEXTURE_NUMBER + RAW_MAPTEX_NUMBER; t++) {
    BITMAP *b = qx_texture_create_fg(128 + t);
    if (b) destroy_bitmap(b);
  }
  for (SAMPLE *s : {SAMPLE_SFX_TIME, SAMPLE_SFX_WIN, SAMPLE_SFX_CONNECT, SAMPLE_SFX_GO, SAMPLE_SFX_CLICK, SAMPLE_SFX_LOOSE})
    use_sample(s);
  for (int i = 0; i < SAMPLE_WATER_NUMBER; i++) use_sample(SAMPLE_WATER[i]);
  for (int i = 0; i < MIDI_MUSIC_NUMBER; i++) qx_fuzz_midi::walk(MIDI_MUSIC[i]);
  qx_dat_free();
  return 0;
}
