// The battle's set-up and end: teams counted, the build on a map of the data file, the pool
// growing in 8 MB steps, and the texts of the steps that fail.
#include "game/battle/battle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/pool.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/data/teaminfo.h"
#include "game/lang/lang.h"
#include "tools/battle_maps.h"

namespace {

std::vector<int> POOL_ASKED;  // megabytes asked of the allocator
void *recording_allocator(std::size_t size) {
  POOL_ASKED.push_back(static_cast<int>(size / 1048576));
  return std::malloc(size);
}

struct battle_setup : ::testing::Test {
  static void SetUpTestSuite() {
    battle_maps::start_library();
    qx_lang_init();
  }
  void SetUp() override {
    CONFIG_LANGUAGE = QX_LANG_ENGLISH;
    QX_NETWORK_ON = 0;
    for (qx_network_team_info &e : QX_NETWORK_INFO) e = {};
    for (int &c : CONFIG_CONTROL_TYPE) c = QX_CONTROL_NONE;
    POOL_ASKED.clear();
  }
  void TearDown() override {
    qx_battle_reset();
    BIG_DATA_ALLOCATOR = std::malloc;
    QX_NETWORK_ON = 0;
  }
  static std::string logged(const std::function<void()> &f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(battle_setup, teams_are_the_slots_in_use_or_the_servers_records) {
  EXPECT_EQ(calc_playing_teams(), 0);
  CONFIG_CONTROL_TYPE[0] = QX_CONTROL_HUMAN;
  CONFIG_CONTROL_TYPE[2] = QX_CONTROL_CPU;
  CONFIG_CONTROL_TYPE[5] = QX_CONTROL_CPU;
  EXPECT_EQ(calc_playing_teams(), 3);
  EXPECT_EQ(PLAYING_TEAMS, 3);
  QX_NETWORK_ON = 1;
  QX_NETWORK_INFO[1].active = 1;
  QX_NETWORK_INFO[4].active = 1;
  EXPECT_EQ(calc_playing_teams(), 2);
}

TEST_F(battle_setup, freeing_is_safe_when_nothing_was_built) {
  free_game_memory();
  free_game_memory();
  EXPECT_EQ(CURRENT_AREA_BACK, nullptr);
  EXPECT_EQ(CURRENT_AREA_DISP, nullptr);
}

// A battle on the first map of the data file, as the play sequence builds it: both pictures,
// the structures, the cursors of the slots, the fighters placed.
TEST_F(battle_setup, a_battle_on_a_map_of_the_data_file) {
  char prog[] = "qx";
  char *argv[] = {prog};
  read_command_line(1, argv);
  std::string log = logged([] {
    STARTUP_BIG_DATA = 8;
    malloc_big_data();
    load_dat();
    order_map();
  });
  ASSERT_GT(RAW_MAP_NUMBER, 0) << log;
  load_default_options();
  qx_config_set_current_rules_to_default();
  for (int &c : CONFIG_CONTROL_TYPE) c = QX_CONTROL_NONE;
  CONFIG_LEVEL_MAP = 0;
  CONFIG_CONTROL_TYPE[0] = QX_CONTROL_HUMAN;
  CONFIG_CONTROL_TYPE[3] = QX_CONTROL_CPU;
  ASSERT_EQ(calc_playing_teams(), 2);
  const char *failed = "";
  log = logged([&] { failed = init_game(); });
  ASSERT_EQ(failed, nullptr) << failed << log;
  ASSERT_NE(CURRENT_AREA_BACK, nullptr);
  ASSERT_NE(CURRENT_AREA_DISP, nullptr);
  EXPECT_EQ(CURRENT_AREA_BACK->w, CURRENT_AREA_DISP->w);
  EXPECT_EQ(CURRENT_AREA_BACK->w, CURRENT_AREA_W);
  EXPECT_EQ(CURRENT_AREA_BACK->h, CURRENT_AREA_H);
  EXPECT_EQ(CURRENT_CURSOR[0].control_type, QX_CONTROL_HUMAN);
  EXPECT_EQ(CURRENT_CURSOR[3].control_type, QX_CONTROL_CPU);
  EXPECT_EQ(CURRENT_CURSOR[1].control_type, QX_CONTROL_NONE);
  EXPECT_EQ(CURRENT_CURSOR[0].remote, 0);
  EXPECT_GT(CURRENT_ARMY_SIZE, 0);
  int per_team[2] = {0, 0};
  for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) ++per_team[CURRENT_ARMY[i].team & 1];
  EXPECT_EQ(per_team[0], per_team[1]);
  free_game_memory();
  EXPECT_EQ(CURRENT_AREA_BACK, nullptr);

  // A network battle takes the control types and the remote flags from the server's records.
  QX_NETWORK_ON = 1;
  QX_NETWORK_INFO[1] = {1, 1, 0, QX_CONTROL_HUMAN, 0, 0, "far"};
  QX_NETWORK_INFO[4] = {1, 0, 1, QX_CONTROL_CPU, 0, 1, "near"};
  ASSERT_EQ(calc_playing_teams(), 2);
  log = logged([&] { failed = init_game(); });
  ASSERT_EQ(failed, nullptr) << failed << log;
  EXPECT_EQ(CURRENT_CURSOR[0].control_type, QX_CONTROL_NONE);
  EXPECT_EQ(CURRENT_CURSOR[1].control_type, QX_CONTROL_HUMAN);
  EXPECT_EQ(CURRENT_CURSOR[1].remote, 1);
  EXPECT_EQ(CURRENT_CURSOR[4].control_type, QX_CONTROL_CPU);
  EXPECT_EQ(CURRENT_CURSOR[4].remote, 0);
  free_game_memory();
  logged(qx_dat_free);
  EXPECT_EQ(RAW_MAP_NUMBER, 0);

  // No map to make the background from: the first step's text.
  QX_NETWORK_ON = 0;
  logged([&] { failed = init_game(); });
  EXPECT_STREQ(failed, qx_lang_string(QX_TEXT_BATTLE_BACK_MEM_FAIL));
  EXPECT_STREQ(failed, "Back mem fail");
}

// A two-colour map drawn in code, with plain pictures, built as init_game builds.
const char *build_on(int w, int h) {
  BITMAP *map = battle_maps::draw_rooms(w, h, 4, 3, 6, 48);
  CURRENT_AREA_BACK = create_bitmap_ex(8, w, h);
  CURRENT_AREA_DISP = create_bitmap_ex(8, w, h);
  clear_to_color(CURRENT_AREA_BACK, 100);
  clear_to_color(CURRENT_AREA_DISP, 100);
  QX_CONFIG_CURRENT_RULES.fighter_number = 8;
  const char *failed = qx_battle_build(map);
  destroy_bitmap(map);
  return failed;
}

// Two computer teams, and a pool of that size whose growth is recorded.
void two_teams_and_a_pool_of(int mb) {
  CONFIG_CONTROL_TYPE[0] = CONFIG_CONTROL_TYPE[1] = QX_CONTROL_CPU;
  calc_playing_teams();
  BIG_DATA_ALLOCATOR = recording_allocator;
  STARTUP_AUTO = 0;
  STARTUP_BIG_DATA = mb;
  testing::internal::CaptureStdout();
  malloc_big_data();
  testing::internal::GetCapturedStdout();
  POOL_ASKED.clear();
}

TEST_F(battle_setup, the_pool_grows_by_8_mb_until_the_battle_fits) {
  two_teams_and_a_pool_of(8);
  const char *failed = "";
  const std::string log = logged([&] { failed = build_on(600, 500); });
  EXPECT_EQ(failed, nullptr) << failed;
  EXPECT_EQ(POOL_ASKED, (std::vector<int>{16, 24})) << log;
  EXPECT_EQ(STARTUP_BIG_DATA, 24);  // the pool keeps its size for the next battle
  EXPECT_NE(log.find("Allocating 16 Mb - success!"), std::string::npos) << log;
  EXPECT_GT(CURRENT_ARMY_SIZE, 0);
}

TEST_F(battle_setup, a_map_too_big_for_the_largest_pool_gives_the_failed_steps_text) {
  two_teams_and_a_pool_of(96);
  const char *failed = nullptr;
  logged([&] { failed = build_on(1600, 1500); });  // the mesh's working grid alone needs more
  ASSERT_NE(failed, nullptr);
  EXPECT_STREQ(failed, qx_lang_string(QX_TEXT_BATTLE_MESH_MEM_FAIL));
  EXPECT_STREQ(failed, "Mesh mem fail");
  EXPECT_EQ(POOL_ASKED, (std::vector<int>{104, 112, 120, 128}));  // tried once at the largest
  EXPECT_EQ(STARTUP_BIG_DATA, QX_BIG_DATA_MAX_MB);
  // The pool that could not be grown stays empty until the next battle grows it again.
  BIG_DATA_ALLOCATOR = [](std::size_t) -> void * { return nullptr; };
  STARTUP_BIG_DATA = 8;
  logged([] { malloc_big_data(); });
  free_game_memory();  // the pictures of the first try
  logged([&] { failed = build_on(600, 500); });
  EXPECT_STREQ(failed, "Mesh mem fail");
  EXPECT_EQ(BIG_DATA_PTR, nullptr);
}

}  // namespace
