// Protocol messages: a command word, then comma-separated arguments, bare or quoted.
#pragma once
#include <cstdint>
#include <memory>

// Command codes; any other word, or none, is QX_MSG_UNKNOWN.
enum {
  QX_MSG_UNKNOWN = 0,
  QX_MSG_OK,
  QX_MSG_ERR,
  QX_MSG_PING,
  QX_MSG_ECHO,
  QX_MSG_PROGRAM,
  QX_MSG_VERSION,
  QX_MSG_PASSWORD,
  QX_MSG_FREE,
  QX_MSG_TEAM,
  QX_MSG_READY,
  QX_MSG_START,
  QX_MSG_WAITING,
  QX_MSG_NEXT,
  QX_MSG_TEAMSTARTINFO,
  QX_MSG_WHO,
  QX_MSG_LOCAL,
  QX_MSG_NETWORK,
  QX_MSG_NOBODY,
  QX_MSG_SENDMAP,
  QX_MSG_RECVMAP,
  QX_MSG_SENDCONFIG,
  QX_MSG_RECVCONFIG,
  QX_MSG_CHATTALK,
  QX_MSG_CHATLISTEN,
  QX_MSG_QUIT,
  QX_MSG_CODES
};

struct qx_netmess {
  int32_t argc;
  int32_t code;
  char **argv;  // argc texts, null when argc is 0
};

// A new message parsed from text (null text reads as empty); null only without memory.
// Every argument has its bytes outside 32..127, quotes and commas replaced by blanks.
qx_netmess *qx_netmess_read(const char *text);
void qx_netmess_free(qx_netmess *m);
// The same replacement, in place: a cleaned text can never end its quotes or add an argument.
void qx_netmess_cleanup_arg(char *text);
// The command word of a code ("" for unknown codes).
const char *qx_netmess_word(int code);

struct qx_netmess_deleter {
  void operator()(qx_netmess *m) const { qx_netmess_free(m); }
};
using qx_netmess_ptr = std::unique_ptr<qx_netmess, qx_netmess_deleter>;
