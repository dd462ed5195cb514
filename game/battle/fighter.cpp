// Fighter pass, plain variant, and what both variants share: the per-battle tables and the
// per-pass attack, defence and new-health values.
#include "game/battle/fighter.h"

#include <allegro.h>

#include <cstdlib>
#include <memory>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/kernels/fighter_fast.h"
#include "game/battle/mesh.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "platform/plat.h"

// Indexed by half, wanted direction and try: the wanted direction comes first, then the
// alternatives. The two halves differ only in rows 1, 4, 7 and 10, where each pair of alternatives
// is swapped, so that neither side is favoured for long.
const int FIGHTER_MOVE_DIR[2][12][5] = {
    {{0, 1, 10, 2, 9}, {1, 2, 0, 4, 10}, {2, 1, 4, 0, 5}, {3, 4, 1, 5, 0},
     {4, 5, 3, 7, 1}, {5, 4, 7, 3, 8}, {6, 7, 4, 8, 3}, {7, 8, 6, 10, 4},
     {8, 7, 10, 6, 11}, {9, 10, 7, 11, 5}, {10, 11, 9, 1, 7}, {11, 10, 1, 9, 2}},
    {{0, 1, 10, 2, 9}, {1, 0, 2, 10, 4}, {2, 1, 4, 0, 5}, {3, 4, 1, 5, 0},
     {4, 3, 5, 1, 7}, {5, 4, 7, 3, 8}, {6, 7, 4, 8, 3}, {7, 6, 8, 4, 10},
     {8, 7, 10, 6, 11}, {9, 10, 7, 11, 5}, {10, 9, 11, 7, 1}, {11, 10, 1, 9, 2}}};

int FIGHTER_MOVE_X[2][12][5];
int FIGHTER_MOVE_Y[2][12][5];
// The offsets contain the area's width, so init_move_fighters has to fill them again for each
// battle.
int FIGHTER_MOVE_OFFSET[2][12][5];
int FIGHTER_MOVE_OFFSET_ASM[2][12][5];
int FIGHTER_MOVE_XY_ASM[2][12][5];
int LOCAL_DIR[32];

BITMAP *CURRENT_AREA_BACK = nullptr;
BITMAP *CURRENT_AREA_DISP = nullptr;
int COLORS_PER_TEAM = 21;
int COLOR_FIRST_ENTRY[QX_TEAM_NUMBER] = {128, 149, 170, 191, 212, 233};

