#include "game/app/startup.h"
#include "game/core/exit.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "game/core/config.h"
#include "game/core/log.h"
#include "game/net/sock.h"
#include "tests/support/core_util.h"
#include "tests/support/startup_util.h"

namespace {

namespace fs = std::filesystem;

std::string legal_block(const char *tag) {
  testing::internal::CaptureStdout();
  qx_basicopt_legal_info(tag);
  return testing::internal::GetCapturedStdout();
}

struct prepass : ::testing::Test {
  qx_command_line line;
  int run(std::vector<std::string> a, std::string *out) {
    line.read(std::move(a));
    testing::internal::CaptureStdout();
    const int r = qx_basicopt_process("Tag");
    *out = testing::internal::GetCapturedStdout();
    return r;
  }
};

TEST_F(prepass, version_and_help_stop_the_run) {
  // Built before the first run because googletest allows only one stdout capture at a time.
  const std::string help =
      legal_block("Tag") + "\nDocumentation is available in HTML, ascii text, PostScript, PDF... Read it 8-)\n";
  // The last two rows show that the version comes before the help whatever the switch order.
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
  // Both flags start at the opposite of what the switches must leave, so the checks below prove a
  // change.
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

// The program itself, run from an empty directory: the pre-pass answers and nothing is written.
struct program_case {
  const char *args;
  int code;
  // Output is matched by its start and end, so the build-dependent text after "compiled on" is
  // left unchecked.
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
  };
  for (const program_case &c : cases) {
    SCOPED_TRACE(c.args);
    qx_temp_dir dir;
    // With data present, a log could be created there, so its absence below means none was
    // written.
    fs::create_directory(dir.path / "data");
    const std::string cmd = "cd '" + dir.path.string() + "' && '" + qx + "' " + c.args +
                            " >out.txt 2>err.txt </dev/null";
    // The low seven bits of the wait status hold a signal number and the next byte the exit code:
    // 256 means no signal, code 1.
    const int status = std::system(cmd.c_str());
    ASSERT_EQ(status & 0x7f, 0) << "killed by a signal";
    EXPECT_EQ((status >> 8) & 0xff, c.code);
    const std::string out = qx_read_file(dir.file("out.txt"));
    const std::string err = qx_read_file(dir.file("err.txt"));
    EXPECT_EQ(out.rfind(c.out_start, 0), 0u) << out;
    const std::string end = c.out_end;
    // The size test comes first because the unsigned subtraction would wrap on output shorter than
    // the ending.
    EXPECT_TRUE(out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) << out;
    EXPECT_NE(err.find(c.err), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.path / "data" / "qxdos.log"));
    EXPECT_FALSE(fs::exists(dir.path / "qxlog.txt"));
    EXPECT_FALSE(fs::exists(dir.path / "data" / "qxdos.cfg"));
  }
}

TEST(qx_program, no_display_ends_with_code_1_and_saves_nothing) {
  const char *build = std::getenv("QX_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
  qx_temp_dir dir;
  fs::create_directory(dir.path / "data");
  // Removing DISPLAY from the child's environment makes the library's start fail, even on a
  // desktop.
  const std::string cmd = "cd '" + dir.path.string() + "' && env -u DISPLAY '" + build +
                          "/qx' -silent >out.txt 2>err.txt </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_EQ(status & 0x7f, 0) << "killed by a signal";
  EXPECT_EQ((status >> 8) & 0xff, 1);
  const std::string out = qx_read_file(dir.file("out.txt"));
  EXPECT_EQ(out.rfind("Starting Allegro (https://liballeg.org/) - failed...\n\n\nAn error occured during the init "
                      "process.\n", 0),
            0u)
      << out;
  EXPECT_NE(out.find("Try to delete the \"data/qxdos.cfg\" file and restart Ondrel.\n"), std::string::npos);
  EXPECT_NE(out.find("Thanks for trying to play, sorry about the trouble Ondrel is causing you.\n"), std::string::npos);
  EXPECT_EQ(out.find("Leaving Allegro"), std::string::npos);
  // The log must repeat standard output byte for byte, failure text included.
  EXPECT_EQ(qx_read_file(dir.file("data/qxdos.log")), out);
  EXPECT_FALSE(fs::exists(dir.path / "data" / "qxdos.cfg"));
}

}  // namespace
