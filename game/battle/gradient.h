// Distance-field pass: spreads every playing team's gradient one step across the mesh, in a
// direction that changes every round.
#pragma once

// The direction of a round: (round x 7) mod 12.
int gradient_direction(int round);
// True when the pass in direction d walks the mesh forward (E, SE, S, SW).
bool gradient_forward(int d);

// One pass for all playing teams; the fast variant when the set-up's variant asks for it.
void spread_single_gradient();
// The two variants of one pass in direction d for team numbers 0 to teams - 1 (the fast one
// has kernels for 3 to 6 teams and handles teams 0 and 1 for any other count).
void spread_gradient_plain(int d, int teams);
void spread_gradient_fast(int d, int teams);
