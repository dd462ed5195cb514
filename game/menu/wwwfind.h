// The internet game list: the games a meta-server publishes, their details, and joining one.
#pragma once

// A menu result.
int internet_find();
// The detail texts of a game of the list.
void qx_wwwfind_uptime_text(char *out, int size, int seconds);
void qx_wwwfind_ping_text(char *out, int size, int ping);
