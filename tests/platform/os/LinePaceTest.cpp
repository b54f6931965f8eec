#include "platform/os/LinePace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using os::LineCredit;
using os::LinePace;
using os::SerialLine;

TEST(LinePace, ByteTimeFollowsTheLineSettings) {
  struct Case {
    SerialLine line;
    int halfBits;
    double bytesPerSecond;
  };
  const Case cases[] = {
      {{9600, 8, 0, 0}, 20, 960.0},        // the console's line: 10 bits a byte
      {{9600, 7, 2, 2}, 22, 9600.0 / 11},  // 7 data, parity, two stop bits
      {{115200, 8, 0, 1}, 22, 115200.0 / 11},
      {{110, 5, 1, 0}, 15, 110.0 / 7.5},   // one and a half stop bits
      {{19200, 6, 2, 4}, 20, 1920.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::HalfBitsPerByte(c.line), c.halfBits) << c.line.BaudRate;
    EXPECT_DOUBLE_EQ(LinePace(c.line).BytesPerSecond(), c.bytesPerSecond) << c.line.BaudRate;
  }
}

TEST(LinePace, WrittenBytesLeaveAtTheLineRateOneAfterTheOther) {
  LinePace pace;  // 9600 baud 8-N-1: 0.96 bytes a millisecond
  const std::uint32_t t0 = 5000;
  pace.Written(t0, 48);  // four display frames
  struct Step {
    std::uint32_t at;
    std::size_t pending;
  };
  // A byte partly on the line still counts: 48 - 0.96 t, rounded up.
  const Step steps[] = {{0, 48}, {1, 48}, {10, 39}, {25, 24}, {49, 1}, {50, 0}, {400, 0}};
  for (const Step& s : steps) EXPECT_EQ(pace.Pending(t0 + s.at), s.pending) << s.at;

  // Written while the line is busy: queued behind what is there, not started afresh.
  pace.Written(t0 + 1000, 12);
  pace.Written(t0 + 1005, 12);
  EXPECT_EQ(pace.Pending(t0 + 1005), 20u);  // 24 - 4.8
  EXPECT_EQ(pace.Pending(t0 + 1024), 1u);
  EXPECT_EQ(pace.Pending(t0 + 1025), 0u);

  // An idle line banks nothing: a frame after a pause takes its full 12.5 ms.
  pace.Written(t0 + 9000, 12);
  EXPECT_EQ(pace.Pending(t0 + 9012), 1u);
  EXPECT_EQ(pace.Pending(t0 + 9013), 0u);
}

TEST(LinePace, KeepsExactTimeOverALongRunAndAcrossTheTickWrap) {
  LinePace pace;
  std::uint32_t now = 0xFFFFFFFFu - 30000;  // the tick count wraps half-way
  // One frame every 12.5 ms for a minute keeps the line exactly full, never more.
  std::size_t most = 0;
  for (int i = 0; i < 4800; ++i) {
    const std::uint32_t at = now + static_cast<std::uint32_t>(i * 25 / 2);
    pace.Written(at, 12);
    most = std::max(most, pace.Pending(at));
  }
  EXPECT_EQ(most, 13u);  // this frame plus the last byte of the one before, at a half millisecond
  EXPECT_EQ(pace.Pending(now + 60000), 0u);
  EXPECT_LE(pace.Pending(now + 59999), 1u);

  // A reading earlier than the last one (a clock set back) drains nothing.
  pace.Written(now + 70000, 96);
  EXPECT_EQ(pace.Pending(now + 60000), 96u);
  EXPECT_EQ(pace.Pending(now + 60050), 48u);
}

TEST(LinePace, TheDriversCountWinsWhereItSaysMore) {
  LinePace pace;
  pace.Written(100, 12);
  pace.AtLeast(100, 0);  // a pseudo-terminal's count: the model stands
  EXPECT_EQ(pace.Pending(100), 12u);
  pace.AtLeast(101, 200);  // an adapter holding more than the model thought (a stalled line)
  EXPECT_EQ(pace.Pending(101), 200u);
  EXPECT_EQ(pace.Pending(151), 152u);  // and it drains from there at the line rate
  pace.Reset();
  EXPECT_EQ(pace.Pending(151), 0u);
}

TEST(LineCredit, AFarEndTakesBytesNoFasterThanTheLineBringsThem) {
  LineCredit credit;
  EXPECT_EQ(credit.Arrived(0), 0u);  // idle: nothing arrives, whatever the time
  EXPECT_FALSE(credit.Busy());

  credit.Start(1000);
  EXPECT_EQ(credit.Arrived(1000), 0u);
  EXPECT_EQ(credit.MsUntil(1000, 12), 13u);  // a frame's last byte is in after 12.5 ms
  EXPECT_EQ(credit.Arrived(1012), 11u);
  EXPECT_EQ(credit.Arrived(1013), 12u);
  credit.Took(12, false);
  EXPECT_EQ(credit.Arrived(1013), 0u);
  EXPECT_EQ(credit.MsUntil(1013, 12), 12u);  // 24 bytes are in at 1025

  // Taking a few bytes at a time over a second adds up to exactly the line's 960.
  std::size_t taken = 12;
  for (std::uint32_t t = 1014; t <= 2000; t += 7) {
    const std::size_t n = credit.Arrived(t);
    credit.Took(n, false);
    taken += n;
  }
  taken += credit.Arrived(2000);
  EXPECT_EQ(taken, 960u);

  // Drained: idle again, and a pause builds up nothing.
  credit.Took(0, true);
  EXPECT_FALSE(credit.Busy());
  EXPECT_EQ(credit.Arrived(9000), 0u);
  credit.Start(9000);
  EXPECT_EQ(credit.Arrived(9005), 4u);
}

}  // namespace
