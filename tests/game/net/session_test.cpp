// A whole conversation with the test server, in the order a network game speaks it, with
// each fault injected at each step in turn.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/net/netconf.h"
#include "game/net/netkey.h"
#include "game/net/protocol.h"
#include "tests/support/game_server.h"

namespace {

std::string map_record() {
  // 8 x 6 cells: a frame of walls around a free inside.
  std::string body = {8, 1, -6, 1, 1, -6, 1, 1, -6, 1, 1, -6, 1, 8, 0};
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&header[0]), static_cast<int>(body.size()), 8, 6);
  std::memcpy(&header[8], "session", 7);
  return header + body;
}

const qx_netconf RULES{1, 8, 8, 8, 8, 16, 8, 2, 1, 0, 0};

std::string rule_text() {
  std::string text;
  const int32_t *v = &RULES.cursor_increase_speed;
  for (int i = 0; i < QX_RULE_COUNT; i++) text += std::to_string(v[i]) + "\r\n";
  return text;
}

struct session_step {
  const char *line;                     // what the client sends
  std::vector<server_action> first;     // what the server reads after the line
  std::string answer;                   // what it answers
  std::function<int(qx_sock_handle *)> call;
};

std::vector<session_step> steps() {
  static qx_map_raw *received = nullptr;
  static qx_network_team_info team;
  static qx_teamstartinfo info;
  static qx_chat chat;
  static int n;
  const std::string map = map_record();
  const std::string key("000700n0\x01\x02\x03\x04", 12);
  return {
      {"PING", {}, "OK\r\n", qx_protocol_do_ping},
      {"PROGRAM 'ondrel'", {}, "OK\r\n", [](qx_sock_handle *s) { return qx_protocol_tell_program(s, "ondrel"); }},
      {"VERSION '5.6.5'", {}, "OK\r\n", [](qx_sock_handle *s) { return qx_protocol_tell_version(s, "5.6.5"); }},
      {"PASSWORD 'pw'", {}, "OK\r\n", [](qx_sock_handle *s) { return qx_protocol_tell_password(s, "pw"); }},
      {"FREE", {}, "OK 2\r\n", [](qx_sock_handle *s) { return qx_protocol_ask_free_teams(s, &n) && n == 2; }},
      {"TEAM 0,1,'Red'", {}, "OK\r\n", [](qx_sock_handle *s) { return qx_protocol_reserve_team(s, 0, 1, "Red"); }},
      {"SENDCONFIG", {recv_lines(QX_RULE_COUNT)}, "OK\r\n", qx_protocol_send_config},
      {"SENDMAP", {recv_bytes(static_cast<int>(map.size()))}, "OK\r\n",
       [map](qx_sock_handle *s) { return qx_protocol_send_map(s, reinterpret_cast<const qx_map_raw *>(map.data())); }},
      {"READY", {}, "OK\r\n", qx_protocol_i_am_ready},
      {"WAITING", {}, "OK 1\r\n", [](qx_sock_handle *s) { return qx_protocol_waiting(s, &n) && n == 1; }},
      {"TEAMSTARTINFO 0", {}, "OK 1,1,'Red'\r\n",
       [](qx_sock_handle *s) { return qx_protocol_ask_teamstartinfo(s, 0, &info) && info.first == 1; }},
      {"CHATTALK 'hello'", {}, "OK\r\n", [](qx_sock_handle *s) { return qx_protocol_chat_talk(s, "hello"); }},
      {"CHATLISTEN", {}, "OK 'Red','hello'\r\n", [](qx_sock_handle *s) {
         qx_chat_reset(&chat);
         return qx_protocol_chat_listen(s, &chat) && chat.count == 1;
       }},
      {"START", {}, "OK\r\n", qx_protocol_force_start},
      {"NEXT", {}, "OK\r\n", qx_protocol_next},
      {"WHO 0", {}, "LOCAL 0,1,'Red'\r\n",
       [](qx_sock_handle *s) { return qx_protocol_ask_who(s, 0, &team) && team.active == 1; }},
      {"RECVCONFIG", {}, rule_text() + "OK\r\n", [](qx_sock_handle *s) {
         QX_CONFIG_CURRENT_RULES = qx_netconf{};
         return qx_protocol_recv_config(s) && std::memcmp(&QX_CONFIG_CURRENT_RULES, &RULES, sizeof RULES) == 0;
       }},
      {"RECVMAP", {}, map + "OK\r\n", [](qx_sock_handle *s) {
         int ok = qx_protocol_recv_map(s, &received);
         qx_map_free_raw(received);
         received = nullptr;
         return ok;
       }},
      {"", {recv_bytes(12)}, key, [](qx_sock_handle *s) {
         cursor c[QX_TEAM_NUMBER] = {};
         QX_KEYEXCH_SOCK = s->exchange(-1);
         int ok = qx_keyexch_flush(c, 1) && c[3].key_state == 7;
         *s = QX_KEYEXCH_SOCK.exchange(-1);
         return ok;
       }},
  };
}

