#include "game/net/wwwcli.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "game/core/cmdline.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/core/thread.h"
#include "game/core/version.h"
#include "game/net/protocol.h"

namespace {

constexpr int HOST_PART_MAX = 200;
constexpr int REQUEST_MAX = 1000;
constexpr int URL_MAX = 499;
constexpr int SHORT_LINE = 20;
constexpr int EMPTY_LINES_MAX = 10;

long long now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void error_text(char *buf, int size, const std::string &text) {
  if (size <= 0) return;
  std::snprintf(buf, static_cast<std::size_t>(size), "%s", text.c_str());
}

// White space inside a line: everything the protocol counts as blank but the line feed.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// A cursor over one page; every reader stops at the line's end.
struct line_reader {
  const char *p;
  void blanks() {
    while (is_blank(*p)) p++;
  }
  // 'text' with '' for one quote; room characters kept, the rest dropped. Must close on the line.
  bool quoted(char *out, int room) {
    if (*p != '\'') return false;
    p++;
    int n = 0;
    for (;;) {
      if (*p == '\0' || *p == '\n') return false;
      if (*p == '\'') {
        if (p[1] != '\'') break;
        p++;
      }
      if (n < room) out[n++] = *p;
      p++;
    }
    p++;
    if (out != nullptr) out[n] = '\0';
    return true;
  }
  // Plain digits, at least one; saturates at INT_MAX.
  bool number(int32_t *out) {
    if (*p < '0' || *p > '9') return false;
    long long v = 0;
    while (*p >= '0' && *p <= '9') {
      v = v * 10 + (*p - '0');
      if (v > INT_MAX) v = INT_MAX;
      p++;
    }
    *out = static_cast<int32_t>(v);
    return true;
  }
  bool separator() {
    blanks();
    if (*p != ',') return false;
    p++;
    blanks();
    return true;
  }
  void next_line() {
    while (*p != '\0' && *p != '\n') p++;
    if (*p == '\n') p++;
  }
};

bool read_game(line_reader &r, qx_wwwcli_game *g) {
  char unused[100];
  return r.quoted(g->address, QX_SOCK_IP_SIZE - 1) && r.separator() && r.number(&g->port) && r.separator() &&
         r.quoted(unused, 99) && r.separator() && r.quoted(unused, 99) && r.separator() && r.number(&g->uptime) &&
         r.separator() && r.number(&g->busy) && r.separator() && r.number(&g->max) && r.separator() &&
         r.number(&g->password) && r.separator() && r.quoted(g->comment, QX_WWWCLI_COMMENT_LEN) &&
         g->port >= 1 && g->port <= 65535;
}

// One ping, shared by the caller and its worker until both are done with it.
struct ping_record {
  qx_sock_handle sock{-1};
  char ip[QX_SOCK_IP_SIZE] = {};
  int port = 0;
  std::atomic<int> done{0};
  std::atomic<int> result{-1};
  std::atomic<int> cancelled{0};
  long long started = 0;
};

std::atomic<int> PING_WORKERS{0};
bool GIVEN_UP = false;

void try_server_callback(void *arg) {
  std::unique_ptr<std::shared_ptr<ping_record>> hold(static_cast<std::shared_ptr<ping_record> *>(arg));
  ping_record &p = **hold;
  if (qx_sock_connect_within(&p.sock, p.ip, p.port, QX_PING_MS) == 1) {
    // A caller that gave up during the connect closes the connection here.
    if (p.cancelled) qx_sock_close(&p.sock);
    const long long deadline = now_ms() + QX_PING_MS;
    long long sum = 0;
    int samples = 0, refused = 0;
    while (samples < 2 && now_ms() <= deadline && !p.cancelled) {
      const long long t0 = now_ms();
      if (!qx_protocol_do_ping(&p.sock)) {
        refused = 1;
        break;
      }
      sum += now_ms() - t0;
      samples++;
      p.result = static_cast<int>(sum / samples);
    }
    p.done = 1;
    if (!refused) qx_protocol_quit(&p.sock);
    qx_sock_close(&p.sock);
  }
  p.done = 1;
  PING_WORKERS--;
}

std::shared_ptr<ping_record> start_ping(const char *ip, int port) {
  auto p = std::make_shared<ping_record>();
  std::snprintf(p->ip, sizeof p->ip, "%s", ip);
  p->port = port;
  p->started = now_ms();
  auto *arg = new std::shared_ptr<ping_record>(p);
  PING_WORKERS++;
  if (!qx_thread_start(try_server_callback, arg)) {
    PING_WORKERS--;
    delete arg;
    p->done = 1;
  }
  return p;
}

// The caller's side is over: a worker still busy stops at its next step.
int take_ping(ping_record &p) {
  const int r = p.result;
  p.cancelled = 1;
  qx_sock_close(&p.sock);
  return r;
}

}  // namespace

