#include "game/net/sock.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "game/core/exit.h"
#include "game/core/log.h"
#include "platform/plat_sock.h"

int QX_SOCK_LOG = 0;
std::atomic<int> QX_SOCK_TIMEOUT_MS{QX_SOCK_TIMEOUT_DEFAULT};
std::atomic<int> QX_SOCK_SLICE_MS{20};

namespace {

constexpr int SLOTS = 128;
constexpr int GEN_LIMIT = INT_MAX / SLOTS - 1;
constexpr int LINE_KEEP = QX_SOCK_LINE_SIZE - 1;

// One connection. A handle value is generation * SLOTS + slot, so a value names one connection
// only: once the slot is reused, old copies of the value no longer match.
struct conn {
  int fd = -1;
  int value = -1;  // -1: the slot is free
  std::atomic<bool> open{false};
  int users = 0;  // calls in progress; the descriptor is closed when the last one leaves
  // The line being received: its first 999 bytes and its whole length so far. Only bytes
  // before the line feed are ever taken from the stream.
  char line[LINE_KEEP];
  int kept = 0;
  int total = 0;
};

std::mutex TABLE_MUTEX;
conn TABLE[SLOTS];
int NEXT_GEN = 1;
std::atomic<long> SYSTEM_CALLS{0};

void counted() { SYSTEM_CALLS.fetch_add(1, std::memory_order_relaxed); }

// Under TABLE_MUTEX.
void free_slot(conn &c) {
  counted();
  qx_plat_sock_close(c.fd);
  c.fd = -1;
  c.value = -1;
  c.kept = c.total = 0;
}

// Under TABLE_MUTEX: no new call can start on it; waiting calls wake up.
void end_slot(conn &c) {
  if (c.open.exchange(false)) {
    counted();
    qx_plat_sock_shutdown(c.fd);
  }
  if (c.users == 0 && c.value >= 0) free_slot(c);
}

int add_conn(int fd) {
  std::lock_guard<std::mutex> lock(TABLE_MUTEX);
  for (int i = 0; i < SLOTS; i++) {
    conn &c = TABLE[i];
    if (c.value >= 0) continue;
    int gen = NEXT_GEN;
    NEXT_GEN = NEXT_GEN >= GEN_LIMIT ? 1 : NEXT_GEN + 1;
    c.fd = fd;
    c.value = gen * SLOTS + i;
    c.users = 0;
    c.kept = c.total = 0;
    c.open = true;
    return c.value;
  }
  counted();
  qx_plat_sock_close(fd);
  return -1;
}

void close_value(int v) {
  if (v < 0) return;
  std::lock_guard<std::mutex> lock(TABLE_MUTEX);
  conn &c = TABLE[v % SLOTS];
  if (c.value == v) end_slot(c);
}

// One call's hold on the connection of a handle: the descriptor stays valid until it ends.
class conn_use {
 public:
  explicit conn_use(qx_sock_handle *sock) : sock_(sock) {
    int v = sock->load();
    if (v < 0) return;
    std::lock_guard<std::mutex> lock(TABLE_MUTEX);
    conn &c = TABLE[v % SLOTS];
    if (c.value != v || !c.open) return;
    c.users++;
    conn_ = &c;
    value_ = v;
    fd = c.fd;
  }
  ~conn_use() {
    if (conn_ == nullptr) return;
    std::lock_guard<std::mutex> lock(TABLE_MUTEX);
    conn_->users--;
    if (!conn_->open && conn_->users == 0) free_slot(*conn_);
  }
  conn_use(const conn_use &) = delete;
  conn_use &operator=(const conn_use &) = delete;

  bool held() const { return conn_ != nullptr; }
  // Still open and still what the handle holds: a close from anywhere ends the call.
  bool alive() const { return sock_->load() == value_ && conn_->open.load(); }
  conn &c() { return *conn_; }
  // The peer has gone or the stream is broken: the connection ends for every later call.
  void end() {
    {
      std::lock_guard<std::mutex> lock(TABLE_MUTEX);
      if (conn_->open.exchange(false)) {
        counted();
        qx_plat_sock_shutdown(fd);
      }
    }
    int v = value_;
    sock_->compare_exchange_strong(v, -1);
  }

  int fd = -1;

 private:
  qx_sock_handle *sock_;
  conn *conn_ = nullptr;
  int value_ = -1;
};

long long now_ms() { return qx_plat_now_ms(); }

}  // namespace

// The bounds of this thread, innermost first.
struct qx_sock_bound_access {
  static thread_local qx_sock_bound *top;

