// Test fixture: a small battle area drawn as text, one mesh cell per free pixel, with the
// engine's globals pointing at it. '#' is a wall, anything else free.
#pragma once
#include <string>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/mesh.h"
#include "game/core/ticker.h"

struct battle_grid {
  std::vector<mesh_cell> cells;
  std::vector<area_place> area;
  std::vector<fighter> army;
  int w = 0, h = 0;

  // With merge2, 2 x 2 blocks on even coordinates whose pixels are marked '2' become one
  // cell of side 2.
  explicit battle_grid(const std::vector<std::string> &rows) {
    h = static_cast<int>(rows.size());
    w = static_cast<int>(rows[0].size());
    area.assign(static_cast<size_t>(w) * h, area_place{QX_MESH_NONE, QX_MESH_NONE});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (rows[y][x] == '#' || area[y * w + x].cell != QX_MESH_NONE) continue;
        int s = 1;
        if (rows[y][x] == '2' && x % 2 == 0 && y % 2 == 0 && x + 1 < w && y + 1 < h &&
            rows[y][x + 1] == '2' && rows[y + 1][x] == '2' && rows[y + 1][x + 1] == '2')
          s = 2;
        mesh_cell c{};
        c.x = static_cast<int16_t>(x);
        c.y = static_cast<int16_t>(y);
        c.size = s << 8;
        for (int j = 0; j < s; ++j)
          for (int i = 0; i < s; ++i) area[(y + j) * w + x + i].cell = static_cast<int32_t>(cells.size());
        cells.push_back(c);
      }
    for (size_t k = 0; k < cells.size(); ++k) {
      mesh_cell &c = cells[k];
      const int s = c.size >> 8;
      // Pixel reached by each link of a cell of side s.
      const int px[12] = {s - 1, s, s, s, s, s - 1, 0, -1, -1, -1, -1, 0};
      const int py[12] = {-1, -1, 0, s - 1, s, s, s, s, s - 1, 0, -1, -1};
      for (int d = 0; d < QX_MESH_DIRECTIONS; ++d) {
        int x = c.x + px[d], y = c.y + py[d];
        c.link[d] = (x >= 0 && y >= 0 && x < w && y < h) ? area[y * w + x].cell : QX_MESH_NONE;
      }
      for (int t = 0; t < QX_TEAM_NUMBER; ++t) {
        c.side[t].target = -1;
        c.side[t].grad_dir = mesh_pack_grad_dir(QX_GRADIENT_UNREACHED, static_cast<int>((k + t) % 12));
      }
    }
    install();
  }

  void install() {
    CURRENT_MESH = cells.data();
    CURRENT_MESH_SIZE = static_cast<int>(cells.size());
    CURRENT_AREA = area.data();
    CURRENT_AREA_W = w;
    CURRENT_AREA_H = h;
    CURRENT_ARMY = army.empty() ? nullptr : army.data();
    CURRENT_ARMY_SIZE = static_cast<int>(army.size());
  }

  mesh_cell &cell(int x, int y) { return cells[area[y * w + x].cell]; }
  void set_gradient(int x, int y, int team, int g) {
    mesh_side &s = cell(x, y).side[team];
    s.grad_dir = mesh_pack_grad_dir(g, mesh_direction(s.grad_dir));
  }
  // Adds a fighter; returns its index.
  int add(int x, int y, int team, int health = QX_FIGHTER_FULL_HEALTH) {
    fighter f{};
    f.x = static_cast<int16_t>(x);
    f.y = static_cast<int16_t>(y);
    f.health = static_cast<int16_t>(health);
    f.team = static_cast<int8_t>(team);
    f.spare = static_cast<uint8_t>((y * w + x) % 12);
    area[y * w + x].fighter = static_cast<int32_t>(army.size());
    army.push_back(f);
    install();
    return static_cast<int>(army.size()) - 1;
  }
  fighter *on(int x, int y) {
    int32_t i = area[y * w + x].fighter;
    return i == QX_MESH_NONE ? nullptr : &army[i];
  }
};

// Cursor slot s, active, of that team and control type, at (x, y).
inline cursor &qx_place_cursor(int s, int team, int type, int x, int y) {
  cursor &k = CURRENT_CURSOR[s];
  k.active = 1;
  k.team = team;
  k.control_type = type;
  k.x = x;
  k.y = y;
  return k;
}
