/*
 * Reads the arguments, then either leaves with 0 or starts the game.
 */
#define ALLEGRO_NO_MAGIC_MAIN
#include "game/app/startup.h"
#include "game/core/cmdline.h"

int main(int argc, char **argv) {
  read_command_line(argc, argv);
  if (!qx_basicopt_process("Ondrel - a unique multiplayer wargame")) return 0;
  qx_start_game();
}