namespace {

// Strength s(n) by rule value plus computer bonus, n = 0..20: the fourth root of 2^n in 16.16
// fixed point, as the library's table square root gives it; part of the battle's outcome, so
// fixed here rather than computed.
const int FIGHTER_STRENGTH[21] = {4096,  4885,  5793,  6888,  8193,  9716,   11586,
                                  13777, 16387, 19432, 23173, 27555, 32775,  38864,
                                  46346, 55110, 65550, 77728, 92692, 110220, 131100};

// The fast loop's kept state and the battle it was filled for; it is kept from pass to pass
// and filled again when the battle changed under it. Its arrays share one block so that large
// pages can cover them.
struct block_free {
  void operator()(unsigned char *p) const { std::free(p); }
};
struct occupancy {
  std::unique_ptr<unsigned char, block_free> block;
  size_t block_size = 0;
  boost_fighter_kept kept{};
  const area_place *area = nullptr;
  const fighter *army = nullptr;
  const mesh_cell *mesh = nullptr;
  int w = 0, h = 0, army_size = 0, teams = 0, mesh_size = 0;
  bool valid = false;
} GRID;

// Points the kept arrays into the block, growing it when needed; false without memory.
bool lay_out_grid(size_t pixels, size_t fighters, size_t cells) {
  const auto line = [](size_t n) { return (n + 63) & ~static_cast<size_t>(63); };
  const size_t sizes[3] = {line(pixels), line(sizeof(boost_fighter_spot) * fighters), line(8 * (cells + 1))};
  const size_t need = sizes[0] + sizes[1] + sizes[2];
  if (need > GRID.block_size) {
    const size_t size = (need + QX_PLAT_HUGE_PAGE - 1) & ~(QX_PLAT_HUGE_PAGE - 1);
    GRID.block.reset(static_cast<unsigned char *>(std::aligned_alloc(QX_PLAT_HUGE_PAGE, size)));
    GRID.block_size = GRID.block ? size : 0;
    if (!GRID.block) return false;
    qx_plat_advise_huge_pages(GRID.block.get(), size);
  }
  unsigned char *p = GRID.block.get();
  GRID.kept.grid = p;
  GRID.kept.spots = reinterpret_cast<boost_fighter_spot *>(p += sizes[0]);
  GRID.kept.dirs = p + sizes[1];
  GRID.kept.mesh_size = static_cast<int>(cells);
  return true;
}

// The kept state of this battle, or null when there is no room for it.
const boost_fighter_kept *fast_grid(int teams) {
  const int cells = CURRENT_MESH_SIZE > 0 ? CURRENT_MESH_SIZE : 0;
  const bool same = GRID.valid && GRID.area == CURRENT_AREA && GRID.army == CURRENT_ARMY && GRID.mesh == CURRENT_MESH &&
                    GRID.w == CURRENT_AREA_W && GRID.h == CURRENT_AREA_H &&
                    GRID.army_size == CURRENT_ARMY_SIZE && GRID.teams == teams &&
                    GRID.mesh_size == cells;
  if (same) return &GRID.kept;
  GRID.valid = false;
  const size_t pixels = static_cast<size_t>(CURRENT_AREA_W > 0 ? CURRENT_AREA_W : 0) *
                        static_cast<size_t>(CURRENT_AREA_H > 0 ? CURRENT_AREA_H : 0);
  const size_t fighters = static_cast<size_t>(CURRENT_ARMY_SIZE > 0 ? CURRENT_ARMY_SIZE : 0);
  if (cells >= BOOST_MAX_KEPT_CELLS || !lay_out_grid(pixels, fighters, static_cast<size_t>(cells)))
    return nullptr;
  boost_fill_grid(&GRID.kept, CURRENT_ARMY, CURRENT_ARMY_SIZE, CURRENT_AREA, CURRENT_AREA_W,
                  CURRENT_AREA_H, teams);
  GRID.area = CURRENT_AREA;
  GRID.mesh = CURRENT_MESH;
  GRID.army = CURRENT_ARMY;
  GRID.w = CURRENT_AREA_W;
  GRID.h = CURRENT_AREA_H;
  GRID.army_size = CURRENT_ARMY_SIZE;
  GRID.teams = teams;
  GRID.mesh_size = cells;
  GRID.valid = true;
  return &GRID.kept;
}

int strength(int n) {
  if (n < 0) n = 0;
  if (n > 20) n = 20;
  return FIGHTER_STRENGTH[n];
}

int playing_teams() {
  int pt = PLAYING_TEAMS;
  return pt < 0 ? 0 : pt > QX_TEAM_NUMBER ? QX_TEAM_NUMBER : pt;
}

int gradient(const mesh_cell *c, int team) { return mesh_gradient(c->side[team].grad_dir); }

// Replaces the low byte only; the 24 bits above it hold the gradient value and must survive.
void set_dir_byte(mesh_side &s, int d) {
  s.grad_dir = static_cast<int32_t>((static_cast<uint32_t>(s.grad_dir) & ~0xffu) |
                                    static_cast<uint32_t>(d));
}

fighter *fighter_on(const area_place *p) {
  return p->fighter == QX_MESH_NONE ? nullptr : CURRENT_ARMY + p->fighter;
}

// Health after a blow; a fighter below zero joins the attacking team with new health added
// until it is no longer negative.
void strike(fighter *victim, int amount, int team, int new_health) {
  int h = static_cast<int16_t>(victim->health - amount);
  if (h < 0) {
    // Adds the smallest multiple of new_health that lifts h to zero or more: h = -20 with
    // new_health 8 gives 3 * 8 = 24, so 4 is left. new_health must be at least 1, which
    // fighter_pass_setup ensures. A health of exactly zero does not change sides.
    h += ((-h + new_health - 1) / new_health) * new_health;
    victim->team = static_cast<int8_t>(team);
  }
  victim->health = static_cast<int16_t>(h);
  disp_fighter(victim->x, victim->y, victim->health, victim->team);
}

// The fast loop writes pixels as y * width + x from the first line: an 8-bit memory bitmap of
// the area's size whose lines follow each other.
bool flat_picture(BITMAP *b) {
  if (b == nullptr || b->h <= 0 || b->w != CURRENT_AREA_W || b->h != CURRENT_AREA_H || bitmap_color_depth(b) != 8)
    return false;
  return is_memory_bitmap(b) && b->line[b->h - 1] == b->line[0] + (b->h - 1) * b->w;
}

void move_fighters_plain(const fighter_pass_values &v, int start, int half) {
  const int pt = playing_teams();
  const int w = CURRENT_AREA_W;
  int k = 0;
  for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) {
    fighter *f = &CURRENT_ARMY[i];
    const int t = f->team;
    if (t < 0 || t >= pt) continue;
    ACTIVE_FIGHTERS[t] += 1;
    // Every fighter in play moves the first direction on by one, so that equal gradients do not
    // send neighbours all the same way.
    start = (start + 1) % 12;
    area_place *here = &CURRENT_AREA[f->y * w + f->x];
    if (here->cell == QX_MESH_NONE) continue;
    mesh_cell *c = CURRENT_MESH + here->cell;
    mesh_side &s = c->side[t];
    int d;
    // target has three meanings: -GLOBAL_CLOCK says that this cell's direction was already found
    // in this round and can be reused, another negative value that it is out of date, and zero or
    // more is the pixel of a cursor inside the cell. k counts only the directions worked out
    // afresh.
    if (s.target < 0 && s.target != -GLOBAL_CLOCK) {
      d = get_main_dir(c, t, k % 2, start);
      ++k;
      set_dir_byte(s, d);
      s.target = -GLOBAL_CLOCK;
    } else if (s.target < 0) {
      d = s.grad_dir & 0xff;
    } else {
      const int cx = s.target & 0xffff, cy = (s.target >> 16) & 0xffff;
      if (cx == f->x && cy == f->y) {
        d = start;
      } else {
        // Opposite bits exclude each other and the equal case is handled above, so r is never 0. A
        // cursor above and to the right gives 1 + 2 = 3, which reads LOCAL_DIR[4] or [5].
        int r = (cy < f->y ? 1 : 0) + (cx > f->x ? 2 : 0) + (cy > f->y ? 4 : 0) + (cx < f->x ? 8 : 0);
        d = LOCAL_DIR[2 * (r - 1) + k % 2];
      }
      ++k;
      set_dir_byte(s, d);
    }

    bool moved = false;
    for (int j = 0; j < 5 && !moved; ++j) {
      area_place *p = here + FIGHTER_MOVE_OFFSET[half][d][j];
      if (p->cell == QX_MESH_NONE || p->fighter != QX_MESH_NONE) continue;
      // Erasing has to come before the new position is stored, because it restores the background
      // at f->x, f->y.
      erase_fighter(f);
      p->fighter = i;
      here->fighter = QX_MESH_NONE;
      f->x = static_cast<int16_t>(f->x + FIGHTER_MOVE_X[half][d][j]);
      f->y = static_cast<int16_t>(f->y + FIGHTER_MOVE_Y[half][d][j]);
      disp_fighter(f->x, f->y, f->health, f->team);
      moved = true;
    }
    if (moved) continue;

    // A fighter that cannot move does one thing: it strikes an enemy straight ahead with full
    // force, else one in the next two directions with a sixteenth (160 becomes 10), else it heals
    // a friend straight ahead. The last two directions serve for moving only.
    fighter *p0 = fighter_on(here + FIGHTER_MOVE_OFFSET[half][d][0]);
    fighter *p1 = fighter_on(here + FIGHTER_MOVE_OFFSET[half][d][1]);
    fighter *p2 = fighter_on(here + FIGHTER_MOVE_OFFSET[half][d][2]);
    if (p0 != nullptr && p0->team != t) {
      strike(p0, v.attack[t], t, v.new_health[t]);
    } else if (p1 != nullptr && p1->team != t) {
      strike(p1, v.attack[t] >> 4, t, v.new_health[t]);
    } else if (p2 != nullptr && p2->team != t) {
      strike(p2, v.attack[t] >> 4, t, v.new_health[t]);
    } else if (p0 != nullptr) {
      int h = p0->health + v.defence[t];
      if (h > QX_FIGHTER_MAX_HEALTH) h = QX_FIGHTER_MAX_HEALTH;
      p0->health = static_cast<int16_t>(h);
      disp_fighter(p0->x, p0->y, p0->health, p0->team);
    }
  }
}
}  // namespace

