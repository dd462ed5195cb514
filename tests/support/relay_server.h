// A relay game server for the network tests: listens on 127.0.0.1 at a port the system picks
// and runs whole games for any number of clients. It takes reservations (up to `teams`), the
// first client's rules and map, runs the lobby (WAITING, TEAMSTARTINFO, chat, START, NEXT),
// answers WHO with every client's own teams as LOCAL and the others' as NETWORK, hands out the
// rules and map, then relays key records: each exchange waits for one record of every playing
// client and sends all of them the merged keys. The checksums each client sent are kept. When
// a client leaves the battle, the others' connections are closed.
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/core/config.h"
#include "game/data/map.h"
#include "game/net/netconf.h"
#include "game/net/netkey.h"
#include "game/net/netmess.h"
#include "game/net/sock.h"

class relay_server {
 public:
  // A team's index in team_list_ is its number in TEAMSTARTINFO and WHO requests and its key slot
  // in the battle records; owner is a client id.
  struct team {
    int owner, ct;
    std::string name;
  };

  explicit relay_server(int teams) : teams_(teams) {
    qx_sock_listen(&listener_, &port_);
    // Started last: the thread uses listener_, and by the time the constructor's body runs the
    // members declared after accept_thread_ are initialised too.
    accept_thread_ = std::thread([this] { accept_loop(); });
  }
  ~relay_server() { stop(); }

  int port() const { return port_; }
  // Rules handed out instead of the first client's (game time, a rule out of range...).
  void set_rules(const qx_netconf &r) {
    std::lock_guard<std::mutex> l(m_);
    // From here on a client's SENDCONFIG is still read and answered, but its rules are dropped.
    forced_rules_ = true;
    rules_ = r;
  }
  void set_password(const std::string &p) {
    std::lock_guard<std::mutex> l(m_);
    password_ = p;
  }
  void stop() {
    // Set before the sockets are closed, so a loop that comes back from a socket call sees the
    // flag and ends.
    stopping_ = true;
    qx_sock_close(&listener_);
    {
      std::lock_guard<std::mutex> l(m_);
      for (auto &c : clients_) qx_sock_close(&c->sock);
    }
    // Joined first, as only this thread adds clients: after it clients_ can be walked without m_,
    // which the client threads may need in order to finish. A client accepted after the closing
    // loop above still ends, because its thread finds stopping_ set before its first read.
    if (accept_thread_.joinable()) accept_thread_.join();
    for (auto &c : clients_)
      if (c->thread.joinable()) c->thread.join();
  }

