// Data file and custom data: fonts, maps, textures, sounds and music loaded at start-up.
#pragma once

constexpr int QX_RAW_MAP_SLOTS = 1024;
constexpr int QX_RAW_TEXTURE_SLOTS = 1024;
constexpr int QX_MIDI_MUSIC_SLOTS = 256;
constexpr int QX_SAMPLE_WATER_SLOTS = 32;

extern int RAW_MAP_NUMBER;
extern int RAW_TEXTURE_NUMBER;
extern int RAW_MAPTEX_NUMBER;
