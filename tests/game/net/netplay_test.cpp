// The client sequence against the scripted server and the relay: each step's failure with its
// error box, the team table checks, colours and parts, Esc while connecting, whole games.
#include "game/net/netplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/battle/cursor.h"
#include "game/core/config.h"
#include "game/data/map.h"
#include "game/net/keepalive.h"
#include "game/net/netkey.h"
#include "game/net/protocol.h"
#include "tests/support/game_server.h"
#include "tests/support/relay_server.h"

namespace {

std::string map_record() {
  std::string body = {8, 1, -6, 1, 1, -6, 1, 1, -6, 1, 1, -6, 1, 8, 0};
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&header[0]), static_cast<int>(body.size()), 8, 6);
  std::memcpy(&header[8], "netplay", 7);
  return header + body;
}

// 64 x 64 cells in runs of one: a body of 4097 bytes, sent in 65 blocks.
std::string big_map_record() {
  std::string body;
  for (int i = 0; i < 64 * 32; i++) body += {1, -1};
  body += '\0';
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&header[0]), static_cast<int>(body.size()), 64, 64);
  return header + body;
}

const qx_netconf RULES{1, 8, 8, 8, 8, 16, 8, 2, 1, 0, 0};

std::string rule_text(qx_netconf r) {
  std::string text;
  const int32_t *v = &r.cursor_increase_speed;
  for (int i = 0; i < QX_RULE_COUNT; i++) text += std::to_string(v[i]) + "\r\n";
  return text;
}

// What the sequence showed, through its seam.
struct recorder {
  static inline std::vector<qx_text_id> boxes;
  static inline std::vector<std::string> messages;
  static inline std::atomic<int> esc{0};
  static inline std::atomic<int> wait_polls{0};
  static inline int played = 0;
  static inline int lobby_result = -4;
  static inline std::function<int(qx_sock_handle *)> lobby;
  static void install() {
    boxes.clear();
    messages.clear();
    esc = 0;
    wait_polls = 0;
    played = 0;
    lobby_result = -4;
    lobby = nullptr;
    QX_NETPLAY_UI.message = [](const char *t) { messages.push_back(t); };
    QX_NETPLAY_UI.error = [](qx_text_id id) {
      boxes.push_back(id);
      return 0;
    };
    QX_NETPLAY_UI.poll = [] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return esc.load();
    };
    QX_NETPLAY_UI.wait_poll = [] {
      wait_polls++;
      return esc.load();
    };
    QX_NETPLAY_UI.lobby = [](qx_sock_handle *s) { return lobby ? lobby(s) : lobby_result; };
    QX_NETPLAY_UI.play = [] {
      played++;
      EXPECT_EQ(QX_NETWORK_ON, 1);
      EXPECT_EQ(CURSOR_KEY_EXCHANGE, qx_keyexch_flush);
      return 7;
    };
  }
};

// The whole conversation a sequence speaks with a server that awaits nobody more.
struct seq_step {
  std::string line;
  std::vector<server_action> reads;
  std::string answer;
};

std::vector<seq_step> good_script(const std::string &map) {
  std::vector<seq_step> s = {
      {"PING", {}, "OK\r\n"},
      {"PROGRAM 'ondrel'", {}, "OK\r\n"},
      {"VERSION '5.6.5'", {}, "OK\r\n"},
      {"PASSWORD 'pw'", {}, "OK\r\n"},
      {"FREE", {}, "OK 3\r\n"},
      {"TEAM 0,1,'Red'", {}, "OK\r\n"},
      {"SENDCONFIG", {recv_lines(QX_RULE_COUNT)}, "OK\r\n"},
      {"SENDMAP", {recv_bytes(static_cast<int>(map.size()))}, "OK\r\n"},
      {"READY", {}, "OK\r\n"},
      {"WHO 0", {}, "LOCAL 0,1,'Red'\r\n"},
      {"WHO 1", {}, "NETWORK 1,1,'Blue'\r\n"},
  };
  for (int i = 2; i < QX_TEAM_NUMBER; i++) s.push_back({"WHO " + std::to_string(i), {}, "NOBODY\r\n"});
  s.push_back({"RECVCONFIG", {}, rule_text(RULES) + "OK\r\n"});
  s.push_back({"RECVMAP", {}, map + "OK\r\n"});
  s.push_back({"READY", {}, "OK\r\n"});
  return s;
}

