#include "game/net/sock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_server.h"

namespace {

class sock : public testing::Test {
 protected:
  void SetUp() override { qx_sock_reset(); }
  void TearDown() override {
    qx_sock_close(&client);
    qx_sock_reset();
  }
  qx_sock_handle client{-1};
};

std::string recv_line(qx_sock_handle *s) {
  char line[QX_SOCK_LINE_SIZE];
  if (!qx_sock_recv_str(s, line)) return "<failed>";
  return line;
}

TEST_F(sock, a_closed_handle_fails_every_call_without_a_system_call) {
  char buf[QX_SOCK_LINE_SIZE] = {};
  const long before = qx_sock_system_calls();
  EXPECT_EQ(qx_sock_send_str(&client, "PING"), 0);
  EXPECT_EQ(qx_sock_recv_str(&client, buf), 0);
  EXPECT_EQ(qx_sock_send_buffer(&client, buf, 12), 0);
  EXPECT_EQ(qx_sock_recv_buffer(&client, buf, 12), 0);
  EXPECT_EQ(qx_sock_peek(&client, 1), 0);
  EXPECT_EQ(qx_sock_send_str_ex(&client, "PING"), 0);
  EXPECT_EQ(qx_sock_recv_str_ex(&client, buf), 0);
  EXPECT_EQ(qx_sock_send_buffer_ex(&client, buf, 12), 0);
  EXPECT_EQ(qx_sock_recv_buffer_ex(&client, buf, 12), 0);
  EXPECT_EQ(qx_sock_peek_ex(&client, 1), 0);
  qx_sock_close(&client);
  EXPECT_EQ(qx_sock_system_calls(), before);
  EXPECT_EQ(client.load(), -1);
}

TEST_F(sock, lines_go_out_with_cr_lf_and_come_back_without_their_terminator) {
  game_server server({{"", {recv_bytes(12), raw("one\r\ntwo\nthree\r\r\n\r\nfo\rur\n")}}});
  ASSERT_EQ(server.connect(&client), 1);
  EXPECT_EQ(qx_sock_send_str(&client, "PING"), 1);
  EXPECT_EQ(qx_sock_send_str(&client, "OK 1"), 1);
  for (const char *want : {"one", "two", "three\r", "", "fo\rur"}) EXPECT_EQ(recv_line(&client), want);
  server.wait_done();
  EXPECT_EQ(server.bytes(), "PING\r\nOK 1\r\n");
}

TEST_F(sock, an_over_long_line_keeps_999_characters_and_the_next_line_is_intact) {
  const std::string longer(5000, 'x');
  const std::string exact(999, 'y');
  const std::string cr_at_1000 = std::string(999, 'z') + "\r";
  game_server server(
      {{"", {raw(longer + "\nnext\n" + exact + "\r\n" + cr_at_1000 + "\n" + longer + "\r\n" + "after\n", 700, 1)}}});
  ASSERT_EQ(server.connect(&client), 1);
  EXPECT_EQ(recv_line(&client), longer.substr(0, 999));
  EXPECT_EQ(recv_line(&client), "next");
  EXPECT_EQ(recv_line(&client), exact);
  EXPECT_EQ(recv_line(&client), cr_at_1000.substr(0, 999));
  EXPECT_EQ(recv_line(&client), longer.substr(0, 999));
  EXPECT_EQ(recv_line(&client), "after");
}

TEST_F(sock, a_line_never_reads_past_its_end_so_a_block_may_follow_at_once) {
  std::string block;
  for (int i = 0; i < 56; i++) block += static_cast<char>(i * 37 + (i == 3 ? 10 : 0));
  block[5] = '\n';
  game_server server({{"", {raw("OK\r\n" + block + "END\n")}}});
  ASSERT_EQ(server.connect(&client), 1);
  while (!qx_sock_peek(&client, 4 + 56 + 4)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(recv_line(&client), "OK");
  EXPECT_EQ(qx_sock_peek(&client, 56 + 4), 1);
  EXPECT_EQ(qx_sock_peek(&client, 56 + 5), 0);
  char got[56];
  ASSERT_EQ(qx_sock_recv_buffer(&client, got, 56), 1);
  EXPECT_EQ(std::string(got, 56), block);
  EXPECT_EQ(recv_line(&client), "END");
}

TEST_F(sock, a_drip_fed_line_and_a_split_block_arrive_whole) {
  game_server server({{"", {drip("WAITING 3", 3), raw("0123456789AB", 1, 3)}}});
  ASSERT_EQ(server.connect(&client), 1);
  EXPECT_EQ(recv_line(&client), "WAITING 3");
  char got[12];
  ASSERT_EQ(qx_sock_recv_buffer(&client, got, 12), 1);
  EXPECT_EQ(std::string(got, 12), "0123456789AB");
}

TEST_F(sock, a_block_waits_for_its_last_bytes_and_a_failed_wait_consumes_nothing) {
  QX_SOCK_TIMEOUT_MS = 1500;
  game_server server({{"", {raw("01234567"), pause_ms(750), raw("89AB"), pause_ms(2500), raw("abcdefgh")}}, {"", {pause_ms(3000), raw("ijkl")}}});
  ASSERT_EQ(server.connect(&client), 1);
  char got[12];
  ASSERT_EQ(qx_sock_recv_buffer(&client, got, 12), 1);
  EXPECT_EQ(std::string(got, 12), "0123456789AB");
  long long ms = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_buffer(&client, got, 12), 0); });
  EXPECT_GE(ms, 1490);
  EXPECT_LT(ms, 2500);
  EXPECT_GE(client.load(), 0);  // a time-out leaves the connection open
  QX_SOCK_TIMEOUT_MS = QX_SOCK_TIMEOUT_DEFAULT;
  ASSERT_EQ(qx_sock_recv_buffer(&client, got, 12), 1);
  EXPECT_EQ(std::string(got, 12), "abcdefghijkl");
}

