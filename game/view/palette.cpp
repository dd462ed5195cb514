#include "game/view/palette.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/texture.h"

namespace {

const float PLAIN_HUE[QX_TEAM_COLORS] = {0, 20, 40, 70, 110, 150, 180, 210, 240, 270, 300, 330};
static_assert(qx_one_entry_a_value(PLAIN_HUE, qx_option_named("TEAM_COLOR")));
const float PLAIN_SATURATION[10] = {1.0f, 0.7f, 0.4f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f};
const float PLAIN_VALUE[10] = {1.0f, 1.0f, 1.0f, 0.8f, 0.8f, 0.6f, 0.6f, 0.3f, 0.3f, 0.1f};
constexpr int PLAIN_GREY_FIRST = 120;
constexpr int FG_FALLBACK = 127;
constexpr int BG_FALLBACK = 120;

void library_set(const RGB *pal) { set_palette(pal); }
void library_get(RGB *pal) { get_palette(pal); }
void library_fade_in(const RGB *pal, int speed) { fade_in(pal, speed); }
void library_fade_out(int speed) { fade_out(speed); }

// x is 0..252 (4 times a 6-bit value); both curves give 0..255.
int square_curve(int x) {
  // Darkens the middle most: 128 becomes 16384 / 256 = 64, while 252 still gives 248.
  const int sq = x * x;
  return sq > 65535 ? 255 : sq / 256;
}

int root_curve(int x) {
  // Read as 16.16 fixed point, x * 256 is x / 256, and dividing the root by 256 scales it back to
  // 0..255. For x = 64 the root of 0.25 is 0.5, which gives about 128.
  const fixed root = fixsqrt(x * 256);
  return root >= itofix(1) ? 255 : root / 256;
}

// Mixes the straight line with one curve, the weights adding up to 8, for b from 0 to 16. With v =
// 32, x is 128; b = 4 gives (4 * 128 + 4 * 64) / 8 = 96, so 24 comes back.
unsigned char brighten(unsigned char v, int b) {
  const int x = 4 * v;
  int y;
  if (b < QX_BRIGHTNESS_NEUTRAL)
    y = (b * x + (QX_BRIGHTNESS_NEUTRAL - b) * square_curve(x)) / 8;
  else
    y = ((16 - b) * x + (b - QX_BRIGHTNESS_NEUTRAL) * root_curve(x)) / 8;
  return static_cast<unsigned char>(y / 4);
}

void copy_colors(const qx_texture_raw *tex, int first) {
  for (int i = 0; i < QX_TEXTURE_COLORS; i++) {
    GLOBAL_PALETTE[first + i].r = tex->colors[i][0];
    GLOBAL_PALETTE[first + i].g = tex->colors[i][1];
    GLOBAL_PALETTE[first + i].b = tex->colors[i][2];
  }
}

// One side's 32 entries from texture number t, or the fall-back plain colour in the first.
void set_texture_palette(int t, int first, int fallback) {
  // Texture numbers run through the plain colours, then RAW_TEXTURE, then RAW_MAPTEX. With 10
  // textures, QX_TEXTURE_PLAIN_NUMBER + 12 is map texture 2. Numbers outside these ranges leave
  // the palette as it is.
  const int textures = RAW_TEXTURE_NUMBER, maptex = RAW_MAPTEX_NUMBER;
  if (t < 0) return;
  if (t < QX_TEXTURE_PLAIN_NUMBER) {
    get_mono_texture_color(&GLOBAL_PALETTE[first], t);
    return;
  }
  const qx_texture_raw *tex = nullptr;
  if (t < textures + QX_TEXTURE_PLAIN_NUMBER) {
    if (LOADED_TEXTURE) tex = RAW_TEXTURE[t - QX_TEXTURE_PLAIN_NUMBER];
  } else if (t < textures + maptex + QX_TEXTURE_PLAIN_NUMBER) {
    if (LOADED_MAPTEX) tex = RAW_MAPTEX[t - textures - QX_TEXTURE_PLAIN_NUMBER];
  } else {
    return;
  }
  // Reached with null when the set is not loaded or the texture's pointer is null.
  if (tex != nullptr)
    copy_colors(tex, first);
  else
    get_mono_texture_color(&GLOBAL_PALETTE[first], fallback);
}

int clamp_team_color(int c) { return c < 0 ? 0 : (c >= QX_TEAM_COLORS ? QX_TEAM_COLORS - 1 : c); }

// Colour of team number t: that of the active slot of the set-up that holds it (the last one);
// negative when no slot does.
int team_color(int t) {
  int colour = -1;
  for (const qx_battle_slot &s : QX_BATTLE_SETUP.slot)
    if (s.active && s.team == t) colour = s.colour;
  return colour;
}

}  // namespace

qx_palette_sink QX_PALETTE_SINK = {library_set, library_get, library_fade_in, library_fade_out};
void (*QX_PALETTE_MOUSE_HOOK)() = nullptr;
PALETTE GLOBAL_PALETTE;

void qx_palette_reset() {
  QX_PALETTE_SINK = {library_set, library_get, library_fade_in, library_fade_out};
  QX_PALETTE_MOUSE_HOOK = nullptr;
}