class netplay : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    QX_SOCK_TIMEOUT_MS = 300;
    recorder::install();
    saved_rules_ = QX_CONFIG_CURRENT_RULES;
    for (int s = 0; s < QX_TEAM_NUMBER; s++) {
      CONFIG_CONTROL_TYPE[s] = 0;
      std::snprintf(CONFIG_PLAYER_NAME[s], sizeof CONFIG_PLAYER_NAME[s], "P%d", s);
      CONFIG_TEAM_COLOR[s] = s;
    }
    CONFIG_CONTROL_TYPE[0] = 1;
    std::snprintf(CONFIG_PLAYER_NAME[0], sizeof CONFIG_PLAYER_NAME[0], "Red");
    CONFIG_ALLOW_NETWORK_BOTS = 0;
    std::snprintf(CONFIG_PASSWORD, sizeof CONFIG_PASSWORD, "pw");
    std::snprintf(CONFIG_SERVER_ADDRESS, sizeof CONFIG_SERVER_ADDRESS, "127.0.0.1");
    map_ = map_record();
    QX_RANDOM_RAW_MAP = static_cast<qx_map_raw *>(std::malloc(map_.size()));
    std::memcpy(QX_RANDOM_RAW_MAP, map_.data(), map_.size());
    QX_RANDOM_ON = 1;
    QX_NETWORK_ON = 0;
  }
  void TearDown() override {
    qx_sock_reset();
    QX_CONFIG_CURRENT_RULES = saved_rules_;
    qx_map_free_raw(QX_RANDOM_RAW_MAP);
    QX_RANDOM_RAW_MAP = nullptr;
    QX_RANDOM_ON = 0;
    qx_map_free_raw(QX_NETWORK_RAW_MAP);
    QX_NETWORK_RAW_MAP = nullptr;
    QX_NETWORK_ON = 0;
    QX_BATTLE_SETUP = {};
    CURSOR_KEY_EXCHANGE = nullptr;
    QX_NETPLAY_UI = {};
  }
  // Runs the sequence against a script made of steps, where step `at` gets `fault` instead.
  int run(std::vector<seq_step> steps, int at = -1, std::vector<server_action> fault = {},
          std::vector<std::string> *sent = nullptr) {
    std::vector<server_step> script;
    for (int i = 0; i < static_cast<int>(steps.size()); i++) {
      server_step s{steps[i].line, steps[i].reads};
      if (i == at)
        s.actions.insert(s.actions.end(), fault.begin(), fault.end());
      else
        s.actions.push_back(raw(steps[i].answer));
      script.push_back(s);
    }
    game_server server(script);
    CONFIG_SERVER_PORT = server.port();
    const int r = netplay_sequence();
    if (sent != nullptr) *sent = server.lines();
    EXPECT_EQ(QX_KEYEXCH_SOCK.load(), -1);
    EXPECT_EQ(CURSOR_KEY_EXCHANGE, nullptr);
    return r;
  }
  std::string map_;
  qx_netconf saved_rules_;
};

