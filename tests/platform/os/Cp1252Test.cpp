#include "platform/os/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(os::Utf8ToCp1252(os::Cp1252ToUtf8(all)), all);
  EXPECT_EQ(os::Cp1252ToUtf8("\x80\x81\x9F\xE9"), "\u20AC\u0081\u0178\u00E9");
  EXPECT_EQ(os::Cp1252ToUnicode(0x99), U'\u2122');
  EXPECT_EQ(os::UnicodeToCp1252(U'\u2122'), 0x99);
  EXPECT_EQ(os::UnicodeToCp1252(U'\u0100'), -1);
}

// Only well-formed UTF-8 decodes: an overlong form, a surrogate or a code point past U+10FFFF
// must not sneak a byte in (C0 82 is not STX). Each ill-formed part becomes one replacement,
// as does a code point the code page lacks.
TEST(Cp1252, Utf8ToCp1252TakesOnlyWellFormedUtf8) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"A\xC3\xA9\xE2\x82\xAC", "A\xE9\x80"},
      {"\xC0\x82", "??"},                  // overlong STX
      {"\xC1\xBF", "??"},                  // overlong DEL
      {"\xE0\x80\x82", "???"},             // overlong in three bytes
      {"\xE0\x9F\xBF", "???"},
      {"\xF0\x80\x80\x82", "????"},        // overlong in four bytes
      {"\xED\xA0\x80", "???"},             // a surrogate half
      {"\xED\xBF\xBF", "???"},
      {"\xF4\x90\x80\x80", "????"},        // past U+10FFFF
      {"\xF5\x80", "??"},
      {"\xFF", "?"},
      {"\x80" "A", "?A"},                  // a stray continuation byte
      {"\xE2\x82" "A", "?A"},              // cut short, then a character
      {"\xE2\x82", "?"},                   // cut short at the end
      {"\xC4\x80\xF0\x9F\x98\x80", "??"},  // well formed, but not in the code page
  };
  for (const Case& c : cases) EXPECT_EQ(os::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  EXPECT_EQ(os::Utf8ToCp1252("\xC0\x82", '_'), "__");
}

TEST(Cp1252, CaseFollowsTheCodePagesLetters) {
  EXPECT_EQ(os::Cp1252UpperCase("abz \xE0\xE9\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5."),
            "ABZ \xC0\xC9\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5.");
  EXPECT_EQ(os::Cp1252LowerCase("ABZ \xC0\xC9\xDE\xD7\x9F\x8A\x8C\x8E."),
            "abz \xE0\xE9\xFE\xD7\xFF\x9A\x9C\x9E.");
}

}  // namespace
