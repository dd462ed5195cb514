// The drawing routines of the generator: each draws one kind of random map into map.bitmap.
#pragma once

void rand_func();
void big_quad();
void boxes();
void bubbles();
void circles();
void circuit();
void hole();
void lines();
void rand_box();
void rand_poly();
void rand_poly_cut();
void street();
void worms();

// Helpers of the routines above.
void draw_pipe(int r1, int c1, int r2, int c2, int flag);
void connect_mid();
void cut();
int filled(int x, int y, int r, int heading, int colour, int flag);

// cos and sin of a whole number of degrees as the double expressions cos(degrees x pi / 180) and
// sin(...) give them, the same on every machine.
double deg_cos(int degrees);
double deg_sin(int degrees);
// truncated (v + r x cos(degrees)) and truncated (v + r x sin(degrees)), in double precision
int trig_step_cos(int v, int r, int degrees);
int trig_step_sin(int v, int r, int degrees);