  // Every line a client sent, as "<client>: <line>".
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> l(m_);
    return lines_;
  }
  std::vector<team> teams() {
    std::lock_guard<std::mutex> l(m_);
    return team_list_;
  }
  std::vector<std::string> chat() {
    std::lock_guard<std::mutex> l(m_);
    std::vector<std::string> out;
    for (auto &c : chat_) out.push_back(c[0] + ": " + c[1]);
    return out;
  }
  // Exchange index -> the checksum of each playing client (by client number).
  std::map<int, std::map<int, int>> checksums() {
    std::lock_guard<std::mutex> l(m_);
    return checksums_;
  }
  int exchanges() {
    std::lock_guard<std::mutex> l(m_);
    // Counts finished exchanges; one still waiting for a client's record is not in it.
    return static_cast<int>(relayed_);
  }
  int players() {
    std::lock_guard<std::mutex> l(m_);
    return players_;
  }
  // Playing clients that have left the battle.
  int left() {
    std::lock_guard<std::mutex> l(m_);
    return left_;
  }
  bool started() const { return started_; }

 private:
  // Records are never removed from clients_, so an id stays equal to its index and the pointer a
  // thread holds stays valid.
  struct client {
    int id = 0;
    qx_sock_handle sock{-1};
    std::thread thread;
    int readies = 0;
    // Set by RECVMAP; it turns this client's next READY from a lobby signal into the start of its
    // battle.
    bool got_map = false;
    std::size_t chat_read = 0;
    // Index of the next record from this client; equal indexes of different clients belong to one
    // exchange.
    int exchange = 0;
    bool playing = false;
  };

  void accept_loop() {
    while (!stopping_) {
      auto c = std::make_unique<client>();
      // On false the unused record is dropped and stopping_ is looked at again.
      if (!qx_sock_accept(&listener_, &c->sock, 50)) continue;
      std::lock_guard<std::mutex> l(m_);
      c->id = static_cast<int>(clients_.size());
      client *p = c.get();
      // Listed before its thread starts, so stop() and the other clients' relay() can reach the
      // socket.
      clients_.push_back(std::move(c));
      p->thread = std::thread([this, p] { serve(p); });
    }
  }

  bool send(client *c, const std::string &line) { return qx_sock_send_str(&c->sock, line.c_str()) == 1; }

  static std::string quoted(const std::string &s) { return "'" + s + "'"; }

  // Counts teams, not clients, and an unreserved team is waited for too. With 4 teams, client 0
  // owning two and ready, client 1 owning one and not ready, the answer is 4 - 2 = 2.
  int waiting_locked() {
    if (forced_start_) return 0;
    int here = 0;
    for (const team &t : team_list_)
      for (auto &c : clients_)
        if (c->id == t.owner && c->readies >= 1) here++;
    return teams_ - here;
  }

  // Answers the messages that need one line and no payload; serve() deals with the others before
  // it gets here.
  std::string reply_locked(client *c, const qx_netmess &m, const std::string &line) {
    switch (m.code) {
      case QX_MSG_PING:
      case QX_MSG_PROGRAM:
      case QX_MSG_VERSION:
      case QX_MSG_NEXT:
        return "OK";
      case QX_MSG_PASSWORD:
        return password_.empty() || (m.argc == 1 && password_ == m.argv[0]) ? "OK" : "ERR";
      case QX_MSG_FREE:
        return "OK " + std::to_string(started_ ? 0 : teams_ - static_cast<int>(team_list_.size()));
      case QX_MSG_TEAM:
        // Three arguments are required, though only the second and third are kept.
        if (m.argc != 3 || started_ || static_cast<int>(team_list_.size()) >= teams_) return "ERR";
        team_list_.push_back({c->id, std::atoi(m.argv[1]), m.argv[2]});
        return "OK";
      case QX_MSG_WAITING:
        return "OK " + std::to_string(waiting_locked());
      case QX_MSG_TEAMSTARTINFO: {
        const int i = m.argc == 1 ? std::atoi(m.argv[0]) : -1;
        // A missing index becomes -1 and ends here too. The 0 in this answer marks no team, as
        // real ones are numbered from 1: index 0 gives "OK 1,...".
        if (i < 0 || i >= static_cast<int>(team_list_.size())) return "OK 0,0,''";
        return "OK " + std::to_string(i + 1) + "," + (team_list_[i].ct == 1 ? "1" : "0") + "," +
               quoted(team_list_[i].name);
      }
      case QX_MSG_CHATTALK: {
        // A client speaks under the name of its first reserved team, or "?" if it has none.
        std::string author = "?";
        for (const team &t : team_list_)
          if (t.owner == c->id) {
            author = t.name;
            break;
          }
        chat_.push_back({author, m.argc == 1 ? m.argv[0] : ""});
        return "OK";
      }
      case QX_MSG_CHATLISTEN:
        // Every client has its own cursor into the one list, so it gets each message once, its own
        // included, one per request.
        if (c->chat_read < chat_.size()) {
          const auto &e = chat_[c->chat_read++];
          return "OK " + quoted(e[0]) + "," + quoted(e[1]);
        }
        return "OK";
      case QX_MSG_START:
        forced_start_ = true;
        return "OK";
      case QX_MSG_WHO: {
        // The first WHO closes the lobby, even with an index out of range: FREE then answers 0 and
        // TEAM is refused, so the key slots no longer change.
        started_ = true;
        const int i = m.argc == 1 ? std::atoi(m.argv[0]) : -1;
        if (i < 0 || i >= static_cast<int>(team_list_.size())) return "NOBODY";
        const team &t = team_list_[i];
        return std::string(t.owner == c->id ? "LOCAL " : "NETWORK ") + std::to_string(i) + "," +
               std::to_string(t.ct) + "," + quoted(t.name);
      }
      default:
        (void)line;
        return "ERR";
    }
  }

  void serve(client *c) {
    char line[QX_SOCK_LINE_SIZE];
    while (!stopping_ && qx_sock_recv_str(&c->sock, line)) {
      qx_netmess_ptr m(qx_netmess_read(line));
      {
        std::lock_guard<std::mutex> l(m_);
        // Kept before the parse result is looked at, so an unreadable line shows up in lines()
        // too.
        lines_.push_back(std::to_string(c->id) + ": " + line);
      }
      if (!m) break;
      if (m->code == QX_MSG_QUIT) break;
      if (m->code == QX_MSG_SENDCONFIG) {
        qx_netconf r;
        if (!qx_netconf_recv(&c->sock, &r)) break;
        {
          std::lock_guard<std::mutex> l(m_);
          // The first rules win; later ones are read off the socket all the same, to keep the
          // stream in step.
          if (!have_rules_ && !forced_rules_) rules_ = r;
          have_rules_ = true;
        }
        if (!send(c, "OK")) break;
        continue;
      }
      if (m->code == QX_MSG_SENDMAP) {
        unsigned char header[QX_MAP_HEADER_SIZE];
        if (!qx_sock_recv_buffer(&c->sock, header, sizeof header)) break;
        int32_t size = 0;
        std::memcpy(&size, header, 4);
        // The size comes from the client, so it is bounded to 4194304 bytes before the buffer is
        // made.
        if (size <= 0 || size > (1 << 22)) break;
        std::string body(static_cast<std::size_t>(size), '\0');
        for (int at = 0; at < size;) {
          // A size of 10000 is read as 4096, 4096 and 1808 bytes.
          const int n = std::min(size - at, 4096);
          if (!qx_sock_recv_buffer(&c->sock, &body[static_cast<std::size_t>(at)], n)) return;
          at += n;
        }
        {
          std::lock_guard<std::mutex> l(m_);
          if (map_.empty()) map_ = std::string(reinterpret_cast<char *>(header), sizeof header) + body;
        }
        if (!send(c, "OK")) break;
        continue;
      }
      if (m->code == QX_MSG_RECVCONFIG) {
        qx_netconf r;
        {
          std::lock_guard<std::mutex> l(m_);
          // Copied under the lock and sent without it, so a slow receiver does not hold up the
          // others.
          r = rules_;
        }
        if (!qx_netconf_send(&c->sock, &r) || !send(c, "OK")) break;
        continue;
      }
      if (m->code == QX_MSG_RECVMAP) {
        std::string map;
        {
          std::lock_guard<std::mutex> l(m_);
          map = map_;
        }
        c->got_map = true;
        if (!qx_sock_send_buffer(&c->sock, map.data(), static_cast<int>(map.size())) || !send(c, "OK")) break;
        continue;
      }
      if (m->code == QX_MSG_READY) {
        bool battle = false;
        {
          std::lock_guard<std::mutex> l(m_);
          // One READY is enough for waiting_locked() to count this client's teams as present.
          c->readies++;
          // The READY after the map is the start of the battle.
          if (c->got_map) {
            battle = true;
            c->playing = true;
            // Counted afresh at each battle READY, each owner once, at its first team: owners 0,
            // 0, 1 give 2 players.
            players_ = 0;
            for (const team &t : team_list_) {
              bool counted = false;
              for (const team &u : team_list_)
                if (&u < &t && u.owner == t.owner) counted = true;
              if (!counted) players_++;
            }
          }
        }
        if (!send(c, "OK")) break;
        if (battle) {
          relay(c);
          // relay() has closed the socket already.
          return;
        }
        continue;
      }
      std::string answer;
      {
        std::lock_guard<std::mutex> l(m_);
        answer = reply_locked(c, *m, line);
      }
      if (!send(c, answer)) break;
    }
    qx_sock_close(&c->sock);
  }

  // The battle: one record per exchange from every playing client, the merged record to all.
  void relay(client *c) {
    unsigned char in[QX_NETKEY_SIZE];
    while (!stopping_ && qx_sock_recv_buffer(&c->sock, in, sizeof in)) {
      qx_netkey k;
      qx_netkey_decode(in, &k);
      std::lock_guard<std::mutex> l(m_);
      const int e = c->exchange++;
      pending_[e][c->id] = k;
      if (k.checksum != 0) checksums_[e][c->id] = k.checksum;
      if (static_cast<int>(pending_[e].size()) < players_) continue;
      qx_netkey out;
      qx_netkey_reset(&out);
      out.checksum = 1;
      for (std::size_t i = 0; i < team_list_.size() && i < QX_TEAM_NUMBER; i++) {
        auto it = pending_[e].find(team_list_[i].owner);
        if (it != pending_[e].end()) out.key[i] = it->second.key[i];
      }
      for (auto &p : pending_[e])
        if (p.second.checksum != 0) out.checksum = p.second.checksum;
      unsigned char bytes[QX_NETKEY_SIZE];
      qx_netkey_encode(&out, bytes);
      for (auto &o : clients_)
        if (o->playing) qx_sock_send_buffer(&o->sock, bytes, sizeof bytes);
      pending_.erase(e);
      relayed_++;
    }
    std::lock_guard<std::mutex> l(m_);
    left_++;
    c->playing = false;
    qx_sock_close(&c->sock);
    // Without this client no exchange can complete: the others end their battles.
    for (auto &o : clients_)
      if (o->playing) qx_sock_close(&o->sock);
  }

  int teams_;
  qx_sock_handle listener_{-1};
  int port_ = 0;
  std::thread accept_thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> started_{false};
  std::mutex m_;
  std::vector<std::unique_ptr<client>> clients_;
  std::vector<std::string> lines_;
  std::vector<team> team_list_;
  std::vector<std::array<std::string, 2>> chat_;
  bool forced_start_ = false;
  bool have_rules_ = false;
  bool forced_rules_ = false;
  qx_netconf rules_{};
  std::string password_;
  std::string map_;
  // Exchange index, then client id, to the record; holds unfinished exchanges only.
  std::map<int, std::map<int, qx_netkey>> pending_;
  std::map<int, std::map<int, int>> checksums_;
  long relayed_ = 0;
  int players_ = 0;
  int left_ = 0;
};
