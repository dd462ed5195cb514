#include "game/net/netconf.h"

#include <cstdio>

#include "game/core/cmdline.h"
#include "game/core/log.h"
#include "game/net/netmess.h"

namespace {

struct rule_field {
  const char *name;
  int32_t qx_netconf::*field;
  int32_t highest;
};

const rule_field RULE_FIELDS[] = {
    {"cursor_increase_speed", &qx_netconf::cursor_increase_speed, 2},
    {"fighter_attack", &qx_netconf::fighter_attack, 16},
    {"fighter_defense", &qx_netconf::fighter_defense, 16},
    {"fighter_new_health", &qx_netconf::fighter_new_health, 16},
    {"number_influence", &qx_netconf::number_influence, 16},
    {"fighter_number", &qx_netconf::fighter_number, 32},
    {"game_time", &qx_netconf::game_time, 16},
    {"cpu_advantage", &qx_netconf::cpu_advantage, 4},
    {"cpu_vs_human", &qx_netconf::cpu_vs_human, 2},
    {"asm_algorithm", &qx_netconf::asm_algorithm, 1},
    {"min_map_res", &qx_netconf::min_map_res, 8},
};

}  // namespace

int qx_netconf_check(qx_netconf *conf) {
  int ok = 1;
  for (const rule_field &f : RULE_FIELDS) {
    int32_t &v = conf->*f.field;
    if (v < 0) {
      log_print_str("Error: ");
      log_print_str(f.name);
      log_print_str(" is ");
      log_print_int(v);
      log_println_str(", and should be >= 0");
      v = 0;
      ok = 0;
    } else if (v > f.highest) {
      log_print_str("Error: ");
      log_print_str(f.name);
      log_print_str(" is > ");
      log_print_int(v);
      log_print_str(", and should be <= ");
      log_println_int(f.highest);
      v = f.highest;
      ok = 0;
    }
  }
  return ok;
}

int qx_netconf_send(qx_sock_handle *sock, const qx_netconf *rules) {
  for (const rule_field &f : RULE_FIELDS) {
    char line[16];
    std::snprintf(line, sizeof line, "%d", static_cast<int>(rules->*f.field));
    if (!qx_sock_send_str(sock, line)) return 0;
  }
  return 1;
}

int qx_netconf_recv(qx_sock_handle *sock, qx_netconf *rules) {
  *rules = qx_netconf{};
  for (const rule_field &f : RULE_FIELDS) {
    char line[QX_SOCK_LINE_SIZE];
    if (!qx_sock_recv_str(sock, line)) return 0;
    rules->*f.field = qx_atoi_saturated(line);
  }
  return 1;
}

void qx_netconf_print(const qx_netconf *rules) {
  for (const rule_field &f : RULE_FIELDS) {
    log_print_str(f.name);
    log_print_str(" = ");
    log_println_int(rules->*f.field);
  }
}
