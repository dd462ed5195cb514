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

constexpr int PREFETCH_AREA = 16;  // fighters ahead whose area entry is fetched
constexpr int PREFETCH_CELL = 8;   // fighters ahead whose cell is fetched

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
  const int8_t *const cw = SCAN.dir[0][start];
  const int8_t *const ccw = SCAN.dir[1][start];

  for (int i = 0; i < army_size; ++i) {
    if (i + PREFETCH_AREA < army_size) {
      const fighter &g = army[i + PREFETCH_AREA];
      __builtin_prefetch(area + g.y * area_w + g.x, 1);
    }
    if (i + PREFETCH_CELL < army_size) {
      const fighter &g = army[i + PREFETCH_CELL];
      const int32_t gc = area[g.y * area_w + g.x].cell;
      if (gc >= 0 && static_cast<unsigned>(g.team) < nteams)
        __builtin_prefetch(&mesh[gc].side[g.team], 1);
    }

    fighter *f = army + i;
    const unsigned t = static_cast<unsigned>(static_cast<int>(f->team));
    if (t >= nteams) continue;
    active_fighters[t] += 1;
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
        d = local_dir[2 * (r - 1) + sense];
      }
    }

    const int *off = move_offset + d * 5;
    int j = 0;
    for (; j < 5; ++j)
      if (place_open(load_place(here + off[j]))) break;
    if (j < 5) {
      area_place *p = here + off[j];
      p->fighter = i;
      here->fighter = QX_MESH_NONE;
      uint32_t xy;
      std::memcpy(&xy, f, sizeof xy);
      xy += static_cast<uint32_t>(move_xy[d * 5 + j]);
      std::memcpy(f, &xy, sizeof xy);
      if (draw) {
        disp[pos + off[j]] = disp[pos];
        disp[pos] = back[pos];
      }
      continue;
    }

    // Blocked: a blow straight ahead, a lighter one to the sides, else heal the friend ahead.
    const int32_t o0 = here[off[0]].fighter, o1 = here[off[1]].fighter, o2 = here[off[2]].fighter;
    fighter *v = nullptr;
    int amount = 0;
    const int8_t me = static_cast<int8_t>(t);
    if (o0 >= 0 && army[o0].team != me) {
      v = army + o0;
      amount = attack[t];
    } else if (o1 >= 0 && army[o1].team != me) {
      v = army + o1;
      amount = attack[t] >> 4;
    } else if (o2 >= 0 && army[o2].team != me) {
      v = army + o2;
      amount = attack[t] >> 4;
    }
    if (v != nullptr) {
      int h = static_cast<int16_t>(v->health - amount);
      if (h <= 0) {
        const int nh = new_health[t];
        h += nh;
        if (h < 0) h += ((-h + nh - 1) / nh) * nh;
        v->team = me;
      }
      v->health = static_cast<int16_t>(h);
    } else if (o0 >= 0) {
      v = army + o0;
      int h = v->health + defence[t];
      if (h > max_health) h = max_health;
      v->health = static_cast<int16_t>(h);
    }
    if (v != nullptr && draw) {
      const unsigned vt = static_cast<unsigned>(static_cast<int>(v->team));
      if (vt < 6)
        disp[v->y * area_w + v->x] =
            static_cast<uint8_t>(color_first_entry[vt] + (v->health * colors_per_team) / 16384);
    }
  }
  return sense;
}
