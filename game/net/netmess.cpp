#include "game/net/netmess.h"

#include <cstdlib>
#include <cstring>

namespace {

// Each command word is the name of its code, and the table runs in the codes' order.
struct command {
  int code;
  const char *word;
};
#define QX_COMMAND(name) {QX_MSG_##name, #name}
constexpr command COMMANDS[] = {
    {QX_MSG_UNKNOWN, ""}, QX_COMMAND(OK), QX_COMMAND(ERR), QX_COMMAND(PING), QX_COMMAND(ECHO), QX_COMMAND(PROGRAM),
    QX_COMMAND(VERSION), QX_COMMAND(PASSWORD), QX_COMMAND(FREE), QX_COMMAND(TEAM), QX_COMMAND(READY),
    QX_COMMAND(START), QX_COMMAND(WAITING), QX_COMMAND(NEXT), QX_COMMAND(TEAMSTARTINFO), QX_COMMAND(WHO),
    QX_COMMAND(LOCAL), QX_COMMAND(NETWORK), QX_COMMAND(NOBODY), QX_COMMAND(SENDMAP), QX_COMMAND(RECVMAP),
    QX_COMMAND(SENDCONFIG), QX_COMMAND(RECVCONFIG), QX_COMMAND(CHATTALK), QX_COMMAND(CHATLISTEN), QX_COMMAND(QUIT)};
#undef QX_COMMAND

constexpr bool in_code_order() {
  int code = 0;
  for (const command &c : COMMANDS)
    if (c.code != code++) return false;
  return code == QX_MSG_CODES;
}
static_assert(in_code_order(), "one command word per message code, in the codes' order");

// The six white-space characters of the protocol; the locale plays no part.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char *skip_space(const char *p) {
  while (is_space(*p)) p++;
  return p;
}

bool is_clean(unsigned char c) { return c >= 32 && c <= 127 && c != '\'' && c != '"' && c != ','; }

// Reads one word from p: a quoted run up to the same quote (or the end of the text), or a bare
// run up to white space, a comma or the end; then skips the white space after it. With out
// set, the word is copied there (cleaned); its length is written to *len.
const char *read_word(const char *p, const char **start, std::size_t *len) {
  p = skip_space(p);
  if (*p == '\'' || *p == '"') {
    const char q = *p++;
    const char *end = std::strchr(p, q);
    *start = p;
    if (end == nullptr) {
      *len = std::strlen(p);
      return p + *len;
    }
    *len = static_cast<std::size_t>(end - p);
    return skip_space(end + 1);
  }
  *start = p;
  while (*p != '\0' && !is_space(*p) && *p != ',') p++;
  *len = static_cast<std::size_t>(p - *start);
  return skip_space(p);
}

char *copy_word(const char *start, std::size_t len) {
  char *w = static_cast<char *>(std::malloc(len + 1));
  if (w == nullptr) return nullptr;
  std::memcpy(w, start, len);
  w[len] = '\0';
  qx_netmess_cleanup_arg(w);
  return w;
}

int lookup(const char *start, std::size_t len) {
  char word[16];
  if (len == 0 || len >= sizeof word) return QX_MSG_UNKNOWN;
  std::memcpy(word, start, len);
  word[len] = '\0';
  qx_netmess_cleanup_arg(word);
  for (int code = 1; code < QX_MSG_CODES; code++)
    if (std::strcmp(word, COMMANDS[code].word) == 0) return code;
  return QX_MSG_UNKNOWN;
}

// Counts the arguments from p; with argv set, also copies them. Returns the count, or -1 when
// a copy could not be allocated.
int read_arguments(const char *p, char **argv) {
  int count = 0;
  const char *start;
  std::size_t len;
  for (;;) {
    p = read_word(p, &start, &len);
    if (argv) {
      argv[count] = copy_word(start, len);
      if (argv[count] == nullptr) return -1;
    }
    count++;
    if (*p != ',') return count;
    p = skip_space(p + 1);
  }
}

}  // namespace

void qx_netmess_cleanup_arg(char *text) {
  if (text == nullptr) return;
  for (; *text; text++)
    if (!is_clean(static_cast<unsigned char>(*text))) *text = ' ';
}

const char *qx_netmess_word(int code) { return code > 0 && code < QX_MSG_CODES ? COMMANDS[code].word : ""; }

qx_netmess *qx_netmess_read(const char *text) {
  qx_netmess *m = static_cast<qx_netmess *>(std::malloc(sizeof(qx_netmess)));
  if (m == nullptr) return nullptr;
  m->argc = 0;
  m->code = QX_MSG_UNKNOWN;
  m->argv = nullptr;
  const char *p = skip_space(text ? text : "");
  if (*p == ',') {
    p = skip_space(p + 1);  // no command word: the arguments start here
  } else {
    const char *start;
    std::size_t len;
    p = read_word(p, &start, &len);
    m->code = lookup(start, len);
  }
  if (*p == ',') return m;  // a separator before any argument: none
  const bool empty = *p == '\0';
  const int count = read_arguments(p, nullptr);
  if (count == 1 && empty) return m;
  m->argv = static_cast<char **>(std::calloc(static_cast<std::size_t>(count), sizeof(char *)));
  if (m->argv == nullptr) return m;
  m->argc = count;
  if (read_arguments(p, m->argv) < 0) {  // without memory: the code alone
    for (int i = 0; i < count; i++) std::free(m->argv[i]);
    std::free(m->argv);
    m->argv = nullptr;
    m->argc = 0;
  }
  return m;
}

void qx_netmess_free(qx_netmess *m) {
  if (m == nullptr) return;
  for (int i = 0; i < m->argc; i++) std::free(m->argv[i]);
  std::free(m->argv);
  std::free(m);
}
