#include "game/net/netmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "game/net/protocol.h"
#include "tests/support/game_server.h"

namespace {

// A well-formed record: rows with a wall frame and a free inside, runs of at most 127.
std::string map_bytes(int w, int h, const char *system_name = "net", const char *readable = "Net map") {
  std::string body;
  auto run = [&](int k, int sign) {
    for (; k > 0; k -= 127) body += static_cast<char>(sign * std::min(k, 127));
  };
  for (int y = 0; y < h; y++) {
    if (y == 0 || y == h - 1) {
      run(w, 1);
    } else {
      run(1, 1);
      run(w - 2, -1);
      run(1, 1);
    }
  }
  body += '\0';
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  qx_map_raw *m = reinterpret_cast<qx_map_raw *>(&header[0]);
  qx_serial_set_map_header(m, static_cast<int>(body.size()), static_cast<short>(w), static_cast<short>(h));
  std::memcpy(m->system_name, system_name, strnlen(system_name, QX_MAP_SYSTEM_NAME_SIZE));
  std::memcpy(m->readable_name, readable, strnlen(readable, QX_MAP_READABLE_NAME_SIZE));
  return header + body;
}

std::string header_only(int size, int w, int h) {
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  qx_serial_set_map_header(reinterpret_cast<qx_map_raw *>(&header[0]), size, static_cast<short>(w), static_cast<short>(h));
  return header;
}

class netmap : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
  }
  void TearDown() override {
    qx_map_free_raw(map);
    qx_sock_close(&sock);
    qx_sock_reset();
  }
  qx_sock_handle sock{-1};
  qx_map_raw *map = nullptr;
};

TEST_F(netmap, a_map_goes_out_in_blocks_of_8_16_32_and_64) {
  const std::string bytes = map_bytes(40, 30);
  const int size = static_cast<int>(bytes.size()) - QX_MAP_HEADER_SIZE;
  qx_sock_handle peer{-1};
  ASSERT_EQ(qx_sock_pair(&sock, &peer), 1);
  QX_SOCK_LOG = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_netmap_send(&sock, reinterpret_cast<const qx_map_raw *>(bytes.data())), 1);
  const std::string log = testing::internal::GetCapturedStdout();
  QX_SOCK_LOG = 0;
  std::string want = "net> block of 8 bytes\nnet> block of 16 bytes\nnet> block of 32 bytes\n";
  for (int done = 0; done < size; done += 64)
    want += "net> block of " + std::to_string(std::min(64, size - done)) + " bytes\n";
  EXPECT_EQ(log, want);
  std::string got(bytes.size(), '\0');
  ASSERT_EQ(qx_sock_recv_buffer(&peer, &got[0], static_cast<int>(got.size())), 1);
  EXPECT_EQ(got, bytes);
  qx_sock_close(&peer);
}

TEST_F(netmap, send_map_is_the_request_line_the_record_and_an_ok) {
  const std::string bytes = map_bytes(40, 30);
  game_server server({{"SENDMAP", {recv_bytes(static_cast<int>(bytes.size())), reply("OK")}},
                      {"SENDMAP", {recv_bytes(static_cast<int>(bytes.size())), reply("ERR")}}});
  ASSERT_EQ(server.connect(&sock), 1);
  EXPECT_EQ(qx_protocol_send_map(&sock, reinterpret_cast<const qx_map_raw *>(bytes.data())), 1);
  EXPECT_EQ(qx_protocol_send_map(&sock, reinterpret_cast<const qx_map_raw *>(bytes.data())), 0);
  server.wait_done();
  EXPECT_EQ(server.bytes(), bytes + bytes);
}

TEST_F(netmap, a_received_map_is_the_record_that_was_sent_however_it_is_cut) {
  const std::string bytes = map_bytes(200, 150, "sixteen-chars-xx", "a readable name of 32 characters");
  for (int chunk : {0, 1, 7, 100}) {
    SCOPED_TRACE(chunk);
    game_server server({{"RECVMAP", {raw(bytes, chunk, chunk == 1 ? 0 : 1), reply("OK")}}});
    ASSERT_EQ(server.connect(&sock), 1);
    EXPECT_EQ(qx_protocol_recv_map(&sock, &map), 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(map), bytes.size()), bytes);
    qx_sock_close(&sock);
  }
}

