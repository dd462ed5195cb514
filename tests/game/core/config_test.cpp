#include "game/core/config.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "tests/support/core_util.h"

namespace {

namespace fs = std::filesystem;

struct config : ::testing::Test {
  qx_temp_dir dir;
  // Built from dir, so it has to stay declared after it.
  std::string path = dir.file("qx.cfg");
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  void SetUp() override {
    // Set again for each test because one of them turns it off, and the asm_algorithm of the
    // loaded rules depends on it.
    STARTUP_ASM = 1;
    std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", path.c_str());
  }
  void TearDown() override {
    // Leave no library config pointing into the removed directory.
    set_config_file(dir.file("unused.cfg").c_str());
    // The path variable outlives the fixture, so it must not keep naming a file in the removed
    // directory.
    std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
  }
  // The first argument goes under [MAIN]; the second has to bring its own section headers.
  void write_cfg(const std::string &main_lines, const std::string &more = "") {
    qx_write_file(path, "[MAIN]\n" + main_lines + more);
  }
  // Asks Allegro instead of the game's loader, so a test sees what the file really holds, without
  // defaults or clamping.
  std::string read_key(const char *section, const char *key) {
    set_config_file(path.c_str());
    // The null default marks a missing key; it is turned into a text because a std::string cannot
    // be made from a null pointer.
    const char *v = get_config_string(section, key, nullptr);
    return v ? v : "<missing>";
  }
};

TEST_F(config, first_start_uses_the_defaults_and_exit_writes_every_key) {
  // No file exists yet in the new directory, hence the 0.
  EXPECT_EQ(load_config_options(), 0);
  EXPECT_EQ(CONFIG_GFX_MENU, 2);
  EXPECT_EQ(CONFIG_WAVE_SPEED[3], 9);
  EXPECT_EQ(CONFIG_KEY_LEFT[5], 127);
  EXPECT_STREQ(CONFIG_PLAYER_NAME[2], "Ulbar II");
  EXPECT_STREQ(CONFIG_PASSWORD, "mevu");
  EXPECT_EQ(CONFIG_LANGUAGE, -1);
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.fighter_number, 16);
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.asm_algorithm, 1);
  save_config_options();

  // The stamp first, then every key of the table with its default (sections group them).
  EXPECT_EQ(qx_read_file(path),
      "[MAIN]\n"
      "DUMMY = 5003000\nGFX_GAME = 0\nGFX_MENU = 2\nFULLSCREEN = 1\nVIEWPORT_SIZE = 6\nBRIGHTNESS = 8\n"
      "CURSOR_INCREASE_SPEED = 0\nFIGHTER_ATTACK = 8\nFIGHTER_DEFENSE = 8\nFIGHTER_NEW_HEALTH = 8\n"
      "NUMBER_INFLUENCE = 8\nSFX_VOLUME = 12\nCLICK_VOLUME = 8\nWATER_VOLUME_MENU = 6\n"
      "WATER_VOLUME_GAME = 10\nMUSIC_VOLUME = 12\nLEVEL_MAP = 0\nLEVEL_FG = 135\nLEVEL_BG = 131\n"
      "FIGHTER_NUMBER = 16\nGAME_TIME = 8\nINFO_BAR = 1\nMOUSE_GAP = 4\nJOYSTICK_ON = 1\n"
      "CPU_ADVANTAGE = 0\nCPU_VS_HUMAN = 1\nPAGE_FLIP = 0\nLANGUAGE = -1\nWAVE_ON = 1\n"
      "FRAMES_PER_SEC_LIMIT = 6\nROUNDS_PER_SEC_LIMIT = 4\nSERVER_ADDRESS = 127.0.0.1\n"
      "SERVER_PORT = 8035\nASM_ALGORITHM = 1\nPASSWORD = mevu\nMIN_MAP_RES = 4\n"
      "USE_DEFAULT_TEXTURE = 1\nALLOW_NETWORK_BOTS = 0\nTSL_ADVERTISING_SKIP = 1\n"
      "TSL_ADVERTISING_DONE = 0\n\n"
      "[WAVE_NUMBER]\n"
      "0 = 2\n1 = 2\n2 = 2\n3 = 2\n\n"
      "[WAVE_AMPLI]\n"
      "0 = 8\n1 = 8\n2 = 8\n3 = 8\n\n"
      "[WAVE_SPEED]\n"
      "0 = 6\n1 = 7\n2 = 8\n3 = 9\n\n"
      "[KEY_UP]\n"
      "0 = 84\n1 = 9\n2 = 84\n3 = 17\n4 = 45\n5 = 124\n\n"
      "[KEY_LEFT]\n"
      "0 = 82\n1 = 10\n2 = 82\n3 = 26\n4 = 41\n5 = 127\n\n"
      "[KEY_DOWN]\n"
      "0 = 85\n1 = 11\n2 = 85\n3 = 1\n4 = 42\n5 = 126\n\n"
      "[KEY_RIGHT]\n"
      "0 = 83\n1 = 12\n2 = 83\n3 = 24\n4 = 43\n5 = 125\n\n"
      "[TEAM_COLOR]\n"
      "0 = 0\n1 = 4\n2 = 8\n3 = 6\n4 = 10\n5 = 3\n\n"
      "[CONTROL_TYPE]\n"
      "0 = 1\n1 = 0\n2 = 0\n3 = 0\n4 = 0\n5 = 2\n\n"
      "[PLAYER_NAME]\n"
      "0 = Kelvaron\n1 = Berund\n2 = Ulbar II\n3 = Tavik\n4 = Dorvasto\n5 = Quelmo\n");
}

