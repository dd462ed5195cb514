// Debug pictures of the battle area; the caller destroys them.
#pragma once

struct BITMAP;

// Each cell in the colour of its distance to a team's cursor, on the team's ramp.
BITMAP *create_gradient_bitmap(int team);
// The chosen map, each cell coloured by its size (mode 0) or its number (mode 1); null when the map
// picture fails.
BITMAP *create_mesh_bitmap(int mode);
// Fills every cell's square of bmp as create_mesh_bitmap does.
void draw_mesh_cells(BITMAP *bmp, int mode);
