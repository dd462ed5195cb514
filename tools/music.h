// Music written as note text, turned into standard MIDI files (format 1, 96 ticks a quarter).
//
// Note text: "title T", "tempo BPM", "beats N" (quarters per bar), then "track NAME program P
// channel C [volume V] [pan P]" followed by that voice's notes. Notes: C4, F#3, Bb5 (octave 4 holds
// middle C), chords joined by '+', each optionally followed by /L, its length in sixteenths (kept
// for the following notes); r is a rest, dNN a drum note number, vNN sets the velocity, "[ ... ]xN"
// repeats, '|' marks a bar and must fall on a bar line. '#' starts a comment. Channel 9 is the
// drum kit. Every track is closed on the same bar line, so that a piece loops in time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// False with a reason (and its line where there is one) for malformed text.
bool compile_music(const std::string &text, std::vector<uint8_t> &smf, std::string &error);
