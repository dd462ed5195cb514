// The wave menu: amplitude, number and speed of the four wave components.
#pragma once

int wave_options();
