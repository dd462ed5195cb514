// Fast fighter loop. Fighters act strictly in array order, each seeing what the previous ones
// did, so the speed comes from few instructions and few waits on memory rather than from doing
// several fighters at once:
// - an occupancy grid (per pixel: wall, empty, or the occupant's team and whether it is at full
//   health) and each fighter's cell, team and pixel, kept by the caller from pass to pass and
//   updated here with every move, blow and conversion, answer the five tries and the blocked
//   case from data that stays near in the cache; the commonest turn never reads a fighter
//   record, and one is written only when its position, health or team changes;
// - a direction table (a byte per team and cell, cleared each pass) holds a cell's direction
//   once it is known, so that most turns never touch the mesh;
// - the commonest turn, blocked behind a friend at full health that it heals without changing
//   anything but a pixel, is one lookup and one test: with SSE4.1 the five tries come from three
//   small grid loads and a byte shuffle, and a second shuffle looks up what each try holds for
//   the fighter's team; moves follow inline, the rest is out of line;
// - with AVX2 a direction scan gathers the twelve neighbours' words at once;
// - where scans are frequent and the mesh is large, each coming fighter's cell is fetched some
//   turns ahead, and half way there its grid, area and picture rows and, if its team's
//   direction there is still unknown, the cells a scan would read.
// Without a grid the same rules run on the area entries alone.
#include "game/battle/kernels/fighter_fast.h"

#include <immintrin.h>

#include <climits>
#include <cstddef>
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

// Prefetches must sit in the loop itself: an out-of-line helper that only prefetches looks pure
// to the compiler, which then drops its calls.
#define QX_INLINE inline __attribute__((always_inline))
#define QX_OUTLINE __attribute__((noinline))

// The prefetch stages: how many turns ahead, and when they pay: on a mesh that the cache does
// not hold, with cells enough that many turns scan (a cell for every four fighters or more).
// Elsewhere they cost more than they save.
constexpr int CELL_AHEAD = 32;
constexpr int NEAR_AHEAD = CELL_AHEAD / 2;
constexpr long STAGE_MESH_BYTES = 1l << 20;
constexpr long STAGE_FIGHTERS_PER_CELL = 4;

// The direction table holds direction d as d * DIR_LANES, the byte offset of the direction's
// entries in the lane tables; any byte from DIR_KNOWN on is unknown.
constexpr unsigned DIR_LANES = 16;
constexpr unsigned DIR_KNOWN = 12 * DIR_LANES;
constexpr uint8_t DIR_UNKNOWN = 0xff;
constexpr uint8_t DIR_FETCHED = 0xfe;  // unknown, and the cells a scan reads are being fetched
// A spot's key: the cell times 8 plus the team code, the fighter's entry in the direction table.
// The code of a fighter outside the playing teams:
constexpr unsigned NO_TEAM_CODE = 7;
static_assert(QX_TEAM_NUMBER <= NO_TEAM_CODE, "team codes");
inline int32_t spot_key(int32_t cell, unsigned code) { return cell << 3 | static_cast<int32_t>(code); }
inline int32_t key_cell(int32_t key) { return key >> 3; }
inline unsigned key_team(int32_t key) { return static_cast<unsigned>(key) & 7; }
// What find_direction returns for a fighter that stands on no cell.
constexpr int NO_DIRECTION = -1;

// The best word a scan starts from: no neighbour at or above the unreached gradient wins.
constexpr int32_t SCAN_START_WORD = 2000000 * 256;

