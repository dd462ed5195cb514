#include "game/net/protocol.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/core/config.h"
#include "game/net/netconf.h"
#include "game/net/netmess.h"
#include "tests/support/game_server.h"

namespace {

class protocol : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    QX_SOCK_TIMEOUT_MS = 2000;
  }
  void TearDown() override {
    qx_sock_close(&sock);
    qx_sock_reset();
    load_default_options();
    qx_config_set_current_rules_to_default();
  }
  qx_sock_handle sock{-1};
};

// A request that needs nothing but its line and a plain "OK".
struct simple_request {
  const char *name;
  std::function<int(qx_sock_handle *)> call;
  const char *line;
};

const std::vector<simple_request> &simple_requests() {
  static const std::vector<simple_request> list = {
      {"ping", qx_protocol_do_ping, "PING"},
      {"program", [](qx_sock_handle *s) { return qx_protocol_tell_program(s, "ondrel"); }, "PROGRAM 'ondrel'"},
      {"version", [](qx_sock_handle *s) { return qx_protocol_tell_version(s, "5.6.5"); }, "VERSION '5.6.5'"},
      {"password", [](qx_sock_handle *s) { return qx_protocol_tell_password(s, "se'cr,et"); }, "PASSWORD 'se cr et'"},
      {"team", [](qx_sock_handle *s) { return qx_protocol_reserve_team(s, 2, 1, "Red"); }, "TEAM 2,1,'Red'"},
      {"team name", [](qx_sock_handle *s) { return qx_protocol_reserve_team(s, 0, 2, "A,b'c"); }, "TEAM 0,2,'A b c'"},
      {"ready", qx_protocol_i_am_ready, "READY"},
      {"start", qx_protocol_force_start, "START"},
      {"next", qx_protocol_next, "NEXT"},
      {"chat", [](qx_sock_handle *s) { return qx_protocol_chat_talk(s, "hi, 'all'"); }, "CHATTALK 'hi   all '"},
  };
  return list;
}

TEST_F(protocol, simple_requests_send_their_line_and_take_only_a_bare_ok) {
  const char *refused[] = {"OK 1", "ERR", "ok", "", "OK 'x", "PING", "\x01OK"};
  for (const simple_request &r : simple_requests()) {
    SCOPED_TRACE(r.name);
    // A separator before any argument leaves the reply without one.
    std::vector<server_step> script = {{r.line, {reply("OK")}}, {r.line, {reply(" OK , 3\t")}}};
    for (const char *bad : refused) script.push_back({r.line, {reply(bad)}});
    game_server server(script);
    ASSERT_EQ(server.connect(&sock), 1);
    EXPECT_EQ(r.call(&sock), 1);
    EXPECT_EQ(r.call(&sock), 1);
    for (const char *bad : refused) EXPECT_EQ(r.call(&sock), 0) << bad;
    server.wait_done();
    EXPECT_EQ(server.steps_done(), static_cast<int>(script.size()));
    qx_sock_close(&sock);
  }
}

TEST_F(protocol, every_request_on_a_closed_handle_fails_at_once_without_sending) {
  qx_network_team_info team;
  qx_teamstartinfo info;
  qx_chat chat{};
  qx_map_raw *map = nullptr;
  int n = 5;
  const long before = qx_sock_system_calls();
  for (const simple_request &r : simple_requests()) EXPECT_EQ(r.call(&sock), 0) << r.name;
  EXPECT_EQ(qx_protocol_ask_free_teams(&sock, &n), 0);
  EXPECT_EQ(n, 0);
  n = 5;
  EXPECT_EQ(qx_protocol_waiting(&sock, &n), 0);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(qx_protocol_ask_who(&sock, 0, &team), 0);
  EXPECT_EQ(team.slot, -1);
  EXPECT_EQ(qx_protocol_ask_teamstartinfo(&sock, 0, &info), 0);
  EXPECT_EQ(qx_protocol_chat_listen(&sock, &chat), 0);
  EXPECT_EQ(qx_protocol_send_config(&sock), 0);
  EXPECT_EQ(qx_protocol_recv_config(&sock), 0);
  EXPECT_EQ(qx_protocol_recv_map(&sock, &map), 0);
  EXPECT_EQ(qx_protocol_quit(&sock), 0);
  EXPECT_EQ(qx_sock_system_calls(), before);
}

