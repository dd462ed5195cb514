#include "game/net/netkey.h"

#include "game/core/log.h"

qx_sock_handle QX_KEYEXCH_SOCK{-1};

namespace {

unsigned char hex_digit(int32_t v) { return static_cast<unsigned char>(v < 0 || v > 15 ? '0' : "0123456789ABCDEF"[v]); }

int32_t hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

void qx_netkey_reset(qx_netkey *k) {
  for (int32_t &key : k->key) key = 0;
  k->status = 'n';
  k->spare = 0;
}

void qx_netkey_encode(const qx_netkey *k, unsigned char out[QX_NETKEY_SIZE]) {
  for (int i = 0; i < QX_NETKEY_SLOTS; i++) out[i] = hex_digit(k->key[i]);
  out[6] = static_cast<unsigned char>(k->status);
  out[7] = hex_digit(k->spare);
  const uint32_t sum = static_cast<uint32_t>(k->checksum);
  for (int i = 0; i < 4; i++) out[8 + i] = static_cast<unsigned char>(sum >> (8 * i));
}

void qx_netkey_decode(const unsigned char in[QX_NETKEY_SIZE], qx_netkey *k) {
  for (int i = 0; i < QX_NETKEY_SLOTS; i++) k->key[i] = hex_value(in[i]);
  k->status = in[6];
  k->spare = hex_value(in[7]);
  uint32_t sum = 0;
  for (int i = 0; i < 4; i++) sum |= static_cast<uint32_t>(in[8 + i]) << (8 * i);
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

int qx_keyexch_flush(cursor cursors[QX_CURSOR_NUMBER], int checksum) {
  qx_netkey k;
  qx_netkey_reset(&k);
  for (int i = 0; i < QX_NETKEY_SLOTS; i++)
    if (!cursors[i].remote) k.key[i] = cursors[i].key_state;
  if (!qx_netkey_peek(&QX_KEYEXCH_SOCK, 2))
    k.status = '+';
  else if (qx_netkey_peek(&QX_KEYEXCH_SOCK, 5))
    k.status = '-';
  k.checksum = checksum;
  if (!qx_netkey_send(&QX_KEYEXCH_SOCK, &k)) return 0;
  if (!qx_netkey_recv(&QX_KEYEXCH_SOCK, &k)) return 0;
  for (int i = 0; i < QX_CURSOR_NUMBER; i++) cursors[i].key_state = k.key[i];
  if (k.checksum == 0) log_println_str("Error: incorrect checksum, the game is broken, or someone is cheating");
  return 1;
}
