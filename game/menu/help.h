// A scrollable text page with the quick buttons.
#pragma once

struct DIALOG;

int display_help(const char *text);
void prepare_help(DIALOG *items, const char *text);
