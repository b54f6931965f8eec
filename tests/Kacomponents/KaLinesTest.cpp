/*
 * Table-driven checks of the Kalines helpers. CountLines and GetLine split only on the CR LF pair
 * and number lines from 1, and Cut keeps the first n characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Kacomponents/KaLines.h"

namespace {

TEST(KaLines, CountLines) {
  const struct {
    std::string text;
    int lines;
  } cases[] = {
      {"", 0},
      {"abc", 1},
      {"a\r\nb", 2},
      {"a\r\n", 2},            // a trailing CR LF ends with an empty line
      {"\r\n\r\n", 3},
      {"a\rb\nc", 1},          // lone CR and LF are ordinary characters
      {"a\r\r\nb\n\r\nc", 3},
  };
  // The last case counts 3 because only the CR LF pairs split it, into "a\r", "b\n" and "c".
  for (const auto& c : cases) EXPECT_EQ(Kalines::CountLines(c.text), c.lines) << c.text;
}

TEST(KaLines, GetLine) {
  const struct {
    std::string text;
    int n;
    std::string line;
  } cases[] = {
      {"a\r\nb", 1, "a"},     {"a\r\nb", 2, "b"},       {"a\r\nb", 3, ""},
      {"a\r\nb", 0, ""},      {"a\r\nb", -1, ""},       {"\r\nx", 1, ""},
      {"\r\nx", 2, "x"},      {"one", 1, "one"},        {"a\r\n", 2, ""},
      {"a\rb\r\nc\n", 1, "a\rb"}, {"a\rb\r\nc\n", 2, "c\n"}, {"", 1, ""},
  };
  // Numbers outside 1 to CountLines, including 0 and -1, give an empty string rather than failing,
  // and a lone LF stays inside its line, as in "c\n".
  for (const auto& c : cases) EXPECT_EQ(Kalines::GetLine(c.text, c.n), c.line) << c.text << " #" << c.n;
}

TEST(KaLines, Cut) {
  const struct {
    int n;
    std::string result;
  } cases[] = {{3, "abc"}, {0, ""}, {5, "abcde"}, {6, "abcdef"}, {10, "abcdef"}, {-1, "abcdef"}};
  // A count past the end or a negative count gives the whole string, and zero gives an empty one.
  for (const auto& c : cases) EXPECT_EQ(Kalines::Cut("abcdef", c.n), c.result) << c.n;
  EXPECT_EQ(Kalines::Cut("", 0), "");
}

}  // namespace
