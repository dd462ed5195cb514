#include "game/net/keepalive.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "game/core/thread.h"
#include "game/net/netmess.h"
#include "game/net/protocol.h"

qx_connect_data GLOBAL_CONNECT_DATA;

void qx_connect_data_reset(qx_connect_data *data, qx_sock_handle *sock) {
  data->sock = sock;
  for (qx_teamstartinfo &t : data->team) qx_teamstartinfo_reset(&t);
  data->waiting = QX_TEAM_NUMBER;
  data->start_requested = 0;
  data->running = 0;
  data->ok = 0;
  data->all_ready = 0;
  std::memset(data->talk, 0, sizeof data->talk);
  qx_chat_reset(&data->chat);
  data->talk_pending = 0;
}

namespace {

int round_body(qx_connect_data *d) {
  qx_sock_handle *sock = d->sock;
  if (d->all_ready) return 1;
  int waiting = d->waiting;
  if (!qx_protocol_waiting(sock, &waiting)) return 0;
  d->waiting = waiting;
  // The end test and the dialog's agree: nobody awaited any more, a negative count included.
  if (waiting <= 0) {
    const int ready = qx_protocol_i_am_ready(sock);
    d->all_ready = 1;
    return ready;
  }
  {
    // The six lines are one record: a server answering each just inside its time-out must not
    // hold the round for minutes.
    qx_sock_bound record(QX_SOCK_TIMEOUT_MS);
    for (int i = 0; i < QX_TEAM_NUMBER; i++)
      if (!qx_protocol_ask_teamstartinfo(sock, i, &d->team[i])) return 0;
  }
  if (d->talk_pending) {
    qx_netmess_cleanup_arg(d->talk);
    const int told = qx_protocol_chat_talk(sock, d->talk);
    d->talk_pending = 0;
    if (!told) return 0;
  }
  if (!qx_protocol_chat_listen(sock, &d->chat)) return 0;
  if (d->start_requested) {
    d->start_requested = 0;
    if (!qx_protocol_force_start(sock)) return 0;
  }
  return qx_protocol_next(sock);
}

void round_worker(void *arg) { connect_on_server_keepalive(static_cast<qx_connect_data *>(arg)); }

}  // namespace

int connect_on_server_keepalive(qx_connect_data *data) {
  const int ok = round_body(data);
  data->ok = ok;
  data->running.store(0, std::memory_order_release);
  return ok;
}

int qx_lobby_start_round(qx_connect_data *data) {
  data->running = 1;
  if (qx_thread_start(round_worker, data)) return 1;
  data->running = 0;
  return 0;
}

void qx_lobby_wait_rounds(qx_connect_data *data, int step_ms) {
  while (data->running.load(std::memory_order_acquire))
    std::this_thread::sleep_for(std::chrono::milliseconds(step_ms));
}

int qx_lobby_queue_talk(qx_connect_data *data, const char *text) {
  if (text == nullptr || text[0] == '\0' || data->talk_pending) return 0;
  qx_copy_text(data->talk, sizeof data->talk, text);
  data->talk_pending = 1;
  return 1;
}