TEST_F(sock, a_line_cut_by_a_time_out_is_completed_by_the_next_call) {
  QX_SOCK_TIMEOUT_MS = 1000;
  game_server server({{"", {raw("REC"), pause_ms(2000), raw("VMAP\nOK\n")}}});
  ASSERT_EQ(server.connect(&client), 1);
  EXPECT_EQ(recv_line(&client), "<failed>");
  QX_SOCK_TIMEOUT_MS = QX_SOCK_TIMEOUT_DEFAULT;
  EXPECT_EQ(recv_line(&client), "RECVMAP");
  EXPECT_EQ(recv_line(&client), "OK");
}

TEST_F(sock, an_endless_line_ends_the_wait_at_the_time_out) {
  // A peer that streams one line without end, so that the wait always finds more to read.
  QX_SOCK_TIMEOUT_MS = 200;
  qx_sock_handle listener{-1}, peer{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&listener, &port), 1);
  ASSERT_EQ(qx_sock_connect(&client, "127.0.0.1", port), 1);
  ASSERT_EQ(qx_sock_accept(&listener, &peer, 1000), 1);
  std::atomic<bool> stop{false};
  std::thread streamer([&] {
    const std::string chunk(65536, 'x');
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stop && std::chrono::steady_clock::now() < end) qx_sock_send_buffer(&peer, chunk.data(), 65536);
  });
  char got[QX_SOCK_LINE_SIZE];
  for (int ex = 0; ex < 2; ex++) {
    const long long ms = elapsed_ms([&] { EXPECT_EQ(ex ? qx_sock_recv_str_ex(&client, got) : qx_sock_recv_str(&client, got), 0); });
    EXPECT_LT(ms, ex ? 300 : 1000) << ex;
  }
  stop = true;
  streamer.join();
  EXPECT_GE(client.load(), 0);
  qx_sock_close(&peer);
  qx_sock_close(&listener);
}

TEST_F(sock, a_peer_that_closes_ends_every_wait_at_once_and_closes_the_handle) {
  game_server server({{"", {raw("OK\n12345"), hang_up()}}});
  ASSERT_EQ(server.connect(&client), 1);
  EXPECT_EQ(recv_line(&client), "OK");
  char got[12];
  long long ms = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_buffer(&client, got, 12), 0); });
  EXPECT_LT(ms, 1000);  // against the 15 s time-out
  EXPECT_EQ(client.load(), -1);
  ms = elapsed_ms([&] {
    EXPECT_EQ(qx_sock_recv_str(&client, got), 0);
    EXPECT_EQ(qx_sock_send_str(&client, "PING"), 0);
  });
  EXPECT_LT(ms, 1000);
}

