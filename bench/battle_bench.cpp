// Battle benchmark without a display: whole rounds of computer-played battles in the plain and
// the fast variant, side by side, with the time of each pass per round and per cell or fighter.
//   qx_battle_bench [rounds [battle [runs]]]   battle 1 to 5 runs only that one (0: 1 to 3); 4 and 5
//   are the two 1024 x 768 battles on the largest area the game accepts
// The machine may be shared. Each run builds both battles afresh, so that every run times the
// same rounds, and runs them in alternating slices of ten rounds (the fast one first in every
// other run), so that both see the same disturbances; a run reports medians of its per-round
// times. The table gives the median of the runs and their spread, and the load average, since a
// busy machine slows the plain variant more than the fast one. Programs that fill the processor's
// last-level cache do the same without showing in the load average (on a virtual machine they
// may run on other machines of the same host): before each run a chase through half that cache
// times its loads, which take about the cache's latency when the cache is ours and the memory's
// when it is shared.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/battle.h"
#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "platform/plat.h"
#include "tools/battle_maps.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Main builds each entry twice, once per variant.
struct config {
  const char *name;
  // Gives a new bitmap on every call; build() draws one for itself and destroys it again.
  std::function<BITMAP *()> draw;
  int teams;
  // An index into ARMY_SIZE_PERCENT, not a count: 16 stands for 25 per cent of the free area and
  // 24 for 50, as the battle names say.
  int fighter_number;
};

// The mesh, area and army of one battle in one block on large pages, as the pool holds them
// in the game.
struct block_free {
  // Memory from aligned_alloc() has to go back through free(); the default deleter of unique_ptr
  // would use delete.
  void operator()(unsigned char *p) const { std::free(p); }
};
struct battle_arrays {
  // Owns the memory; the three pointers below only point into it and end with it.
  std::unique_ptr<unsigned char, block_free> block;
  mesh_cell *mesh = nullptr;
  area_place *area = nullptr;
  fighter *army = nullptr;

  // Takes the battle just built out of the pool, so it has to run before the next build fills the
  // pool again. False means that the allocation failed and the pointers were not set.
  bool copy_current() {
    const size_t m = sizeof(mesh_cell) * CURRENT_MESH_SIZE;
    const size_t a = sizeof(area_place) * CURRENT_AREA_W * CURRENT_AREA_H;
    const size_t f = sizeof(fighter) * CURRENT_ARMY_SIZE;
    // Rounds up to whole large pages, since aligned_alloc() wants a multiple of the alignment. The
    // mask works because the page size is a power of two: with pages of 4096 bytes, 5000 would
    // become 8192.
    const size_t size = (m + a + f + QX_PLAT_HUGE_PAGE - 1) & ~(QX_PLAT_HUGE_PAGE - 1);
    block.reset(static_cast<unsigned char *>(std::aligned_alloc(QX_PLAT_HUGE_PAGE, size)));
    if (!block) return false;
    qx_plat_advise_huge_pages(block.get(), size);
    mesh = reinterpret_cast<mesh_cell *>(block.get());
    area = reinterpret_cast<area_place *>(block.get() + m);
    army = reinterpret_cast<fighter *>(block.get() + m + a);
    std::memcpy(mesh, CURRENT_MESH, m);
    std::memcpy(area, CURRENT_AREA, a);
    std::memcpy(army, CURRENT_ARMY, f);
    return true;
  }
};

// One battle's whole state, its arrays kept outside the pool, so that two battles can take turns.
struct battle_copy {
  battle_arrays arrays;
  qx_battle_state state{};
  char random_state[128];
  std::vector<double> round_s, gradient_s, fighter_s;
};

void save(battle_copy &b) { qx_battle_save(&b.state); }

void load(battle_copy &b) {
  qx_battle_load(&b.state);
  setstate(b.random_state);
}

bool build(const config &c, int variant, battle_copy &b) {
  int control[QX_TEAM_NUMBER] = {};
  for (int j = 0; j < c.teams; ++j) control[j] = QX_CONTROL_CPU;
  qx_battle_setup s = battle_maps::local_setup(control);
  s.rules.cursor_increase_speed = 1;
  s.rules.fighter_attack = s.rules.fighter_defense = s.rules.fighter_new_health = 8;
  s.rules.number_influence = 8;
  s.rules.fighter_number = c.fighter_number;
  s.rules.game_time = 4;
  s.rules.cpu_vs_human = 1;
  s.variant = variant;
  BITMAP *map = c.draw();
  const bool ok = battle_maps::build(map, s, 4242, 128);
  destroy_bitmap(map);
  if (!ok) return false;
  if (!b.arrays.copy_current()) return false;
  save(b);
  b.state.mesh = b.arrays.mesh;
  b.state.area = b.arrays.area;
  b.state.army = b.arrays.army;
  // Kept by the copy: the next build must not destroy these pictures.
  CURRENT_AREA_BACK = CURRENT_AREA_DISP = nullptr;
  initstate(4242, b.random_state, sizeof b.random_state);
  return true;
}

