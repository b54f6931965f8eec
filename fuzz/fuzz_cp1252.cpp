// Code page 1252 against UTF-8: every code page text goes to well-formed UTF-8 and back
// unchanged, and UTF-8 decodes to one byte per scalar value, taking only well-formed sequences
// (a sequence is well formed when it is the one encoding of a scalar value).
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/os/Cp1252.h"

namespace {

// The length of the well-formed sequence at s[i], 0 when there is none, and its code point.
std::size_t WellFormedAt(const std::string& s, std::size_t i, char32_t& cp) {
  for (std::size_t len = 1; len <= 4 && i + len <= s.size(); ++len) {
    const auto lead = static_cast<unsigned char>(s[i]);
    char32_t u = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) continue;
    std::string encoded;
    os::AppendUtf8(encoded, u);
    if (encoded == s.substr(i, len)) {
      cp = u;
      return len;
    }
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string s(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = os::Cp1252ToUtf8(s);
  FUZZ_CHECK(os::Utf8ToCp1252(utf8, '\x01') == s, "round trip of " + Escaped(s));

  // Decoding: well-formed input gives one byte per code point, '?' for those without one;
  // ill-formed input gives at least one replacement and never more bytes than it has.
  std::string expected;
  bool wellFormed = true;
  for (std::size_t i = 0; i < s.size() && wellFormed;) {
    char32_t cp = 0;
    const std::size_t len = WellFormedAt(s, i, cp);
    if (len == 0) {
      wellFormed = false;
      break;
    }
    const int b = os::UnicodeToCp1252(cp);
    expected += b < 0 ? '\x01' : static_cast<char>(b);
    i += len;
  }
  const std::string decoded = os::Utf8ToCp1252(s, '\x01');
  FUZZ_CHECK(decoded.size() <= s.size(), "longer than its input: " + Escaped(s));
  if (wellFormed)
    FUZZ_CHECK(decoded == expected, Escaped(s) + " gives " + Escaped(decoded) + ", expected " + Escaped(expected));
  else
    FUZZ_CHECK(decoded.find('\x01') != std::string::npos, "ill-formed " + Escaped(s) + " passed as " + Escaped(decoded));

  const std::string upper = os::Cp1252UpperCase(s), lower = os::Cp1252LowerCase(s);
  FUZZ_CHECK(upper.size() == s.size() && lower.size() == s.size(), "case changes the length");
  FUZZ_CHECK(os::Cp1252UpperCase(lower) == os::Cp1252UpperCase(upper), "case of " + Escaped(s));
  return 0;
}
