// The network game dialog (server address, port, password), the screens the client sequence
// shows, the lobby and the internet game list.
#pragma once
#include "game/net/sock.h"

int network_game();
// The lobby on the connection: -4 when no team is awaited any more, else a menu result with the
// connection closed.
int qx_connect_menu(qx_sock_handle *sock);
int internet_find();
// A frame at grid place (1, row) of 2 x 10 (width virtual pixels when above 0) with an edit of
// buffer (len characters) one pixel inside it.
struct DIALOG;
void qx_menu_frame_edit(DIALOG *frame, DIALOG *edit, int row, int width, char *buffer, int len);
// Puts the menus' screens into the client sequence's seam.
void qx_netgame_install_ui();

// The port text as the dialog reads it: like atoi, no digits gives 0.
int qx_netgame_read_port(const char *text);
// The lobby's texts after a good round, from the record: waiting message, team list and chat.
// The number of team lines shown.
int qx_lobby_texts(char *waiting, int wsize, char *teams, int tsize, char *chat, int csize);
// The detail texts of the internet list (entry index of a table of count).
struct qx_wwwcli_game;
void qx_wwwfind_uptime_text(char *out, int size, int seconds);
void qx_wwwfind_ping_text(char *out, int size, int ping);
