// The quit question that every menu with a Quit button asks.
#pragma once

// 1 when the left button (leave the program) closed the question, else 0.
int confirm_quit();
// The question's two buttons and its end record, in the current language.
void qx_quit_build(struct DIALOG *items);

// What a menu that is not the main menu does with the item r that closed it, when r is a quick
// button or Esc: Back and Esc give 0, Play -3, Main -1, Quit asks the quit question and gives -2
// when confirmed. QX_MENU_AGAIN for an own item or a declined quit: the menu goes on.
constexpr int QX_MENU_AGAIN = 1;
int qx_menu_quick_result(int r);
