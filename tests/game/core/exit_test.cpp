#include "game/core/exit.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "tests/support/core_util.h"
#include "tests/support/startup_util.h"

namespace {

namespace fs = std::filesystem;

// Takes a plain function pointer, so a lambda with captures does not fit. GoogleTest allows one
// capture of standard output at a time, so fn must not start another.
std::string captured(void (*fn)()) {
  testing::internal::CaptureStdout();
  fn();
  return testing::internal::GetCapturedStdout();
}

// The text holds the build date and time, so the exit cases get their expected text by calling
// this function instead of spelling it out.
std::string legal_block(const char *tag) {
  testing::internal::CaptureStdout();
  qx_basicopt_legal_info(tag);
  return testing::internal::GetCapturedStdout();
}

// The command lines ("qx -switch value") that a message tells the user to try, in its order.
std::vector<std::string> advised_commands(const std::string &message) {
  std::vector<std::string> found;
  const std::regex quoted("\"qx ([^\"]*)\"");
  for (std::sregex_iterator i(message.begin(), message.end(), quoted), end; i != end; ++i) found.push_back((*i)[1]);
  return found;
}

// Runs the switches of a command line ("-mem 16") through the start-up settings; the line
// stays while the parsed options point into it.
void start_with(const std::string &command) {
  static qx_command_line line;
  std::vector<std::string> words;
  std::istringstream in(command);
  for (std::string w; in >> w;) words.push_back(w);
  qx_settings_reset();
  line.read(words);
  set_startup();
}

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
  // An assertion that stops the case, because the indexing below would run past a shorter vector.
  ASSERT_EQ(lines.size(), 22u);
  for (int empty : {0, 2, 5, 10, 15, 19}) EXPECT_EQ(lines[empty], "") << empty;
  EXPECT_EQ(lines[4].rfind("Copyright", 0), 0u);
}

// The sizes that the memory advice names are the command line's: its default, and the bounds
// of what -mem takes (a size past either end is brought to it).
TEST(memory_advice, names_the_default_size_and_sizes_that_mem_takes) {
  const std::string advice = captured(disp_common_memory_message);
  std::smatch m;
  ASSERT_TRUE(
      std::regex_search(advice, m, std::regex("'n' can range from ([0-9]+) to ([0-9]+), default is ([0-9]+)\\.")));
  start_with("");
  EXPECT_EQ(STARTUP_BIG_DATA, std::stoi(m[3]));
  for (int i : {1, 2}) {
    start_with("-mem " + m[i].str());
    EXPECT_EQ(STARTUP_BIG_DATA, std::stoi(m[i]));
  }
  start_with("-mem 0");
  EXPECT_EQ(STARTUP_BIG_DATA, std::stoi(m[1]));
  start_with("-mem 100000");
  EXPECT_EQ(STARTUP_BIG_DATA, std::stoi(m[2]));
  qx_cmdline_reset();
  qx_settings_reset();
}

