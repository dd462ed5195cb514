// Every text the menus show fits the box it is shown in, in every language at every menu mode,
// measured with the data file's fonts: a text box's text takes no more lines than the box shows
// without a scroll bar, and a button's label stays inside its frame. The boxes are the menus'
// own records, built by the menus' own functions at each mode's screen size and font.
#include <allegro.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cursor.h"
#include "game/core/config.h"
#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/dialog/alleg2.h"
#include "game/dialog/dialog.h"
#include "game/dialog/error.h"
#include "game/dialog/quit.h"
#include "game/io/input.h"
#include "game/lang/lang.h"
#include "game/menu/about.h"
#include "game/menu/advanced.h"
#include "game/menu/controls.h"
#include "game/menu/graphics.h"
#include "game/menu/help.h"
#include "game/menu/language.h"
#include "game/menu/level.h"
#include "game/menu/lobby.h"
#include "game/menu/menu.h"
#include "game/menu/netgame.h"
#include "game/menu/options.h"
#include "game/menu/rules.h"
#include "game/menu/speeds.h"
#include "game/menu/team.h"
#include "game/menu/tsl.h"
#include "game/menu/volume.h"
#include "game/menu/wave.h"
#include "game/menu/wwwfind.h"
#include "game/net/keepalive.h"
#include "game/play/play.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "tests/support/data_util.h"

