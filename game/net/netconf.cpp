#include "game/net/netconf.h"

#include <cstdio>

#include "game/core/cmdline.h"
#include "game/core/log.h"
#include "game/net/netmess.h"

int qx_netconf_check(qx_netconf *conf) {
  int ok = 1;
  for (const qx_option *r : QX_RULES) {
    int32_t &v = conf->*r->rule;
    if (v < r->lowest) {
      log_print_str("Error: ");
      log_print_str(r->rule_name);
      log_print_str(" is ");
      log_print_int(v);
      log_print_str(", and should be >= ");
      log_println_int(r->lowest);
      v = r->lowest;
      ok = 0;
    } else if (v > r->highest) {
      log_print_str("Error: ");
      log_print_str(r->rule_name);
      log_print_str(" is > ");
      log_print_int(v);
      log_print_str(", and should be <= ");
      log_println_int(r->highest);
      v = r->highest;
      ok = 0;
    }
  }
  return ok;
}

int qx_netconf_send(qx_sock_handle *sock, const qx_netconf *rules) {
  for (const qx_option *r : QX_RULES) {
    char line[16];
    std::snprintf(line, sizeof line, "%d", static_cast<int>(rules->*r->rule));
    if (!qx_sock_send_str(sock, line)) return 0;
  }
  return 1;
}

int qx_netconf_recv(qx_sock_handle *sock, qx_netconf *rules) {
  *rules = qx_netconf{};
  for (const qx_option *r : QX_RULES) {
    char line[QX_SOCK_LINE_SIZE];
    if (!qx_sock_recv_str(sock, line)) return 0;
    rules->*r->rule = qx_atoi_saturated(line);
  }
  return 1;
}

void qx_netconf_print(const qx_netconf *rules) {
  for (const qx_option *r : QX_RULES) {
    log_print_str(r->rule_name);
    log_print_str(" = ");
    log_println_int(rules->*r->rule);
  }
}
