// Texts of the menus, dialogs, error boxes and battle messages, in five languages.
// A text is named by its id (0 to QX_LANG_TEXT_NUMBER - 1); a lookup reads CONFIG_LANGUAGE
// every time, so a change of language shows at the next lookup. Lookups never return null,
// and the texts stay valid for the whole run: callers must not change or free them.
// Texts are 7-bit ASCII; "\n" breaks lines; several are joined to a number or to another text
// by their users, so their leading and trailing blanks matter.
#pragma once

#include "game/core/version.h"

constexpr int QX_LANG_TEXT_NUMBER = 187;

// Values of CONFIG_LANGUAGE.
constexpr int QX_LANG_AUTOMATIC = -1;  // served by the English table
constexpr int QX_LANG_ENGLISH = 0;
constexpr int QX_LANG_FRENCH = 1;
constexpr int QX_LANG_GERMAN = 2;
constexpr int QX_LANG_DANISH = 3;
constexpr int QX_LANG_POLISH = 4;
constexpr int QX_LANG_NUMBER = 5;

// Quoted by the about pages and the successor notice, as by the console's legal block.
#define QX_LANG_HOME_PAGE QX_HOME_PAGE
#define QX_LANG_SUCCESSOR_PAGE QX_SUCCESSOR_PAGE
#define QX_LANG_COPYRIGHT QX_COPYRIGHT

// Fills the five tables; start-up calls it once, right after the log is opened.
void qx_lang_init();
// Text of id in the current language; "???" for a language number outside -1 to 4.
const char *qx_lang_string(int id);
// Name of language k (0 to 4) in that language, whatever the current one; "???" otherwise.
const char *qx_lang_language(int k);
// The language the automatic choice stands for: always English.
int qx_lang_auto();
