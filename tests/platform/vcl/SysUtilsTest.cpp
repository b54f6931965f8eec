/*
 * Checks the framework-style conversion helpers against fixed tables. It covers integer parsing
 * with its hex and range rules, and float parsing and printing under a chosen decimal separator.
 * It also covers day-count dates with their calendar limits, code page 1252 to Unicode round trips
 * (also through a Qt line edit), and case folding with string replacement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vcl/Cp1252.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::SeparatorGuard;

// Only leading blanks are skipped: a tab, a trailing blank or any stray character gives the
// default. '$' and '0x' both mark hex, so "$1F" is 16 + 15 = 31. Hex may fill all 32 bits
// ("$FFFFFFFF" is -1), while decimal past 2147483647 falls to the default.
TEST(StrToIntDef, FollowsTheFrameworkIntegerSyntax) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},          {"-42", -42},         {"+7", 7},          {"  7", 7},
      {" -3", -3},         {"$1F", 31},          {"0x1f", 31},       {"-$10", -16},
      {"2147483647", 2147483647},                {"-2147483648", -2147483647 - 1},
      {"$FFFFFFFF", -1},   {"", -99},            {"   ", -99},        {"-", -99},
      {"12 ", -99},        {"1a", -99},          {"2147483648", -99}, {"$", -99},
      {"1.5", -99},        {"\t5", -99},
  };
  // The quoted text in the message names the case that failed.
  for (const auto& c : cases) EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
  EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST(StrToFloat, UsesTheDecimalSeparatorSetting) {
  {
    // The separator in force decides both what StrToFloat accepts and what FloatToStr writes, and
    // the other separator is rejected rather than read as grouping.
    SeparatorGuard dot('.');
    EXPECT_DOUBLE_EQ(StrToFloat("123.45"), 123.45);
    EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
    EXPECT_EQ(FloatToStr(2.5), "2.5");
  }
  {
    SeparatorGuard comma(',');
    EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
    EXPECT_EQ(FloatToStr(2.5), "2,5");
  }
  // A failed TryStrToFloat must leave its output untouched, hence the 7 checked after each
  // attempt.
  for (const char* bad : {"", " ", "abc", "1e", "--1", "1.2.3"}) {
    double v = 7;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
    EXPECT_EQ(v, 7);
  }
  // The C library keeps writing '.' (what "%.*f" users rely on), whatever the user's locale.
  EXPECT_EQ(Format("%.*f", 2, 123.45), "123.45");
}

// Day 0 is 30 December 1899, so 31 December is day 1 and 1 January 1900 is day 2. 1900 has no 29
// February because it is a century not divisible by 400, while 2000 has one, and only years 1 to
// 9999 encode.
TEST(Dates, CountDaysFrom30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2006, 3, 5), 38781.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  TDateTime d;
  EXPECT_TRUE(TryEncodeDate(2004, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(2005, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, d));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(2005, 13, 1, d));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, d));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
  EXPECT_THROW(EncodeDate(2005, 2, 31), EConvertError);

  // Every day of a few centuries round-trips.
  for (int day = -1000; day < 80000; ++day) {
    WORD y, m, dd;
    DecodeDate(day, y, m, dd);
    ASSERT_TRUE(TryEncodeDate(y, m, dd, d)) << day;
    ASSERT_EQ(d, day);
  }
  WORD y, m, dd;
  DecodeDate(1.0, y, m, dd);
  EXPECT_EQ(y * 10000 + m * 100 + dd, 18991231);
  DecodeDate(EncodeDate(9999, 12, 31), y, m, dd);
  EXPECT_EQ(y * 10000 + m * 100 + dd, 99991231);
  // Day counts outside the calendar, however far, are no date.
  for (double far : {EncodeDate(9999, 12, 31) + 1, -693594.0, 1e300, -1e300, HUGE_VAL, -HUGE_VAL, double(NAN)}) {
    // A sum of zero means year, month and day are each zero, since the three are unsigned.
    DecodeDate(far, y, m, dd);
    EXPECT_EQ(y * 10000 + m * 100 + dd, 0) << far;
  }
}

TEST(Cp1252, EveryByteRoundTripsThroughUnicodeAndQtText) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(vcl::Utf8ToCp1252(vcl::Cp1252ToUtf8(all)), all);
  EXPECT_EQ(vcl::Cp1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(vcl::Cp1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(vcl::UnicodeToCp1252(U'\u2122'), 0x99);
  EXPECT_EQ(vcl::UnicodeToCp1252(U'\u0100'), -1);
  EXPECT_EQ(vcl::Utf8ToCp1252("\xC4\x80"), "?");

  // Through a Qt widget and back: the edit holds the text as Qt text.
  TEdit edit(nullptr);
  std::string printable = all.substr(1);  // a line edit cannot hold NUL
  edit.SetText(printable);
  EXPECT_EQ(edit.GetText(), printable);
}

TEST(CaseFolding, KnowsCodePage1252Letters) {
  EXPECT_EQ(AnsiUpperCase("\xE9t\xE9 \x9C"), "\xC9T\xC9 \x8C");
  EXPECT_TRUE(AnsiSameText("\xC9T\xC9", "\xE9t\xE9"));
  // UpperCase changes only ASCII letters, so the bytes above 0x7F stay as they are, unlike
  // AnsiUpperCase above.
  EXPECT_EQ(UpperCase("\xE9t\xE9"), "\xE9T\xE9");
  EXPECT_EQ(StringReplace("a-b-c", "-", "--", rfReplaceAll), "a--b--c");
  // A flags value of 0 replaces only the first match.
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
}

}  // namespace
