#include "game/battle/army.h"

#include <cstring>
#include <set>
#include <vector>

#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "tests/support/mesh_draw.h"

namespace {

struct army : ::testing::Test {
  void SetUp() override {
    make_pool(16);
    QX_BATTLE_SETUP = {};
    reset_all_cursor();
  }
  // Framed map, mesh, area and army for the given teams and army rule.
  void battle(BITMAP *map, int teams, int fighter_number) {
    build_battle_area(map);
    PLAYING_TEAMS = teams;
    QX_CONFIG_CURRENT_RULES.fighter_number = fighter_number;
    ASSERT_EQ(create_army(), 0);
  }
  // The fighters of team t in placing order.
  static std::vector<std::pair<int, int>> positions(int t) {
    std::vector<std::pair<int, int>> p;
    for (int i = t; i < CURRENT_ARMY_SIZE; i += PLAYING_TEAMS)
      if (CURRENT_ARMY[i].team == t) p.push_back({CURRENT_ARMY[i].x, CURRENT_ARMY[i].y});
    return p;
  }
  // Every placed fighter stands on a free pixel whose area entry names it.
  static void expect_consistent_area() {
    std::set<int> seen;
    for (int i = 0; i < CURRENT_ARMY_SIZE; i++) {
      const fighter &f = CURRENT_ARMY[i];
      if (f.team < 0) continue;
      const area_place &p = *area_at(f.x, f.y);
      ASSERT_NE(p.cell, QX_MESH_NONE) << i;
      ASSERT_EQ(p.fighter, i);
      ASSERT_EQ(f.health, QX_FIGHTER_FULL_HEALTH);
      ASSERT_EQ(f.spare, (f.y * CURRENT_AREA_W + f.x) % 12);
      ASSERT_TRUE(seen.insert(f.y * CURRENT_AREA_W + f.x).second);
    }
  }
};

TEST_F(army, size_follows_the_free_area_and_the_share) {
  bitmap_ptr map = draw_framed(102, 102);  // 10000 free pixels
  struct c {
    int teams, number, size;
  } cases[] = {{3, 16, 2499}, {2, 32, 9900}, {6, 0, 96}, {4, 24, 5000}, {5, 0, 100}};
  for (const c &k : cases) {
    reset_big_data();
    battle(map.get(), k.teams, k.number);
    EXPECT_EQ(CURRENT_ARMY_SIZE, k.size) << k.teams << " teams, rule " << k.number;
    for (int i = 0; i < CURRENT_ARMY_SIZE; i++) {
      const fighter &f = CURRENT_ARMY[i];
      ASSERT_TRUE(f.x == 0 && f.y == 0 && f.health == 0 && f.team == -1 && f.spare == 0);
    }
  }
}

TEST_F(army, tiny_share_still_gives_every_team_one_fighter) {
  bitmap_ptr map = draw_framed(12, 12);  // 100 free pixels: 1 per cent is one fighter for 3 teams
  battle(map.get(), 3, 0);
  EXPECT_EQ(CURRENT_ARMY_SIZE, 3);
  CURRENT_MESH_SIZE = 0;  // no cells at all
  ASSERT_EQ(create_army(), 0);
  EXPECT_EQ(CURRENT_ARMY_SIZE, 3);
}

TEST_F(army, untrusted_counts_and_rules_stay_in_range) {
  bitmap_ptr map = draw_framed(30, 30);
  build_battle_area(map.get());
  for (int teams : {0, -1, 7, 100}) {
    PLAYING_TEAMS = teams;
    EXPECT_EQ(create_army(), -1) << teams;
    EXPECT_EQ(CURRENT_ARMY_SIZE, 0);
  }
  PLAYING_TEAMS = 2;
  for (int number : {-5, 33, 1000}) {
    QX_CONFIG_CURRENT_RULES.fighter_number = number;
    ASSERT_EQ(create_army(), 0);
    EXPECT_EQ(CURRENT_ARMY_SIZE, number < 0 ? 2 * 3 : 2 * (784 * 99 / 100 / 2));
  }
  // Placing teams that do not play, or on start points out of the table, writes nothing wrong.
  QX_CONFIG_CURRENT_RULES.fighter_number = 10;
  ASSERT_EQ(create_army(), 0);
  for (int t : {-1, 2, 6, 1000}) place_team(0, t);
  for (int i = 0; i < CURRENT_ARMY_SIZE; i++) EXPECT_EQ(CURRENT_ARMY[i].team, -1);
  place_team(-3, 0);
  place_team(99, 1);
  expect_consistent_area();
  EXPECT_EQ(positions(1).front(), std::make_pair(25, 22));  // start point 5
}

TEST_F(army, spiral_grows_round_the_start_point) {
  bitmap_ptr map = draw_framed(120, 80);
  battle(map.get(), 2, 2);
  place_team(0, 0);
  // Start pixel, one right, one down, two left, two up, three right, three down, ...
  std::vector<std::pair<int, int>> expect;
  int x = 120 / 6, y = 80 / 4;
  expect.push_back({x, y});
  const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
  for (int leg = 0; expect.size() < 60; leg++)
    for (int step = 0; step < leg / 2 + 1; step++) {
      x += dx[leg % 4];
      y += dy[leg % 4];
      expect.push_back({x, y});
    }
  const auto got = positions(0);
  ASSERT_EQ(static_cast<int>(got.size()), CURRENT_ARMY_SIZE / 2);
  for (size_t i = 0; i < expect.size(); i++) ASSERT_EQ(got[i], expect[i]) << i;
  // Fighter i of team 0 is element 2 i.
  EXPECT_EQ(CURRENT_ARMY[2].x, expect[1].first);
  expect_consistent_area();
}

TEST_F(army, spiral_from_a_wall_or_a_border_fills_the_nearest_free_pixels) {
  // Start point 4 of a 60 x 40 map is (30, 30), inside a wall block.
  std::vector<std::string> rows(40, std::string(60, '.'));
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 60; x++)
      if (x == 0 || y == 0 || x == 59 || y == 39 || (x >= 27 && x <= 33 && y >= 27 && y <= 33)) rows[y][x] = '#';
  bitmap_ptr map = draw_map(rows);
  battle(map.get(), 6, 10);  // 14 % of 2275 free pixels: 53 per team
  place_team(4, 0);
  auto p = positions(0);
  ASSERT_EQ(static_cast<int>(p.size()), CURRENT_ARMY_SIZE / 6);
  // The ring round the block (32 pixels) is filled first, the rest goes to the next ring.
  for (auto [x, y] : p) EXPECT_TRUE(x >= 25 && x <= 35 && y >= 25 && y <= 35) << x << "," << y;
  for (int y = 26; y <= 34; y++)
    for (int x = 26; x <= 34; x++)
      if (rows[y][x] == '.') {
        EXPECT_NE(area_at(x, y)->fighter, QX_MESH_NONE) << x << "," << y;
      }
  // Start point 5 of a small map sits near the right and bottom border: the rectangle stops at
  // W-2 and H-2 and grows on the other sides.
  bitmap_ptr small = draw_framed(14, 10);
  reset_big_data();
  battle(small.get(), 2, 32);  // 96 of the 96 free pixels minus rounding: 47 per team
  place_team(5, 1);
  p = positions(1);
  ASSERT_EQ(static_cast<int>(p.size()), CURRENT_ARMY_SIZE / 2);
  for (auto [x, y] : p) EXPECT_TRUE(x >= 1 && x <= 12 && y >= 1 && y <= 8);
  place_team(0, 0);
  EXPECT_EQ(static_cast<int>(positions(0).size()), CURRENT_ARMY_SIZE / 2);
  expect_consistent_area();
}

