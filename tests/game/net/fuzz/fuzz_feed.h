// Hands the fuzz input to the client side of a joined pair of connections, as a server would
// have sent it and then closed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/net/sock.h"

struct fuzz_feed {
  qx_sock_handle client{-1};
  qx_sock_handle server{-1};
  bool sent = false;
  fuzz_feed(const uint8_t *data, std::size_t size) {
    if (!qx_sock_pair(&client, &server)) return;
    sent = size == 0 || qx_sock_send_buffer(&server, data, static_cast<int>(size));
    qx_sock_close(&server);
  }
  ~fuzz_feed() {
    qx_sock_close(&client);
    qx_sock_close(&server);
  }
  bool ok() const { return sent; }
};
