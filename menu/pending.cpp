// Stand-ins for the option menus' screens still to come: the main menu shows itself again.
#include "menu/pending.h"

int choose_map() { return 0; }
int choose_teams() { return 0; }
int options() { return 0; }
