// The internet game list: one HTTP fetch of the meta-server's list page, its lines read into
// game records, and a ping of every listed game server.
#pragma once
#include <cstdint>
#include <string>

#include "game/net/sock.h"

constexpr int QX_WWWCLI_LABEL_SIZE = 50;
constexpr int QX_WWWCLI_COMMENT_LEN = 100;
constexpr int QX_WWWCLI_ROOM = 1000;
constexpr int QX_WWWCLI_PAGE_SIZE = 100000;
// A whole answer of the meta-server holds at most this many bytes: twice what the page keeps.
// Beyond it the list could only be cut short, so a server still sending has failed.
constexpr int QX_WWWCLI_ANSWER_MAX = 2 * QX_WWWCLI_PAGE_SIZE;
// A ping waits at most this long for its game server.
constexpr int QX_PING_MS = 749;
// Pings in flight at once.
constexpr int QX_PING_PARALLEL = 64;

// Asked at every slice of the fetch's and the pings' waits on the calling thread (the list
// dialog looks at the keys): nonzero gives the fetch up. Null: nothing is asked.
extern int (*QX_WWWCLI_POLL)();

struct qx_wwwcli_game {
  char label[QX_WWWCLI_LABEL_SIZE];
  char address[QX_SOCK_IP_SIZE];
  int32_t port;
  int32_t uptime;
  int32_t busy;
  int32_t max;
  int32_t password;
  char comment[QX_WWWCLI_COMMENT_LEN + 1];
  int32_t ping;  // ms; -1 when the server was not reached
};

// The host part of url (up to its first '/', at most 200 characters) as host and port: a
// ":port" is used when it lies in 1..65535, else port 80. hostpart keeps the part as written.
void qx_httputil_split_url(const char *url, std::string *host, std::string *hostpart, int *port);
// The answer of a web server on a connection the request went out on: status line, headers,
// body. 1 with the body lines (2 characters or more, each with a line feed) in buf, or 0 with
// an error text in buf; at most size - 1 characters. hostpart names the server in errors.
int qx_httputil_read_reply(qx_sock_handle *sock, char *buf, int size, const char *hostpart);
// Encodes text for a URL query: letters and digits kept, '_' as "%20", any other byte as '%' and
// its value in upper-case hex ("%X"). Whole codes only, within size with the terminator.
void qx_httputil_text_to_urlparam(char *dst, const char *src, int size);
// url: host, optional ":port" and a path, no scheme. 1 with the page in buf, 0 with an error.
// The whole fetch, connect included, within one time-out and QX_WWWCLI_ANSWER_MAX bytes: past
// either the error is the web server's failure. Given up by QX_WWWCLI_POLL: 0 and "Given up".
// The answer's reader is bounded by the same.
int qx_httputil_get_page(char *buf, const char *url, int size);

// Reads the list lines of page into games (at most room), without pings; marks gets one
// character per line read ("+" kept, "=" full, "-" unreadable). The number of games kept.
int qx_wwwcli_parse_page(const char *page, qx_wwwcli_game *games, int room, std::string *marks);
// Fetches the list from STARTUP_METASERVER and pings its games. *count is the room on entry and
// the games kept on return; 1 when the list was fetched (even empty), 0 when the fetch failed
// or was given up (qx_wwwcli_given_up tells which).
int qx_wwwcli_get_games(qx_wwwcli_game *games, int *count);
// 1 when the last qx_wwwcli_get_games was given up by QX_WWWCLI_POLL.
int qx_wwwcli_given_up();

// Round-trip time to a game server in ms (the mean of up to two PINGs within 749 ms), or -1.
int qx_ping_try_server(const char *ip, int port);
// Pings every game, at most QX_PING_PARALLEL in flight, each at most QX_PING_MS of its own, so
// a long list takes longer but never loses a reachable server. Fills ping; 0 when
// QX_WWWCLI_POLL gave up (the games not pinged keep -1), else 1.
int qx_ping_all(qx_wwwcli_game *games, int count);
// Pings still running on their workers (tests: none is left behind for long).
int qx_ping_workers();
