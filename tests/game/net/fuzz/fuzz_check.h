// What the fuzz targets share: a check that stops the run on a broken promise.
#pragma once
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                   \
  do {                                                                     \
    if (!(cond)) {                                                         \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                        \
    }                                                                      \
  } while (0)

// Bytes as one text of at most max characters (a NUL inside ends it, as on the wire).
#include <string>
inline std::string fuzz_text(const unsigned char *data, std::size_t size, std::size_t max) {
  return std::string(reinterpret_cast<const char *>(data), size < max ? size : max);
}

// 1 when every byte of the text could stand in an argument.
inline bool fuzz_clean(const char *t) {
  for (; *t; t++) {
    unsigned char c = static_cast<unsigned char>(*t);
    if (c < 32 || c > 127 || c == '\'' || c == '"' || c == ',') return false;
  }
  return true;
}
