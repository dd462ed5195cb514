// The key record of one cursor sub-step: the six key states, a status, a spare digit and the
// army checksum, 12 bytes on the wire.
#pragma once
#include <cstdint>

#include "game/battle/cursor.h"
#include "game/net/sock.h"

constexpr int QX_NETKEY_SIZE = 12;

struct qx_netkey {
  int32_t key[QX_TEAM_NUMBER];  // 0..15, QX_KEY_* bits
  int32_t status;               // 'n', '+' (fewer than 2 records wait here) or '-' (5 or more)
  int32_t spare;                // 0..15; this client sends 0
  int32_t checksum;
};

// All four keys of a slot: no direction, like no key at all, so the value is free to carry a
// machine's request to end the battle. Local keys of that value go out as 0; a record with it
// in any slot ends the battle on every machine at that exchange.
constexpr int32_t QX_NETKEY_LEAVE = 15;

// The connection of the key exchange; -1 outside a network game.
extern qx_sock_handle QX_KEYEXCH_SOCK;

void qx_netkey_reset(qx_netkey *k);  // keys 0, status 'n', spare 0; the checksum stays
// Bytes 0-5 keys and 7 spare as upper-case hex digits (values outside 0..15 as '0'), byte 6
// the status, 8-11 the checksum little-endian. Decoding takes any other digit byte as 0.
void qx_netkey_encode(const qx_netkey *k, unsigned char out[QX_NETKEY_SIZE]);
void qx_netkey_decode(const unsigned char in[QX_NETKEY_SIZE], qx_netkey *k);
int qx_netkey_send(qx_sock_handle *sock, const qx_netkey *k);
// 0 when the record did not arrive; k is untouched then.
int qx_netkey_recv(qx_sock_handle *sock, qx_netkey *k);
// Nonzero when at least n whole records wait unread.
int qx_netkey_peek(qx_sock_handle *sock, int n);

// One exchange on QX_KEYEXCH_SOCK: sends the local cursors' keys (remote slots as 0, every
// local one as QX_NETKEY_LEAVE while QX_NETWORK_LEAVING) with the checksum, then puts the
// received six states into every cursor and sets QX_NETWORK_END when one is QX_NETKEY_LEAVE.
// 0 on failure, the cursors untouched. Fits the cursor step's CURSOR_KEY_EXCHANGE.
int qx_keyexch_flush(cursor cursors[QX_TEAM_NUMBER], int checksum);