void fighter_pass_setup(fighter_pass_values *v) {
  int bonus[QX_TEAM_NUMBER] = {};
  for (const cursor &k : CURRENT_CURSOR)
    if (k.active && k.control_type == QX_CONTROL_CPU && qx_valid_team(k.team))
      bonus[k.team] = QX_CONFIG_CURRENT_RULES.cpu_advantage;
  const int pt = playing_teams();
  const int64_t a = CURRENT_ARMY_SIZE;
  const int64_t ni = QX_CONFIG_CURRENT_RULES.number_influence;
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
    v->attack[t] = v->defence[t] = v->new_health[t] = 1;
  }
  for (int t = 0; t < pt; ++t) {
    int64_t ratio = a > 0 ? ((pt * static_cast<int64_t>(ACTIVE_FIGHTERS[t]) - a) * 256) / a : 0;
    if (ratio > 256) ratio = 256;
    int64_t c = ((ni - 8) * (ni - 8) * ratio) / 64;
    if (ni <= 7) c = -c;
    if (c < 0) c /= 2;
    const int64_t coef = 256 + c;
    const int64_t at = strength(QX_CONFIG_CURRENT_RULES.fighter_attack + bonus[t]) * coef;
    v->attack[t] = at > 33554431 ? 16383 : at > 2047 ? static_cast<int>(at / 2048) : 1;
    const int64_t de = strength(QX_CONFIG_CURRENT_RULES.fighter_defense + bonus[t]) * coef;
    v->defence[t] = de > 1073741823 ? 16383 : de > 65535 ? static_cast<int>(de / 65536) : 1;
    const int64_t nh = strength(QX_CONFIG_CURRENT_RULES.fighter_new_health + bonus[t]) * coef;
    v->new_health[t] = nh > 16777215 ? 16383 : nh > 1023 ? static_cast<int>(nh / 1024) : 1;
    ACTIVE_FIGHTERS[t] = 0;
  }
}

