// The texts of the lobby and of the internet list, and the network dialog's port.
#include <gtest/gtest.h>

#include <string>

#include "game/lang/lang.h"
#include "game/menu/lobby.h"
#include "game/menu/netgame.h"
#include "game/menu/wwwfind.h"
#include "game/net/keepalive.h"

namespace {

struct netgame_texts : testing::Test {
  void SetUp() override {
    qx_lang_init();
    qx_connect_data_reset(&GLOBAL_CONNECT_DATA, nullptr);
  }
  char waiting[200], teams[1200], chat[4000];
  int texts() { return qx_lobby_texts(waiting, sizeof waiting, teams, sizeof teams, chat, sizeof chat); }
};

TEST_F(netgame_texts, lobby_waiting_message_team_lines_and_chat) {
  qx_connect_data &d = GLOBAL_CONNECT_DATA;
  d.waiting = 2;
  d.team[0] = {3, 1, "Ann"};
  d.team[1] = {0, 0, "Bob"};
  d.team[2] = {1, 0, "Cid"};
  qx_chat_push(&d.chat, "Ann", "hello");
  qx_chat_push(&d.chat, "Cid", "hi");
  EXPECT_EQ(texts(), 2);
  EXPECT_STREQ(waiting, "Waiting for 2 team(s)");
  EXPECT_STREQ(teams, "1 * Ann\n3 - Cid\n");
  EXPECT_STREQ(chat, "Ann: hello\nCid: hi\n");
  // A full chat log fits its text: lines that would pass 3999 characters are left out.
  for (int i = 0; i < QX_CHAT_ENTRIES; i++) qx_chat_push(&d.chat, "Author1234", std::string(80, 'x').c_str());
  texts();
  EXPECT_LE(std::string(chat).size(), 3999u);
  char small[30];
  qx_lobby_texts(waiting, sizeof waiting, teams, sizeof teams, small, sizeof small);
  EXPECT_STREQ(small, "");
}

TEST_F(netgame_texts, list_details_and_the_port_text) {
  struct row {
    int seconds;
    const char *text;
  };
  const row rows[] = {{86400, "Uptime: 1 day"}, {172800, "Uptime: 2 days"}, {7300, "Uptime: 2 h"},
                      {3600, "Uptime: 1 h"},    {59, "Uptime: 59 sec"},   {60, "Uptime: 1 min"},
                      {0, "Uptime: 0 sec"},     {2147483647, "Uptime: 24855 days"}};
  for (const row &r : rows) {
    char out[50];
    qx_wwwfind_uptime_text(out, sizeof out, r.seconds);
    EXPECT_STREQ(out, r.text) << r.seconds;
  }
  char out[50];
  qx_wwwfind_ping_text(out, sizeof out, -1);
  EXPECT_STREQ(out, "Unreachable");
  qx_wwwfind_ping_text(out, sizeof out, 50);
  EXPECT_STREQ(out, "Ping: 50 ms");
  EXPECT_EQ(qx_netgame_read_port("8035"), 8035);
  EXPECT_EQ(qx_netgame_read_port("abc"), 0);
  EXPECT_EQ(qx_netgame_read_port("99999999999999999"), 2147483647);
}

}  // namespace