void qx_palette_take_menu_colors() {
  std::copy(std::begin(QX_DAT_MENU_COLORS), std::end(QX_DAT_MENU_COLORS), GLOBAL_PALETTE);
}

void get_mono_texture_color(RGB *out, int n) {
  if (n < 0) n = 0;
  if (n >= QX_PLAIN_COLORS) n = QX_PLAIN_COLORS - 1;
  int r, g, b;
  if (n < PLAIN_GREY_FIRST)
    hsv_to_rgb(PLAIN_HUE[n / 10], PLAIN_SATURATION[n % 10], PLAIN_VALUE[n % 10], &r, &g, &b);
  else
    hsv_to_rgb(0.0f, 0.0f, static_cast<float>(QX_PLAIN_COLORS - 1 - n) / 7.0f, &r, &g, &b);
  // Allegro's conversion gives 0..255, while palette entries hold 0..63.
  out->r = static_cast<unsigned char>(r / 4);
  out->g = static_cast<unsigned char>(g / 4);
  out->b = static_cast<unsigned char>(b / 4);
}

void change_palette_brightness(RGB *out) {
  const int b = CONFIG_BRIGHTNESS;
  if (b == QX_BRIGHTNESS_NEUTRAL) {
    std::memcpy(out, GLOBAL_PALETTE, sizeof(RGB) * QX_PALETTE_SIZE);
    return;
  }
  for (int i = 0; i < QX_PALETTE_SIZE; i++) {
    // Copies the whole entry first, so that members of RGB other than the three colours are set
    // too.
    out[i] = GLOBAL_PALETTE[i];
    out[i].r = brighten(GLOBAL_PALETTE[i].r, b);
    out[i].g = brighten(GLOBAL_PALETTE[i].g, b);
    out[i].b = brighten(GLOBAL_PALETTE[i].b, b);
  }
}

void my_set_palette() {
  PALETTE wanted, shown;
  change_palette_brightness(wanted);
  QX_PALETTE_SINK.get(shown);
  // Compares the three colours and writes the whole palette at the first difference.
  for (int i = 0; i < QX_PALETTE_SIZE; i++) {
    if (wanted[i].r != shown[i].r || wanted[i].g != shown[i].g || wanted[i].b != shown[i].b) {
      QX_PALETTE_SINK.set(wanted);
      return;
    }
  }
}

void set_fg_texture_palette(int texture) { set_texture_palette(texture, QX_TEXTURE_FG_BASE, FG_FALLBACK); }

void set_bg_texture_palette(int texture) { set_texture_palette(texture, QX_TEXTURE_BG_BASE, BG_FALLBACK); }

void qx_maptex_set_fg_palette(int map, int tex, int network, int random, int use) {
  set_fg_texture_palette(calc_real_texture_number(map, tex, network, random, use));
}

void qx_maptex_set_bg_palette(int map, int tex, int network, int random, int use) {
  set_bg_texture_palette(calc_real_texture_number(map, tex, network, random, use));
}

// Overwrites the team ramps, so set_playing_teams_palette has to run again before a battle is
// shown.
void set_palette_for_choose_color() {
  for (int n = 0; n < QX_PLAIN_COLORS; n++) get_mono_texture_color(&GLOBAL_PALETTE[QX_PALETTE_TEAM_FIRST + n], n);
}

void set_playing_teams_palette() {
  if (PLAYING_TEAMS <= 0) return;
  const int teams = PLAYING_TEAMS > QX_TEAM_NUMBER ? QX_TEAM_NUMBER : PLAYING_TEAMS;
  const int c = QX_PLAIN_COLORS / teams;
  COLORS_PER_TEAM = c;
  // Slots beyond the count (options changed since it was taken) would run past entry 255.
  int a = 0;
  for (int i = 0; i < QX_TEAM_NUMBER && a < teams; i++) {
    const int colour = team_color(i);
    if (colour < 0) continue;
    const int first = QX_PALETTE_TEAM_FIRST + a * c;
    COLOR_FIRST_ENTRY[a] = first;
    RGB full;
    get_mono_texture_color(&full, 10 * clamp_team_color(colour));
    for (int k = 0; k < c; k++) {
      const int num = c + 7 * k, den = 8 * c - 7;
      GLOBAL_PALETTE[first + k].r = static_cast<unsigned char>(full.r * num / den);
      GLOBAL_PALETTE[first + k].g = static_cast<unsigned char>(full.g * num / den);
      GLOBAL_PALETTE[first + k].b = static_cast<unsigned char>(full.b * num / den);
    }
    a++;
  }
}

void my_fade_out() { QX_PALETTE_SINK.fade_out(QX_FADE_SPEED); }

void my_fade_in() {
  PALETTE wanted;
  change_palette_brightness(wanted);
  QX_PALETTE_SINK.fade_in(wanted, QX_FADE_SPEED);
  // Runs after the fade, when the new colours are already on the screen.
  if (QX_PALETTE_MOUSE_HOOK) QX_PALETTE_MOUSE_HOOK();
}
