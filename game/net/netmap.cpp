#include "game/net/netmap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/core/log.h"

namespace {

constexpr int BODY_BLOCK = 64;
constexpr int HEADER_BLOCKS[3] = {8, QX_MAP_SYSTEM_NAME_SIZE, QX_MAP_READABLE_NAME_SIZE};

void refuse(const char *why) {
  log_print_str("Error: the server's map is refused: ");
  log_println_str(why);
}

}  // namespace

const char *qx_netmap_refusal(int size, int w, int h) {
  if (size <= 9) return "body too small";
  if (!qx_map_size_ok(w, h)) return "size out of range";
  if (int64_t(size) > int64_t(w) * h + 1) return "body larger than the map";
  return nullptr;
}

int qx_netmap_deadline_ms(int size) {
  const long long body = std::max(size, 0) * 1000LL / QX_NETMAP_FLOOR_BYTES_PER_S;
  return static_cast<int>(std::min<long long>(QX_SOCK_TIMEOUT_MS + body, INT_MAX));
}

int qx_netmap_send(qx_sock_handle *sock, const qx_map_raw *map) {
  const unsigned char *bytes = qx_map_raw_bytes(map);
  int size = 0;
  qx_serial_get_map_header(map, &size, nullptr, nullptr);
  qx_sock_bound record(qx_netmap_deadline_ms(size));
  for (int n : HEADER_BLOCKS) {
    if (!qx_sock_send_buffer(sock, bytes, n)) return 0;
    bytes += n;
  }
  for (int done = 0; done < size; done += BODY_BLOCK)
    if (!qx_sock_send_buffer(sock, bytes + done, std::min(BODY_BLOCK, size - done))) return 0;
  return 1;
}

int qx_netmap_recv(qx_sock_handle *sock, qx_map_raw **map) {
  qx_map_free_raw(*map);
  *map = nullptr;
  qx_map_raw header;
  unsigned char *at = reinterpret_cast<unsigned char *>(&header);
  {
    qx_sock_bound head(QX_SOCK_TIMEOUT_MS);
    for (int n : HEADER_BLOCKS) {
      if (!qx_sock_recv_buffer(sock, at, n)) return 0;
      at += n;
    }
  }
  int size = 0;
  short w = 0, h = 0;
  qx_serial_get_map_header(&header, &size, &w, &h);
  if (const char *why = qx_netmap_refusal(size, w, h)) {
    refuse(why);
    return 0;
  }
  const std::size_t length = QX_MAP_HEADER_SIZE + static_cast<std::size_t>(size);
  unsigned char *record = static_cast<unsigned char *>(std::malloc(length));
  if (record == nullptr) return 0;
  std::memcpy(record, &header, QX_MAP_HEADER_SIZE);
  // A server dripping a large map must not hold the player for days.
  qx_sock_bound body(qx_netmap_deadline_ms(size));
  for (int done = 0; done < size; done += BODY_BLOCK) {
    if (!qx_sock_recv_buffer(sock, record + QX_MAP_HEADER_SIZE + done, std::min(BODY_BLOCK, size - done))) {
      std::free(record);
      return 0;
    }
  }
  if (!qx_map_check_raw(record, length)) {
    std::free(record);
    refuse("body does not match its size");
    return 0;
  }
  *map = reinterpret_cast<qx_map_raw *>(record);
  return 1;
}