namespace {

// The library's mode setting faked on a memory bitmap, which stands for the library's screen:
// set_resolution then gives the screen size and the font that a menu mode has, and the menus
// draw where nobody looks.
BITMAP *SURFACE = nullptr;
int fake_set_mode(int, int w, int h, int, int) {
  if (SURFACE) destroy_bitmap(SURFACE);
  SURFACE = create_bitmap_ex(8, w, h);
  screen = SURFACE;
  return 0;
}
int fake_open_pages(int, int) { return 0; }
void fake_show_page(int) {}
BITMAP *fake_surface() { return SURFACE; }
const char *fake_driver_name() { return "Fake"; }
void fake_set_title(const char *) {}

using dialog = std::array<DIALOG, 300>;

// One screen: how many option states it takes to show each of its texts, how to build it in a
// state (the options set already), and the texts it shows only as parts of texts it makes (with
// a number or another text), which no record points at.
struct menu_screen {
  const char *name;
  int states;
  void (*build)(DIALOG *items, int state);
  std::vector<qx_text_id> composed;
};

// Buffers for the texts the test puts into boxes: they must outlive the check.
char TEXT_A[200], TEXT_B[1200], TEXT_C[60], TEXT_D[60];
char SCORE_TEXT[3][QX_SCORE_TEXT_LEN];

// The play sequence's "Get ready!" and the connection steps share the centred message box.
constexpr qx_text_id MESSAGES[] = {
    QX_TEXT_PLAY_GET_READY,     QX_TEXT_NET_CONNECT,       QX_TEXT_NET_PING,         QX_TEXT_NET_CHECK_PROGRAM,
    QX_TEXT_NET_CHECK_VERSION,  QX_TEXT_NET_PASSWORD,      QX_TEXT_NET_FREE_TEAMS,   QX_TEXT_NET_RESERVE_TEAMS,
    QX_TEXT_NET_SEND_CONFIG,    QX_TEXT_NET_SEND_MAP,      QX_TEXT_NET_WAITING,      QX_TEXT_NET_WHO_PLAYS,
    QX_TEXT_NET_RECEIVE_CONFIG, QX_TEXT_NET_RECEIVE_MAP};
void message_box(DIALOG *items, int state) { main_message(&items[0], qx_lang_string(MESSAGES[state])); }

constexpr qx_text_id ERRORS[] = {
    QX_TEXT_ERROR_NOT_ENOUGH_TEAMS,   QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA, QX_TEXT_ERROR_GRAPHICS_INIT_FAILED,
    QX_TEXT_ERROR_NO_NETWORK_SUPPORT, QX_TEXT_ERROR_UNABLE_TO_CONNECT,   QX_TEXT_ERROR_NOT_A_ONDREL_SERVER,
    QX_TEXT_ERROR_WRONG_VERSION,      QX_TEXT_ERROR_NETWORK_PROBLEM,     QX_TEXT_ERROR_CANT_SEND_MAP,
    QX_TEXT_ERROR_CANT_RECEIVE_MAP,   QX_TEXT_ERROR_SERVER_FULL,         QX_TEXT_ERROR_BAD_PASSWORD,
    QX_TEXT_ERROR_BAD_CONFIG_RANGE,   QX_TEXT_ERROR_NO_RANDOM_MAP};
void error_box(DIALOG *items, int state) { qx_error_build(items, qx_lang_string(ERRORS[state])); }

template <typename T, std::size_t N>
constexpr int count(const T (&)[N]) {
  return static_cast<int>(N);
}

// One state per map, for the map's name.
constexpr int EACH_MAP = 0;
void map_choice(DIALOG *items, int state) {
  CONFIG_LEVEL_MAP = state;
  qx_level_clamp_options();
  qx_level_build(items);
  update_use_default_texture_state(items);
  update_choose_map(items, CONFIG_LEVEL_MAP, CONFIG_LEVEL_FG, CONFIG_LEVEL_BG, 0, CONFIG_USE_DEFAULT_TEXTURE);
}

void lobby(DIALOG *items, int state) {
  qx_lobby_build(items, state % 2);
  qx_connect_data &d = GLOBAL_CONNECT_DATA;
  d.waiting = 1 + state % QX_TEAM_NUMBER;
  for (int t = 0; t < QX_TEAM_NUMBER; t++) {
    d.team[t].first = 1;
    d.team[t].second = t % 2;
    std::snprintf(d.team[t].name, sizeof d.team[t].name, "%.*s", QX_TEAMSTART_NAME_LEN, CONFIG_PLAYER_NAME[t]);
  }
  char chat[10];
  qx_lobby_texts(TEXT_A, sizeof TEXT_A, TEXT_B, sizeof TEXT_B, chat, sizeof chat);
  items[QX_LOBBY_ITEM_WAITING].dp = TEXT_A;
  items[QX_LOBBY_ITEM_TEAMS].dp = TEXT_B;
}

void internet_list(DIALOG *items, int state) {
  qx_wwwfind_build(items, 0);
  static constexpr int UPTIME[5] = {5, 120, 7200, 90000, 9000000};
  qx_wwwfind_ping_text(TEXT_A, sizeof TEXT_A, state % 2 ? 999 : -1);
  qx_wwwfind_port_text(TEXT_B, sizeof TEXT_B, 65535);
  qx_wwwfind_password_text(TEXT_C, sizeof TEXT_C, state % 2);
  qx_wwwfind_uptime_text(TEXT_D, sizeof TEXT_D, UPTIME[state % 5]);
  items[QX_WWWFIND_ITEM_PING].dp = TEXT_A;
  items[QX_WWWFIND_ITEM_PORT].dp = TEXT_B;
  items[QX_WWWFIND_ITEM_PASSWORD].dp = TEXT_C;
  items[QX_WWWFIND_ITEM_UPTIME].dp = TEXT_D;
}

// The podium's three columns: the winner, a team out at 59:59, a whole army; or lottery numbers.
void scores(DIALOG *items, int state) {
  qx_score_build(items);
  PLAYING_TEAMS = 1;
  CURRENT_ARMY_SIZE = 1000;
  ACTIVE_FIGHTERS[0] = 1000;
  for (int s = 0; s < 3; s++) {
    cursor &c = CURRENT_CURSOR[s];
    c.active = 1;
    c.team = 0;
    c.loss_rank = s == 0 ? 1 : 2;
    c.loss_time = s == 1 ? 3599 : -1;
    QX_SCORE_TOMBOLA_RESULT[s] = 500;
  }
  STARTUP_TOMBOLA = state % 2;
  for (int k = 0; k < 3; k++) {
    write_score(k, SCORE_TEXT[k], 1000);
    items[QX_SCORE_FIRST_SCORE_BOX + k].dp = SCORE_TEXT[k];
    items[QX_SCORE_FIRST_NAME_BOX + k].dp = CONFIG_PLAYER_NAME[k];
  }
}

int graphics_flag;

const std::vector<menu_screen> &screens() {
  // Enough states for the longest range a menu shows an option's values over: the game time's.
  static const int N = qx_option_of(CONFIG_GAME_TIME).highest - qx_option_of(CONFIG_GAME_TIME).lowest + 1;
  static const std::vector<menu_screen> all = {
      {"main menu", 1, [](DIALOG *d, int) { qx_main_menu_build(d); }, {}},
      {"quit question", 1, [](DIALOG *d, int) { qx_quit_build(d); }, {}},
      {"about menu", 1, [](DIALOG *d, int) { qx_about_build(d); }, {}},
      {"text page", 1, [](DIALOG *d, int) { prepare_help(d, ""); }, {}},
      {"successor notice", 1, [](DIALOG *d, int) { qx_tsl_build(d); }, {}},
      {"options", 1, [](DIALOG *d, int) { qx_options_build(d); }, {}},
      {"graphics", N, [](DIALOG *d, int) { qx_graphics_build(d, &graphics_flag, &graphics_flag); },
       {QX_TEXT_GRAPHICS_GAME, QX_TEXT_GRAPHICS_MENU}},
      {"waves", 1, [](DIALOG *d, int) { qx_wave_build(d); }, {}},
      {"sound", 1, [](DIALOG *d, int) { qx_sound_build(d); }, {}},
      {"rules", N, [](DIALOG *d, int) { qx_rules_build(d); },
       {QX_TEXT_RULES_TIME, QX_TEXT_RULES_CURSOR, QX_TEXT_RULES_MIN}},
      {"advanced rules", N, [](DIALOG *d, int) { qx_advanced_build(d); }, {}},
      {"speeds", N, [](DIALOG *d, int) { qx_speeds_build(d); },
       {QX_TEXT_SPEEDS_FRAMES_PER_SEC, QX_TEXT_SPEEDS_NO_FPS_LIMIT, QX_TEXT_SPEEDS_ROUNDS_PER_SEC,
        QX_TEXT_SPEEDS_NO_RPS_LIMIT}},
      {"controls", N, [](DIALOG *d, int) { qx_controls_build(d); }, {}},
      {"language", 1, [](DIALOG *d, int) { qx_language_build(d); }, {}},
      {"map choice", EACH_MAP, map_choice, {QX_TEXT_MAP_ON, QX_TEXT_MAP_OFF}},
      {"teams", N, [](DIALOG *d, int) { qx_team_build(d); }, {}},
      {"network game", 1, [](DIALOG *d, int) { qx_netgame_build(d); }, {}},
      {"lobby", N, lobby, {QX_TEXT_LOBBY_WAITING_FOR, QX_TEXT_LOBBY_TEAMS}},
      {"internet list", N, internet_list,
       {QX_TEXT_INTERNET_PORT, QX_TEXT_INTERNET_PASSWORD, QX_TEXT_INTERNET_YES, QX_TEXT_INTERNET_NO,
        QX_TEXT_INTERNET_UPTIME, QX_TEXT_INTERNET_DAYS, QX_TEXT_INTERNET_DAY, QX_TEXT_INTERNET_HOURS,
        QX_TEXT_INTERNET_MINUTES, QX_TEXT_INTERNET_SECONDS, QX_TEXT_INTERNET_UNREACHABLE, QX_TEXT_INTERNET_PING,
        QX_TEXT_INTERNET_MS}},
      {"scores", 2, scores, {QX_TEXT_SCORE_WINNER}},
      {"message", count(MESSAGES), message_box, {}},
      {"error box", count(ERRORS), error_box, {}},
  };
  return all;
}

// Texts no box shows: the window title, the about pages (the text page scrolls through them),
// the battle's messages (drawn in the battle, not in a box), the battle set-up failures (which
// the memory error box stands for) and the texts nothing shows.
bool shown_in_no_box(int id) {
  return id == QX_TEXT_WINDOW_TITLE || (id >= QX_TEXT_ABOUT_CREDITS_PAGE && id <= QX_TEXT_ABOUT_VERSION_PAGE) ||
         id == QX_TEXT_UNUSED_EXIT_1 || id == QX_TEXT_UNUSED_EXIT_2 || id == QX_TEXT_UNUSED_EXIT_3 ||
         (id >= QX_TEXT_DEBUG_FRAMES_PER_SEC && id <= QX_TEXT_DEBUG_CAPTURE_ON) ||
         (id >= QX_TEXT_BATTLE_BACK_MEM_FAIL && id <= QX_TEXT_BATTLE_ARMY_MEM_FAIL) ||
         (id >= QX_TEXT_UNUSED_INIT_FAILED && id <= QX_TEXT_UNUSED_GRAPHICS_FAILED);
}

// State k of the saved options: each int option k steps round its range from its lowest value,
// so that every cycling button and every label made from an option shows each of its values.
void set_options(int k) {
  for (const qx_option &o : QX_OPTIONS) {
    if (o.value == nullptr) continue;
    const int span = o.highest - o.lowest + 1;
    for (int i = 0; i < o.count; i++) o.value[i] = o.lowest + (k + i) % span;
  }
  // Every key name on some key button of the team screen.
  int *const keys[4] = {CONFIG_KEY_UP, CONFIG_KEY_LEFT, CONFIG_KEY_RIGHT, CONFIG_KEY_DOWN};
  for (int t = 0; t < QX_TEAM_NUMBER; t++)
    for (int dir = 0; dir < 4; dir++) keys[dir][t] = (24 * k + 4 * t + dir) % QX_KEY_CODES;
}

const char *language_name(int lang) {
  static const char *NAME[QX_LANG_NUMBER] = {"English", "French", "German", "Danish", "Polish"};
  return NAME[lang];
}

// Why the item's text does not fit its box, or "" when it does.
std::string misfit(const DIALOG &d) {
  char why[100] = "";
  if (d.proc == my_textbox_proc) {
    const int lines = qx_textbox_lines(&d), rows = qx_textbox_rows(&d);
    if (lines > rows) std::snprintf(why, sizeof why, "%d lines in a box of %d", lines, rows);
  } else if (d.proc == my_button_proc) {
    const qx_widget_box label = qx_button_label(&d), in = qx_button_inside(&d);
    // Across, inside the frame's lines; down, within the button (the font's cells carry blank
    // rows, which the team screen's small buttons need at 320x240).
    if (label.x < in.x || label.x + label.w > in.x + in.w || label.y < d.y || label.y + label.h > d.y + d.h)
      std::snprintf(why, sizeof why, "a label of %dx%d inside a frame of %dx%d", label.w, label.h, in.w, in.h);
  }
  return why;
}

struct texts_fit : ::testing::Test {
  static void SetUpTestSuite() {
    qx_test_load_data_file();
    qx_data_test_init();
    order_map();
    qx_lang_init();
  }
  void SetUp() override {
    load_default_options();
    QX_GFX_BACKEND = {fake_set_mode, fake_open_pages, fake_show_page, fake_surface, fake_driver_name, fake_set_title};
  }
  void TearDown() override {
    screen = nullptr;
    gui_set_screen(nullptr);
    qx_gfx_reset();
    if (SURFACE) destroy_bitmap(SURFACE);
    SURFACE = nullptr;
    qx_battle_reset();
    qx_play_reset();
    qx_connect_data_reset(&GLOBAL_CONNECT_DATA, nullptr);
    qx_settings_reset();
    qx_palette_reset();
    load_default_options();
  }
};

TEST_F(texts_fit, every_text_fits_its_box_in_every_language_at_every_menu_mode) {
  std::set<std::string> misfits;
  std::set<int> seen;
  dialog items;
  for (int mode = 0; mode < QX_GFX_MODES; mode++) {
    set_resolution(mode, 0, 0, nullptr);
    gui_set_screen(SURFACE);
    for (int lang = 0; lang < QX_LANG_NUMBER; lang++) {
      for (const menu_screen &s : screens()) {
        const int states = s.states == EACH_MAP ? RAW_MAP_NUMBER : s.states;
        for (int k = 0; k < states; k++) {
          set_options(k);
          CONFIG_GFX_MENU = mode;
          CONFIG_LANGUAGE = lang;
          items.fill(DIALOG{});
          s.build(items.data(), k);
          for (int i = 0; items[i].proc; i++) {
            const DIALOG &d = items[i];
            const char *text = static_cast<const char *>(d.dp);
            if (text == nullptr || *text == '\0') continue;
            for (int id = 0; id < QX_LANG_TEXT_NUMBER; id++)
              if (text == qx_lang_string(static_cast<qx_text_id>(id))) seen.insert(id);
            const std::string why = misfit(d);
            if (!why.empty())
              misfits.insert(std::string(language_name(lang)) + ", " + std::to_string(GFX_MODE_W[mode]) + "x" +
                             std::to_string(GFX_MODE_H[mode]) + ", " + s.name + " item " + std::to_string(i) +
                             " \"" + text + "\": " + why);
          }
        }
        seen.insert(s.composed.begin(), s.composed.end());
      }
    }
  }
  for (const std::string &m : misfits) ADD_FAILURE() << m;
  // Every text that some box shows was measured in it.
  for (int id = 0; id < QX_LANG_TEXT_NUMBER; id++)
    if (!shown_in_no_box(id)) {
      EXPECT_TRUE(seen.count(id)) << "text " << id << " was measured in no box";
    }
}

}  // namespace
