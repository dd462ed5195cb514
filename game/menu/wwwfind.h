// The internet game list: the games a meta-server publishes, their details, and joining one.
#pragma once

// A menu result.
int internet_find();
struct DIALOG;
// The list screen's thirteen records in the current language, the list's row selection chosen;
// the details of the chosen game are shown in the items below.
void qx_wwwfind_build(DIALOG *items, int selection);
constexpr int QX_WWWFIND_ITEM_PING = 7;
constexpr int QX_WWWFIND_ITEM_PORT = 8;
constexpr int QX_WWWFIND_ITEM_PASSWORD = 9;
constexpr int QX_WWWFIND_ITEM_UPTIME = 10;
// The detail texts of a game of the list.
void qx_wwwfind_port_text(char *out, int size, int port);
void qx_wwwfind_password_text(char *out, int size, int password);
void qx_wwwfind_uptime_text(char *out, int size, int seconds);
void qx_wwwfind_ping_text(char *out, int size, int ping);
