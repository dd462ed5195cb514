// The lobby's keep-alive round against the scripted server.
#include "game/net/keepalive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_server.h"

namespace {

std::vector<server_step> teams_steps(const std::vector<std::string> &answers) {
  std::vector<server_step> s;
  for (int i = 0; i < QX_TEAM_NUMBER; i++)
    s.push_back({"TEAMSTARTINFO " + std::to_string(i), {reply(i < static_cast<int>(answers.size()) ? answers[i] : "OK 0,0,''")}});
  return s;
}

class keepalive : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    QX_SOCK_TIMEOUT_MS = 300;
  }
  void TearDown() override { qx_sock_reset(); }
  // One round against the script; the lines the client sent.
  std::vector<std::string> round(std::vector<server_step> script, int *ok) {
    game_server server(script);
    qx_sock_handle sock{-1};
    EXPECT_EQ(server.connect(&sock), 1);
    d.sock = &sock;
    d.running = 1;
    *ok = connect_on_server_keepalive(&d);
    EXPECT_EQ(d.running.load(), 0);
    qx_sock_close(&sock);
    server.stop();
    return server.lines();
  }
  qx_connect_data d;
};

TEST_F(keepalive, a_round_asks_waiting_teams_chat_and_next) {
  qx_connect_data_reset(&d, nullptr);
  std::vector<server_step> s = {{"WAITING", {reply("OK 2")}}};
  auto t = teams_steps({"OK 3,1,'Ann'", "OK 0,0,'x'", "OK 1,0,'Cid'"});
  s.insert(s.end(), t.begin(), t.end());
  s.push_back({"CHATLISTEN", {reply("OK 'Ann','hello'")}});
  s.push_back({"NEXT", {reply("OK")}});
  int ok = 0;
  auto lines = round(s, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(d.ok.load(), 1);
  EXPECT_EQ(d.waiting.load(), 2);
  EXPECT_EQ(d.team[0].first, 3);
  EXPECT_EQ(d.team[2].second, 0);
  EXPECT_STREQ(d.team[2].name, "Cid");
  EXPECT_EQ(d.chat.count, 1);
  EXPECT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.back(), "NEXT");
}

TEST_F(keepalive, chat_and_start_go_out_once_in_the_next_round) {
  qx_connect_data_reset(&d, nullptr);
  EXPECT_EQ(qx_lobby_queue_talk(&d, "a,b'c"), 1);
  EXPECT_EQ(qx_lobby_queue_talk(&d, "second"), 0);  // one line pending at a time
  EXPECT_EQ(qx_lobby_queue_talk(&d, ""), 0);
  d.start_requested = 1;
  std::vector<server_step> s = {{"WAITING", {reply("OK 3")}}};
  auto t = teams_steps({});
  s.insert(s.end(), t.begin(), t.end());
  s.push_back({"CHATTALK 'a b c'", {reply("OK")}});
  s.push_back({"CHATLISTEN", {reply("OK")}});
  s.push_back({"START", {reply("OK")}});
  s.push_back({"NEXT", {reply("OK")}});
  int ok = 0;
  auto lines = round(s, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(d.talk_pending.load(), 0);
  EXPECT_EQ(d.start_requested.load(), 0);
  // The next round sends neither again.
  s = {{"WAITING", {reply("OK 3")}}};
  s.insert(s.end(), t.begin(), t.end());
  s.push_back({"CHATLISTEN", {reply("OK")}});
  s.push_back({"NEXT", {reply("OK")}});
  lines = round(s, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(lines.size(), 9u);
}

TEST_F(keepalive, nobody_awaited_ends_with_ready_also_for_a_negative_count) {
  for (const char *count : {"OK 0", "OK -1", "OK -99999999999999"}) {
    SCOPED_TRACE(count);
    qx_connect_data_reset(&d, nullptr);
    for (const char *ready : {"OK", "ERR"}) {
      qx_connect_data_reset(&d, nullptr);
      int ok = 0;
      auto lines = round({{"WAITING", {reply(count)}}, {"READY", {reply(ready)}}}, &ok);
      EXPECT_EQ(d.all_ready.load(), 1);
      EXPECT_EQ(ok, std::string(ready) == "OK" ? 1 : 0);
      EXPECT_LE(d.waiting.load(), 0);
      EXPECT_EQ(lines, (std::vector<std::string>{"WAITING", "READY"}));
    }
    // Once all are ready a round asks nothing.
    int ok = 0;
    auto lines = round({}, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(lines.empty());
  }
}

TEST_F(keepalive, a_failed_request_ends_the_round_with_ok_clear) {
  std::vector<server_step> s = {{"WAITING", {reply("OK 2")}}};
  auto t = teams_steps({});
  s.insert(s.end(), t.begin(), t.end());
  s.push_back({"CHATLISTEN", {reply("OK")}});
  s.push_back({"NEXT", {reply("OK")}});
  for (std::size_t at = 0; at < s.size(); at++) {
    SCOPED_TRACE(at);
    qx_connect_data_reset(&d, nullptr);
    std::vector<server_step> f = s;
    f[at].actions = {hang_up()};
    int ok = 1;
    auto lines = round(f, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(d.ok.load(), 0);
    EXPECT_EQ(lines.size(), at + 1);
  }
}

TEST_F(keepalive, closing_the_connection_ends_a_running_round_at_once) {
  game_server server({{"WAITING", {silence()}}});
  qx_sock_handle sock{-1};
  ASSERT_EQ(server.connect(&sock), 1);
  QX_SOCK_TIMEOUT_MS = 10000;
  qx_connect_data_reset(&d, &sock);
  ASSERT_EQ(qx_lobby_start_round(&d), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(d.running.load(), 1);
  const long long ms = elapsed_ms([&] {
    qx_sock_close(&sock);
    qx_lobby_wait_rounds(&d, 5);
  });
  EXPECT_LT(ms, 2000);
  EXPECT_EQ(d.ok.load(), 0);
}

// The six team lines are one record: answered each 100 ms late, well inside the 300 ms time-out
// of a line, they miss the record's deadline and the round fails there.
TEST_F(keepalive, team_lines_answered_each_just_in_time_fail_the_round_at_the_records_deadline) {
  qx_connect_data_reset(&d, nullptr);
  std::vector<server_step> s = {{"WAITING", {reply("OK 2")}}};
  for (int i = 0; i < QX_TEAM_NUMBER; i++)
    s.push_back({"TEAMSTARTINFO " + std::to_string(i), {pause_ms(100), reply("OK 1,1,'Ann'")}});
  s.push_back({"CHATLISTEN", {reply("OK")}});
  s.push_back({"NEXT", {reply("OK")}});
  int ok = 1;
  round(s, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(d.ok.load(), 0);
}

}  // namespace
