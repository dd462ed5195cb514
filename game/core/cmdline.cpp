#include "game/core/cmdline.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "game/core/settings.h"

// Parallel tables: slot i holds an option's name without its first character and its value, or ""
// for none. Filled slots point into argv, which must outlive every lookup; unused slots hold "".
const char *ARGUMENT_NAME[QX_ARGUMENT_NUMBER];
const char *ARGUMENT_VALUE[QX_ARGUMENT_NUMBER];

namespace {

// Result buffer of qx_path_get_system_name, overwritten by each call.
char SYSTEM_NAME[QX_PATH_SIZE];

// Every switch the game knows, by name without its first character.
constexpr const char *KNOWN_SWITCHES[] = {
    "v",     "-version", "h",       "-help",  "?",      "netlog",   "nobeep",     "nojoy",   "noback",
    "notex", "nowater",  "silent",  "nosfx",  "nomusic", "nocustom", "c",         "stop",    "nice",
    "safe",  "auto",     "check",   "mem",    "metaserver", "capture", "tombola", "cfg",     "dat",
    "tex",   "map",      "mid",     "server", "mapgen", "vga"};

// Exact, case-sensitive match. A switch absent from the list still works as -name, but its /name
// form is taken for a plain word.
bool is_known_switch(const char *name) {
  for (const char *s : KNOWN_SWITCHES)
    if (std::strcmp(s, name) == 0) return true;
  return false;
}

// A '-' always starts an option. A '/' starts one only when a known switch follows, so that
// absolute paths such as /usr/share/qx/qx.dat stay plain words and can be values.
bool is_option(const char *arg) {
  if (arg[0] == '-') return true;
  return arg[0] == '/' && is_known_switch(arg + 1);
}

}  // namespace

// Given "-nosfx -mem 4 foo", slot 0 becomes nosfx with "", slot 1 mem with "4", and foo is
// skipped. Options beyond QX_ARGUMENT_NUMBER are ignored.
void read_command_line(int argc, char **argv) {
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++) {
    ARGUMENT_NAME[i] = "";
    ARGUMENT_VALUE[i] = "";
  }
  int n = 0;
  for (int i = 1; i < argc && n < QX_ARGUMENT_NUMBER; i++) {
    const char *arg = argv[i];
    if (arg == nullptr || !is_option(arg)) continue;
    ARGUMENT_NAME[n] = arg + 1;
    // The next word is a value only if it is no option itself, so "-mem -5" gives mem no value and
    // records a second option named 5.
    if (i + 1 < argc && argv[i + 1] != nullptr && !is_option(argv[i + 1])) {
      ARGUMENT_VALUE[n] = argv[i + 1];
      i++;
    }
    n++;
  }
}

namespace {
// The test for an empty name keeps unused slots, and a lone "-", from ever matching.
bool name_is(int i, const char *name) {
  return ARGUMENT_NAME[i] && ARGUMENT_NAME[i][0] != '\0' && std::strcmp(ARGUMENT_NAME[i], name) == 0;
}
}  // namespace

int exist_argument(const char *name) {
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++)
    if (name_is(i, name)) return 1;
  return 0;
}

// Looks at every option of that name, while get_argument_str stops at the first: for "-dat -dat x"
// this gives 1 and get_argument_str gives "".
int exist_argument_value(const char *name) {
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++)
    if (name_is(i, name) && ARGUMENT_VALUE[i] && ARGUMENT_VALUE[i][0] != '\0') return 1;
  return 0;
}

const char *get_argument_str(const char *name) {
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++)
    if (name_is(i, name)) return ARGUMENT_VALUE[i] ? ARGUMENT_VALUE[i] : "";
  return "";
}

// Text without digits gives 0, and reading stops at the first other character, so "12abc" gives
// 12.
int qx_atoi_saturated(const char *text) {
  if (text == nullptr) return 0;
  const char *p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; p++) {
    v = v * 10 + (*p - '0');
    // Capping after each digit keeps v * 10 far from overflow however long the text is. The cap is
    // one above INT_MAX so that "-2147483648" still reaches INT_MIN; the positive side is cut back
    // to INT_MAX below.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return static_cast<int>(v);
}

int get_argument_int(const char *name) { return qx_atoi_saturated(get_argument_str(name)); }

const char *qx_path_get_system_name(const char *path) {
  char copy[QX_PATH_SIZE];
  std::snprintf(copy, sizeof copy, "%s", path ? path : "");
  const char *base = std::strrchr(copy, '/');
  if (base == nullptr) base = std::strrchr(copy, '\\');
  base = base ? base + 1 : copy;
  std::memset(SYSTEM_NAME, 0, sizeof SYSTEM_NAME);
  std::snprintf(SYSTEM_NAME, sizeof SYSTEM_NAME, "%s", base);
  char *dot = std::strchr(SYSTEM_NAME, '.');
  if (dot) std::memset(dot, 0, sizeof SYSTEM_NAME - static_cast<size_t>(dot - SYSTEM_NAME));
  return SYSTEM_NAME;
}

void qx_cmdline_reset() {
  for (int i = 0; i < QX_ARGUMENT_NUMBER; i++) ARGUMENT_NAME[i] = ARGUMENT_VALUE[i] = "";
}