int (*QX_WWWCLI_POLL)() = nullptr;

void qx_httputil_split_url(const char *url, std::string *host, std::string *hostpart, int *port) {
  std::string part(url != nullptr ? url : "");
  part = part.substr(0, std::min<std::size_t>(part.find('/'), HOST_PART_MAX));
  *hostpart = part;
  *port = 80;
  const std::size_t colon = part.find(':');
  if (colon == std::string::npos) {
    *host = part;
    return;
  }
  *host = part.substr(0, colon);
  const int p = qx_atoi_saturated(part.c_str() + colon + 1);
  if (p >= 1 && p <= 65535) *port = p;
}

void qx_httputil_text_to_urlparam(char *dst, const char *src, int size) {
  if (size <= 0) return;
  int used = 0;
  dst[0] = '\0';
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(src); *p != 0; p++) {
    char code[4];
    const bool plain = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
    if (plain)
      std::snprintf(code, sizeof code, "%c", *p);
    else if (*p == '_')
      std::snprintf(code, sizeof code, "%%20");
    else
      std::snprintf(code, sizeof code, "%%%X", *p);
    const int n = static_cast<int>(std::strlen(code));
    if (used + n > size - 1) break;
    std::memcpy(dst + used, code, static_cast<std::size_t>(n) + 1);
    used += n;
  }
}

int qx_httputil_read_reply(qx_sock_handle *sock, char *buf, int size, const char *hostpart) {
  if (size <= 0) return 0;
  buf[0] = '\0';
  // Sees the fetch's deadline and poll.
  qx_sock_bound fetch(-1);
  const auto web_failure = [&](const char *what) {
    error_text(buf, size, std::string("Failure from web server \"") + hostpart + "\": \"" + what + "\"");
    return 0;
  };
  // A server that keeps sending, slowly or without end, has failed once either bound is passed.
  long long bytes = 0;
  const auto passed = [&]() -> const char * {
    if (bytes > QX_WWWCLI_ANSWER_MAX) return "answer too long";
    if (fetch.expired()) return "answer too slow";
    return nullptr;
  };
  char line[QX_SOCK_LINE_SIZE];
  if (!qx_sock_recv_str(sock, line)) {
    error_text(buf, size, "Failed to read status line");
    return 0;
  }
  // A status line without a blank is no answer either.
  const char *blank = std::strchr(line, ' ');
  if (blank == nullptr || blank[1] != '2') return web_failure(line);
  for (;;) {
    const int got = qx_sock_recv_str(sock, line);
    bytes += static_cast<long long>(std::strlen(line)) + 2;
    if (const char *why = passed()) return web_failure(why);
    if (!got) {
      error_text(buf, size, "Failed to read headers");
      return 0;
    }
    if (line[0] == '\0') break;
  }
  int used = 0, empty = 0;
  while (qx_sock_recv_page_str(sock, line)) {
    const int n = static_cast<int>(std::strlen(line));
    bytes += n + 2;
    if (const char *why = passed()) return web_failure(why);
    if (n >= 2 && n + used < size - 2) {
      std::memcpy(buf + used, line, static_cast<std::size_t>(n));
      used += n;
      buf[used++] = '\n';
      buf[used] = '\0';
    }
    if (empty >= EMPTY_LINES_MAX) return 1;
    if (n == 0) empty++;
  }
  // The page ends when the server closes; a connection still open here stopped mid-page until
  // the fetch's deadline.
  if (fetch.gave_up()) return 0;
  if (sock->load() >= 0) return web_failure("answer too slow");
  return 1;
}

int qx_httputil_get_page(char *buf, const char *url, int size) {
  if (size <= 0) return 0;
  buf[0] = '\0';
  std::string host, hostpart;
  int port = 80;
  qx_httputil_split_url(url, &host, &hostpart, &port);
  char request[REQUEST_MAX + 1];
  std::snprintf(request, sizeof request, "GET http://%s HTTP/1.1\r\nHost: %s\r\nConnection: close\r\n", url,
                host.c_str());
  qx_sock_bound fetch(QX_SOCK_TIMEOUT_MS, QX_WWWCLI_POLL);
  char ip[QX_SOCK_IP_SIZE];
  qx_sock_handle sock{-1};
  int ok = 0;
  if (!qx_dnsutil_name_to_ip(ip, host.c_str()))
    error_text(buf, size, "Unable to find host \"" + host + "\"!");
  else if (!qx_sock_connect(&sock, ip, port))
    error_text(buf, size, std::string("Can't connect to \"") + ip + "\"!");
  else if (!qx_sock_send_str(&sock, request))
    error_text(buf, size, std::string("Request \"") + request + "\" failed!");
  else
    ok = qx_httputil_read_reply(&sock, buf, size, hostpart.c_str());
  qx_sock_close(&sock);
  if (fetch.gave_up()) {
    error_text(buf, size, "Given up");
    return 0;
  }
  return ok;
}