// Grid bytes: the low three bits tell the team of an occupant, bit 3 its full health.
constexpr uint8_t GRID_WALL = 0;
constexpr uint8_t GRID_EMPTY = 1;
constexpr uint8_t GRID_TEAM0 = 2;     // occupant of team t: GRID_TEAM0 + t
constexpr unsigned GRID_TEAM0u = GRID_TEAM0;
constexpr uint8_t GRID_NO_TEAM = 8;   // occupant outside the playing teams: everybody's enemy
constexpr uint8_t GRID_FULL = 8;      // added to a team's code while the occupant's health is 16383
constexpr uint8_t GRID_TEAM = 7;
inline uint8_t occupant_byte(uint8_t code, int health) {
  return static_cast<uint8_t>(code | (health == QX_FIGHTER_FULL_HEALTH ? GRID_FULL : 0));
}
// me is GRID_TEAM0 + the fighter's team.
inline bool grid_friend(uint8_t b, uint8_t me) { return (b & GRID_TEAM) == me; }
inline bool grid_foe(uint8_t b, uint8_t me) { return b >= GRID_TEAM0 && (b & GRID_TEAM) != me; }
inline bool grid_no_foe(uint8_t b, uint8_t me) { return b == GRID_WALL || grid_friend(b, me); }

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define QX_VECTOR_TRIES 1
typedef uint8_t bytes16 __attribute__((vector_size(16)));
typedef char chars16 __attribute__((vector_size(16)));
typedef uint32_t words4 __attribute__((vector_size(16)));
typedef uint64_t quads2 __attribute__((vector_size(16)));
// One bit per byte lane that is all ones.
QX_INLINE unsigned lane_bits(bytes16 v) { return __builtin_ia32_pmovmskb128((chars16)v); }
// The bytes of table at the lanes' indices, all below 16 (the loops that use it have SSSE3).
QX_INLINE bytes16 shuffle_bytes(bytes16 table, bytes16 index) {
  return (bytes16)__builtin_ia32_pshufb128((chars16)table, (chars16)index);
}

// What a try holds for a team, by its grid byte; the commonest turn needs all of its tries'
// requirements met.
constexpr uint8_t CLASS_TAKEN = 1;        // not empty
constexpr uint8_t CLASS_NO_FOE = 2;       // a wall or a friend
constexpr uint8_t CLASS_FULL_FRIEND = 4;  // a friend at full health
constexpr uint8_t CLASS_NEVER = 8;        // held by no try: the commonest turn is off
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

#ifdef QX_VECTOR_TRIES
// The first of the smallest words in the visiting order from start (clockwise for sense 0),
// given the bits of the directions whose word is the smallest: the bits twice over, shifted so
// that the visiting order runs from the lowest bit up (sense 0) or from the highest down.
inline int first_in_order(unsigned smallest, int start, int sense, bool last) {
  const unsigned twice = smallest | smallest << 12;
  int d;
  if (sense == 0) {
    const unsigned r = (twice >> start) & 0xfffu;
    d = start + (last ? 31 - __builtin_clz(r) : __builtin_ctz(r));
  } else {
    const unsigned r = (twice >> (start + 1)) & 0xfffu;
    d = start + 1 + (last ? __builtin_ctz(r) : 31 - __builtin_clz(r));
  }
  return d >= 12 ? d - 12 : d;
}

// The direction scan by gathers: the team's word of each linked cell, the smallest, then the
// first of the directions holding it.
__attribute__((target("avx2"), noinline)) int scan_gather(const mesh_cell *mesh, const int32_t *links, unsigned t,
                                                          int start, int sense, bool last) {
  const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(links));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i *>(links + 8));
  // The sign bit selects the lanes to gather: those with a link.
  const __m256i lo_mask = _mm256_xor_si256(lo, _mm256_set1_epi32(-1));
  const __m128i hi_mask = _mm_xor_si128(hi, _mm_set1_epi32(-1));
  // The word of team t of cell l is int number l * 26 + 3 + 2t of the mesh.
  static_assert(sizeof(mesh_cell) == 26 * 4 && offsetof(mesh_cell, side) == 8, "cell words");
  const __m256i stride = _mm256_set1_epi32(static_cast<int>(sizeof(mesh_cell) / 4));
  const __m256i word = _mm256_set1_epi32(static_cast<int>(3 + 2 * t));
  const __m256i lo_index = _mm256_add_epi32(_mm256_mullo_epi32(lo, stride), word);
  const __m128i hi_index = _mm_add_epi32(_mm_mullo_epi32(hi, _mm256_castsi256_si128(stride)),
                                         _mm256_castsi256_si128(word));
  const int *words = reinterpret_cast<const int *>(mesh);
  const __m256i none = _mm256_set1_epi32(SCAN_START_WORD);
  const __m256i w8 = _mm256_mask_i32gather_epi32(none, words, lo_index, lo_mask, 4);
  const __m128i w4 = _mm_mask_i32gather_epi32(_mm256_castsi256_si128(none), words, hi_index, hi_mask, 4);
  __m128i m = _mm_min_epi32(_mm_min_epi32(_mm256_castsi256_si128(w8), _mm256_extracti128_si256(w8, 1)), w4);
  m = _mm_min_epi32(m, _mm_shuffle_epi32(m, 0x4e));
  m = _mm_min_epi32(m, _mm_shuffle_epi32(m, 0xb1));
  if (_mm_cvtsi128_si32(m) >= SCAN_START_WORD) return start;
  const unsigned bits8 = static_cast<unsigned>(
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(w8, _mm256_broadcastd_epi32(m)))));
  const unsigned bits4 = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(w4, m))));
  return first_in_order(bits8 | bits4 << 8, start, sense, last);
}
#endif

