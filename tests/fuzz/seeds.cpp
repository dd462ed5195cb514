// Writes the first inputs of the fuzz targets into DIR/<target>/: small pictures of each format,
// MIDI files, a data file with every object, a configuration file.
#include <filesystem>

#include "tests/support/data_util.h"

namespace {

// Creates the target's folder and its missing parents first, so the seeds can be written into an
// empty DIR in any order.
void put(const std::string &dir, const std::string &name, const std::string &bytes) {
  std::filesystem::create_directories(dir);
  qx_write_file(dir + "/" + name, bytes);
}

// Builds a format 1 MIDI file at 96 ticks a quarter note. Both the track count and each MTrk
// length come from the strings passed in, so a track must bring its own end event.
std::string smf(const std::vector<std::string> &tracks) {
  std::string s = std::string("MThd") + qxdat::be32(6) + qxdat::be16(1) + qxdat::be16(static_cast<int>(tracks.size())) +
                  qxdat::be16(96);
  for (const std::string &t : tracks) s += "MTrk" + qxdat::be32(static_cast<int32_t>(t.size())) + t;
  return s;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  const std::string out = argv[1];
  set_uformat(U_ASCII);
  // SYSTEM_NONE starts Allegro without a display, which is enough for memory bitmaps and the
  // picture file writers.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  PALETTE pal;
  qx_grey_palette(pal);
  qx_temp_dir tmp;
  const char *ext[] = {"bmp", "pcx", "tga"};
  for (int i = 0; i < 3; i++) {
    BITMAP *pic = qx_framed_picture(36, 34);
    const std::string file = tmp.file(std::string("p.") + ext[i]);
    // save_bitmap picks the format from the file's extension, so the same picture comes out as
    // three different files.
    save_bitmap(file.c_str(), pic, pal);
    destroy_bitmap(pic);
    // One byte with the index in ext goes before the picture: 0 for bmp, 1 for pcx, 2 for tga.
    // Reordering ext changes what that byte means in the seeds.
    put(out + "/picture", std::string("seed-") + ext[i], std::string(1, char(i)) + qx_read_file(file));
  }

  // The explicit lengths here and below are needed because the literals contain zero bytes, and
  // this one starts with one: without its 4 the string would be empty.
  const std::string end("\x00\xff\x2f\x00", 4);
  const std::string notes = std::string("\x00\xff\x51\x03\x07\xa1\x20\x00\xc0\x05\x00\x99\x24\x40\x10\x89\x24\x40\x00\xf0\x01\xf7", 22) + end;
  put(out + "/midi", "seed-1", smf({notes}));
  put(out + "/midi", "seed-2", smf({notes, end}));
  const std::string file = smf({notes});
  // Puts 20 bytes of RIFF wrapper before MThd. Both size fields are zero, which reads the same in
  // either byte order.
  put(out + "/midi", "seed-riff", "RIFF" + qxdat::be32(0) + "RMID" + "data" + qxdat::be32(0) + file);

  using namespace qxdat;
  auto record = [](const std::string &bytes) { return data(bytes); };
  qx_data_test_init();
  qx_map_raw *m = qx_framed_map(36, 34);
  BITMAP *tex_pic = qx_picture(8, 8, [](int x, int y) { return (x * y) % 4; });
  qx_texture_raw *t = qx_texture_archive_raw_bmp(tex_pic, pal, "t");
  const std::vector<object> all = {
      font_dat(),
      nested("map_dat", {record(qx_record_bytes(m))}),
      nested("back_dat", {bitmap8(4, 4, 3), palette([](int i) { return RGB{static_cast<unsigned char>(i % 64), 0, 0, 0}; })}),
      nested("sfx_dat", {sample(8), sample(4)}),
      nested("texture_dat", {record(qx_record_bytes(t))}),
      nested("maptex_dat", {record(qx_record_bytes(t))}),
      nested("water_dat", {sample(16)}),
      nested("music_dat", {midi()}),
  };
  // The qualifier is needed: the local string named file hides the function.
  put(out + "/dat", "seed-all", qxdat::file(all));
  put(out + "/dat", "seed-required", qxdat::file({font_dat(), nested("map_dat", {record(qx_record_bytes(m))})}));
  // The map is turned into bytes again for seed-required, so it can be freed only after both data
  // files are built.
  qx_map_free_raw(m);
  qx_texture_free_raw(t);

  put(out + "/config", "seed-1",
      "[MAIN]\nDUMMY = 5003000\nGFX_GAME = 1\nFIGHTER_ATTACK = 40\nLEVEL_MAP = 3\nPASSWORD = secret\n\n"
      "[KEY_UP]\n0 = 84\n1 = 9\n\n[PLAYER_NAME]\n0 = Kelvaron\n1 = Ann Lee\n\n[sound]\ndigi_card = 0\n");
  put(out + "/config", "seed-2", "# a comment\n[MAIN]\nDUMMY=5003000\n[WAVE_SPEED]\n0 = 6\n");
  return 0;
}
