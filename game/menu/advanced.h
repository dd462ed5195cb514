// The advanced rules menu: attack, defence, base health, winner help, computer strength,
// computer against human, network computer teams and the battle's algorithm.
#pragma once

#include "game/lang/lang.h"

int advanced_options();
// The menu's 21 records from the rules, in the current language.
void qx_advanced_build(struct DIALOG *items);

// Always (0), Random (1), Never (2), Always...; a value outside those goes to Always.
int qx_cpu_vs_human_next(int value);
// Text ids of the three buttons' labels for a value.
qx_text_id qx_cpu_vs_human_text(int value);
qx_text_id qx_network_bots_text(int value);
qx_text_id qx_algorithm_text(int value);
