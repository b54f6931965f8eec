/*
 * Splits CR LF-separated text. Cut takes a prefix, CountLines counts the pairs, and GetLine walks
 * the pairs up to the wanted line. Each call scans again from the start.
 */
#include "Common/Kacomponents/KaLines.h"

namespace Kalines {

namespace {
constexpr char kCrLf[] = "\r\n";
}

std::string Cut(const std::string& s, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= s.size()) return s;
  return s.substr(0, static_cast<std::size_t>(n));
}

int CountLines(const std::string& s) {
  if (s.empty()) return 0;
  int count = 1;
  // Searching on from at + 2 skips the whole pair, so "a\r\n" counts 2 lines (the last one empty)
  // and "\r\n\r\n" counts 3.
  for (std::size_t at = s.find(kCrLf); at != std::string::npos; at = s.find(kCrLf, at + 2)) ++count;
  return count;
}

std::string GetLine(const std::string& s, int n) {
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    std::size_t at = s.find(kCrLf, start);
    // The last line runs to the end of the text; an n past it, or below 1, gives the empty string.
    if (at == std::string::npos) return n == i ? s.substr(start) : std::string();
    if (n == i) return s.substr(start, at - start);
    start = at + 2;
  }
}

}  // namespace Kalines
