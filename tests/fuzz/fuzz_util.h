// What the fuzz targets share: the library started once without a display, a scratch folder in
// memory for the files the loaders read, and a bounded copy of the library's MIDI walks.
#pragma once
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <stdlib.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/core/pool.h"
#include "game/core/settings.h"

// The library without a display, text in single bytes as the game uses it, the console output of
// the loaders out of the way. Once per process.
inline void qx_fuzz_start() {
  static bool done = false;
  if (done) return;
  done = true;
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

// The memory pool of the map converter, once per process.
inline void qx_fuzz_pool() {
  static const bool pool = [] {
    STARTUP_BIG_DATA = 16;
    return malloc_big_data() != nullptr;
  }();
  if (!pool) std::abort();
}

// A file of this process's scratch folder (in memory where /dev/shm exists). The folder goes at a
// normal exit: a fuzzing campaign starts hundreds of processes, and the test suite replays at
// every run.
inline std::string qx_fuzz_file(const char *name) {
  static std::string dir;  // made before the exit step is registered, so it outlives that step
  if (dir.empty()) {
    char templ[] = "/dev/shm/qxfuzzXXXXXX";
    char templ_tmp[] = "/tmp/qxfuzzXXXXXX";
    const char *made = mkdtemp(templ);
    if (made == nullptr) made = mkdtemp(templ_tmp);
    if (made == nullptr) std::abort();
    dir = made;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
  }
  return dir + "/" + name;
}

inline void qx_fuzz_write(const std::string &path, const uint8_t *data, size_t size) {
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// The library's MIDI walks, as its player and its patch scan make them, on a copy of each track
// in a block of exactly its length (the address sanitizer then sees every read past it) and with
// its tables at their sizes. A walk that goes on longer than its track's bytes can make it is a
// hang and aborts.
namespace qx_fuzz_midi {

inline unsigned long parse_var_len(const unsigned char **data) {
  unsigned long val = **data & 0x7F;
  while (**data & 0x80) {
    (*data)++;
    val <<= 7;
    val += (**data & 0x7F);
  }
  (*data)++;
  return val;
}

// The patch scan of play_midi (load_patches).
inline void patch_scan(const unsigned char *data, long len) {
  char patches[128], drums[128];
  std::memset(patches, 0, sizeof patches);
  std::memset(drums, 0, sizeof drums);
  const unsigned char *p = data, *end = data + len;
  unsigned char running_status = 0, event;
  long steps = 0;
  while (p < end) {
    if (++steps > len + 16) std::abort();
    event = *p;
    if (event & 0x80) {
      p++;
      if ((event != 0xF0) && (event != 0xF7) && (event != 0xFF)) running_status = event;
    } else {
      event = running_status;
    }
    switch (event >> 4) {
      case 0x0C:
        patches[*p] = 1;
        p++;
        break;
      case 0x09:
        if ((event & 0x0F) == 9) drums[*p] = 1;
        p += 2;
        break;
      case 0x08:
      case 0x0A:
      case 0x0B:
      case 0x0E: p += 2; break;
      case 0x0D: p += 1; break;
      case 0x0F:
        switch (event) {
          case 0xF0:
          case 0xF7: {
            unsigned long l = parse_var_len(&p);
            p += l;
            break;
          }
          case 0xF2: p += 2; break;
          case 0xF3: p++; break;
          case 0xFF: {
            p++;
            unsigned long l = parse_var_len(&p);
            p += l;
            break;
          }
          default: break;
        }
        break;
      default: break;
    }
    if (p < end) parse_var_len(&p);
  }
}

// The player (prepare_to_play, midi_player, process_midi_event, process_meta_event) on one track,
// every event at once: what it reads and which tables it indexes.
inline void player(const unsigned char *data, long len, int divisions) {
  static int patch_table[256];
  static int channel_patch[16];
  volatile long speed = 500000L / 2 / divisions;  // the player's 120 bpm start speed
  (void)speed;
  const unsigned char *pos = data;
  unsigned char running_status = 0;
  long steps = 0;
  parse_var_len(&pos);
  while (pos) {
    if (++steps > len + 16) std::abort();
    unsigned char byte1, byte2, event = *(pos++);
    if (event & 0x80) {
      if ((event != 0xF0) && (event != 0xF7) && (event != 0xFF)) running_status = event;
      byte1 = pos[0];
      byte2 = pos[1];
    } else {
      byte1 = event;
      byte2 = pos[0];
      event = running_status;
      pos--;
    }
    const int channel = event & 0x0F;
    switch (event >> 4) {
      case 0x08:
      case 0x09:
        // A drum note picks its patch from the second half of the table.
        if ((event >> 4) == 0x09 && byte2) (void)patch_table[channel == 9 ? 128 + byte1 : channel_patch[channel]];
        pos += 2;
        break;
      case 0x0A:
      case 0x0B:
      case 0x0E: pos += 2; break;
      case 0x0C:
        channel_patch[channel] = byte1;
        pos += 1;
        break;
      case 0x0D: pos += 1; break;
      case 0x0F:
        switch (event) {
          case 0xF0:
          case 0xF7: {
            unsigned long l = parse_var_len(&pos);
            pos += l;
            break;
          }
          case 0xF2: pos += 2; break;
          case 0xF3: pos++; break;
          case 0xFF: {
            unsigned char metatype = *(pos++);
            long length = static_cast<long>(parse_var_len(&pos));
            if (metatype == 0x2F) {
              pos = nullptr;
              break;
            }
            if (metatype == 0x51) {
              volatile long tempo = pos[0] * 0x10000L + pos[1] * 0x100 + pos[2];
              volatile long new_speed = (tempo / 1000) * (1193181L / 1000) / divisions;
              (void)new_speed;
            }
            pos += length;
            break;
          }
          default: break;
        }
        break;
      default: break;
    }
    (void)byte2;
    if (pos) parse_var_len(&pos);
  }
}

// Both walks on every track of a loaded piece.
inline void walk(const MIDI *midi) {
  for (int t = 0; t < MIDI_TRACKS; t++) {
    const long len = midi->track[t].len;
    if (midi->track[t].data == nullptr || len < 0) continue;
    unsigned char *copy = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(len)));
    if (copy == nullptr) std::abort();
    if (len > 0) std::memcpy(copy, midi->track[t].data, static_cast<size_t>(len));
    patch_scan(copy, len);
    player(copy, len, midi->divisions);
    std::free(copy);
  }
}

}  // namespace qx_fuzz_midi
