/*
 * Runs the virtual scoreboard's option parser over a table of command lines. Each successful row
 * has its parsed fields compared and each failing row must produce a non-empty message, then a
 * last check covers the 32-entry limit of a numbers list.
 */
#include "tools/virtual-scoreboard/Options.h"

#include <gtest/gtest.h>

using namespace scoreboard;

// The table shows ports 1 to 26, at most 10 displays, and numbers that are single digits and may
// repeat. A displays count must equal the numbers count, and flags such as --pace and --headless
// take no value.
TEST(Options, CommandLines) {
  // Default member values let failing rows give only the arguments and the expected result.
  const struct {
    std::vector<std::string> args;
    bool ok;
    int port = 0;
    std::vector<int> numbers = {};
    bool headless = false;
    std::string log = {};
    double stats = 0;
    bool pace = false;
  } cases[] = {
      {{}, true, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, "", 1.0},
      {{"--port", "3", "--displays", "1"}, true, 3, {0}, false, "", 1.0},
      {{"--numbers", "0"}, true, 1, {0}, false, "", 1.0},
      {{"--numbers=3,3,7", "--displays=3", "--headless", "--log", "f.jsonl", "--stats", "0"},
       true, 1, {3, 3, 7}, true, "f.jsonl", 0.0},
      {{"--port=26", "--stats=0.25"}, true, 26, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, "", 0.25},
      {{"--pace", "--port", "2"}, true, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, "", 1.0, true},
      {{"--pace=1"}, false},
      {{"--port", "0"}, false},
      {{"--port", "27"}, false},
      {{"--port"}, false},
      {{"--displays", "11"}, false},
      {{"--displays", "2", "--numbers", "1"}, false},
      {{"--numbers", "1,,2"}, false},
      {{"--numbers", "10"}, false},
      {{"--stats", "-1"}, false},
      {{"--log", ""}, false},
      {{"--headless=yes"}, false},
      {{"-platform", "offscreen"}, false},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    Options o;
    std::string error;
    ASSERT_EQ(ParseOptions(c.args, o, error), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(o.port, c.port);
    EXPECT_EQ(o.numbers, c.numbers);
    EXPECT_EQ(o.headless, c.headless);
    EXPECT_EQ(o.logPath, c.log);
    EXPECT_EQ(o.statsSeconds, c.stats);
    EXPECT_EQ(o.pace, c.pace);
  }
  std::string list = "0";
  // i % 10 keeps each entry a single digit; with the leading 0 the list has 32 entries, and adding
  // one more makes parsing fail.
  for (int i = 1; i < 32; ++i) list += "," + std::to_string(i % 10);
  Options o;
  std::string error;
  EXPECT_TRUE(ParseOptions({"--numbers", list}, o, error)) << error;
  EXPECT_EQ(o.numbers.size(), 32u);
  EXPECT_FALSE(ParseOptions({"--numbers", list + ",1"}, o, error));
}