TEST_F(protocol, counts_come_from_one_argument_and_saturate) {
  game_server server({{"FREE", {reply("OK 3")}},
                      {"FREE", {reply("OK")}},
                      {"FREE", {reply("OK 99999999999999")}},
                      {"FREE", {reply("OK 1,2")}},
                      {"WAITING", {reply("OK -1")}},
                      {"WAITING", {reply("ERR 2")}},
                      {"WAITING", {reply("OK 2")}}});
  ASSERT_EQ(server.connect(&sock), 1);
  int n = -5;
  EXPECT_EQ(qx_protocol_ask_free_teams(&sock, &n), 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(qx_protocol_ask_free_teams(&sock, &n), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(qx_protocol_ask_free_teams(&sock, &n), 1);
  EXPECT_EQ(n, INT_MAX);
  EXPECT_EQ(qx_protocol_ask_free_teams(&sock, &n), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(qx_protocol_waiting(&sock, &n), 1);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(qx_protocol_waiting(&sock, &n), 0);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(qx_protocol_waiting(&sock, &n), 1);
  EXPECT_EQ(n, 2);
}

TEST_F(protocol, who_fills_the_team_record_from_its_reply) {
  struct who_case {
    const char *reply;
    int result, active, network, slot, control_type;
    const char *name;
  };
  const who_case cases[] = {
      {"LOCAL 2,1,'Red'", 1, 1, 0, 2, 1, "Red"},
      {"NETWORK 3,2,'A very long name'", 1, 1, 1, 3, 2, "A very lon"},
      {"NOBODY", 1, 0, 0, -1, 7, ""},
      {"NOBODY 1", 0, 0, 0, -1, 7, ""},
      {"LOCAL 1,2", 0, 0, 0, -1, 7, ""},
      {"NETWORK 1", 0, 0, 1, -1, 7, ""},
      {"OK 1,1,'x'", 0, 0, 0, -1, 7, ""},
      {"LOCAL 99999999999,-9999999999999,'z'", 1, 1, 0, INT_MAX, INT_MIN, "z"},
  };
  std::vector<server_step> script;
  for (int i = 0; i < 8; i++) script.push_back({"WHO " + std::to_string(i), {reply(cases[i].reply)}});
  game_server server(script);
  ASSERT_EQ(server.connect(&sock), 1);
  for (int i = 0; i < 8; i++) {
    const who_case &c = cases[i];
    SCOPED_TRACE(c.reply);
    qx_network_team_info team;
    std::memset(&team, 0x55, sizeof team);
    team.control_type = 7;
    team.colour = 4;
    team.part = 3;
    EXPECT_EQ(qx_protocol_ask_who(&sock, i, &team), c.result);
    EXPECT_EQ(team.active, c.active);
    EXPECT_EQ(team.network, c.network);
    EXPECT_EQ(team.slot, c.slot);
    EXPECT_EQ(team.control_type, c.control_type);
    EXPECT_STREQ(team.name, c.name);
    EXPECT_EQ(team.colour, 4);
    EXPECT_EQ(team.part, 3);
  }
}

TEST_F(protocol, team_start_info_and_chat_listen_read_their_records) {
  game_server server({{"TEAMSTARTINFO 0", {reply("OK 3,1,'Eleven chars'")}},
                      {"TEAMSTARTINFO 5", {reply("OK 3,1")}},
                      {"CHATLISTEN", {reply("OK")}},
                      {"CHATLISTEN", {reply("OK 'Bob','hello there'")}},
                      {"CHATLISTEN", {reply("OK 'Bob'")}},
                      {"CHATLISTEN", {reply("ERR")}}});
  ASSERT_EQ(server.connect(&sock), 1);
  qx_teamstartinfo info;
  EXPECT_EQ(qx_protocol_ask_teamstartinfo(&sock, 0, &info), 1);
  EXPECT_EQ(info.first, 3);
  EXPECT_EQ(info.second, 1);
  EXPECT_STREQ(info.name, "Eleven cha");
  EXPECT_EQ(qx_protocol_ask_teamstartinfo(&sock, 5, &info), 0);
  EXPECT_EQ(info.first, 0);
  EXPECT_STREQ(info.name, "");
  qx_chat chat{};
  EXPECT_EQ(qx_protocol_chat_listen(&sock, &chat), 1);
  EXPECT_EQ(chat.count, 0);
  EXPECT_EQ(qx_protocol_chat_listen(&sock, &chat), 1);
  ASSERT_EQ(chat.count, 1);
  EXPECT_STREQ(chat.entry[0].author, "Bob");
  EXPECT_STREQ(chat.entry[0].text, "hello there");
  EXPECT_EQ(qx_protocol_chat_listen(&sock, &chat), 0);
  EXPECT_EQ(qx_protocol_chat_listen(&sock, &chat), 0);
  EXPECT_EQ(chat.count, 1);
}

const qx_netconf RULES{1, 8, 9, 10, 11, 16, 8, 2, 1, 0, 4};

std::vector<std::string> rule_lines(const qx_netconf &r) {
  const int32_t *v = &r.cursor_increase_speed;
  std::vector<std::string> out;
  for (int i = 0; i < QX_RULE_COUNT; i++) out.push_back(std::to_string(v[i]));
  return out;
}

TEST_F(protocol, rules_go_out_as_eleven_lines_and_come_back_only_whole) {
  QX_CONFIG_CURRENT_RULES = RULES;
  std::string sent_back;
  const qx_netconf other{2, 1, 2, 3, 4, 40, -3, 4, 2, 1, 8};
  for (const std::string &l : rule_lines(other)) sent_back += l + "\r\n";
  game_server server({{"SENDCONFIG", {recv_lines(QX_RULE_COUNT), reply("OK")}},
                      {"RECVCONFIG", {raw(sent_back), reply("ERR")}},
                      {"RECVCONFIG", {raw(sent_back, 3, 1), reply("OK")}},
                      {"RECVCONFIG", {raw("1\n2\n"), hang_up()}}});
  ASSERT_EQ(server.connect(&sock), 1);
  EXPECT_EQ(qx_protocol_send_config(&sock), 1);
  EXPECT_EQ(qx_protocol_recv_config(&sock), 0);
  EXPECT_EQ(std::memcmp(&QX_CONFIG_CURRENT_RULES, &RULES, sizeof RULES), 0);
  EXPECT_EQ(qx_protocol_recv_config(&sock), 1);
  EXPECT_EQ(std::memcmp(&QX_CONFIG_CURRENT_RULES, &other, sizeof other), 0);
  EXPECT_EQ(qx_protocol_recv_config(&sock), 0);
  EXPECT_EQ(std::memcmp(&QX_CONFIG_CURRENT_RULES, &other, sizeof other), 0);
  std::vector<std::string> want = {"SENDCONFIG"};
  for (const std::string &l : rule_lines(RULES)) want.push_back(l);
  want.insert(want.end(), {"RECVCONFIG", "RECVCONFIG", "RECVCONFIG"});
  EXPECT_EQ(server.lines(), want);
}

TEST_F(protocol, quit_sends_its_line_and_reads_nothing) {
  game_server server({{"QUIT", {reply("OK")}}, {"PING", {reply("OK")}}});
  ASSERT_EQ(server.connect(&sock), 1);
  EXPECT_EQ(qx_protocol_quit(&sock), 0);
  // The OK meant for QUIT is still unread: the next request takes it.
  EXPECT_EQ(qx_protocol_do_ping(&sock), 1);
  server.wait_done();
  EXPECT_EQ(server.steps_done(), 2);
}

TEST_F(protocol, a_reply_wait_is_one_time_out_and_a_close_or_garbage_ends_it) {
  struct fault_case {
    const char *name;
    server_action fault;
    long long at_least, below;
  };
  const fault_case cases[] = {
      {"silence", silence(), 1990, 3500},
      {"close", hang_up(), 0, 1000},
      {"garbage", raw(std::string("\x00\xff\x13OK\x80 junk\r\n", 13)), 0, 1000},
      {"long line", raw(std::string(3000, 'O') + "\n"), 0, 1000},
  };
  for (const fault_case &c : cases) {
    SCOPED_TRACE(c.name);
    game_server server({{"PING", {c.fault}}});
    ASSERT_EQ(server.connect(&sock), 1);
    long long ms = elapsed_ms([&] { EXPECT_EQ(qx_protocol_do_ping(&sock), 0); });
    EXPECT_GE(ms, c.at_least);
    EXPECT_LT(ms, c.below);
    qx_sock_close(&sock);
  }
}

}  // namespace