TEST(display_success, ends_the_line) {
  testing::internal::CaptureStdout();
  // The flag that selects the text is also the return value, so a caller can print and pass on a
  // result in one call.
  EXPECT_EQ(display_success(1), 1);
  EXPECT_EQ(display_success(0), 0);
  EXPECT_EQ(display_success_driver("X11 window"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " - success!\n - failed...\n (driver=\"X11 window\") - success!\n");
}

// Exits run in a child whose output goes to a file; standard input is no terminal there, so
// the key wait must return at once.
struct exit_routine : ::testing::Test {
  // Must stay above out, whose initializer calls dir.file: members are initialized in the order of
  // their declaration.
  qx_temp_dir dir;
  std::string out = dir.file("out.txt");
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  void expect_exit(int code) {
    // Both freopen calls happen in the child, so the parent keeps its own standard output and
    // input.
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
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
  std::snprintf(STARTUP_DAT_PATH, QX_PATH_SIZE, "%s", "data/qx.dat");
  // Codes 2 to 4 go on with the memory advice.
  const std::string advice = captured(disp_common_memory_message);
  const std::pair<int, std::string> blocks[] = {
      {1,
       "An error occured during the init process.\n\nTry \"qx -silent\" to disable sound management.\n"
       "Try \"qx -nojoy\" to disable joystick control.\n\n"
       "Try to delete the \"data/qxdos.cfg\" file and restart Ondrel.\n"},
      {2, "Ondrel is running short of memory for its bitmaps.\n\n" + advice},
      {3, "Ondrel was unable to allocate memory for its calculus.\n\n" + advice},
      {4, "Ondrel was unable to load its datafile.\n\nPlease first check that \"data/qx.dat\" exists.\n\n" + advice},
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

// Each "qx ..." that a failure's message tells the user to try is a command line the game takes:
// it changes the start-up settings.
TEST_F(exit_routine, the_switches_a_message_advises_are_taken) {
  start_with("");
  const std::string plain = qx_startup_settings();
  for (int code = 1; code <= 5; code++) {
    SCOPED_TRACE(code);
    expect_exit(code);
    const std::vector<std::string> commands = advised_commands(qx_read_file(out));
    EXPECT_FALSE(commands.empty());
    for (std::string command : commands) {
      SCOPED_TRACE(command);
      command = std::regex_replace(command, std::regex(" n$"), " 16");
      start_with(command);
      EXPECT_NE(qx_startup_settings(), plain);
    }
  }
  qx_cmdline_reset();
  qx_settings_reset();
}

TEST_F(exit_routine, the_paths_in_the_messages_are_the_current_ones) {
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "my/own.cfg");
  expect_exit(1);
  EXPECT_NE(qx_read_file(out).find("Try to delete the \"my/own.cfg\" file and restart Ondrel.\n"),
            std::string::npos);
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
}

TEST_F(exit_routine, a_normal_end_thanks_the_player) {
  // Code 0 has no message block and no leading newline: the output starts directly with the legal
  // text.
  expect_exit(0);
  EXPECT_EQ(qx_read_file(out),
            legal_block("Ondrel by Brakka") + "\nThanks for playing Ondrel, I hope you enjoyed it!\n");
}

TEST_F(exit_routine, once_the_library_runs_the_configuration_is_saved) {
  const std::string cfg = dir.file("saved.cfg");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", cfg.c_str());
  // Comes before the child sets CONFIG_GFX_GAME, since loading the defaults later could overwrite
  // the 3 that is looked for in the saved file.
  load_default_options();
  // The flag and the value 3 are set in the child only. The parent's copies stay as they were, so
  // the 3 can reach the file only through the save during the exit.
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
  // rfind with position 0 tests for a prefix: the line about leaving Allegro comes before the
  // block for code 6.
  EXPECT_EQ(qx_read_file(out).rfind("\nLeaving Allegro (https://liballeg.org/)\n\nUnable to set up", 0), 0u);
  const std::string saved = qx_read_file(cfg);
  EXPECT_NE(saved.find("DUMMY = 5003000"), std::string::npos);
  EXPECT_NE(saved.find("GFX_GAME = 3"), std::string::npos);
  // The mask keeps the nine permission bits and the set-id and sticky bits, so the comparison is
  // exact: mode 0600, with nothing for group or others.
  EXPECT_EQ(fs::status(cfg).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(create_bitmap, gives_a_memory_bitmap_of_that_size) {
  qx_test_allegro_none();
  BITMAP *b = my_create_bitmap(512, 1024);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->w, 512);
  EXPECT_EQ(b->h, 1024);
  destroy_bitmap(b);
}

TEST(exit_steps, run_in_stage_order_and_once_each) {
  // Static, so that the lambdas can use it without a capture and still convert to plain function
  // pointers.
  static std::string heard;
  qx_test_allegro_none();
  qx_exit_reset();
  heard.clear();
  auto a = [] { heard += "a"; };
  auto b = [] { heard += "b"; };
  auto c = [] { heard += "c"; };
  // Registered with the last stage first, so the expected order can come only from the stages and
  // not from the order of these calls.
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_LIBRARY, c));
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, b));
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_BEFORE_TEXT_MODE, a));
  // The same function may stand in two stages; a repeat is dropped only within one stage, and
  // still reports success.
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, a));
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, b));  // already there: runs once
  EXPECT_FALSE(qx_exit_add_step(QX_EXIT_STAGES, a));
  EXPECT_FALSE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, nullptr));
  qx_temp_dir dir;
  const std::string out = dir.file("out.txt");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", dir.file("steps.cfg").c_str());
  // The parent cannot see the child's copy of heard, so an atexit handler prints it to the
  // redirected output. The handler is registered after heard was constructed and therefore runs
  // before heard is destroyed.
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        QX_INIT_ALLEGRO_OK = 1;
        std::atexit([] { std::fputs(("steps " + heard + "\n").c_str(), stdout); });
        my_exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  std::snprintf(STARTUP_CFG_PATH, QX_PATH_SIZE, "%s", "data/qxdos.cfg");
  // "a" before text mode, then "b" and "a" after the save in the order they were added, then "c"
  // after the library, gives "abac".
  EXPECT_NE(qx_read_file(out).find("steps abac\n"), std::string::npos) << qx_read_file(out);
  qx_exit_reset();
}

int step_runs[9];
// Each N makes a function of its own. A stage keeps a given function once, so adding one pointer
// nine times would never fill it.
template <int N>
void counted_step() {
  ++step_runs[N];
}

TEST(exit_steps, a_stage_holds_eight) {
  qx_exit_reset();
  void (*const steps[9])() = {counted_step<0>, counted_step<1>, counted_step<2>, counted_step<3>, counted_step<4>,
                              counted_step<5>, counted_step<6>, counted_step<7>, counted_step<8>};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, steps[i])) << i;
  EXPECT_FALSE(qx_exit_add_step(QX_EXIT_AFTER_SAVE, steps[8]));
  // The function refused by the full stage fits into another one: the limit of eight counts per
  // stage.
  EXPECT_TRUE(qx_exit_add_step(QX_EXIT_AFTER_LIBRARY, steps[8]));
  qx_exit_reset();
}

}  // namespace