TEST_F(config, round_trip_keeps_every_option) {
  load_default_options();
  CONFIG_GFX_GAME = 3;
  CONFIG_WAVE_AMPLI[2] = 13;
  CONFIG_FIGHTER_ATTACK = 3;
  CONFIG_LEVEL_MAP = 17;
  CONFIG_LEVEL_FG = 150;
  CONFIG_KEY_DOWN[4] = 100;
  CONFIG_TEAM_COLOR[1] = 11;
  CONFIG_CONTROL_TYPE[3] = 2;
  // The %s in the name shows that it is written and read back as plain text and never used as a
  // format.
  std::snprintf(CONFIG_PLAYER_NAME[0], QX_PLAYER_NAME_LEN + 1, "%s", "Ann 100%s");
  std::snprintf(CONFIG_SERVER_ADDRESS, QX_SERVER_ADDRESS_LEN + 1, "%s", "games.example.org");
  std::snprintf(CONFIG_PASSWORD, QX_PASSWORD_LEN + 1, "%s", "s3cret");
  CONFIG_SERVER_PORT = 9000;
  CONFIG_LANGUAGE = 3;
  CONFIG_GAME_TIME = 16;
  CONFIG_TSL_ADVERTISING_DONE = 1;
  save_config_options();

  // Puts the defaults back, so that the values checked after the load can only have come from the
  // file.
  load_default_options();
  EXPECT_EQ(CONFIG_GFX_GAME, 0);
  EXPECT_EQ(load_config_options(), 1);
  EXPECT_EQ(CONFIG_GFX_GAME, 3);
  EXPECT_EQ(CONFIG_WAVE_AMPLI[2], 13);
  EXPECT_EQ(CONFIG_FIGHTER_ATTACK, 3);
  EXPECT_EQ(CONFIG_LEVEL_MAP, 17);
  EXPECT_EQ(CONFIG_LEVEL_FG, 150);
  EXPECT_EQ(CONFIG_KEY_DOWN[4], 100);
  EXPECT_EQ(CONFIG_TEAM_COLOR[1], 11);
  EXPECT_EQ(CONFIG_CONTROL_TYPE[3], 2);
  EXPECT_STREQ(CONFIG_PLAYER_NAME[0], "Ann 100%s");
  EXPECT_STREQ(CONFIG_SERVER_ADDRESS, "games.example.org");
  EXPECT_STREQ(CONFIG_PASSWORD, "s3cret");
  EXPECT_EQ(CONFIG_SERVER_PORT, 9000);
  EXPECT_EQ(CONFIG_LANGUAGE, 3);
  EXPECT_EQ(CONFIG_TSL_ADVERTISING_DONE, 1);
  // Loading also carries the rule options over into the current rules record.
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.game_time, 16);
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.fighter_attack, 3);
}

