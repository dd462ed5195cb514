#include "menu/advanced.h"

int qx_cpu_vs_human_next(int value) { return value >= 0 && value < 2 ? value + 1 : 0; }

// A value other than 0 or 2 shows the label of 1.
int qx_cpu_vs_human_text(int value) { return value == 0 ? 68 : (value == 2 ? 70 : 69); }
int qx_network_bots_text(int value) { return value ? 75 : 76; }
int qx_algorithm_text(int value) { return value ? 72 : 73; }
