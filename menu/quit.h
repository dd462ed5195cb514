// The quit question that every menu with a Quit button asks.
#pragma once

// 1 when the left button (leave the program) closed the question, else 0.
int confirm_quit();