void fighter_grid_reset() { GRID.valid = false; }

void fighter_move_tables() {
  for (int h = 0; h < 2; ++h)
    for (int d = 0; d < 12; ++d)
      for (int j = 0; j < 5; ++j) {
        const int e = FIGHTER_MOVE_DIR[h][d][j];
        const int x = FIGHTER_MOVE_X_REF[e], y = FIGHTER_MOVE_Y_REF[e];
        FIGHTER_MOVE_X[h][d][j] = x;
        FIGHTER_MOVE_Y[h][d][j] = y;
        FIGHTER_MOVE_OFFSET[h][d][j] = y * CURRENT_AREA_W + x;
        FIGHTER_MOVE_OFFSET_ASM[h][d][j] = y * CURRENT_AREA_W + x;
        FIGHTER_MOVE_XY_ASM[h][d][j] = x + 65536 * y;
      }
}

void init_move_fighters() {
  fighter_grid_reset();
  fighter_move_tables();
  for (int i = 0; CURRENT_ARMY != nullptr && i < CURRENT_ARMY_SIZE; ++i) {
    const fighter &f = CURRENT_ARMY[i];
    disp_fighter(f.x, f.y, f.health, f.team);
  }
  for (int &d : LOCAL_DIR) d = -1;
  // Index 2 * (r - 1) + parity; r: 1 above, 2 right, 4 below, 8 left.
  const int table[8][3] = {{1, 0, 11}, {2, 3, 2},  {3, 1, 1},  {4, 6, 5},
                           {6, 4, 4},  {8, 9, 8},  {9, 10, 10}, {12, 7, 7}};
  for (const auto &e : table) {
    LOCAL_DIR[2 * (e[0] - 1)] = e[1];
    LOCAL_DIR[2 * (e[0] - 1) + 1] = e[2];
  }
}

