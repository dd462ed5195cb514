#include "game/net/lobbyrec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(chat, a_full_log_drops_its_oldest_entry_and_texts_are_cut) {
  qx_chat chat;
  qx_chat_reset(&chat);
  for (int i = 0; i < 21; i++) qx_chat_push(&chat, "author of fifteen", ("line " + std::to_string(i)).c_str());
  ASSERT_EQ(chat.count, 20);
  qx_chat_entry e;
  ASSERT_EQ(qx_chat_get(&chat, &e, 0), 1);
  EXPECT_STREQ(e.text, "line 1");
  EXPECT_STREQ(e.author, "author of ");
  ASSERT_EQ(qx_chat_get(&chat, &e, 19), 1);
  EXPECT_STREQ(e.text, "line 20");
  EXPECT_EQ(qx_chat_get(&chat, &e, 20), 0);
  EXPECT_STREQ(e.text, "");
  EXPECT_STREQ(e.author, "");
  EXPECT_EQ(qx_chat_get(&chat, &e, -1), 0);
  const std::string long_text(200, 't');
  qx_chat_push(&chat, nullptr, long_text.c_str());
  ASSERT_EQ(qx_chat_get(&chat, &e, 19), 1);
  EXPECT_EQ(std::string(e.text), long_text.substr(0, 80));
  EXPECT_STREQ(e.author, "");
}

TEST(chat, pop_takes_the_oldest_until_the_log_is_empty) {
  qx_chat chat;
  qx_chat_reset(&chat);
  qx_chat_push(&chat, "a", "first");
  qx_chat_push(&chat, "b", "second");
  qx_chat_entry e;
  EXPECT_EQ(qx_chat_pop(&chat, &e), 1);
  EXPECT_STREQ(e.text, "first");
  EXPECT_EQ(qx_chat_pop(&chat, &e), 1);
  EXPECT_STREQ(e.author, "b");
  EXPECT_EQ(qx_chat_pop(&chat, &e), 0);
  EXPECT_STREQ(e.author, "");
  EXPECT_EQ(chat.count, 0);
}

TEST(teamstartinfo, reset_clears_every_field) {
  qx_teamstartinfo t{3, 1, "name"};
  qx_teamstartinfo_reset(&t);
  EXPECT_EQ(t.first, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_STREQ(t.name, "");
}

}  // namespace
