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

// The language modules. Each lookup answers its module's marker ("??? en", "??? fr",
// "??? de"; Danish and Polish answer "??? en") for a bad id or before its fill has run.
void qx_langen_init();
const char *qx_langen_string(int id);
void qx_langfr_init();
const char *qx_langfr_string(int id);
void qx_langde_init();
const char *qx_langde_string(int id);
void qx_langdk_init();
const char *qx_langdk_string(int id);
void qx_langpl_init();
const char *qx_langpl_string(int id);

// English texts that other tables carry untranslated: the licence (GNU GPL version 2) and the
// successor notice.
extern const char QX_LANGEN_LICENSE[];
extern const char QX_LANGEN_SUCCESSOR_NOTICE[];

// Shared by the language modules: entry id of a table of QX_LANG_TEXT_NUMBER texts, or the
// marker when id is out of range or the entry is not filled yet.
const char *qx_lang_lookup(const char *const *table, int id, const char *marker);
