#define ALLEGRO_NO_MAGIC_MAIN
#include <cstdio>

#include "game/core/cmdline.h"
#include "game/app/startup.h"

int main(int argc, char **argv) {
  read_command_line(argc, argv);
  if (!qx_basicopt_process("Ondrel - a unique multiplayer wargame")) return 0;
  // The start-up sequence comes with the main menu; until then only -v and -h answer.
  std::fputs("qx: this build cannot start the game yet; only -v and -h work so far.\n", stderr);
  return 1;
}