// Each element of each declared option, set apart from its default, is saved and read back.
TEST_F(config, every_declared_option_comes_back_from_the_file) {
  load_default_options();
  std::vector<std::string> set;
  for (const qx_option &o : QX_OPTIONS)
    for (int i = 0; i < o.count; i++) {
      if (o.value) {
        o.value[i] = o.def[i] < o.highest ? o.def[i] + 1 : o.lowest;
        set.push_back(std::to_string(o.value[i]));
      } else {
        char *text = o.text + i * (o.text_len + 1);
        std::snprintf(text, static_cast<size_t>(o.text_len) + 1, "t%zu", set.size());
        set.push_back(text);
      }
    }
  save_config_options();
  load_default_options();
  EXPECT_EQ(load_config_options(), 1);
  size_t n = 0;
  for (const qx_option &o : QX_OPTIONS)
    for (int i = 0; i < o.count; i++, n++) {
      SCOPED_TRACE(std::string(o.section) + " " + (o.key ? o.key : std::to_string(i)));
      EXPECT_EQ(o.value ? std::to_string(o.value[i]) : std::string(o.text + i * (o.text_len + 1)), set[n]);
    }
}

TEST_F(config, another_stamp_is_not_used_and_is_rewritten) {
  // Another number, no stamp at all, and the right digits with a zero before and a letter after
  // them. Each one makes the loader ignore the whole file, so GFX_GAME stays 0 instead of 3, and
  // the next save writes that 0 with the proper stamp.
  for (const char *stamp : {"DUMMY = 5002000\n", "", "DUMMY = 05003000x\n"}) {
    write_cfg(std::string(stamp) + "GFX_GAME = 3\n");
    EXPECT_EQ(load_config_options(), 0) << stamp;
    EXPECT_EQ(CONFIG_GFX_GAME, 0);
    save_config_options();
    EXPECT_EQ(read_key("MAIN", "DUMMY"), "5003000");
    EXPECT_EQ(read_key("MAIN", "GFX_GAME"), "0");
  }
}

TEST_F(config, missing_keys_keep_their_defaults_and_texts_are_cut) {
  write_cfg("DUMMY = 5003000\nPASSWORD = " + std::string(30, 'p') + "\nSERVER_ADDRESS = " +
                std::string(60, 's') + "\n",
            "[PLAYER_NAME]\n1 = Fifteen_Chars__\n");
  // Texts that are too long do not reject the file, they are cut: the password from 30 to 20
  // characters, the address from 60 to 50, the player name from 15 to 10, with the closing null
  // right behind.
  EXPECT_EQ(load_config_options(), 1);
  EXPECT_STREQ(CONFIG_PLAYER_NAME[1], "Fifteen_Ch");
  EXPECT_EQ(CONFIG_PLAYER_NAME[1][10], '\0');
  EXPECT_STREQ(CONFIG_PLAYER_NAME[0], "Kelvaron");
  EXPECT_EQ(std::string(CONFIG_PASSWORD), std::string(20, 'p'));
  EXPECT_EQ(std::string(CONFIG_SERVER_ADDRESS), std::string(50, 's'));
  EXPECT_EQ(CONFIG_FIGHTER_NUMBER, 16);
  EXPECT_EQ(CONFIG_KEY_UP[3], 17);
}

TEST_F(config, the_fast_variant_needs_both_the_option_and_the_switch) {
  write_cfg("DUMMY = 5003000\nASM_ALGORITHM = 1\n");
  STARTUP_ASM = 0;
  EXPECT_EQ(load_config_options(), 1);
  EXPECT_EQ(CONFIG_ASM_ALGORITHM, 1);
  // Only the rules record combines the option with the switch. The option itself stays 1 and is
  // saved as 1, so a run with the switch off does not change the player's choice for later runs.
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.asm_algorithm, 0);
  save_config_options();
  EXPECT_EQ(read_key("MAIN", "ASM_ALGORITHM"), "1");
}