// The moments at which the steps of the game's round ended, for the per-pass times.
clock_type::time_point step_end[4];
// qx_battle_round() reports every step once per round, even a paused one, so all four entries are
// fresh when it returns.
void note_step(qx_round_step step) { step_end[step] = clock_type::now(); }

void run_rounds(battle_copy &b, int rounds, bool measure) {
  load(b);
  for (int r = 0; r < rounds; ++r) {
    const auto t0 = clock_type::now();
    qx_battle_round(note_step);
    if (!measure) continue;
    using sec = std::chrono::duration<double>;
    b.gradient_s.push_back(sec(step_end[QX_ROUND_FIELD] - step_end[QX_ROUND_CURSORS]).count());
    b.fighter_s.push_back(sec(step_end[QX_ROUND_FIGHTERS] - step_end[QX_ROUND_FIELD]).count());
    b.round_s.push_back(sec(step_end[QX_ROUND_LOSS] - t0).count());
  }
  save(b);
}

// Sorts its own copy, so the samples keep their order. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// What one run gives for one variant: medians of its per-round times, in seconds.
struct run_times {
  double round, field, fighter;
};

// The median of the runs and their smallest and largest value.
struct spread {
  double mid, lo, hi;
};
spread spread_of(const std::vector<double> &v) {
  return {median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// Above this load average the variants share the processor with others.
constexpr double BUSY_LOAD = 2.0;

// A random cycle through the cache lines of a block on large pages: following it, every load
// waits for the one before and lands on a line of its own.
class chase {
 public:
  explicit chase(size_t bytes) : lines_(bytes / LINE) {
    block_.reset(static_cast<unsigned char *>(std::aligned_alloc(QX_PLAT_HUGE_PAGE, huge(bytes))));
    if (!block_ || lines_ < 2) return;
    qx_plat_advise_huge_pages(block_.get(), huge(bytes));
    std::vector<size_t> order(lines_);
    std::iota(order.begin(), order.end(), size_t{0});
    std::shuffle(order.begin() + 1, order.end(), std::mt19937(1));
    for (size_t k = 0; k < lines_; ++k) at(order[k]) = order[(k + 1) % lines_];
  }
  // Nanoseconds per load over steps loads after one walk round the block; 0 without the block.
  double ns_per_load(int steps) {
    if (!block_ || lines_ < 2) return 0;
    size_t p = 0;
    for (size_t k = 0; k < lines_; ++k) p = at(p);  // one round first, to bring the block in
    const auto t0 = clock_type::now();
    for (int k = 0; k < steps; ++k) p = at(p);
    const double ns = std::chrono::duration<double, std::nano>(clock_type::now() - t0).count() / steps;
    sink_ = p;
    return ns;
  }

 private:
  static constexpr size_t LINE = 64;
  static size_t huge(size_t n) { return (n + QX_PLAT_HUGE_PAGE - 1) & ~(QX_PLAT_HUGE_PAGE - 1); }
  size_t &at(size_t line) { return *reinterpret_cast<size_t *>(block_.get() + line * LINE); }
  std::unique_ptr<unsigned char, block_free> block_;
  size_t lines_;
  volatile size_t sink_ = 0;
};

constexpr int PROBE_LOADS = 200000;
// Loads from the cache that take more than this share of memory's time mostly missed it.
constexpr double SHARED_CACHE = 1.0 / 3;
// A cache size to take when the system tells none.
constexpr size_t DEFAULT_CACHE = 8u << 20;

void print_load(const char *when) {
  const double load = qx_plat_load_average();
  if (load < 0) {
    std::printf("load average %s: unknown\n", when);
    return;
  }
  std::printf("load average %s: %.2f\n", when, load);
  if (load >= BUSY_LOAD)
    std::printf("warning: the machine is busy (load %.2f, %.1f or more); a busy machine slows the "
                "plain variant more than the fast one, so the ratios flatter the fast one\n",
                load, BUSY_LOAD);
}

// One run of a battle: both variants built afresh, warmed up, then measured in alternating
// slices. false when a battle could not be built.
bool run_battle(const config &c, int rounds, bool fast_first, run_times out[2], int *cells,
                int *fighters) {
  battle_copy b[2];
  bool ok = true;
  for (int v = 0; v < 2 && ok; ++v) ok = build(c, v, b[v]);
  if (ok) {
    *cells = CURRENT_MESH_SIZE;
    *fighters = CURRENT_ARMY_SIZE;
    for (int v = 0; v < 2; ++v) run_rounds(b[v], 50, false);
    for (int done = 0; done < rounds; done += 10)
      for (int k = 0; k < 2; ++k) run_rounds(b[k ^ (fast_first ? 1 : 0)], std::min(10, rounds - done), true);
    for (int v = 0; v < 2; ++v)
      out[v] = {median(b[v].round_s), median(b[v].gradient_s), median(b[v].fighter_s)};
  }
  for (battle_copy &z : b)
    for (BITMAP *kept : {z.state.back, z.state.disp}) {
      if (kept == nullptr) continue;
      if (CURRENT_AREA_BACK == kept) CURRENT_AREA_BACK = nullptr;
      if (CURRENT_AREA_DISP == kept) CURRENT_AREA_DISP = nullptr;
      destroy_bitmap(kept);
    }
  CURRENT_MESH = nullptr;
  CURRENT_AREA = nullptr;
  CURRENT_ARMY = nullptr;
  battle_maps::release();
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
  if (argc > 4 || rounds <= 0 || only < 0 || only > 5 || runs <= 0) {
    std::fprintf(stderr, "usage: qx_battle_bench [rounds [battle 0-5 [runs]]]\n");
    return 2;
  }
  const config configs[] = {
      {"320x240, rooms, 2 teams, 25%", [] { return battle_maps::draw_rooms(320, 240, 3, 2, 3, 20); }, 2, 16},
      {"1024x768, open rooms, 4 teams, 50%",
       [] { return battle_maps::draw_rooms(1024, 768, 4, 3, 6, 48); }, 4, 24},
      {"1024x768, small walls, 6 teams, 25%",
       [] { return battle_maps::draw_small_walls(1024, 768, 24, 77); }, 6, 16},
      {"2048x2048, open rooms, 4 teams, 50%",
       [] { return battle_maps::draw_rooms(2048, 2048, 4, 3, 6, 48); }, 4, 24},
      {"2048x2048, small walls, 6 teams, 25%",
       [] { return battle_maps::draw_small_walls(2048, 2048, 24, 77); }, 6, 16},
  };
  std::printf("%d runs; each builds both battles, runs 50 warm-up rounds of each, then %d measured\n"
              "rounds per variant in alternating slices; a run takes medians of its per-round times;\n"
              "the table gives the median of the runs, rounds/s with the runs' range; both variants\n"
              "run on one thread\n",
              runs, rounds);
  print_load("at the start");
  const size_t told = qx_plat_last_level_cache();
  const size_t cache = told > 0 ? told : DEFAULT_CACHE;
  double memory_ns;
  {
    chase memory(std::max<size_t>(4 * cache, 64u << 20));
    memory_ns = memory.ns_per_load(PROBE_LOADS);
  }
  chase probe(cache / 2);
  std::printf("last-level cache %.1f MB%s; a load from memory %.0f ns\n", cache / 1048576.0,
              told > 0 ? "" : " (taken: the system does not tell)", memory_ns);
  std::printf("\n%-38s %-6s %9s %19s %9s %9s %8s %8s %9s\n", "battle", "pass", "rounds/s", "(range)",
              "field ms", "fight ms", "ns/cell", "ns/fight", "cells");
  for (int k = 0; k < 5; ++k) {
    if (only == 0 ? k >= 3 : only != k + 1) continue;
    const config &c = configs[k];
    std::vector<run_times> times[2];
    std::vector<double> ratios, probes;
    int cells = 0, fighters = 0;
    for (int r = 0; r < runs; ++r) {
      probes.push_back(probe.ns_per_load(PROBE_LOADS));
      run_times t[2];
      if (!run_battle(c, rounds, r % 2 == 1, t, &cells, &fighters)) {
        std::fprintf(stderr, "%s: the battle could not be built\n", c.name);
        return 1;
      }
      for (int v = 0; v < 2; ++v) times[v].push_back(t[v]);
      ratios.push_back(t[0].round / t[1].round);
    }
    for (int v = 0; v < 2; ++v) {
      std::vector<double> rate, field, fight;
      for (const run_times &t : times[v]) {
        rate.push_back(1 / t.round);
        field.push_back(t.field);
        fight.push_back(t.fighter);
      }
      const spread r = spread_of(rate);
      const double g = median(field), f = median(fight);
      char range[32];
      std::snprintf(range, sizeof range, "(%.1f-%.1f)", r.lo, r.hi);
      std::printf("%-38s %-6s %9.1f %19s %9.3f %9.3f %8.2f %8.2f %9d\n", v ? "" : c.name,
                  v ? "fast" : "plain", r.mid, range, 1e3 * g, 1e3 * f, 1e9 * g / cells,
                  1e9 * f / fighters, cells);
    }
    const spread q = spread_of(ratios);
    std::printf("%-38s %-6s %9s fighters %d, fast/plain rounds per second: %.2f (runs %.2f-%.2f)\n",
                "", "", "", fighters, q.mid, q.lo, q.hi);
    const spread z = spread_of(probes);
    std::printf("%-38s %-6s %9s half the cache before the runs: %.1f ns a load (%.1f-%.1f)\n", "", "", "",
                z.mid, z.lo, z.hi);
    if (z.mid > memory_ns * SHARED_CACHE)
      std::printf("warning: the last-level cache is shared (its loads took %.0f ns, memory's %.0f ns); the "
                  "plain variant waits on memory more, so the ratios flatter the fast one\n",
                  z.mid, memory_ns);
    std::printf("\n");
    std::fflush(stdout);
  }
  print_load("at the end");
  return 0;
}
