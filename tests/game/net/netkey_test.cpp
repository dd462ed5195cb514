#include "game/net/netkey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/battle/battle.h"
#include "game/core/exit.h"
#include "tests/support/game_server.h"

namespace {

std::string encoded(const qx_netkey &k) {
  unsigned char b[QX_NETKEY_SIZE];
  qx_netkey_encode(&k, b);
  return std::string(reinterpret_cast<const char *>(b), QX_NETKEY_SIZE);
}

TEST(netkey, keys_travel_as_upper_case_digits_and_the_checksum_little_endian) {
  qx_netkey k;
  qx_netkey_reset(&k);
  const int32_t keys[QX_TEAM_NUMBER] = {0, 5, 10, 15, 16, -1};
  std::memcpy(k.key, keys, sizeof keys);
  k.checksum = 0x12345678;
  EXPECT_EQ(encoded(k), std::string("05AF00n0\x78\x56\x34\x12", 12));
  k.status = '+';
  k.spare = 12;
  k.checksum = -2;
  EXPECT_EQ(encoded(k), std::string("05AF00+C\xfe\xff\xff\xff", 12));

  qx_netkey d;
  qx_netkey_decode(reinterpret_cast<const unsigned char *>("9aF\x01G0-z\x00\x00\x00\x80"), &d);
  const int32_t want[QX_TEAM_NUMBER] = {9, 0, 15, 0, 0, 0};
  EXPECT_EQ(std::memcmp(d.key, want, sizeof want), 0);
  EXPECT_EQ(d.status, '-');
  EXPECT_EQ(d.spare, 0);
  EXPECT_EQ(d.checksum, INT32_MIN);
  qx_netkey_decode(reinterpret_cast<const unsigned char *>("000000\xe9" "0\x01\x00\x00\x00"), &d);
  EXPECT_EQ(d.status, 0xe9);  // an unsigned byte
  EXPECT_EQ(d.checksum, 1);
}

TEST(netkey, reset_keeps_the_checksum) {
  qx_netkey k;
  std::memset(&k, 0x11, sizeof k);
  k.checksum = 77;
  qx_netkey_reset(&k);
  EXPECT_EQ(encoded(k).substr(0, 8), "000000n0");
  EXPECT_EQ(k.checksum, 77);
}

class keyexch : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    QX_SOCK_TIMEOUT_MS = 3000;
    std::memset(cursors, 0, sizeof cursors);
    for (int i = 0; i < QX_TEAM_NUMBER; i++) {
      cursors[i].key_state = i + 1;
      cursors[i].remote = i >= 3;
    }
  }
  void TearDown() override {
    qx_sock_close(&QX_KEYEXCH_SOCK);
    qx_sock_reset();
    qx_battle_reset();  // the exchange seam and the end flags
  }
  cursor cursors[QX_TEAM_NUMBER];
};

