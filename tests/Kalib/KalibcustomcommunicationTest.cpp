/*
 * Tests the framing layer of TKaCustomCommunication over a scripted channel. Bytes queued by Feed
 * come back one per ReadByte call, and each call advances a virtual clock by one millisecond, so
 * framing and timed reads run without hardware. SetFraming chooses start characters, end
 * characters and a fixed length, which decide how ReceiveFrame and ScanFrame cut the stream. A
 * partial frame waits inside the base class across calls, and across SetFraming, until
 * ClearReceiveBuffer. The tests also cover overlong frames, the caller's area in ScanFrame, a
 * closed channel, and ReadDuring across the tick wraparound.
 */
#include "Common/Kalib/Kalibcustomcommunication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/os/Tick.h"

namespace {

// A channel fed from a script of bytes; every read costs one millisecond of virtual time.
class ScriptedChannel : public TKaCustomCommunication {
 public:
  explicit ScriptedChannel(os::VirtualTicks& clock) : mClock(clock) {}
  ~ScriptedChannel() override = default;

  void Feed(const std::string& bytes) { mIn.insert(mIn.end(), bytes.begin(), bytes.end()); }
  std::size_t Waiting() const { return mIn.size(); }
  int Reads() const { return mReads; }

  bool Open() override { return mOpen = true; }
  bool Close() override {
    const bool was = mOpen;
    mOpen = false;
    return was;
  }
  bool IsOpen() override { return mOpen; }
  // Counts the call and advances the clock even when no byte comes, so Reads shows how often the
  // base class polled and ReadDuring's time runs out on an empty or closed channel.
  bool ReadByte(std::uint8_t* destination) override {
    ++mReads;
    mClock.Advance(1);
    // When closed, the queue is left intact; ClosedChannelTouchesNothing relies on its three bytes
    // staying.
    if (!mOpen || mIn.empty()) return false;
    *destination = static_cast<std::uint8_t>(mIn.front());
    mIn.pop_front();
    return true;
  }
  // Writes are not exercised here; they only report whether the channel is open.
  bool WriteByte(std::uint8_t byte) override { return mOpen; }
  bool Send(const std::string& text) override { return mOpen; }

  // All frames the waiting bytes make, in order.
  std::vector<std::string> Drain() {
    std::vector<std::string> frames;
    std::string text;
    while (ReceiveFrame(text)) frames.push_back(text);
    return frames;
  }

