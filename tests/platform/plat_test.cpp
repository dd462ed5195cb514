#include "platform/plat.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/core_util.h"

namespace {

namespace fs = std::filesystem;
const fs::perms OWNER_ONLY = fs::perms::owner_read | fs::perms::owner_write;

// Entries of a folder other than the named files (temporary files left behind).
int other_entries(const qx_temp_dir &dir, int named) {
  int n = 0;
  // exists() follows links, so a link whose target is missing is not counted.
  for (const auto &e : fs::directory_iterator(dir.path)) n += e.exists() ? 1 : 0;
  return n - named;
}

TEST(regular_files, only_regular_files_count_and_are_read) {
  qx_temp_dir dir;
  const std::string file = dir.file("a.txt"), link = dir.file("link"), pipe = dir.file("pipe");
  qx_write_file(file, "hello");
  fs::create_symlink(file, link);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(qx_plat_is_regular_file(file.c_str()), 1);
  EXPECT_EQ(qx_plat_is_regular_file(link.c_str()), 1);
  EXPECT_EQ(qx_plat_is_regular_file(pipe.c_str()), 0);
  EXPECT_EQ(qx_plat_is_regular_file(dir.path.c_str()), 0);
  EXPECT_EQ(qx_plat_is_regular_file(dir.file("missing").c_str()), 0);

  std::string out, error;
  EXPECT_EQ(qx_plat_read_file(file.c_str(), out, 100, error), 1);
  EXPECT_EQ(out, "hello");
  EXPECT_EQ(qx_plat_read_file(dir.file("missing").c_str(), out, 100, error), 0);
  for (const std::string &bad : {link, pipe, dir.path.string()}) {
    error.clear();
    EXPECT_EQ(qx_plat_read_file(bad.c_str(), out, 100, error), -1) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_EQ(qx_plat_read_file(file.c_str(), out, 4, error), -2) << "larger than allowed";
  EXPECT_EQ(error, "too large");
  EXPECT_EQ(out, "");
}

// Files read by name never block the reader, whatever is put at the name: a pipe (with or without
// a writer), a device, a link to either; links are followed only when asked.
TEST(regular_files, reads_that_cannot_block) {
  qx_temp_dir dir;
  const std::string file = dir.file("a.txt"), pipe = dir.file("pipe"), fed = dir.file("fed pipe");
  qx_write_file(file, "hello, world");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(fed.c_str(), 0600), 0);
  // A pipe that has a writer and bytes waiting opens at once even for a blocking reader.
  const int writer = open(fed.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "BM", 2), 2);
  fs::create_symlink(file, dir.file("to file"));
  fs::create_symlink(pipe, dir.file("to pipe"));
  fs::create_symlink("/dev/zero", dir.file("to zero"));
  qx_hang_guard guard("a read of a pipe or a device");
  struct {
    const char *name;
    qx_plat_links links;
    int result;
  } cases[] = {
      {"a.txt", QX_PLAT_NO_LINKS, 1},      {"to file", QX_PLAT_FOLLOW_LINKS, 1}, {"to file", QX_PLAT_NO_LINKS, -1},
      {"pipe", QX_PLAT_FOLLOW_LINKS, -1},  {"fed pipe", QX_PLAT_FOLLOW_LINKS, -1}, {"to pipe", QX_PLAT_FOLLOW_LINKS, -1},
      {"to zero", QX_PLAT_FOLLOW_LINKS, -1}, {"missing", QX_PLAT_FOLLOW_LINKS, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    std::string out, error;
    EXPECT_EQ(qx_plat_read_file(path.c_str(), out, 100, error, c.links), c.result) << error;
    EXPECT_EQ(out, c.result == 1 ? "hello, world" : "");
    if (c.links == QX_PLAT_FOLLOW_LINKS) {
      EXPECT_EQ(qx_plat_read_file_tail(path.c_str(), out, 5, error), c.result) << error;
      EXPECT_EQ(out, c.result == 1 ? "world" : "");
      qx_plat_held_file held;
      EXPECT_EQ(held.hold(path.c_str(), error), c.result) << error;
      EXPECT_EQ(std::string(held.name()).empty(), c.result != 1);
    }
    EXPECT_EQ(c.result != 1, !error.empty()) << error;
  }
  close(writer);
}

// The name of a held file reaches the file that was checked, whatever is put at its path later.
TEST(regular_files, a_held_file_stays_the_one_checked) {
  qx_temp_dir dir;
  const std::string file = dir.file("data.dat");
  qx_write_file(file, "checked");
  qx_plat_held_file held;
  std::string error;
  ASSERT_EQ(held.hold(file.c_str(), error), 1) << error;
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(qx_read_file(held.name()), "checked");
  held.release();
  EXPECT_STREQ(held.name(), "");
}

// A file opened for writing by name: created or emptied when regular, refused at once otherwise
// (a pipe without a reader would block the open, one with a reader every line).
TEST(regular_files, opened_for_writing_without_waiting) {
  qx_temp_dir dir;
  const std::string file = dir.file("log.txt"), pipe = dir.file("pipe");
  qx_write_file(file, "an older, longer text");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  qx_hang_guard guard("a pipe opened for writing");
  for (const std::string &path : {file, dir.file("new.txt")}) {
    std::FILE *f = qx_plat_open_for_writing(path.c_str());
    ASSERT_NE(f, nullptr) << path;
    std::fputs("new", f);
    std::fclose(f);
    EXPECT_EQ(qx_read_file(path), "new");
  }
  EXPECT_EQ(qx_plat_open_for_writing(pipe.c_str()), nullptr);
  EXPECT_EQ(qx_plat_open_for_writing(dir.path.c_str()), nullptr);
  EXPECT_EQ(qx_plat_open_for_writing(dir.file("no dir/log.txt").c_str()), nullptr);
  // With a reader on the pipe the open itself would not wait; it is refused all the same.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(qx_plat_open_for_writing(pipe.c_str()), nullptr);
  close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(atomic_write, replaces_a_regular_file_owner_only_and_refuses_the_rest) {
  qx_temp_dir dir;
  const std::string file = dir.file("qx.cfg");
  std::string error;
  ASSERT_EQ(qx_plat_write_file_atomic(file.c_str(), "one", 3, error), 1) << error;
  EXPECT_EQ(qx_read_file(file), "one");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, OWNER_ONLY);
  // Opened up to everyone first, to show that a rewrite does not carry the old permissions over to
  // the new contents.
  fs::permissions(file, fs::perms::all);
  ASSERT_EQ(qx_plat_write_file_atomic(file.c_str(), "two!", 4, error), 1) << error;
  EXPECT_EQ(qx_read_file(file), "two!");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, OWNER_ONLY);

