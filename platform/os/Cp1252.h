#pragma once
// Code page 1252 (the system's 8-bit text) to and from Unicode. Every byte maps to one code
// point and back: 0x80-0x9F as Windows defines them, the five undefined bytes (81, 8D, 8F, 90, 9D)
// to the C1 control code points of the same value, as Windows does.
#include <string>
#include <string_view>

namespace os {

char32_t Cp1252ToUnicode(unsigned char c);
// The byte for a code point; -1 when code page 1252 has none.
int UnicodeToCp1252(char32_t u);
// Appends a code point (up to U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t u);
std::string Cp1252ToUtf8(std::string_view s);
// Only well-formed UTF-8 decodes: each ill-formed part (an overlong form, a surrogate, a code
// point past U+10FFFF, a stray or missing continuation byte) becomes one `replacement`, as does
// each code point without a byte.
std::string Utf8ToCp1252(std::string_view s, char replacement = '?');

// Upper and lower case of the code page's letters (accented Latin letters, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ);
// ß and µ have no single upper-case letter here and stay.
unsigned char Cp1252Upper(unsigned char c);
unsigned char Cp1252Lower(unsigned char c);
std::string Cp1252UpperCase(std::string_view s);
std::string Cp1252LowerCase(std::string_view s);

}  // namespace os
