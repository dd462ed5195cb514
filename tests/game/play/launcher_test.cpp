// The generator launcher with fake generators (shell scripts that record what they were given) and
// with the real qxmapgen.
#include "game/play/launcher.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/exit.h"
#include "game/data/datcheck.h"
#include "game/data/map.h"
#include "tests/support/data_util.h"

namespace {

namespace fs = std::filesystem;

// A final newline adds no empty entry and an empty text gives none, so the tests can compare exact
// line counts of records and logs.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Each test gets its own temporary directory with sample pictures. A test writes a script with
// generator(), selects it with use() and runs the launcher with generate(); the script's record
// file then tells what the launcher passed and prepared.
class Launcher : public ::testing::Test {
 protected:
  qx_temp_dir root;
  fs::path gens;  // where the fake generators live: a blank and a ';' in the path
  std::string record, pid_file;

  void SetUp() override {
    qx_data_test_init();
    qx_random_reset();
    gens = root.path / "fake gen; dir";
    fs::create_directory(gens);
    record = root.file("record");
    pid_file = root.file("pid");
    // The generator's own colours: 0 wall, 255 free.
    PALETTE pal;
    // Allegro's palette components run from 0 to 63, so index 255 becomes 255 / 4 = 63, full
    // white, and index 0 stays black.
    for (int i = 0; i < 256; i++) pal[i].r = pal[i].g = pal[i].b = static_cast<unsigned char>(i / 4);
    save(root.file("a.bmp"), 60, 60, pal);
    save(root.file("b.bmp"), 80, 50, pal);
    save(root.file("white.bmp"), 0, 0, pal);
  }
  void TearDown() override {
    std::memset(STARTUP_GEN_PATH, 0, QX_PATH_SIZE);
    qx_random_reset();
    EXPECT_EQ(BIG_DATA_BOTTOM, 0);
  }

