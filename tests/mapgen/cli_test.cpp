// The qxmapgen program itself: command-line cases with their exit code, both streams and the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/map_measure.h"

namespace fs = std::filesystem;

namespace {

// What one run of the program leaves behind. The code starts at -1, a value no shell exit status
// can have, so a run that never got as far as reporting its status matches no expected code.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Reads in binary so that map files can be compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own root directory. The program runs in root/work, while run keeps its
// captured streams and exit code in root itself, so files() sees just what the program wrote.
class MapGenProgram : public testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes gtest skip the test body. The directory should be an absolute
    // path, because run changes to the work directory before it starts the program.
    const char *build = std::getenv("QX_BUILD_DIR");
    ASSERT_NE(build, nullptr) << "QX_BUILD_DIR names the build directory";
    program = fs::path(build) / "qxmapgen";
    ASSERT_TRUE(fs::exists(program)) << program;
    root = fs::temp_directory_path() /
           ("qxmapgen_cli_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    work = root / "work";
    fs::create_directories(work);
  }
  void TearDown() override {
    // With the error code overload a failed removal does not throw, so a directory left behind
    // cannot fail a test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Runs the program in the work directory with no display; args are shell words, limits shell
  // commands run before it in the same shell.
  Result run(const std::string &args, const std::string &limits = "") {
    const fs::path out = root / "out", err = root / "err", code = root / "code";
    // The limits text is pasted straight in front of env, so it must end with its own semicolon.
    // The parentheses make a subshell: a trap or ulimit set there does not touch the echo that
    // stores the exit code. Paths are quoted, but args is not, so the shell splits it into words.
    std::string cmd = "cd '" + work.string() + "' && (" + limits + " env -u DISPLAY '" + program.string() + "' " + args +
                      " >'" + out.string() + "' 2>'" + err.string() + "'); echo $? >'" + code.string() + "'";
    Result r;
    // The status of the whole command is that of the final echo. Nonzero therefore means the shell
    // could not record a code, not that the program failed; the program's own status is read from
    // the code file.
    if (std::system(cmd.c_str()) != 0) return r;
    r.code = std::stoi(slurp(code));
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  // Directory order is unspecified, so comparing this list with a fixed one only works for a
  // single name or none.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(work)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path program, root, work;
};

// Every line of err is one of rand_num's warnings (small sections make them with some routines).
bool only_rand_num_warnings(const std::string &err) {
  std::istringstream in(err);
  // Text without any lines passes too: the warnings are allowed, not required. Calling rfind with
  // position 0 tests the start of the line only.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("for rand_num(", 0) != 0) return false;
  return true;
}

// The search resumes one character after the start of each match, so overlapping matches count:
// "aa" is found twice in "aaa".
int count_of(const std::string &text, const std::string &what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
  return n;
}

struct Case {
  const char *name;
  const char *args;
  int code;
  std::vector<std::string> out_has;  // texts standard output must hold
  const char *err;                   // standard error exactly, or null: nothing but rand_num's warnings
  const char *file;                  // the one file written, or null: no file at all
  // Expected pixel size, compared only when the written file ends in .bmp.
  int w, h;
};

// A macro rather than a constant, so that the compiler can join it to the string literal before it
// in the table.
#define USAGE "usage: qxmapgen [-o FILE.bmp|.pcx|.tga] [-s 0-5] [-g 0-9] [-f FUNCTION] [-l] [--help] [--version]\n"

TEST_F(MapGenProgram, CommandLineCases) {
  // Numbers out of range are clamped with a warning and still end with code 0: -s 7 becomes 5 and
  // gives 640x480. Letters count as 0 without a warning. For the size that is 128x95; for the grid
  // it means a random pick, so that row can look for the "Row/Col:" label but not for its numbers.
  const Case cases[] = {
      {"no arguments", "", 0, {"filename = qxmap.bmp\n", "Size:     320x240\n", "Function: (0) rand_func", "map-- qxmap.bmp\nmap-- qxmap.bmp\n"},
       nullptr, "qxmap.bmp", 320, 240},
      {"the game's form", "--out m1.bmp --size 2", 0, {"filename = m1.bmp\n", "Size:     256x190\n"}, nullptr, "m1.bmp", 256, 190},
      {"size too large", "-s 7 -f boxes -o a.bmp", 0, {"Size:     640x480\n"}, "map size too large using: 5\n", "a.bmp", 640, 480},
      {"size too small", "-s -3 -f boxes -o a.bmp", 0, {"Size:     128x95\n"}, "map size too small using: 0\n", "a.bmp", 128, 95},
      {"size beyond int", "--size 99999999999999999999 -f boxes -o a.bmp", 0, {"Size:     640x480\n"}, "map size too large using: 5\n", "a.bmp", 640, 480},
      {"size of letters", "-s abc -f boxes -o a.bmp", 0, {"Size:     128x95\n"}, "", "a.bmp", 128, 95},
      {"grid too small", "-g -1 -f boxes -o a.bmp", 0, {"Row/Col:  2/3\n"}, "map grid too small using: 1\n", "a.bmp", 320, 240},
      {"grid too large", "--grid 12 -f boxes -o a.bmp", 0, {"Row/Col:  18/26\n"}, "map grid too large using: 9\n", "a.bmp", 320, 240},
      {"grid beyond int", "-g -99999999999999999999 -f boxes -o a.bmp", 0, {"Row/Col:  2/3\n"}, "map grid too small using: 1\n", "a.bmp", 320, 240},
      {"grid of letters", "-g xyz -f boxes -o a.bmp", 0, {"Row/Col:  "}, "", "a.bmp", 320, 240},
      {"function by name", "--function worms -o a.bmp", 0, {"\t12)  worms\tRandom little worms.\n", "Function: (12) worms"}, nullptr, "a.bmp", 320, 240},
      {"function names are case-sensitive", "-f Worms -o a.bmp", 1, {}, "fatal error: can't find function: Worms\n", nullptr, 0, 0},
      {"-o without its file", "-s 2 -o", 1, {}, "fatal error: -o option without any file, need one more arg.\n", nullptr, 0, 0},
      {"--size without its value", "--size", 1, {}, "fatal error: --size option without any size, need one more arg.\n", nullptr, 0, 0},
      {"-g without its value", "-g", 1, {}, "fatal error: -g option without any value, need one more arg.\n", nullptr, 0, 0},
      {"-f without its name", "-f", 1, {}, "fatal error: -f option without any function, need one more arg.\n", nullptr, 0, 0},
      {"no short help", "-h -f boxes -o a.bmp", 1, {}, "error: unknown arg: -h\n" USAGE, nullptr, 0, 0},
      {"no short version", "-f boxes -v", 1, {}, "error: unknown arg: -v\n" USAGE, nullptr, 0, 0},
      {"unknown long option", "--frobnicate", 1, {}, "error: unknown arg: --frobnicate\n" USAGE, nullptr, 0, 0},
      {"the last output option counts", "-o a.bmp -f boxes --out b.bmp", 0, {"filename = b.bmp\n"}, "", "b.bmp", 320, 240},
      {"list stops at once", "--list -o a.bmp -f nothing", 0, {"Random map generating functions:\n 0)  rand_func\tPicks a random function.\n"}, "", nullptr, 0, 0},
      {"help", "--help -o a.bmp", 0, {"Ondrel Random Map Generator Version 0.0.1\n", "\nGrid Sizes (RxC):\n(0) Random  (1)2x3  "}, "", nullptr, 0, 0},
      {"version", "--version -o a.bmp", 0, {"Ondrel Random Map Generator Version 0.0.1\n"}, "", nullptr, 0, 0},
      {"unwritable place", "-f boxes -o missing/a.bmp", 1, {"map-- missing/a.bmp\n"}, "fatal error: can't write bitmap file: missing/a.bmp\n", nullptr, 0, 0},
      {"unknown file type", "-f boxes -o a.xyz", 1, {}, "fatal error: can't write a.xyz: the file name must end in .bmp, .pcx or .tga\n", nullptr, 0, 0},
      {"PCX", "-f boxes -o a.pcx", 0, {"map-- a.pcx\n"}, nullptr, "a.pcx", 320, 240},
      {"TGA", "-f boxes -o a.TGA", 0, {"map-- a.TGA\n"}, nullptr, "a.TGA", 320, 240},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Rows share one work directory, so a map from the row before would otherwise count as this
    // row's output.
    for (const auto &e : fs::directory_iterator(work)) fs::remove_all(e.path());
    Result r = run(c.args);
    EXPECT_EQ(r.code, c.code);
    for (const std::string &text : c.out_has) EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n---\n" << r.out;
    // An empty string demands silence, while null tolerates the rand_num warnings.
    if (c.err) {
      EXPECT_EQ(r.err, c.err);
    } else {
      EXPECT_TRUE(only_rand_num_warnings(r.err)) << r.err;
    }
    std::vector<std::string> written = files();
    if (c.file) {
      // Comparing the whole list catches a wrong name and an extra file alike. A failed ASSERT
      // leaves the test, so later rows do not run, whereas a failed EXPECT lets them go on.
      ASSERT_EQ(written, std::vector<std::string>{c.file});
      // PCX and TGA rows end here with only the file's name checked. The checks skipped below
      // concern failures and runs without a file, and every row that names a file expects code 0.
      if (fs::path(c.file).extension() != ".bmp") continue;
      BmpFile bmp = read_bmp((work / c.file).string());
      ASSERT_TRUE(bmp.ok) << bmp.why;
      EXPECT_EQ(bmp.cells.w, c.w);
      EXPECT_EQ(bmp.cells.h, c.h);
      EXPECT_TRUE(only_wall_and_free(bmp.cells));
    } else {
      // The message is built only on failure, when the list has a first element to show.
      EXPECT_TRUE(written.empty()) << written.front();
    }
    // A failing row that lists output texts is exempt: the unwritable place is announced on
    // standard output before the write fails.
    if (c.code != 0 && c.out_has.empty()) {
      EXPECT_EQ(r.out, "");
    }
    // The generator prints "map.filename" as it starts, so its absence shows that list, help and
    // version ended before any drawing.
    if (!c.file && c.code == 0) {
      EXPECT_EQ(r.out.find("map.filename"), std::string::npos) << "no map was to be made";
    }
    if (c.code != 0) {
      // A successful run prints the "map-- " line twice, before and after the write, so a second
      // one after a failure would claim a map that was not saved.
      EXPECT_LE(count_of(r.out, "map-- "), 1) << "a failure never ends on the success line";
    }
  }
}

TEST_F(MapGenProgram, ListHelpAndVersionTexts) {
  Result list = run("-l");
  EXPECT_EQ(list.code, 0);
  std::istringstream in(list.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One heading and the thirteen functions numbered 0 to 12.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Random map generating functions:");
  EXPECT_EQ(lines[13], "12)  worms\tRandom little worms.");

  Result version = run("--version");
  EXPECT_EQ(version.err, "");
  std::istringstream vin(version.out);
  int count = 0;
  for (std::string line; std::getline(vin, line);) count++;
  EXPECT_EQ(count, 3);

  Result help = run("--help");
  // Help must open with exactly what --version prints. Taking that part from the real output
  // leaves the version text in one place, and only the rest is spelled out here.
  EXPECT_EQ(help.out.substr(0, version.out.size()), version.out);
  EXPECT_EQ(help.out.substr(version.out.size()),
            "\n"
            "-o    --out       <filename>        Save bitmap to <filename>.    [qxmap.bmp]\n"
            "-s    --size      <0-5>             Bitmap size.                  [3]\n"
            "-g    --grid      <0-9>             Map Grid Size                 [0]\n"
            "\n"
            "-f    --function  <function_name>   Which function to use.        [rand_func]\n"
            "-l    --list                        List all functions.\n"
            "\n"
            "      --help                        Print this help.\n"
            "      --version                     Print Version.\n"
            "\nMap Sizes (WxH):\n"
            "(0)128x95  (1)160x120  (2)256x190  (3)320x240  (4)512x380  (5)640x480  \n"
            "\nGrid Sizes (RxC):\n"
            "(0) Random  (1)2x3  (2)4x6  (3)6x9  (4)8x12  (5)10x15  (6)12x18  (7)14x21  \n"
            "(8)16x24  (9)18x26  \n");
}

// A successful run's output: every progress line in order, nothing on standard error.
TEST_F(MapGenProgram, ProgressGoesToStandardOutput) {
  // Size 0 with grid 1 is 128x95 in 2 rows and 3 columns, which gives the section of 128/3 =
  // 42.666668 by 95/2 = 47.5 expected below.
  Result r = run("-f circuit -g 1 -s 0 -o c.bmp");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  const char *order[] = {"filename = c.bmp\n", "map.filename = c.bmp\n", "Generating random map using:\n\t 5)  circuit\t",
                         "Name:     c.bmp\n", "Section:  42.666668x47.500000\n", "FRONT: 0, 0 ---- 1, 0\n",
                         "row == 1, count[1] = 3\n", "Name:     c.bmp\n", "map-- c.bmp\nmap-- c.bmp\n"};
  std::size_t at = 0;
  for (const char *text : order) {
    std::size_t p = r.out.find(text, at);
    ASSERT_NE(p, std::string::npos) << text << "\n---\n" << r.out;
    // Moving past the start of the match makes a repeated text, such as the second "Name:" line,
    // count only when it appears again further on.
    at = p + 1;
  }
}

// Names the program takes are written as given, however short or long: the temporary name beside
// the file keeps the extension and fits wherever the name itself does (255 bytes at most).
TEST_F(MapGenProgram, EveryNameItTakesIsWritten) {
  fs::create_directories(work / "d");
  const std::string longest(251, 'n');
  const struct {
    const char *what;
    std::string name;
  } names[] = {
      {"only an extension", ".bmp"},
      {"only an extension, in a folder", "d/.bmp"},
      {"only an extension, PCX", ".pcx"},
      {"249 characters", std::string(245, 'n') + ".bmp"},
      {"255 characters, in a folder", "d/" + longest + ".tga"},
  };
  for (const auto &n : names) {
    SCOPED_TRACE(n.what);
    Result r = run("-f boxes -s 0 -o '" + n.name + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(work / n.name));
    std::vector<std::string> left;
    for (const auto &e : fs::recursive_directory_iterator(work))
      if (e.is_regular_file()) left.push_back(fs::relative(e.path(), work).string());
    EXPECT_EQ(left, std::vector<std::string>{n.name}) << "nothing else is left beside it";
    fs::remove(work / n.name);
  }
}

// Runs that follow each other at once draw maps of their own.
TEST_F(MapGenProgram, QuickRunsDrawDifferentMaps) {
  std::vector<std::string> maps;
  for (const char *name : {"a.bmp", "b.bmp", "c.bmp"}) {
    ASSERT_EQ(run(std::string("-f worms -s 0 -g 1 -o ") + name).code, 0);
    maps.push_back(slurp(work / name));
  }
  EXPECT_NE(maps[0], maps[1]);
  EXPECT_NE(maps[1], maps[2]);
  EXPECT_NE(maps[0], maps[2]);
}

// A disk that fills up while the map is written (here: a file size limit of 10 KiB) leaves the
// good map that was there whole, and no part file: the program says so and ends with code 1.
TEST_F(MapGenProgram, AFullDiskKeepsTheOldMap) {
  ASSERT_EQ(run("-f boxes -s 0 -o m.bmp").code, 0);
  const std::string good = slurp(work / "m.bmp");
  // The old map must be larger than the limit, so that a file cut off at 10240 bytes can never
  // equal it.
  ASSERT_GT(good.size(), 10240u);
  // The shell counts ulimit -f in blocks of 512 bytes, so 20 blocks are 10240 bytes, far below the
  // 76800 pixels of a 320x240 map. Ignoring XFSZ is inherited by the program: its write then fails
  // with an error it can report, where the signal would have killed it.
  Result r = run("-f boxes -s 3 -o m.bmp", "trap '' XFSZ; ulimit -f 20;");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "fatal error: can't write bitmap file: m.bmp\n");
  EXPECT_EQ(slurp(work / "m.bmp"), good);
  EXPECT_EQ(files(), std::vector<std::string>{"m.bmp"});
}

}  // namespace
