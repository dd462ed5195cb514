#include "game/core/settings.h"

#include <cstring>
#include <string>
#include <vector>

#include "game/core/cmdline.h"
#include "tests/support/core_util.h"
#include "tests/support/startup_util.h"

namespace {

// The settings of the game's start-up on a command line.
struct start_up_settings : ::testing::Test {
  qx_command_line line;
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  void run(std::vector<std::string> a) {
    qx_settings_reset();
    line.read(std::move(a));
    set_startup();
  }
  void TearDown() override {
    qx_cmdline_reset();
    qx_settings_reset();
  }
};

TEST_F(start_up_settings, defaults_without_switches) {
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
TEST_F(start_up_settings, the_reset_is_a_run_without_arguments) {
  run({"-safe", "-check", "-capture", "-tombola", "-dat", "x.dat", "-tex", "t/", "-mapgen", "g", "-metaserver", "m"});
  set_path();
  qx_settings_reset();
  const std::string reset = qx_startup_settings();
  run({});
  set_path();
  EXPECT_EQ(reset, qx_startup_settings());
}

struct switch_case {
  std::vector<std::string> args;
  int big_data, joystick, digi, midi, sfx, water, music, back, stop, check, auto_;
};

constexpr int D = -99;  // don't care

TEST_F(start_up_settings, switches_give_the_settings) {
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

TEST_F(start_up_settings, safe_turns_off_every_optional_part) {
  run({"-safe"});
  EXPECT_EQ(STARTUP_TEXTURE_STATE, 0);
  EXPECT_EQ(STARTUP_CUSTOM_STATE, 0);
  EXPECT_EQ(STARTUP_BACK_STATE, 0);
  run({"-c", "-capture", "-tombola"});
  EXPECT_EQ(STARTUP_ASM, 0);
  EXPECT_EQ(STARTUP_CAPTURE, 1);
  EXPECT_EQ(STARTUP_TOMBOLA, 1);
}

TEST_F(start_up_settings, paths) {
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

TEST_F(start_up_settings, metaserver_is_cut_to_its_buffer) {
  run({"-metaserver", "games.example.org:8053/"});
  EXPECT_STREQ(STARTUP_METASERVER, "games.example.org:8053/");
  run({"-metaserver", std::string(300, 'm')});
  EXPECT_EQ(std::strlen(STARTUP_METASERVER), 199u);
  run({"-metaserver"});
  EXPECT_STREQ(STARTUP_METASERVER, "127.0.0.1:8053/");
}

}  // namespace