  // A framed w x h picture (all free for 0 x 0), 8-bit as the generator writes it.
  static void save(const std::string &file, int w, int h, const PALETTE pal) {
    // A width of 0 selects the 40 x 40 picture without a frame; otherwise the outermost pixels are
    // 0 and the inside is 255.
    qx_bmp_ptr p(w ? qx_picture(w, h, [w, h](int x, int y) { return (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0 : 255; })
                   : qx_picture(40, 40, [](int, int) { return 255; }));
    ASSERT_EQ(save_bitmap(file.c_str(), p.get(), pal), 0);
  }

  // A fake generator: records its arguments, the mode of its file's directory and what that
  // directory holds, then does `action` ($2 is the file it is to write).
  std::string generator(const std::string &name, const std::string &action, bool executable = true) {
    const std::string path = (gens / name).string();
    // The record is written before the action runs, so it exists even when the action fails or
    // hangs, and the listing shows the directory as the launcher prepared it. It holds one item
    // per line: the script's path, its arguments, the octal mode, then the file names. $1 is
    // --out, which makes $2 the file.
    qx_write_file(path, "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; stat -c %a \"$(dirname \"$2\")\"; ls -A \"$(dirname \"$2\")\"; } > '" +
                            record + "'\n" + action + "\n");
    // Without this step the script keeps the mode it was written with, on which the "not
    // executable" case relies.
    if (executable) fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  void use(const std::string &path) {
    std::memset(STARTUP_GEN_PATH, 0, QX_PATH_SIZE);
    std::snprintf(STARTUP_GEN_PATH, QX_PATH_SIZE, "%s", path.c_str());
  }

  // One run; its log goes to *log.
  int generate(std::string *log = nullptr) {
    testing::internal::CaptureStdout();
    const int ok = qx_random_generate_map();
    const std::string out = testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return ok;
  }

  std::string copy_to_file(const char *picture) { return "cp '" + root.file(picture) + "' \"$2\""; }
};

std::string size_of(const qx_map_raw *m) {
  short w = 0, h = 0;
  qx_serial_get_map_header(m, nullptr, &w, &h);
  return std::to_string(w) + "x" + std::to_string(h);
}

// Goes through seeds until each size has been drawn once. The size is foretold by making the draw
// here and then seeding again, so the test holds only while the launcher takes its size from the
// first random() after seeding, modulo QX_RANDOM_SIZES.
TEST_F(Launcher, GeneratorGetsItsArgumentsAndAFreshPrivateFile) {
  const std::string a = generator("gen a", copy_to_file("a.bmp"));
  const std::string b = generator("gen b", copy_to_file("b.bmp"));
  bool sizes_seen[QX_RANDOM_SIZES] = {};
  for (unsigned seed = 1; seed < 200; seed++) {
    srandom(seed);
    const int size = static_cast<int>(random() % QX_RANDOM_SIZES);
    if (sizes_seen[size]) continue;
    sizes_seen[size] = true;
    SCOPED_TRACE(size);
    // Odd sizes give a 60x60 map and even ones 80x50, so the map's size below shows whose file was
    // loaded.
    const std::string &gen = size % 2 ? a : b;
    use(gen);
    srandom(seed);
    std::string log;
    ASSERT_EQ(generate(&log), 1) << log;

    const std::vector<std::string> args = lines_of(qx_read_file(record));
    // Script path, four arguments, directory mode and one file name make 7; a second file in the
    // directory would add an eighth line.
    ASSERT_EQ(args.size(), 7u) << qx_read_file(record);
    // The path arrives whole in spite of its blanks and ';', so it was passed on as a single word.
    EXPECT_EQ(args[0], gen);
    EXPECT_EQ(args[1], "--out");
    EXPECT_EQ(args[3], "--size");
    EXPECT_EQ(args[4], std::to_string(size));
    const fs::path file = args[2];
    EXPECT_EQ(file.extension(), ".bmp");
    EXPECT_EQ(args[5], "700") << "the file's directory is its owner's only";
    EXPECT_EQ(args[6], "output.txt") << "no map file before the generator writes one";
    EXPECT_FALSE(fs::exists(file.parent_path())) << "the directory is removed afterwards";
    EXPECT_EQ(log, "Generating random map with command: \"" + gen + " --out " + file.string() + " --size " +
                       std::to_string(size) + "\" - success!\n");

    ASSERT_NE(QX_RANDOM_RAW_MAP, nullptr);
    EXPECT_EQ(size_of(QX_RANDOM_RAW_MAP), size % 2 ? "60x60" : "80x50") << "the new map replaces the old";
    EXPECT_EQ(std::string(qx_map_get_readable_name(0, 0, 1)), "Random map");
    EXPECT_EQ(std::string(qx_map_get_system_name(0, 0, 1)), "qxmapgen");
  }
  // Fails if the 199 seeds left a size undrawn, since its checks would then have been passed over
  // silently.
  for (bool seen : sizes_seen) EXPECT_TRUE(seen);
}

TEST_F(Launcher, FailedRunsKeepThePreviousMap) {
  use(generator("good", copy_to_file("a.bmp")));
  ASSERT_EQ(generate(), 1);
  const qx_map_raw *previous = QX_RANDOM_RAW_MAP;
  const std::string previous_bytes = qx_record_bytes(previous);

  struct {
    const char *what;
    std::string action;
    std::vector<std::string> log;  // the lines after the command's
    bool hangs;
  } cases[] = {
      {"writes no file", "exit 0", {"Error: the map generator wrote no map file"}, false},
      {"no picture", "echo junk > \"$2\"", {"Error: the map generator's file is no picture that the game reads"}, false},
      {"fails after writing a map", copy_to_file("b.bmp") + "; echo 'cannot finish' >&2; exit 3",
       {"Error: the map generator ended with code: 3", "Error: the map generator said: cannot finish"}, false},
      {"hangs", "sleep 60 & echo $! > '" + pid_file + "'; wait",
       {"Error: the map generator did not end in time and was stopped: 300 ms"}, true},
      {"floods its file", "exec head -c " + std::to_string(2 * QX_PICTURE_MAX_BYTES) + " /dev/zero > \"$2\"",
       {"Error: the map generator wrote a file past the largest a map may take and was stopped: " +
        std::to_string(QX_PICTURE_MAX_BYTES) + " bytes"},
       false},
      // What it leaves at the names the game reads is read only when it is a regular file.
      {"leaves a pipe for its file", "rm -f \"$2\"; mkfifo \"$2\"",
       {"Error: the map generator's file can't be read: not a regular file"}, false},
      {"leaves a pipe for its output and fails", "f=\"$(dirname \"$2\")/output.txt\"; rm -f \"$f\"; mkfifo \"$f\"; exit 2",
       {"Error: the map generator ended with code: 2"}, false},
  };
  qx_hang_guard guard("a generator's file or output left as a pipe", 120000);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(record);
    use(generator(c.what, c.action));
    // A short bound for the generator that hangs; the default for those that end by themselves,
    // which a loaded machine may take more than a moment to start.
    QX_RANDOM_TIME_LIMIT = c.hangs ? 300 : QX_RANDOM_TIME_LIMIT_DEFAULT;
    std::string log;
    EXPECT_EQ(generate(&log), 0);
    std::vector<std::string> lines = lines_of(log);
    ASSERT_EQ(lines.size(), c.log.size() + 1) << log;
    EXPECT_EQ(lines[0].substr(lines[0].size() - 13), "\" - failed...") << log;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.log);
    EXPECT_EQ(QX_RANDOM_RAW_MAP, previous);
    EXPECT_EQ(qx_record_bytes(QX_RANDOM_RAW_MAP), previous_bytes);
    const std::vector<std::string> args = lines_of(qx_read_file(record));
    ASSERT_GE(args.size(), 3u);
    EXPECT_FALSE(fs::exists(fs::path(args[2]).parent_path()));
    if (c.hangs) {
      const std::string pid = qx_read_file(pid_file);
      EXPECT_TRUE(qx_process_gone(pid.substr(0, pid.find('\n')))) << "the generator's own child is stopped too";
    }
  }
}

// A map the game refuses (no area to play on) is drawn again, a few times at most; each run is
// logged with its reason.
TEST_F(Launcher, ARefusedMapIsDrawnAgain) {
  use(generator("good", copy_to_file("a.bmp")));
  ASSERT_EQ(generate(), 1);
  const qx_map_raw *previous = QX_RANDOM_RAW_MAP;
  const std::string refused = "Error: the generated map is refused (not 8-bit, too small or too little free area)";
  const std::string count = root.file("count");
  for (int good_at : {3, 0}) {
    SCOPED_TRACE(good_at ? "a good map at the third run" : "never a good map");
    fs::remove(count);
    // Counts its runs; refused pictures but at run good_at.
    use(generator("refused " + std::to_string(good_at),
                  "n=$(($(cat '" + count + "' 2>/dev/null || echo 0) + 1)); echo $n > '" + count + "'\n" +
                      "if [ $n -eq " + std::to_string(good_at) + " ]; then " + copy_to_file("b.bmp") + "; else " +
                      copy_to_file("white.bmp") + "; fi"));
    std::string log;
    const int ok = generate(&log);
    const int runs = good_at ? good_at : QX_RANDOM_TRIES;
    EXPECT_EQ(ok, good_at ? 1 : 0);
    EXPECT_EQ(std::stoi(qx_read_file(count)), runs);
    const std::vector<std::string> lines = lines_of(log);
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * runs - (good_at ? 1 : 0))) << log;
    for (int r = 0; r < runs; r++) {
      const std::string &command = lines[static_cast<size_t>(2 * r)];
      const std::string end = r == good_at - 1 ? "\" - success!" : "\" - failed...";
      EXPECT_EQ(command.substr(command.size() - end.size()), end) << log;
      if (r != good_at - 1) {
        EXPECT_EQ(lines[static_cast<size_t>(2 * r + 1)], refused);
      }
    }
    if (good_at) {
      EXPECT_EQ(size_of(QX_RANDOM_RAW_MAP), "80x50");
      previous = QX_RANDOM_RAW_MAP;
    } else {
      EXPECT_EQ(QX_RANDOM_RAW_MAP, previous);
    }
  }
}