TEST_F(sock, a_peer_that_closes_mid_line_or_before_a_send_ends_the_connection_without_a_signal) {
  {
    game_server server({{"", {raw("HALF A LINE"), hang_up()}}});
    ASSERT_EQ(server.connect(&client), 1);
    EXPECT_LT(elapsed_ms([&] { EXPECT_EQ(recv_line(&client), "<failed>"); }), 1000);
    EXPECT_EQ(client.load(), -1);
  }
  {
    // Where the close ends a page, the cut line is its last line.
    game_server server({{"", {raw("FIRST\nLAST\r"), hang_up()}}});
    ASSERT_EQ(server.connect(&client), 1);
    char got[QX_SOCK_LINE_SIZE];
    EXPECT_EQ(qx_sock_recv_page_str(&client, got), 1);
    EXPECT_STREQ(got, "FIRST");
    EXPECT_EQ(qx_sock_recv_page_str(&client, got), 1);
    EXPECT_STREQ(got, "LAST");
    EXPECT_EQ(client.load(), -1);
    EXPECT_EQ(qx_sock_recv_page_str(&client, got), 0);
  }
  {
    game_server server({{"", {hang_up()}}});
    ASSERT_EQ(server.connect(&client), 1);
    server.wait_done();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The first send may still be taken by the system; a later one meets the reset.
    const std::string big(4000, 'x');
    long long ms = elapsed_ms([&] {
      for (int i = 0; i < 50 && client.load() >= 0; i++) qx_sock_send_str(&client, big.c_str());
    });
    EXPECT_EQ(client.load(), -1);
    EXPECT_LT(ms, 1000);
  }
}

TEST_F(sock, a_silent_peer_fails_a_wait_at_the_time_out) {
  QX_SOCK_TIMEOUT_MS = 1500;
  game_server server({{"", {silence()}}});
  ASSERT_EQ(server.connect(&client), 1);
  char got[12];
  for (int i = 0; i < 3; i++) {
    long long ms = elapsed_ms([&] {
      int r = i == 0 ? qx_sock_recv_str(&client, got)
              : i == 1 ? qx_sock_recv_buffer(&client, got, 12)
                       : qx_sock_recv_str_ex(&client, got);
      EXPECT_EQ(r, 0);
    });
    // The bounds leave a loaded machine a second: the wrong wait is a whole time-out more.
    const int want = i == 2 ? QX_SOCK_SLICE_MS.load() : 1500;
    EXPECT_GE(ms, want - 10) << i;
    EXPECT_LT(ms, want + 1000) << i;
  }
  EXPECT_GE(client.load(), 0);
}

// Every wait follows QX_SOCK_TIMEOUT_MS (the short time-outs above and below), so the real one
// is its value after a reset.
TEST_F(sock, the_real_time_out_is_fifteen_seconds) {
  EXPECT_EQ(QX_SOCK_TIMEOUT_MS.load(), 15000);
  QX_SOCK_TIMEOUT_MS = 200;
  qx_sock_reset();
  EXPECT_EQ(QX_SOCK_TIMEOUT_MS.load(), 15000);
}

