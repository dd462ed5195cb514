/*
 * Compares, mostly word for word, what the program prints and returns at its start and at its end.
 * The early switch handling and the small printing helpers run in the test process with standard
 * output captured. Exits run in child processes that write to a file, since my_exit ends the
 * process, and the last test starts the built program through a shell. The paths, log flags and
 * options are globals shared by the tests, so several tests put back a value after changing one.
 */
#include "game/startup.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "game/cmdline.h"
#include "game/config.h"
#include "game/log.h"
#include "tests/game/core_util.h"

namespace {

namespace fs = std::filesystem;

std::string captured(void (*fn)()) {
  testing::internal::CaptureStdout();
  fn();
  return testing::internal::GetCapturedStdout();
}

// Also serves as expected text in later tests: the build stamp varies, so they ask the program for
// the block instead of spelling it out.
std::string legal_block(const char *tag) {
  testing::internal::CaptureStdout();
  qx_basicopt_legal_info(tag);
  return testing::internal::GetCapturedStdout();
}

const std::string MEMORY_ADVICE =
    "Try \"qx -auto\" if you don't want to waste your time.\n"
    "\n"
    "Try \"qx -mem n\" where 'n' is the number of Mb to be allocated by Ondrel\n"
    "to do all his calculus. The lower it is, the safer it is in general, but you\n"
    "won't be able to play with all the levels if 'n' is too small.\n"
    "'n' can range from 1 to 32, default is 8.\n"
    "\n"
    "If you run Ondrel from Windows, try and give it more DPMI memory.\n"
    "\n"
    "Try \"qx -noback\" to skip background image loading.\n"
    "Try \"qx -notex\" to skip texture loading.\n"
    "Try \"qx -nowater\" to skip water sounds loading.\n"
    "Try \"qx -nosfx\" to skip sound fx loading.\n"
    "\n"
    "Try \"qx -nice\" if \"qx -auto\" doesn't work correctly.\n"
    "Try \"qx -safe\" if nothing else works.\n";

TEST(legal_block, tag_version_and_build_stamp) {
  const std::string text = legal_block("Some tag");
  // The build date as "Nov  9 2025" and the time as "21:46:58".
  EXPECT_TRUE(std::regex_search(
      text, std::regex("^\nSome tag\n\nv5\\.6\\.5 compiled on [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} at "
                       "[0-9]{2}:[0-9]{2}:[0-9]{2}\n")))
      << text;
  // Three paragraphs of licence, each followed by an empty line, then home page and contact.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 22u);
  for (int empty : {0, 2, 5, 10, 15, 19}) EXPECT_EQ(lines[empty], "") << empty;
  EXPECT_EQ(lines[4].rfind("Copyright", 0), 0u);
}

TEST(memory_advice, text) { EXPECT_EQ(captured(disp_common_memory_message), MEMORY_ADVICE); }

// Both helpers finish a line begun elsewhere and hand back the success flag, so a caller can print
// and return in one step.
TEST(display_success, ends_the_line) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(display_success(1), 1);
  EXPECT_EQ(display_success(0), 0);
  EXPECT_EQ(display_success_driver("X11 window"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " - success!\n - failed...\n (driver=\"X11 window\") - success!\n");
}

struct prepass : ::testing::Test {
  std::vector<std::string> args;
  // Points into the strings of args, so it is rebuilt after args is complete; both are members so
  // that the pointers stay valid after run() returns.
  std::vector<char *> argv;
  int run(std::vector<std::string> a, std::string *out) {
    args = std::move(a);
    args.insert(args.begin(), "qx");
    argv.clear();
    for (std::string &s : args) argv.push_back(s.data());
    read_command_line(static_cast<int>(argv.size()), argv.data());
    testing::internal::CaptureStdout();
    // 0 means that the run is to stop here, 1 that the start goes on.
    const int r = qx_basicopt_process("Tag");
    *out = testing::internal::GetCapturedStdout();
    return r;
  }
};

// The version comes before the help whatever the order of the switches, and -mem adds no output.
TEST_F(prepass, version_and_help_stop_the_run) {
  const std::string help =
      legal_block("Tag") + "\nDocumentation is available in HTML, ascii text, PostScript, PDF... Read it 8-)\n";
  const std::pair<std::vector<std::string>, std::string> stops[] = {
      {{"-v"}, "5.6.5\n"},          {{"--version"}, "5.6.5\n"}, {{"/v"}, "5.6.5\n"},
      {{"-h"}, help},               {{"--help"}, help},         {{"-?"}, help},
      {{"-h", "-v"}, "5.6.5\n" + help}, {{"-v", "-h", "-mem", "4"}, "5.6.5\n" + help},
  };
  for (const auto &[a, want] : stops) {
    std::string out;
    EXPECT_EQ(run(a, &out), 0) << a[0];
    EXPECT_EQ(out, want) << a[0];
  }
}

TEST_F(prepass, other_switches_go_on_quietly) {
  std::string out;
  // Both flags start opposite to what the switches set, so the checks prove a change.
  QX_SOCK_LOG = 0;
  QX_LOG_BEEP = 1;
  EXPECT_EQ(run({"-netlog", "-nobeep", "-mem", "4"}, &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(QX_SOCK_LOG, 1);
  EXPECT_EQ(QX_LOG_BEEP, 0);
  EXPECT_EQ(run({}, &out), 1);
  QX_SOCK_LOG = 0;
  QX_LOG_BEEP = 1;
}

// Exits run in a child whose output goes to a file; standard input is no terminal there, so
// the key wait must return at once.
struct exit_routine : ::testing::Test {
  qx_temp_dir dir;
  // Uses dir, so it has to be declared after it: members are initialised in order of declaration.
  std::string out = dir.file("out.txt");
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  // EXPECT_EXIT runs the block in a child process, so changes made there to globals are lost and
  // the results come back through the exit code and the file. Opening with "w" empties the file,
  // so each run leaves just its own text.
  void expect_exit(int code) {
    EXPECT_EXIT(
        {
          std::freopen(out.c_str(), "w", stdout);
          std::freopen("/dev/null", "r", stdin);
          my_exit(code);
        },
        ::testing::ExitedWithCode(code), "");
  }
};

TEST_F(exit_routine, message_blocks_of_the_failure_codes) {
  // Set in the parent before the child starts, which inherits them; the blocks for codes 1 and 4
  // quote these two paths.
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
  std::snprintf(STARTUP_DAT_PATH, QX_PATH_SIZE, "%s", "data/qx.dat");
  const std::pair<int, std::string> blocks[] = {
      {1,
       "An error occured during the init process.\n\nTry \"qx -silent\" to disable sound management.\n"
       "Try \"qx -nojoy\" to disable joystick control.\n\n"
       "Try to delete the \"data/qxdos.cfg\" file and restart Ondrel.\n"},
      {2, "Ondrel is running short of memory for its bitmaps.\n\n" + MEMORY_ADVICE},
      {3, "Ondrel was unable to allocate memory for its calculus.\n\n" + MEMORY_ADVICE},
      {4, "Ondrel was unable to load its datafile.\n\nPlease first check that \"data/qx.dat\" exists.\n\n" +
              MEMORY_ADVICE},
      {5,
       "Ondrel was unable to load your custom maps.\n\nThis can happen when:\n\n"
       "The path is wrong, use \"qx -tex path\" or \"qx -map path\".\n"
       "Your bitmaps are not correct, just change them.\nYou don't have enough memory.\n"},
      {6,
       "Unable to set up a graphic mode.\n\nOndrel _needs_ to set up a graphic mode.\n"
       "Please check that your config is supported by Allegro.\n"},
  };
  const std::string farewell = "\n\n\n" + legal_block("Ondrel by Brakka") +
                               "\nThanks for trying to play, sorry about the trouble Ondrel is causing you.\n";
  for (const auto &[code, block] : blocks) {
    SCOPED_TRACE(code);
    expect_exit(code);
    EXPECT_EQ(qx_read_file(out), "\n" + block + farewell);
  }
}

TEST_F(exit_routine, the_paths_in_the_messages_are_the_current_ones) {
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "my/own.cfg");
  expect_exit(1);
  EXPECT_NE(qx_read_file(out).find("Try to delete the \"my/own.cfg\" file and restart Ondrel.\n"),
            std::string::npos);
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
}

TEST_F(exit_routine, a_normal_end_thanks_the_player) {
  expect_exit(0);
  EXPECT_EQ(qx_read_file(out),
            legal_block("Ondrel by Brakka") + "\nThanks for playing Ondrel, I hope you enjoyed it!\n");
}

TEST_F(exit_routine, once_the_library_runs_the_configuration_is_saved) {
  const std::string cfg = dir.file("saved.cfg");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", cfg.c_str());
  load_default_options();
  // The library flag and the graphics setting are changed inside the child only, so the later
  // tests do not see them. The setting is changed after the defaults were loaded, because the file
  // is expected to hold the values in force at the exit.
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        std::freopen("/dev/null", "r", stdin);
        QX_INIT_ALLEGRO_OK = 1;
        CONFIG_GFX_GAME = 3;
        my_exit(6);
      },
      ::testing::ExitedWithCode(6), "");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
  EXPECT_EQ(qx_read_file(out).rfind("\nLeaving Allegro (https://liballeg.org/)\n\nUnable to set up", 0), 0u);
  const std::string saved = qx_read_file(cfg);
  EXPECT_NE(saved.find("DUMMY = 5003000"), std::string::npos);
  EXPECT_NE(saved.find("GFX_GAME = 3"), std::string::npos);
  // The mask keeps the nine permission bits, which must be exactly 0600: group and others get no
  // access to the file.
  EXPECT_EQ(fs::status(cfg).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(create_bitmap, gives_a_memory_bitmap_of_that_size) {
  qx_test_allegro_none();
  // Unequal sides show up a swap of width and height.
  BITMAP *b = my_create_bitmap(512, 1024);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->w, 512);
  EXPECT_EQ(b->h, 1024);
  destroy_bitmap(b);
}

// The program itself, run from an empty directory: the pre-pass answers and nothing is written.
struct program_case {
  const char *args;
  int code;
  // Only the start and the end of the output are given, because the build stamp between them
  // varies.
  const char *out_start, *out_end, *err;
};

TEST(qx_program, version_and_help_without_a_log_file) {
  const char *build = std::getenv("QX_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
  const std::string qx = std::string(build) + "/qx";
  ASSERT_TRUE(fs::exists(qx));
  const std::string doc = "Documentation is available in HTML, ascii text, PostScript, PDF... Read it 8-)\n";
  const program_case cases[] = {
      {"-v", 0, "5.6.5\n", "5.6.5\n", ""},
      {"-v -h", 0, "5.6.5\n\nOndrel - a unique multiplayer wargame\n\nv5.6.5 compiled on ", doc.c_str(), ""},
      {"--help", 0, "\nOndrel - a unique multiplayer wargame\n", doc.c_str(), ""},
      {"", 1, "", "", "cannot start the game yet"},
      {"-mem 4 -silent", 1, "", "", "cannot start the game yet"},
  };
  for (const program_case &c : cases) {
    SCOPED_TRACE(c.args);
    qx_temp_dir dir;
    // Without this directory a missing log or configuration file would prove little, as it might
    // simply have failed to be created.
    fs::create_directory(dir.path / "data");
    // The paths are quoted but the arguments are not, so that the shell splits "-mem 4 -silent"
    // into three words.
    const std::string cmd = "cd '" + dir.path.string() + "' && '" + qx + "' " + c.args +
                            " >out.txt 2>err.txt </dev/null";
    const int status = std::system(cmd.c_str());
    // The wait status holds a signal number in its low 7 bits and the exit code in the next byte:
    // 256 gives signal 0 and code 256 >> 8 = 1.
    ASSERT_EQ(status & 0x7f, 0) << "killed by a signal";
    EXPECT_EQ((status >> 8) & 0xff, c.code);
    const std::string out = qx_read_file(dir.file("out.txt"));
    const std::string err = qx_read_file(dir.file("err.txt"));
    EXPECT_EQ(out.rfind(c.out_start, 0), 0u) << out;
    const std::string end = c.out_end;
    // The size check comes first, since a longer expected end would make the start position wrap
    // round and compare() throw.
    EXPECT_TRUE(out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) << out;
    EXPECT_NE(err.find(c.err), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.path / "data" / "qxdos.log"));
    EXPECT_FALSE(fs::exists(dir.path / "qxlog.txt"));
    EXPECT_FALSE(fs::exists(dir.path / "data" / "qxdos.cfg"));
  }
}

}  // namespace