// The five tries of a turn for the byte path: bit j of open for an empty free pixel at try j;
// common for the commonest turn.
struct tries {
  unsigned open;
  bool common;
};

enum isa { BYTES, SSE41, AVX2 };

// The loop's pointers and sizes as locals: the byte stores into the grid and the pictures
// cannot alias them, so they stay in registers.
struct hot {
  area_place *area;
  uint8_t *grid, *back, *disp, *dirs;
  boost_fighter_spot *spots;
  int w, n;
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
  boost_fighter_spot *spots;  // with the grid: the cell and pixel of each fighter
  uint8_t *dirs;    // with the grid, or null: the direction table, entry cell * 8 + team
  int fault;
  // Local copies: the loop stores into int fields of the area, which the compiler would
  // otherwise have to assume alias these tables.
  int off[60], xy[60], local[32], attack[QX_TEAM_NUMBER], defence[QX_TEAM_NUMBER], new_health[QX_TEAM_NUMBER],
      first[QX_TEAM_NUMBER], colors;
  int count[8];  // by team code; that of no team is dropped
  uint8_t friend_byte[QX_TEAM_NUMBER];  // grid byte of a full-health friend; none when healing can change it
  uint8_t friend_colour[QX_TEAM_NUMBER];
  int ahead[12][DIR_LANES / sizeof(int)];  // per direction, the offset of try 0 (first column)
#ifdef QX_VECTOR_TRIES
  // Per direction, the lanes of the three loaded rows that hold the five tries (index 12 is
  // zero, a wall); per team, the class of each grid byte (a lookup table for the byte
  // shuffle); per try, the classes the commonest turn needs.
  bytes16 shuffle[12], classes[QX_TEAM_NUMBER], needs;
#endif

  uint8_t colour(int team, int hp) const {
    return static_cast<uint8_t>(first[team] + ((static_cast<unsigned>(hp) * colors) >> 14));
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
      if (fault == BOOST_FAULT_TRIES) {
        // Tries 0 and 1 change places, in the lanes and in the moves alike.
        std::swap(lane[0], lane[1]);
        std::swap(off[d * 5], off[d * 5 + 1]);
        std::swap(xy[d * 5], xy[d * 5 + 1]);
        ahead[d][0] = off[d * 5];
      }
      std::memcpy(&shuffle[d], lane, sizeof lane);
    }
    for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
      const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
      uint8_t c[16];
      for (int b = 0; b < 16; ++b) {
        const uint8_t code = static_cast<uint8_t>(b);
        c[b] = static_cast<uint8_t>((code != GRID_EMPTY ? CLASS_TAKEN : 0) |
                                    (grid_no_foe(code, me) ? CLASS_NO_FOE : 0) |
                                    (code == friend_byte[t] ? CLASS_FULL_FRIEND : 0));
      }
      std::memcpy(&classes[t], c, sizeof c);
    }
    const uint8_t try0 = friend_byte[0] <= 0x0f ? CLASS_FULL_FRIEND : CLASS_NEVER;
    const uint8_t n[16] = {static_cast<uint8_t>(CLASS_TAKEN | try0), CLASS_TAKEN | CLASS_NO_FOE,
                           CLASS_TAKEN | CLASS_NO_FOE, CLASS_TAKEN, CLASS_TAKEN};
    std::memcpy(&needs, n, sizeof n);
    return true;
#else
    return false;
#endif
  }

  QX_INLINE tries tries_bytes(const hot &v, int pos, const int *o, unsigned t) const {
    const uint8_t *g = v.grid + pos;
    const uint8_t raw[5] = {g[o[0]], g[o[1]], g[o[2]], g[o[3]], g[o[4]]};
    const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
    const unsigned open = static_cast<unsigned>((raw[0] == GRID_EMPTY) | ((raw[1] == GRID_EMPTY) << 1) |
                                                ((raw[2] == GRID_EMPTY) << 2) | ((raw[3] == GRID_EMPTY) << 3) |
                                                ((raw[4] == GRID_EMPTY) << 4));
    return {open, open == 0 && raw[0] == friend_byte[t] && grid_no_foe(raw[1], me) && grid_no_foe(raw[2], me)};
  }

