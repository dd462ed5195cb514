// Fast fighter loop. Fighters act strictly in array order, each seeing what the previous ones
// did, so the speed comes from memory latency and branches rather than from doing several
// fighters at once:
// - an occupancy grid (per pixel: wall, empty, or the occupant's team, and its health) and the
//   cell under each fighter, kept by the caller from pass to pass and updated here with every
//   move, blow and conversion, answer the five tries and the blocked case from data that stays
//   near in the cache; a fighter record is written only when its health or team changes;
// - a direction table (a byte per team and cell, cleared each pass) holds a cell's direction
//   once it is known, so that most turns never touch the mesh;
// - with SSSE3 the five tries come from three small grid loads and one byte shuffle;
// - the common turns (the full-health friend ahead, a move) are straight-line code, the rest
//   is out of line;
// - each coming fighter's neighbourhood is prefetched from its army record 24 fighters ahead,
//   its cell while the direction is unknown, and 12 fighters later that cell's neighbours;
// - pixels are written directly.
// Without a grid the same rules run on the area entries alone.
#include "game/battle/kernels/fighter_fast.h"

#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/mesh.h"

boost_fighter_tuning BOOST_FIGHTER_TUNING;

void boost_fighter_tuning_reset() { BOOST_FIGHTER_TUNING = boost_fighter_tuning(); }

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

// Prefetches must sit in the loop itself: an out-of-line helper that only loads and prefetches
// looks pure to the compiler, which then drops its calls.
#define QX_INLINE inline __attribute__((always_inline))
#define QX_OUTLINE __attribute__((noinline))

// Prefetch stages, in fighters ahead of the one that acts.
constexpr int AHEAD_TABLE = 48;  // its entry in the direction table
constexpr int AHEAD_PLACE = 24;  // its grid, area and picture rows, its cell
constexpr int AHEAD_NEAR = 12;   // the neighbour cells it may scan
constexpr int RING = 16;         // cells between the two stages; more than their distance
// A mesh or an area up to this size stays in the cache without help; prefetching it only
// costs time.
constexpr long STAGE_BYTES = 1 << 20;

