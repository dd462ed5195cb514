// Fighter pass: the combat figures, the blocked cases and the direction choice of both
// variants, and the fast loop against a literal reading of its rules on random battles.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "game/battle/fighter.h"
#include "game/battle/kernels/fighter_fast.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "tests/support/battle_grid.h"

namespace {

enum variant { PLAIN = 0, FAST = 1 };

void default_rules() {
  std::memset(&QX_CONFIG_CURRENT_RULES, 0, sizeof QX_CONFIG_CURRENT_RULES);
  QX_CONFIG_CURRENT_RULES.fighter_attack = 8;
  QX_CONFIG_CURRENT_RULES.fighter_defense = 8;
  QX_CONFIG_CURRENT_RULES.fighter_new_health = 8;
  QX_CONFIG_CURRENT_RULES.number_influence = 8;
  reset_all_cursor();
}

void run_pass(variant v) {
  QX_BATTLE_SETUP.variant = v;
  move_fighters();
}

struct figures_case {
  int number_influence, count0, count1, cpu_advantage;
  int attack0, defence0, health0, attack1;
};

TEST(FighterValues, CombatFiguresFromRulesSizesAndComputerBonus) {
  const figures_case cases[] = {
      {8, 50, 50, 0, 2048, 64, 4096, 2048},   // defaults
      {8, 90, 10, 0, 2048, 64, 4096, 2048},   // influence 8: size has no effect
      {16, 75, 25, 0, 3072, 96, 6145, 1536},  // coef 384 and 192
      {0, 75, 25, 0, 1536, 48, 3072, 3072},   // swapped
      {8, 50, 50, 4, 4096, 128, 8193, 2048},  // computer team 0 uses s(12)
      {16, 100, 0, 0, 4096, 128, 8193, 1024},  // ratio capped at 256; empty team -256
  };
  for (const figures_case &c : cases) {
    default_rules();
    QX_CONFIG_CURRENT_RULES.number_influence = c.number_influence;
    QX_CONFIG_CURRENT_RULES.cpu_advantage = c.cpu_advantage;
    CURRENT_CURSOR[3].active = 1;  // slot 3 plays team 0
    CURRENT_CURSOR[3].team = 0;
    CURRENT_CURSOR[3].control_type = QX_CONTROL_CPU;
    PLAYING_TEAMS = 2;
    CURRENT_ARMY_SIZE = c.count0 + c.count1;
    ACTIVE_FIGHTERS[0] = c.count0;
    ACTIVE_FIGHTERS[1] = c.count1;
    fighter_pass_values v;
    fighter_pass_setup(&v);
    SCOPED_TRACE(testing::Message() << "influence " << c.number_influence << " counts "
                                    << c.count0 << "/" << c.count1);
    EXPECT_EQ(v.attack[0], c.attack0);
    EXPECT_EQ(v.defence[0], c.defence0);
    EXPECT_EQ(v.new_health[0], c.health0);
    EXPECT_EQ(v.attack[1], c.attack1);
    EXPECT_EQ(ACTIVE_FIGHTERS[0], 0);
    EXPECT_EQ(ACTIVE_FIGHTERS[1], 0);
  }
}

TEST(FighterValues, HugeArmiesDoNotOverflowTheRatio) {
  default_rules();
  QX_CONFIG_CURRENT_RULES.number_influence = 16;
  PLAYING_TEAMS = 6;
  CURRENT_ARMY_SIZE = 2000000000;
  ACTIVE_FIGHTERS[0] = 2000000000;
  for (int t = 1; t < QX_TEAM_NUMBER; ++t) ACTIVE_FIGHTERS[t] = 0;
  fighter_pass_values v;
  fighter_pass_setup(&v);
  EXPECT_EQ(v.attack[0], 4096);  // ratio capped at 256: coef 512
  EXPECT_EQ(v.attack[1], 1024);  // ratio -256: coef 128
}

// a attacks b, which sits walled in facing a wall. Each fighter's cell carries a cached
// direction for the round, so both variants act alike apart from their rules.
struct duel : battle_grid {
  duel() : battle_grid({"#####", "#ab##", "#####"}) {
    add(1, 1, 0);
    add(2, 1, 1);
    cache(1, 1, 0, 2);  // a faces east, at b
    cache(2, 1, 1, 5);  // b faces south: walls, and a is only its fifth try
    PLAYING_TEAMS = 2;
  }
  void cache(int x, int y, int team, int d) {
    mesh_side &s = cell(x, y).side[team];
    s.target = -GLOBAL_CLOCK;
    s.grad_dir = mesh_pack_grad_dir(mesh_gradient(s.grad_dir), d);
  }
};

class FighterCombat : public testing::TestWithParam<variant> {
 protected:
  void SetUp() override {
    default_rules();
    GLOBAL_CLOCK = 2;  // half 0, start 0
    CURRENT_AREA_BACK = CURRENT_AREA_DISP = nullptr;
  }
};

TEST_P(FighterCombat, FullHealthSurvivesSevenBlowsAndTurnsAtTheEighth) {
  duel g;
  init_move_fighters();
  for (int blow = 1; blow <= 7; ++blow) run_pass(GetParam());
  EXPECT_EQ(g.army[1].health, 2047);
  EXPECT_EQ(g.army[1].team, 1);
  run_pass(GetParam());
  EXPECT_EQ(g.army[1].health, 4095);
  EXPECT_EQ(g.army[1].team, 0);
  EXPECT_EQ(g.army[0].health, QX_FIGHTER_FULL_HEALTH);
  EXPECT_EQ(ACTIVE_FIGHTERS[0], 2);  // b acts after a: it is counted in its new team
  EXPECT_EQ(ACTIVE_FIGHTERS[1], 0);
}

TEST_P(FighterCombat, HealthExactlyZeroConvertsOnlyInTheFastVariant) {
  duel g;
  g.army[1].health = 2048;
  init_move_fighters();
  run_pass(GetParam());
  if (GetParam() == PLAIN) {
    EXPECT_EQ(g.army[1].health, 0);
    EXPECT_EQ(g.army[1].team, 1);
  } else {
    EXPECT_EQ(g.army[1].health, 4096);
    EXPECT_EQ(g.army[1].team, 0);
  }
}

TEST_P(FighterCombat, SideBlowBeatsHealingTheFriendAheadAndWalledFightersIdle) {
  // a faces east at friend f; enemy e is its second try (north-east). e and f face walls only.
  battle_grid g({"#####", "##e##", "#af##", "#####", "#####"});
  const int a = g.add(1, 2, 0), f = g.add(2, 2, 0), e = g.add(2, 1, 1);
  g.army[f].health = 1000;
  auto cache = [&](int x, int y, int team, int d) {
    mesh_side &s = g.cell(x, y).side[team];
    s.target = -GLOBAL_CLOCK;
    s.grad_dir = mesh_pack_grad_dir(0, d);
  };
  cache(1, 2, 0, 2);
  cache(2, 2, 0, 4);
  cache(2, 1, 1, 0);
  PLAYING_TEAMS = 2;
  init_move_fighters();
  run_pass(GetParam());
  EXPECT_EQ(g.army[e].health, QX_FIGHTER_FULL_HEALTH - 128);
  EXPECT_EQ(g.army[f].health, 1000);  // not healed
  EXPECT_EQ(g.army[a].health, QX_FIGHTER_FULL_HEALTH);
  for (int i : {a, f, e}) EXPECT_EQ(g.on(g.army[i].x, g.army[i].y), &g.army[i]);
  EXPECT_EQ(g.army[a].x, 1);
  EXPECT_EQ(g.army[e].y, 1);

  // Without the enemy the friend ahead is healed, up to full health.
  g.army[e].team = 0;
  fighter_grid_reset();
  g.cell(2, 1).side[0].target = -GLOBAL_CLOCK;
  g.cell(2, 1).side[0].grad_dir = mesh_pack_grad_dir(0, 0);
  run_pass(GetParam());
  EXPECT_EQ(g.army[f].health, 1064);
  g.army[f].health = QX_FIGHTER_FULL_HEALTH - 10;
  fighter_grid_reset();
  run_pass(GetParam());
  EXPECT_EQ(g.army[f].health, QX_FIGHTER_FULL_HEALTH);
}

TEST_P(FighterCombat, CursorOnTheFightersPixelMakesItTryTheStartDirection) {
  battle_grid g({"#####", "#...#", "#...#", "#...#", "#####"});
  g.add(2, 2, 0);
  PLAYING_TEAMS = 1;
  g.cell(2, 2).side[0].target = 2 + 65536 * 2;
  init_move_fighters();
  run_pass(GetParam());
  // start 0 at round 2; the plain variant turns it by one before the fighter's turn.
  if (GetParam() == PLAIN) {
    EXPECT_EQ(g.army[0].x, 3);  // north-east
    EXPECT_EQ(g.army[0].y, 1);
    EXPECT_EQ(mesh_direction(g.cell(2, 2).side[0].grad_dir), 1);
  } else {
    EXPECT_EQ(g.army[0].x, 2);  // north
    EXPECT_EQ(g.army[0].y, 1);
  }
  EXPECT_EQ(g.cell(2, 2).side[0].target, 2 + 65536 * 2);  // the cursor's mark stays
}

TEST_P(FighterCombat, CursorElsewhereInTheCellSteersByTheLocalTable) {
  // A cell of side 2 at (2, 2); the fighter at its top-left pixel, the cursor below right.
  battle_grid g({"######", "######", "##22##", "##22##", "######", "######"});
  g.add(2, 2, 0);
  PLAYING_TEAMS = 1;
  g.cell(2, 2).side[0].target = 3 + 65536 * 3;
  init_move_fighters();
  run_pass(GetParam());
  EXPECT_EQ(g.army[0].x, 3);  // LOCAL_DIR for below and right: south-east
  EXPECT_EQ(g.army[0].y, 3);
}

TEST_P(FighterCombat, CachedDirectionIsReusedWithoutANewScan) {
  battle_grid g({"#####", "#...#", "#...#", "#...#", "#####"});
  g.add(2, 2, 0);
  PLAYING_TEAMS = 1;
  g.set_gradient(2, 1, 0, 5);  // the gradient points north...
  mesh_side &s = g.cell(2, 2).side[0];
  s.target = -GLOBAL_CLOCK;    // ...but another fighter of the team already chose south
  s.grad_dir = mesh_pack_grad_dir(100, 5);
  init_move_fighters();
  run_pass(GetParam());
  EXPECT_EQ(g.army[0].y, 3);
  EXPECT_EQ(s.grad_dir, mesh_pack_grad_dir(100, 5));
}

TEST_P(FighterCombat, FirstFighterScanStartAndSense) {
  // The fighter's cell links to twelve cells of their own; the lowest gradients lie in
  // directions 2 and 11. Fast: clockwise from 0 finds 2; plain: counter-clockwise from 1
  // finds 11.
  battle_grid g({"#####", "#...#", "#...#", "#...#", "#####"});
  g.add(2, 2, 0);
  PLAYING_TEAMS = 1;
  const size_t base = g.cells.size();
  for (int d = 0; d < 12; ++d) {
    mesh_cell extra{};
    extra.side[0].target = -1;
    extra.side[0].grad_dir = mesh_pack_grad_dir(d == 2 || d == 11 ? 7 : 50, 3);
    g.cells.push_back(extra);
  }
  for (int d = 0; d < 12; ++d) g.cell(2, 2).link[d] = static_cast<int32_t>(base + d);
  g.install();
  init_move_fighters();
  run_pass(GetParam());
  const mesh_side &s = g.cell(2, 2).side[0];
  EXPECT_EQ(mesh_direction(s.grad_dir), GetParam() == PLAIN ? 11 : 2);
  EXPECT_EQ(s.target, -GLOBAL_CLOCK);

  // Equal words everywhere: the fast variant keeps its start, the plain one the first visited.
  for (size_t k = base; k < base + 12; ++k) g.cells[k].side[0].grad_dir = mesh_pack_grad_dir(7, 3);
  g.army[0] = fighter{2, 2, QX_FIGHTER_FULL_HEALTH, 0, 0};
  for (auto &p : g.area) p.fighter = QX_MESH_NONE;
  g.area[2 * g.w + 2].fighter = 0;
  fighter_grid_reset();
  GLOBAL_CLOCK = 3;  // start 0, half 1
  run_pass(GetParam());
  EXPECT_EQ(mesh_direction(s.grad_dir), GetParam() == PLAIN ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, FighterCombat, testing::Values(PLAIN, FAST),
                         [](const testing::TestParamInfo<variant> &i) {
                           return std::string(i.param == PLAIN ? "Plain" : "Fast");
                         });

TEST(FighterPicture, PlainRedrawsAndFastCopiesTheShownPixel) {
  set_uformat(U_ASCII);
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  default_rules();
  GLOBAL_CLOCK = 2;
  PLAYING_TEAMS = 2;
  COLORS_PER_TEAM = 64;
  COLOR_FIRST_ENTRY[0] = 128;
  COLOR_FIRST_ENTRY[1] = 192;
  for (variant v : {PLAIN, FAST}) {
    battle_grid g({"#####", "#...#", "#...#", "#...#", "#####"});
    g.add(2, 2, 0, 8192);
    g.set_gradient(2, 1, 0, 5);
    CURRENT_AREA_BACK = create_bitmap(g.w, g.h);
    CURRENT_AREA_DISP = create_bitmap(g.w, g.h);
    clear_to_color(CURRENT_AREA_BACK, 7);
    clear_to_color(CURRENT_AREA_DISP, 7);
    init_move_fighters();
    EXPECT_EQ(getpixel(CURRENT_AREA_DISP, 2, 2), 128 + 32);
    putpixel(CURRENT_AREA_DISP, 2, 2, 99);  // as if a cursor were drawn on it
    run_pass(v);
    ASSERT_EQ(g.army[0].y, 1);
    EXPECT_EQ(getpixel(CURRENT_AREA_DISP, 2, 2), 7);
    EXPECT_EQ(getpixel(CURRENT_AREA_DISP, 2, 1), v == PLAIN ? 128 + 32 : 99);
    destroy_bitmap(CURRENT_AREA_BACK);
    destroy_bitmap(CURRENT_AREA_DISP);
    CURRENT_AREA_BACK = CURRENT_AREA_DISP = nullptr;
  }
  allegro_exit();
}

// ---------------------------------------------------------------------------------------
// A literal reading of the fast variant, one fighter after the other, for the differential
// test of the optimised loop.
int literal_fast(fighter *army, int n, area_place *area, int w, mesh_cell *mesh, int *active,
                 const int *attack, const int *defence, const int *new_health, int sense,
                 int start, int minus_clock, int half, uint8_t *back,
                 uint8_t *disp, const int *first, int cpt, const int *local_dir, int teams) {
  for (int i = 0; i < n; ++i) {
    fighter &f = army[i];
    int t = f.team;
    if (t < 0 || t >= teams) continue;
    active[t] += 1;
    int pos = f.y * w + f.x;
    if (area[pos].cell < 0) continue;
    mesh_cell &c = mesh[area[pos].cell];
    mesh_side &s = c.side[t];
    int d;
    if (s.target < 0 && s.target != minus_clock) {
      s.target = minus_clock;
      int best = start;
      int32_t bestval = 2000000 * 256;
      for (int k = 0; k < 12; ++k) {
        int dir = sense == 0 ? (start + k) % 12 : (start - k + 12) % 12;
        if (c.link[dir] == QX_MESH_NONE) continue;
        int32_t word = mesh[c.link[dir]].side[t].grad_dir;
        if (word < bestval) {
          best = dir;
          bestval = word;
        }
      }
      sense = sense == 0 ? 1 : 0;
      s.grad_dir = mesh_pack_grad_dir(mesh_gradient(s.grad_dir), best);
      d = best;
    } else if (s.target == minus_clock) {
      d = mesh_direction(s.grad_dir);
    } else {
      int cx = s.target % 65536, cy = s.target / 65536;
      if (cx == f.x && cy == f.y) {
        d = start;
      } else {
        int r = 0;
        if (cy < f.y) r += 1;
        if (cx > f.x) r += 2;
        if (cy > f.y) r += 4;
        if (cx < f.x) r += 8;
        d = local_dir[2 * (r - 1) + sense];
      }
    }
    bool moved = false;
    for (int j = 0; j < 5 && !moved; ++j) {
      int p = pos + FIGHTER_MOVE_OFFSET[half][d][j];
      if (area[p].cell == QX_MESH_NONE || area[p].fighter != QX_MESH_NONE) continue;
      area[p].fighter = i;
      area[pos].fighter = QX_MESH_NONE;
      f.x = static_cast<int16_t>(f.x + FIGHTER_MOVE_X[half][d][j]);
      f.y = static_cast<int16_t>(f.y + FIGHTER_MOVE_Y[half][d][j]);
      disp[p] = disp[pos];
      disp[pos] = back[pos];
      moved = true;
    }
    if (moved) continue;
    int p0 = area[pos + FIGHTER_MOVE_OFFSET[half][d][0]].fighter,
        p1 = area[pos + FIGHTER_MOVE_OFFSET[half][d][1]].fighter,
        p2 = area[pos + FIGHTER_MOVE_OFFSET[half][d][2]].fighter;
    fighter *v = nullptr;
    int amount = 0;
    if (p0 != QX_MESH_NONE && army[p0].team != t) {
      v = &army[p0];
      amount = attack[t];
    } else if (p1 != QX_MESH_NONE && army[p1].team != t) {
      v = &army[p1];
      amount = attack[t] / 16;
    } else if (p2 != QX_MESH_NONE && army[p2].team != t) {
      v = &army[p2];
      amount = attack[t] / 16;
    }
    if (v != nullptr) {
      int16_t h = static_cast<int16_t>(v->health - amount);
      if (h <= 0) {
        h = static_cast<int16_t>(h + new_health[t]);
        while (h < 0) h = static_cast<int16_t>(h + new_health[t]);
        v->team = static_cast<int8_t>(t);
      }
      v->health = h;
    } else if (p0 != QX_MESH_NONE) {
      v = &army[p0];
      int h = v->health + defence[t];
      v->health = static_cast<int16_t>(h > 16383 ? 16383 : h);
    }
    if (v != nullptr && qx_valid_team(v->team))  // a fighter of no team is not drawn
      disp[v->y * w + v->x] = static_cast<uint8_t>(first[v->team] + v->health * cpt / 16384);
  }
  return sense;
}

// Random battle number n, run through four passes by the optimised loop (with or without its
// kept state) and by the literal reading; the first difference between the two, or "".
std::string random_battle_difference(int n, bool kept_state) {
  std::mt19937 rng(12345 + n);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int w = pick(8, 40), h = pick(8, 30), teams = pick(1, 6);
  std::vector<std::string> rows(h, std::string(w, '#'));
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      int r = pick(0, 99);
      rows[y][x] = r < 15 ? '#' : r < 60 ? '2' : '.';
    }
  battle_grid a(rows);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (rows[y][x] != '#' && pick(0, 99) < 55) {
        int health = pick(0, 3) == 0 ? pick(0, 300) : pick(0, 16383);
        a.add(x, y, pick(0, 99) < 3 ? pick(-1, 7) : pick(0, teams - 1), health);
      }
  const int clock = pick(2, 100000);
  for (size_t k = 0; k < a.cells.size(); ++k)
    for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
      mesh_side &s = a.cells[k].side[t];
      int kind = pick(0, 9);
      s.target = kind < 5 ? -1 : kind < 7 ? -clock : kind < 8 ? -clock + 1 : 0;
      if (kind >= 8) {
        const mesh_cell &c = a.cells[k];
        int sz = c.size >> 8;
        s.target = (c.x + pick(0, sz - 1)) + 65536 * (c.y + pick(0, sz - 1));
      }
      int g = pick(0, 9) == 0 ? QX_GRADIENT_UNREACHED : pick(-3, 40);
      s.grad_dir = mesh_pack_grad_dir(g, pick(0, 11));
    }
  battle_grid b = a;
  a.install();
  PLAYING_TEAMS = teams;
  init_move_fighters();
  int attack[QX_TEAM_NUMBER], defence[QX_TEAM_NUMBER], new_health[QX_TEAM_NUMBER], first[QX_TEAM_NUMBER];
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
    attack[t] = pick(0, 1) ? pick(1, 4096) : pick(1, 16383);
    defence[t] = pick(1, 16383);
    new_health[t] = pick(0, 3) == 0 ? pick(1, 3) : pick(1, 16383);
    first[t] = 128 + 21 * t;
  }
  const size_t npix = static_cast<size_t>(w) * h;
  std::vector<uint8_t> back(npix), disp_a(npix), disp_b;
  for (size_t i = 0; i < npix; ++i) {
    back[i] = static_cast<uint8_t>(pick(0, 255));
    disp_a[i] = static_cast<uint8_t>(pick(0, 255));
  }
  disp_b = disp_a;
  int active_a[QX_TEAM_NUMBER] = {}, active_b[QX_TEAM_NUMBER] = {};
  int sense_a = 0, sense_b = 0;
  // The kept state lives through all four passes.
  std::vector<uint8_t> grid(npix);
  std::vector<boost_fighter_spot> spots(a.army.size() + 1);
  std::vector<uint8_t> dirs(8 * (a.cells.size() + 1));
  const boost_fighter_kept kept{grid.data(), spots.data(), dirs.data(), static_cast<int>(a.cells.size())};
  const boost_fighter_kept *use = kept_state ? &kept : nullptr;
  if (use)
    boost_fill_grid(use, a.army.data(), static_cast<int>(a.army.size()), a.area.data(), w, h, teams);
  for (int pass = 0; pass < 4; ++pass) {
    const int gc = clock + pass / 2;  // two passes share a round: the caches are reused
    const int start = (gc / 6) % 12, half = (gc / 3) % 2;
    sense_a = boost_move_fighters(a.army.data(), static_cast<int>(a.army.size()), a.area.data(), w,
                                  h, a.cells.data(), active_a, attack, defence, new_health, 16383,
                                  sense_a, start, -gc, FIGHTER_MOVE_XY_ASM[half][0],
                                  FIGHTER_MOVE_OFFSET_ASM[half][0], back.data(), disp_a.data(),
                                  first, 21, LOCAL_DIR, teams, use);
    sense_b = literal_fast(b.army.data(), static_cast<int>(b.army.size()), b.area.data(), w,
                           b.cells.data(), active_b, attack, defence, new_health, sense_b, start,
                           -gc, half, back.data(), disp_b.data(), first, 21, LOCAL_DIR, teams);
  }
  std::ostringstream diff;
  if (sense_a != sense_b) diff << "sense flag";
  if (std::memcmp(active_a, active_b, sizeof active_a) != 0) diff << "counts ";
  for (size_t i = 0; i < npix && diff.tellp() == 0; ++i)
    if (disp_a[i] != disp_b[i]) diff << "pixel " << i;
  for (size_t i = 0; i < a.army.size() && diff.tellp() == 0; ++i) {
    const fighter &f = a.army[i], &g = b.army[i];
    if (f.x != g.x || f.y != g.y || f.health != g.health || f.team != g.team) diff << "fighter " << i;
  }
  for (size_t i = 0; i < npix && diff.tellp() == 0; ++i)
    if (a.area[i].cell != b.area[i].cell || a.area[i].fighter != b.area[i].fighter)
      diff << "area entry " << i;
  for (size_t k = 0; k < a.cells.size() && diff.tellp() == 0; ++k)
    for (int t = 0; t < QX_TEAM_NUMBER; ++t)
      if (a.cells[k].side[t].target != b.cells[k].side[t].target ||
          a.cells[k].side[t].grad_dir != b.cells[k].side[t].grad_dir) {
        diff << "cell " << k << " team " << t;
        break;
      }
  return diff.str();
}

