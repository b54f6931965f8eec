#pragma once
// A broken expectation inside a fuzz target: reported with the input's details, then the
// process aborts so that libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, detail)                                                       \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: expectation failed: %s\n%s\n", __FILE__, __LINE__,       \
                   #condition, std::string(detail).c_str());                                \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

// Bytes shown so that any of them can be read in a report.
inline std::string Escaped(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}
