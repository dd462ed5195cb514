// The about menu and its text pages.
#pragma once

int qx_about();

struct DIALOG;
// The about menu's nine records in the current language.
void qx_about_build(DIALOG *items);
