// The golden battle's view of a whole battle: its set-up and maps (tools/battle_maps.h), and a
// hash over every record of the battle state.
#pragma once
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/cpu.h"
#include "game/battle/cursor.h"
#include "game/battle/mesh.h"
#include "game/core/ticker.h"
#include "tools/battle_maps.h"

namespace battle_run {

using namespace battle_maps;

// FNV-1a over the record fields of the whole battle state (never over padding).
struct hasher {
  uint64_t h = 1469598103934665603ull;
  void byte(uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  }
  void word(int64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  }
};

inline uint64_t state_hash() {
  hasher z;
  z.word(GLOBAL_CLOCK);
  z.word(PLAYING_TEAMS);
  for (int t = 0; t < QX_TEAM_NUMBER; ++t) z.word(ACTIVE_FIGHTERS[t]);
  for (int i = 0; i < CURRENT_ARMY_SIZE; ++i) {
    const fighter &f = CURRENT_ARMY[i];
    z.word(f.x);
    z.word(f.y);
    z.word(f.health);
    z.word(f.team);
    z.word(f.spare);
  }
  for (int k = 0; k < CURRENT_MESH_SIZE; ++k)
    for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
      z.word(CURRENT_MESH[k].side[t].target);
      z.word(CURRENT_MESH[k].side[t].grad_dir);
    }
  for (int i = 0; i < CURRENT_AREA_W * CURRENT_AREA_H; ++i) {
    z.word(CURRENT_AREA[i].cell);
    z.word(CURRENT_AREA[i].fighter);
  }
  for (const cursor &k : CURRENT_CURSOR) {
    const int32_t fields[] = {k.value, k.x, k.y, k.active, k.team, k.loss_time,
                              k.loss_rank, k.colour, k.key_state, k.control_type, k.remote};
    for (int32_t v : fields) z.word(v);
    for (char c : k.name) z.byte(static_cast<uint8_t>(c));
  }
  for (int s = 0; s < QX_TEAM_NUMBER; ++s) {
    z.word(COMPUTER_PATH_SIZE[s]);
    z.word(COMPUTER_PATH_WAIT[s]);
  }
  for (int y = 0; y < CURRENT_AREA_H; ++y)
    for (int x = 0; x < CURRENT_AREA_W; ++x) z.byte(CURRENT_AREA_DISP->line[y][x]);
  return z.h;
}

}  // namespace battle_run
