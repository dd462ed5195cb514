#include "game/core/cmdline.h"

#include <cstring>
#include <string>
#include <vector>

#include "game/core/settings.h"
#include "tests/support/core_util.h"
#include "tests/support/startup_util.h"

namespace {

struct command_line : ::testing::Test {
  qx_command_line line;
  static void SetUpTestSuite() { qx_test_allegro_none(); }
  void run(std::vector<std::string> a, bool apply = true) {
    qx_cmdline_reset();
    qx_settings_reset();
    line.read(std::move(a));
    if (apply) set_startup();
  }
  void TearDown() override {
    qx_cmdline_reset();
    qx_settings_reset();
  }
};

TEST_F(command_line, splitting_names_and_values) {
  // Only one dash is taken off, so --help is stored as "-help". foo follows no option and is
  // dropped, bar becomes the value of nojoy, and -5 becomes an option named 5 instead of the value
  // of mem.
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
  // A missing option reads like one without a value, "" or 0; only exist_argument() tells the two
  // apart.
  EXPECT_STREQ(get_argument_str("missing"), "");
  EXPECT_EQ(get_argument_int("missing"), 0);
}

TEST_F(command_line, the_reset_forgets_every_option) {
  run({"-safe", "-dat", "x.dat"}, false);
  qx_cmdline_reset();
  EXPECT_EQ(exist_argument("safe"), 0);
  EXPECT_STREQ(get_argument_str("dat"), "");
}

TEST_F(command_line, numbers_read_like_atoi_without_overflow) {
  // Reading stops at the first character that is no digit, and 2147483648, one more than an int
  // holds, gives 2147483647 instead of wrapping.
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
  // The two lookups look at different entries here: the text comes from the first -dat, which has
  // no value, while exist_argument_value() also finds the second.
  run({"-dat", "-dat", "second.dat"});
  EXPECT_STREQ(get_argument_str("dat"), "");
  EXPECT_EQ(exist_argument_value("dat"), 1);
  // An empty first value never empties a path.
  EXPECT_STREQ(STARTUP_DAT_PATH, "data/qx.dat");
}

TEST_F(command_line, at_most_256_options) {
  std::vector<std::string> a;
  // Fills the table with -x0 to -x255, so -nojoy is the 257th option and is dropped: the joystick
  // stays on.
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++) a.push_back("-x" + std::to_string(i));
  a.push_back("-nojoy");
  run(a);
  EXPECT_EQ(exist_argument("x255"), 1);
  EXPECT_EQ(exist_argument("nojoy"), 0);
  EXPECT_EQ(STARTUP_JOYSTICK_ON, 1);
}

TEST(system_name, file_name_without_directories_and_extension) {
  // The name runs from the last slash of either kind to the first dot after it, so "a.b.c" gives
  // "a" and "dir/" gives an empty name.
  const std::pair<std::string, const char *> cases[] = {
      {"custom/map/castle.bmp", "castle"}, {"a.b.c", "a"},       {"dir\\sub\\name.pcx", "name"},
      {"dir\\x/y.bmp", "y"},               {"plain", "plain"},    {"dir/", ""},
      {"", ""},                            {std::string(1200, 'n'), nullptr}};
  for (const auto &[path, want] : cases) {
    const char *got = qx_path_get_system_name(path.c_str());
    // A null entry marks the 1200-character name, of which only the length is checked.
    if (want) {
      EXPECT_STREQ(got, want) << path;
    } else {
      EXPECT_EQ(std::strlen(got), 999u);
    }
  }
}

}  // namespace
