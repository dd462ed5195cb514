// The lobby dialog of a network game: who is awaited, the teams there and the chat.
#pragma once
#include "game/net/sock.h"

// The lobby on the connection: -4 when no team is awaited any more, else a menu result with the
// connection closed.
int qx_connect_menu(qx_sock_handle *sock);
struct DIALOG;
// The lobby's twelve records, Start now a waiting text once started; the waiting message and the
// team list are shown in the items below, whose texts the rounds fill in.
void qx_lobby_build(DIALOG *items, int started);
constexpr int QX_LOBBY_ITEM_WAITING = 4;
constexpr int QX_LOBBY_ITEM_TEAMS = 5;
// The lobby's texts after a good round, from the record: waiting message, team list and chat.
// The number of team lines shown.
int qx_lobby_texts(char *waiting, int wsize, char *teams, int tsize, char *chat, int csize);
