// Fast fighter loop. Fighters act strictly in array order, each seeing what the previous ones
// did, so the speed comes from memory traffic and branches rather than from doing several
// fighters at once:
// - an occupancy grid (per pixel: wall, empty, or the occupant's team, and its health) and the
//   cell under each fighter, kept by the caller from pass to pass and updated here with every
//   move, blow and conversion, answer the five tries and the blocked case from data that stays
//   near in the cache; a fighter record is written only when its health or team changes;
// - the tries are tested together and the blocked case is chosen without branches;
// - the coming fighters' neighbourhoods, cells, neighbour cells and victims are prefetched in
//   stages;
// - pixels are written directly.
// Without a grid the same rules run on the area entries alone.
#include "game/battle/kernels/fighter_fast.h"

#include <climits>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/mesh.h"

namespace {
// Visiting order of the twelve directions: [sense flag][start][k]; flag 0 clockwise.
struct scan_order {
  int8_t dir[2][12][12];
  constexpr scan_order() : dir() {
    for (int s = 0; s < 12; ++s)
      for (int k = 0; k < 12; ++k) {
        dir[0][s][k] = static_cast<int8_t>((s + k) % 12);
        dir[1][s][k] = static_cast<int8_t>((s + 12 - k) % 12);
      }
  }
};
constexpr scan_order SCAN;

// Prefetch stages, in fighters ahead of the one that acts.
constexpr int AHEAD_PLACE = 24;   // its area entry and grid rows
constexpr int AHEAD_CELL = 16;    // its cell
constexpr int AHEAD_NEAR = 8;     // the neighbour cells it may scan, the pixel it may strike
constexpr int AHEAD_VICTIM = 4;   // the fighter record it may strike

// Grid bytes.
constexpr uint8_t GRID_WALL = 0;
constexpr uint8_t GRID_EMPTY = 1;
constexpr uint8_t GRID_TEAM0 = 2;     // occupant of team t: GRID_TEAM0 + t
constexpr unsigned GRID_TEAM0u = GRID_TEAM0;
constexpr uint8_t GRID_NO_TEAM = 15;  // occupant outside teams 0 to 5: everybody's enemy
// Added to an occupant's byte while its health is 16383: healing the friend ahead, the commonest
// thing a blocked fighter does, then needs no health read.
constexpr uint8_t GRID_FULL = 0x80;
constexpr uint8_t GRID_CODE = 0x7f;
inline uint8_t occupant_byte(uint8_t code, int health) {
  return static_cast<uint8_t>(code | (health == QX_FIGHTER_FULL_HEALTH ? GRID_FULL : 0));
}

inline uint64_t load_place(const area_place *p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
// A free pixel without a fighter: cell set, occupant none.
inline bool place_open(uint64_t v) {
  return static_cast<uint32_t>(v >> 32) == static_cast<uint32_t>(QX_MESH_NONE) &&
         static_cast<uint32_t>(v) != static_cast<uint32_t>(QX_MESH_NONE);
}

struct pass {
  fighter *army;
  int army_size;
  area_place *area;
  int area_w, area_h;
  mesh_cell *mesh;
  int max_health, sense, start, minus_clock;
  uint8_t *back, *disp;  // both null: nothing is drawn
  unsigned teams;
  uint8_t *grid;
  int16_t *health;  // with the grid: the health of each pixel's occupant
  int32_t *home;    // with the grid: the cell under each fighter
  // Local copies: the loop stores into int fields of the area, which the compiler would
  // otherwise have to assume alias these tables.
  int off[60], xy[60], local[32], attack[6], defence[6], new_health[6], first[6], colors;
  int count[6];

  uint8_t colour(int team, int health) const {
    return static_cast<uint8_t>(first[team] + ((static_cast<unsigned>(health) * colors) >> 14));
  }
  bool playing(const fighter &g) const { return static_cast<unsigned>(g.team) < teams; }

  // Blocked case from five grid bytes: the pixel offset of the fighter to strike (strike
  // set) or to heal, or 0 for none.
  static int blocked_target(const uint8_t *raw, const int *o, uint8_t me, bool *strike) {
    const uint8_t c[3] = {static_cast<uint8_t>(raw[0] & GRID_CODE), static_cast<uint8_t>(raw[1] & GRID_CODE),
                          static_cast<uint8_t>(raw[2] & GRID_CODE)};
    const bool e0 = c[0] >= GRID_TEAM0 && c[0] != me, e1 = c[1] >= GRID_TEAM0 && c[1] != me,
               e2 = c[2] >= GRID_TEAM0 && c[2] != me;
    *strike = e0 | e1 | e2;
    return e0 ? o[0] : e1 ? o[1] : e2 ? o[2] : c[0] == me ? o[0] : 0;
  }

  void prefetch(int i) const {
    if (i + AHEAD_PLACE < army_size) {
      const fighter &g = army[i + AHEAD_PLACE];
      const int p = g.y * area_w + g.x;
      const area_place *a = area + p;
      if (grid != nullptr) {
        __builtin_prefetch(grid + p - area_w - 1, 1);
        __builtin_prefetch(grid + p - 1, 1);
        __builtin_prefetch(grid + p + area_w - 1, 1);
      } else {
        __builtin_prefetch(a - area_w - 1, 1);
        __builtin_prefetch(a - area_w + 1, 1);
        __builtin_prefetch(a - 1, 1);
        __builtin_prefetch(a + 1, 1);
        __builtin_prefetch(a + area_w - 1, 1);
        __builtin_prefetch(a + area_w + 1, 1);
      }
    }
    if (i + AHEAD_CELL < army_size) {
      const fighter &g = army[i + AHEAD_CELL];
      const int32_t gc = home != nullptr ? home[i + AHEAD_CELL] : area[g.y * area_w + g.x].cell;
      if (gc >= 0 && playing(g)) {
        __builtin_prefetch(&mesh[gc].side[g.team], 1);
      }
    }
    if (i + AHEAD_NEAR < army_size) {
      const fighter &g = army[i + AHEAD_NEAR];
      const int p = g.y * area_w + g.x;
      const int32_t gc = home != nullptr ? home[i + AHEAD_NEAR] : area[p].cell;
      if (gc >= 0 && playing(g)) {
        const mesh_cell &c = mesh[gc];
        const mesh_side &s = c.side[g.team];
        if (s.target == minus_clock) {
          const int *o = off + (s.grad_dir & 0xff) * 5;
          if (grid != nullptr) {
            const uint8_t *gp = grid + p;
            const uint8_t b[5] = {gp[o[0]], gp[o[1]], gp[o[2]], gp[o[3]], gp[o[4]]};
            const unsigned open = (b[0] == GRID_EMPTY) | ((b[1] == GRID_EMPTY) << 1) |
                                  ((b[2] == GRID_EMPTY) << 2) | ((b[3] == GRID_EMPTY) << 3) |
                                  ((b[4] == GRID_EMPTY) << 4);
            bool strike;
            const int at = open != 0 ? o[__builtin_ctz(open)]
                                     : blocked_target(b, o, static_cast<uint8_t>(GRID_TEAM0 + g.team), &strike);
            if (at != 0) __builtin_prefetch(area + p + at, 1);
          } else {
            const area_place *a = area + p;
            for (int j = 0; j < 3; ++j) {
              const int32_t v = a[o[j]].fighter;
              if (v >= 0) __builtin_prefetch(army + v, 1);
            }
          }
        } else if (s.target < 0) {
          for (int d = 0; d < 12; ++d) {
            const int32_t l = c.link[d];
            if (l >= 0) __builtin_prefetch(&mesh[l].side[g.team]);
          }
        }
      }
    }
    if (home != nullptr && i + AHEAD_VICTIM < army_size) {
      const fighter &g = army[i + AHEAD_VICTIM];
      const int p = g.y * area_w + g.x;
      const int32_t gc = home[i + AHEAD_VICTIM];
      if (gc >= 0 && playing(g)) {
        const mesh_side &s = mesh[gc].side[g.team];
        if (s.target == minus_clock) {
          const int *o = off + (s.grad_dir & 0xff) * 5;
          const uint8_t *gp = grid + p;
          const uint8_t b[5] = {gp[o[0]], gp[o[1]], gp[o[2]], gp[o[3]], gp[o[4]]};
          bool strike;
          const int at = blocked_target(b, o, static_cast<uint8_t>(GRID_TEAM0 + g.team), &strike);
          const int32_t v = at != 0 ? area[p + at].fighter : -1;
          if (v >= 0) __builtin_prefetch(army + v, 1);
        }
      }
    }
  }

  // The main direction of fighter f of team t in cell c.
  int direction(const fighter &f, unsigned t, mesh_cell *c) {
    mesh_side *s = &c->side[t];
    const int32_t target = s->target;
    if (target == minus_clock) return s->grad_dir & 0xff;
    if (target < 0) {
      s->target = minus_clock;
      const int8_t *ord = SCAN.dir[sense][start];
      sense ^= 1;
      // The first strictly smallest word in visiting order, as a minimum of keys (word, place
      // in the order): a tree instead of a chain of twelve comparisons. The start direction
      // with the unreached word is place 0, so a neighbour equal to it does not win.
      int64_t key[12];
      for (int k = 0; k < 12; ++k) {
        const int32_t l = c->link[ord[k]];
        key[k] = l >= 0 ? (static_cast<int64_t>(mesh[l].side[t].grad_dir) * 16 + k) : INT64_MAX;
      }
      const auto lo = [](int64_t a, int64_t b) { return a < b ? a : b; };
      const int64_t m = lo(lo(lo(lo(key[0], key[1]), lo(key[2], key[3])),
                              lo(lo(key[4], key[5]), lo(key[6], key[7]))),
                           lo(lo(lo(key[8], key[9]), lo(key[10], key[11])),
                              static_cast<int64_t>(2000000 * 256) * 16));
      const int best = ord[m & 15];
      s->grad_dir = static_cast<int32_t>((static_cast<uint32_t>(s->grad_dir) & ~0xffu) |
                                         static_cast<uint32_t>(best));
      return best;
    }
    const int cx = target & 0xffff, cy = (target >> 16) & 0xffff;
    if (cx == f.x && cy == f.y) return start;
    const int r = (cy < f.y) | ((cx > f.x) << 1) | ((cy > f.y) << 2) | ((cx < f.x) << 3);
    return local[2 * (r - 1) + sense];
  }

  // A blow of amount from team t; a victim at zero or below joins t. Returns the health.
  int strike(fighter *foe, int amount, unsigned t) const {
    int h = static_cast<int16_t>(foe->health - amount);
    if (h <= 0) {
      const int nh = new_health[t];
      h += nh;
      if (h < 0) h += ((-h + nh - 1) / nh) * nh;
      foe->team = static_cast<int8_t>(t);
    }
    foe->health = static_cast<int16_t>(h);
    return h;
  }

  int heal(fighter *friend_ahead, unsigned t) const {
    int h = friend_ahead->health + defence[t];
    h = h > max_health ? max_health : h;
    friend_ahead->health = static_cast<int16_t>(h);
    return h;
  }

  void move(fighter *f, int i, area_place *here, int pos, int d, int j) {
    const int step = off[d * 5 + j];
    here[step].fighter = i;
    here->fighter = QX_MESH_NONE;
    uint32_t packed;
    std::memcpy(&packed, f, sizeof packed);
    packed += static_cast<uint32_t>(xy[d * 5 + j]);
    std::memcpy(f, &packed, sizeof packed);
    if (disp != nullptr) {
      disp[pos + step] = disp[pos];
      disp[pos] = back[pos];
    }
  }

  void run_grid() {
    for (int i = 0; i < army_size; ++i) {
      prefetch(i);
      fighter *f = army + i;
      const unsigned t = static_cast<unsigned>(static_cast<int>(f->team));
      if (t >= teams) continue;
      count[t] += 1;
      const int pos = f->y * area_w + f->x;
      area_place *here = area + pos;
      const int32_t ci = home[i];
      if (ci < 0) continue;
      const int d = direction(*f, t, mesh + ci);

      const int *o = off + d * 5;
      const uint8_t *g = grid + pos;
      const uint8_t raw[5] = {g[o[0]], g[o[1]], g[o[2]], g[o[3]], g[o[4]]};
      const uint8_t c[5] = {static_cast<uint8_t>(raw[0] & GRID_CODE), static_cast<uint8_t>(raw[1] & GRID_CODE),
                            static_cast<uint8_t>(raw[2] & GRID_CODE), raw[3], raw[4]};
      const unsigned open = (c[0] == GRID_EMPTY) | ((c[1] == GRID_EMPTY) << 1) |
                            ((c[2] == GRID_EMPTY) << 2) | ((c[3] == GRID_EMPTY) << 3) |
                            ((c[4] == GRID_EMPTY) << 4);
      const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
      if (open != 0) {
        const int j = __builtin_ctz(open);
        grid[pos + o[j]] = occupant_byte(me, f->health);
        grid[pos] = GRID_EMPTY;
        health[pos + o[j]] = f->health;
        home[i] = here[o[j]].cell;
        move(f, i, here, pos, d, j);
        continue;
      }
      // Blocked: a blow straight ahead, a lighter one to the sides, else heal the friend ahead.
      // The health comes from the grid; the record is written only when it changes.
      bool blow;
      const int at = blocked_target(raw, o, me, &blow);
      if (at == 0) continue;
      if (!blow && (raw[0] & GRID_FULL) != 0 && max_health == QX_FIGHTER_FULL_HEALTH) {
        // A friend at full health stays so.
        if (disp != nullptr) disp[pos + at] = colour(static_cast<int>(t), max_health);
        continue;
      }
      const int old = health[pos + at];
      if (blow) {
        const bool e0 = c[0] != me && c[0] >= GRID_TEAM0, e1 = c[1] != me && c[1] >= GRID_TEAM0;
        int h = static_cast<int16_t>(old - (e0 ? attack[t] : attack[t] >> 4));
        uint8_t code = e0 ? c[0] : e1 ? c[1] : c[2];
        fighter *v = army + here[at].fighter;
        if (h <= 0) {
          const int nh = new_health[t];
          h += nh;
          if (h < 0) h += ((-h + nh - 1) / nh) * nh;
          v->team = static_cast<int8_t>(t);
          code = me;
        }
        grid[pos + at] = occupant_byte(code, h);
        v->health = static_cast<int16_t>(h);
        health[pos + at] = static_cast<int16_t>(h);
        if (disp != nullptr) {
          // An occupant outside the playing teams is drawn by its record, as long as it has a
          // team colour at all.
          const unsigned vt = code != GRID_NO_TEAM ? code - GRID_TEAM0u
                                                   : static_cast<unsigned>(static_cast<int>(v->team));
          if (vt < 6) disp[pos + at] = colour(static_cast<int>(vt), h);
        }
      } else {
        int h = old + defence[t];
        h = h > max_health ? max_health : h;
        if (h != old) {
          grid[pos + at] = occupant_byte(me, h);
          health[pos + at] = static_cast<int16_t>(h);
          army[here[at].fighter].health = static_cast<int16_t>(h);
        }
        if (disp != nullptr) disp[pos + at] = colour(static_cast<int>(t), h);
      }
    }
  }

  void run_area() {
    for (int i = 0; i < army_size; ++i) {
      prefetch(i);
      fighter *f = army + i;
      const unsigned t = static_cast<unsigned>(static_cast<int>(f->team));
      if (t >= teams) continue;
      count[t] += 1;
      const int pos = f->y * area_w + f->x;
      area_place *here = area + pos;
      const int32_t ci = here->cell;
      if (ci < 0) continue;
      const int d = direction(*f, t, mesh + ci);

      const int *o = off + d * 5;
      uint64_t w[5];
      unsigned open = 0;
      for (int j = 0; j < 5; ++j) {
        w[j] = load_place(here + o[j]);
        open |= static_cast<unsigned>(place_open(w[j])) << j;
      }
      if (open != 0) {
        move(f, i, here, pos, d, __builtin_ctz(open));
        continue;
      }
      // An empty try reads a stand-in of the own team.
      const int8_t me = static_cast<int8_t>(t);
      fighter self{0, 0, 0, me, 0};
      const int32_t o0 = static_cast<int32_t>(w[0] >> 32), o1 = static_cast<int32_t>(w[1] >> 32),
                    o2 = static_cast<int32_t>(w[2] >> 32);
      fighter *const p0 = o0 >= 0 ? army + o0 : &self;
      fighter *const p1 = o1 >= 0 ? army + o1 : &self;
      fighter *const p2 = o2 >= 0 ? army + o2 : &self;
      const bool e0 = p0->team != me, e1 = p1->team != me, e2 = p2->team != me;
      if (e0 | e1 | e2) {
        fighter *const foe = e0 ? p0 : e1 ? p1 : p2;
        const int h = strike(foe, e0 ? attack[t] : attack[t] >> 4, t);
        if (disp != nullptr && static_cast<unsigned>(foe->team) < 6)
          disp[foe->y * area_w + foe->x] = colour(foe->team, h);
      } else if (o0 >= 0) {
        const int h = heal(p0, t);
        if (disp != nullptr) disp[pos + o[0]] = colour(static_cast<int>(t), h);
      }
    }
  }
};
}  // namespace

void boost_fill_grid(uint8_t *grid, int16_t *health, int32_t *home, const fighter *army,
                     int army_size, const area_place *area, int area_w, int area_h, int teams) {
  const int n = area_w * area_h;
  for (int p = 0; p < n; ++p) {
    const uint64_t v = load_place(area + p);
    const int32_t cell = static_cast<int32_t>(v), who = static_cast<int32_t>(v >> 32);
    health[p] = 0;
    if (cell == QX_MESH_NONE) {
      grid[p] = GRID_WALL;
    } else if (who == QX_MESH_NONE) {
      grid[p] = GRID_EMPTY;
    } else {
      const fighter &f = army[who];
      grid[p] = occupant_byte(f.team >= 0 && f.team < teams && f.team < 6
                                  ? static_cast<uint8_t>(GRID_TEAM0 + f.team)
                                  : GRID_NO_TEAM,
                              f.health);
      health[p] = f.health;
    }
  }
  // Every fighter gets its cell: one of no team may join a team during the pass.
  for (int i = 0; i < army_size; ++i) {
    const int p = army[i].y * area_w + army[i].x;
    home[i] = p >= 0 && p < n ? area[p].cell : QX_MESH_NONE;
  }
}

int boost_move_fighters(fighter *army, int army_size, area_place *area, int area_w, int area_h,
                        mesh_cell *mesh, int *active_fighters, const int *attack,
                        const int *defence, const int *new_health, int max_health, int sense,
                        int start, int minus_clock, const int *move_xy, const int *move_offset,
                        uint8_t *back, uint8_t *disp, const int *color_first_entry,
                        int colors_per_team, const int *local_dir, int teams, uint8_t *grid,
                        int16_t *health, int32_t *home) {
  const bool draw = back != nullptr && disp != nullptr;
  pass p;
  p.army = army;
  p.army_size = army_size;
  p.area = area;
  p.area_w = area_w;
  p.area_h = area_h;
  p.mesh = mesh;
  p.max_health = max_health;
  p.sense = sense & 1;
  p.start = start;
  p.minus_clock = minus_clock;
  p.back = draw ? back : nullptr;
  p.disp = draw ? disp : nullptr;
  p.teams = teams < 0 ? 0u : static_cast<unsigned>(teams > 6 ? 6 : teams);
  const bool kept = grid != nullptr && health != nullptr && home != nullptr;
  p.grid = kept ? grid : nullptr;
  p.health = kept ? health : nullptr;
  p.home = kept ? home : nullptr;
  std::memcpy(p.off, move_offset, sizeof p.off);
  std::memcpy(p.xy, move_xy, sizeof p.xy);
  std::memcpy(p.local, local_dir, sizeof p.local);
  std::memcpy(p.attack, attack, sizeof p.attack);
  std::memcpy(p.defence, defence, sizeof p.defence);
  std::memcpy(p.new_health, new_health, sizeof p.new_health);
  std::memcpy(p.first, color_first_entry, sizeof p.first);
  p.colors = colors_per_team;
  std::memset(p.count, 0, sizeof p.count);
  if (p.grid != nullptr)
    p.run_grid();
  else
    p.run_area();
  for (int t = 0; t < 6; ++t) active_fighters[t] += p.count[t];
  return p.sense;
}
