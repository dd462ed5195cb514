// The packed map on the wire: blocks of 8, 16 and 32 header bytes, then the body in blocks of
// up to 64 bytes.
#pragma once
#include "game/data/map.h"
#include "game/net/sock.h"

// 0 at the first block that fails; a body size of 0 or less sends no body.
int qx_netmap_send(qx_sock_handle *sock, const qx_map_raw *map);
// Releases the record *map holds, then receives one. 1 with *map set to a well-formed record
// (the caller owns it); 0 with *map null when a block fails or the map is refused (logged).
int qx_netmap_recv(qx_sock_handle *sock, qx_map_raw **map);
// The header test before any allocation: a body size above 9 and at most one byte per cell
// plus the end, and a size the battle can build (qx_map_size_ok). Null when it fits, else why.
const char *qx_netmap_refusal(int size, int w, int h);