TEST_F(netplay, a_good_sequence_plays_with_the_server_teams_rules_and_map) {
  std::vector<std::string> sent;
  EXPECT_EQ(run(good_script(map_), -1, {}, &sent), 7);
  EXPECT_EQ(recorder::played, 1);
  EXPECT_TRUE(recorder::boxes.empty());
  EXPECT_EQ(sent.size(), good_script(map_).size() + QX_RULE_COUNT);  // the rules' lines too
  EXPECT_EQ(std::memcmp(&QX_CONFIG_CURRENT_RULES, &RULES, sizeof RULES), 0);
  ASSERT_NE(QX_NETWORK_RAW_MAP, nullptr);
  EXPECT_EQ(std::memcmp(QX_NETWORK_RAW_MAP, map_.data(), map_.size()), 0);
  EXPECT_EQ(QX_NETWORK_INFO[0].network, 0);
  EXPECT_EQ(QX_NETWORK_INFO[1].network, 1);
  EXPECT_EQ(QX_NETWORK_INFO[0].colour, 0);
  EXPECT_EQ(QX_NETWORK_INFO[1].colour, 6);
  EXPECT_EQ(QX_NETWORK_INFO[1].part, 5);
  EXPECT_EQ(QX_NETWORK_ON, 1);
  // The battle's set-up holds the server's teams: number, start part, colour, name, whose keys.
  const qx_battle_slot *slot = QX_BATTLE_SETUP.slot;
  EXPECT_TRUE(slot[0].active && slot[1].active);
  EXPECT_EQ(slot[0].control, 1);
  EXPECT_EQ(slot[0].remote, 0);
  EXPECT_EQ(slot[1].remote, 1);
  EXPECT_EQ(slot[0].team, 0);
  EXPECT_EQ(slot[1].team, 1);
  EXPECT_EQ(slot[0].start, 0);
  EXPECT_EQ(slot[1].start, 5);
  EXPECT_EQ(slot[1].colour, 6);
  EXPECT_STREQ(slot[0].name, "Red");
  EXPECT_STREQ(slot[1].name, "Blue");
  for (int i = 2; i < QX_TEAM_NUMBER; i++) EXPECT_FALSE(slot[i].active) << i;
  EXPECT_EQ(QX_BATTLE_SETUP.map.network, 1);  // the map received
  // Every step showed its text, the connect first.
  EXPECT_EQ(recorder::messages.size(), 14u);
  EXPECT_EQ(qx_sock_open_count(), 0);
}

// Each step's failure: its box, the result, and nothing sent after it.
TEST_F(netplay, each_step_failure_gives_its_box_and_stops_there) {
  const std::vector<seq_step> steps = good_script(map_);
  struct row {
    int at;
    qx_text_id box;
    int result;
  };
  // Step numbers index good_script: PING, PROGRAM, VERSION, PASSWORD, FREE, TEAM, SENDCONFIG,
  // SENDMAP, READY, WHO 0..5, RECVCONFIG, RECVMAP, READY.
  const row rows[] = {{0, QX_TEXT_ERROR_NOT_A_ONDREL_SERVER, 0}, {1, QX_TEXT_ERROR_NOT_A_ONDREL_SERVER, 0},
                      {2, QX_TEXT_ERROR_WRONG_VERSION, 0},       {3, QX_TEXT_ERROR_BAD_PASSWORD, 0},
                      {4, QX_TEXT_ERROR_NETWORK_PROBLEM, 0},     {5, QX_TEXT_ERROR_NETWORK_PROBLEM, 0},
                      {6, QX_TEXT_ERROR_NETWORK_PROBLEM, 0},     {7, QX_TEXT_ERROR_CANT_SEND_MAP, 0},
                      {8, QX_TEXT_ERROR_NETWORK_PROBLEM, 0},     {9, QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
                      {12, QX_TEXT_ERROR_NETWORK_PROBLEM, -4},   {15, QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
                      {16, QX_TEXT_ERROR_CANT_RECEIVE_MAP, -4},  {17, QX_TEXT_ERROR_NETWORK_PROBLEM, -4}};
  for (const auto &fault : {std::vector<server_action>{reply("ERR 'no'")}, std::vector<server_action>{hang_up()}}) {
    for (const row &r : rows) {
      SCOPED_TRACE("step " + std::to_string(r.at) + " (" + steps[r.at].line + ")");
      recorder::install();
      std::vector<std::string> sent;
      EXPECT_EQ(run(steps, r.at, fault, &sent), r.result);
      EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{r.box});
      EXPECT_EQ(recorder::played, 0);
      EXPECT_EQ(sent.size(), static_cast<std::size_t>(r.at + 1 + (r.at >= 6 ? QX_RULE_COUNT : 0)));
      EXPECT_EQ(qx_sock_open_count(), 0);
    }
  }
}

TEST_F(netplay, the_server_answers_that_stop_the_sequence) {
  struct row {
    const char *name;
    int at;
    std::string answer;
    qx_text_id box;
    int result;
  };
  std::string bad_rules = rule_text(qx_netconf{1, 8, 8, 8, 8, 40, 8, 2, 1, 0, 0}) + "OK\r\n";
  std::string tiny_map(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&tiny_map[0]), 9, 3, 3);
  std::string huge_map(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&huge_map[0]), 1000, 30000, 30000);
  const row rows[] = {
      {"server full", 4, "OK 0\r\n", QX_TEXT_ERROR_SERVER_FULL, 0},
      {"negative free count", 4, "OK -3\r\n", QX_TEXT_ERROR_SERVER_FULL, 0},
      {"slot outside the teams", 10, "NETWORK 7,1,'Blue'\r\n", QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
      {"slot twice", 10, "NETWORK 0,1,'Blue'\r\n", QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
      {"negative slot", 10, "NETWORK -1,1,'Blue'\r\n", QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
      {"unknown control type", 10, "NETWORK 1,3,'Blue'\r\n", QX_TEXT_ERROR_NETWORK_PROBLEM, -4},
      {"rules out of range", 15, bad_rules, QX_TEXT_ERROR_BAD_CONFIG_RANGE, -4},
      {"map of size 9", 16, tiny_map, QX_TEXT_ERROR_CANT_RECEIVE_MAP, -4},
      {"map of 30000 x 30000", 16, huge_map, QX_TEXT_ERROR_CANT_RECEIVE_MAP, -4},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    recorder::install();
    std::vector<seq_step> steps = good_script(map_);
    steps[r.at].answer = r.answer;
    EXPECT_EQ(run(steps), r.result);
    EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{r.box});
    EXPECT_EQ(recorder::played, 0);
  }
  // Slots with a gap: 0 and 2 of two teams.
  recorder::install();
  std::vector<seq_step> steps = good_script(map_);
  steps[10].answer = "NOBODY\r\n";
  steps[11].answer = "NETWORK 2,1,'Blue'\r\n";
  EXPECT_EQ(run(steps), -4);
  EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{QX_TEXT_ERROR_NETWORK_PROBLEM});
}

