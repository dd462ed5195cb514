// Socket layer: connections to game and web servers, text lines and byte blocks with time-outs.
//
// A connection is a handle held by its user and passed by address: below 0 means closed, and
// closing sets it to -1. The handle is atomic because a second thread may close it to stop an
// exchange in progress: the waiting thread wakes at once. A handle value names one connection
// for its whole life: a stale copy of the value reaches nothing, and the descriptor is closed
// exactly once, after the last call using it has returned.
//
// When the peer closes or the connection breaks, the layer closes the handle itself: every
// later call fails at once instead of waiting for its time-out.
#pragma once
#include <atomic>

using qx_sock_handle = std::atomic<int>;

constexpr int QX_SOCK_LINE_SIZE = 1000;  // line buffers: at most 999 characters and a NUL
constexpr int QX_SOCK_IP_SIZE = 16;
constexpr int QX_SOCK_TIMEOUT_DEFAULT = 15000;
// Blocks are read only once they have arrived whole; larger ones could never fit the
// system's receive buffer, so they are refused.
constexpr int QX_SOCK_BLOCK_MAX = 16384;

// Traffic log switch (-netlog): every line (control bytes as '?') and block is logged.
extern int QX_SOCK_LOG;
// Milliseconds a wrapper or a connect waits before it fails; tests shorten it. Workers read it.
extern std::atomic<int> QX_SOCK_TIMEOUT_MS;
// The longest single wait inside an attempt (20 ms); a test lengthens it to show that a close
// wakes a waiting call by itself.
extern std::atomic<int> QX_SOCK_SLICE_MS;

// The exit routine stops the layer (closing every connection) once qx_sock_init has run.
int qx_sock_init();
void qx_sock_exit();
// 1 once qx_sock_init has set the network up.
int qx_sock_ready();
// Closes every connection and restores the settings (tests).
void qx_sock_reset();
// Open descriptors held by the layer (tests).
int qx_sock_open_count();
// Calls made to the system so far (tests: a closed handle makes none).
long qx_sock_system_calls();

// host: dotted address or name; the whole text is looked up. 1: connected, *sock holds it;
// 0: not connected, *sock untouched. Bounded by QX_SOCK_TIMEOUT_MS, or by ms. A connection
// the handle held before is closed.
int qx_sock_connect(qx_sock_handle *sock, const char *host, int port);
int qx_sock_connect_within(qx_sock_handle *sock, const char *host, int port, int ms);
void qx_sock_close(qx_sock_handle *sock);
int qx_dnsutil_name_to_ip(char ip[QX_SOCK_IP_SIZE], const char *host);

// A listening connection on 127.0.0.1 at a port the system picks; accept hands out the next
// connection within ms. Used by test servers.
int qx_sock_listen(qx_sock_handle *sock, int *port);
int qx_sock_accept(qx_sock_handle *listener, qx_sock_handle *conn, int ms);

// Two handles joined to each other inside this process (tests and fuzzing feed records
// through them). 1 on success.
int qx_sock_pair(qx_sock_handle *a, qx_sock_handle *b);

// One attempt each, waiting at most one slice (a send once started is finished).
int qx_sock_peek_ex(qx_sock_handle *sock, int size);
int qx_sock_send_str_ex(qx_sock_handle *sock, const char *text);
int qx_sock_recv_str_ex(qx_sock_handle *sock, char *buf);
int qx_sock_send_buffer_ex(qx_sock_handle *sock, const void *buf, int size);
int qx_sock_recv_buffer_ex(qx_sock_handle *sock, void *buf, int size);

// A bound on the transfers of the thread that made it, while it lives: every wait ends by the
// bound's deadline as well as by its own time-out, and calls the bound's poll at each slice and
// at the start of each call; a poll that returns nonzero gives the transfer up at once. Bounds
// nest: an inner one keeps the outer deadline, and the outer poll when it has none of its own.
// Transfers of other threads are not touched.
class qx_sock_bound {
 public:
  // ms: the deadline from now; below 0 none of its own.
  explicit qx_sock_bound(int ms, int (*poll)() = nullptr);
  ~qx_sock_bound();
  qx_sock_bound(const qx_sock_bound &) = delete;
  qx_sock_bound &operator=(const qx_sock_bound &) = delete;
  // The deadline has passed.
  bool expired() const;
  // A poll gave a transfer up while this bound lived.
  bool gave_up() const { return gave_up_; }

 private:
  friend struct qx_sock_bound_access;
  long long deadline_;
  int (*poll_)();
  qx_sock_bound *outer_;
  bool gave_up_ = false;
};

// Retrying wrappers: 1 on success; 0 when the handle is or becomes closed, or after
// QX_SOCK_TIMEOUT_MS. A line is sent with CR LF; a received line loses its LF and a CR before
// it, keeps at most 999 characters (the rest of the line is skipped) and never reads past its
// LF, so blocks may follow lines on the same stream. A block is received only once it waits
// whole: a failed wait consumes nothing.
int qx_sock_peek(qx_sock_handle *sock, int size);
int qx_sock_send_str(qx_sock_handle *sock, const char *text);
int qx_sock_recv_str(qx_sock_handle *sock, char *buf);
// As qx_sock_recv_str, for a text that the peer ends by closing (a web page): a last line that
// the close leaves without its LF is a line too.
int qx_sock_recv_page_str(qx_sock_handle *sock, char *buf);
int qx_sock_send_buffer(qx_sock_handle *sock, const void *buf, int size);
int qx_sock_recv_buffer(qx_sock_handle *sock, void *buf, int size);