// Integers are decimal and must be numbers as a whole; anything else keeps the default.
TEST_F(config, integers_are_read_as_decimal) {
  // A leading zero does not mean octal, so "010" is 10. Numbers beyond the int range, from
  // 2147483648 on, are refused and not clamped, unlike on the command line, where they end at
  // 2147483647.
  const std::pair<const char *, int> cases[] = {
      {"010", 10},         {"  7", 7},        {"+5", 5},          {"0x1F", 16},
      {"12abc", 16},       {"abc", 16},       {"", 16},           {"99999999999", 16},
      {"-99999999999", 16}, {"2147483648", 16}, {"-0", 0},
  };
  for (const auto &[text, want] : cases) {
    write_cfg(std::string("DUMMY = 5003000\nFIGHTER_NUMBER = ") + text + "\n");
    // Each load starts from the defaults: after the row that gives 5, the refused "0x1F" gives 16
    // again and not the 5 left from before.
    load_config_options();
    EXPECT_EQ(CONFIG_FIGHTER_NUMBER, want) << '"' << text << '"';
  }
}

// Values that index tables later are brought into their ranges; the rules are left to the
// rules record's check, which logs them.
TEST_F(config, hostile_values_are_clamped_on_load) {
  struct clamp_case {
    const char *section, *key, *value;
    // Points at the global option, so it is read after the load of its own row.
    int *option;
    int want;
  };
  // A value outside its range goes to the nearer end: 99 becomes 4 for GFX_GAME, -5 becomes 0 for
  // GFX_MENU. LANGUAGE has -1 as its lowest value, so -2 becomes -1. The INFO_BAR row with 5 shows
  // that a value within the range is left alone.
  const clamp_case cases[] = {
      {"MAIN", "GFX_GAME", "99", &CONFIG_GFX_GAME, 4},
      {"MAIN", "GFX_MENU", "-5", &CONFIG_GFX_MENU, 0},
      {"MAIN", "FULLSCREEN", "-1", &CONFIG_FULLSCREEN, 0},
      {"MAIN", "VIEWPORT_SIZE", "9", &CONFIG_VIEWPORT_SIZE, 8},
      {"WAVE_NUMBER", "1", "5", &CONFIG_WAVE_NUMBER[1], 4},
      {"WAVE_SPEED", "3", "-2147483648", &CONFIG_WAVE_SPEED[3], 0},
      {"MAIN", "BRIGHTNESS", "19", &CONFIG_BRIGHTNESS, 18},
      {"MAIN", "MUSIC_VOLUME", "2147483647", &CONFIG_MUSIC_VOLUME, 16},
      {"MAIN", "CLICK_VOLUME", "-1", &CONFIG_CLICK_VOLUME, 0},
      {"MAIN", "LEVEL_MAP", "-3", &CONFIG_LEVEL_MAP, 0},
      {"MAIN", "LEVEL_BG", "-1", &CONFIG_LEVEL_BG, 0},
      {"KEY_UP", "0", "300", &CONFIG_KEY_UP[0], 127},
      {"KEY_LEFT", "3", "-1", &CONFIG_KEY_LEFT[3], 0},
      {"KEY_RIGHT", "5", "128", &CONFIG_KEY_RIGHT[5], 127},
      {"TEAM_COLOR", "2", "12", &CONFIG_TEAM_COLOR[2], 11},
      {"CONTROL_TYPE", "4", "9", &CONFIG_CONTROL_TYPE[4], 2},
      {"MAIN", "INFO_BAR", "8", &CONFIG_INFO_BAR, 7},
      {"MAIN", "INFO_BAR", "5", &CONFIG_INFO_BAR, 5},
      {"MAIN", "MOUSE_GAP", "100", &CONFIG_MOUSE_GAP, 8},
      {"MAIN", "JOYSTICK_ON", "4", &CONFIG_JOYSTICK_ON, 3},
      {"MAIN", "LANGUAGE", "-2", &CONFIG_LANGUAGE, -1},
      {"MAIN", "LANGUAGE", "5", &CONFIG_LANGUAGE, 4},
      {"MAIN", "FRAMES_PER_SEC_LIMIT", "9", &CONFIG_FRAMES_PER_SEC_LIMIT, 8},
      {"MAIN", "ROUNDS_PER_SEC_LIMIT", "-1", &CONFIG_ROUNDS_PER_SEC_LIMIT, 0},
      {"MAIN", "SERVER_PORT", "70000", &CONFIG_SERVER_PORT, 65535},
      {"MAIN", "PAGE_FLIP", "-1", &CONFIG_PAGE_FLIP, 0},
      {"MAIN", "ALLOW_NETWORK_BOTS", "7", &CONFIG_ALLOW_NETWORK_BOTS, 1},
      // Rules are kept as they are here.
      {"MAIN", "FIGHTER_ATTACK", "40", &CONFIG_FIGHTER_ATTACK, 40},
      {"MAIN", "GAME_TIME", "-3", &CONFIG_GAME_TIME, -3},
  };
  for (const clamp_case &c : cases) {
    std::string text = "[MAIN]\nDUMMY = 5003000\n";
    // Rows for MAIN open that section a second time; the loader has to find the key there too.
    text += std::string("[") + c.section + "]\n" + c.key + " = " + c.value + "\n";
    qx_write_file(path, text);
    // A value out of range does not reject the file, so the result is still 1.
    EXPECT_EQ(load_config_options(), 1);
    EXPECT_EQ(*c.option, c.want) << c.section << "/" << c.key << " = " << c.value;
  }
}

