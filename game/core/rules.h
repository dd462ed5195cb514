// The rules that govern a battle: the record that game servers send and receive, and the one in
// force. Each rule's option, default and range are declared with the saved options (config.h).
#pragma once
#include <cstdint>

// Sent to and received from game servers in this order.
struct qx_netconf {
  int32_t cursor_increase_speed;
  int32_t fighter_attack;
  int32_t fighter_defense;
  int32_t fighter_new_health;
  int32_t number_influence;
  int32_t fighter_number;
  int32_t game_time;
  int32_t cpu_advantage;
  int32_t cpu_vs_human;
  int32_t asm_algorithm;
  int32_t min_map_res;
};

constexpr int QX_RULE_COUNT = static_cast<int>(sizeof(qx_netconf) / sizeof(int32_t));

// Filled from the options before a local battle, or received from the game server.
extern qx_netconf QX_CONFIG_CURRENT_RULES;
