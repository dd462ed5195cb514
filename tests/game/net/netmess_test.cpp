#include "game/net/netmess.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/cmdline.h"

namespace {

struct parse_case {
  std::string line;
  int code;
  std::vector<std::string> args;
};

TEST(netmess_read, lines_parse_to_a_code_and_cleaned_arguments) {
  const parse_case cases[] = {
      {"OK", QX_MSG_OK, {}},
      {"  OK \t", QX_MSG_OK, {}},
      {"OK 3", QX_MSG_OK, {"3"}},
      {"OK 1,0,'Red'", QX_MSG_OK, {"1", "0", "Red"}},
      {"LOCAL 2 , 1 , \"Blue team\"  ", QX_MSG_LOCAL, {"2", "1", "Blue team"}},
      {"ok", QX_MSG_UNKNOWN, {}},
      {"ERR", QX_MSG_ERR, {}},
      {"ERR 'no such team'", QX_MSG_ERR, {"no such team"}},
      {"OK a,,b", QX_MSG_OK, {"a", "", "b"}},
      {"OK 'a,b'", QX_MSG_OK, {"a b"}},
      {"OK \"it's\"", QX_MSG_OK, {"it s"}},
      {"OK 'unclosed", QX_MSG_OK, {"unclosed"}},
      {"OK , 3", QX_MSG_OK, {}},
      {"OK,3", QX_MSG_OK, {}},
      {",5", QX_MSG_UNKNOWN, {"5"}},
      {", ,5", QX_MSG_UNKNOWN, {}},
      {"OK a\xc8z", QX_MSG_OK, {"a z"}},
      {"OK a b", QX_MSG_OK, {"a"}},
      {"OK ''", QX_MSG_OK, {""}},
      {"OK 'x'y,z", QX_MSG_OK, {"x"}},
      {"'OK' 1", QX_MSG_OK, {"1"}},
      {"QUIT", QX_MSG_QUIT, {}},
      {"CHATLISTEN", QX_MSG_CHATLISTEN, {}},
      {"TEAMSTARTINFO 4", QX_MSG_TEAMSTARTINFO, {"4"}},
      {"OKAY", QX_MSG_UNKNOWN, {}},
      {"", QX_MSG_UNKNOWN, {}},
      {"\r\n\v\f", QX_MSG_UNKNOWN, {}},
      {"OK\x7f 1", QX_MSG_UNKNOWN, {"1"}},
      {"OK \x01,\x7f", QX_MSG_OK, {" ", "\x7f"}},
  };
  for (const parse_case &c : cases) {
    SCOPED_TRACE(c.line);
    qx_netmess_ptr m(qx_netmess_read(c.line.c_str()));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, c.code);
    ASSERT_EQ(m->argc, static_cast<int>(c.args.size()));
    EXPECT_EQ(m->argv == nullptr, c.args.empty());
    for (int i = 0; i < m->argc; i++) EXPECT_EQ(m->argv[i], c.args[static_cast<std::size_t>(i)]);
  }
}

TEST(netmess_read, every_command_word_has_its_code_and_null_reads_as_empty) {
  for (int code = 1; code < QX_MSG_CODES; code++) {
    qx_netmess_ptr m(qx_netmess_read(qx_netmess_word(code)));
    EXPECT_EQ(m->code, code) << qx_netmess_word(code);
  }
  EXPECT_STREQ(qx_netmess_word(0), "");
  EXPECT_STREQ(qx_netmess_word(QX_MSG_CODES), "");
  qx_netmess_ptr m(qx_netmess_read(nullptr));
  EXPECT_EQ(m->code, 0);
  EXPECT_EQ(m->argc, 0);
  qx_netmess_free(nullptr);
}

TEST(netmess_cleanup, quotes_commas_and_bytes_outside_printable_ascii_become_blanks) {
  char text[] = "A,b'c\"d\x80\x1f\x7f~ e";
  qx_netmess_cleanup_arg(text);
  EXPECT_STREQ(text, "A b c d  \x7f~ e");
  qx_netmess_cleanup_arg(nullptr);
}

TEST(reply_numbers, read_like_atoi_and_saturate) {
  const std::pair<const char *, int> cases[] = {
      {"42", 42},          {"  -17x", -17},   {"+8", 8},           {"\t\r\n\v\f 5", 5},
      {"", 0},             {"abc", 0},        {"- 3", 0},          {"2147483647", INT_MAX},
      {"2147483648", INT_MAX}, {"99999999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN}, {"-999999999999999999999", INT_MIN}, {"007", 7},
  };
  for (const auto &c : cases) EXPECT_EQ(qx_atoi_saturated(c.first), c.second) << c.first;
  EXPECT_EQ(qx_atoi_saturated(nullptr), 0);
}

}  // namespace