TEST_F(sock, a_close_from_another_thread_wakes_the_blocked_wait_at_once) {
  // One slice as long as the whole time-out: only the close itself can end the wait early.
  QX_SOCK_SLICE_MS = QX_SOCK_TIMEOUT_DEFAULT;
  game_server server({{"", {silence()}}});
  for (int kind = 0; kind < 2; kind++) {
    ASSERT_EQ(server.connect(&client), 1);
    std::atomic<bool> waiting{false};
    std::chrono::steady_clock::time_point woke;
    std::thread worker([&] {
      char got[QX_SOCK_LINE_SIZE];
      waiting = true;
      EXPECT_EQ(kind == 0 ? qx_sock_recv_str(&client, got) : qx_sock_recv_buffer(&client, got, 12), 0);
      woke = std::chrono::steady_clock::now();
    });
    while (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto closed = std::chrono::steady_clock::now();
    qx_sock_close(&client);
    worker.join();
    // At once: well under a second, where a missed wake would take the whole 15 s.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(woke - closed).count(), 1000) << kind;
    EXPECT_EQ(client.load(), -1);
  }
}

TEST_F(sock, a_stale_copy_of_a_handle_reaches_nothing_and_closes_nothing) {
  game_server first({{"", {silence()}}});
  ASSERT_EQ(first.connect(&client), 1);
  qx_sock_handle copy{client.load()};
  qx_sock_close(&client);
  game_server second({{"PING", {reply("OK")}}});
  ASSERT_EQ(second.connect(&client), 1);
  EXPECT_NE(copy.load(), client.load());
  EXPECT_EQ(qx_sock_send_str(&copy, "PING"), 0);
  qx_sock_close(&copy);
  qx_sock_close(&copy);
  EXPECT_EQ(qx_sock_send_str(&client, "PING"), 1);
  EXPECT_EQ(recv_line(&client), "OK");
}

TEST_F(sock, connects_take_names_refuse_bad_ports_and_are_bounded_in_time) {
  game_server server({{"PING", {reply("OK")}}});
  EXPECT_EQ(qx_sock_connect(&client, "localhost", server.port()), 1);
  EXPECT_EQ(qx_sock_send_str(&client, "PING"), 1);
  EXPECT_EQ(recv_line(&client), "OK");
  qx_sock_handle other{-1};
  for (int port : {0, -1, 65536, 70000 + server.port()}) EXPECT_EQ(qx_sock_connect(&other, "127.0.0.1", port), 0) << port;
  EXPECT_EQ(qx_sock_connect(&other, "", server.port()), 0);
  EXPECT_EQ(other.load(), -1);

  // A listener that never accepts: once its queue is full, a connect hangs until its bound.
  qx_sock_handle deaf{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::vector<qx_sock_handle> queued(40);
  for (auto &q : queued) q = -1;
  bool hung = false;
  for (auto &q : queued) {
    long long ms = elapsed_ms([&] { qx_sock_connect_within(&q, "127.0.0.1", port, 1000); });
    if (q.load() < 0) {
      EXPECT_GE(ms, 990);
      EXPECT_LT(ms, 2500);
      hung = true;
      break;
    }
  }
  EXPECT_TRUE(hung);
  for (auto &q : queued) qx_sock_close(&q);
  qx_sock_close(&deaf);
  qx_sock_close(&other);
}

TEST_F(sock, names_are_looked_up_to_dotted_text) {
  char ip[QX_SOCK_IP_SIZE];
  std::memset(ip, 'x', sizeof ip);
  EXPECT_EQ(qx_dnsutil_name_to_ip(ip, "127.0.0.1"), 1);
  EXPECT_STREQ(ip, "127.0.0.1");
  EXPECT_EQ(qx_dnsutil_name_to_ip(ip, "localhost"), 1);
  EXPECT_STREQ(ip, "127.0.0.1");
  EXPECT_EQ(qx_dnsutil_name_to_ip(ip, ""), 0);
  for (char c : ip) EXPECT_EQ(c, '\0');
}

TEST_F(sock, descriptors_are_closed_once_and_reset_closes_every_connection) {
  const int before = qx_sock_open_count();
  qx_sock_handle a{-1}, b{-1};
  ASSERT_EQ(qx_sock_pair(&a, &b), 1);
  EXPECT_EQ(qx_sock_open_count(), before + 2);
  EXPECT_EQ(qx_sock_send_str(&a, "hello"), 1);
  EXPECT_EQ(recv_line(&b), "hello");
  qx_sock_close(&a);
  qx_sock_close(&a);
  EXPECT_EQ(qx_sock_open_count(), before + 1);
  qx_sock_reset();
  EXPECT_EQ(qx_sock_open_count(), 0);
  EXPECT_EQ(qx_sock_send_str(&b, "x"), 0);
}

TEST_F(sock, the_traffic_log_shows_lines_and_blocks) {
  qx_sock_handle a{-1}, b{-1};
  ASSERT_EQ(qx_sock_pair(&a, &b), 1);
  QX_SOCK_LOG = 1;
  testing::internal::CaptureStdout();
  qx_sock_send_str(&a, "PING");
  recv_line(&b);
  qx_sock_send_buffer(&a, "0123", 4);
  char got[4];
  qx_sock_recv_buffer(&b, got, 4);
  qx_sock_send_buffer(&a, "OK \x1b[2J\xff\n", 9);
  recv_line(&b);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "net> PING\nnet< PING\nnet> block of 4 bytes\nnet< block of 4 bytes\nnet> block of 9 bytes\n"
            "net< OK ?[2J?\n");
  qx_sock_close(&a);
  qx_sock_close(&b);
}

TEST_F(sock, the_traffic_log_keeps_each_line_whole_when_threads_talk_at_once) {
  QX_SOCK_LOG = 1;
  testing::internal::CaptureStdout();
  std::vector<std::thread> talkers;
  for (int t = 0; t < 4; t++)
    talkers.emplace_back([t] {
      qx_sock_handle a{-1}, b{-1};
      ASSERT_EQ(qx_sock_pair(&a, &b), 1);
      char got[QX_SOCK_LINE_SIZE];
      for (int i = 0; i < 500; i++) {
        qx_sock_send_str(&a, ("PING " + std::to_string(t)).c_str());
        qx_sock_recv_str(&b, got);
      }
      qx_sock_close(&a);
      qx_sock_close(&b);
    });
  for (std::thread &t : talkers) t.join();
  const std::string log = testing::internal::GetCapturedStdout();
  QX_SOCK_LOG = 0;
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line); count++) {
    ASSERT_EQ(line.size(), 11u) << line;
    EXPECT_TRUE(line.rfind("net> PING ", 0) == 0 || line.rfind("net< PING ", 0) == 0) << line;
  }
  EXPECT_EQ(count, 4 * 500 * 2);
}

