#include "game/net/protocol.h"

#include <cstdio>
#include <cstring>

#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/net/netconf.h"
#include "game/net/netmap.h"
#include "game/net/netmess.h"

namespace {

// Longest text argument: the line keeps its closing quote within the 999 characters.
constexpr int TEXT_ARG_MAX = 900;

// "WORD 'text'" with the text cleaned; into a line buffer.
void quoted_line(char *line, const char *word, const char *text) {
  char arg[TEXT_ARG_MAX + 1];
  std::snprintf(arg, sizeof arg, "%s", text ? text : "");
  qx_netmess_cleanup_arg(arg);
  std::snprintf(line, QX_SOCK_LINE_SIZE, "%s '%s'", word, arg);
}

// One reply line within one time-out; 0 when none came or the handle closed.
int recv_reply(qx_sock_handle *sock, char *line) { return sock->load() >= 0 && qx_sock_recv_str(sock, line); }

int send_word(qx_sock_handle *sock, int code) {
  return sock->load() >= 0 && qx_sock_send_str(sock, qx_netmess_word(code));
}

int reply_ok(qx_sock_handle *sock) {
  char line[QX_SOCK_LINE_SIZE];
  return recv_reply(sock, line) && qx_protocol_judge_ok(line);
}

int word_request(qx_sock_handle *sock, int code) { return send_word(sock, code) && reply_ok(sock); }

int text_request(qx_sock_handle *sock, int code, const char *text) {
  if (sock->load() < 0) return 0;
  char line[QX_SOCK_LINE_SIZE];
  quoted_line(line, qx_netmess_word(code), text);
  return qx_sock_send_str(sock, line) && reply_ok(sock);
}

int number_request(qx_sock_handle *sock, int code, int i, char *reply) {
  if (sock->load() < 0) return 0;
  char line[QX_SOCK_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s %d", qx_netmess_word(code), i);
  return qx_sock_send_str(sock, line) && recv_reply(sock, reply);
}

void reset_team(qx_network_team_info *team) {
  team->active = 0;
  team->network = 0;
  team->slot = -1;
  team->name[0] = '\0';
}

int arg_count(const qx_netmess_ptr &m, int code) { return m && m->code == code ? m->argc : -1; }

}  // namespace

int qx_protocol_judge_ok(const char *reply) {
  qx_netmess_ptr m(qx_netmess_read(reply));
  return arg_count(m, QX_MSG_OK) == 0;
}

int qx_protocol_judge_count(const char *reply, int *n) {
  qx_netmess_ptr m(qx_netmess_read(reply));
  if (arg_count(m, QX_MSG_OK) != 1) return 0;
  *n = qx_atoi_saturated(m->argv[0]);
  return 1;
}

int qx_protocol_judge_who(const char *reply, qx_network_team_info *team) {
  reset_team(team);
  qx_netmess_ptr m(qx_netmess_read(reply));
  if (!m) return 0;
  if (m->code == QX_MSG_NOBODY) return m->argc == 0;
  if (m->code != QX_MSG_LOCAL && m->code != QX_MSG_NETWORK) return 0;
  if (m->code == QX_MSG_NETWORK) team->network = 1;
  if (m->argc != 3) return 0;
  team->active = 1;
  team->slot = qx_atoi_saturated(m->argv[0]);
  team->control_type = qx_atoi_saturated(m->argv[1]);
  qx_copy_text(team->name, sizeof team->name, m->argv[2]);
  return 1;
}

int qx_protocol_judge_teamstartinfo(const char *reply, qx_teamstartinfo *info) {
  qx_teamstartinfo_reset(info);
  qx_netmess_ptr m(qx_netmess_read(reply));
  if (arg_count(m, QX_MSG_OK) != 3) return 0;
  info->first = qx_atoi_saturated(m->argv[0]);
  info->second = qx_atoi_saturated(m->argv[1]);
  qx_copy_text(info->name, sizeof info->name, m->argv[2]);
  return 1;
}

int qx_protocol_judge_chat(const char *reply, qx_chat *chat) {
  qx_netmess_ptr m(qx_netmess_read(reply));
  const int argc = arg_count(m, QX_MSG_OK);
  if (argc == 2) qx_chat_push(chat, m->argv[0], m->argv[1]);
  return argc == 0 || argc == 2;
}

int qx_protocol_do_ping(qx_sock_handle *sock) { return word_request(sock, QX_MSG_PING); }

int qx_protocol_tell_program(qx_sock_handle *sock, const char *name) { return text_request(sock, QX_MSG_PROGRAM, name); }

int qx_protocol_tell_version(qx_sock_handle *sock, const char *version) {
  return text_request(sock, QX_MSG_VERSION, version);
}

int qx_protocol_tell_password(qx_sock_handle *sock, const char *password) {
  return text_request(sock, QX_MSG_PASSWORD, password);
}

int qx_protocol_ask_free_teams(qx_sock_handle *sock, int *n) {
  *n = 0;
  char line[QX_SOCK_LINE_SIZE];
  return send_word(sock, QX_MSG_FREE) && recv_reply(sock, line) && qx_protocol_judge_count(line, n);
}

int qx_protocol_reserve_team(qx_sock_handle *sock, int slot, int control_type, const char *name) {
  if (sock->load() < 0) return 0;
  char arg[TEXT_ARG_MAX + 1];
  std::snprintf(arg, sizeof arg, "%s", name ? name : "");
  qx_netmess_cleanup_arg(arg);
  char line[QX_SOCK_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s %d,%d,'%s'", qx_netmess_word(QX_MSG_TEAM), slot, control_type, arg);
  return qx_sock_send_str(sock, line) && reply_ok(sock);
}

int qx_protocol_ask_who(qx_sock_handle *sock, int i, qx_network_team_info *team) {
  reset_team(team);
  char reply[QX_SOCK_LINE_SIZE];
  return number_request(sock, QX_MSG_WHO, i, reply) && qx_protocol_judge_who(reply, team);
}

int qx_protocol_send_map(qx_sock_handle *sock, const qx_map_raw *map) {
  return map != nullptr && send_word(sock, QX_MSG_SENDMAP) && qx_netmap_send(sock, map) && reply_ok(sock);
}

int qx_protocol_recv_map(qx_sock_handle *sock, qx_map_raw **map) {
  return send_word(sock, QX_MSG_RECVMAP) && qx_netmap_recv(sock, map) && reply_ok(sock);
}

int qx_protocol_send_config(qx_sock_handle *sock) {
  const qx_netconf rules = QX_CONFIG_CURRENT_RULES;
  return send_word(sock, QX_MSG_SENDCONFIG) && qx_netconf_send(sock, &rules) && reply_ok(sock);
}

int qx_protocol_recv_config(qx_sock_handle *sock) {
  qx_netconf rules;
  if (!send_word(sock, QX_MSG_RECVCONFIG) || !qx_netconf_recv(sock, &rules) || !reply_ok(sock)) return 0;
  QX_CONFIG_CURRENT_RULES = rules;
  return 1;
}

int qx_protocol_i_am_ready(qx_sock_handle *sock) { return word_request(sock, QX_MSG_READY); }

int qx_protocol_waiting(qx_sock_handle *sock, int *n) {
  char line[QX_SOCK_LINE_SIZE];
  return send_word(sock, QX_MSG_WAITING) && recv_reply(sock, line) && qx_protocol_judge_count(line, n);
}

int qx_protocol_force_start(qx_sock_handle *sock) { return word_request(sock, QX_MSG_START); }

int qx_protocol_next(qx_sock_handle *sock) { return word_request(sock, QX_MSG_NEXT); }

int qx_protocol_ask_teamstartinfo(qx_sock_handle *sock, int i, qx_teamstartinfo *info) {
  qx_teamstartinfo_reset(info);
  char reply[QX_SOCK_LINE_SIZE];
  return number_request(sock, QX_MSG_TEAMSTARTINFO, i, reply) && qx_protocol_judge_teamstartinfo(reply, info);
}

int qx_protocol_chat_talk(qx_sock_handle *sock, const char *text) { return text_request(sock, QX_MSG_CHATTALK, text); }

int qx_protocol_chat_listen(qx_sock_handle *sock, qx_chat *chat) {
  char line[QX_SOCK_LINE_SIZE];
  return send_word(sock, QX_MSG_CHATLISTEN) && recv_reply(sock, line) && qx_protocol_judge_chat(line, chat);
}

int qx_protocol_quit(qx_sock_handle *sock) {
  qx_sock_send_str(sock, qx_netmess_word(QX_MSG_QUIT));
  return 0;
}
