// The requests of the game-server protocol: each sends one line (and, for some, a record),
// waits for one reply line, at most one time-out long, and judges it. Every request but
// quit fails at once, sending nothing, when the handle is closed. Text arguments are cleaned
// and quoted here, so no user text can end its quotes or add an argument.
#pragma once
#include "game/data/map.h"
#include "game/net/teaminfo.h"
#include "game/net/lobbyrec.h"
#include "game/net/sock.h"

int qx_protocol_do_ping(qx_sock_handle *sock);
int qx_protocol_tell_program(qx_sock_handle *sock, const char *name);
int qx_protocol_tell_version(qx_sock_handle *sock, const char *version);
int qx_protocol_tell_password(qx_sock_handle *sock, const char *password);
// *n is 0 first; on success the server's count.
int qx_protocol_ask_free_teams(qx_sock_handle *sock, int *n);
int qx_protocol_reserve_team(qx_sock_handle *sock, int slot, int control_type, const char *name);
// The team record is reset first (active 0, network 0, slot -1, name empty).
int qx_protocol_ask_who(qx_sock_handle *sock, int i, qx_network_team_info *team);
int qx_protocol_send_map(qx_sock_handle *sock, const qx_map_raw *map);
// The caller owns the record *map holds afterwards, also on failure.
int qx_protocol_recv_map(qx_sock_handle *sock, qx_map_raw **map);
// Sends a copy of QX_CONFIG_CURRENT_RULES.
int qx_protocol_send_config(qx_sock_handle *sock);
// Replaces QX_CONFIG_CURRENT_RULES only when all went well; the range check is the caller's.
int qx_protocol_recv_config(qx_sock_handle *sock);
int qx_protocol_i_am_ready(qx_sock_handle *sock);
// *n changes only on success.
int qx_protocol_waiting(qx_sock_handle *sock, int *n);
int qx_protocol_force_start(qx_sock_handle *sock);
int qx_protocol_next(qx_sock_handle *sock);
// The record is cleared first.
int qx_protocol_ask_teamstartinfo(qx_sock_handle *sock, int i, qx_teamstartinfo *info);
int qx_protocol_chat_talk(qx_sock_handle *sock, const char *text);
// A new line goes into the chat log.
int qx_protocol_chat_listen(qx_sock_handle *sock, qx_chat *chat);
// Sends QUIT and reads nothing; always 0.
int qx_protocol_quit(qx_sock_handle *sock);

// The judgements of one reply line, as the requests make them.
int qx_protocol_judge_ok(const char *reply);                   // "OK" and no argument
int qx_protocol_judge_count(const char *reply, int *n);        // "OK <n>": *n only on success
int qx_protocol_judge_who(const char *reply, qx_network_team_info *team);
int qx_protocol_judge_teamstartinfo(const char *reply, qx_teamstartinfo *info);
int qx_protocol_judge_chat(const char *reply, qx_chat *chat);