TEST_F(config, default_rules_touch_only_the_rules) {
  CONFIG_GFX_GAME = 3;
  CONFIG_FIGHTER_ATTACK = 1;
  CONFIG_GAME_TIME = 2;
  CONFIG_ASM_ALGORITHM = 0;
  CONFIG_ALLOW_NETWORK_BOTS = 1;
  // The rules record gets a value that is neither the default 8 nor the option's 1, so a change
  // from either source would show.
  QX_CONFIG_CURRENT_RULES.fighter_attack = 5;
  load_default_rules();
  EXPECT_EQ(CONFIG_GFX_GAME, 3);
  EXPECT_EQ(CONFIG_FIGHTER_ATTACK, 8);
  EXPECT_EQ(CONFIG_GAME_TIME, 8);
  EXPECT_EQ(CONFIG_ASM_ALGORITHM, 1);
  EXPECT_EQ(CONFIG_ALLOW_NETWORK_BOTS, 0);
  // load_default_rules() resets the options only; the record in use keeps its 5 until the next
  // call sets it to the defaults.
  EXPECT_EQ(QX_CONFIG_CURRENT_RULES.fighter_attack, 5);
  qx_config_set_current_rules_to_default();
  // The values stand in the member order of qx_netconf, and the comparison takes in the whole
  // record, so a member added or moved there needs a change here.
  const qx_netconf want{0, 8, 8, 8, 8, 16, 8, 0, 1, 1, 4};
  EXPECT_EQ(std::memcmp(&QX_CONFIG_CURRENT_RULES, &want, sizeof want), 0);
}

// The file holds the network password.
TEST_F(config, the_file_is_readable_by_its_owner_only) {
  const auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
  load_default_options();
  save_config_options();
  // The mask drops the special mode bits and leaves the read, write and execute bits of owner,
  // group and others.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, owner_only);

  qx_write_file(path, "[MAIN]\nDUMMY = 5003000\n");
  // Opens an existing file to other readers, to show that a save narrows the rights of an old file
  // and not just those of a new one.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  load_config_options();
  save_config_options();
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, owner_only);
  EXPECT_EQ(read_key("MAIN", "PASSWORD"), "mevu");
}