// Returns the direction of the linked neighbour with the lowest gradient. Only a strictly lower
// value replaces the best, so the first one scanned wins a tie: start 2 scans 2, 3, 4 with sense
// set and 2, 1, 0 without. start must lie in 0 to 11. Without a usable neighbour the clock picks
// one of directions 0 to 5.
int get_main_dir(mesh_cell *cell, int team, int sense, int start) {
  int best = -1, bestval = 2000000;
  for (int i = 0; i < 12; ++i) {
    const int d = sense ? (start + i) % 12 : (start + 12 - i) % 12;
    const mesh_cell *n = mesh_link(cell, d);
    if (n == nullptr) continue;
    const int g = gradient(n, team);
    if (g < bestval) {
      best = d;
      bestval = g;
    }
  }
  return best >= 0 ? best : GLOBAL_CLOCK % 6;
}

void disp_fighter(int x, int y, int health, int team) {
  if (CURRENT_AREA_DISP == nullptr || !qx_valid_team(team)) return;
  putpixel(CURRENT_AREA_DISP, x, y, COLOR_FIRST_ENTRY[team] + (health * COLORS_PER_TEAM) / 16384);
}

void erase_fighter(fighter *f) {
  if (CURRENT_AREA_DISP == nullptr || CURRENT_AREA_BACK == nullptr) return;
  putpixel(CURRENT_AREA_DISP, f->x, f->y, getpixel(CURRENT_AREA_BACK, f->x, f->y));
}

void move_fighters() {
  fighter_pass_values v;
  fighter_pass_setup(&v);
  if (CURRENT_ARMY == nullptr || CURRENT_AREA == nullptr) return;
  const int start = (GLOBAL_CLOCK / 6) % 12;
  const int half = (GLOBAL_CLOCK / 3) % 2;
  if (QX_BATTLE_SETUP.variant) {
    const bool draw = flat_picture(CURRENT_AREA_BACK) && flat_picture(CURRENT_AREA_DISP);
    const boost_fighter_kept *kept = fast_grid(playing_teams());
    boost_move_fighters(CURRENT_ARMY, CURRENT_ARMY_SIZE, CURRENT_AREA, CURRENT_AREA_W,
                        CURRENT_AREA_H, CURRENT_MESH, ACTIVE_FIGHTERS, v.attack, v.defence,
                        v.new_health, QX_FIGHTER_MAX_HEALTH, 0, start, -GLOBAL_CLOCK,
                        FIGHTER_MOVE_XY_ASM[half][0], FIGHTER_MOVE_OFFSET_ASM[half][0],
                        draw ? CURRENT_AREA_BACK->line[0] : nullptr,
                        draw ? CURRENT_AREA_DISP->line[0] : nullptr, COLOR_FIRST_ENTRY,
                        COLORS_PER_TEAM, LOCAL_DIR, playing_teams(), kept);
  } else {
    fighter_grid_reset();
    move_fighters_plain(v, start, half);
  }
}
