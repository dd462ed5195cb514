#include "game/core/cmdline.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/core_util.h"
#include "tests/support/startup_util.h"

namespace {

// argv lives in the fixture: names and values point into it.
struct command_line : ::testing::Test {
  std::vector<std::string> args;
  std::vector<char *> argv;
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  void run(std::vector<std::string> a, bool apply = true) {
    qx_cmdline_reset();
    args = std::move(a);
    args.insert(args.begin(), "qx");
    argv.clear();
    for (std::string &s : args) argv.push_back(s.data());
    read_command_line(static_cast<int>(argv.size()), argv.data());
    if (apply) set_startup();
  }
};

TEST_F(command_line, defaults_without_switches) {
  run({});
  EXPECT_EQ(STARTUP_BIG_DATA, 8);
  EXPECT_EQ(STARTUP_DIGI_CARD, -1);
  EXPECT_EQ(STARTUP_MIDI_CARD, -1);
  EXPECT_STREQ(STARTUP_CFG_PATH, "data/qxdos.cfg");
  EXPECT_STREQ(STARTUP_LOG_PATH, "data/qxdos.log");
  EXPECT_STREQ(STARTUP_DAT_PATH, "data/qx.dat");
  EXPECT_STREQ(STARTUP_TEX_PATH, "custom/texture");
  EXPECT_STREQ(STARTUP_MAP_PATH, "custom/map");
  EXPECT_STREQ(STARTUP_MID_PATH, "custom/music");
  EXPECT_STREQ(STARTUP_GEN_PATH, "");
  EXPECT_STREQ(STARTUP_SERVER_PATH, "");
  EXPECT_STREQ(STARTUP_METASERVER, "127.0.0.1:8053/");
}

// The reset gives what a run without arguments gives, paths included.
TEST_F(command_line, the_reset_is_a_run_without_arguments) {
  run({"-safe", "-check", "-capture", "-tombola", "-dat", "x.dat", "-tex", "t/", "-mapgen", "g", "-metaserver", "m"});
  set_path();
  qx_cmdline_reset();
  const std::string reset = qx_startup_settings();
  EXPECT_FALSE(exist_argument("safe"));
  run({});
  set_path();
  EXPECT_EQ(reset, qx_startup_settings());
}

struct switch_case {
  std::vector<std::string> args;
  int big_data, joystick, digi, midi, sfx, water, music, back, stop, check, auto_;
};

constexpr int D = -99;  // don't care

TEST_F(command_line, switches_give_the_settings) {
  const switch_case cases[] = {
      // args                                 mem joy digi midi sfx wat mus back stop chk auto
      {{"-mem", "500"},                       128, D, D, D, D, D, D, D, D, D, D},
      {{"-mem", "0"},                           1, D, D, D, D, D, D, D, D, D, D},
      {{"-mem", "abc"},                         1, D, D, D, D, D, D, D, D, D, D},
      {{"-mem", "99999999999999999999999"},   128, D, D, D, D, D, D, D, D, D, D},
      {{"-mem", "-nojoy"},                      8, 0, D, D, D, D, D, D, D, D, D},
      {{"-mem", "-5"},                          8, D, D, D, D, D, D, D, D, D, D},
      {{"-mem", "-mem", "5"},                   8, D, D, D, D, D, D, D, D, D, D},
      {{"/mem", "16"},                         16, D, D, D, D, D, D, D, D, D, D},
      {{"-check", "-auto"},                     D, D, D, D, D, D, D, D, 1, 1, 0},
      {{"-auto", "-check"},                     D, D, D, D, D, D, D, D, 1, 1, 0},
      {{"-auto"},                               D, D, D, D, D, D, D, D, 0, 0, 1},
      {{"-safe", "-mem", "16"},                16, 0, 0, -1, 0, 0, 0, 0, D, D, D},
      {{"-safe"},                               2, 0, 0, -1, 0, 0, 0, 0, D, D, D},
      {{"-nice"},                               4, 1, D, D, D, D, D, D, D, D, D},
      {{"-mem", "3", "-nice"},                  3, D, D, D, D, D, D, D, D, D, D},
      {{"-nosfx"},                              D, D, -1, -1, 0, 1, 1, D, D, D, D},
      {{"-nosfx", "-nowater"},                  D, D, 0, -1, 0, 0, 1, D, D, D, D},
      {{"-silent"},                             D, D, 0, 0, 0, 0, 0, 1, D, D, D},
      {{"-nomusic"},                            D, D, -1, 0, 1, 1, 0, D, D, D, D},
      {{"foo", "-nojoy", "bar", "-stop"},       D, 0, D, D, D, D, D, D, 1, 0, D},
  };
  for (const switch_case &c : cases) {
    std::string name;
    for (const std::string &a : c.args) name += a + " ";
    SCOPED_TRACE(name);
    run(c.args);
    const std::pair<int, int> checks[] = {
        {c.big_data, STARTUP_BIG_DATA}, {c.joystick, STARTUP_JOYSTICK_ON}, {c.digi, STARTUP_DIGI_CARD},
        {c.midi, STARTUP_MIDI_CARD},    {c.sfx, STARTUP_SFX_STATE},        {c.water, STARTUP_WATER_STATE},
        {c.music, STARTUP_MUSIC_STATE}, {c.back, STARTUP_BACK_STATE},      {c.stop, STARTUP_STOP},
        {c.check, STARTUP_CHECK},       {c.auto_, STARTUP_AUTO}};
    int field = 0;
    for (const auto &[want, got] : checks) {
      if (want != D) {
        EXPECT_EQ(got, want) << "field " << field;
      }
      field++;
    }
  }
}

TEST_F(command_line, safe_turns_off_every_optional_part) {
  run({"-safe"});
  EXPECT_EQ(STARTUP_TEXTURE_STATE, 0);
  EXPECT_EQ(STARTUP_CUSTOM_STATE, 0);
  EXPECT_EQ(STARTUP_BACK_STATE, 0);
  run({"-c", "-capture", "-tombola"});
  EXPECT_EQ(STARTUP_ASM, 0);
  EXPECT_EQ(STARTUP_CAPTURE, 1);
  EXPECT_EQ(STARTUP_TOMBOLA, 1);
}

TEST_F(command_line, splitting_names_and_values) {
  run({"foo", "-nojoy", "bar", "-stop", "--help", "-?", "-mem", "-5"}, false);
  EXPECT_EQ(exist_argument("foo"), 0);
  EXPECT_EQ(exist_argument("nojoy"), 1);
  EXPECT_STREQ(get_argument_str("nojoy"), "bar");
  EXPECT_EQ(exist_argument_value("stop"), 0);
  EXPECT_STREQ(get_argument_str("stop"), "");
  EXPECT_EQ(exist_argument("-help"), 1);
  EXPECT_EQ(exist_argument("?"), 1);
  EXPECT_EQ(exist_argument("mem"), 1);
  EXPECT_EQ(exist_argument_value("mem"), 0);
  EXPECT_EQ(exist_argument("5"), 1);
  EXPECT_EQ(exist_argument("NOJOY"), 0);
  EXPECT_EQ(exist_argument(""), 0);
  EXPECT_STREQ(get_argument_str("missing"), "");
  EXPECT_EQ(get_argument_int("missing"), 0);
}

TEST_F(command_line, numbers_read_like_atoi_without_overflow) {
  const std::pair<const char *, int> cases[] = {
      {"12", 12},         {"12abc", 12},          {"abc", 0},           {"+7", 7},
      {" 42", 42},        {"2147483647", 2147483647}, {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647}};
  for (const auto &[text, want] : cases) {
    run({"-mem", text}, false);
    EXPECT_EQ(get_argument_int("mem"), want) << text;
  }
}

TEST_F(command_line, the_first_of_two_equal_options_wins_and_any_value_counts) {
  run({"-dat", "-dat", "second.dat"});
  EXPECT_STREQ(get_argument_str("dat"), "");
  EXPECT_EQ(exist_argument_value("dat"), 1);
  // An empty first value never empties a path.
  EXPECT_STREQ(STARTUP_DAT_PATH, "data/qx.dat");
}

TEST_F(command_line, at_most_256_options) {
  std::vector<std::string> a;
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++) a.push_back("-x" + std::to_string(i));
  a.push_back("-nojoy");
  run(a);
  EXPECT_EQ(exist_argument("x255"), 1);
  EXPECT_EQ(exist_argument("nojoy"), 0);
  EXPECT_EQ(STARTUP_JOYSTICK_ON, 1);
}

