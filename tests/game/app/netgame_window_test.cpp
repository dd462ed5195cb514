// Network games of real game processes, each in a private X server, through the test relay: two
// clients join, wait in the lobby, chat and play one battle in lock step; a client built with
// the plain passes drifts apart; a client that leaves mid-battle, a server that goes away in the
// lobby and Esc while connecting.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/net/sock.h"
#include "tests/support/game_server.h"
#include "tests/support/game_window.h"
#include "tests/support/meta_server.h"
#include "tests/support/relay_server.h"

namespace {

using namespace std::chrono_literals;

// One game process with its own X server and working directory.
struct client : qx_game_window {
  void TestBody() override {}
  void stop() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      qx_wait_child(pid, 5000);
      pid = -1;
    }
  }
  bool alive() { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }
};

// A 30-second battle: enough rounds for several checksums even when the sanitizers and a loaded
// machine slow both clients down.
const qx_netconf RULES{0, 8, 8, 8, 8, 8, 1, 0, 1, 1, 4};

bool network_dialog(const qx_shot &p) {
  return qx_game_window::button_at(p, 109, 32) && qx_game_window::quick_back(p) && !qx_game_window::main_menu(p);
}
// The lobby: Start now in the right column, row 5.
bool lobby(const qx_shot &p) { return qx_game_window::button_at(p, 161, 122) && qx_game_window::quick_back(p); }
bool error_box(const qx_shot &p) {
  const unsigned c = qx_menu_colour(17);
  return p.at(160, 180) == c && p.at(479, 299) == c && !qx_game_window::button_at(p, 109, 68);
}

template <class F>
bool within(int ms, F f) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (f()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

class netgame_window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("QX_BUILD_DIR") == nullptr) GTEST_SKIP() << "QX_BUILD_DIR is not set (ctest sets it)";
    qx_game_window::SetUpTestSuite();
    relay.set_rules(RULES);
  }
  void TearDown() override {
    for (auto &c : clients) c->stop();
  }
  client &add(const std::string &name, int port) {
    clients.push_back(std::make_unique<client>());
    client &c = *clients.back();
    c.SetUp();
    c.config("[MAIN]\nDUMMY = 5003000\nFULLSCREEN = 0\nTSL_ADVERTISING_SKIP = 1\nSERVER_ADDRESS = 127.0.0.1\n"
             "SERVER_PORT = " +
             std::to_string(port) + "\n[CONTROL_TYPE]\n0 = 1\n5 = 0\n[PLAYER_NAME]\n0 = " + name + "\n");
    return c;
  }
  // From the main menu through the network dialog's Start game.
  void join(client &c, std::vector<std::string> args = {"-silent", "-nojoy"}) {
    c.start(args);
    ASSERT_TRUE(c.screen_shows(qx_game_window::main_menu));
    c.key("Down");
    c.key("Return");
    ASSERT_TRUE(c.screen_shows(network_dialog));
    c.key("Return");
  }
  bool relay_saw(const std::string &line) {
    return within(20000, [&] {
      for (const std::string &l : relay.lines())
        if (l == line) return true;
      return false;
    });
  }
  // Two clients from the menus to the end of their battle; b gets the extra switches.
  void play_two(const std::vector<std::string> &b_args) {
    client &a = add("Alpha", relay.port());
    client &b = add("Beta", relay.port());
    join(a);
    ASSERT_TRUE(a.screen_shows(lobby));
    ASSERT_TRUE(relay_saw("0: READY"));
    // A chat line from the lobby: the edit below the chat box, then Enter.
    a.click(400, 331);
    a.type("hello");
    a.key("Return");
    ASSERT_TRUE(within(10000, [&] { return relay.chat() == std::vector<std::string>{"Alpha: hello"}; }));
    join(b, b_args);
    ASSERT_TRUE(within(30000, [&] { return relay.exchanges() > 0; })) << "the battle did not start";
    ASSERT_TRUE(within(120000, [&] { return relay.left() == 2; })) << "the battle did not end";
    // The first to end closes its connection; the other's battle ends with it, with no error box.
    for (client *c : {&a, &b}) EXPECT_TRUE(c->screen_shows(qx_game_window::scores_waiting)) << c->output();
  }
  relay_server relay{2};
  std::vector<std::unique_ptr<client>> clients;
};