// A helper the generator started out of its process group ends with the run, whether the map
// came or the generator had to be stopped; nothing of the run is left.
TEST_F(Launcher, HelpersOutOfTheGroupEndWithTheRun) {
  const std::string helper = "setsid sh -c 'echo $$ > \"$0\"; exec sleep 60' '" + pid_file + "' & while [ ! -s '" +
                             pid_file + "' ]; do sleep 0.01; done; ";
  struct {
    const char *what;
    std::string action;
    int made;
    bool ending;  // the game is asked to end while the generator runs
    const char *line;
  } cases[] = {
      {"a map made", helper + copy_to_file("a.bmp"), 1, false, ""},
      {"stopped in time", helper + "exec sleep 60", 0, false, "Error: the map generator did not end in time"},
      {"stopped as the game ends", helper + "exec sleep 60", 0, true,
       "Error: the map generator was stopped: the game is ending\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(pid_file);
    use(generator(c.what, c.action));
    QX_RANDOM_TIME_LIMIT = c.made || c.ending ? QX_RANDOM_TIME_LIMIT_DEFAULT : 3000;
    // Once the helper runs, so that the generator is surely under way.
    std::thread ask;
    if (c.ending) {
      ask = std::thread([this] {
        for (int i = 0; i < 3000 && qx_read_file(pid_file).empty(); i++)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QX_EXIT_FORCE_SHUTDOWN = 1;
      });
    }
    std::string log;
    EXPECT_EQ(generate(&log), c.made) << log;
    if (ask.joinable()) ask.join();
    QX_EXIT_FORCE_SHUTDOWN = 0;
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    const std::string pid = qx_read_file(pid_file);
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(qx_process_gone(pid.substr(0, pid.find('\n')))) << "helper " << pid << " still runs";
    const std::vector<std::string> args = lines_of(qx_read_file(record));
    ASSERT_GE(args.size(), 3u);
    EXPECT_FALSE(fs::exists(fs::path(args[2]).parent_path()));
  }
}

// These runs fail before a script starts, so the log has just two lines: the command with its
// failure mark, and the reason.
TEST_F(Launcher, NoGeneratorToRun) {
  use(generator("good", copy_to_file("a.bmp")));
  ASSERT_EQ(generate(), 1);
  const qx_map_raw *previous = QX_RANDOM_RAW_MAP;
  struct {
    const char *what;
    std::string path;
    std::string error;
  } cases[] = {
      {"missing", (gens / "no such gen").string(), "Error: the map generator could not be started: No such file or directory"},
      {"not executable", generator("plain file", copy_to_file("a.bmp"), false),
       "Error: the map generator could not be started: Permission denied"},
      {"empty", "", "Error: no map generator is set (-mapgen)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    use(c.path);
    std::string log;
    EXPECT_EQ(generate(&log), 0);
    const std::vector<std::string> lines = lines_of(log);
    ASSERT_EQ(lines.size(), 2u) << log;
    // Searching backwards from position 0 can match only at the beginning, so this is a prefix
    // test. It ends at the slash because the temporary file's name varies.
    EXPECT_EQ(lines[0].rfind("Generating random map with command: \"" + c.path + " --out /", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 13), "\" - failed...");
    EXPECT_EQ(lines[1], c.error);
    EXPECT_EQ(QX_RANDOM_RAW_MAP, previous);
  }
}

TEST_F(Launcher, RealGeneratorGivesARandomMap) {
  const char *build = std::getenv("QX_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
  use((fs::path(build) / "qxmapgen").string());
  // A few of its maps are too cramped for the game; each size is one more try.
  int ok = 0;
  std::string log;
  // Stops at the first map accepted. The log is overwritten each time, so a failure below prints
  // the last try only.
  for (unsigned seed = 1; seed < 50 && !ok; seed++) {
    srandom(seed);
    ok = generate(&log);
  }
  ASSERT_EQ(ok, 1) << log;
  EXPECT_NE(log.find(" - success!\n"), std::string::npos);
  EXPECT_EQ(std::string(qx_map_get_readable_name(0, 0, 1)), "Random map");
  EXPECT_EQ(std::string(qx_map_get_system_name(0, 0, 1)), "qxmapgen");
  short w = 0, h = 0;
  qx_serial_get_map_header(QX_RANDOM_RAW_MAP, nullptr, &w, &h);
  EXPECT_TRUE(w >= 4 && w <= 640 && h >= 4 && h <= 480) << w << "x" << h;
  BITMAP *cells = qx_map_decode_cells(QX_RANDOM_RAW_MAP);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(check_if_playable(cells), 1);
  destroy_bitmap(cells);
}

}  // namespace