TEST_F(netplay, reservations_follow_the_free_count_and_the_bots_setting) {
  // Two humans and a computer; the server takes two teams.
  CONFIG_CONTROL_TYPE[2] = 1;
  CONFIG_CONTROL_TYPE[3] = 2;
  struct row {
    int bots;
    const char *free;
    std::vector<std::string> teams;
  };
  const row rows[] = {
      {0, "OK 1", {"TEAM 0,1,'Red'"}},
      {0, "OK 5", {"TEAM 0,1,'Red'", "TEAM 2,1,'P2'"}},
      {1, "OK 5", {"TEAM 0,1,'Red'", "TEAM 2,1,'P2'", "TEAM 3,2,'P3'"}},
      {1, "OK 2", {"TEAM 0,1,'Red'", "TEAM 2,1,'P2'"}},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.free);
    recorder::install();
    CONFIG_ALLOW_NETWORK_BOTS = r.bots;
    const std::vector<seq_step> all = good_script(map_);
    std::vector<seq_step> steps(all.begin(), all.begin() + 5);
    steps[4].answer = std::string(r.free) + "\r\n";
    for (const std::string &t : r.teams) steps.push_back({t, {}, "OK\r\n"});
    steps.push_back({"SENDCONFIG", {recv_lines(QX_RULE_COUNT)}, "ERR\r\n"});
    std::vector<std::string> sent;
    EXPECT_EQ(run(steps, -1, {}, &sent), 0);
    std::vector<std::string> got(sent.begin() + 5, sent.begin() + 5 + static_cast<long>(r.teams.size()));
    EXPECT_EQ(sent[5 + r.teams.size()], "SENDCONFIG");
    EXPECT_EQ(got, r.teams);
  }
}