struct fault {
  const char *name;
  bool fails;
  std::function<std::vector<server_action>(const std::string &answer)> answer;
};

const fault FAULTS[] = {
    {"as scripted", false, [](const std::string &a) { return std::vector<server_action>{raw(a)}; }},
    {"drip-fed", false, [](const std::string &a) { return std::vector<server_action>{raw(a, 1, 1)}; }},
    {"split", false, [](const std::string &a) { return std::vector<server_action>{raw(a, 5, 2)}; }},
    {"refused", true, [](const std::string &) { return std::vector<server_action>{reply("ERR 'no'")}; }},
    {"silence", true, [](const std::string &) { return std::vector<server_action>{silence()}; }},
    {"disconnect", true, [](const std::string &) { return std::vector<server_action>{hang_up()}; }},
    {"garbage", true, [](const std::string &) { return std::vector<server_action>{raw(std::string("\xff\x00\x01 OK\r\n", 7))}; }},
    {"over-long line", true, [](const std::string &) { return std::vector<server_action>{reply(std::string(1500, 'K'))}; }},
};

class session : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    // Long enough for a server thread on a loaded machine to answer; each fault that leaves the
    // client waiting (about forty of them) waits it out.
    QX_SOCK_TIMEOUT_MS = 1000;
    saved_ = QX_CONFIG_CURRENT_RULES;
    QX_CONFIG_CURRENT_RULES = RULES;
  }
  void TearDown() override {
    qx_sock_reset();
    QX_CONFIG_CURRENT_RULES = saved_;
  }
  qx_netconf saved_;
};

TEST_F(session, every_fault_at_every_step_stops_the_conversation_there) {
  const std::vector<session_step> list = steps();
  const int count = static_cast<int>(list.size());
  for (const fault &f : FAULTS) {
    for (int at = 0; at < count; at++) {
      if (!f.fails && at > 0 && f.name == FAULTS[0].name) break;  // the plain run needs no repeats
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(at));
      std::vector<server_step> script;
      for (int i = 0; i < count; i++) {
        server_step s{list[i].line, list[i].first};
        std::vector<server_action> answer = i == at ? f.answer(list[i].answer) : std::vector<server_action>{raw(list[i].answer)};
        s.actions.insert(s.actions.end(), answer.begin(), answer.end());
        script.push_back(s);
      }
      game_server server(script);
      qx_sock_handle sock{-1};
      ASSERT_EQ(server.connect(&sock), 1);
      int done = 0;
      while (done < count && list[done].call(&sock)) done++;
      EXPECT_EQ(done, f.fails ? at : count);
      if (std::string(f.name) == "disconnect") {
        EXPECT_EQ(sock.load(), -1);
      }
      // The client said nothing after the failed step.
      qx_sock_close(&sock);
      server.stop();
      std::vector<std::string> want;
      for (int i = 0; i < (f.fails ? at + 1 : count); i++)
        if (list[i].line[0]) want.push_back(list[i].line);
      std::vector<std::string> got;
      for (const std::string &l : server.lines())
        if (l.find_first_not_of("0123456789-") != std::string::npos) got.push_back(l);  // the rule lines aside
      EXPECT_EQ(got, want);
    }
  }
}

}  // namespace