TEST_F(netmap, absurd_headers_are_refused_before_anything_is_allocated_or_read) {
  QX_SOCK_TIMEOUT_MS = 2000;
  struct refusal {
    const char *name;
    std::string header;
  };
  const refusal cases[] = {
      {"size 9", header_only(9, 100, 100)},
      {"size -5", header_only(-5, 100, 100)},
      {"size near the limit", header_only(INT_MAX, 100, 100)},
      {"size beyond the cells", header_only(100 * 100 + 2, 100, 100)},
      {"negative width", header_only(200, -100, 100)},
      {"width 3", header_only(200, 3, 20000)},
      {"30000 x 30000", header_only(1000000, 30000, 30000)},
      {"2049 wide", header_only(5000, 2049, 100)},
      {"zoomed too large", header_only(5000, 2048, 4)},
  };
  for (const refusal &c : cases) {
    SCOPED_TRACE(c.name);
    // The body never comes: a refusal must not wait for it.
    game_server server({{"RECVMAP", {raw(c.header), silence()}}});
    ASSERT_EQ(server.connect(&sock), 1);
    map = reinterpret_cast<qx_map_raw *>(std::malloc(QX_MAP_HEADER_SIZE));  // released by the receive
    testing::internal::CaptureStdout();
    long long ms = elapsed_ms([&] { EXPECT_EQ(qx_protocol_recv_map(&sock, &map), 0); });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error: the server's map is refused: "), std::string::npos);
    EXPECT_LT(ms, 1000);  // where waiting for the body would take the whole time-out
    EXPECT_EQ(map, nullptr);
    qx_sock_close(&sock);
  }
}

TEST_F(netmap, a_body_that_does_not_cover_its_cells_is_refused) {
  std::string short_body = map_bytes(50, 40);
  short_body[short_body.size() - 2] = static_cast<char>(short_body[short_body.size() - 2] - 1);  // one cell short
  std::string zero_inside = map_bytes(50, 40);
  zero_inside[QX_MAP_HEADER_SIZE + 3] = '\0';
  for (const std::string &bytes : {short_body, zero_inside}) {
    game_server server({{"RECVMAP", {raw(bytes), reply("OK")}}});
    ASSERT_EQ(server.connect(&sock), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(qx_protocol_recv_map(&sock, &map), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: the server's map is refused: body does not match its size\n");
    EXPECT_EQ(map, nullptr);
    qx_sock_close(&sock);
  }
}

TEST_F(netmap, the_header_bounds_are_the_battle_bounds) {
  EXPECT_EQ(qx_netmap_refusal(3000, 2048, 2048), nullptr);
  EXPECT_EQ(qx_netmap_refusal(17, 4, 4), nullptr);  // zoomed to 640 x 640
  EXPECT_STREQ(qx_netmap_refusal(5000, 100, 2048), "size out of range");  // zoomed 7 times
  EXPECT_STREQ(qx_netmap_refusal(5000, 2049, 100), "size out of range");
  EXPECT_STREQ(qx_netmap_refusal(9, 4, 4), "body too small");
  EXPECT_STREQ(qx_netmap_refusal(18, 4, 4), "body larger than the map");
}

TEST_F(netmap, a_map_cut_off_mid_body_fails_and_leaves_nothing) {
  const std::string bytes = map_bytes(100, 80);
  game_server server({{"RECVMAP", {raw(bytes.substr(0, bytes.size() / 2)), hang_up()}}});
  ASSERT_EQ(server.connect(&sock), 1);
  EXPECT_LT(elapsed_ms([&] { EXPECT_EQ(qx_protocol_recv_map(&sock, &map), 0); }), 1000);
  EXPECT_EQ(map, nullptr);
}

}  // namespace