TEST_F(netplay, the_map_sent_is_the_random_one_when_it_is_on) {
  const std::vector<seq_step> all = good_script(map_);
  std::vector<seq_step> steps(all.begin(), all.begin() + 8);
  steps.push_back({"READY", {}, "ERR\r\n"});
  std::vector<server_step> script;
  for (auto &s : steps) {
    server_step x{s.line, s.reads};
    x.actions.push_back(raw(s.answer));
    script.push_back(x);
  }
  game_server server(script);
  CONFIG_SERVER_PORT = server.port();
  EXPECT_EQ(netplay_sequence(), 0);
  server.wait_done();
  EXPECT_EQ(server.bytes(), map_);
}

TEST_F(netplay, connecting_fails_with_its_box_or_gives_up_quietly_on_esc) {
  // Nobody listens: the box of a failed connection.
  qx_sock_handle gone{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&gone, &port), 1);
  qx_sock_close(&gone);
  CONFIG_SERVER_PORT = port;
  EXPECT_EQ(netplay_sequence(), 0);
  EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{QX_TEXT_ERROR_UNABLE_TO_CONNECT});
  // Ports outside 1..65535 are refused, not cut down to 16 bits.
  for (int bad : {0, -1, 65536, 65536 + 80}) {
    recorder::install();
    CONFIG_SERVER_PORT = bad;
    EXPECT_EQ(netplay_sequence(), 0);
    EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{QX_TEXT_ERROR_UNABLE_TO_CONNECT}) << bad;
  }
  // A listener whose queue is full takes no connection: the connect hangs until Esc.
  QX_SOCK_TIMEOUT_MS = 1500;
  qx_sock_handle deaf{-1};
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::vector<qx_sock_handle> queued(64);
  for (auto &q : queued) q = -1;
  for (auto &q : queued)
    if (!qx_sock_connect_within(&q, "127.0.0.1", port, 100)) break;
  recorder::install();
  CONFIG_SERVER_PORT = port;
  std::thread esc([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    recorder::esc = 1;
  });
  const long long ms = elapsed_ms([] { EXPECT_EQ(netplay_sequence(), 0); });
  esc.join();
  EXPECT_LT(ms, 1500);
  EXPECT_TRUE(recorder::boxes.empty());
  // Without Esc, the silent address ends at the connect's time-out with that box.
  recorder::install();
  QX_SOCK_TIMEOUT_MS = 400;
  const long long ms2 = elapsed_ms([] { EXPECT_EQ(netplay_sequence(), 0); });
  EXPECT_GE(ms2, 350);
  EXPECT_LT(ms2, 2000);
  EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{QX_TEXT_ERROR_UNABLE_TO_CONNECT});
  for (auto &q : queued) qx_sock_close(&q);
  qx_sock_close(&deaf);
  // The worker left behind by Esc ends by itself.
  for (int i = 0; i < 300 && qx_sock_open_count() > 0; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(qx_sock_open_count(), 0);
}

TEST_F(netplay, colours_and_parts_of_the_server_teams) {
  auto set = [](std::vector<std::pair<int, int>> teams) {  // {network, colour}
    for (auto &e : QX_NETWORK_INFO) e = qx_network_team_info{};
    for (std::size_t i = 0; i < teams.size(); i++) {
      QX_NETWORK_INFO[i].active = 1;
      QX_NETWORK_INFO[i].network = teams[i].first;
      QX_NETWORK_INFO[i].slot = static_cast<int>(i);
      QX_NETWORK_INFO[i].control_type = 1;
      CONFIG_TEAM_COLOR[i] = teams[i].second;
    }
  };
  set({{0, 0}, {1, 0}});
  qx_network_attribute_colors();
  EXPECT_EQ(QX_NETWORK_INFO[1].colour, 6);
  set({{0, 0}, {0, 4}, {1, 0}, {1, 0}});
  qx_network_attribute_colors();
  EXPECT_EQ(QX_NETWORK_INFO[2].colour, 8);
  EXPECT_EQ(QX_NETWORK_INFO[3].colour, 6);
  set({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}});
  qx_network_attribute_parts();
  const int parts[QX_TEAM_NUMBER] = {0, 5, 2, 3, 1, 4};
  for (int i = 0; i < QX_TEAM_NUMBER; i++) EXPECT_EQ(QX_NETWORK_INFO[i].part, parts[i]);
  EXPECT_EQ(distance_between_colors(0, 11), 1);
  EXPECT_EQ(distance_between_colors(2, 8), 6);
}