  static long long deadline(long long own) {
    for (const qx_sock_bound *b = top; b != nullptr; b = b->outer_) own = std::min(own, b->deadline_);
    return own;
  }
  // True when the poll in force gives up; every bound then knows.
  static bool give_up() {
    int (*poll)() = nullptr;
    for (const qx_sock_bound *b = top; b != nullptr && poll == nullptr; b = b->outer_) poll = b->poll_;
    if (poll == nullptr || poll() == 0) return false;
    for (qx_sock_bound *b = top; b != nullptr; b = b->outer_) b->gave_up_ = true;
    return true;
  }
};
thread_local qx_sock_bound *qx_sock_bound_access::top = nullptr;

qx_sock_bound::qx_sock_bound(int ms, int (*poll)())
    : deadline_(ms < 0 ? LLONG_MAX : now_ms() + ms), poll_(poll), outer_(qx_sock_bound_access::top) {
  qx_sock_bound_access::top = this;
}

qx_sock_bound::~qx_sock_bound() { qx_sock_bound_access::top = outer_; }

bool qx_sock_bound::expired() const { return now_ms() >= qx_sock_bound_access::deadline(deadline_); }

namespace {

using bounds = qx_sock_bound_access;

// Waits for the event, at most one slice and never past the deadline; false when the
// deadline has passed.
bool wait_slice(conn_use &u, int want_write, int min_bytes, long long deadline, int *bits) {
  long long left = deadline - now_ms();
  if (left <= 0 || bounds::give_up()) return false;
  counted();
  int b = qx_plat_sock_wait(u.fd, want_write, min_bytes, static_cast<int>(std::min<long long>(left, QX_SOCK_SLICE_MS.load())));
  if (bits) *bits = b;
  return true;
}

// Lines come from the peer: control bytes are shown as '?', never sent to the terminal. One
// log call per line, so that lines of connections on other threads cannot cut into it.
void log_traffic(const char *dir, const char *text) {
  if (!QX_SOCK_LOG) return;
  char shown[8 + QX_SOCK_LINE_SIZE];
  int n = std::min(std::snprintf(shown, 8, "%s", dir), 7);
  for (int i = 0; text[i] != '\0' && i < QX_SOCK_LINE_SIZE - 1; i++, n++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    shown[n] = c < 32 || c > 126 ? '?' : text[i];
  }
  shown[n] = '\0';
  log_println_str(shown);
}

void log_block(const char *dir, int size) {
  if (!QX_SOCK_LOG) return;
  char text[48];
  std::snprintf(text, sizeof text, "block of %d bytes", size);
  log_traffic(dir, text);
}

// Sends all n bytes. A send that has begun goes on up to the full time-out; if it cannot be
// finished the stream is cut mid-record, so the connection ends.
int send_all(conn_use &u, const char *data, int n, long long deadline) {
  const long long start = now_ms();
  int sent = 0;
  while (sent < n) {
    if (!u.alive()) return 0;
    counted();
    long r = qx_plat_sock_send(u.fd, data + sent, static_cast<std::size_t>(n - sent));
    if (r > 0) {
      if (sent == 0) deadline = std::max(deadline, start + QX_SOCK_TIMEOUT_MS);
      sent += static_cast<int>(r);
      continue;
    }
    if (r == QX_PLAT_SOCK_ERROR) {
      u.end();
      return 0;
    }
    if (!wait_slice(u, 1, 0, deadline, nullptr)) {
      if (sent > 0) u.end();
      return 0;
    }
  }
  return 1;
}

void append_line(conn &c, const char *bytes, long n) {
  for (long i = 0; i < n; i++) {
    if (c.kept < LINE_KEEP) c.line[c.kept++] = bytes[i];
    if (c.total <= LINE_KEEP) c.total++;
  }
}

// The line kept so far, without a CR before its end, into buf.
int give_line(conn &c, char *buf) {
  int len = c.kept;
  if (c.total == c.kept && len > 0 && c.line[len - 1] == '\r') len--;
  std::memcpy(buf, c.line, static_cast<std::size_t>(len));
  buf[len] = '\0';
  c.kept = c.total = 0;
  log_traffic("net< ", buf);
  return 1;
}

// tail: a peer that closes after a line without its LF has sent that line whole (a web page);
// elsewhere a close mid-line cuts a reply short and gives no line.
int recv_line(conn_use &u, char *buf, long long deadline, bool tail) {
  char tmp[512];
  conn &c = u.c();
  for (;;) {
    if (!u.alive()) return 0;
    counted();
    long n = qx_plat_sock_recv(u.fd, tmp, sizeof tmp, 1);
    if (n == 0 || n == QX_PLAT_SOCK_ERROR) {
      u.end();
      return n == 0 && tail && c.total > 0 ? give_line(c, buf) : 0;
    }
    if (n > 0) {
      const char *lf = static_cast<const char *>(std::memchr(tmp, '\n', static_cast<std::size_t>(n)));
      const long take = lf ? lf - tmp + 1 : n;
      counted();
      if (qx_plat_sock_recv(u.fd, tmp, static_cast<std::size_t>(take), 0) != take) {
        u.end();
        return 0;
      }
      append_line(c, tmp, lf ? take - 1 : take);
      // A peer streaming a line without end must not hold the wait past its deadline.
      if (lf == nullptr) {
        if (now_ms() >= deadline || bounds::give_up()) return 0;
        continue;
      }
      return give_line(c, buf);
    }
    if (!wait_slice(u, 0, 0, deadline, nullptr)) return 0;
  }
}

int recv_block(conn_use &u, void *buf, int size, long long deadline) {
  if (size < 0 || size > QX_SOCK_BLOCK_MAX) return 0;
  for (;;) {
    if (!u.alive()) return 0;
    counted();
    int waiting = qx_plat_sock_pending(u.fd);
    if (waiting < 0) {
      u.end();
      return 0;
    }
    if (waiting >= size) {
      counted();
      if (size > 0 && qx_plat_sock_recv(u.fd, buf, static_cast<std::size_t>(size), 0) != size) {
        u.end();
        return 0;
      }
      log_block("net< ", size);
      return 1;
    }
    int bits = 0;
    if (!wait_slice(u, 0, size, deadline, &bits)) return 0;
    if (bits & QX_PLAT_SOCK_HANGUP) {
      counted();
      if (qx_plat_sock_pending(u.fd) < size) {  // the rest can never come
        u.end();
        return 0;
      }
    }
  }
}

int send_line(conn_use &u, const char *text, long long deadline) {
  char line[QX_SOCK_LINE_SIZE + 2];
  if (text == nullptr) text = "";
  int n = static_cast<int>(strnlen(text, LINE_KEEP));
  std::memcpy(line, text, static_cast<std::size_t>(n));
  line[n] = '\r';
  line[n + 1] = '\n';
  if (!send_all(u, line, n + 2, deadline)) return 0;
  line[n] = '\0';
  log_traffic("net> ", line);
  return 1;
}

int send_block(conn_use &u, const void *buf, int size, long long deadline) {
  if (size < 0) return 0;
  if (!send_all(u, static_cast<const char *>(buf), size, deadline)) return 0;
  log_block("net> ", size);
  return 1;
}

long long slice_deadline() { return bounds::deadline(now_ms() + QX_SOCK_SLICE_MS); }
long long wrapper_deadline() { return bounds::deadline(now_ms() + QX_SOCK_TIMEOUT_MS); }

// Runs one transfer on the handle's connection; 0 at once when the handle is closed, the
// bound's deadline has passed or its poll gives up.
template <class... A>
int on_conn(qx_sock_handle *sock, int (*transfer)(conn_use &, A...), A... args) {
  conn_use u(sock);
  if (!u.held() || bounds::deadline(LLONG_MAX) <= now_ms() || bounds::give_up()) return 0;
  return transfer(u, args...);
}

}  // namespace