// Direction table bytes beside the directions 0 to 11.
constexpr uint8_t DIR_UNKNOWN = 0xff;
constexpr uint8_t DIR_FETCHED = 0xfe;  // unknown, and its cell is being fetched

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
static_assert(GRID_NO_TEAM < 16, "a grid code indexes a table of 16 bytes");
inline uint8_t occupant_byte(uint8_t code, int health) {
  return static_cast<uint8_t>(code | (health == QX_FIGHTER_FULL_HEALTH ? GRID_FULL : 0));
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define QX_VECTOR_TRIES 1
typedef uint8_t bytes16 __attribute__((vector_size(16)));
typedef char chars16 __attribute__((vector_size(16)));
typedef uint32_t words4 __attribute__((vector_size(16)));
// One bit per byte lane that is all ones.
QX_INLINE unsigned lane_bits(bytes16 v) { return __builtin_ia32_pmovmskb128((chars16)v); }
#endif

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

// The five tries of a turn: bit j of open for an empty free pixel at try j; friend_ahead when
// try 0 holds a friend at full health and tries 1 and 2 hold no foe.
struct tries {
  unsigned open;
  bool friend_ahead;
};

// The loop's pointers and sizes as locals: the byte stores into the grid and the pictures
// cannot alias them, so they stay in registers.
struct hot {
  fighter *army;
  area_place *area;
  mesh_cell *mesh;
  uint8_t *grid, *back, *disp, *dirs;
  int16_t *health;
  boost_fighter_spot *spots;
  int w, n, minus_clock;
  unsigned teams;
  bool cell_stage;
  bool place_stage;
};

struct pass {
  fighter *army;
  int army_size;
  area_place *area;
  int area_w, area_h;
  mesh_cell *mesh;
  int mesh_size;
  int max_health, sense, start, minus_clock;
  uint8_t *back, *disp;  // both null: nothing is drawn
  unsigned teams;
  uint8_t *grid;
  int16_t *health;  // with the grid: the health of each pixel's occupant
  boost_fighter_spot *spots;  // with the grid: the cell and pixel of each fighter
  uint8_t *dirs;    // with the grid, or null: the direction table, entry cell * 8 + team
  bool cell_stage, place_stage;
  int fault;
  // Local copies: the loop stores into int fields of the area, which the compiler would
  // otherwise have to assume alias these tables.
  int off[60], xy[60], local[32], attack[QX_TEAM_NUMBER], defence[QX_TEAM_NUMBER], new_health[QX_TEAM_NUMBER], first[QX_TEAM_NUMBER], colors;
  int count[QX_TEAM_NUMBER];
  uint8_t friend_byte[QX_TEAM_NUMBER];  // grid byte of a full-health friend; none when healing can change it
  uint8_t friend_colour[QX_TEAM_NUMBER];
  int32_t ring[RING];      // cell * 8 + team of the fighters between the stages, or -1
#ifdef QX_VECTOR_TRIES
  // Per direction, the lanes of the three loaded rows that hold the five tries (index 12 is
  // zero, a wall); per team, 0xff at the grid codes that are no foe (a lookup table for the
  // byte shuffle) and its full-health byte in every lane.
  bytes16 shuffle[12], team_lanes[QX_TEAM_NUMBER], friend_lanes[QX_TEAM_NUMBER];
#endif

  uint8_t colour(int team, int hp) const {
    return static_cast<uint8_t>(first[team] + ((static_cast<unsigned>(hp) * colors) >> 14));
  }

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

  // Sets the lane tables; false when the tries reach further than one pixel, which the three
  // rows do not hold.
  bool set_lanes() {
#ifdef QX_VECTOR_TRIES
    for (int d = 0; d < 12; ++d) {
      uint8_t lane[16];
      std::memset(lane, 12, sizeof lane);
      for (int j = 0; j < 5; ++j) {
        const int dy = (xy[d * 5 + j] + 32768) >> 16, dx = xy[d * 5 + j] - 65536 * dy;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || off[d * 5 + j] != dy * area_w + dx)
          return false;
        lane[j] = static_cast<uint8_t>(dy < 0 ? dx + 1 : dy == 0 ? dx + 5 : dx + 10);
      }
      if (fault == BOOST_FAULT_TRIES) std::swap(lane[0], lane[1]);
      std::memcpy(&shuffle[d], lane, sizeof lane);
    }
    for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
      uint8_t ok[16] = {};
      ok[GRID_WALL] = ok[GRID_TEAM0 + t] = 0xff;
      std::memcpy(&team_lanes[t], ok, sizeof ok);
      std::memset(&friend_lanes[t], friend_byte[t], sizeof friend_lanes[t]);
    }
    return true;
#else
    return false;
#endif
  }

  QX_INLINE tries tries_bytes(const hot &v, int pos, const int *o, unsigned t) const {
    const uint8_t *g = v.grid + pos;
    const uint8_t raw[5] = {g[o[0]], g[o[1]], g[o[2]], g[o[3]], g[o[4]]};
    const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
    const auto no_foe = [me](uint8_t b) { return (b & GRID_CODE) == me || b == GRID_WALL; };
    return {static_cast<unsigned>((raw[0] == GRID_EMPTY) | ((raw[1] == GRID_EMPTY) << 1) |
                                  ((raw[2] == GRID_EMPTY) << 2) | ((raw[3] == GRID_EMPTY) << 3) |
                                  ((raw[4] == GRID_EMPTY) << 4)),
            raw[0] == friend_byte[t] && no_foe(raw[1]) && no_foe(raw[2])};
  }

#ifdef QX_VECTOR_TRIES
  // The rows above and of the fighter from x - 1, the row below from x - 2: no load leaves the
  // grid, whose border is wall.
  QX_INLINE tries tries_vector(const hot &v, int pos, int d, unsigned t) const {
    const uint8_t *g = v.grid + pos;
    uint32_t above, row, below;
    std::memcpy(&above, g - v.w - 1, 4);
    std::memcpy(&row, g - 1, 4);
    std::memcpy(&below, g + v.w - 2, 4);
    const words4 rows = {above, row, below, 0};
    const bytes16 b = __builtin_shuffle((bytes16)rows, shuffle[d]);
    // 0xff for a wall or an occupant of the team, whatever its health: the shuffle looks the
    // low four bits up, which is the grid code.
    const bytes16 no_foe = __builtin_shuffle(team_lanes[t], b);
    const unsigned ahead = (lane_bits((bytes16)(b == friend_lanes[t])) & 1) | (lane_bits(no_foe) & 6);
    return {lane_bits((bytes16)(b == GRID_EMPTY)), ahead == 7};
  }
