#include "game/net/lobbyrec.h"

#include <cstring>

void qx_copy_text(char *to, int size, const char *text) {
  if (size <= 0) return;
  std::size_t n = text ? strnlen(text, static_cast<std::size_t>(size - 1)) : 0;
  if (n) std::memcpy(to, text, n);
  to[n] = '\0';
}

void qx_teamstartinfo_reset(qx_teamstartinfo *t) { std::memset(t, 0, sizeof *t); }

void qx_chat_reset(qx_chat *c) { std::memset(c, 0, sizeof *c); }

int qx_chat_pop(qx_chat *c, qx_chat_entry *out) {
  std::memset(out, 0, sizeof *out);
  if (c->count <= 0) return 0;
  if (c->count > QX_CHAT_ENTRIES) c->count = QX_CHAT_ENTRIES;
  *out = c->entry[0];
  std::memmove(&c->entry[0], &c->entry[1], sizeof(qx_chat_entry) * static_cast<std::size_t>(c->count - 1));
  c->count--;
  std::memset(&c->entry[c->count], 0, sizeof(qx_chat_entry));
  return 1;
}

int qx_chat_get(const qx_chat *c, qx_chat_entry *out, int index) {
  std::memset(out, 0, sizeof *out);
  if (index < 0 || index >= c->count || index >= QX_CHAT_ENTRIES) return 0;
  *out = c->entry[index];
  return 1;
}

void qx_chat_push(qx_chat *c, const char *author, const char *text) {
  qx_chat_entry scratch;
  if (c->count < 0) c->count = 0;
  while (c->count >= QX_CHAT_ENTRIES) qx_chat_pop(c, &scratch);
  qx_chat_entry &e = c->entry[c->count];
  qx_copy_text(e.author, sizeof e.author, author);
  qx_copy_text(e.text, sizeof e.text, text);
  c->count++;
}