TEST_F(netgame_window, two_clients_play_one_battle_in_lock_step) {
  play_two({"-silent", "-nojoy"});
  const auto sums = relay.checksums();
  int rounds = 0;
  for (const auto &e : sums) {
    SCOPED_TRACE("exchange " + std::to_string(e.first));
    ASSERT_EQ(e.second.size(), 2u);
    EXPECT_EQ(e.second.at(0), e.second.at(1));
    EXPECT_NE(e.second.at(0), 0);
    rounds++;
  }
  EXPECT_GE(rounds, 3) << "checksums of rounds 100, 200, 300 at least";
  std::printf("%d exchanges relayed, %d with checksums, all equal\n", relay.exchanges(), rounds);
  EXPECT_EQ(relay.teams().size(), 2u);
  // Both ended on the same round: the three score boxes read alike, pixel for pixel.
  qx_shot sa, sb;
  ASSERT_TRUE(clients[0]->shot(640, 480, &sa));
  ASSERT_TRUE(clients[1]->shot(640, 480, &sb));
  int differ = 0;
  for (int k = 0; k < 3; k++)
    for (int y = 406; y < 436; y++)
      for (int x = 162 + 106 * k; x < 262 + 106 * k; x++) differ += sa.at(x, y) != sb.at(x, y);
  EXPECT_EQ(differ, 0) << "the clients show different scores";
}

TEST_F(netgame_window, a_client_with_the_plain_passes_drifts_apart) {
  play_two({"-silent", "-nojoy", "-c"});
  int differ = 0, both = 0;
  for (const auto &e : relay.checksums()) {
    if (e.second.size() != 2) continue;
    both++;
    if (e.second.at(0) != e.second.at(1)) differ++;
  }
  EXPECT_GE(both, 3);
  EXPECT_GT(differ, 0) << "the checksums never parted";
  std::printf("%d of %d checksum rounds differ\n", differ, both);
}

TEST_F(netgame_window, a_client_leaving_mid_battle_ends_the_others_battle_with_its_box) {
  client &a = add("Alpha", relay.port());
  client &b = add("Beta", relay.port());
  join(a);
  ASSERT_TRUE(relay_saw("0: READY"));
  join(b);
  ASSERT_TRUE(within(30000, [&] { return relay.exchanges() > 100; }));
  b.stop();
  ASSERT_TRUE(a.screen_shows(error_box));
  EXPECT_TRUE(a.alive());
  a.key("Return");
  // The score screen follows; the game goes on.
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(a.alive());
}

TEST_F(netgame_window, a_server_closing_in_the_lobby_gives_its_box_and_esc_while_connecting_gives_up) {
  client &a = add("Alpha", relay.port());
  join(a);
  ASSERT_TRUE(a.screen_shows(lobby));
  relay.stop();
  std::this_thread::sleep_for(500ms);
  a.key("Escape");
  ASSERT_TRUE(a.screen_shows(error_box));
  a.key("Return");
  ASSERT_TRUE(a.screen_shows(network_dialog));
  a.stop();

  // A listener whose queue is full: the connect hangs, Esc gives up without a box.
  qx_sock_handle deaf{-1};
  int port = 0;
  ASSERT_EQ(qx_sock_listen(&deaf, &port), 1);
  std::vector<qx_sock_handle> queued(64);
  for (auto &q : queued) q = -1;
  for (auto &q : queued)
    if (!qx_sock_connect_within(&q, "127.0.0.1", port, 100)) break;
  client &c = add("Gamma", port);
  join(c);
  std::this_thread::sleep_for(1s);
  c.hold("Escape", 300);
  ASSERT_TRUE(c.screen_shows(network_dialog));
  EXPECT_FALSE(c.screen_shows(error_box, 1000));
  EXPECT_TRUE(c.alive());
  for (auto &q : queued) qx_sock_close(&q);
  qx_sock_close(&deaf);
}

