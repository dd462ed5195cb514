#include "platform/plat.h"

#include <cstdio>

#include "tests/support/core_util.h"

namespace {

namespace fs = std::filesystem;
const fs::perms OWNER_ONLY = fs::perms::owner_read | fs::perms::owner_write;

TEST(private_file, created_or_narrowed_to_its_owner_and_never_emptied) {
  qx_temp_dir dir;
  const std::string fresh = dir.file("fresh.cfg");
  EXPECT_EQ(qx_plat_make_private_file(fresh.c_str()), 1);
  EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, OWNER_ONLY);
  EXPECT_EQ(fs::file_size(fresh), 0u);

  const std::string old = dir.file("old.cfg");
  qx_write_file(old, "[MAIN]\n");
  fs::permissions(old, fs::perms::all);
  EXPECT_EQ(qx_plat_make_private_file(old.c_str()), 1);
  EXPECT_EQ(fs::status(old).permissions() & fs::perms::all, OWNER_ONLY);
  EXPECT_EQ(qx_read_file(old), "[MAIN]\n");

  EXPECT_EQ(qx_plat_make_private_file(dir.file("missing/dir.cfg").c_str()), 0);
  EXPECT_EQ(qx_plat_make_private_file(dir.path.string().c_str()), 0);
}

// Without a terminal the key wait reads nothing: what stands in the input is still there after it.
TEST(console_key, reads_nothing_without_a_terminal) {
  qx_temp_dir dir;
  const std::string in = dir.file("keys.txt");
  qx_write_file(in, "k");
  ASSERT_NE(std::freopen(in.c_str(), "r", stdin), nullptr);
  qx_plat_console_wait_key();
  EXPECT_EQ(std::getchar(), 'k');
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
}

}  // namespace