#endif

  QX_INLINE void fetch_place(const hot &v, int k) const {
    const int p = v.spots[k].pixel;
    __builtin_prefetch(v.grid + p - v.w - 1, 1);
    __builtin_prefetch(v.grid + p - 1, 1);
    __builtin_prefetch(v.grid + p + v.w - 2, 1);
    const area_place *a = v.area + p;
    __builtin_prefetch(a - v.w - 1, 1);
    __builtin_prefetch(a - 1, 1);
    __builtin_prefetch(a + v.w - 1, 1);
    __builtin_prefetch(v.disp + p, 1);
    __builtin_prefetch(v.back + p);
  }

  // The cell of fighter k while its team's direction there is unknown.
  template <bool Table>
  QX_INLINE void fetch_cell(const hot &v, int k) {
    int32_t entry = -1;
    const unsigned t = static_cast<unsigned>(static_cast<int>(v.army[k].team));
    const int32_t c = v.spots[k].cell;
    if (t < v.teams && c >= 0) {
      uint8_t *known = v.dirs + (static_cast<size_t>(c) << 3) + t;
      if (!Table) {
        entry = c * 8 + static_cast<int32_t>(t);
      } else if (*known == DIR_UNKNOWN) {
        *known = DIR_FETCHED;
        entry = c * 8 + static_cast<int32_t>(t);
      }
      if (entry >= 0) {
        __builtin_prefetch(&v.mesh[c].side[t], 1);
        __builtin_prefetch(&v.mesh[c].link[0]);
        __builtin_prefetch(&v.mesh[c].link[11]);
      }
    }
    ring[k % RING] = entry;
  }

  // The neighbours of a cell fetched by fetch_cell, when its direction is to be scanned.
  QX_INLINE void fetch_near(const hot &v, int k) const {
    const int32_t e = ring[k % RING];
    if (e < 0) return;
    const mesh_cell &c = v.mesh[e >> 3];
    const unsigned t = static_cast<unsigned>(e & 7);
    const int32_t target = c.side[t].target;
    if (target >= 0 || target == v.minus_clock) return;
    for (int d = 0; d < 12; ++d) {
      const int32_t l = c.link[d];
      // Null links are rare and irregular: fetching cell 0 instead costs less than a branch.
      __builtin_prefetch(&v.mesh[l >= 0 ? l : 0].side[t]);
    }
  }

  // Checked: i may be so near either end of the army that a stage has no fighter.
  template <bool Table, bool Checked>
  QX_INLINE void fetch(const hot &v, int i) {
    const int k = i + AHEAD_PLACE, m = i + AHEAD_NEAR, e = i + AHEAD_TABLE;
    if (Table && v.cell_stage && (!Checked || e < v.n)) {
      const int32_t c = v.spots[e].cell;
      if (c >= 0) __builtin_prefetch(v.dirs + (static_cast<size_t>(c) << 3), 1);
    }
    if (!Checked || (k >= 0 && k < v.n)) {
      if (v.place_stage) fetch_place(v, k);
      if (v.cell_stage) fetch_cell<Table>(v, k);
    }
    if (v.cell_stage && (!Checked || (m >= 0 && m < v.n))) fetch_near(v, m);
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

  // The direction of a turn whose table entry is unknown; the table learns it unless the team's
  // cursor is in the cell, where it depends on the fighter's pixel.
  template <bool Table>
  QX_OUTLINE int find_direction(const fighter &f, unsigned t, int32_t ci) {
    mesh_cell *c = mesh + ci;
    const bool cursor = c->side[t].target >= 0;
    const int d = direction(f, t, c);
    if (Table && !cursor && d >= 0 && d < 12)
      dirs[(static_cast<size_t>(ci) << 3) + t] = static_cast<uint8_t>(fault == BOOST_FAULT_TABLE ? (d + 1) % 12 : d);
    return d;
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

  QX_INLINE void move(fighter *f, int i, area_place *here, int pos, int d, int j) {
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

  // Blocked with the grid: a blow straight ahead, a lighter one to the sides, else heal the
  // friend ahead. The health comes from the grid; the record is written only when it changes.
  QX_OUTLINE void blocked(unsigned t, int pos, const int *o) {
    const uint8_t *g = grid + pos;
    const uint8_t raw[3] = {g[o[0]], g[o[1]], g[o[2]]};
    const uint8_t c[3] = {static_cast<uint8_t>(raw[0] & GRID_CODE), static_cast<uint8_t>(raw[1] & GRID_CODE),
                          static_cast<uint8_t>(raw[2] & GRID_CODE)};
    const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
    area_place *here = area + pos;
    bool blow;
    const int at = blocked_target(raw, o, me, &blow);
    if (at == 0) return;
    if (!blow && raw[0] == friend_byte[t]) {
      // A friend at full health stays so.
      if (disp != nullptr) disp[pos + at] = friend_colour[t];
      return;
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
        if (vt < QX_TEAM_NUMBER) disp[pos + at] = colour(static_cast<int>(vt), h);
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

  template <bool Vector, bool Table>
  QX_INLINE void turn(const hot &v, int i) {
    fighter *f = v.army + i;
    const unsigned t = static_cast<unsigned>(static_cast<int>(f->team));
    if (t >= v.teams) return;
    count[t] += 1;
    const int32_t ci = v.spots[i].cell;
    if (ci < 0) return;
    const int pos = v.spots[i].pixel;
    int d = Table ? v.dirs[(static_cast<size_t>(ci) << 3) + t] : DIR_UNKNOWN;
    if (d >= 12) d = find_direction<Table>(*f, t, ci);
    const int *o = off + d * 5;
    tries k;
#ifdef QX_VECTOR_TRIES
    if constexpr (Vector)
      k = tries_vector(v, pos, d, t);
    else
#endif
      k = tries_bytes(v, pos, o, t);
    if (k.open != 0) {
      const int j = __builtin_ctz(k.open);
      const int step = o[j];
      v.grid[pos + step] = occupant_byte(static_cast<uint8_t>(GRID_TEAM0 + t), f->health);
      v.grid[pos] = GRID_EMPTY;
      v.health[pos + step] = f->health;
      v.spots[i].cell = v.area[pos + step].cell;
      v.spots[i].pixel = pos + step;
      v.area[pos + step].fighter = i;
      v.area[pos].fighter = QX_MESH_NONE;
      uint32_t packed;
      std::memcpy(&packed, f, sizeof packed);
      packed += static_cast<uint32_t>(xy[d * 5 + j]);
      std::memcpy(f, &packed, sizeof packed);
      v.disp[pos + step] = v.disp[pos];
      v.disp[pos] = v.back[pos];
    } else if (k.friend_ahead) {
      v.disp[pos + o[0]] = friend_colour[t];
    } else {
      blocked(t, pos, o);
    }
  }

  template <bool Vector, bool Table>
  QX_INLINE void run_grid() {
    const hot v{army, area, mesh, grid, back, disp, dirs, health, spots,
                area_w, army_size, minus_clock, teams, cell_stage, place_stage};
    const int body = army_size - AHEAD_TABLE;
    for (int i = -AHEAD_TABLE; i < 0; ++i) fetch<Table, true>(v, i);
    for (int i = 0; i < body; ++i) {
      fetch<Table, false>(v, i);
      turn<Vector, Table>(v, i);
    }
    for (int i = body < 0 ? 0 : body; i < army_size; ++i) {
      fetch<Table, true>(v, i);
      turn<Vector, Table>(v, i);
    }
  }

  void run_area() {
    for (int i = 0; i < army_size; ++i) {
      if (i + AHEAD_PLACE < army_size) {
        const fighter &g = army[i + AHEAD_PLACE];
        const area_place *a = area + g.y * area_w + g.x;
        __builtin_prefetch(a - area_w - 1, 1);
        __builtin_prefetch(a - 1, 1);
        __builtin_prefetch(a + area_w - 1, 1);
      }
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
        if (disp != nullptr && qx_valid_team(foe->team))
          disp[foe->y * area_w + foe->x] = colour(foe->team, h);
      } else if (o0 >= 0) {
        const int h = heal(p0, t);
        if (disp != nullptr) disp[pos + o[0]] = colour(static_cast<int>(t), h);
      }
    }
  }
};
}  // namespace

void boost_fill_grid(const boost_fighter_kept *kept, const fighter *army, int army_size,
                     const area_place *area, int area_w, int area_h, int teams) {
  uint8_t *grid = kept->grid;
  int16_t *health = kept->health;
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
      grid[p] = occupant_byte(qx_valid_team(f.team) && f.team < teams
                                  ? static_cast<uint8_t>(GRID_TEAM0 + f.team)
                                  : GRID_NO_TEAM,
                              f.health);
      health[p] = f.health;
    }
  }
  // Every fighter gets its cell: one of no team may join a team during the pass.
  for (int i = 0; i < army_size; ++i) {
    const int p = army[i].y * area_w + army[i].x;
    const bool inside = p >= 0 && p < n;
    kept->spots[i] = {inside ? area[p].cell : QX_MESH_NONE, inside ? p : 0};
  }
}

