// The packed map on the wire: blocks of 8, 16 and 32 header bytes, then the body in blocks of
// up to 64 bytes.
#pragma once
#include "game/data/map.h"
#include "game/net/sock.h"

// A map on the wire must move at this rate at least, beyond the one time-out that any record
// has: the key records of a battle at its fastest pace (12 bytes, three sub-steps, 100 rounds a
// second) come to 3600 bytes a second each way, so any connection a battle can be played on
// moves a map faster. The largest map the battle takes (about 4 MB) is then given 20 minutes;
// a usual one of some kilobytes a few seconds more than a single line.
constexpr int QX_NETMAP_FLOOR_BYTES_PER_S = 3600;
// Milliseconds a map of that body size may take in all.
int qx_netmap_deadline_ms(int size);

// 0 at the first block that fails; a body size of 0 or less sends no body. All blocks within
// qx_netmap_deadline_ms of the body.
int qx_netmap_send(qx_sock_handle *sock, const qx_map_raw *map);
// Releases the record *map holds, then receives one. 1 with *map set to a well-formed record
// (the caller owns it); 0 with *map null when a block fails or the map is refused (logged).
// The header within one time-out, the body within qx_netmap_deadline_ms of its announced size.
int qx_netmap_recv(qx_sock_handle *sock, qx_map_raw **map);
// The header test before any allocation: a body size above 9 and at most one byte per cell
// plus the end, and a size the battle can build (qx_map_size_ok). Null when it fits, else why.
const char *qx_netmap_refusal(int size, int w, int h);
