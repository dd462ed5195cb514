// The rules record on the wire (eleven lines of "%d", in record order) and its range check.
#pragma once
#include "game/core/config.h"
#include "game/net/sock.h"

// Clamps every rule outside its range, one log line each; 1 when all were in range.
int qx_netconf_check(qx_netconf *conf);
// 0 at the first line that fails.
int qx_netconf_send(qx_sock_handle *sock, const qx_netconf *rules);
// Clears the record, then reads the lines as saturated decimal numbers; 0 at the first line
// that fails (the fields not reached stay 0). The range check is the caller's.
int qx_netconf_recv(qx_sock_handle *sock, qx_netconf *rules);
// Logs "name = value" for each field.
void qx_netconf_print(const qx_netconf *rules);