namespace {
std::atomic<int> SOCK_READY{0};
}

int qx_sock_init() {
  qx_exit_add_step(QX_EXIT_AFTER_LIBRARY, qx_sock_exit);
  SOCK_READY = 1;
  return 1;
}

int qx_sock_ready() { return SOCK_READY; }

void qx_sock_exit() { qx_sock_reset(); }

void qx_sock_reset() {
  {
    std::lock_guard<std::mutex> lock(TABLE_MUTEX);
    for (conn &c : TABLE)
      if (c.value >= 0) end_slot(c);
  }
  QX_SOCK_TIMEOUT_MS = QX_SOCK_TIMEOUT_DEFAULT;
  QX_SOCK_SLICE_MS = 20;
  QX_SOCK_LOG = 0;
}

int qx_sock_open_count() {
  std::lock_guard<std::mutex> lock(TABLE_MUTEX);
  return static_cast<int>(std::count_if(std::begin(TABLE), std::end(TABLE), [](const conn &c) { return c.value >= 0; }));
}

long qx_sock_system_calls() { return SYSTEM_CALLS.load(); }

int qx_sock_connect_within(qx_sock_handle *sock, const char *host, int port, int ms) {
  const long long now = now_ms();
  const long long left = bounds::deadline(now + ms) - now;
  if (left <= 0 || bounds::give_up()) return 0;
  counted();
  int fd = qx_plat_sock_connect(host, port, static_cast<int>(left), [] { return bounds::give_up() ? 1 : 0; });
  if (fd < 0) return 0;
  int v = add_conn(fd);
  if (v < 0) return 0;
  close_value(sock->exchange(v));
  return 1;
}

