// Inside the text tables: the five language modules and what they share. Only game/lang and its
// tests include this; everyone else goes through lang.h.
#pragma once

#include <array>

#include "game/lang/lang.h"

// One language's texts by id. Each module builds its table at compile time, filling every entry
// by name, and copies it into the table that lookups read when its fill function runs.
using qx_lang_table = std::array<const char *, QX_LANG_TEXT_NUMBER>;

// A table being filled, t[QX_TEXT_...] = "...", which counts the stores of each id: a text
// missing or given twice fails the module's compile-time check. (Whether a pointer is set cannot
// be asked there: the address of another module's text is not a constant in every build.)
class qx_lang_fill {
 public:
  struct slot {
    qx_lang_fill &fill;
    qx_text_id id;
    constexpr void operator=(const char *text) {
      fill.table_[id] = text;
      fill.stores_[id]++;
    }
  };
  constexpr slot operator[](qx_text_id id) { return {*this, id}; }
  constexpr bool each_text_once() const {
    for (int n : stores_)
      if (n != 1) return false;
    return true;
  }
  constexpr const qx_lang_table &table() const { return table_; }

 private:
  qx_lang_table table_{};
  std::array<int, QX_LANG_TEXT_NUMBER> stores_{};
};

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
