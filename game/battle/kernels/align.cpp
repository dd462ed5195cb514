// The fast kernels read records through fixed offsets and packed words: x and y of a fighter
// as one little-endian word, an area entry as one 64-bit word (cell low, occupant high), a
// cell's size word added to a gradient word. This checks that the compiled layout is that one.
#include "game/battle/kernels/align.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/battle/army.h"
#include "game/battle/mesh.h"

int qx_asm_check_struct_align() {
  int ok = 1;
  const auto expect = [&ok](bool c) { ok &= c ? 1 : 0; };

  const uint32_t probe = 0x01020304u;
  uint8_t first;
  std::memcpy(&first, &probe, 1);
  expect(first == 0x04);                      // little-endian words
  expect((static_cast<int32_t>(-512) >> 8) == -2);  // arithmetic shift of gradients

  expect(offsetof(fighter, x) == 0 && offsetof(fighter, y) == 2);
  expect(offsetof(fighter, health) == 4 && offsetof(fighter, team) == 6);
  expect(offsetof(fighter, spare) == 7 && sizeof(fighter) == 8);

  expect(offsetof(mesh_side, target) == 0 && offsetof(mesh_side, grad_dir) == 4);
  expect(sizeof(mesh_side) == 8);

  expect(offsetof(mesh_cell, x) == 0 && offsetof(mesh_cell, y) == 2);
  expect(offsetof(mesh_cell, size) == 4 && offsetof(mesh_cell, side) == 8);
  expect(offsetof(mesh_cell, link) == 8 + QX_TEAM_NUMBER * sizeof(mesh_side));
  expect(sizeof(mesh_cell) == offsetof(mesh_cell, link) + QX_MESH_DIRECTIONS * sizeof(int32_t));

  expect(offsetof(area_place, cell) == 0 && offsetof(area_place, fighter) == 4);
  expect(sizeof(area_place) == 8);
  return ok;
}
