// Structural check of a datafile before the library reads it: the library's loader trusts every
// size in the file and crashes on a truncated or damaged one, so each object that is going to be
// loaded is first walked here with every size checked against the bytes that are really there.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct qx_dat_check {
  bool readable = false;  // the file opened, and begins like a datafile
  // Root objects in file order, up to the first one whose header does not fit.
  struct root {
    // Every NAME property, as stored: the library's lookup takes an object when any of them matches.
    std::vector<std::string> names;
    bool content_ok;  // the object and everything nested in it are well-formed and uncompressed
  };
  std::vector<root> roots;
};

// Reads the file (through the library's packed-file layer, so globally compressed files work) and
// checks it. Files larger than QX_DAT_CHECK_MAX_BYTES once unpacked are refused.
constexpr std::size_t QX_DAT_CHECK_MAX_BYTES = std::size_t(256) << 20;
qx_dat_check qx_dat_check_file(const char *path);
// The same on bytes in memory (the stream after the pack magic, starting with "ALL.").
qx_dat_check qx_dat_check_bytes(const unsigned char *data, std::size_t size);
// The root object that load_datafile_object(path, name) reads: the first one with a NAME property
// equal to name (case-insensitive, as the library matches); NULL when there is none.
const qx_dat_check::root *qx_dat_check_find(const qx_dat_check &check, const char *name);
// 1 when load_datafile_object(path, name) may be called safely: that object exists and its
// content is well-formed.
int qx_dat_check_object_ok(const qx_dat_check &check, const char *name);

struct MIDI;
// 1 when a loaded MIDI piece is safe for the library's player: its divisions are not 0, and every
// track it has is a well-formed event stream that ends with an end-of-track event inside its
// data, with no byte after that event sending the library's patch scan outside the track or
// past its tables (the player and the scan walk the events without bounds).
int qx_midi_check(const MIDI *midi);
// 1 when a MIDI file is one the library's loader reads as it is laid out (a standard file, or
// one wrapped in a plain RIFF "RMID" form), with 1 to 32 tracks that each pass that check: the
// loader itself trusts every size in the file.
int qx_midi_file_ok(const unsigned char *data, std::size_t size);
// A MIDI piece from a file's bytes through the library's loader, after that check; else NULL.
MIDI *qx_load_midi_bytes(const unsigned char *data, std::size_t size);
// The largest MIDI file that is read.
constexpr std::size_t QX_MIDI_MAX_BYTES = std::size_t(16) << 20;

struct BITMAP;
struct RGB;
// The largest picture side that a map or a texture can use.
constexpr int QX_PICTURE_MAX_SIDE = 2048;
// The largest picture file that is read: one of the largest side in true colour, packed as PCX
// at its worst (each byte doubled), with room for its headers and palette.
constexpr std::size_t QX_PICTURE_MAX_BYTES = std::size_t(QX_PICTURE_MAX_SIDE) * QX_PICTURE_MAX_SIDE * 3 * 2 + (64 << 10);
// A picture file through the library's load_bitmap, after a look at the header of the formats
// whose loaders trust it: a BMP, PCX or TGA (chosen by the file's extension, as the library does)
// whose colour table does not fit its 256 entries, whose sizes are empty, negative or larger
// than QX_PICTURE_MAX_SIDE, whose rows are shorter than the picture, or which is run-length
// packed (the BMP and TGA decoders write past their rows) is refused with NULL, and so is every
// LBM file (that loader cannot be made safe from outside). The palette (256 entries) starts
// black, so entries the file does not give are black.
// The file is read whole first, as a regular file of at most QX_PICTURE_MAX_BYTES that is opened
// without waiting (a pipe or a device at its name is refused).
BITMAP *qx_load_picture(const char *file, RGB *pal);
// The same for a file's bytes in memory; name gives the extension.
BITMAP *qx_load_picture_bytes(const char *name, const unsigned char *data, std::size_t size, RGB *pal);
// 1 when the file's header passes that look (files of other extensions, and missing ones, always
// do; a file that is not read is refused).
int qx_picture_header_ok(const char *file);
