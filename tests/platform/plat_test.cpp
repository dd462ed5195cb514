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

TEST(console_key, returns_at_once_without_a_terminal) {
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  qx_plat_console_wait_key();
  qx_plat_delay_ms(0);
  qx_plat_delay_ms(-5);
  SUCCEED();
}

}  // namespace