// The internet list from the test meta-server: the relay's game is listed, Join now reaches it
// and the address and port are saved.
TEST_F(netgame_window, join_now_from_the_internet_list_reaches_the_relay) {
  meta_server meta("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n'127.0.0.1', " + std::to_string(relay.port()) +
                   ", 'x', 'y', 7300, 0, 2, 0, 'the relay'\n'127.0.0.1', 9, '', '', 1, 2, 2, 0, 'full'\n");
  client &a = add("Alpha", 9);
  a.start({"-silent", "-nojoy", "-metaserver", meta.base()});
  ASSERT_TRUE(a.screen_shows(qx_game_window::main_menu));
  a.key("Down");
  a.key("Return");
  ASSERT_TRUE(a.screen_shows(network_dialog));
  // Search for internet games: the big button in the last row.
  a.click(318, 403);
  const auto list = [](const qx_shot &p) { return qx_game_window::button_at(p, 161, 32) && !network_dialog(p); };
  ASSERT_TRUE(a.screen_shows(list));
  EXPECT_EQ(meta.requests(), 1);
  a.click(400, 115);  // Join now, the first entry selected
  ASSERT_TRUE(within(20000, [&] { return relay.teams().size() == 1; }));
  ASSERT_TRUE(a.screen_shows(lobby));
  ASSERT_TRUE(a.key_until("Escape", list));
  ASSERT_TRUE(a.key_until("Escape", network_dialog));
  ASSERT_TRUE(a.key_until("Escape", qx_game_window::main_menu));
  ASSERT_TRUE(a.key_until("Escape", qx_game_window::quit_question));
  a.key("Return");
  EXPECT_EQ(a.finish(), 0);
  const std::string saved = qx_read_file(a.dir.file("data/qxdos.cfg"));
  EXPECT_NE(saved.find("SERVER_PORT = " + std::to_string(relay.port())), std::string::npos) << saved;
  EXPECT_NE(saved.find("SERVER_ADDRESS = 127.0.0.1"), std::string::npos) << saved;
}

// The conversation of one client with a scripted server up to the map it receives; the step
// named `slow` gets `fault` instead of its answer.
std::vector<server_step> scripted_game(const std::string &slow, std::vector<server_action> fault) {
  std::string rules;
  for (const qx_option *o : QX_RULES) rules += std::to_string(RULES.*o->rule) + "\r\n";
  const std::vector<std::pair<std::string, std::vector<server_action>>> talk = {
      {"PING", {reply("OK")}},
      {"PROGRAM", {reply("OK")}},
      {"VERSION", {reply("OK")}},
      {"PASSWORD", {reply("OK")}},
      {"FREE", {reply("OK 1")}},
      {"TEAM", {reply("OK")}},
      {"SENDCONFIG", {recv_lines(QX_RULE_COUNT), reply("OK")}},
      {"SENDMAP", {recv_map(), reply("OK")}},
      {"READY", {reply("OK")}},
      {"WAITING", {reply("OK 0")}},
      {"READY", {reply("OK")}},
      {"WHO", {reply("LOCAL 0,1,'Alpha'")}},
      {"WHO", {reply("NETWORK 1,1,'Beta'")}},
      {"WHO", {reply("NOBODY")}},
      {"WHO", {reply("NOBODY")}},
      {"WHO", {reply("NOBODY")}},
      {"WHO", {reply("NOBODY")}},
      {"RECVCONFIG", {raw(rules), reply("OK")}},
      {"RECVMAP", {}},
  };
  std::vector<server_step> script;
  bool faulted = false;
  for (const auto &t : talk) {
    const bool here = !faulted && t.first == slow;
    script.push_back({"*", here ? fault : t.second});
    if (here) faulted = true;
    if (here) break;
  }
  return script;
}

// A map header announcing 2000 x 2000 cells, its body to come 64 bytes every 10 s.
std::vector<server_action> dripping_map() {
  std::string header(QX_MAP_HEADER_SIZE, '\0');
  const int32_t size = 2000 * 2000 / 4;
  const int16_t side = 2000;
  std::memcpy(&header[0], &size, 4);
  std::memcpy(&header[4], &side, 2);
  std::memcpy(&header[6], &side, 2);
  return {raw(header), raw(std::string(640, '\x01'), 64, 10000)};
}

bool server_saw(game_server &server, const std::string &word) {
  return within(60000, [&] {
    for (const std::string &l : server.lines())
      if (l.rfind(word, 0) == 0) return true;
    return false;
  });
}