// Two clients through the relay: one runs the sequence, the other speaks the protocol itself.
TEST_F(netplay, the_relay_runs_a_whole_game_of_two_clients) {
  relay_server relay(2);
  relay.set_rules(RULES);
  CONFIG_SERVER_PORT = relay.port();
  std::atomic<int> in{0};
  std::thread other([&] {
    qx_sock_handle s{-1};
    ASSERT_EQ(qx_sock_connect(&s, "127.0.0.1", relay.port()), 1);
    int n = 0;
    EXPECT_TRUE(qx_protocol_do_ping(&s) && qx_protocol_ask_free_teams(&s, &n) && n == 2);
    EXPECT_TRUE(qx_protocol_reserve_team(&s, 0, 1, "Blue") && qx_protocol_i_am_ready(&s));
    EXPECT_TRUE(qx_protocol_chat_talk(&s, "hi there"));
    in = 1;
    for (int i = 0; i < 500 && qx_protocol_waiting(&s, &n) && n > 0; i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(qx_protocol_i_am_ready(&s));
    qx_network_team_info t{};
    for (int i = 0; i < QX_TEAM_NUMBER; i++) EXPECT_TRUE(qx_protocol_ask_who(&s, i, &t));
    qx_map_raw *map = nullptr;
    EXPECT_TRUE(qx_protocol_recv_config(&s) && qx_protocol_recv_map(&s, &map) && qx_protocol_i_am_ready(&s));
    qx_map_free_raw(map);
    // Three exchanges with keys 5 on its own team's place, then it leaves.
    for (int e = 0; e < 3; e++) {
      qx_netkey k;
      qx_netkey_reset(&k);
      k.key[0] = 5;
      k.checksum = 77;
      qx_netkey_send(&s, &k);
      EXPECT_EQ(qx_netkey_recv(&s, &k), 1);
    }
    qx_sock_close(&s);
  });
  // The lobby: rounds until nobody is awaited.
  recorder::lobby = [](qx_sock_handle *s) {
    qx_connect_data_reset(&GLOBAL_CONNECT_DATA, s);
    for (int i = 0; i < 500 && !GLOBAL_CONNECT_DATA.all_ready; i++) {
      connect_on_server_keepalive(&GLOBAL_CONNECT_DATA);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return GLOBAL_CONNECT_DATA.all_ready ? -4 : 0;
  };
  QX_NETPLAY_UI.play = [] {
    cursor c[QX_TEAM_NUMBER] = {};
    for (int i = 0; i < QX_TEAM_NUMBER; i++) c[i].remote = QX_BATTLE_SETUP.slot[i].remote;
    c[1].key_state = 3;
    int ok = 0;
    for (int e = 0; e < 3; e++) ok += qx_keyexch_flush(c, 77);
    EXPECT_EQ(ok, 3);
    EXPECT_EQ(c[0].key_state, 5);
    EXPECT_EQ(c[1].key_state, 3);
    // The other client has left: the next exchange fails at once.
    EXPECT_EQ(qx_keyexch_flush(c, 77), 0);
    return 9;
  };
  while (!in) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(netplay_sequence(), 9);
  other.join();
  EXPECT_TRUE(recorder::boxes.empty());
  ASSERT_EQ(relay.teams().size(), 2u);
  EXPECT_EQ(relay.teams()[1].name, "Red");
  EXPECT_EQ(QX_NETWORK_INFO[0].network, 1);
  EXPECT_EQ(QX_NETWORK_INFO[1].network, 0);
  EXPECT_EQ(std::string(QX_NETWORK_INFO[0].name), "Blue");
  EXPECT_EQ(relay.exchanges(), 3);
  // Both clients' checksums of every relayed exchange; Red's fourth may or may not have arrived.
  auto sums = relay.checksums();
  for (int e = 0; e < 3; e++) EXPECT_EQ(sums[e], (std::map<int, int>{{0, 77}, {1, 77}})) << e;
  EXPECT_EQ(relay.chat(), std::vector<std::string>{"Blue: hi there"});
}

// Servers that answer every line or block just inside its time-out (300 ms here): each record
// as a whole has a deadline, and passing it is the step's box. A map has one time-out and the
// floor rate of its size: 4097 bytes get 300 + 1138 ms, while the dripping server would take
// 65 blocks of 100 ms.
TEST_F(netplay, slow_records_pass_their_deadlines_with_the_steps_box) {
  struct slow_case {
    const char *name;
    int at;                              // the step of good_script that is slow
    std::vector<server_action> actions;  // its answer
    qx_text_id box;
  };
  std::vector<server_action> slow_rules;
  for (int i = 0; i < QX_RULE_COUNT; i++) slow_rules.insert(slow_rules.end(), {pause_ms(200), reply(std::to_string(i % 2))});
  slow_rules.push_back(reply("OK"));
  const std::string big = big_map_record();
  std::vector<slow_case> cases = {
      {"rules a line every 200 ms", 15, slow_rules, QX_TEXT_ERROR_NETWORK_PROBLEM},
      {"map of 4 KB a block every 100 ms", 16,
       {raw(big.substr(0, QX_MAP_HEADER_SIZE)), raw(big.substr(QX_MAP_HEADER_SIZE), 64, 100), reply("OK")},
       QX_TEXT_ERROR_CANT_RECEIVE_MAP},
  };
  for (const slow_case &c : cases) {
    SCOPED_TRACE(c.name);
    recorder::install();
    const long long ms = elapsed_ms([&] { EXPECT_EQ(run(good_script(map_), c.at, c.actions), -4); });
    EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{c.box});
    EXPECT_EQ(recorder::played, 0);
    EXPECT_LT(ms, 4000);
  }
  // WHO: six answers of 200 ms each.
  recorder::install();
  std::vector<seq_step> steps = good_script(map_);
  std::vector<server_step> script;
  for (int i = 0; i < static_cast<int>(steps.size()); i++) {
    server_step st{steps[i].line, steps[i].reads};
    if (i >= 9 && i <= 14) st.actions.push_back(pause_ms(200));
    st.actions.push_back(raw(steps[i].answer));
    script.push_back(st);
  }
  game_server server(script);
  CONFIG_SERVER_PORT = server.port();
  EXPECT_EQ(netplay_sequence(), -4);
  EXPECT_EQ(recorder::boxes, std::vector<qx_text_id>{QX_TEXT_ERROR_NETWORK_PROBLEM});
  // A map a connection can carry passes: the 4 KB map at full speed.
  recorder::install();
  steps = good_script(map_);
  steps[16].answer = big + "OK\r\n";
  QX_SOCK_TIMEOUT_MS = 2000;
  EXPECT_EQ(run(steps), 7);
  EXPECT_TRUE(recorder::boxes.empty());
}

// Every wait of the steps before and after the lobby looks at the keys at each slice: Esc gives
// up quietly, back to the network game dialog (0, no box), also after the lobby. The server is
// silent with a 3 s time-out, so only the poll can end the wait early.
TEST_F(netplay, esc_in_any_wait_of_the_steps_gives_up_quietly) {
  QX_SOCK_TIMEOUT_MS = 3000;
  for (int at : {0, 7, 9, 15, 16}) {
    SCOPED_TRACE("step " + std::to_string(at));
    recorder::install();
    std::thread esc([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      recorder::esc = 1;
    });
    const long long ms = elapsed_ms([&] { EXPECT_EQ(run(good_script(map_), at, {silence()}), 0); });
    esc.join();
    EXPECT_TRUE(recorder::boxes.empty());
    EXPECT_LT(ms, 1500);
    EXPECT_GE(recorder::wait_polls, 5);  // at every slice of the wait
    EXPECT_EQ(qx_sock_open_count(), 0);
  }
}

}  // namespace