  // A link is not followed, a pipe or a directory not written to; each says why.
  const std::string target = dir.file("target"), link = dir.file("link"), pipe = dir.file("pipe");
  qx_write_file(target, "keep");
  // These permissions differ from owner-only, so a write that went through the link would show in
  // them as well as in the text.
  fs::permissions(target, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink(target, link);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  for (const std::string &bad : {link, pipe, dir.path.string(), dir.file("no/such/dir.cfg")}) {
    error.clear();
    EXPECT_EQ(qx_plat_write_file_atomic(bad.c_str(), "x", 1, error), 0) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_EQ(qx_read_file(target), "keep");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(pipe).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write |
                                                                  fs::perms::group_read | fs::perms::others_read);
  // The four named entries are qx.cfg, target, link and pipe.
  EXPECT_EQ(other_entries(dir, 4), 0) << "no temporary file left";
}

TEST(atomic_write, a_full_disk_keeps_the_old_file) {
  qx_temp_dir dir;
  const std::string file = dir.file("qx.cfg");
  qx_write_file(file, "old settings");
  // The file size limit makes every write past 1 KiB fail, as a full disk does.
  auto write_big = [&file]() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const std::string big(4096, 'x');
    const int ok = qx_plat_write_file_atomic(file.c_str(), big.data(), big.size(), error);
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(ok == 0 && !error.empty() ? 7 : 1);
  };
  EXPECT_EXIT(write_big(), ::testing::ExitedWithCode(7), "can't write");
  EXPECT_EQ(qx_read_file(file), "old settings");
  EXPECT_EQ(other_entries(dir, 1), 0) << "no temporary file left";
}

// Without a terminal the key wait reads nothing: what stands in the input is still there after it.
TEST(console_key, reads_nothing_without_a_terminal) {
  qx_temp_dir dir;
  const std::string in = dir.file("keys.txt");
  qx_write_file(in, "k");
  ASSERT_NE(std::freopen(in.c_str(), "r", stdin), nullptr);
  qx_plat_console_wait_key();
  EXPECT_EQ(std::getchar(), 'k');
  // The standard input is shared by the whole test program, so it is moved off the file before the
  // folder goes away.
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
}

// Large pages are asked for only where a whole one lies inside the block; the block stays usable.
TEST(huge_pages, advised_only_on_whole_pages_inside_the_block) {
  // aligned_alloc wants a size that is a multiple of the alignment, and three pages leave two
  // whole ones when the start is shifted by a byte.
  const std::size_t big = 3 * QX_PLAT_HUGE_PAGE;
  unsigned char *block = static_cast<unsigned char *>(std::aligned_alloc(QX_PLAT_HUGE_PAGE, big));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(qx_plat_advise_huge_pages(nullptr, big), 0);
  EXPECT_EQ(qx_plat_advise_huge_pages(block, QX_PLAT_HUGE_PAGE - 1), 0);
  // One byte past the boundary, a page's length covers the rest of the first page and one byte of
  // the second, so neither is whole.
  EXPECT_EQ(qx_plat_advise_huge_pages(block + 1, QX_PLAT_HUGE_PAGE), 0) << "no whole page inside";
  // The system may have large pages switched off; then the advice is refused, never an error.
  const std::string mode = qx_read_file("/sys/kernel/mm/transparent_hugepage/enabled");
  // The system puts the mode in force in brackets, as in "always [madvise] never". An empty text
  // means the file could not be read, and then the check is skipped.
  if (!mode.empty() && mode.find("[never]") == std::string::npos) {
    EXPECT_EQ(qx_plat_advise_huge_pages(block + 1, big - 1), 1);
  }
  std::memset(block, 7, big);
  EXPECT_EQ(block[big - 1], 7);
  std::free(block);
}

}  // namespace
