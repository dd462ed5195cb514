// Fast distance-field kernels: compare and store the packed gradient-and-direction words of
// teams 0 to N-1 without unpacking them, as unsigned 32-bit numbers.
#pragma once
#include "game/battle/mesh.h"

// mesh is the cell array the links index; first is the first source cell (the first cell of the
// mesh for the down kernels, walking forward; the last for the up kernels, walking backward);
// count source cells are visited; every source follows its link d.
void boost_gradient_down_2(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_down_3(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_down_4(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_down_5(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_down_6(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_up_2(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_up_3(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_up_4(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_up_5(mesh_cell *mesh, mesh_cell *first, int count, int d);
void boost_gradient_up_6(mesh_cell *mesh, mesh_cell *first, int count, int d);