TEST_F(army, placing_more_fighters_than_free_pixels_ends) {
  bitmap_ptr map = draw_map({"######", "#..#.#", "######"});
  battle(map.get(), 6, 32);  // 3 free pixels, six teams of one fighter
  for (int t = 0; t < QX_TEAM_NUMBER; t++) place_team(t, t);
  int placed = 0;
  for (int i = 0; i < CURRENT_ARMY_SIZE; i++) placed += CURRENT_ARMY[i].team >= 0;
  EXPECT_EQ(placed, 3);
  expect_consistent_area();
}

// A local game numbers the active slots in slot order, each at its own slot's start point.
TEST_F(army, local_teams_take_numbers_in_slot_order) {
  bitmap_ptr map = draw_framed(120, 80);
  battle(map.get(), 2, 4);
  qx_battle_slot *slot = QX_BATTLE_SETUP.slot;
  slot[0].active = slot[5].active = 1;
  qx_battle_set_name(&slot[5], "Zed");
  qx_battle_number_in_slot_order(&QX_BATTLE_SETUP);
  ACTIVE_FIGHTERS[3] = 9;
  place_all_team();
  EXPECT_EQ(ACTIVE_FIGHTERS[3], 0);
  EXPECT_EQ(positions(0).front(), std::make_pair(120 / 6, 80 / 4));
  EXPECT_EQ(positions(1).front(), std::make_pair(5 * 120 / 6, 3 * 80 / 4));
  EXPECT_TRUE(CURRENT_CURSOR[0].active && CURRENT_CURSOR[0].team == 0);
  EXPECT_TRUE(CURRENT_CURSOR[5].active && CURRENT_CURSOR[5].team == 1);
  EXPECT_STREQ(CURRENT_CURSOR[5].name, "Zed");
  for (int j = 1; j < 5; j++) EXPECT_FALSE(CURRENT_CURSOR[j].active);
  expect_consistent_area();
}

