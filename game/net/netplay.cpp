#include "game/net/netplay.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/thread.h"
#include "game/core/version.h"
#include "game/data/dat.h"
#include "game/data/map.h"
#include "game/lang/lang.h"
#include "game/net/netconf.h"
#include "game/net/netkey.h"
#include "game/net/protocol.h"

qx_netplay_ui QX_NETPLAY_UI;

namespace {

constexpr int RESULT_AFTER_LOBBY = -4;
constexpr int PART_ORDER[QX_TEAM_NUMBER] = {0, 5, 2, 3, 1, 4};

// The team table from the server must name exactly the playing teams 0..n-1, each once, with a
// known control type; 1 when it does.
int qx_network_teams_valid();
// The server's teams into the set-up: entry i in slot i, with the server's team number, the
// entry's start part and colour, its keys from the exchange when it plays on another machine;
// the map the server's.
void qx_network_setup_teams(qx_battle_setup *s);

void show(qx_text_id text) {
  if (QX_NETPLAY_UI.message != nullptr) QX_NETPLAY_UI.message(qx_lang_string(text));
}

// The bound of the steps before and after the lobby, while they run.
const qx_sock_bound *STEPS = nullptr;

int wait_poll() { return QX_NETPLAY_UI.wait_poll != nullptr ? QX_NETPLAY_UI.wait_poll() : 0; }

// A step the player gave up with Esc fails quietly.
int box(qx_text_id id) {
  if (STEPS != nullptr && STEPS->gave_up()) return 0;
  return QX_NETPLAY_UI.error != nullptr ? QX_NETPLAY_UI.error(id) : 0;
}

// The steps with the player's keys looked at in every wait of the server's answers: Esc gives
// up, F10 and the close button end the game. *esc tells whether Esc ended them.
int run_steps(int (*steps)(qx_sock_handle *), qx_sock_handle *sock, bool *esc) {
  qx_sock_bound keys(-1, wait_poll);
  STEPS = &keys;
  int ok = steps(sock);
  // One more look: keys typed since the last wait must not act on the next screen.
  const bool last = ok && wait_poll();
  STEPS = nullptr;
  *esc = keys.gave_up() || last;
  return ok && !last;
}

int esc_step() {
  if (QX_NETPLAY_UI.poll != nullptr) return QX_NETPLAY_UI.poll();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return 0;
}

// A record of several lines as a whole within ms: a server answering each line just inside
// its time-out cannot hold the sequence for minutes.
int record_within(int ms, int (*transfer)(qx_sock_handle *), qx_sock_handle *sock) {
  qx_sock_bound record(ms);
  return transfer(sock);
}

void connect_worker(void *arg) {
  std::unique_ptr<std::shared_ptr<qx_netplay_connect_data>> hold(
      static_cast<std::shared_ptr<qx_netplay_connect_data> *>(arg));
  connect_on_server_start_callback(hold->get());
}

// Step 2: 1 with the connection in *conn; 0 after its error box, or quietly after Esc.
int connect_step(qx_sock_handle *conn) {
  auto r = std::make_shared<qx_netplay_connect_data>();
  std::snprintf(r->ip, sizeof r->ip, "%s", CONFIG_SERVER_ADDRESS);
  r->port = CONFIG_SERVER_PORT;
  show(QX_TEXT_NET_CONNECT);
  r->running = 1;
  auto *arg = new std::shared_ptr<qx_netplay_connect_data>(r);
  if (!qx_thread_start(connect_worker, arg)) {
    // No worker: the attempt runs here, bounded by its time-out.
    delete arg;
    r->result = qx_sock_connect(&r->sock, r->ip, r->port);
    r->running = 0;
  }
  int esc = 0;
  while (r->running) {
    esc = esc_step();
    if (esc && r->running) break;
  }
  // The worker may finish meanwhile: it closes a connection nobody took.
  const int connected = r->result;
  if (connected) conn->store(r->sock.exchange(-1));
  r->taken = 1;
  if (connected && conn->load() >= 0) return 1;
  if (!esc) box(QX_TEXT_ERROR_UNABLE_TO_CONNECT);
  return 0;
}

// Steps 3 to 11; 1 when all went well, else 0 after the step's error box.
int announce_steps(qx_sock_handle *sock) {
  show(QX_TEXT_NET_PING);
  if (!qx_protocol_do_ping(sock)) return box(QX_TEXT_ERROR_NOT_A_ONDREL_SERVER);
  show(QX_TEXT_NET_CHECK_PROGRAM);
  if (!qx_protocol_tell_program(sock, "ondrel")) return box(QX_TEXT_ERROR_NOT_A_ONDREL_SERVER);
  show(QX_TEXT_NET_CHECK_VERSION);
  if (!qx_protocol_tell_version(sock, QX_VERSION)) return box(QX_TEXT_ERROR_WRONG_VERSION);
  show(QX_TEXT_NET_PASSWORD);
  if (!qx_protocol_tell_password(sock, CONFIG_PASSWORD)) return box(QX_TEXT_ERROR_BAD_PASSWORD);
  show(QX_TEXT_NET_FREE_TEAMS);
  int free_teams = 0;
  if (!qx_protocol_ask_free_teams(sock, &free_teams)) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  if (free_teams <= 0) return box(QX_TEXT_ERROR_SERVER_FULL);
  show(QX_TEXT_NET_RESERVE_TEAMS);
  for (int s = 0; s < QX_TEAM_NUMBER && free_teams > 0; s++) {
    const int ct = CONFIG_CONTROL_TYPE[s];
    if (ct != 1 && !(ct == 2 && CONFIG_ALLOW_NETWORK_BOTS)) continue;
    if (!qx_protocol_reserve_team(sock, s, ct, CONFIG_PLAYER_NAME[s])) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
    free_teams--;
  }
  show(QX_TEXT_NET_SEND_CONFIG);
  if (!record_within(QX_SOCK_TIMEOUT_MS, [](qx_sock_handle *s) { return qx_protocol_send_config(s); }, sock))
    return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  show(QX_TEXT_NET_SEND_MAP);
  const qx_map_raw *map = nullptr;
  if (QX_RANDOM_ON)
    map = QX_RANDOM_RAW_MAP;
  else if (CONFIG_LEVEL_MAP >= 0 && CONFIG_LEVEL_MAP < RAW_MAP_NUMBER && CONFIG_LEVEL_MAP < QX_RAW_MAP_SLOTS)
    map = RAW_MAP_ORDERED[CONFIG_LEVEL_MAP];
  if (!qx_protocol_send_map(sock, map)) return box(QX_TEXT_ERROR_CANT_SEND_MAP);
  show(QX_TEXT_NET_WAITING);
  if (!qx_protocol_i_am_ready(sock)) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  return 1;
}

// Steps 13 to 16; 1 when all went well, else 0 after the step's error box.
int final_steps(qx_sock_handle *sock) {
  show(QX_TEXT_NET_WHO_PLAYS);
  const auto who = [](qx_sock_handle *s) {
    for (int i = 0; i < QX_TEAM_NUMBER; i++)
      if (!qx_protocol_ask_who(s, i, &QX_NETWORK_INFO[i])) return 0;
    return 1;
  };
  if (!record_within(QX_SOCK_TIMEOUT_MS, who, sock)) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  // Slots become team numbers and army indices: anything but each playing team once is refused.
  if (!qx_network_teams_valid()) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  show(QX_TEXT_NET_RECEIVE_CONFIG);
  if (!record_within(QX_SOCK_TIMEOUT_MS, [](qx_sock_handle *s) { return qx_protocol_recv_config(s); }, sock))
    return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  if (!qx_netconf_check(&QX_CONFIG_CURRENT_RULES)) return box(QX_TEXT_ERROR_BAD_CONFIG_RANGE);
  show(QX_TEXT_NET_RECEIVE_MAP);
  if (!qx_protocol_recv_map(sock, &QX_NETWORK_RAW_MAP)) return box(QX_TEXT_ERROR_CANT_RECEIVE_MAP);
  show(QX_TEXT_NET_WAITING);
  if (!qx_protocol_i_am_ready(sock)) return box(QX_TEXT_ERROR_NETWORK_PROBLEM);
  return 1;
}

int sequence_body(qx_sock_handle *sock) {
  qx_config_set_current_rules_to_default();
  if (!connect_step(sock)) return 0;
  bool esc = false;
  if (!run_steps(announce_steps, sock, &esc)) return 0;
  const int lobby = QX_NETPLAY_UI.lobby != nullptr ? QX_NETPLAY_UI.lobby(sock) : 0;
  if (lobby != RESULT_AFTER_LOBBY) return lobby;
  // Esc after the lobby, too, leads back to the network game dialog.
  if (!run_steps(final_steps, sock, &esc)) return esc ? 0 : RESULT_AFTER_LOBBY;
  QX_NETWORK_ON = 1;
  qx_network_attribute_colors();
  qx_network_attribute_parts();
  qx_network_setup_teams(&QX_BATTLE_SETUP);
  CURSOR_KEY_EXCHANGE = qx_keyexch_flush;
  const int result = QX_NETPLAY_UI.play != nullptr ? QX_NETPLAY_UI.play() : 0;
  CURSOR_KEY_EXCHANGE = nullptr;
  return result;
}

}  // namespace