TEST_F(keyexch, the_status_tells_how_many_records_wait_unread) {
  const std::string record("123456n0\x01\x00\x00\x00", 12);
  for (const auto &c : {std::pair<int, char>{0, '+'}, {1, '+'}, {2, 'n'}, {3, 'n'}, {4, 'n'}, {5, '-'}, {6, '-'}}) {
    SCOPED_TRACE(c.first);
    std::string waiting;
    for (int i = 0; i < c.first; i++) waiting += record;
    game_server server({{"", {raw(waiting), recv_bytes(12), raw(record)}}});
    ASSERT_EQ(server.connect(&QX_KEYEXCH_SOCK), 1);
    while (!qx_sock_peek(&QX_KEYEXCH_SOCK, 12 * c.first)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(qx_keyexch_flush(cursors, 0x0102), 1);
    server.wait_done();
    EXPECT_EQ(server.bytes(), std::string("123000") + c.second + std::string("0\x02\x01\x00\x00", 5));
    qx_sock_close(&QX_KEYEXCH_SOCK);
  }
}

TEST_F(keyexch, every_cursor_takes_the_received_states_and_a_failure_leaves_them) {
  CURSOR_KEY_EXCHANGE = qx_keyexch_flush;  // the battle's seam takes it as it is
  game_server server({{"", {recv_bytes(12), raw(std::string("FEDCBAn0\x05\x00\x00\x00", 12), 6, 5), recv_bytes(12), silence()}}});
  ASSERT_EQ(server.connect(&QX_KEYEXCH_SOCK), 1);
  EXPECT_EQ(CURSOR_KEY_EXCHANGE(cursors, 5), 1);
  for (int i = 0; i < QX_TEAM_NUMBER; i++) EXPECT_EQ(cursors[i].key_state, 15 - i);
  cursors[0].key_state = 1;
  EXPECT_EQ(qx_keyexch_flush(cursors, 5), 0);
  EXPECT_EQ(cursors[0].key_state, 1);
  EXPECT_EQ(cursors[5].key_state, 10);
}

TEST_F(keyexch, a_zero_checksum_is_logged_and_the_exchange_goes_on) {
  game_server server({{"", {recv_bytes(12), raw(std::string(12 - 4, '0').replace(6, 1, "n") + std::string(4, '\0')), hang_up()}}});
  ASSERT_EQ(server.connect(&QX_KEYEXCH_SOCK), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_keyexch_flush(cursors, 0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: incorrect checksum, the game is broken, or someone is cheating\n");
  // The server has gone: the next exchange fails at once.
  EXPECT_LT(elapsed_ms([&] { EXPECT_EQ(qx_keyexch_flush(cursors, 0), 0); }), 1000);
  EXPECT_EQ(QX_KEYEXCH_SOCK.load(), -1);
  EXPECT_EQ(qx_keyexch_flush(cursors, 0), 0);
}

// A machine that wants to end sends all four keys in each of its slots; a local cursor holding
// all four keys (no direction) sends none instead, so it cannot end the battle by chance. The end
// comes with the received record that carries the request, in any slot.
TEST_F(keyexch, the_end_of_the_battle_travels_as_all_four_keys_of_a_slot) {
  struct end_case {
    int local_keys, leaving;
    const char *sent;
    const char *received;
    int end;
  };
  const end_case cases[] = {
      {15, 0, "023000", "123456", 0},  // four keys held: sent as none
      {1, 1, "FFF000", "123456", 0},   // asking; the record has not come back yet
      {1, 0, "123000", "1234F6", 1},   // another machine's request, in its slot
      {1, 1, "FFF000", "FFF456", 1},   // this machine's request, back from the server
  };
  for (const end_case &c : cases) {
    SCOPED_TRACE(c.sent + std::string(" / ") + c.received);
    QX_NETWORK_END = 0;
    QX_NETWORK_LEAVING = c.leaving;
    cursors[0].key_state = c.local_keys;
    game_server server({{"", {recv_bytes(12), raw(c.received + std::string("n0\x01\x00\x00\x00", 6))}}});
    ASSERT_EQ(server.connect(&QX_KEYEXCH_SOCK), 1);
    EXPECT_EQ(qx_keyexch_flush(cursors, 0), 1);
    server.wait_done();
    EXPECT_EQ(server.bytes().substr(0, 6), c.sent);
    EXPECT_EQ(QX_NETWORK_END, c.end);
    qx_sock_close(&QX_KEYEXCH_SOCK);
  }
}

// A peer that never answers holds the exchange for its whole time-out: the close button pressed
// meanwhile ends the game there, as it does between frames.
TEST_F(keyexch, the_close_button_ends_the_game_inside_a_stalled_exchange) {
  QX_SOCK_TIMEOUT_MS = 20000;
  EXPECT_EXIT(
      {
        game_server server({{"", {recv_bytes(12), silence()}}});
        if (server.connect(&QX_KEYEXCH_SOCK) != 1) std::_Exit(3);
        std::thread([] {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          my_exit_close_button();
        }).detach();
        qx_keyexch_flush(cursors, 0);
        std::_Exit(4);  // the time-out came first
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
