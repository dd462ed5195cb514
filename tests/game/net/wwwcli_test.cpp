// The internet game list: the HTTP fetch from the test meta-server, the list lines, the pings.
#include "game/net/wwwcli.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/core/settings.h"
#include "tests/support/game_server.h"
#include "tests/support/meta_server.h"
#include "tests/support/relay_server.h"

namespace {

std::string ok_page(const std::string &body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body;
}

class wwwcli : public testing::Test {
 protected:
  void SetUp() override {
    qx_sock_reset();
    QX_SOCK_TIMEOUT_MS = 1000;
  }
  void TearDown() override { qx_sock_reset(); }
  std::vector<qx_wwwcli_game> games = std::vector<qx_wwwcli_game>(QX_WWWCLI_ROOM);
};

TEST_F(wwwcli, the_request_and_its_page) {
  meta_server meta(ok_page("line one\r\nx\r\n\r\nline two\n"));
  std::vector<char> page(QX_WWWCLI_PAGE_SIZE);
  const std::string url = meta.base() + "list.txt.php?protocol=1.0&game=ondrel&version=5.6.5";
  ASSERT_EQ(qx_httputil_get_page(page.data(), url.c_str(), QX_WWWCLI_PAGE_SIZE), 1);
  EXPECT_STREQ(page.data(), "line one\nline two\n");
  EXPECT_EQ(meta.request(), (std::vector<std::string>{"GET http://" + url + " HTTP/1.1", "Host: 127.0.0.1",
                                                      "Connection: close"}));
  // The page's last line may end with the close instead of a line feed.
  meta_server cut(ok_page("line one\nline two"));
  ASSERT_EQ(qx_httputil_get_page(page.data(), (cut.base() + "x").c_str(), QX_WWWCLI_PAGE_SIZE), 1);
  EXPECT_STREQ(page.data(), "line one\nline two\n");
  QX_SOCK_TIMEOUT_MS = 300;
  // After ten empty lines the next line ends the page, also while the server stays.
  std::string body;
  for (int i = 0; i < 10; i++) body += "\r\n";
  meta_server blank(ok_page("first\n" + body + "last\nnever\n"), true);
  ASSERT_EQ(qx_httputil_get_page(page.data(), (blank.base() + "x").c_str(), QX_WWWCLI_PAGE_SIZE), 1);
  EXPECT_STREQ(page.data(), "first\nlast\n");
}

TEST_F(wwwcli, web_server_failures_give_their_error_texts) {
  struct row {
    std::string answer;
    std::string error;
  };
  const row rows[] = {
      {"HTTP/1.1 404 Not Found\r\n\r\n", "Failure from web server \"127.0.0.1:PORT\": \"HTTP/1.1 404 Not Found\""},
      {"HTTP/1.1 301 Moved\r\n\r\n", "Failure from web server \"127.0.0.1:PORT\": \"HTTP/1.1 301 Moved\""},
      {"HTTP/1.1\r\n\r\n", "Failure from web server \"127.0.0.1:PORT\": \"HTTP/1.1\""},
      {"garbage\r\n", "Failure from web server \"127.0.0.1:PORT\": \"garbage\""},
      {"", "Failed to read status line"},
      {"HTTP/1.1 200 OK\r\nServer: x\r\n", "Failed to read headers"},
  };
  for (const row &r : rows) {
    meta_server meta(r.answer);
    std::string expect = r.error;
    const std::size_t at = expect.find("PORT");
    if (at != std::string::npos) expect.replace(at, 4, std::to_string(meta.port()));
    char buf[200];
    EXPECT_EQ(qx_httputil_get_page(buf, (meta.base() + "x").c_str(), sizeof buf), 0);
    EXPECT_EQ(std::string(buf), expect);
  }
  char buf[200];
  EXPECT_EQ(qx_httputil_get_page(buf, "no-such-host.invalid/x", sizeof buf), 0);
  EXPECT_STREQ(buf, "Unable to find host \"no-such-host.invalid\"!");
  // Error texts are cut to the buffer.
  char small[10];
  EXPECT_EQ(qx_httputil_get_page(small, "no-such-host.invalid/x", sizeof small), 0);
  EXPECT_STREQ(small, "Unable to");
}

// A server that stalls, trickles or streams: the whole fetch has one time-out (1 s here) and a
// byte bound, and passing either is the web server's failure, never a list.
TEST_F(wwwcli, a_stalling_trickling_or_streaming_server_fails_the_fetch_at_its_bounds) {
  const std::string game = "'127.0.0.1', 9, 'x', 'y', 1, 0, 2, 0, '" + std::string(60, 'c') + "'\n";
  struct bound_case {
    const char *name;
    std::string answer, line;
    int count, gap_ms;
    bool hold;
    const char *why;
  };
  const bound_case cases[] = {
      {"headers that never end", "HTTP/1.1 200 OK\r\nA: b\r\n", "", 0, 0, true, "answer too slow"},
      {"a header line every 50 ms", "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", 400, 50, false, "answer too slow"},
      {"a page that stops midway", ok_page(game), "", 0, 0, true, "answer too slow"},
      {"a list line every 5 ms", ok_page(""), game, 4000, 5, false, "answer too slow"},
      {"3000 list lines at once", ok_page(""), game, 3000, 0, false, "answer too long"},
  };
  for (const bound_case &c : cases) {
    SCOPED_TRACE(c.name);
    meta_server meta(c.answer, c.line, c.count, c.gap_ms, c.hold);
    std::snprintf(STARTUP_METASERVER, sizeof STARTUP_METASERVER, "%s", meta.base().c_str());
    int count = QX_WWWCLI_ROOM;
    testing::internal::CaptureStdout();
    const long long ms = elapsed_ms([&] { EXPECT_EQ(qx_wwwcli_get_games(games.data(), &count), 0); });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(qx_wwwcli_given_up(), 0);
    EXPECT_NE(log.find("Error: Failure from web server \"127.0.0.1:" + std::to_string(meta.port()) + "\": \"" + c.why),
              std::string::npos)
        << log;
    EXPECT_LT(ms, 2500);
  }
}

// The list dialog's poll is asked in every wait of the fetch and of the pings: Esc gives up.
TEST_F(wwwcli, the_poll_gives_the_fetch_and_the_pings_up) {
  QX_SOCK_TIMEOUT_MS = 5000;
  static std::atomic<int> asked;
  static std::atomic<int> esc_after;
  QX_WWWCLI_POLL = [] { return ++asked > esc_after ? 1 : 0; };
  // A silent server.
  meta_server silent("", true);
  std::snprintf(STARTUP_METASERVER, sizeof STARTUP_METASERVER, "%s", silent.base().c_str());
  asked = 0;
  esc_after = 10;
  int count = QX_WWWCLI_ROOM;
  testing::internal::CaptureStdout();
  long long ms = elapsed_ms([&] { EXPECT_EQ(qx_wwwcli_get_games(games.data(), &count), 0); });
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Error: Given up"), std::string::npos);
  EXPECT_EQ(qx_wwwcli_given_up(), 1);
  EXPECT_LT(ms, 1500);
  // A list of silent game servers: the pings stop at the poll's word.
  qx_sock_handle deaf{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::string body;
  for (int i = 0; i < 200; i++) body += "'127.0.0.1', " + std::to_string(port) + ", 'x', 'y', 1, 0, 2, 0, 'deaf'\n";
  meta_server meta(ok_page(body));
  std::snprintf(STARTUP_METASERVER, sizeof STARTUP_METASERVER, "%s", meta.base().c_str());
  asked = 0;
  esc_after = 1000000;
  count = QX_WWWCLI_ROOM;
  std::thread esc([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    esc_after = 0;
  });
  testing::internal::CaptureStdout();
  ms = elapsed_ms([&] { EXPECT_EQ(qx_wwwcli_get_games(games.data(), &count), 0); });
  testing::internal::GetCapturedStdout();
  esc.join();
  EXPECT_EQ(qx_wwwcli_given_up(), 1);
  EXPECT_EQ(count, 0);
  EXPECT_LT(ms, 1500);  // four waves of pings would take 3 s
  QX_WWWCLI_POLL = nullptr;
  for (int i = 0; i < 200 && qx_ping_workers() > 0; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(qx_ping_workers(), 0);
  qx_sock_close(&deaf);
}

// Twelve waves of silent servers take about 9 s: a reachable server listed last is still
// pinged, with its own bounded wait, and shows its time.
TEST_F(wwwcli, a_long_list_pings_every_entry_in_its_own_time) {
  relay_server live(2);
  qx_sock_handle deaf{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::vector<qx_wwwcli_game> list(12 * QX_PING_PARALLEL);
  for (auto &g : list) {
    g = qx_wwwcli_game{};
    std::snprintf(g.address, sizeof g.address, "127.0.0.1");
    g.port = port;
  }
  list.back().port = live.port();
  const long long ms = elapsed_ms([&] { EXPECT_EQ(qx_ping_all(list.data(), static_cast<int>(list.size())), 1); });
  EXPECT_GE(list.back().ping, 0);
  EXPECT_EQ(list.front().ping, -1);
  EXPECT_LT(ms, 12 * (QX_PING_MS + 250));
  for (int i = 0; i < 200 && qx_ping_workers() > 0; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  qx_sock_close(&deaf);
}

TEST_F(wwwcli, the_host_part_and_its_port) {
  struct row {
    const char *url, *host;
    int port;
  };
  const row rows[] = {{"example.org:8053/x/y", "example.org", 8053}, {"example.org/x", "example.org", 80},
                      {"example.org:0/", "example.org", 80},         {"example.org:70000/", "example.org", 80},
                      {"example.org:99999999999999/", "example.org", 80}, {"h", "h", 80}};
  for (const row &r : rows) {
    std::string host, part;
    int port = 0;
    qx_httputil_split_url(r.url, &host, &part, &port);
    EXPECT_EQ(host, r.host) << r.url;
    EXPECT_EQ(port, r.port) << r.url;
  }
}

TEST_F(wwwcli, url_parameters) {
  char out[32];
  qx_httputil_text_to_urlparam(out, "Ab9_ x\n\xff", sizeof out);
  EXPECT_STREQ(out, "Ab9%20%20x%A%FF");
  char small[6];
  qx_httputil_text_to_urlparam(small, "ab cd", sizeof small);
  EXPECT_STREQ(small, "ab%20");
  qx_httputil_text_to_urlparam(small, "abc d", sizeof small);
  EXPECT_STREQ(small, "abc");  // never half a code
}

TEST_F(wwwcli, list_lines_are_kept_marked_or_skipped) {
  const std::string page =
      "  \n\n  '127.0.0.1', 8035, 'a', 'b', 86400, 2, 6, 1, 'A fine game'\n"  // +
      "'10.0.0.1',1,'','',5,6,6,0,'full'\n"                                      // =
      "'1234567890123456'\n"                                                    // 18: skipped
      "'10.0.0.2, 1, '', '', 5, 1, 6, 0, 'open quote\n"                         // -
      "'10.0.0.3',9,'','',1,1,6,0,'it''s ok'\n"                                  // +
      "'12345678901234567890',9,'','',1,1,6,0,'long address'\n"                 // +
      "'10.0.0.4',70000,'','',1,1,6,0,'bad port'\n"                             // -
      "'10.0.0.5',0,'','',1,1,6,0,'port zero'\n"                                // -
      "'10.0.0.6',9,'','',99999999999999999999,99999999999,99999999999,1,'huge'\n"  // = (saturated)
      "'10.0.0.7', -9, '', '', 1, 1, 6, 0, 'signed'\n";                         // -
  std::string marks;
  const int n = qx_wwwcli_parse_page(page.c_str(), games.data(), QX_WWWCLI_ROOM, &marks);
  EXPECT_EQ(marks, "+=-++--=-");
  ASSERT_EQ(n, 3);
  EXPECT_STREQ(games[0].address, "127.0.0.1");
  EXPECT_EQ(games[0].port, 8035);
  EXPECT_EQ(games[0].uptime, 86400);
  EXPECT_EQ(games[0].password, 1);
  EXPECT_STREQ(games[0].label, "127.0.0.1 (2/6)");
  EXPECT_STREQ(games[0].comment, "A fine game");
  EXPECT_STREQ(games[1].comment, "it's ok");
  EXPECT_STREQ(games[2].address, "123456789012345");
  // The room bounds the list.
  std::string many;
  for (int i = 0; i < 1200; i++) many += "'10.0.0.1', 9, '', '', 1, 1, 6, 0, 'g" + std::to_string(i) + "'\n";
  EXPECT_EQ(qx_wwwcli_parse_page(many.c_str(), games.data(), QX_WWWCLI_ROOM, nullptr), 1000);
  EXPECT_EQ(qx_wwwcli_parse_page(many.c_str(), games.data(), 5, nullptr), 5);
}

TEST_F(wwwcli, pings_measure_reachable_servers_and_give_up_on_silent_ones_in_parallel) {
  relay_server live(2);
  EXPECT_GE(qx_ping_try_server("127.0.0.1", live.port()), 0);
  // A refused connection: -1.
  qx_sock_handle gone{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&gone, &port), 1);
  qx_sock_close(&gone);
  EXPECT_EQ(qx_ping_try_server("127.0.0.1", port), -1);
  // A hundred entries on a listener that never answers: all unreachable, in a few waves.
  qx_sock_handle deaf{-1};
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::vector<qx_wwwcli_game> list(100);
  for (auto &g : list) {
    g = qx_wwwcli_game{};
    std::snprintf(g.address, sizeof g.address, "127.0.0.1");
    g.port = port;
  }
  list[50].port = live.port();
  const long long ms = elapsed_ms([&] { qx_ping_all(list.data(), static_cast<int>(list.size())); });
  EXPECT_LT(ms, 3 * QX_PING_MS + 500);
  for (int i = 0; i < 100; i++)
    if (i != 50) {
      EXPECT_EQ(list[static_cast<std::size_t>(i)].ping, -1) << i;
    }
  EXPECT_GE(list[50].ping, 0);
  for (int i = 0; i < 200 && qx_ping_workers() > 0; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(qx_ping_workers(), 0);
  qx_sock_close(&deaf);
}

TEST_F(wwwcli, the_list_from_the_meta_server) {
  relay_server live(2);
  const std::string body = "'127.0.0.1', " + std::to_string(live.port()) +
                           ", 'a', 'b', 7300, 1, 2, 0, 'relay'\n'127.0.0.1', 9, '', '', 1, 2, 2, 0, 'full'\n";
  meta_server meta(ok_page(body));
  std::snprintf(STARTUP_METASERVER, sizeof STARTUP_METASERVER, "%s", meta.base().c_str());
  int count = QX_WWWCLI_ROOM;
  EXPECT_EQ(qx_wwwcli_get_games(games.data(), &count), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(games[0].port, live.port());
  EXPECT_GE(games[0].ping, 0);
  EXPECT_EQ(meta.request()[0],
            "GET http://" + meta.base() + "list.txt.php?protocol=1.0&game=ondrel&version=5.6.5 HTTP/1.1");
  // A failed fetch: an empty list.
  meta_server broken("HTTP/1.0 500 Oops\r\n\r\n");
  std::snprintf(STARTUP_METASERVER, sizeof STARTUP_METASERVER, "%s", broken.base().c_str());
  count = QX_WWWCLI_ROOM;
  EXPECT_EQ(qx_wwwcli_get_games(games.data(), &count), 0);
  EXPECT_EQ(count, 0);
}

}  // namespace
