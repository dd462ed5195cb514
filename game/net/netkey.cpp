#include "game/net/netkey.h"

#include "game/core/exit.h"
#include "game/core/log.h"

qx_sock_handle QX_KEYEXCH_SOCK{-1};

namespace {

// One key digit per team slot, then the status, the spare digit and the checksum.
constexpr int STATUS_BYTE = QX_TEAM_NUMBER, SPARE_BYTE = STATUS_BYTE + 1, CHECKSUM_BYTE = SPARE_BYTE + 1;
static_assert(CHECKSUM_BYTE + 4 == QX_NETKEY_SIZE, "the key record is 12 bytes on the wire");

unsigned char hex_digit(int32_t v) { return static_cast<unsigned char>(v < 0 || v > 15 ? '0' : "0123456789ABCDEF"[v]); }

int32_t hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// A peer that stalls holds the exchange for its whole time-out: F10, the close button and a
// termination signal end the game meanwhile, as they do between frames.
int exit_poll() {
  my_exit_poll();
  return 0;
}

}  // namespace

void qx_netkey_reset(qx_netkey *k) {
  for (int32_t &key : k->key) key = 0;
  k->status = 'n';
  k->spare = 0;
}

void qx_netkey_encode(const qx_netkey *k, unsigned char out[QX_NETKEY_SIZE]) {
  for (int i = 0; i < QX_TEAM_NUMBER; i++) out[i] = hex_digit(k->key[i]);
  out[STATUS_BYTE] = static_cast<unsigned char>(k->status);
  out[SPARE_BYTE] = hex_digit(k->spare);
  const uint32_t sum = static_cast<uint32_t>(k->checksum);
  for (int i = 0; i < 4; i++) out[CHECKSUM_BYTE + i] = static_cast<unsigned char>(sum >> (8 * i));
}

void qx_netkey_decode(const unsigned char in[QX_NETKEY_SIZE], qx_netkey *k) {
  for (int i = 0; i < QX_TEAM_NUMBER; i++) k->key[i] = hex_value(in[i]);
  k->status = in[STATUS_BYTE];
  k->spare = hex_value(in[SPARE_BYTE]);
  uint32_t sum = 0;
  for (int i = 0; i < 4; i++) sum |= static_cast<uint32_t>(in[CHECKSUM_BYTE + i]) << (8 * i);
  k->checksum = static_cast<int32_t>(sum);
}

int qx_netkey_send(qx_sock_handle *sock, const qx_netkey *k) {
  unsigned char bytes[QX_NETKEY_SIZE];
  qx_netkey_encode(k, bytes);
  return qx_sock_send_buffer(sock, bytes, QX_NETKEY_SIZE);
}

int qx_netkey_recv(qx_sock_handle *sock, qx_netkey *k) {
  unsigned char bytes[QX_NETKEY_SIZE];
  if (!qx_sock_recv_buffer(sock, bytes, QX_NETKEY_SIZE)) return 0;
  qx_netkey_decode(bytes, k);
  return 1;
}

int qx_netkey_peek(qx_sock_handle *sock, int n) {
  if (n < 0 || n > QX_SOCK_BLOCK_MAX / QX_NETKEY_SIZE) return 0;
  return qx_sock_peek(sock, QX_NETKEY_SIZE * n);
}

int qx_keyexch_flush(cursor cursors[QX_TEAM_NUMBER], int checksum) {
  qx_sock_bound exit_requests(-1, exit_poll);
  qx_netkey k;
  qx_netkey_reset(&k);
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    if (cursors[i].remote) continue;
    const int32_t state = cursors[i].key_state;
    k.key[i] = QX_NETWORK_LEAVING ? QX_NETKEY_LEAVE : state == QX_NETKEY_LEAVE ? 0 : state;
  }
  if (!qx_netkey_peek(&QX_KEYEXCH_SOCK, 2))
    k.status = '+';
  else if (qx_netkey_peek(&QX_KEYEXCH_SOCK, 5))
    k.status = '-';
  k.checksum = checksum;
  if (!qx_netkey_send(&QX_KEYEXCH_SOCK, &k)) return 0;
  if (!qx_netkey_recv(&QX_KEYEXCH_SOCK, &k)) return 0;
  for (int i = 0; i < QX_TEAM_NUMBER; i++) {
    cursors[i].key_state = k.key[i];
    if (k.key[i] == QX_NETKEY_LEAVE) QX_NETWORK_END = 1;
  }
  if (k.checksum == 0) log_println_str("Error: incorrect checksum, the game is broken, or someone is cheating");
  return 1;
}