void connect_on_server_start_callback(qx_netplay_connect_data *r) {
  r->result = qx_sock_connect(&r->sock, r->ip, r->port);
  r->running = 0;
  while (!r->taken) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Completed after the player gave up: nobody uses it.
  qx_sock_close(&r->sock);
}

int netplay_sequence() {
  // The key exchange's handle is the sequence's one connection: every step, the lobby and the
  // battle use it by address, and closing it twice is harmless.
  qx_sock_close(&QX_KEYEXCH_SOCK);
  const int result = sequence_body(&QX_KEYEXCH_SOCK);
  qx_sock_close(&QX_KEYEXCH_SOCK);
  return result;
}

namespace {

int qx_network_teams_valid() {
  int teams = 0;
  for (const qx_network_team_info &e : QX_NETWORK_INFO)
    if (e.active) teams++;
  int seen[QX_TEAM_NUMBER] = {};
  for (const qx_network_team_info &e : QX_NETWORK_INFO) {
    if (!e.active) continue;
    if (e.slot < 0 || e.slot >= teams || seen[e.slot]++) return 0;
    if (e.control_type != 1 && e.control_type != 2) return 0;
  }
  return 1;
}

}  // namespace

int distance_between_colors(int a, int b) {
  int d = a > b ? a - b : b - a;
  if (d > 12) d = 6;
  if (d > 6) d = 12 - d;
  return d;
}

