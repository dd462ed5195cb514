// The lobby's records: one team start info line per slot, and the chat log.
#pragma once
#include <cstdint>

constexpr int QX_TEAMSTART_NAME_LEN = 10;
constexpr int QX_CHAT_AUTHOR_LEN = 10;
constexpr int QX_CHAT_TEXT_LEN = 80;
constexpr int QX_CHAT_ENTRIES = 20;

struct qx_teamstartinfo {
  int32_t first;   // 0: the line is not shown
  int32_t second;  // nonzero shown as "*", zero as "-"
  char name[QX_TEAMSTART_NAME_LEN + 1];
};

struct qx_chat_entry {
  char author[QX_CHAT_AUTHOR_LEN + 1];
  char text[QX_CHAT_TEXT_LEN + 1];
};

// Oldest first.
struct qx_chat {
  int32_t count;
  qx_chat_entry entry[QX_CHAT_ENTRIES];
};

void qx_teamstartinfo_reset(qx_teamstartinfo *t);
// Appends an entry (author cut at 10, text at 80 characters); a full log drops its oldest.
void qx_chat_push(qx_chat *c, const char *author, const char *text);
// Moves the oldest entry out; 0 (and a cleared entry) when the log is empty.
int qx_chat_pop(qx_chat *c, qx_chat_entry *out);
// Copies entry index (0 the oldest); 0 (and a cleared entry) outside the log.
int qx_chat_get(const qx_chat *c, qx_chat_entry *out, int index);
void qx_chat_reset(qx_chat *c);
// Copies the first size - 1 characters of text and terminates (null text gives "").
void qx_copy_text(char *to, int size, const char *text);
