// A test meta-server: answers HTTP requests on 127.0.0.1 at a port the system picks with a
// scripted answer (status, headers, body), then closes. Keeps every request's lines; CR LF or
// a bare LF end them alike.
#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/net/sock.h"

class meta_server {
 public:
  // answer: the bytes written after the request's empty line; hold: then stay silent, open.
  explicit meta_server(std::string answer, bool hold = false) : answer_(std::move(answer)), hold_(hold) { begin(); }
  // A server that keeps sending: the answer, then `line` `count` times, gap_ms apart, then it
  // closes (or holds).
  meta_server(std::string answer, std::string line, int count, int gap_ms, bool hold = false)
      : answer_(std::move(answer)), hold_(hold), drip_(std::move(line)), drip_count_(count), drip_gap_ms_(gap_ms) {
    begin();
  }
  void begin() {
    qx_sock_listen(&listener_, &port_);
    thread_ = std::thread([this] { run(); });
  }
  ~meta_server() {
    stopping_ = true;
    qx_sock_close(&listener_);
    qx_sock_close(&conn_);
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string base() const { return "127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<std::string> request() {
    std::lock_guard<std::mutex> l(m_);
    return request_;
  }
  int requests() const { return requests_; }

 private:
  void run() {
    while (!stopping_) {
      if (!qx_sock_accept(&listener_, &conn_, 50)) continue;
      std::vector<std::string> lines;
      char line[QX_SOCK_LINE_SIZE];
      while (qx_sock_recv_str(&conn_, line) && line[0] != '\0') lines.push_back(line);
      {
        std::lock_guard<std::mutex> l(m_);
        request_ = lines;
      }
      requests_++;
      for (std::size_t at = 0; at < answer_.size(); at += 4096)
        qx_sock_send_buffer(&conn_, answer_.data() + at, static_cast<int>(std::min<std::size_t>(4096, answer_.size() - at)));
      for (int i = 0; i < drip_count_ && !stopping_ && conn_.load() >= 0; i++) {
        if (drip_gap_ms_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(drip_gap_ms_));
        qx_sock_send_buffer(&conn_, drip_.data(), static_cast<int>(drip_.size()));
      }
      if (hold_) {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        break;
      }
      qx_sock_close(&conn_);
    }
  }
  std::string answer_;
  bool hold_;
  std::string drip_;
  int drip_count_ = 0;
  int drip_gap_ms_ = 0;
  qx_sock_handle listener_{-1};
  qx_sock_handle conn_{-1};
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex m_;
  std::vector<std::string> request_;
};
