// The main menu, the root of the menu tree.
#pragma once

// Returns when the user has confirmed quitting; fade_in fades the palette in first.
void main_menu(int fade_in);
