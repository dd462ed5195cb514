// The client sequence of a network game: connect, announce the program, reserve the local
// teams, send rules and map, wait in the lobby, take the server's team list, rules and map, and
// play the battle. The screens it shows come through QX_NETPLAY_UI, so the sequence runs
// without a display in tests.
#pragma once
#include <atomic>

#include "game/battle/setup.h"
#include "game/net/teaminfo.h"
#include "game/lang/lang.h"
#include "game/net/sock.h"

struct qx_netplay_ui {
  void (*message)(const char *text) = nullptr;  // a step's progress text
  int (*error)(qx_text_id id) = nullptr;        // the error box of that text; returns 0
  // One wait step while connecting (about 10 ms, with the menu's polls): 1 while Esc is down.
  int (*poll)() = nullptr;
  // One look at the keys, without a pause, in every wait for the server's answers before and
  // after the lobby: 1 when the player gives up (Esc held or typed); F10 and the close button
  // end the game. Keys typed meanwhile are dropped.
  int (*wait_poll)() = nullptr;
  int (*lobby)(qx_sock_handle *sock) = nullptr;  // the lobby on the connection; its result
  int (*play)() = nullptr;                       // the battle with the rules in force
};
extern qx_netplay_ui QX_NETPLAY_UI;

// The record of one connection attempt, shared by the sequence and its worker.
struct qx_netplay_connect_data {
  qx_sock_handle sock{-1};
  char ip[QX_SERVER_ADDRESS_LEN + 1] = {};  // the address as typed, looked up whole
  int port = 0;
  std::atomic<int> running{0};
  std::atomic<int> taken{0};
  std::atomic<int> result{0};
};

// 0: ended before the lobby, or given up with Esc before or after it; the lobby's result when it
// ended without a game; -4: a step after the lobby failed; else the battle's result. Records of
// several lines (rules, teams) come within one time-out as a whole, a map at the floor rate of
// its size (qx_netmap_deadline_ms).
int netplay_sequence();
void connect_on_server_start_callback(qx_netplay_connect_data *r);

void qx_network_attribute_colors();
void qx_network_attribute_parts();
int choose_different_color();
int distance_between_colors(int a, int b);