namespace {
#ifdef QX_VECTOR_TRIES
QX_OUTLINE __attribute__((target("ssse3"))) void run_grid_vector(pass &p, bool table) {
  if (table)
    p.run_grid<true, true>();
  else
    p.run_grid<true, false>();
}
#endif

QX_OUTLINE void run_grid_bytes(pass &p, bool table) {
  if (table)
    p.run_grid<false, true>();
  else
    p.run_grid<false, false>();
}
}  // namespace

bool boost_fighter_vector_available() {
#ifdef QX_VECTOR_TRIES
  return __builtin_cpu_supports("ssse3");
#else
  return false;
#endif
}

int boost_move_fighters(fighter *army, int army_size, area_place *area, int area_w, int area_h,
                        mesh_cell *mesh, int *active_fighters, const int *attack,
                        const int *defence, const int *new_health, int max_health, int sense,
                        int start, int minus_clock, const int *move_xy, const int *move_offset,
                        uint8_t *back, uint8_t *disp, const int *color_first_entry,
                        int colors_per_team, const int *local_dir, int teams,
                        const boost_fighter_kept *kept) {
  const boost_fighter_tuning &tune = BOOST_FIGHTER_TUNING;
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
  // With the kept state the loop always draws; without pictures it draws into a scratch pair.
  std::vector<uint8_t> scratch;
  if (!draw && kept != nullptr) {
    scratch.assign(2 * static_cast<size_t>(area_w) * static_cast<size_t>(area_h), 0);
    p.back = scratch.data();
    p.disp = scratch.data() + static_cast<size_t>(area_w) * static_cast<size_t>(area_h);
  }
  p.teams = teams < 0 ? 0u : static_cast<unsigned>(teams > QX_TEAM_NUMBER ? QX_TEAM_NUMBER : teams);
  const int mesh_size = kept != nullptr ? kept->mesh_size : 0;
  p.mesh_size = mesh_size;
  p.grid = kept != nullptr ? kept->grid : nullptr;
  p.health = kept != nullptr ? kept->health : nullptr;
  p.spots = kept != nullptr ? kept->spots : nullptr;
  const bool table = kept != nullptr && kept->dirs != nullptr && mesh_size > 0 && tune.direction_table != 0;
  p.dirs = table ? kept->dirs : nullptr;
  if (table) std::memset(p.dirs, DIR_UNKNOWN, static_cast<size_t>(mesh_size) * 8);
  p.cell_stage = tune.cell_prefetch < 0
                     ? static_cast<long>(mesh_size) * static_cast<long>(sizeof(mesh_cell)) > STAGE_BYTES
                     : tune.cell_prefetch != 0;
  p.place_stage = tune.place_prefetch < 0
                      ? static_cast<long>(area_w) * area_h * static_cast<long>(sizeof(area_place)) > STAGE_BYTES
                      : tune.place_prefetch != 0;
  p.fault = tune.fault;
  std::memcpy(p.off, move_offset, sizeof p.off);
  std::memcpy(p.xy, move_xy, sizeof p.xy);
  std::memcpy(p.local, local_dir, sizeof p.local);
  std::memcpy(p.attack, attack, sizeof p.attack);
  std::memcpy(p.defence, defence, sizeof p.defence);
  std::memcpy(p.new_health, new_health, sizeof p.new_health);
  std::memcpy(p.first, color_first_entry, sizeof p.first);
  p.colors = colors_per_team;
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
    // A friend at full health stays so when healed, unless the maximum is lower.
    p.friend_byte[t] = max_health == QX_FIGHTER_FULL_HEALTH ? static_cast<uint8_t>((GRID_TEAM0 + t) | GRID_FULL) : 0xff;
    p.friend_colour[t] = p.colour(t, max_health);
  }
  std::memset(p.count, 0, sizeof p.count);
  if (p.grid == nullptr)
    p.run_area();
#ifdef QX_VECTOR_TRIES
  else if (tune.vector_tries != 0 && boost_fighter_vector_available() && p.set_lanes())
    run_grid_vector(p, table);
#endif
  else
    run_grid_bytes(p, table);
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) active_fighters[t] += p.count[t];
  return p.sense;
}