TEST_F(command_line, paths) {
  const std::string long_path(1500, 'p');
  struct path_case {
    std::vector<std::string> args;
    const char *setting;
    std::string want;
  };
  const path_case cases[] = {
      {{"-tex", "my/dir/"}, STARTUP_TEX_PATH, "my/dir"},
      {{"-map", "maps\\"}, STARTUP_MAP_PATH, "maps"},
      {{"-mid", "a\\b\\c"}, STARTUP_MID_PATH, "a/b/c"},
      {{"-tex", "/"}, STARTUP_TEX_PATH, ""},
      {{"-cfg", "my.cfg"}, STARTUP_CFG_PATH, "my.cfg"},
      {{"-cfg", long_path}, STARTUP_CFG_PATH, long_path.substr(0, 999)},
      {{"-mapgen", "tools\\qxmapgen"}, STARTUP_GEN_PATH, "tools/qxmapgen"},
      {{"-server", "host"}, STARTUP_SERVER_PATH, "host"},
      // Absolute paths begin with '/', like the old option prefix: they stay values.
      {{"-dat", "/usr/share/qx/qx.dat"}, STARTUP_DAT_PATH, "/usr/share/qx/qx.dat"},
      {{"-tex", "/tmp/"}, STARTUP_TEX_PATH, "/tmp"},
      {{"-cfg", "/c"}, STARTUP_CFG_PATH, "data/qxdos.cfg"},
      {{"-dat", "/mem", "4"}, STARTUP_DAT_PATH, "data/qx.dat"},
  };
  for (const path_case &c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    run(c.args);
    EXPECT_EQ(std::string(c.setting), c.want);
  }
  run({"-dat", "/mem", "4"});
  EXPECT_EQ(STARTUP_BIG_DATA, 4);
  EXPECT_STREQ(STARTUP_LOG_PATH, "data/qxdos.log");
}

TEST_F(command_line, metaserver_is_cut_to_its_buffer) {
  run({"-metaserver", "games.example.org:8053/"});
  EXPECT_STREQ(STARTUP_METASERVER, "games.example.org:8053/");
  run({"-metaserver", std::string(300, 'm')});
  EXPECT_EQ(std::strlen(STARTUP_METASERVER), 199u);
  run({"-metaserver"});
  EXPECT_STREQ(STARTUP_METASERVER, "127.0.0.1:8053/");
}

TEST(system_name, file_name_without_directories_and_extension) {
  const std::pair<std::string, const char *> cases[] = {
      {"custom/map/castle.bmp", "castle"}, {"a.b.c", "a"},       {"dir\\sub\\name.pcx", "name"},
      {"dir\\x/y.bmp", "y"},               {"plain", "plain"},    {"dir/", ""},
      {"", ""},                            {std::string(1200, 'n'), nullptr}};
  for (const auto &[path, want] : cases) {
    const char *got = qx_path_get_system_name(path.c_str());
    if (want) {
      EXPECT_STREQ(got, want) << path;
    } else {
      EXPECT_EQ(std::strlen(got), 999u);
    }
  }
}

}  // namespace
