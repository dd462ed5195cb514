// Every judgement of a reply line, on any line of up to 999 bytes.
#include <cstdint>
#include <cstring>

#include "game/net/protocol.h"
#include "tests/game/net/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string line = fuzz_text(data, size, 999);
  const char *reply = line.c_str();
  const int ok = qx_protocol_judge_ok(reply);
  FUZZ_CHECK(ok == 0 || ok == 1);

  int n = 12345;
  const int counted = qx_protocol_judge_count(reply, &n);
  FUZZ_CHECK(counted || n == 12345);
  FUZZ_CHECK(!(ok && counted));

  qx_network_team_info team;
  std::memset(&team, 0x7f, sizeof team);
  const int who = qx_protocol_judge_who(reply, &team);
  FUZZ_CHECK(team.active == 0 || team.active == 1);
  FUZZ_CHECK(team.network == 0 || team.network == 1);
  FUZZ_CHECK(strnlen(team.name, sizeof team.name) < sizeof team.name);
  FUZZ_CHECK(fuzz_clean(team.name));
  FUZZ_CHECK(team.active || (team.slot == -1 && team.name[0] == '\0'));
  FUZZ_CHECK(!team.active || who);

  qx_teamstartinfo info;
  std::memset(&info, 0x7f, sizeof info);
  const int started = qx_protocol_judge_teamstartinfo(reply, &info);
  FUZZ_CHECK(strnlen(info.name, sizeof info.name) < sizeof info.name);
  FUZZ_CHECK(fuzz_clean(info.name));
  FUZZ_CHECK(started || (info.first == 0 && info.second == 0 && info.name[0] == '\0'));

  // A chat log of any fill takes at most one more line and never overflows.
  qx_chat chat;
  qx_chat_reset(&chat);
  const int fill = size > 0 ? data[0] % (QX_CHAT_ENTRIES + 1) : 0;
  for (int i = 0; i < fill; i++) qx_chat_push(&chat, "a", "b");
  const int listened = qx_protocol_judge_chat(reply, &chat);
  const int grown = fill < QX_CHAT_ENTRIES ? fill + 1 : QX_CHAT_ENTRIES;
  FUZZ_CHECK(chat.count == fill || (listened && chat.count == grown));
  for (int i = 0; i < chat.count; i++) {
    FUZZ_CHECK(strnlen(chat.entry[i].author, sizeof chat.entry[i].author) < sizeof chat.entry[i].author);
    FUZZ_CHECK(strnlen(chat.entry[i].text, sizeof chat.entry[i].text) < sizeof chat.entry[i].text);
    FUZZ_CHECK(fuzz_clean(chat.entry[i].author) && fuzz_clean(chat.entry[i].text));
  }
  return 0;
}
