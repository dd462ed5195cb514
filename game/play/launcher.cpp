#include "game/play/launcher.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/data/datcheck.h"
#include "game/data/map.h"
#include "platform/plat.h"
#include "platform/plat_proc.h"

int QX_RANDOM_TIME_LIMIT = QX_RANDOM_TIME_LIMIT_DEFAULT;

namespace {

// Working texts of one run: the file name up to 999 characters, the logged command up to 1099.
constexpr int FILE_NAME_SIZE = 1000;
constexpr int COMMAND_SIZE = 1100;
constexpr std::size_t OUTPUT_TAIL = 1024;
constexpr std::size_t OUTPUT_LINE_MAX = 200;

// Why a run made no map: the lines that follow the command's line, which ends only once the
// outcome is known, so that it never says success when no map came out.
struct failure {
  std::string lines;
  void add(const char *text, const char *detail = nullptr) {
    lines += "Error: ";
    lines += text;
    if (detail) {
      lines += ": ";
      lines += detail;
    }
    lines += '\n';
  }
};

// The last line that the generator wrote, cut short and made printable; empty when none.
std::string last_output_line(const std::string &path) {
  std::string tail, error;
  if (qx_plat_read_file_tail(path.c_str(), tail, OUTPUT_TAIL, error) != 1) return "";
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  const std::size_t newline = tail.find_last_of('\n');
  std::string line = tail.substr(newline == std::string::npos ? 0 : newline + 1);
  if (line.size() > OUTPUT_LINE_MAX) line.resize(OUTPUT_LINE_MAX);
  for (char &c : line)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return line;
}

void explain_run(const qx_exec_outcome &o, const std::string &output, failure &why) {
  char detail[120];
  if (!o.started) {
    why.add("the map generator could not be started", o.error ? std::strerror(o.error) : nullptr);
    return;
  }
  if (o.stopped) {
    why.add("the map generator was stopped: the game is ending");
  } else if (o.timed_out) {
    std::snprintf(detail, sizeof detail, "%d ms", QX_RANDOM_TIME_LIMIT);
    why.add("the map generator did not end in time and was stopped", detail);
  } else if (o.file_too_large) {
    std::snprintf(detail, sizeof detail, "%zu bytes", QX_PICTURE_MAX_BYTES);
    why.add("the map generator wrote a file past the largest a map may take and was stopped", detail);
  } else {
    std::snprintf(detail, sizeof detail, "%d", o.code);
    why.add(o.exited ? "the map generator ended with code" : "the map generator was ended by signal", detail);
  }
  const std::string said = last_output_line(output);
  if (!said.empty()) why.add("the map generator said", said.c_str());
}

// The generator's picture, or NULL with the reason noted. Whatever the generator left at the
// name (a pipe, a device, a link to one) is only read when it is a regular file.
BITMAP *load_generated(const char *file, failure &why) {
  std::string bytes, error;
  const int got = qx_plat_read_file(file, bytes, QX_PICTURE_MAX_BYTES, error);
  if (got == 0) {
    why.add("the map generator wrote no map file");
    return nullptr;
  }
  if (got < 0) {
    why.add("the map generator's file can't be read", error.c_str());
    return nullptr;
  }
  // Its own palette does not count: the generator draws walls as 0 and free space as 255.
  PALETTE unused;
  BITMAP *picture =
      qx_load_picture_bytes(file, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), unused);
  if (picture == nullptr) why.add("the map generator's file is no picture that the game reads");
  return picture;
}

// The picture as a map, read through the grey palette: indices below 32 are walls.
qx_map_raw *convert(BITMAP *picture, failure &why) {
  PALETTE grey;
  for (int i = 0; i < 256; i++) grey[i].r = grey[i].g = grey[i].b = static_cast<unsigned char>(i);
  qx_map_raw *map = qx_map_archive_raw_bmp(picture, grey, "qxmapgen");
  if (map == nullptr) why.add("the generated map is refused (not 8-bit, too small or too little free area)");
  return map;
}

// One run of the generator and its picture made into a map; NULL when none came out, with
// *refused set when the picture was made but refused as a map.
qx_map_raw *generate_once(bool *refused) {
  const int size = static_cast<int>(random() % QX_RANDOM_SIZES);
  char dir[FILE_NAME_SIZE] = "";
  const bool have_dir = qx_plat_make_temp_dir(dir, sizeof dir) != 0;
  char file[FILE_NAME_SIZE] = "";
  char output[FILE_NAME_SIZE] = "";
  // A cut name would point elsewhere: a directory too long for the names counts as none.
  const bool names_fit = have_dir && std::snprintf(file, sizeof file, "%s/map.bmp", dir) < FILE_NAME_SIZE &&
                         std::snprintf(output, sizeof output, "%s/output.txt", dir) < FILE_NAME_SIZE;
  char size_text[8];
  std::snprintf(size_text, sizeof size_text, "%d", size);

  // The joined command is only for the log, where a cut one does no harm: the generator gets
  // each argument as it is.
  char command[COMMAND_SIZE];
  if (std::snprintf(command, sizeof command, "%s --out %s --size %d%s", STARTUP_GEN_PATH, file, size, "") < 0)
    command[0] = '\0';
  log_print_str("Generating random map with command: \"");
  log_print_str(command);
  log_print_str("\"");
  log_flush();

  failure why;
  qx_exec_outcome outcome;
  int ran = 0;
  if (!have_dir) {
    why.add("no private temporary directory for the map generator");
  } else if (!names_fit) {
    why.add("the temporary directory's name is too long", dir);
  } else if (STARTUP_GEN_PATH[0] == '\0') {
    why.add("no map generator is set (-mapgen)");
  } else {
    const char *argv[] = {STARTUP_GEN_PATH, "--out", file, "--size", size_text, nullptr};
    // No file of the generator's may grow past the largest picture the game reads, and the run
    // ends when the game is asked to end.
    ran = qx_exec2_run(STARTUP_GEN_PATH, argv, QX_RANDOM_TIME_LIMIT, output, &outcome, QX_PICTURE_MAX_BYTES,
                       qx_exit_requested);
    if (!ran) explain_run(outcome, output, why);
  }
  BITMAP *picture = ran ? load_generated(file, why) : nullptr;
  if (have_dir && !qx_plat_remove_temp_dir(dir)) why.add("the temporary directory could not be removed", dir);
  qx_map_raw *map = picture ? convert(picture, why) : nullptr;

  *refused = picture != nullptr && map == nullptr;
  display_success(map != nullptr);
  if (!why.lines.empty()) log_print_str(why.lines.c_str());
  log_flush();
  return map;
}

}  // namespace

int qx_random_generate_map() {
  // Now and then a map comes out whose first free pixel lies in a pocket too small to play: a
  // new map is drawn then. A generator that cannot run, or fails, is not tried again.
  for (int attempt = 0; attempt < QX_RANDOM_TRIES; attempt++) {
    bool refused = false;
    if (qx_map_raw *map = generate_once(&refused)) {
      qx_map_free_raw(QX_RANDOM_RAW_MAP);
      QX_RANDOM_RAW_MAP = map;
      return 1;
    }
    if (!refused) return 0;
  }
  return 0;
}

void qx_random_reset() {
  qx_map_free_raw(QX_RANDOM_RAW_MAP);
  QX_RANDOM_RAW_MAP = nullptr;
  QX_RANDOM_TIME_LIMIT = QX_RANDOM_TIME_LIMIT_DEFAULT;
}
