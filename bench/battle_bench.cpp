// Battle benchmark without a display: whole rounds of computer-played battles in the plain and
// the fast variant, side by side, with the time of each pass per round and per cell or fighter.
//   qx_battle_bench [rounds [battle]]   battle 1 to 3 runs only that one
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <vector>

#include "game/log.h"
#include "tests/game/battle_run.h"

namespace {

using clock_type = std::chrono::steady_clock;

struct config {
  const char *name;
  std::function<BITMAP *()> draw;
  int teams;
  int fighter_number;
};

// Medians of the per-round times: the machine is shared, and a median shrugs off the rounds
// that another process disturbed.
struct result {
  double round_s = 0, cursor_s = 0, gradient_s = 0, fighter_s = 0;
  int rounds = 0, cells = 0, fighters = 0, teams_left = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool run(const config &c, int variant, int warmup, int rounds, result *out) {
  battle_run::setup s{};
  for (int j = 0; j < c.teams; ++j) s.control[j] = QX_CONTROL_CPU;
  s.rules.cursor_increase_speed = 1;
  s.rules.fighter_attack = s.rules.fighter_defense = s.rules.fighter_new_health = 8;
  s.rules.number_influence = 8;
  s.rules.fighter_number = c.fighter_number;
  s.rules.game_time = 4;
  s.rules.cpu_vs_human = 1;
  s.variant = variant;
  s.seed = 4242;
  s.pool_mb = 128;
  BITMAP *map = c.draw();
  const bool ok = battle_run::build(map, s);
  destroy_bitmap(map);
  if (!ok) return false;
  for (int r = 0; r < warmup; ++r) battle_run::round();
  result z;
  z.cells = CURRENT_MESH_SIZE;
  z.fighters = CURRENT_ARMY_SIZE;
  std::vector<double> all, cur, grad, fight;
  for (int r = 0; r < rounds; ++r) {
    const auto t0 = clock_type::now();
    move_all_cursors();
    apply_all_cursor();
    const auto t1 = clock_type::now();
    spread_single_gradient();
    const auto t2 = clock_type::now();
    move_fighters();
    const auto t3 = clock_type::now();
    battle_run::loss_check();
    GLOBAL_CLOCK += 1;
    const auto t4 = clock_type::now();
    using sec = std::chrono::duration<double>;
    cur.push_back(sec(t1 - t0).count());
    grad.push_back(sec(t2 - t1).count());
    fight.push_back(sec(t3 - t2).count());
    all.push_back(sec(t4 - t0).count());
  }
  z.round_s = median(all);
  z.cursor_s = median(cur);
  z.gradient_s = median(grad);
  z.fighter_s = median(fight);
  z.rounds = rounds;
  z.teams_left = PLAYING_TEAMS;
  battle_run::release();
  *out = z;
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  if (rounds <= 0 || only < 0 || only > 3) {
    std::fprintf(stderr, "usage: qx_battle_bench [rounds [battle 1-3]]\n");
    return 2;
  }
  const config configs[] = {
      {"320x240, rooms, 2 teams, 25%", [] { return battle_run::draw_rooms(320, 240, 3, 2, 3, 20); }, 2, 16},
      {"1024x768, open rooms, 4 teams, 50%",
       [] { return battle_run::draw_rooms(1024, 768, 4, 3, 6, 48); }, 4, 24},
      {"1024x768, small walls, 6 teams, 25%",
       [] { return battle_run::draw_small_walls(1024, 768, 24, 77); }, 6, 16},
  };
  std::printf("%d measured rounds after 50 warm-up rounds; medians of the per-round times\n\n",
              rounds);
  std::printf("%-38s %-6s %9s %9s %9s %9s %8s %8s %9s\n", "battle", "pass", "rounds/s",
              "cursor ms", "field ms", "fight ms", "ns/cell", "ns/fight", "cells");
  for (int k = 0; k < 3; ++k) {
    if (only != 0 && only != k + 1) continue;
    const config &c = configs[k];
    result r[2];
    for (int v = 0; v < 2; ++v)
      if (!run(c, v, 50, rounds, &r[v])) {
        std::fprintf(stderr, "%s: the battle could not be built\n", c.name);
        return 1;
      }
    for (int v = 0; v < 2; ++v) {
      const result &z = r[v];
      const double n = 1;
      std::printf("%-38s %-6s %9.1f %9.3f %9.3f %9.3f %8.2f %8.2f %9d\n", v ? "" : c.name,
                  v ? "fast" : "plain", n / z.round_s, 1e3 * z.cursor_s / n, 1e3 * z.gradient_s / n,
                  1e3 * z.fighter_s / n, 1e9 * z.gradient_s / n / z.cells,
                  1e9 * z.fighter_s / n / z.fighters, z.cells);
    }
    std::printf("%-38s %-6s %9s fighters %d, fast/plain rounds per second: %.2f\n\n", "", "", "",
                r[0].fighters, r[0].round_s / r[1].round_s);
    std::fflush(stdout);
  }
  return 0;
}
