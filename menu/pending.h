// Screens of the option menus that are not in the tree yet; pending.cpp stands in for them
// until they arrive (then the stand-in goes, and the main menu includes their own headers).
#pragma once

int choose_map();
int choose_teams();
int options();
