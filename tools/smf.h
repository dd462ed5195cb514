// Reading standard MIDI files far enough to know which instruments they use.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SmfUse {
    std::array<bool, 128> programs{}; // melodic programs that sound a note
    std::array<bool, 128> drums{};    // notes played on the drum channel (10, index 9)
    int tracks = 0;
    int notes = 0;
    long last_tick = 0; // latest event time over all tracks
};

// Parses the whole file; false with a reason in `error` on any malformed part.
bool smf_scan(const std::vector<uint8_t> &file, SmfUse &use, std::string &error);
