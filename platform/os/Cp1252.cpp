/*
 * Converts between code page 1252 bytes and Unicode, and maps case within the code page. Only the
 * 32 bytes 0x80-0x9F need the kHigh table; every other byte has the code point of its own value,
 * so both directions test that range first and only search the table otherwise. Utf8ToCp1252 walks
 * UTF-8 one sequence at a time and gives exactly one output byte per sequence or per ill-formed
 * part. The upper- and lower-case mappings are inverse on the letters they change and leave every
 * other byte as it is.
 */
#include "platform/os/Cp1252.h"

namespace os {
namespace {

// 0x80-0x9F; the undefined bytes keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

char32_t Cp1252ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
  return c;
}

int UnicodeToCp1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  // A linear search over the 32 entries; because kHigh stores the undefined bytes as their own
  // value, U+0081 finds index 1 and returns 0x81, so every byte survives a round trip.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  // Each input byte gives one to three UTF-8 bytes, so the input size is a lower bound for the
  // output.
  out.reserve(s.size());
  for (char c : s) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view s, char replacement) {
  std::string out;
  // Each output byte consumes at least one input byte, so this reservation is also an upper bound.
  out.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    // The lead byte gives the length and the range of the first continuation byte; the narrow
    // ranges are what shuts out overlong forms (E0, F0), surrogates (ED) and U+110000 on (F4).
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t u = 0;
    // Lead bytes C0, C1 and F5-FF, and stray continuation bytes 80-BF, leave more at 0; whole is
    // then false and that one byte becomes one replacement.
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
      u = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      u = b & 0x0F;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      u = b & 0x07;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    }
    ++i;
    bool whole = more > 0;
    for (int k = 0; k < more; ++k) {
      const auto c = i < n ? static_cast<unsigned char>(s[i]) : 0;
      // The byte that breaks a sequence is not consumed, so it starts the next round: E0 41 gives
      // one replacement for E0, then 'A'.
      if (i >= n || c < low || c > high) {
        whole = false;  // the well-formed start read so far is one replacement
        break;
      }
      u = (u << 6) | (c & 0x3F);
      // Only the first continuation byte has the narrowed range; the rest accept 80-BF.
      low = 0x80;
      high = 0xBF;
      ++i;
    }
    // A well-formed sequence can still have no byte in the code page, for example U+4E00;
    // UnicodeToCp1252 returns -1 and the replacement is written.
    const int c = whole ? UnicodeToCp1252(u) : -1;
    out += c < 0 ? replacement : static_cast<char>(c);
  }
  return out;
}

unsigned char Cp1252Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Lower-case letters at E0-FE sit 32 above their capitals at C0-DE; F7 is skipped because D7 is
  // not a letter either.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

std::string Cp1252UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1252LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return out;
}

unsigned char Cp1252Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // The inverse of Cp1252Upper's range step; DF stays because it is outside C0-DE.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

}  // namespace os