int choose_different_color() {
  int best = 0;
  long best_score = 1000000;
  for (int c = 0; c < 12; c++) {
    long score = 0;
    for (const qx_network_team_info &e : QX_NETWORK_INFO) {
      if (!e.active) continue;
      int d = e.colour < 0 ? 6 : distance_between_colors(c, e.colour);
      if (d == 0) {
        score = 1000000;
        continue;
      }
      if (e.network) d++;
      score += 1000 / (d * d);
    }
    if (score < best_score) {
      best_score = score;
      best = c;
    }
  }
  return best;
}

void qx_network_attribute_colors() {
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    qx_network_team_info &e = QX_NETWORK_INFO[i];
    if (e.active) e.colour = e.network ? -1 : CONFIG_TEAM_COLOR[i];
  }
  for (qx_network_team_info &e : QX_NETWORK_INFO)
    if (e.active && e.network) e.colour = choose_different_color();
}

namespace {

void qx_network_setup_teams(qx_battle_setup *s) {
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    const qx_network_team_info &e = QX_NETWORK_INFO[i];
    qx_battle_slot &slot = s->slot[i];
    slot.active = e.active;
    slot.control = e.control_type;
    slot.remote = e.network;
    slot.team = e.slot;
    slot.start = e.part;
    slot.colour = e.colour;
    qx_battle_set_name(&slot, e.name);
  }
  s->map.network = 1;
}

}  // namespace

void qx_network_attribute_parts() {
  for (qx_network_team_info &e : QX_NETWORK_INFO)
    if (e.active) e.part = qx_valid_team(e.slot) ? PART_ORDER[e.slot] : 0;
}
