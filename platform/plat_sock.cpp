#include "platform/plat_sock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace {

void set_no_delay(int fd) {
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int lookup(const char *host, in_addr *out) {
  addrinfo hints;
  std::memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *list = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &list) != 0 || list == nullptr) return 0;
  *out = reinterpret_cast<const sockaddr_in *>(list->ai_addr)->sin_addr;
  freeaddrinfo(list);
  return 1;
}

// One name lookup on a thread of its own, which owns the record with the waiter.
struct lookup_job {
  std::string host;
  in_addr addr{};
  int ok = 0;
  std::atomic<bool> done{false};
};

// A name server that does not answer holds getaddrinfo for many seconds, and nothing can
// stop it: the lookup runs on a thread of its own, and the waiter leaves it behind at its
// deadline or when give_up says so.
int resolve(const char *host, in_addr *out, long long end_ms, int (*give_up)()) {
  if (host == nullptr || host[0] == '\0') return 0;
  if (inet_pton(AF_INET, host, out) == 1) return 1;
  auto job = std::make_shared<lookup_job>();
  job->host = host;
  try {
    std::thread([job] {
      job->ok = lookup(job->host.c_str(), &job->addr);
      job->done = true;
    }).detach();
  } catch (const std::system_error &) {
    return lookup(host, out);  // no thread to be had: wait for the answer here
  }
  while (!job->done) {
    if (qx_plat_now_ms() >= end_ms || (give_up && give_up())) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (job->ok) *out = job->addr;
  return job->ok;
}

// poll with EINTR retried against the same end time.
int poll_until(pollfd *p, long long end_ms) {
  for (;;) {
    // Recomputed on each pass, so signals cannot stretch the wait: with 1000 ms to go and an
    // interruption after 400, the next poll gets 600. The clamp matters because poll takes a
    // negative time as no limit.
    long long left = end_ms - qx_plat_now_ms();
    if (left < 0) left = 0;
    int r = poll(p, 1, static_cast<int>(left));
    if (r >= 0 || errno != EINTR) return r;
  }
}

}  // namespace

long long qx_plat_now_ms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int qx_plat_name_to_ip(char ip[QX_PLAT_IP_SIZE], const char *host, int timeout_ms, int (*give_up)()) {
  std::memset(ip, 0, QX_PLAT_IP_SIZE);
  in_addr a;
  if (!resolve(host, &a, qx_plat_now_ms() + std::max(timeout_ms, 0), give_up)) return 0;
  return inet_ntop(AF_INET, &a, ip, QX_PLAT_IP_SIZE) != nullptr ? 1 : 0;
}

int qx_plat_sock_connect(const char *host, int port, int timeout_ms, int (*give_up)()) {
  if (port < 1 || port > 65535) return -1;
  sockaddr_in to;
  std::memset(&to, 0, sizeof to);
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  const long long end = qx_plat_now_ms() + (timeout_ms > 0 ? timeout_ms : 0);
  if (!resolve(host, &to.sin_addr, end, give_up)) return -1;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
    if (errno != EINPROGRESS) {
      close(fd);
      return -1;
    }
    pollfd p{fd, POLLOUT, 0};
    int err = 0;
    socklen_t len = sizeof err;
    int ready = 0;
    while ((ready = poll_until(&p, give_up ? std::min(end, qx_plat_now_ms() + 20) : end)) == 0 &&
           qx_plat_now_ms() < end && !(give_up && give_up())) {
    }
    if (ready <= 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
      close(fd);
      return -1;
    }
  }
  set_no_delay(fd);
  return fd;
}

int qx_plat_sock_listen_local(int *port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at;
  std::memset(&at, 0, sizeof at);
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  // The port is still zero from the memset, which lets bind choose a free one; getsockname then
  // reads it back into the same structure.
  if (bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr *>(&at), &len) != 0) {
    close(fd);
    return -1;
  }
  if (port) *port = ntohs(at.sin_port);
  return fd;
}

int qx_plat_sock_accept(int listener, int timeout_ms) {
  pollfd p{listener, POLLIN, 0};
  if (poll_until(&p, qx_plat_now_ms() + timeout_ms) <= 0) return -1;
  // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
  // are given again.
  int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd >= 0) set_no_delay(fd);
  return fd;
}

int qx_plat_sock_pair(int fds[2]) {
  return socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) == 0 ? 1 : 0;
}

int qx_plat_sock_wait(int fd, int want_write, int min_bytes, int ms) {
  // The threshold belongs to the socket, not to this call, hence the reset to 1 after the poll.
  if (min_bytes > 1) setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &min_bytes, sizeof min_bytes);
  // With want_write only POLLOUT is requested, so the readable bit cannot come back.
  pollfd p{fd, static_cast<short>(want_write ? POLLOUT : (POLLIN | POLLRDHUP)), 0};
  int r = poll_until(&p, qx_plat_now_ms() + (ms > 0 ? ms : 0));
  if (min_bytes > 1) {
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &one, sizeof one);
  }
  if (r <= 0) return 0;
  int bits = 0;
  if (p.revents & POLLIN) bits |= QX_PLAT_SOCK_READABLE;
  if (p.revents & POLLOUT) bits |= QX_PLAT_SOCK_WRITABLE;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) bits |= QX_PLAT_SOCK_HANGUP;
  return bits;
}

long qx_plat_sock_send(int fd, const void *buf, std::size_t size) {
  for (;;) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE.
    ssize_t n = send(fd, buf, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? QX_PLAT_SOCK_AGAIN : QX_PLAT_SOCK_ERROR;
  }
}

long qx_plat_sock_recv(int fd, void *buf, std::size_t size, int peek) {
  for (;;) {
    ssize_t n = recv(fd, buf, size, MSG_DONTWAIT | (peek ? MSG_PEEK : 0));
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? QX_PLAT_SOCK_AGAIN : QX_PLAT_SOCK_ERROR;
  }
}

int qx_plat_sock_pending(int fd) {
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// The descriptor stays allocated and must still be closed.
void qx_plat_sock_shutdown(int fd) { shutdown(fd, SHUT_RDWR); }

void qx_plat_sock_close(int fd) {
  if (fd >= 0) close(fd);
}
