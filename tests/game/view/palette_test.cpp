// Palette tables, texture colours and the writes that reach the screen.
#include "game/view/palette.h"

#include <cstring>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/data/dat.h"
#include "tests/support/core_util.h"

namespace {

// Checks how GLOBAL_PALETTE gets its colours, from brightness, plain colours, team ramps and
// textures, and when it is written to the screen. Screen writes go through QX_PALETTE_SINK,
// replaced here by recorders that copy each palette into SETS and the latest into SHOWN, so an
// empty SETS proves that a function changed the table alone. Set-up fills the table with a known
// pattern by which untouched entries are recognised. rgb6 leaves out the filler byte, so comparing
// two of them compares the colours only.
struct rgb6 {
  int r, g, b;
  bool operator==(const rgb6 &o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream &operator<<(std::ostream &o, const rgb6 &c) { return o << c.r << "," << c.g << "," << c.b; }

rgb6 of(const RGB &c) { return {c.r, c.g, c.b}; }

std::vector<std::vector<RGB>> SETS;
std::vector<int> FADE_IN_SPEEDS;
int MOUSE_CALLS = 0;
PALETTE SHOWN;

// Copies all 256 entries, because the caller's buffer need not outlive the call.
void record_set(const RGB *p) {
  SETS.emplace_back(p, p + 256);
  std::memcpy(SHOWN, p, sizeof(PALETTE));
}
void record_get(RGB *p) { std::memcpy(p, SHOWN, sizeof(PALETTE)); }
// Counts as a screen write too, so SETS.back() is the palette that was faded to.
void record_fade_in(const RGB *p, int speed) {
  record_set(p);
  FADE_IN_SPEEDS.push_back(speed);
}
void record_fade_out(int) {}

class palette : public testing::Test {
 protected:
  void SetUp() override {
    qx_test_allegro_none();
    load_default_options();
    qx_palette_reset();
    QX_PALETTE_SINK = {record_set, record_get, record_fade_in, record_fade_out};
    SETS.clear();
    FADE_IN_SPEEDS.clear();
    MOUSE_CALLS = 0;
    std::memset(SHOWN, 0, sizeof(PALETTE));
    for (int i = 0; i < 256; i++) GLOBAL_PALETTE[i] = RGB{static_cast<unsigned char>(i % 64), 5, 63, 7};
    QX_BATTLE_SETUP = {};
    LOADED_TEXTURE = LOADED_MAPTEX = 0;
    RAW_TEXTURE_NUMBER = RAW_MAPTEX_NUMBER = 0;
  }
  void TearDown() override {
    qx_palette_reset();
    qx_dat_reset();
    QX_BATTLE_SETUP = {};
  }
  // The set-up's slot plays in that colour; slots numbered as a local game numbers them.
  static void local_slot(int slot, int colour) {
    QX_BATTLE_SETUP.slot[slot].active = 1;
    QX_BATTLE_SETUP.slot[slot].colour = colour;
    qx_battle_number_in_slot_order(&QX_BATTLE_SETUP);
  }
};

rgb6 plain(int n) {
  RGB c{};
  get_mono_texture_color(&c, n);
  return of(c);
}

}  // namespace

TEST_F(palette, brightness_curve) {
  PALETTE out;
  // Neutral: every byte of every entry, the filler included.
  CONFIG_BRIGHTNESS = 8;
  change_palette_brightness(out);
  EXPECT_EQ(std::memcmp(out, GLOBAL_PALETTE, sizeof(PALETTE)), 0);

  struct row {
    int brightness, in, out;
  };
  // The values expected at brightness 0 fit v * v / 64: 32 gives 16 and 63 gives 62. At 16 the
  // curve lifts instead, 16 to 32. Settings in between mix with the unchanged value: 4 is halfway
  // to the neutral 8, so 32 gives 24, the mean of 32 and 16.
  for (const row &c : {row{0, 32, 16}, row{0, 63, 62}, row{0, 0, 0}, row{16, 16, 32}, row{16, 63, 63},
                       row{4, 32, 24}, row{12, 16, 24}}) {
    CONFIG_BRIGHTNESS = c.brightness;
    GLOBAL_PALETTE[40].r = static_cast<unsigned char>(c.in);
    change_palette_brightness(out);
    EXPECT_EQ(out[40].r, c.out) << "brightness " << c.brightness << " value " << c.in;
  }
  // The far ends of the slider stay within the 6-bit range and keep the order of values.
  for (int b : {0, 17, 18}) {
    CONFIG_BRIGHTNESS = b;
    for (int v = 0; v < 64; v++) GLOBAL_PALETTE[v].r = static_cast<unsigned char>(v);
    change_palette_brightness(out);
    for (int v = 0; v < 64; v++) {
      EXPECT_LE(out[v].r, 63) << b;
      if (v > 0) {
        // A brighter input must not come out darker than its neighbour, or shades would swap
        // places.
        EXPECT_GE(out[v].r, out[v - 1].r) << b;
      }
    }
  }
}

TEST_F(palette, plain_colours) {
  // 120 to 127 are greys from white down to black in sevenths: 123 is 4/7 of 63, which is 36.
  EXPECT_EQ(plain(120), (rgb6{63, 63, 63}));
  EXPECT_EQ(plain(127), (rgb6{0, 0, 0}));
  EXPECT_EQ(plain(0), (rgb6{63, 0, 0}));
  EXPECT_EQ(plain(123), (rgb6{36, 36, 36}));  // value 4/7
  EXPECT_EQ(plain(80), (rgb6{0, 0, 63}));     // hue 240
  EXPECT_EQ(plain(49), (rgb6{1, 6, 0}));      // hue 110, value 0.1
  // Numbers outside the table take the nearest end.
  EXPECT_EQ(plain(-5), plain(0));
  EXPECT_EQ(plain(500), plain(127));
  // The team colours are the hues at full saturation and value.
  for (int c = 0; c < QX_TEAM_COLORS; c++) {
    const rgb6 t = plain(10 * c);
    EXPECT_EQ(std::max({t.r, t.g, t.b}), 63) << c;
    EXPECT_EQ(std::min({t.r, t.g, t.b}), 0) << c;
  }
  set_palette_for_choose_color();
  // The colour chooser shows all 128 plain colours at once, in the upper half of the palette.
  for (int n = 0; n < 128; n++) EXPECT_EQ(of(GLOBAL_PALETTE[128 + n]), plain(n)) << n;
  EXPECT_TRUE(SETS.empty());
}

TEST_F(palette, menu_colours_come_from_the_data_file_and_the_entries_above_stay) {
  for (int i = 0; i < QX_MENU_COLORS; i++) QX_DAT_MENU_COLORS[i] = RGB{static_cast<unsigned char>(63 - i), 1, 2, 0};
  qx_palette_take_menu_colors();
  for (int i = 0; i < QX_MENU_COLORS; i++) EXPECT_EQ(of(GLOBAL_PALETTE[i]), (rgb6{63 - i, 1, 2})) << i;
  EXPECT_EQ(of(GLOBAL_PALETTE[QX_MENU_COLORS]), (rgb6{0, 5, 63}));  // the wall texture's first entry
  EXPECT_TRUE(SETS.empty());
}

TEST_F(palette, team_ramps_for_two_to_six_teams) {
  struct row {
    int teams, per_team;
  };
  for (const row &c : {row{2, 64}, row{3, 42}, row{4, 32}, row{5, 25}, row{6, 21}}) {
    for (int i = 0; i < 256; i++) GLOBAL_PALETTE[i] = RGB{1, 2, 3, 0};
    QX_BATTLE_SETUP = {};
    for (int i = 0; i < c.teams; i++) local_slot(i, 2 * i);
    PLAYING_TEAMS = c.teams;
    set_playing_teams_palette();
    ASSERT_EQ(COLORS_PER_TEAM, c.per_team);
    for (int a = 0; a < c.teams; a++) {
      const int first = 128 + a * c.per_team;
      EXPECT_EQ(COLOR_FIRST_ENTRY[a], first);
      // Last entry the full colour, first about an eighth of it, rising in between.
      EXPECT_EQ(of(GLOBAL_PALETTE[first + c.per_team - 1]), plain(20 * a)) << c.teams << " " << a;
      const rgb6 full = plain(20 * a), low = of(GLOBAL_PALETTE[first]);
      const int den = 8 * c.per_team - 7;
      EXPECT_EQ(low, (rgb6{full.r * c.per_team / den, full.g * c.per_team / den, full.b * c.per_team / den}));
      for (int k = 1; k < c.per_team; k++) EXPECT_GE(GLOBAL_PALETTE[first + k].r, GLOBAL_PALETTE[first + k - 1].r);
    }
    for (int e = 128 + c.teams * c.per_team; e < 256; e++)
      EXPECT_EQ(of(GLOBAL_PALETTE[e]), (rgb6{1, 2, 3})) << c.teams << " teams, entry " << e;
  }
}

TEST_F(palette, red_ramp_of_two_teams_and_slots_out_of_use) {
  local_slot(1, 0);
  local_slot(4, 8);
  PLAYING_TEAMS = 2;
  set_playing_teams_palette();
  EXPECT_EQ(of(GLOBAL_PALETTE[128]), (rgb6{7, 0, 0}));  // 63 * 64 / 505
  EXPECT_EQ(of(GLOBAL_PALETTE[190]), (rgb6{62, 0, 0}));
  EXPECT_EQ(of(GLOBAL_PALETTE[191]), (rgb6{63, 0, 0}));
  EXPECT_EQ(of(GLOBAL_PALETTE[255]), plain(80));
  EXPECT_EQ(COLOR_FIRST_ENTRY[1], 192);

  // No team: nothing changes.
  PLAYING_TEAMS = 0;
  COLORS_PER_TEAM = 99;
  GLOBAL_PALETTE[128] = RGB{9, 9, 9, 0};
  set_playing_teams_palette();
  EXPECT_EQ(COLORS_PER_TEAM, 99);
  EXPECT_EQ(of(GLOBAL_PALETTE[128]), (rgb6{9, 9, 9}));

  // More slots in use than the count taken before: the ramps stop at the count, inside the palette.
  for (int i = 0; i < QX_TEAM_NUMBER; i++) local_slot(i, i);
  PLAYING_TEAMS = 2;
  set_playing_teams_palette();
  EXPECT_EQ(COLOR_FIRST_ENTRY[1], 192);
}

// Team numbers from a server: each team in the colour of the slot that holds its number.
TEST_F(palette, network_ramps_take_the_server_slots_and_colours) {
  const struct {
    int active, team, colour;
  } slots[QX_TEAM_NUMBER] = {
      {1, 3, 4},
      {0, 0, 0},
      {1, 0, 6},
      {1, 5, 77},  // colour from the wire beyond the table
      {0, 1, 2},   // not active
      {1, 3, 8},   // same team: the last slot's colour
  };
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    QX_BATTLE_SETUP.slot[i].active = slots[i].active;
    QX_BATTLE_SETUP.slot[i].team = slots[i].team;
    QX_BATTLE_SETUP.slot[i].colour = slots[i].colour;
  }
  PLAYING_TEAMS = 3;
  set_playing_teams_palette();
  ASSERT_EQ(COLORS_PER_TEAM, 42);
  EXPECT_EQ(of(GLOBAL_PALETTE[128 + 41]), plain(60));   // team 0
  EXPECT_EQ(of(GLOBAL_PALETTE[170 + 41]), plain(80));   // team 3
  EXPECT_EQ(of(GLOBAL_PALETTE[212 + 41]), plain(110));  // team 5, colour clamped to 11
}

TEST_F(palette, texture_colours_and_fall_backs) {
  std::vector<unsigned char> block(QX_TEXTURE_HEADER_SIZE + 5, 0);
  auto *tex = reinterpret_cast<qx_texture_raw *>(block.data());
  for (int i = 0; i < 32; i++) tex->colors[i][0] = tex->colors[i][1] = tex->colors[i][2] = static_cast<unsigned char>(i + 1);
  std::vector<unsigned char> block2 = block;
  auto *maptex = reinterpret_cast<qx_texture_raw *>(block2.data());
  maptex->colors[0][0] = 50;
  RAW_TEXTURE[0] = tex;
  RAW_TEXTURE_NUMBER = 1;
  RAW_MAPTEX[0] = maptex;
  RAW_MAPTEX_NUMBER = 1;

  // A plain colour sets only the first entry.
  set_fg_texture_palette(80);
  EXPECT_EQ(of(GLOBAL_PALETTE[64]), plain(80));
  EXPECT_EQ(of(GLOBAL_PALETTE[65]), (rgb6{1, 5, 63}));
  // Textures not loaded: walls black, floor white.
  set_fg_texture_palette(128);
  EXPECT_EQ(of(GLOBAL_PALETTE[64]), (rgb6{0, 0, 0}));
  set_bg_texture_palette(129);
  EXPECT_EQ(of(GLOBAL_PALETTE[96]), (rgb6{63, 63, 63}));
  EXPECT_EQ(of(GLOBAL_PALETTE[97]), (rgb6{33, 5, 63}));
  LOADED_TEXTURE = LOADED_MAPTEX = 1;
  set_fg_texture_palette(128);
  for (int i = 0; i < 32; i++) EXPECT_EQ(of(GLOBAL_PALETTE[64 + i]), (rgb6{i + 1, i + 1, i + 1}));
  set_bg_texture_palette(129);
  EXPECT_EQ(of(GLOBAL_PALETTE[96]), (rgb6{50, 1, 1}));
  EXPECT_EQ(of(GLOBAL_PALETTE[127]), (rgb6{32, 32, 32}));
  // Beyond the map textures, or negative: nothing changes.
  for (int t : {130, 5000, -1}) {
    GLOBAL_PALETTE[96] = RGB{9, 9, 9, 0};
    set_bg_texture_palette(t);
    EXPECT_EQ(of(GLOBAL_PALETTE[96]), (rgb6{9, 9, 9})) << t;
  }
  EXPECT_TRUE(SETS.empty());  // none of these touches the screen
}

TEST_F(palette, screen_written_only_on_change_and_fades_through_brightness) {
  // At the neutral brightness the recorded palette equals the table, so the blue checked below is
  // the value written.
  CONFIG_BRIGHTNESS = 8;
  my_set_palette();
  ASSERT_EQ(SETS.size(), 1u);
  // Nothing changed since the last write, so the screen is left alone.
  my_set_palette();
  EXPECT_EQ(SETS.size(), 1u);
  GLOBAL_PALETTE[200].b = 1;
  my_set_palette();
  ASSERT_EQ(SETS.size(), 2u);
  EXPECT_EQ(SETS[1][200].b, 1);
  // The filler byte is not compared.
  GLOBAL_PALETTE[3].filler = 99;
  my_set_palette();
  EXPECT_EQ(SETS.size(), 2u);

  CONFIG_BRIGHTNESS = 0;
  GLOBAL_PALETTE[10].g = 32;
  QX_PALETTE_MOUSE_HOOK = [] { MOUSE_CALLS++; };
  my_fade_in();
  ASSERT_EQ(FADE_IN_SPEEDS, std::vector<int>{48});
  // The fade gets the palette after brightness: at 0, green 32 becomes 16.
  EXPECT_EQ(SETS.back()[10].g, 16);
  EXPECT_EQ(MOUSE_CALLS, 1);
}
