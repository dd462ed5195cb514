// Command lines for the parser, and the start-up settings as one text, for tests that compare
// them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/cmdline.h"
#include "game/core/settings.h"

// A command line read by the parser ("qx" put first); the parsed names and values point into
// it, so it lives as long as they are read.
struct qx_command_line {
  std::vector<std::string> args;
  std::vector<char *> argv;
  void read(std::vector<std::string> a) {
    args = std::move(a);
    args.insert(args.begin(), "qx");
    argv.clear();
    for (std::string &s : args) argv.push_back(s.data());
    read_command_line(static_cast<int>(argv.size()), argv.data());
  }
};

// Every start-up setting and path the command line sets, one per line.
inline std::string qx_startup_settings() {
  std::string out;
  for (int v : {STARTUP_ASM, STARTUP_CUSTOM_STATE, STARTUP_MUSIC_STATE, STARTUP_SFX_STATE, STARTUP_WATER_STATE,
                STARTUP_TEXTURE_STATE, STARTUP_BACK_STATE, STARTUP_JOYSTICK_ON, STARTUP_MIDI_CARD, STARTUP_DIGI_CARD,
                STARTUP_BIG_DATA, STARTUP_STOP, STARTUP_CHECK, STARTUP_AUTO, STARTUP_CAPTURE, STARTUP_TOMBOLA})
    out += std::to_string(v) + "\n";
  for (const char *path : {STARTUP_METASERVER, STARTUP_CFG_PATH, STARTUP_LOG_PATH, STARTUP_DAT_PATH, STARTUP_TEX_PATH,
                           STARTUP_MAP_PATH, STARTUP_MID_PATH, STARTUP_SERVER_PATH, STARTUP_GEN_PATH})
    out += std::string(path) + "\n";
  return out;
}