constexpr int RANDOM_BATTLES = 120;

// The instruction-set paths of the loop: byte tries, byte-shuffle tries, and those with the
// direction scans gathered.
struct loop_path {
  const char *name;
  int vector, gather;
  bool available;
};
std::vector<loop_path> loop_paths() {
  return {{"bytes", 0, 0, true},
          {"shuffle", 1, 0, boost_fighter_vector_available()},
          {"shuffle and gathers", 1, 1, boost_fighter_vector_available() && boost_fighter_gather_available()}};
}

// Every way the loop can run: with and without the direction table, on each path, with the
// cells fetched ahead and without.
TEST(FighterFastLoop, MatchesTheLiteralRulesOnRandomBattles) {
  for (int n = 0; n < RANDOM_BATTLES; ++n) {
    boost_fighter_tuning_reset();
    EXPECT_EQ(random_battle_difference(n, false), "") << "battle " << n << " without kept state";
  }
  for (const loop_path &path : loop_paths()) {
    if (!path.available) {
      std::printf("this processor lacks the %s path\n", path.name);
      continue;
    }
    for (int table = 0; table < 2; ++table)
      for (int ahead = 0; ahead < 2; ++ahead) {
        boost_fighter_tuning_reset();
        BOOST_FIGHTER_TUNING.direction_table = table;
        BOOST_FIGHTER_TUNING.vector_tries = path.vector;
        BOOST_FIGHTER_TUNING.gather_scan = path.gather;
        BOOST_FIGHTER_TUNING.cell_prefetch = ahead;
        for (int n = 0; n < RANDOM_BATTLES; ++n)
          EXPECT_EQ(random_battle_difference(n, true), "")
              << "battle " << n << ", " << path.name << ", table " << table << ", cells fetched ahead " << ahead;
      }
  }
  boost_fighter_tuning_reset();
}