// Team numbers and start points as a server gives them: each slot's team at the slot's start
// point, the cursor the slot's.
TEST_F(army, teams_follow_their_slots_start_point_and_team_number) {
  bitmap_ptr map = draw_framed(120, 80);
  battle(map.get(), 2, 4);
  // Slot 0: team 1 at point 3; slot 2: team 0 at point 1; slot 4 names a team that does not
  // play, slot 5 a negative one, slot 3 does not play: those three are left out.
  const struct {
    int active, team, start;
    const char *name;
  } server[QX_TEAM_NUMBER] = {{1, 1, 3, "far"}, {0, 0, 0, ""},    {1, 0, 1, "near"},
                              {0, 1, 2, "off"}, {1, 5, 0, "bad"}, {1, -3, 2, "worse"}};
  for (int k = 0; k < QX_TEAM_NUMBER; k++) {
    qx_battle_slot &slot = QX_BATTLE_SETUP.slot[k];
    slot.active = server[k].active;
    slot.team = server[k].team;
    slot.start = server[k].start;
    qx_battle_set_name(&slot, server[k].name);
  }
  place_all_team();
  EXPECT_EQ(positions(0).front(), std::make_pair(120 / 2, 80 / 4));
  EXPECT_EQ(positions(1).front(), std::make_pair(120 / 6, 3 * 80 / 4));
  EXPECT_TRUE(CURRENT_CURSOR[0].active && CURRENT_CURSOR[0].team == 1);
  EXPECT_TRUE(CURRENT_CURSOR[2].active && CURRENT_CURSOR[2].team == 0);
  EXPECT_STREQ(CURRENT_CURSOR[2].name, "near");
  for (int k : {1, 3, 4, 5}) EXPECT_FALSE(CURRENT_CURSOR[k].active) << k;
  expect_consistent_area();
}

// 1024 x 768 with walls placed so that no 2 x 2 block merges: every free pixel is its own cell,
// the most cells a map of that size gives for its free area; six teams at 99 per cent.
TEST_F(army, largest_battle_fits_the_pool_limit) {
  make_pool(128);
  const int w = 1024, h = 768;
  bitmap_ptr map(create_bitmap_ex(8, w, h));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      putpixel(map.get(), x, y, x == 0 || y == 0 || x == w - 1 || y == h - 1 || (x % 4 == 0 && y % 2 == 0) ? 1 : 2);
  battle(map.get(), 6, 32);
  EXPECT_EQ(CURRENT_MESH_SIZE, 685187);
  EXPECT_EQ(CURRENT_ARMY_SIZE, 678330);
  // Even a mesh of one cell per free pixel of the area fits beside the building grid.
  const int64_t worst_cells = int64_t{w - 2} * (h - 2);
  EXPECT_LT(worst_cells * int64_t{sizeof(mesh_cell)} + int64_t{w} * h * 56, int64_t{128} << 20);
}

