// Our Linux layer for stream sockets over IPv4. Descriptors are plain ints, -1 for none.
// Every call returns at once or within its own time bound; none raises a signal, and no
// descriptor is inherited by a launched program.
#pragma once
#include <cstddef>

constexpr int QX_PLAT_IP_SIZE = 16;

// Results of qx_plat_sock_send / qx_plat_sock_recv besides a byte count.
constexpr long QX_PLAT_SOCK_AGAIN = -2;  // nothing could move without waiting
constexpr long QX_PLAT_SOCK_ERROR = -1;  // the connection is broken

// Bits of qx_plat_sock_wait.
constexpr int QX_PLAT_SOCK_READABLE = 1;
constexpr int QX_PLAT_SOCK_WRITABLE = 2;
constexpr int QX_PLAT_SOCK_HANGUP = 4;  // the peer closed its side, or an error is pending

// Milliseconds of a clock that never jumps.
long long qx_plat_now_ms();

// Clears the 16 bytes, then writes the first IPv4 address of host (a name or dotted text) as
// dotted text. 1 on success, 0 when it cannot be resolved within timeout_ms. give_up, when
// given, is asked every 10 ms of a name's lookup; nonzero ends the wait.
int qx_plat_name_to_ip(char ip[QX_PLAT_IP_SIZE], const char *host, int timeout_ms, int (*give_up)() = nullptr);

// A connected descriptor (non-blocking, no send delay) within timeout_ms, the name's lookup
// included, else -1. A port outside 1..65535 is refused. give_up, when given, is asked every
// 10 to 20 ms of the wait; nonzero ends it.
int qx_plat_sock_connect(const char *host, int port, int timeout_ms, int (*give_up)() = nullptr);
// A listening descriptor on 127.0.0.1 at the port the system picks (written to *port), else -1.
int qx_plat_sock_listen_local(int *port);
// A connection accepted within timeout_ms (non-blocking, no send delay), else -1.
int qx_plat_sock_accept(int listener, int timeout_ms);

// Two connected local descriptors (non-blocking); 1 on success.
int qx_plat_sock_pair(int fds[2]);

// Waits up to ms for the descriptor to be readable (and writable when want_write); returns
// the QX_PLAT_SOCK_* bits that hold, 0 when the time ran out. With min_bytes > 1 it reads as
// readable only once that many bytes wait (or the peer closed).
int qx_plat_sock_wait(int fd, int want_write, int min_bytes, int ms);
// One non-blocking send: bytes sent, QX_PLAT_SOCK_AGAIN or QX_PLAT_SOCK_ERROR.
long qx_plat_sock_send(int fd, const void *buf, std::size_t size);
// One non-blocking receive (peek leaves the bytes unread): bytes received, 0 when the peer
// closed, QX_PLAT_SOCK_AGAIN or QX_PLAT_SOCK_ERROR.
long qx_plat_sock_recv(int fd, void *buf, std::size_t size, int peek);
// Bytes that can be received at once, -1 on error.
int qx_plat_sock_pending(int fd);
// Ends both directions: a thread waiting on the descriptor wakes up.
void qx_plat_sock_shutdown(int fd);
void qx_plat_sock_close(int fd);