// A bound on this thread's waits: its deadline ends a wait long before the 3 s time-out, an inner
// bound keeps the outer deadline, a poll that says stop ends the wait at its next slice (and is
// asked again at each slice meanwhile), a streaming peer does not escape it, and another
// thread's waits are untouched.
TEST_F(sock, a_bound_ends_this_threads_waits_by_its_deadline_or_its_poll) {
  QX_SOCK_TIMEOUT_MS = 3000;
  game_server server({{"", {silence()}}});
  ASSERT_EQ(server.connect(&client), 1);
  char buf[QX_SOCK_LINE_SIZE];
  {
    qx_sock_bound outer(200);
    qx_sock_bound inner(5000);
    const long long ms = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_buffer(&client, buf, 12), 0); });
    EXPECT_GE(ms, 150);
    EXPECT_LT(ms, 1000);
    EXPECT_TRUE(inner.expired());
    EXPECT_FALSE(inner.gave_up());
    // Passed: the next call fails at once, and the connection stays.
    EXPECT_LT(elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_str(&client, buf), 0); }), 100);
  }
  static std::atomic<int> asked;
  asked = 0;
  {
    qx_sock_bound keys(-1, [] { return ++asked >= 10 ? 1 : 0; });
    qx_sock_bound record(5000);  // no poll of its own: the outer one is asked
    const long long ms = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_str(&client, buf), 0); });
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(asked, 10);
    EXPECT_TRUE(record.gave_up());
    EXPECT_TRUE(keys.gave_up());
    EXPECT_FALSE(keys.expired());
    // Another thread's wait is not bounded: it lasts its own time-out.
    QX_SOCK_TIMEOUT_MS = 400;
    long long other = 0;
    std::thread t([&] { other = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_buffer(&client, buf, 12), 0); }); });
    t.join();
    EXPECT_GE(other, 350);
  }
  EXPECT_GE(client.load(), 0);
  // A peer streaming a line without end, byte by byte, within the bound.
  qx_sock_close(&client);
  game_server streaming({{"", {raw(std::string(100000, 'x'), 1, 0)}}});
  ASSERT_EQ(streaming.connect(&client), 1);
  QX_SOCK_TIMEOUT_MS = 3000;
  qx_sock_bound whole(300);
  const long long ms = elapsed_ms([&] { EXPECT_EQ(qx_sock_recv_str(&client, buf), 0); });
  EXPECT_LT(ms, 1000);
}

}  // namespace