// A file loaded and saved by the game loads back to the same settings, however it was edited
// by hand: section headers with trailing text, '=' or control characters, values the file
// cannot hold once cut, keys of other sections in between.
TEST_F(config, hand_edited_files_load_back_the_same_after_a_save) {
  // FIGHTER_ATTACK = 3 serves as a marker: the default is 8, so finding 3 at the end proves that
  // the file was accepted both times and not replaced by defaults.
  const std::string stamp = "[MAIN]\nDUMMY = 5003000\nFIGHTER_ATTACK = 3\n";
  const std::string cases[] = {
      stamp + "[KEY_UP] left over\n0 = 5\n1 = 6\n[TEAM_COLOR]\n2 = 7\n",
      stamp + "[KEY=UP]\n0 = 7\n[KEY_LEFT]\n1 = 9\n",
      stamp + "[KEY#UP]\n0 = 7\n[KEY_LEFT]\n1 = 9\n",
      stamp + "[KEY\x01UP]\n0 = 7\n[KEY_DOWN]\n2 = 4\n",
      stamp + "[KEY\vUP]\n0 = 7\n[KEY_DOWN]\n2 = 4\n",
      stamp + "[PLAYER_NAME]\n0 = abcdefghi jkl\n1 = =x\n2 = a\x01b\n[sound]\ndigi_card = 0\n",
      stamp + "[MAIN\n[MAIN]\nGFX_GAME = 2\n[KEY_UP]\n[0 = 3\n0 = 9\n",
      "GFX_GAME = 1\n" + stamp + "[main]\nGFX_MENU = 3\n",
      // Sections without a blank line between them: the library's setter would put KEY_UP's
      // keys into the next section.
      stamp + "[KEY_UP]\n[WAVE_SPEED]\n\n[WAVE_SPEED]\n0 = MAIN]\n1 = 4\n",
  };
  for (const std::string &text : cases) {
    SCOPED_TRACE(text);
    qx_write_file(path, text);
    // Keeps what the loader logs about the odd texts out of the test's output; the captured text
    // is thrown away.
    testing::internal::CaptureStdout();
    load_config_options();
    // The test does not say what the first load should make of each text, only that a save and a
    // second load give the same dump.
    const std::string first = qx_config_dump();
    save_config_options();
    load_config_options();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(qx_config_dump(), first);
    EXPECT_EQ(CONFIG_FIGHTER_ATTACK, 3);
  }
  // The library's own sections stay in the file.
  EXPECT_EQ(read_key("sound", "digi_card"), "<missing>");
  // The loop leaves the file of its last row, which has no [sound] section, so the key was missing
  // above. This file has one, and saving must not lose it.
  qx_write_file(path, stamp + "[sound]\ndigi_card = 0\n");
  load_config_options();
  save_config_options();
  EXPECT_EQ(read_key("sound", "digi_card"), "0");
}

// A number with text after it is refused with a log line naming it; the option keeps its value.
TEST_F(config, a_number_with_trailing_text_is_refused_with_a_log_line) {
  // The default of MOUSE_GAP is 4, so getting 3 proves that the value with the trailing blank was
  // really read.
  write_cfg("DUMMY = 5003000\nFIGHTER_NUMBER = 12abc\nMOUSE_GAP = 3 \n");
  testing::internal::CaptureStdout();
  load_config_options();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(CONFIG_FIGHTER_NUMBER, 16);
  EXPECT_EQ(CONFIG_MOUSE_GAP, 3) << "trailing blanks are no text";
  EXPECT_NE(log.find("MAIN/FIGHTER_NUMBER = \"12abc\" has trailing text"), std::string::npos) << log;
  EXPECT_EQ(log.find("MOUSE_GAP"), std::string::npos) << log;
}

// A file too large to be settings is not read: the start says so on a line of its own and uses
// the defaults. At the exit it is moved aside, never overwritten, and the settings of the session
// are saved in its place, so they come back at the next start.
TEST_F(config, a_file_too_large_is_kept_aside_and_replaced_at_the_exit) {
  const std::string big = "[MAIN]\nDUMMY = 5003000\nGFX_MENU = 1\n" + std::string(1 << 20, '#') + "\n";
  for (const char *aside : {".too-large", ".too-large.1"}) {
    SCOPED_TRACE(aside);
    qx_write_file(path, big);
    testing::internal::CaptureStdout();
    log_print_str("Loading config options from \"x\"");
    display_success(load_config_options());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "Loading config options from \"x\" - failed...\nError: can't read the settings in \"" + path +
                       "\": too large (over 1048576 bytes)\n");
    EXPECT_EQ(CONFIG_GFX_MENU, 2);
    CONFIG_GFX_MENU = 3;
    testing::internal::CaptureStdout();
    save_config_options();
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "Warning: new settings saved in \"" + path +
                       "\": the old file was too large (over 1048576 bytes), kept as \"" + path + aside + "\"\n");
    EXPECT_TRUE(qx_read_file(path + aside) == big) << "the refused file is kept whole";
    EXPECT_EQ(load_config_options(), 1);
    EXPECT_EQ(CONFIG_GFX_MENU, 3);
  }
  EXPECT_TRUE(qx_read_file(path + ".too-large") == big) << "the first one is kept too";
}

