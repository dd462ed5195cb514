// The debug pictures of the battle area: gradients on a team's ramp, cells.
#include "game/view/debugpic.h"

#include "game/battle/fighter.h"
#include "game/battle/mesh.h"
#include "game/core/config.h"
#include "tests/support/mesh_draw.h"

namespace {

struct debugpic : ::testing::Test {
  void SetUp() override { make_pool(16); }
};

TEST_F(debugpic, walls_gradients_and_cells) {
  bitmap_ptr map = draw_framed(100, 70);
  build_battle_area(map.get());
  COLORS_PER_TEAM = 42;
  COLOR_FIRST_ENTRY[2] = 212;
  mesh_cell *cursor_cell = area_cell_at(50, 30);
  cursor_cell->side[2].grad_dir = mesh_pack_grad_dir(999990, 0);
  area_cell_at(3, 3)->side[2].grad_dir = mesh_pack_grad_dir(-2000005, 4);
  bitmap_ptr grad(create_gradient_bitmap(2));
  ASSERT_EQ(grad->w, 100);
  EXPECT_EQ(getpixel(grad.get(), 0, 0), 16);
  EXPECT_EQ(getpixel(grad.get(), 99, 35), 16);
  EXPECT_EQ(getpixel(grad.get(), 50, 30), 212 + (999990 + 2000000) % 42);
  EXPECT_EQ(getpixel(grad.get(), 20, 50), 212 + (2000000 + 2000000) % 42);
  EXPECT_EQ(getpixel(grad.get(), 3, 3), 212 + (-5 % 42));  // signed remainder

  bitmap_ptr pic(create_bitmap_ex(8, 100, 70));
  clear_to_color(pic.get(), 7);
  draw_mesh_cells(pic.get(), 0);
  EXPECT_EQ(getpixel(pic.get(), 0, 0), 7);  // walls keep the map picture
  EXPECT_EQ(getpixel(pic.get(), 1, 1), 96);
  EXPECT_EQ(getpixel(pic.get(), 20, 20), 100);
  draw_mesh_cells(pic.get(), 1);
  EXPECT_EQ(getpixel(pic.get(), 20, 20), 96 + CURRENT_AREA[20 * 100 + 20].cell % 32);

  // A team number out of range and an empty area still give a picture.
  bitmap_ptr odd(create_gradient_bitmap(9));
  EXPECT_EQ(getpixel(odd.get(), 0, 0), 16);
  CURRENT_MESH = nullptr;
  CURRENT_AREA_W = CURRENT_AREA_H = 0;
  bitmap_ptr none(create_gradient_bitmap(0));
  EXPECT_EQ(none->w, 1);
}

}  // namespace
