// Fast variant of the fighter pass loop. Its battles differ from the plain variant's: a fixed
// start direction, one sense flag, packed-word neighbour comparisons, conversion at zero health
// and pictures updated by copying pixels.
#pragma once
#include <cstdint>

struct fighter;
struct area_place;
struct mesh_cell;

// Where a fighter stands and for whom: its entry in the direction table, cell * 8 + team (7
// for a fighter outside the playing teams), and the pixel index y * area_w + x.
struct boost_fighter_spot {
  int32_t key;
  int32_t pixel;
};

// What the fast loop keeps from one pass to the next; owned by the fighter pass.
struct boost_fighter_kept {
  uint8_t *grid;    // area_w x area_h: wall, empty, or the occupant's team and full-health mark
  boost_fighter_spot *spots;  // army_size: where each fighter stands
  // (mesh_size + 1) x 8 bytes or null: the direction of each team's cell in this pass (cell * 8
  // + team), cleared by every pass; the entries past the mesh stand for "no cell".
  uint8_t *dirs;
  int mesh_size;  // below BOOST_MAX_KEPT_CELLS, so that a spot's key fits its word
};
constexpr int BOOST_MAX_KEPT_CELLS = 1 << 28;

// move_xy and move_offset are the half's rows of FIGHTER_MOVE_XY_ASM and
// FIGHTER_MOVE_OFFSET_ASM (12 x 5 each). back and disp are the pixels of the two battle
// pictures, 8-bit and as wide as the area; both null draws nothing. Fighters whose team is not
// below teams are skipped. kept is null or the kept state of this very battle, filled by
// boost_fill_grid and updated by earlier passes; the results are the same either way, they
// are only faster. Returns the sense flag at the end.
int boost_move_fighters(fighter *army, int army_size, area_place *area, int area_w, int area_h,
                        mesh_cell *mesh, int *active_fighters, const int *attack,
                        const int *defence, const int *new_health, int max_health, int sense,
                        int start, int minus_clock, const int *move_xy, const int *move_offset,
                        uint8_t *back, uint8_t *disp, const int *color_first_entry,
                        int colors_per_team, const int *local_dir, int teams,
                        const boost_fighter_kept *kept);

// Fills the kept state but the direction table from the area and the army, for the given
// number of playing teams. Needed again whenever anything but the fast loop moved fighters,
// changed their teams or renumbered the teams.
void boost_fill_grid(const boost_fighter_kept *kept, const fighter *army, int army_size,
                     const area_place *area, int area_w, int area_h, int teams);

// How the loop runs; the results never depend on it. Tests set it to reach every path.
struct boost_fighter_tuning {
  int direction_table = 1;  // 0: every turn reads its cell's side record
  int vector_tries = 1;     // 1: the byte-shuffle tries where the processor has SSE4.1; 0 never
  int gather_scan = 1;      // 1: direction scans by gathers where the processor has AVX2; 0 never
  // Cells fetched ahead: -1 only where scans are frequent and the mesh is larger than 1 MB;
  // 0 never; 1 always.
  int cell_prefetch = -1;
  int fault = 0;            // for tests of the tests: BOOST_FAULT_*, 0 none
};
constexpr int BOOST_FAULT_TABLE = 1;  // the table keeps the next direction instead of the found one
constexpr int BOOST_FAULT_TRIES = 2;  // the byte-shuffle path swaps tries 0 and 1
constexpr int BOOST_FAULT_SCAN = 3;   // a scan settles a tie on the last of the smallest words
extern boost_fighter_tuning BOOST_FIGHTER_TUNING;
void boost_fighter_tuning_reset();
// Whether vector_tries and gather_scan can take effect on this processor.
bool boost_fighter_vector_available();
bool boost_fighter_gather_available();