#ifdef QX_VECTOR_TRIES
  // The five tries in lanes 0 to 4. The rows above and of the fighter from x - 1, the row below
  // from x - 2: no load leaves the grid, whose border is wall.
  QX_INLINE bytes16 tries_vector(const hot &v, int pos, unsigned lane) const {
    const uint8_t *g = v.grid + pos;
    uint32_t above, row, below;
    std::memcpy(&above, g - v.w - 1, 4);
    std::memcpy(&row, g - 1, 4);
    std::memcpy(&below, g + v.w - 2, 4);
    const words4 rows = {above, row, below, 0};
    return shuffle_bytes((bytes16)rows, *reinterpret_cast<const bytes16 *>(reinterpret_cast<const char *>(shuffle) + lane));
  }
  // Whether every try holds what the commonest turn needs: the classes of the five bytes, looked
  // up by the shuffle (grid bytes are below 16), then the needs they lack.
  QX_INLINE bool common_vector(bytes16 b, unsigned t) const {
    const bytes16 lacking = ~shuffle_bytes(classes[t], b) & needs;
    return ((quads2)lacking)[0] == 0;  // only lanes 0 to 4 need anything
  }
#endif

  // The direction of cell c of team t from the gradient.
  template <isa Isa>
  int scan(const mesh_cell *c, unsigned t) {
    const bool last = fault == BOOST_FAULT_SCAN;
#ifdef QX_VECTOR_TRIES
    if constexpr (Isa == AVX2) return scan_gather(mesh, c->link, t, start, sense, last);
#endif
    // The first strictly smallest word in visiting order, as a minimum of keys (word, place in
    // the order): a tree instead of a chain of twelve comparisons. The start direction with the
    // unreached word is place 0, so a neighbour equal to it does not win.
    const int8_t *ord = SCAN.dir[sense][start];
    int64_t key[12];
    for (int k = 0; k < 12; ++k) {
      const int d = ord[k];
      const int32_t l = c->link[d];
      key[k] = l >= 0 ? (static_cast<int64_t>(mesh[l].side[t].grad_dir) * 16 + (last ? 15 - k : k)) : INT64_MAX;
    }
    const auto lo = [](int64_t a, int64_t b) { return a < b ? a : b; };
    const int64_t m = lo(lo(lo(lo(key[0], key[1]), lo(key[2], key[3])),
                            lo(lo(key[4], key[5]), lo(key[6], key[7]))),
                         lo(lo(lo(key[8], key[9]), lo(key[10], key[11])),
                            static_cast<int64_t>(SCAN_START_WORD) * 16 + (last ? 15 : 0)));
    const int place = static_cast<int>(m & 15);
    return ord[last ? 15 - place : place];
  }

  // The main direction of fighter f of team t in cell c, without kept state.
  int direction(const fighter &f, unsigned t, mesh_cell *c) {
    mesh_side *s = &c->side[t];
    const int32_t target = s->target;
    if (target == minus_clock) return s->grad_dir & 0xff;
    if (target < 0) {
      s->target = minus_clock;
      const int best = scan<BYTES>(c, t);
      sense ^= 1;
      s->grad_dir = static_cast<int32_t>((static_cast<uint32_t>(s->grad_dir) & ~0xffu) |
                                         static_cast<uint32_t>(best));
      return best;
    }
    return cursor_direction(f, target);
  }

  // In the cell of the team's cursor: the start direction on its pixel, else towards it.
  int cursor_direction(const fighter &f, int32_t target) const {
    const int cx = target & 0xffff, cy = (target >> 16) & 0xffff;
    if (cx == f.x && cy == f.y) return start;
    const int r = (cy < f.y) | ((cx > f.x) << 1) | ((cy > f.y) << 2) | ((cx < f.x) << 3);
    return local[2 * (r - 1) + sense];
  }

  // The direction of a turn whose table entry is unknown, or NO_DIRECTION off the mesh; the
  // table learns it unless the team's cursor is in the cell, where it depends on the fighter's
  // pixel.
  template <isa Isa, bool Table>
  QX_OUTLINE int find_direction(int i, unsigned t, int32_t ci) {
    if (static_cast<uint32_t>(ci) >= static_cast<uint32_t>(mesh_size)) return NO_DIRECTION;
    mesh_cell *c = mesh + ci;
    mesh_side *s = &c->side[t];
    const int32_t target = s->target;
    int d;
    if (target < 0 && target != minus_clock) {
      s->target = minus_clock;
      d = scan<Isa>(c, t);
      sense ^= 1;
      s->grad_dir = static_cast<int32_t>((static_cast<uint32_t>(s->grad_dir) & ~0xffu) |
                                         static_cast<uint32_t>(d));
    } else if (target < 0) {
      d = s->grad_dir & 0xff;
    } else {
      return cursor_direction(army[i], target);
    }
    if (Table && d < 12)
      dirs[spot_key(ci, t)] =
          static_cast<uint8_t>((fault == BOOST_FAULT_TABLE ? (d + 1) % 12 : d) * DIR_LANES);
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
  // friend ahead. The record is written only when its health changes.
  QX_OUTLINE void blocked(unsigned t, int pos, const int *o) {
    const uint8_t *g = grid + pos;
    const uint8_t raw[3] = {g[o[0]], g[o[1]], g[o[2]]};
    const uint8_t me = static_cast<uint8_t>(GRID_TEAM0 + t);
    const bool e0 = grid_foe(raw[0], me), e1 = grid_foe(raw[1], me), e2 = grid_foe(raw[2], me);
    const int at = e0 ? o[0] : e1 ? o[1] : e2 ? o[2] : grid_friend(raw[0], me) ? o[0] : 0;
    if (at == 0) return;
    area_place *here = area + pos;
    const bool blow = e0 | e1 | e2;
    if (!blow && raw[0] == friend_byte[t]) {
      // A friend at full health stays so.
      if (disp != nullptr) disp[pos + at] = friend_colour[t];
      return;
    }
    fighter *v = army + here[at].fighter;
    const int old = v->health;
    if (blow) {
      int h = static_cast<int16_t>(old - (e0 ? attack[t] : attack[t] >> 4));
      uint8_t code = static_cast<uint8_t>((e0 ? raw[0] : e1 ? raw[1] : raw[2]) & ~GRID_FULL);
      if (code == 0) code = GRID_NO_TEAM;  // the full mark of no team is the code itself
      if (h <= 0) {
        const int nh = new_health[t];
        h += nh;
        if (h < 0) h += ((-h + nh - 1) / nh) * nh;
        v->team = static_cast<int8_t>(t);
        int32_t &key = spots[here[at].fighter].key;
        key = spot_key(key_cell(key), t);
        code = me;
      }
      grid[pos + at] = occupant_byte(code, h);
      v->health = static_cast<int16_t>(h);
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
        v->health = static_cast<int16_t>(h);
      }
      if (disp != nullptr) disp[pos + at] = colour(static_cast<int>(t), h);
    }
  }

  // A turn other than the commonest once its direction is known: a move to the first open try,
  // or the blocked case.
  QX_OUTLINE void other_turn(int i, unsigned t, int pos, int d, unsigned open) {
    const int *o = off + d * 5;
    if (open == 0) {
      blocked(t, pos, o);
      return;
    }
    fighter *f = army + i;
    const int j = __builtin_ctz(open);
    const int step = o[j];
    grid[pos + step] = occupant_byte(static_cast<uint8_t>(GRID_TEAM0 + t), f->health);
    grid[pos] = GRID_EMPTY;
    spots[i].key = spot_key(area[pos + step].cell, t);
    spots[i].pixel = pos + step;
    area[pos + step].fighter = i;
    area[pos].fighter = QX_MESH_NONE;
    uint32_t packed;
    std::memcpy(&packed, f, sizeof packed);
    packed += static_cast<uint32_t>(xy[d * 5 + j]);
    std::memcpy(f, &packed, sizeof packed);
    disp[pos + step] = disp[pos];
    disp[pos] = back[pos];
  }

  // The lane tables' entries of the direction at byte offset lane.
  QX_INLINE int ahead_at(unsigned lane) const {
    return *reinterpret_cast<const int *>(reinterpret_cast<const char *>(ahead) + lane);
  }

  template <isa Isa, bool Table>
  QX_INLINE void turn(const hot &v, int i) {
    const boost_fighter_spot s = v.spots[i];
    const unsigned t = key_team(s.key);
    count[t] += 1;
    // The entries of the code of no team stay unknown.
    unsigned lane = Table ? v.dirs[static_cast<uint32_t>(s.key)] : DIR_UNKNOWN;
    if (lane >= DIR_KNOWN) {
      if (t == NO_TEAM_CODE) return;
      const int d = find_direction<Isa, Table>(i, t, key_cell(s.key));
      if (d == NO_DIRECTION) return;
      lane = static_cast<unsigned>(d) * DIR_LANES;
    }
    unsigned open;
#ifdef QX_VECTOR_TRIES
    if constexpr (Isa != BYTES) {
      const bytes16 b = tries_vector(v, s.pixel, lane);
      if (__builtin_expect(common_vector(b, t), 1)) {
        v.disp[s.pixel + ahead_at(lane)] = friend_colour[t];
        return;
      }
      open = lane_bits((bytes16)(b == GRID_EMPTY));
    } else
#endif
    {
      const tries k = tries_bytes(v, s.pixel, off + (lane / DIR_LANES) * 5, t);
      if (k.common) {
        v.disp[s.pixel + ahead_at(lane)] = friend_colour[t];
        return;
      }
      open = k.open;
    }
    other_turn(i, t, s.pixel, static_cast<int>(lane / DIR_LANES), open);
  }

  // Stages: the cell of each coming fighter and its direction table entry CELL_AHEAD turns
  // before; NEAR_AHEAD turns before,
  // the rows of its grid, area and pictures that its turn reads and writes, and while its
  // team's direction there is unknown, the neighbours' side records that a scan reads.
  QX_INLINE void fetch_cell(const hot &v, int k) const {
    const int32_t key = v.spots[k].key, ci = key_cell(key);
    if (v.dirs != nullptr) __builtin_prefetch(v.dirs + key);
    // The last cell for a fighter off the mesh, the links for the code of no team: a prefetch
    // there does no harm.
    const char *c = reinterpret_cast<const char *>(mesh + (ci < mesh_size ? ci : mesh_size - 1));
    __builtin_prefetch(c + offsetof(mesh_cell, side) + sizeof(mesh_side) * key_team(key));
    __builtin_prefetch(c + offsetof(mesh_cell, link));
    __builtin_prefetch(c + sizeof(mesh_cell) - sizeof(int32_t));
  }
  template <bool Table>
  QX_INLINE void fetch_near(const hot &v, int k) const {
    const int p = v.spots[k].pixel;
    __builtin_prefetch(v.grid + p - v.w, 1);
    __builtin_prefetch(v.grid + p, 1);
    __builtin_prefetch(v.grid + p + v.w, 1);
    __builtin_prefetch(v.area + p - v.w, 1);
    __builtin_prefetch(v.area + p, 1);
    __builtin_prefetch(v.area + p + v.w, 1);
    __builtin_prefetch(v.disp + p, 1);
    __builtin_prefetch(v.back + p);
    const int32_t key = v.spots[k].key, ci = key_cell(key);
    const unsigned t = key_team(key);
    if (t == NO_TEAM_CODE || ci >= mesh_size) return;
    if (Table) {
      // Once for each team and cell: its other fighters coming soon find the entry marked.
      uint8_t &entry = v.dirs[key];
      if (entry != DIR_UNKNOWN) return;
      entry = DIR_FETCHED;
    }
    const int32_t *links = mesh[ci].link;
    const char *words = reinterpret_cast<const char *>(&mesh[0].side[t]);
#pragma GCC unroll 12
    for (int d = 0; d < QX_MESH_DIRECTIONS; ++d) {
      // Null links are rare and irregular: fetching cell 0 instead costs less than a branch.
      const int32_t l = links[d] & ~(links[d] >> 31);
      __builtin_prefetch(words + static_cast<size_t>(l) * sizeof(mesh_cell));
    }
  }

  template <isa Isa, bool Table, bool Stage>
  QX_INLINE void run_grid() {
    const hot v{area, grid, back, disp, dirs, spots, area_w, army_size};
    const int body = Stage ? v.n - CELL_AHEAD : 0;
    int i = 0;
    if (Stage)
      for (int k = 0; k < CELL_AHEAD && k < v.n; ++k) fetch_cell(v, k);
    for (; i < body; ++i) {
      fetch_cell(v, i + CELL_AHEAD);
      fetch_near<Table>(v, i + NEAR_AHEAD);
      turn<Isa, Table>(v, i);
    }
    for (; i < v.n; ++i) turn<Isa, Table>(v, i);
  }

  void run_area() {
    for (int i = 0; i < army_size; ++i) {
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
  const int n = area_w * area_h;
  for (int p = 0; p < n; ++p) {
    const uint64_t v = load_place(area + p);
    const int32_t cell = static_cast<int32_t>(v), who = static_cast<int32_t>(v >> 32);
    if (cell == QX_MESH_NONE) {
      grid[p] = GRID_WALL;
    } else if (who == QX_MESH_NONE) {
      grid[p] = GRID_EMPTY;
    } else {
      const fighter &f = army[who];
      const bool playing = qx_valid_team(f.team) && f.team < teams;
      grid[p] = playing ? occupant_byte(static_cast<uint8_t>(GRID_TEAM0 + f.team), f.health) : GRID_NO_TEAM;
    }
  }
  // Every fighter gets its cell and team code: one of no team may join a team during the pass.
  // A fighter off the mesh stands on the table's entry past it.
  const int32_t no_cell = kept->mesh_size;
  for (int i = 0; i < army_size; ++i) {
    const int p = army[i].y * area_w + army[i].x;
    const int32_t c = p >= 0 && p < n ? area[p].cell : QX_MESH_NONE;
    const int t = army[i].team;
    const unsigned code = t >= 0 && t < teams && t < QX_TEAM_NUMBER ? static_cast<unsigned>(t) : NO_TEAM_CODE;
    kept->spots[i] = {spot_key(c >= 0 && c < no_cell ? c : no_cell, code), p >= 0 && p < n ? p : 0};
  }
}

namespace {
// Each loop in its four forms: with and without the table and the stage.
#define QX_RUN_GRID(ISA)                   \
  if (table && stage)                      \
    p.run_grid<ISA, true, true>();         \
  else if (table)                          \
    p.run_grid<ISA, true, false>();        \
  else if (stage)                          \
    p.run_grid<ISA, false, true>();        \
  else                                     \
    p.run_grid<ISA, false, false>();

#ifdef QX_VECTOR_TRIES
QX_OUTLINE __attribute__((target("avx2"))) void run_grid_avx2(pass &p, bool table, bool stage) {
  QX_RUN_GRID(AVX2)
}

QX_OUTLINE __attribute__((target("sse4.1"))) void run_grid_sse41(pass &p, bool table, bool stage) {
  QX_RUN_GRID(SSE41)
}
#endif

QX_OUTLINE void run_grid_bytes(pass &p, bool table, bool stage) { QX_RUN_GRID(BYTES) }
}  // namespace

bool boost_fighter_vector_available() {
#ifdef QX_VECTOR_TRIES
  return __builtin_cpu_supports("sse4.1");
#else
  return false;
#endif
}

bool boost_fighter_gather_available() {
#ifdef QX_VECTOR_TRIES
  return __builtin_cpu_supports("avx2");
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
  p.spots = kept != nullptr ? kept->spots : nullptr;
  const bool table = kept != nullptr && kept->dirs != nullptr && tune.direction_table != 0;
  p.dirs = table ? kept->dirs : nullptr;
  if (table) std::memset(p.dirs, DIR_UNKNOWN, (static_cast<size_t>(mesh_size) + 1) * 8);
  p.fault = tune.fault;
  const bool stage = tune.cell_prefetch < 0
                         ? static_cast<long>(mesh_size) * static_cast<long>(sizeof(mesh_cell)) > STAGE_MESH_BYTES &&
                               static_cast<long>(mesh_size) * STAGE_FIGHTERS_PER_CELL >= army_size
                         : tune.cell_prefetch != 0;
  std::memcpy(p.off, move_offset, sizeof p.off);
  std::memcpy(p.xy, move_xy, sizeof p.xy);
  std::memcpy(p.local, local_dir, sizeof p.local);
  std::memcpy(p.attack, attack, sizeof p.attack);
  std::memcpy(p.defence, defence, sizeof p.defence);
  std::memcpy(p.new_health, new_health, sizeof p.new_health);
  std::memcpy(p.first, color_first_entry, sizeof p.first);
  p.colors = colors_per_team;
  for (int d = 0; d < 12; ++d) p.ahead[d][0] = p.off[d * 5];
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
    (tune.gather_scan != 0 && boost_fighter_gather_available() ? run_grid_avx2 : run_grid_sse41)(p, table, stage);
#endif
  else
    run_grid_bytes(p, table, stage);
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) active_fighters[t] += p.count[t];
  return p.sense;
}
