#include "game/lang/lang_local.h"

#include "game/core/config.h"

namespace {

constexpr const char *UNKNOWN = "???";

const char *or_unknown(const char *text) { return text ? text : UNKNOWN; }

// Language module lookups, indexed by language number.
using lookup_fn = const char *(*)(int);
constexpr lookup_fn LOOKUP[QX_LANG_NUMBER] = {qx_langen_string, qx_langfr_string,
                                              qx_langde_string, qx_langdk_string,
                                              qx_langpl_string};
// The language option: -1 automatic, or one of the tables.
static_assert(qx_option_named("LANGUAGE").highest == QX_LANG_NUMBER - 1);

}  // namespace

const char *qx_lang_lookup(const char *const *table, int id, const char *marker) {
  // Taken as unsigned, a negative id is out of range too.
  if (static_cast<unsigned>(id) >= static_cast<unsigned>(QX_LANG_TEXT_NUMBER)) return marker;
  return table[id] ? table[id] : marker;
}

void qx_lang_init() {
  qx_langde_init();
  qx_langdk_init();
  qx_langen_init();
  qx_langfr_init();
  qx_langpl_init();
}

const char *qx_lang_string(qx_text_id id) {
  int lang = CONFIG_LANGUAGE;
  if (lang == QX_LANG_AUTOMATIC) lang = QX_LANG_ENGLISH;
  if (lang < 0 || lang >= QX_LANG_NUMBER) return UNKNOWN;
  return or_unknown(LOOKUP[lang](id));
}

const char *qx_lang_language(int k) {
  if (static_cast<unsigned>(k) >= static_cast<unsigned>(QX_LANG_NUMBER)) return UNKNOWN;
  return or_unknown(LOOKUP[k](QX_TEXT_LANGUAGE_NAME));
}

int qx_lang_auto() { return QX_LANG_ENGLISH; }