 private:
  os::VirtualTicks& mClock;
  std::deque<char> mIn;
  // Starts open, so tests read without calling Open.
  bool mOpen = true;
  int mReads = 0;
};

class CommunicationTest : public ::testing::Test {
 protected:
  os::VirtualTicks clock;
  ScriptedChannel channel{clock};
};

struct FramingCase {
  const char* name;
  const char* start;
  const char* end;
  // 0 means no fixed length in these cases.
  std::uint8_t length;
  std::string input;
  std::vector<std::string> frames;
};

TEST_F(CommunicationTest, FramingRulesSplitTheStream) {
  // Trace of "start and length": the q before the start is dropped, and "\x02xy" reaches three
  // bytes and closes. The last \x02 opens a frame that stays buffered, not queued.
  const std::vector<FramingCase> cases = {
      {"every byte is a frame", "", "", 0, "AB", {"A", "B"}},
      {"start only: start and the byte after", "\x02", "", 0, "x\x02HI\x02J", {"\x02H", "\x02J"}},
      {"bytes before a start are dropped", "\x02", "\n", 0, "A\x02HI\n", {"\x02HI\n"}},
      {"start is never the end", "\n", "\n", 0, "\n\n", {"\n\n"}},
      {"any of several starts", "\x02\x03", "\n", 0, "\x03" "a\nz\x02" "b\n", {"\x03" "a\n", "\x02" "b\n"}},
      {"end only: first end closes", "", "\n", 0, "AB\nC\n", {"AB\n", "C\n"}},
      {"end at wrong position is content", "", "\n", 4, "\x02\nA\n", {"\x02\nA\n"}},
      {"end needed at the length", "", "\n", 3, "ABCD\n", {}},
      {"length only", "", "", 3, "abcdefg", {"abc", "def"}},
      {"start and length", "\x02", "", 3, "q\x02xy\x02", {"\x02xy"}},
      {"display frames back to back", "\x02", "\n", 12,
       std::string("\x02" "23HELLO   \n\x02" "4312:05:09\n"), {"\x02" "23HELLO   \n", "\x02" "4312:05:09\n"}},
  };
  for (const auto& c : cases) {
    ScriptedChannel ch(clock);
    ch.SetFraming(c.start, c.end, c.length);
    ch.Feed(c.input);
    EXPECT_EQ(ch.Drain(), c.frames) << c.name;
    // Every fed byte is read even when it ends in no frame.
    EXPECT_EQ(ch.Waiting(), 0u) << c.name;
  }
}

TEST_F(CommunicationTest, SetFramingKeepsTenCharactersAndNullMeansNone) {
  // The null start means no start characters, so any byte may begin a frame.
  channel.SetFraming(nullptr, "ABCDEFGHIJKL", 0);
  channel.Feed("xJyKzL");
  EXPECT_EQ(channel.Drain(), std::vector<std::string>{"xJ"});  // K and L were beyond the tenth

  channel.SetFraming(nullptr, nullptr, 0);
  // Drops the partial "yKzL" left from the previous framing, so p and q frame on their own.
  channel.ClearReceiveBuffer();
  channel.Feed("pq");
  EXPECT_EQ(channel.Drain(), (std::vector<std::string>{"p", "q"}));
}

TEST_F(CommunicationTest, FrameGathersOverSeveralCalls) {
  channel.SetFraming("\x02", "\n", 0);
  // "stale" shows that a false return with a partial frame still empties the text.
  std::string text = "stale";
  channel.Feed("\x02" "AB");
  EXPECT_FALSE(channel.ReceiveFrame(text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(channel.ReceiveFrame(text));  // nothing waiting at all
  channel.Feed("C\n");
  ASSERT_TRUE(channel.ReceiveFrame(text));
  EXPECT_EQ(text, "\x02" "ABC\n");
}

TEST_F(CommunicationTest, PartialFrameSurvivesSetFramingButNotClear) {
  channel.SetFraming("", "\n", 0);
  channel.Feed("AB");
  EXPECT_TRUE(channel.Drain().empty());
  // The new framing keeps "AB" buffered, so the end character C completes "ABC".
  channel.SetFraming("", "C", 0);
  channel.Feed("C");
  EXPECT_EQ(channel.Drain(), std::vector<std::string>{"ABC"});

  channel.Feed("XY");
  EXPECT_TRUE(channel.Drain().empty());
  // Unlike SetFraming, this discards the buffered "XY", so the next frame is "ZC" alone.
  channel.ClearReceiveBuffer();
  channel.Feed("ZC");
  EXPECT_EQ(channel.Drain(), std::vector<std::string>{"ZC"});
}

TEST_F(CommunicationTest, ZeroByteCutsTheDeliveredText) {
  channel.SetFraming("", "\n", 0);
  // The delivered text stops at the zero byte, and B does not carry into the next frame.
  channel.Feed(std::string("A\0B\n", 4));
  channel.Feed("CD\n");
  EXPECT_EQ(channel.Drain(), (std::vector<std::string>{"A", "CD\n"}));
}

TEST_F(CommunicationTest, OverlongFrameIsDroppedWhole) {
  channel.SetFraming("", "\n", 0);
  channel.Feed(std::string(1022, 'x') + "\n");  // the longest frame the buffer holds
  auto frames = channel.Drain();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].size(), 1023u);

  // Once 1023 bytes gather without an end, they are discarded and framing starts again, so "AB\n"
  // arrives alone.
  channel.Feed(std::string(1023, 'y') + "AB\n");  // 1023 bytes without an end: gone
  EXPECT_EQ(channel.Drain(), std::vector<std::string>{"AB\n"});

  // 2046 bytes are discarded in two rounds of 1023, leaving no partial frame before "k\n".
  channel.Feed(std::string(2 * 1023, 'z'));  // dropped twice over
  EXPECT_TRUE(channel.Drain().empty());
  channel.Feed("k\n");
  EXPECT_EQ(channel.Drain(), std::vector<std::string>{"k\n"});
}

TEST_F(CommunicationTest, ScanFrameDropsIntoTheCallersArea) {
  // A small caller area: 3 bytes of frame at most, and nothing of a dropped frame survives.
  std::uint8_t area[4] = {};
  std::uint32_t count = 0;
  TKaCustomCommunication::FrameChars none, end;
  end.Count = 1;
  end.Chars[0] = '\n';
  channel.Feed("abcde\n");
  // Four bytes hold three frame bytes plus the zero. "abc" fills them without an end and is
  // dropped; "de\n" then fits with count 3.
  ASSERT_TRUE(channel.ScanFrame(area, sizeof area, count, none, end, 0));
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(area), 4), std::string("de\n\0", 4));
  // An area of one byte has room only for the terminating zero.
  EXPECT_FALSE(channel.ScanFrame(area, 1, count, none, none, 0));  // no room for a frame
}

