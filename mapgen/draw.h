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

// Whole-degree trigonometry in fixed point (1 << 30 is one), the same on every machine.
constexpr int TRIG_ONE_SHIFT = 30;
long long trig_sin(int degrees);
long long trig_cos(int degrees);
// truncated (v + r x cos(degrees)) and truncated (v + r x sin(degrees))
int trig_step_cos(int v, int r, int degrees);
int trig_step_sin(int v, int r, int degrees);