// Saving follows no link and touches nothing but a regular file: a link, a pipe, a device or a
// directory at the path is refused with a log line and left as it was.
TEST_F(config, saving_never_follows_a_link_or_touches_anything_but_a_regular_file) {
  const std::string target = dir.file("elsewhere.cfg");
  qx_write_file(target, "[MAIN]\nDUMMY = 5003000\nGFX_MENU = 3\n");
  // Wider rights than a save would give, so a change of mode that went through the link to its
  // target would show below.
  fs::permissions(target, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink(target, path);
  testing::internal::CaptureStdout();
  load_config_options();
  save_config_options();
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Error: can't save the settings in \"" + path + "\": a link"), std::string::npos) << log;
  // The link must also still be a link: putting a new regular file in its place would leave the
  // target untouched but lose the link.
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(qx_read_file(target), "[MAIN]\nDUMMY = 5003000\nGFX_MENU = 3\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);

  // A pipe would block the writer for ever; a copy of /dev/null (where one can be made) would
  // have its mode changed.
  const std::string pipe = dir.file("pipe.cfg"), device = dir.file("null.cfg");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  // Making a device node usually needs special rights; when it fails, the loop just leaves this
  // case out.
  const bool have_device = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  // The process's umask may have removed bits from the mode given to mknod(), so it is set once
  // more.
  if (have_device) chmod(device.c_str(), 0666);
  for (const std::string &bad : {pipe, device, dir.path.string()}) {
    if (bad == device && !have_device) continue;
    SCOPED_TRACE(bad);
    const auto before = fs::status(bad).permissions();
    std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", bad.c_str());
    // Runs in the child process of EXPECT_EXIT. If the save blocks on the pipe, the alarm ends the
    // child by a signal after ten seconds, which is not exit code 0, so the check fails and the
    // test program does not hang there.
    auto save = []() {
      alarm(10);
      save_config_options();
      std::exit(0);
    };
    EXPECT_EXIT(save(), ::testing::ExitedWithCode(0), "") << "no hang";
    // Saves again in this process, because the log lines printed by the child cannot be captured
    // here.
    testing::internal::CaptureStdout();
    save_config_options();
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Error: can't save the settings in \"" + bad + "\""), std::string::npos) << log;
    EXPECT_EQ(fs::status(bad).permissions(), before);
  }
}

// A full disk (here: a file size limit) keeps the old file whole, with a log line; so does a
// folder that cannot take the new file.
TEST_F(config, a_failed_save_keeps_the_old_file_and_says_so) {
  load_default_options();
  CONFIG_GFX_MENU = 3;
  save_config_options();
  const std::string old = qx_read_file(path);
  // The file has to be clearly larger than the 512-byte limit used below, otherwise the save would
  // fit and prove nothing.
  ASSERT_GT(old.size(), 1024u);
  auto save_on_a_full_disk = []() {
    // By default this signal ends the process when a file grows past the limit; ignored, it lets
    // the write fail with an error that the save has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{512, 512};
    // Lowers the hard limit too, which an ordinary process cannot raise again, so this must happen
    // only in the child.
    setrlimit(RLIMIT_FSIZE, &limit);
    // Differs from the 3 in the old file, so a save that went through would be noticed in the
    // comparison.
    CONFIG_GFX_MENU = 4;
    save_config_options();
    std::exit(0);
  };
  EXPECT_EXIT(save_on_a_full_disk(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(qx_read_file(path), old);
  int others = 0;
  // Counts the directory entries other than the settings file, to which a half-written new file
  // would belong.
  for (const auto &e : fs::directory_iterator(dir.path)) others += e.path().string() != path;
  EXPECT_EQ(others, 0) << "no temporary file left";

  // The folders in this path do not exist, so here the save fails before it can write anything.
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", dir.file("no/such/dir.cfg").c_str());
  testing::internal::CaptureStdout();
  save_config_options();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Error: can't save the settings in"), std::string::npos) << log;
}

}  // namespace
