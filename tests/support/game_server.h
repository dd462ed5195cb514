// A scripted game server for the network tests: listens on 127.0.0.1 at a port the system
// picks, accepts one client and plays its script step by step. A step waits for one line from
// the client (checked when the step names it), then runs its actions: replies written whole,
// split or drip-fed, raw bytes, records read from the client, pauses, silence or a close.
// Everything the client sent is kept in a transcript.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/net/sock.h"

struct server_action {
  enum kind_t { SEND, RECV_LINES, RECV_BYTES, RECV_MAP, PAUSE, SILENCE, CLOSE } kind = SEND;
  std::string bytes;  // SEND: written as they are
  int count = 0;      // RECV_*: lines or bytes; PAUSE: milliseconds
  int chunk = 0;      // SEND: bytes per write, 0 for one write
  int gap_ms = 0;     // SEND: pause between writes
};

inline server_action reply(const std::string &line) { return {server_action::SEND, line + "\r\n"}; }
inline server_action raw(const std::string &bytes, int chunk = 0, int gap_ms = 0) {
  return {server_action::SEND, bytes, 0, chunk, gap_ms};
}
inline server_action drip(const std::string &line, int gap_ms = 2) { return raw(line + "\n", 1, gap_ms); }
inline server_action recv_lines(int n) { return {server_action::RECV_LINES, "", n}; }
inline server_action recv_bytes(int n) { return {server_action::RECV_BYTES, "", n}; }
// A map as the client sends it: the header, then as many body bytes as it announces.
inline server_action recv_map() { return {server_action::RECV_MAP, ""}; }
inline server_action pause_ms(int ms) { return {server_action::PAUSE, "", ms}; }
inline server_action silence() { return {server_action::SILENCE, ""}; }
inline server_action hang_up() { return {server_action::CLOSE, ""}; }

struct server_step {
  std::string expect;  // the line the client must send; "*" any line; "" read nothing first
  std::vector<server_action> actions;
};

class game_server {
 public:
  explicit game_server(std::vector<server_step> script) : script_(std::move(script)) {
    EXPECT_EQ(qx_sock_listen(&listener_, &port_), 1);
    thread_ = std::thread([this] { run(); });
  }
  ~game_server() { stop(); }

  int port() const { return port_; }
  // Connects the client handle to this server.
  int connect(qx_sock_handle *sock) { return qx_sock_connect(sock, "127.0.0.1", port_); }
  // Ends every wait of the server and joins it.
  void stop() {
    stopping_ = true;
    qx_sock_close(&listener_);
    qx_sock_close(&conn_);
    if (thread_.joinable()) thread_.join();
  }
  // Waits until the script has run out (or the server gave up).
  void wait_done() {
    while (!done_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  std::string bytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
  }
  // Steps whose expected line came.
  int steps_done() const { return steps_done_; }

 private:
  void note_line(const std::string &l) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(l);
  }

  bool act(const server_action &a) {
    switch (a.kind) {
      case server_action::SEND: {
        const std::size_t step = a.chunk > 0 ? static_cast<std::size_t>(a.chunk) : a.bytes.size();
        for (std::size_t at = 0; at < a.bytes.size(); at += step) {
          if (at > 0 && a.gap_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.gap_ms));
          const int n = static_cast<int>(std::min(step, a.bytes.size() - at));
          if (!qx_sock_send_buffer(&conn_, a.bytes.data() + at, n)) return false;
        }
        return true;
      }
      case server_action::RECV_LINES:
        for (int i = 0; i < a.count; i++) {
          char line[QX_SOCK_LINE_SIZE];
          if (!qx_sock_recv_str(&conn_, line)) return false;
          note_line(line);
        }
        return true;
      case server_action::RECV_BYTES:
        for (int got = 0; got < a.count;) {
          char block[256];
          const int n = std::min<int>(a.count - got, sizeof block);
          if (!qx_sock_recv_buffer(&conn_, block, n)) return false;
          std::lock_guard<std::mutex> lock(mutex_);
          bytes_.append(block, static_cast<std::size_t>(n));
          got += n;
        }
        return true;
      case server_action::RECV_MAP: {
        char header[56];
        if (!qx_sock_recv_buffer(&conn_, header, sizeof header)) return false;
        int32_t size = 0;
        std::memcpy(&size, header, sizeof size);
        return size >= 0 && size <= (1 << 24) && act({server_action::RECV_BYTES, "", size});
      }
      case server_action::PAUSE:
        std::this_thread::sleep_for(std::chrono::milliseconds(a.count));
        return true;
      case server_action::SILENCE:
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return false;
      case server_action::CLOSE:
        qx_sock_close(&conn_);
        return false;
    }
    return false;
  }

  void run() {
    while (!stopping_ && conn_.load() < 0) qx_sock_accept(&listener_, &conn_, 50);
    for (const server_step &s : script_) {
      if (stopping_) break;
      if (!s.expect.empty()) {
        char line[QX_SOCK_LINE_SIZE];
        if (!qx_sock_recv_str(&conn_, line)) break;
        note_line(line);
        if (s.expect != "*" && s.expect != line) break;
      }
      steps_done_++;
      bool go_on = true;
      for (const server_action &a : s.actions)
        if (!(go_on = act(a))) break;
      if (!go_on) break;
    }
    done_ = true;
    while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  std::vector<server_step> script_;
  qx_sock_handle listener_{-1};
  qx_sock_handle conn_{-1};
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> done_{false};
  std::atomic<int> steps_done_{0};
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::string bytes_;
};

// Milliseconds taken by fn.
template <class F>
long long elapsed_ms(F fn) {
  const auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}
