// The language menu: Automatic and the five languages.
#pragma once

int language_options();
// The menu's eleven records in the current language, each language under its own name.
void qx_language_build(struct DIALOG *items);
