// The lobby's keep-alive round: while the lobby dialog runs, one worker round after another asks
// the server how many teams it still awaits, the teams there, sends and fetches chat, and asks
// it to start when the player wants to.
#pragma once
#include <atomic>

#include "game/core/config.h"
#include "game/net/lobbyrec.h"
#include "game/net/sock.h"

constexpr int QX_LOBBY_TALK_LEN = 80;

struct qx_connect_data {
  qx_sock_handle *sock = nullptr;  // the sequence's one connection; the lobby never copies it
  qx_teamstartinfo team[QX_TEAM_NUMBER] = {};
  std::atomic<int> waiting{QX_TEAM_NUMBER};
  std::atomic<int> start_requested{0};
  std::atomic<int> running{0};
  std::atomic<int> ok{0};
  std::atomic<int> all_ready{0};
  char talk[QX_LOBBY_TALK_LEN + 1] = {};
  qx_chat chat = {};
  std::atomic<int> talk_pending{0};
};

extern qx_connect_data GLOBAL_CONNECT_DATA;

// Clears the record and points it at the connection (waiting 6).
void qx_connect_data_reset(qx_connect_data *data, qx_sock_handle *sock);
// One round; the round's ok. Clears running as its last write.
int connect_on_server_keepalive(qx_connect_data *data);
// Starts a round on a worker (running set first); 0 when no worker could start (running clear).
int qx_lobby_start_round(qx_connect_data *data);
// Waits until no round runs, looking every step_ms.
void qx_lobby_wait_rounds(qx_connect_data *data, int step_ms);
// Queues a chat line when none is pending: 1 when taken.
int qx_lobby_queue_talk(qx_connect_data *data, const char *text);
