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
#include "game/core/settings.h"
#include "game/data/dat.h"
#include "game/data/map.h"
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
    QX_BATTLE_SETUP = {};
    POOL_ASKED.clear();
  }
  void TearDown() override {
    qx_battle_reset();
    BIG_DATA_ALLOCATOR = std::malloc;
  }
  // Slots of a local game with these control types (none for the others).
  static void local_slots(std::initializer_list<std::pair<int, int>> slots) {
    for (qx_battle_slot &s : QX_BATTLE_SETUP.slot) s = {};
    for (const auto &[slot, control] : slots) {
      QX_BATTLE_SETUP.slot[slot].active = 1;
      QX_BATTLE_SETUP.slot[slot].control = control;
    }
    qx_battle_number_in_slot_order(&QX_BATTLE_SETUP);
  }
  static std::string logged(const std::function<void()> &f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(battle_setup, teams_are_the_active_slots_of_the_set_up) {
  EXPECT_EQ(calc_playing_teams(), 0);
  local_slots({{0, QX_CONTROL_HUMAN}, {2, QX_CONTROL_CPU}, {5, QX_CONTROL_CPU}});
  EXPECT_EQ(calc_playing_teams(), 3);
  EXPECT_EQ(PLAYING_TEAMS, 3);
  // A slot counts by its active flag alone (a server's table may leave a control type behind).
  for (qx_battle_slot &s : QX_BATTLE_SETUP.slot) s = {};
  QX_BATTLE_SETUP.slot[1].active = 1;
  QX_BATTLE_SETUP.slot[4].active = 1;
  QX_BATTLE_SETUP.slot[3].control = QX_CONTROL_HUMAN;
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
  QX_BATTLE_SETUP.rules = QX_CONFIG_CURRENT_RULES;
  QX_BATTLE_SETUP.map = {};  // the first map, in plain colours
  local_slots({{0, QX_CONTROL_HUMAN}, {3, QX_CONTROL_CPU}});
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

  // The cursors take the control types and the remote flags of their slots.
  for (qx_battle_slot &s : QX_BATTLE_SETUP.slot) s = {};
  QX_BATTLE_SETUP.slot[1] = {1, QX_CONTROL_HUMAN, 1, 0, 0, 0, "far", {}};
  QX_BATTLE_SETUP.slot[4] = {1, QX_CONTROL_CPU, 0, 1, 1, 0, "near", {}};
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
  logged([&] { failed = init_game(); });
  EXPECT_STREQ(failed, qx_lang_string(QX_TEXT_BATTLE_BACK_MEM_FAIL));
  EXPECT_STREQ(failed, "Back mem fail");
}

// A two-colour map drawn in code (taken), with plain pictures, built as init_game builds.
const char *build_on(BITMAP *map, int fighter_number) {
  CURRENT_AREA_BACK = create_bitmap_ex(8, map->w, map->h);
  CURRENT_AREA_DISP = create_bitmap_ex(8, map->w, map->h);
  clear_to_color(CURRENT_AREA_BACK, 100);
  clear_to_color(CURRENT_AREA_DISP, 100);
  QX_BATTLE_SETUP.rules.fighter_number = fighter_number;
  const char *failed = qx_battle_build(map);
  destroy_bitmap(map);
  return failed;
}

const char *build_on(int w, int h) { return build_on(battle_maps::draw_rooms(w, h, 4, 3, 6, 48), 8); }

// Two computer teams, and a pool of that size whose growth is recorded.
void two_teams_and_a_pool_of(int mb) {
  QX_BATTLE_SETUP.slot[0] = QX_BATTLE_SETUP.slot[1] = {1, QX_CONTROL_CPU, 0, 0, 0, 0, "", {}};
  QX_BATTLE_SETUP.slot[1].team = QX_BATTLE_SETUP.slot[1].start = 1;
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
  const std::string log = logged([&] { failed = build_on(1400, 1100); });  // about 20 MB
  EXPECT_EQ(failed, nullptr) << failed;
  EXPECT_EQ(POOL_ASKED, (std::vector<int>{16, 24})) << log;
  EXPECT_EQ(STARTUP_BIG_DATA, 24);  // the pool keeps its size for the next battle
  EXPECT_NE(log.find("Allocating 16 Mb - success!"), std::string::npos) << log;
  EXPECT_GT(CURRENT_ARMY_SIZE, 0);
}

// The largest area with a wall on every other pixel: two million cells of one pixel.
BITMAP *draw_lattice() {
  BITMAP *b = battle_maps::framed(2048, 2048);
  for (int y = 1; y < 2047; ++y)
    for (int x = 1 + y % 2; x < 2047; x += 2) b->line[y][x] = battle_maps::WALL;
  return b;
}

TEST_F(battle_setup, a_map_too_big_for_the_largest_pool_gives_the_failed_steps_text) {
  two_teams_and_a_pool_of(96);
  const char *failed = nullptr;
  logged([&] { failed = build_on(draw_lattice(), 8); });  // its mesh alone needs 218 MB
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

// Every area the game accepts, up to 2048 x 2048, builds in the largest pool unless the battle
// itself (mesh, area and army) would not fit; then the step that did not fit names itself. No
// temporary of the build may be what fails.
TEST_F(battle_setup, the_largest_areas_build_unless_the_battle_itself_outgrows_the_pool) {
  struct area_case {
    const char *name;
    BITMAP *(*draw)();
    int teams, fighter_number;
    const char *failed;
  };
  const area_case cases[] = {
      {"open rooms, 50%", [] { return battle_maps::draw_rooms(2048, 2048, 4, 3, 6, 48); }, 4, 24, nullptr},
      {"open rooms, 99%", [] { return battle_maps::draw_rooms(2048, 2048, 4, 3, 6, 48); }, 2, 32, nullptr},
      {"small walls, 25%", [] { return battle_maps::draw_small_walls(2048, 2048, 24, 77); }, 6, 16, nullptr},
      {"small walls, 99%", [] { return battle_maps::draw_small_walls(2048, 2048, 24, 77); }, 6, 32,
       "Army mem fail"},
      {"a wall on every other pixel", draw_lattice, 2, 8, "Mesh mem fail"},  // 218 MB of cells
  };
  for (const area_case &c : cases) {
    SCOPED_TRACE(c.name);
    for (int j = 0; j < QX_TEAM_NUMBER; ++j) QX_BATTLE_SETUP.slot[j] = {j < c.teams, QX_CONTROL_CPU, 0, 0, 0, 0, "", {}};
    qx_battle_number_in_slot_order(&QX_BATTLE_SETUP);
    calc_playing_teams();
    STARTUP_AUTO = 0;
    STARTUP_BIG_DATA = QX_BIG_DATA_MAX_MB;
    logged([] { malloc_big_data(); });
    const char *failed = nullptr;
    logged([&] { failed = build_on(c.draw(), c.fighter_number); });
    EXPECT_STREQ(failed, c.failed);
    if (failed == nullptr) {
      EXPECT_EQ(CURRENT_AREA_W, 2048);
      EXPECT_GT(CURRENT_ARMY_SIZE, 0);
    } else if (CURRENT_MESH != nullptr) {
      // The army failed: mesh, area and army together are more than the pool.
      int64_t free_pixels = 0;
      for (int k = 0; k < CURRENT_MESH_SIZE; ++k) {
        const int64_t side = mesh_cell_side(&CURRENT_MESH[k]);
        free_pixels += side * side;
      }
      const int64_t army = free_pixels * ARMY_SIZE_PERCENT[c.fighter_number] / 100;
      const int64_t battle = int64_t{CURRENT_MESH_SIZE} * static_cast<int64_t>(sizeof(mesh_cell)) +
                             int64_t{2048} * 2048 * static_cast<int64_t>(sizeof(area_place)) +
                             army * static_cast<int64_t>(sizeof(fighter));
      EXPECT_GT(battle, BIG_DATA_SIZE);
    }
    free_game_memory();
  }
}

}  // namespace