struct elimination : army {
  void SetUp() override {
    army::SetUp();
    map = draw_framed(60, 40);
    battle(map.get(), 4, 6);
    for (int t = 0; t < 4; t++) {
      place_team(t, t);
      CURRENT_CURSOR[t].active = 1;
      CURRENT_CURSOR[t].team = t;
      CURRENT_CURSOR[t].loss_time = -1;
      ACTIVE_FIGHTERS[t] = 10 + t;
      COLOR_FIRST_ENTRY[t] = 128 + 32 * t;
      for (int k = 0; k < CURRENT_MESH_SIZE; k++) CURRENT_MESH[k].side[t] = {-t - 1, mesh_pack_grad_dir(1000 * t + k, t)};
    }
    TIME_ELAPSED = 77;
  }
  bitmap_ptr map;
};

TEST_F(elimination, lower_team_out_renumbers_the_ones_above) {
  std::vector<mesh_cell> before(CURRENT_MESH, CURRENT_MESH + CURRENT_MESH_SIZE);
  std::vector<fighter> fighters(CURRENT_ARMY, CURRENT_ARMY + CURRENT_ARMY_SIZE);
  EXPECT_EQ(eliminate_team(1), 0);
  EXPECT_EQ(PLAYING_TEAMS, 3);
  EXPECT_FALSE(CURRENT_CURSOR[1].active);
  EXPECT_EQ(CURRENT_CURSOR[1].loss_time, 77);
  EXPECT_EQ(CURRENT_CURSOR[1].loss_rank, 4);
  EXPECT_EQ(CURRENT_CURSOR[1].team, 1);
  const int team_after[4] = {0, 1, 1, 2};
  for (int s = 0; s < 4; s++) EXPECT_EQ(CURRENT_CURSOR[s].team, team_after[s]) << s;
  for (int i = 0; i < CURRENT_ARMY_SIZE; i++) {
    const int old = fighters[i].team;
    EXPECT_EQ(CURRENT_ARMY[i].team, old > 1 ? old - 1 : old);
  }
  const int counts[4] = {10, 12, 13, 13}, colours[4] = {128, 192, 224, 224};
  for (int t = 0; t < 4; t++) {
    EXPECT_EQ(ACTIVE_FIGHTERS[t], counts[t]);
    EXPECT_EQ(COLOR_FIRST_ENTRY[t], colours[t]);
  }
  const int from[QX_TEAM_NUMBER] = {0, 2, 3, 3, 4, 5};  // the last old entry stays
  for (int k = 0; k < CURRENT_MESH_SIZE; k++)
    for (int t = 0; t < QX_TEAM_NUMBER; t++)
      ASSERT_EQ(std::memcmp(&CURRENT_MESH[k].side[t], &before[k].side[from[t]], sizeof(mesh_side)), 0);
}

TEST_F(elimination, highest_team_out_leaves_the_others_alone) {
  std::vector<fighter> fighters(CURRENT_ARMY, CURRENT_ARMY + CURRENT_ARMY_SIZE);
  EXPECT_EQ(eliminate_team(3), 0);
  EXPECT_EQ(PLAYING_TEAMS, 3);
  EXPECT_EQ(CURRENT_CURSOR[3].loss_rank, 4);
  for (int s = 0; s < 3; s++) EXPECT_EQ(CURRENT_CURSOR[s].team, s);
  EXPECT_EQ(std::memcmp(fighters.data(), CURRENT_ARMY, fighters.size() * sizeof(fighter)), 0);
  // Then the last but one: rank 2 for the second team out of a pair.
  PLAYING_TEAMS = 2;
  EXPECT_EQ(eliminate_team(0), 0);
  EXPECT_EQ(CURRENT_CURSOR[0].loss_rank, 2);
  EXPECT_EQ(CURRENT_CURSOR[1].team, 0);
}

TEST_F(elimination, nothing_playing_or_a_team_out_of_range_changes_nothing) {
  std::vector<mesh_cell> before(CURRENT_MESH, CURRENT_MESH + CURRENT_MESH_SIZE);
  for (int t : {-1, 4, 6, 1000}) {
    EXPECT_EQ(eliminate_team(t), 1) << t;
    EXPECT_EQ(PLAYING_TEAMS, 4);
  }
  PLAYING_TEAMS = 0;
  EXPECT_EQ(eliminate_team(0), 1);
  EXPECT_EQ(PLAYING_TEAMS, 0);
  for (int s = 0; s < 4; s++) EXPECT_TRUE(CURRENT_CURSOR[s].active);
  EXPECT_EQ(std::memcmp(before.data(), CURRENT_MESH, before.size() * sizeof(mesh_cell)), 0);
}

}  // namespace
