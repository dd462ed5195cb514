// Data file and custom data: fonts, maps, textures, sounds and music loaded at start-up.
#pragma once
#include <cstddef>

#include "game/core/config.h"
#include "game/data/map.h"
#include "game/data/texture.h"

struct BITMAP;
struct FONT;
struct MIDI;
struct RGB;
struct SAMPLE;

constexpr int QX_MIDI_MUSIC_SLOTS = 256;
constexpr int QX_SAMPLE_WATER_SLOTS = 32;

// How many entries of each data file object are taken at most.
constexpr int QX_DAT_MAP_MAX = 512;
constexpr int QX_DAT_TEXTURE_MAX = 512;
constexpr int QX_DAT_MAPTEX_MAX = 512;
constexpr int QX_DAT_WATER_MAX = 32;
constexpr int QX_DAT_MUSIC_MAX = 128;
constexpr int QX_SFX_NUMBER = 6;

extern qx_map_raw *RAW_MAP[QX_RAW_MAP_SLOTS];
extern qx_map_raw *RAW_MAP_ORDERED[QX_RAW_MAP_SLOTS];
extern int RAW_MAP_NUMBER;
extern qx_texture_raw *RAW_TEXTURE[QX_RAW_TEXTURE_SLOTS];
extern int RAW_TEXTURE_NUMBER;
extern qx_texture_raw *RAW_MAPTEX[QX_RAW_TEXTURE_SLOTS];
extern int RAW_MAPTEX_NUMBER;
extern MIDI *MIDI_MUSIC[QX_MIDI_MUSIC_SLOTS];
extern int MIDI_MUSIC_NUMBER;
extern SAMPLE *SAMPLE_WATER[QX_SAMPLE_WATER_SLOTS];
extern int SAMPLE_WATER_NUMBER;

extern FONT *SMALL_FONT;
extern FONT *BIG_FONT;
extern BITMAP *SMALL_MOUSE_CURSOR;
extern BITMAP *BIG_MOUSE_CURSOR;
extern BITMAP *INVISIBLE_MOUSE_CURSOR;
extern BITMAP *BACK_IMAGE;
extern SAMPLE *SAMPLE_SFX_TIME;
extern SAMPLE *SAMPLE_SFX_WIN;
extern SAMPLE *SAMPLE_SFX_CONNECT;
extern SAMPLE *SAMPLE_SFX_GO;
extern SAMPLE *SAMPLE_SFX_CLICK;
extern SAMPLE *SAMPLE_SFX_LOOSE;
// The menu colours of the data file, as entries 0-63 of the program's palette: 1-17 fonts and
// bars, 18-63 the menu background (0 stays black). The palette module takes them over.
constexpr int QX_MENU_COLORS = 64;
extern RGB QX_DAT_MENU_COLORS[QX_MENU_COLORS];

extern int LOADED_BACK;
extern int LOADED_SFX;
extern int LOADED_TEXTURE;
extern int LOADED_MAPTEX;
extern int LOADED_WATER;
extern int LOADED_MUSIC;
extern int CUSTOM_TEXTURE_OK;
extern int CUSTOM_MAP_OK;
extern int CUSTOM_MUSIC_OK;

int load_dat();
int load_custom();
int load_custom_texture();
int load_custom_map();
int load_custom_music();
void create_default_back();
void order_map();
// Empties every table and flag (the loaded objects are not freed); for tests and tools that load
// more than one data file in a run.
void qx_dat_reset();
// Frees everything load_dat and load_custom loaded (records, custom music, the data file's
// objects, the default background), then empties the tables. An exit step, before the library
// shuts down.
void qx_dat_free();