// The last byte of the area stays free for the terminating zero on every path, also where a
// start character opens the frame: an area of n bytes never holds a frame of n.
TEST_F(CommunicationTest, ScanFrameLeavesTheLastByteFreeAfterAStartCharacter) {
  TKaCustomCommunication::FrameChars start, none;
  start.Count = 1;
  start.Chars[0] = '\x02';
  // With size 2, one frame byte is too few for start plus a byte, so no frame comes. With size 3,
  // the frames are "\x02A" and "\x02C", and B and D are dropped.
  for (std::uint32_t size : {2u, 3u}) {
    // 0xEE sits past every area size tried, so any write beyond size shows up.
    std::uint8_t area[4] = {0, 0, 0, 0xEE};
    std::uint32_t count = 0;
    channel.Feed("\x02" "AB\x02" "CD");
    std::vector<std::string> frames;
    while (channel.ScanFrame(area, size, count, start, none, 0)) {
      ASSERT_LT(count, size);
      frames.emplace_back(reinterpret_cast<char*>(area), count);
      // Clearing between frames lets the checks after the loop see only what the last failing call
      // left.
      std::fill(area, area + size, 0);
      count = 0;
    }
    EXPECT_LT(count, size);
    EXPECT_EQ(area[size - 1], 0) << size;
    EXPECT_EQ(area[3], 0xEE);
    const std::vector<std::string> expected =
        size == 3 ? std::vector<std::string>{"\x02" "A", "\x02" "C"} : std::vector<std::string>{};
    EXPECT_EQ(frames, expected) << size;
  }
}

TEST_F(CommunicationTest, ClosedChannelTouchesNothing) {
  channel.Feed("\x02" "A\n");
  channel.Close();
  std::string text = "kept";
  EXPECT_FALSE(channel.ReceiveFrame(text));
  EXPECT_EQ(text, "kept");
  std::uint8_t area[8] = {};
  std::uint32_t count = 0;
  EXPECT_FALSE(channel.ScanFrame(area, sizeof area, count, {}, {}, 0));
  // Neither frame call reads from a closed channel.
  EXPECT_EQ(channel.Reads(), 0);

  const std::uint32_t t0 = clock.Now();
  std::uint8_t buf[4] = {9, 9, 9, 9};
  // It spends the full 20 ms and returns true, though nothing is stored and all three bytes stay
  // queued.
  EXPECT_TRUE(channel.ReadDuring(buf, 4, 20));
  EXPECT_GE(clock.Now() - t0, 20u);
  EXPECT_EQ(buf[0], 9);
  EXPECT_EQ(channel.Waiting(), 3u);
}

TEST_F(CommunicationTest, ReadDuringPollsForItsTimeAndStoresAtMostMaxCount) {
  // 0xFFFFFFF8 is eight ticks below the 32-bit wrap, so the 10 ms window crosses zero.
  for (std::uint32_t start : {1000u, 0xFFFFFFF8u}) {  // also across the wrap of the tick count
    ScriptedChannel ch(clock);
    clock.Set(start);
    ch.Feed("abcdefghijklmnopqrst");
    std::uint8_t buf[5] = {'-', '-', '-', '-', '#'};
    // Ten reads happen in 10 ms, but only the first four bytes are stored; the other six are
    // consumed without going into buf.
    EXPECT_TRUE(ch.ReadDuring(buf, 4, 10));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 5), "abcd#") << start;  // buf[4] untouched
    EXPECT_EQ(ch.Waiting(), 10u) << start;  // one read per millisecond for 10 ms
  }
  std::uint8_t none = '#';
  channel.Feed("xyz");
  // A maxCount of 0 stores nothing, yet the 3 ms of reads still consume all three bytes.
  EXPECT_TRUE(channel.ReadDuring(&none, 0, 3));
  EXPECT_EQ(none, '#');
  EXPECT_EQ(channel.Waiting(), 0u);
}

}  // namespace