int qx_sock_connect(qx_sock_handle *sock, const char *host, int port) {
  return qx_sock_connect_within(sock, host, port, QX_SOCK_TIMEOUT_MS);
}

void qx_sock_close(qx_sock_handle *sock) { close_value(sock->exchange(-1)); }

int qx_dnsutil_name_to_ip(char ip[QX_SOCK_IP_SIZE], const char *host) {
  const long long now = now_ms();
  const long long left = bounds::deadline(now + QX_SOCK_TIMEOUT_MS) - now;
  if (left <= 0 || bounds::give_up()) return 0;
  counted();
  return qx_plat_name_to_ip(ip, host, static_cast<int>(left), [] { return bounds::give_up() ? 1 : 0; });
}

int qx_sock_listen(qx_sock_handle *sock, int *port) {
  counted();
  int fd = qx_plat_sock_listen_local(port);
  if (fd < 0) return 0;
  int v = add_conn(fd);
  if (v < 0) return 0;
  close_value(sock->exchange(v));
  return 1;
}

int qx_sock_pair(qx_sock_handle *a, qx_sock_handle *b) {
  int fds[2];
  counted();
  if (!qx_plat_sock_pair(fds)) return 0;
  int va = add_conn(fds[0]);
  int vb = add_conn(fds[1]);
  if (va < 0 || vb < 0) {
    close_value(va);
    close_value(vb);
    return 0;
  }
  close_value(a->exchange(va));
  close_value(b->exchange(vb));
  return 1;
}

int qx_sock_accept(qx_sock_handle *listener, qx_sock_handle *out, int ms) {
  conn_use u(listener);
  if (!u.held()) return 0;
  const long long deadline = now_ms() + ms;
  for (;;) {
    if (!u.alive()) return 0;
    long long left = deadline - now_ms();
    counted();
    int fd = qx_plat_sock_accept(u.fd, static_cast<int>(std::clamp<long long>(left, 0, QX_SOCK_SLICE_MS.load())));
    if (fd >= 0) {
      int v = add_conn(fd);
      if (v < 0) return 0;
      close_value(out->exchange(v));
      return 1;
    }
    if (left <= 0) return 0;
  }
}

int qx_sock_peek_ex(qx_sock_handle *sock, int size) {
  conn_use u(sock);
  if (!u.held()) return 0;
  counted();
  int waiting = qx_plat_sock_pending(u.fd);
  if (waiting < 0) {
    u.end();
    return 0;
  }
  return waiting >= size ? 1 : 0;
}

int qx_sock_send_str_ex(qx_sock_handle *sock, const char *text) { return on_conn(sock, send_line, text, slice_deadline()); }
int qx_sock_recv_str_ex(qx_sock_handle *sock, char *buf) { return on_conn(sock, recv_line, buf, slice_deadline(), false); }
int qx_sock_send_buffer_ex(qx_sock_handle *sock, const void *buf, int size) {
  return on_conn(sock, send_block, buf, size, slice_deadline());
}
int qx_sock_recv_buffer_ex(qx_sock_handle *sock, void *buf, int size) {
  return on_conn(sock, recv_block, buf, size, slice_deadline());
}

int qx_sock_peek(qx_sock_handle *sock, int size) { return sock->load() < 0 ? 0 : qx_sock_peek_ex(sock, size); }

int qx_sock_send_str(qx_sock_handle *sock, const char *text) { return on_conn(sock, send_line, text, wrapper_deadline()); }
int qx_sock_recv_str(qx_sock_handle *sock, char *buf) { return on_conn(sock, recv_line, buf, wrapper_deadline(), false); }
int qx_sock_recv_page_str(qx_sock_handle *sock, char *buf) {
  return on_conn(sock, recv_line, buf, wrapper_deadline(), true);
}
int qx_sock_send_buffer(qx_sock_handle *sock, const void *buf, int size) {
  return on_conn(sock, send_block, buf, size, wrapper_deadline());
}
int qx_sock_recv_buffer(qx_sock_handle *sock, void *buf, int size) {
  return on_conn(sock, recv_block, buf, size, wrapper_deadline());
}