// A server that never answers PING, or drips the map it announced: the game is never held. F10
// and the close button end it within moments (settings saved), Esc goes back to the network
// dialog without a box, and a record that misses its deadline gives the step's box.
TEST_F(netgame_window, a_slow_or_dripping_server_never_holds_the_game) {
  struct hold_case {
    const char *name;
    const char *slow;  // the step where the server stalls
    const char *way;   // F10, close or Esc
  };
  const hold_case cases[] = {
      {"silent at PING, F10", "PING", "F10"},
      {"silent at PING, Esc", "PING", "Esc"},
      {"dripping map, F10", "RECVMAP", "F10"},
      {"dripping map, close button", "RECVMAP", "close"},
      {"dripping map, Esc", "RECVMAP", "Esc"},
  };
  for (const hold_case &c : cases) {
    SCOPED_TRACE(c.name);
    game_server server(scripted_game(c.slow, std::string(c.slow) == "PING" ? std::vector<server_action>{silence()}
                                                                             : dripping_map()));
    client &a = add("Alpha", server.port());
    join(a);
    ASSERT_TRUE(server_saw(server, c.slow));
    std::this_thread::sleep_for(1s);
    const auto t0 = std::chrono::steady_clock::now();
    if (std::string(c.way) == "Esc") {
      a.key("Escape");
      ASSERT_TRUE(a.screen_shows(network_dialog));
      std::printf("%s: network dialog %lld ms after the key\n", c.name,
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - t0)
                                             .count()));
      EXPECT_FALSE(a.screen_shows(error_box, 1000));
      EXPECT_TRUE(a.screen_shows(network_dialog));
      a.stop();
      continue;
    }
    if (std::string(c.way) == "F10")
      a.hold("F10", 200);
    else
      ASSERT_EQ(a.tool({a.build + "/tests/qx_xwin", "close", a.window}), 0);
    EXPECT_EQ(a.finish(20000), 0) << a.output();
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: the game ended %lld ms after the key\n", c.name, ms);
    EXPECT_LT(ms, 5000);
    // Every setting is written at exit.
    EXPECT_NE(qx_read_file(a.dir.file("data/qxdos.cfg")).find("ROUNDS_PER_SEC_LIMIT"), std::string::npos);
  }
}

// The rules' eleven lines a line every 2 s, each well inside its 15 s: the record as a whole
// misses its deadline and the step's box comes.
TEST_F(netgame_window, rules_dripping_past_their_deadline_give_the_steps_box) {
  std::vector<server_action> drip_rules;
  for (const qx_option *o : QX_RULES)
    drip_rules.insert(drip_rules.end(), {pause_ms(2000), reply(std::to_string(RULES.*o->rule))});
  drip_rules.push_back(reply("OK"));
  game_server server(scripted_game("RECVCONFIG", drip_rules));
  client &a = add("Alpha", server.port());
  join(a);
  ASSERT_TRUE(server_saw(server, "RECVCONFIG"));
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(a.screen_shows(error_box, 40000));
  const long long ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  std::printf("the rules' box came %lld ms after RECVCONFIG\n", ms);
  EXPECT_LT(ms, 21000);  // the 11 lines would take 22 s
  EXPECT_TRUE(a.alive());
}

// A meta-server that trickles header lines, one every 50 ms without end: Esc during the fetch
// goes back to the network dialog, F10 ends the game, and left alone the fetch ends at its
// deadline in the web server's failure, with the empty list.
TEST_F(netgame_window, a_trickling_meta_server_never_holds_the_game) {
  const auto list = [](const qx_shot &p) { return qx_game_window::button_at(p, 161, 32) && !network_dialog(p); };
  for (const char *way : {"Esc", "F10", "wait"}) {
    SCOPED_TRACE(way);
    meta_server meta("HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", 2000, 50);
    client &a = add("Alpha", 9);
    a.start({"-silent", "-nojoy", "-metaserver", meta.base()});
    ASSERT_TRUE(a.screen_shows(qx_game_window::main_menu));
    a.key("Down");
    a.key("Return");
    ASSERT_TRUE(a.screen_shows(network_dialog));
    a.click(318, 403);  // Search for internet games
    ASSERT_TRUE(within(10000, [&] { return meta.requests() == 1; }));
    std::this_thread::sleep_for(1s);
    const auto t0 = std::chrono::steady_clock::now();
    const auto since = [&] {
      return static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
    };
    if (std::string(way) == "Esc") {
      a.key("Escape");
      ASSERT_TRUE(a.screen_shows(network_dialog));
      std::printf("trickling meta-server, Esc: network dialog %lld ms after the key\n", since());
      EXPECT_FALSE(a.screen_shows(list, 1000));
    } else if (std::string(way) == "F10") {
      a.hold("F10", 200);
      EXPECT_EQ(a.finish(20000), 0);
      std::printf("trickling meta-server, F10: the game ended %lld ms after the key\n", since());
      EXPECT_LT(since(), 5000);
    } else {
      ASSERT_TRUE(a.screen_shows(list, 40000));
      std::printf("trickling meta-server: the list came %lld ms after the fetch began\n", since() + 1000);
      EXPECT_NE(a.output().find("Error: Failure from web server"), std::string::npos) << a.output();
    }
    a.stop();
  }
}

}  // namespace
