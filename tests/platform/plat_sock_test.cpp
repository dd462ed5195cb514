#include "platform/plat_sock.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every descriptor the layer hands out is closed on exec (a launched program inherits none)
// and never blocks.
void expect_private(int fd) {
  ASSERT_GE(fd, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
}

TEST(plat_sock, descriptors_are_not_inherited_and_never_block) {
  int port = 0;
  const int listener = qx_plat_sock_listen_local(&port);
  expect_private(listener);
  EXPECT_GT(port, 0);
  const int client = qx_plat_sock_connect("127.0.0.1", port, 1000);
  expect_private(client);
  const int served = qx_plat_sock_accept(listener, 1000);
  expect_private(served);
  int pair[2] = {-1, -1};
  ASSERT_EQ(qx_plat_sock_pair(pair), 1);
  expect_private(pair[0]);
  expect_private(pair[1]);

  char buf[4];
  // An open connection without data gives QX_PLAT_SOCK_AGAIN, which keeps it distinct from the 0
  // that recv returns below once the other end has closed.
  EXPECT_EQ(qx_plat_sock_recv(client, buf, sizeof buf, 0), QX_PLAT_SOCK_AGAIN);
  EXPECT_EQ(qx_plat_sock_wait(client, 0, 1, 0), 0);
  EXPECT_EQ(qx_plat_sock_send(served, "abcd", 4), 4);
  EXPECT_EQ(qx_plat_sock_wait(client, 0, 4, 1000) & QX_PLAT_SOCK_READABLE, QX_PLAT_SOCK_READABLE);
  EXPECT_EQ(qx_plat_sock_pending(client), 4);
  // The last argument 1 peeks: two bytes are copied out, yet all four stay pending for the next
  // read.
  EXPECT_EQ(qx_plat_sock_recv(client, buf, 2, 1), 2);
  EXPECT_EQ(qx_plat_sock_pending(client), 4);
  EXPECT_EQ(qx_plat_sock_recv(client, buf, 4, 0), 4);
  EXPECT_EQ(std::memcmp(buf, "abcd", 4), 0);
  qx_plat_sock_close(served);
  EXPECT_NE(qx_plat_sock_wait(client, 0, 1, 1000) & QX_PLAT_SOCK_HANGUP, 0);
  EXPECT_EQ(qx_plat_sock_recv(client, buf, sizeof buf, 0), 0);
  for (int fd : {listener, client, pair[0], pair[1]}) qx_plat_sock_close(fd);
}

TEST(plat_sock, a_wait_for_several_bytes_ignores_fewer) {
  int port = 0;
  const int listener = qx_plat_sock_listen_local(&port);
  const int client = qx_plat_sock_connect("127.0.0.1", port, 1000);
  const int served = qx_plat_sock_accept(listener, 1000);
  ASSERT_GE(served, 0);
  EXPECT_EQ(qx_plat_sock_send(served, "12345678", 8), 8);
  const long long t0 = qx_plat_now_ms();
  EXPECT_EQ(qx_plat_sock_wait(client, 0, 12, 100), 0);
  // With 8 of 12 bytes there, the wait must last its full 100 ms; 95 allows for clock rounding.
  EXPECT_GE(qx_plat_now_ms() - t0, 95);
  EXPECT_EQ(qx_plat_sock_wait(client, 0, 8, 100), QX_PLAT_SOCK_READABLE);
  for (int fd : {listener, client, served}) qx_plat_sock_close(fd);
}

TEST(plat_sock, connects_refuse_bad_ports_and_unknown_hosts) {
  for (int port : {0, -1, 65536}) EXPECT_EQ(qx_plat_sock_connect("127.0.0.1", port, 100), -1) << port;
  EXPECT_EQ(qx_plat_sock_connect("", 80, 100), -1);
  EXPECT_EQ(qx_plat_sock_connect(nullptr, 80, 100), -1);
  char ip[QX_PLAT_IP_SIZE];
  EXPECT_EQ(qx_plat_name_to_ip(ip, nullptr, 1000), 0);
  EXPECT_EQ(qx_plat_name_to_ip(ip, "127.000.000.001", 1000), 1);
  EXPECT_STREQ(ip, "127.0.0.1");
}

// A name server that never answers must not hold the caller: a name's lookup ends with the
// caller's deadline or its give-up, whatever the lookup itself still waits for. A dotted
// address needs no lookup and is taken at once.
TEST(plat_sock, a_lookup_ends_when_its_caller_gives_up_or_its_time_is_over) {
  char ip[QX_PLAT_IP_SIZE];
  EXPECT_EQ(qx_plat_name_to_ip(ip, "localhost", 1000, [] { return 1; }), 0);
  EXPECT_EQ(qx_plat_name_to_ip(ip, "localhost", 0), 0);
  EXPECT_EQ(qx_plat_sock_connect("localhost", 80, 0), -1);
  EXPECT_EQ(qx_plat_name_to_ip(ip, "127.0.0.1", 0, [] { return 1; }), 1);
  EXPECT_STREQ(ip, "127.0.0.1");
  EXPECT_EQ(qx_plat_name_to_ip(ip, "localhost", 5000), 1);
  EXPECT_STREQ(ip, "127.0.0.1");
}

}  // namespace
