// The main menu, the root of the menu tree.
#pragma once

// Returns when the user has confirmed quitting; fade_in fades the palette in first.
void main_menu(int fade_in);

struct DIALOG;
// The main menu's eleven records in the current language, as it shows them.
void qx_main_menu_build(DIALOG *items);