int qx_wwwcli_parse_page(const char *page, qx_wwwcli_game *games, int room, std::string *marks) {
  line_reader r{page};
  while (*r.p == '\n' || is_blank(*r.p)) r.p++;
  int kept = 0;
  while (kept < room && *r.p != '\0') {
    r.blanks();
    const char *end = std::strchr(r.p, '\n');
    const std::size_t len = end != nullptr ? static_cast<std::size_t>(end - r.p) : std::strlen(r.p);
    if (len < SHORT_LINE) {
      r.next_line();
      r.blanks();
      continue;
    }
    qx_wwwcli_game &g = games[kept];
    std::memset(&g, 0, sizeof g);
    const bool read = read_game(r, &g);
    if (read) {
      std::snprintf(g.label, sizeof g.label, "%.15s (%d/%d)", g.address, g.busy, g.max);
      g.ping = -1;
    }
    r.next_line();
    r.blanks();
    const char mark = !read ? '-' : g.busy < g.max ? '+' : '=';
    if (marks != nullptr) *marks += mark;
    if (mark == '+') kept++;
  }
  return kept;
}

int qx_wwwcli_get_games(qx_wwwcli_game *games, int *count) {
  const int room = std::clamp(*count, 0, QX_WWWCLI_ROOM);
  *count = 0;
  GIVEN_UP = false;
  log_print_str("Getting server list from \"");
  log_print_str(STARTUP_METASERVER);
  log_print_str("\" ");
  char url[URL_MAX + 1];
  std::snprintf(url, sizeof url, "%s%s?protocol=%s&game=ondrel&version=%s", STARTUP_METASERVER, "list.txt.php",
                "1.0", QX_VERSION);
  std::vector<char> page(QX_WWWCLI_PAGE_SIZE);
  if (!qx_httputil_get_page(page.data(), url, QX_WWWCLI_PAGE_SIZE)) {
    GIVEN_UP = std::strcmp(page.data(), "Given up") == 0;
    display_success(0);
    log_print_str("Error: ");
    log_println_str(page.data());
    return 0;
  }
  std::string marks;
  const int kept = qx_wwwcli_parse_page(page.data(), games, room, &marks);
  log_print_str(marks.c_str());
  if (!qx_ping_all(games, kept)) {
    GIVEN_UP = true;
    display_success(0);
    log_println_str("Error: Given up");
    return 0;
  }
  *count = kept;
  display_success(1);
  return 1;
}

int qx_wwwcli_given_up() { return GIVEN_UP ? 1 : 0; }

int qx_ping_try_server(const char *ip, int port) {
  std::shared_ptr<ping_record> p = start_ping(ip, port);
  while (!p->done && now_ms() - p->started <= QX_PING_MS) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return take_ping(*p);
}

int qx_ping_all(qx_wwwcli_game *games, int count) {
  std::vector<std::shared_ptr<ping_record>> flight(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; i++) games[i].ping = -1;
  int next = 0, running = 0;
  bool given_up = false;
  long long polled = 0;
  while (next < count || running > 0) {
    while (!given_up && next < count && running < QX_PING_PARALLEL) {
      flight[static_cast<std::size_t>(next)] = start_ping(games[next].address, games[next].port);
      next++;
      running++;
    }
    if (QX_WWWCLI_POLL != nullptr && now_ms() - polled >= 20) {
      polled = now_ms();
      if (QX_WWWCLI_POLL()) given_up = true;
    }
    for (int i = 0; i < next; i++) {
      std::shared_ptr<ping_record> &p = flight[static_cast<std::size_t>(i)];
      if (!p) continue;
      if (given_up || p->done || now_ms() - p->started > QX_PING_MS) {
        games[i].ping = given_up ? -1 : take_ping(*p);
        if (given_up) take_ping(*p);
        p.reset();
        running--;
      }
    }
    if (given_up) break;
    if (running > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return given_up ? 0 : 1;
}

int qx_ping_workers() { return PING_WORKERS; }
