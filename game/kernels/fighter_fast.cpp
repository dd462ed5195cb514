// Fast fighter loop. Fighters act strictly in array order, each seeing what the previous ones
// did, so the speed comes from memory: area entries are read as one 64-bit word (cell and
// occupant together), the next fighters' area entries and cells are prefetched, the
// neighbour scan is branch-free, and pixels are written directly.
#include "game/kernels/fighter_fast.h"

#include <climits>
#include <cstring>

#include "game/army.h"
#include "game/mesh.h"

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

constexpr int PREFETCH_AREA = 24;  // fighters ahead whose neighbourhood is fetched
constexpr int PREFETCH_CELL = 14;  // fighters ahead whose cell is fetched
constexpr int PREFETCH_FOES = 6;   // fighters ahead whose neighbours' records are fetched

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
}  // namespace

int boost_move_fighters(fighter *army, int army_size, area_place *area, int area_w,
                        mesh_cell *mesh, int *active_fighters, const int *attack,
                        const int *defence, const int *new_health, int max_health, int sense,
                        int start, int minus_clock, const int *move_xy, const int *move_offset,
                        uint8_t *back, uint8_t *disp, const int *color_first_entry,
                        int colors_per_team, const int *local_dir, int teams) {
  const bool draw = back != nullptr && disp != nullptr;
  const unsigned nteams = teams < 0 ? 0u : static_cast<unsigned>(teams > 6 ? 6 : teams);
  // Local copies: the loop stores into int fields of the area, which the compiler would
  // otherwise have to assume alias these tables.
  int off_tab[60], xy_tab[60], local[32], atk[6], def[6], nh_tab[6], first[6], count[6] = {};
  std::memcpy(off_tab, move_offset, sizeof off_tab);
  std::memcpy(xy_tab, move_xy, sizeof xy_tab);
  std::memcpy(local, local_dir, sizeof local);
  std::memcpy(atk, attack, sizeof atk);
  std::memcpy(def, defence, sizeof def);
  std::memcpy(nh_tab, new_health, sizeof nh_tab);
  std::memcpy(first, color_first_entry, sizeof first);
  const int8_t *const cw = SCAN.dir[0][start];
  const int8_t *const ccw = SCAN.dir[1][start];

  for (int i = 0; i < army_size; ++i) {
    // Three fetch stages ahead of the fighter that acts: its neighbourhood in the area, its
    // cell, then (when its direction is already cached) the fighters it would meet.
    if (i + PREFETCH_AREA < army_size) {
      const fighter &g = army[i + PREFETCH_AREA];
      const area_place *a = area + g.y * area_w + g.x;
      __builtin_prefetch(a - area_w - 1, 1);
      __builtin_prefetch(a - area_w + 1, 1);
      __builtin_prefetch(a - 1, 1);
      __builtin_prefetch(a + 1, 1);
      __builtin_prefetch(a + area_w - 1, 1);
      __builtin_prefetch(a + area_w + 1, 1);
    }
    if (i + PREFETCH_CELL < army_size) {
      const fighter &g = army[i + PREFETCH_CELL];
      const int32_t gc = area[g.y * area_w + g.x].cell;
      if (gc >= 0 && static_cast<unsigned>(g.team) < nteams)
        __builtin_prefetch(&mesh[gc].side[g.team], 1);
    }
    if (i + PREFETCH_FOES < army_size) {
      const fighter &g = army[i + PREFETCH_FOES];
      const area_place *a = area + g.y * area_w + g.x;
      const int32_t gc = a->cell;
      if (gc >= 0 && static_cast<unsigned>(g.team) < nteams) {
        const mesh_side &gs = mesh[gc].side[g.team];
        if (gs.target == minus_clock) {
          const int *go = off_tab + (gs.grad_dir & 0xff) * 5;
          const int32_t f0 = a[go[0]].fighter, f1 = a[go[1]].fighter, f2 = a[go[2]].fighter;
          if (f0 >= 0) __builtin_prefetch(army + f0, 1);
          if (f1 >= 0) __builtin_prefetch(army + f1, 1);
          if (f2 >= 0) __builtin_prefetch(army + f2, 1);
        }
      }
    }

    fighter *f = army + i;
    const unsigned t = static_cast<unsigned>(static_cast<int>(f->team));
    if (t >= nteams) continue;
    count[t] += 1;
    const int fx = f->x, fy = f->y;
    const int pos = fy * area_w + fx;
    area_place *here = area + pos;
    const int32_t ci = here->cell;
    if (ci < 0) continue;
    mesh_cell *c = mesh + ci;
    mesh_side *s = &c->side[t];
    const int32_t target = s->target;
    int d;
    if (target == minus_clock) {
      d = s->grad_dir & 0xff;
    } else if (target < 0) {
      s->target = minus_clock;
      const int8_t *ord = sense ? ccw : cw;
      sense ^= 1;
      int best = start;
      int32_t bestval = 2000000 * 256;
      for (int k = 0; k < 12; ++k) {
        const int dir = ord[k];
        const int32_t l = c->link[dir];
        const int32_t w = l >= 0 ? mesh[l].side[t].grad_dir : INT32_MAX;
        const bool better = w < bestval;
        best = better ? dir : best;
        bestval = better ? w : bestval;
      }
      s->grad_dir = static_cast<int32_t>((static_cast<uint32_t>(s->grad_dir) & ~0xffu) |
                                         static_cast<uint32_t>(best));
      d = best;
    } else {
      const int cx = target & 0xffff, cy = (target >> 16) & 0xffff;
      if (cx == fx && cy == fy) {
        d = start;
      } else {
        const int r = (cy < fy) | ((cx > fx) << 1) | ((cy > fy) << 2) | ((cx < fx) << 3);
        d = local[2 * (r - 1) + sense];
      }
    }

    // The five tries at once: the first open one wins.
    const int *off = off_tab + d * 5;
    uint64_t w[5];
    unsigned open = 0;
    for (int j = 0; j < 5; ++j) {
      w[j] = load_place(here + off[j]);
      open |= static_cast<unsigned>(place_open(w[j])) << j;
    }
    if (open != 0) {
      const int j = __builtin_ctz(open);
      area_place *p = here + off[j];
      p->fighter = i;
      here->fighter = QX_MESH_NONE;
      uint32_t xy;
      std::memcpy(&xy, f, sizeof xy);
      xy += static_cast<uint32_t>(xy_tab[d * 5 + j]);
      std::memcpy(f, &xy, sizeof xy);
      if (draw) {
        disp[pos + off[j]] = disp[pos];
        disp[pos] = back[pos];
      }
      continue;
    }

    // Blocked: a blow straight ahead, a lighter one to the sides, else heal the friend ahead.
    // Chosen without branches; an empty try reads a stand-in of the own team.
    const int8_t me = static_cast<int8_t>(t);
    fighter self{0, 0, 0, me, 0};
    const int32_t o0 = static_cast<int32_t>(w[0] >> 32), o1 = static_cast<int32_t>(w[1] >> 32),
                  o2 = static_cast<int32_t>(w[2] >> 32);
    fighter *const p0 = o0 >= 0 ? army + o0 : &self;
    fighter *const p1 = o1 >= 0 ? army + o1 : &self;
    fighter *const p2 = o2 >= 0 ? army + o2 : &self;
    const bool e0 = p0->team != me, e1 = p1->team != me, e2 = p2->team != me;
    fighter *const foe = e0 ? p0 : e1 ? p1 : p2;
    if (e0 | e1 | e2) {
      const int amount = e0 ? atk[t] : atk[t] >> 4;
      int h = static_cast<int16_t>(foe->health - amount);
      if (h <= 0) {
        const int nh = nh_tab[t];
        h += nh;
        if (h < 0) h += ((-h + nh - 1) / nh) * nh;
        foe->team = me;
      }
      foe->health = static_cast<int16_t>(h);
      if (draw) {
        const unsigned vt = static_cast<unsigned>(static_cast<int>(foe->team));
        if (vt < 6)
          disp[foe->y * area_w + foe->x] = static_cast<uint8_t>(
              first[vt] + ((static_cast<unsigned>(h) * colors_per_team) >> 14));
      }
    } else if (o0 >= 0) {
      int h = p0->health + def[t];
      h = h > max_health ? max_health : h;
      p0->health = static_cast<int16_t>(h);
      if (draw)
        disp[pos + off[0]] = static_cast<uint8_t>(
            first[t] + ((static_cast<unsigned>(h) * colors_per_team) >> 14));
    }
  }
  for (int t = 0; t < 6; ++t) active_fighters[t] += count[t];
  return sense;
}