// The differential test finds a loop that caches a wrong direction, tries the wrong pixels or
// settles a scan's tie wrongly.
TEST(FighterFastLoop, BrokenTableTriesOrScanFailTheComparison) {
  struct fault_case {
    int fault, path, table;
  };
  const fault_case cases[] = {{BOOST_FAULT_TABLE, 0, 1}, {BOOST_FAULT_TABLE, 1, 1}, {BOOST_FAULT_TRIES, 1, 1},
                              {BOOST_FAULT_SCAN, 0, 0},  {BOOST_FAULT_SCAN, 1, 1},  {BOOST_FAULT_SCAN, 2, 1}};
  const std::vector<loop_path> paths = loop_paths();
  for (const fault_case &c : cases) {
    const loop_path &path = paths[c.path];
    if (!path.available) continue;
    boost_fighter_tuning_reset();
    BOOST_FIGHTER_TUNING.fault = c.fault;
    BOOST_FIGHTER_TUNING.vector_tries = path.vector;
    BOOST_FIGHTER_TUNING.gather_scan = path.gather;
    BOOST_FIGHTER_TUNING.direction_table = c.table;
    int caught = 0;
    for (int n = 0; n < RANDOM_BATTLES; ++n) caught += random_battle_difference(n, true).empty() ? 0 : 1;
    EXPECT_GT(caught, RANDOM_BATTLES / 4) << "fault " << c.fault << ", " << path.name << ", table " << c.table;
  }
  boost_fighter_tuning_reset();
}

}  // namespace
