// The engine on a virtual clock driving the real serial port into a pseudo-terminal: what the
// displays' end of the line receives.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Common/Kalib/Kalibserial.h"
#include "Common/Kalib/Kalibtime.h"
#include "console/LineProtocol.h"
#include "console/LineTable.h"
#include "platform/os/LocalTime.h"
#include "platform/os/Tick.h"
#include "tests/console/EngineFakes.h"
#include "tests/support/PseudoTerminal.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

class EngineOnSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    KasetTimeSeparators("::.");
    // 12:05:09.000 at the clock's start, running with it.
    os::SetLocalTimeSource([this] {
      const int ms = 43509000 + static_cast<int>(Clock.Now() - 1000);
      return os::LocalTime{ms / 3600000 % 24, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
    });
    Links.Link(3, Pty.Path());
    Serial.Configure(3, 9600, 8, 0, 0, 1000, 1000);  // as the window configures it
    Table.SetView(&View);
  }
  void TearDown() override { os::SetLocalTimeSource({}); }

  void Setup(int line, int type, const std::string& text = "") {
    Table.SelectLine(line);
    View.Type = type;
    Table.SetLineType(type);
    if (!text.empty()) View.SetEditorText(text);
  }
  void Run(std::uint32_t ms) {
    for (std::uint32_t t = 0; t < ms; t += 50) {
      Clock.Advance(50);
      Table.TimerTimer();
    }
  }

  os::VirtualTicks Clock{1000};
  testsupport::PortLinks Links;
  testsupport::PseudoTerminal Pty;
  TKaSerial Serial;
  TLineTable Table{Serial};
  FakeView View{Table};
};

TEST_F(EngineOnSerial, FramesOfChangedLinesArriveByteForByte) {
  Setup(2, ltText, "HELLO");
  Setup(4, ltPcTime);
  Setup(6, ltTest);
  Table.SelectLine(2);
  View.Type = ltText;
  ASSERT_TRUE(Serial.Open());
  Table.Start();

  Run(1000);  // 12:05:09.050 to 12:05:10.050
  std::string expected =
      Bytes({0x02, 0x32, 0x33, 0x48, 0x45, 0x4C, 0x4C, 0x4F, 0x20, 0x20, 0x20, 0x0A}) +  // HELLO
      Bytes({0x02, 0x34, 0x33, 0x31, 0x32, 0x3A, 0x30, 0x35, 0x3A, 0x30, 0x39, 0x0A}) +  // 12:05:09
      MakeDisplayFrame(6, 3, "BBBBBBBB") +
      MakeDisplayFrame(6, 3, "CCCCCCCC") +  // 800 ms later
      MakeDisplayFrame(4, 3, "12:05:10");
  Table.Clear();
  for (int n = 0; n < 10; ++n) expected += MakeDisplayFrame(n, 3, "        ");

  EXPECT_EQ(Pty.Receive(expected.size()), expected);
  EXPECT_EQ(Pty.Receive(1, 200), "");
}

TEST_F(EngineOnSerial, ALineWaitsForRoomOnTheLineAndGoesWithItsContentOfThatMoment) {
  Setup(4, ltPcTime);
  ASSERT_TRUE(Serial.Open());
  // A second of line time handed over at once, as the output queue allows; nobody reads yet.
  const std::string filler(12, 'x');
  std::size_t filled = 0;
  while (filled < 1000000 && Serial.Send(filler)) filled += filler.size();
  ASSERT_EQ(filled, 996u);

  Table.Start();
  Run(900);  // 12:05:09 and the line still busy with the filler: not handed over
  EXPECT_EQ(Table.LastSent(4), "");
  EXPECT_EQ(Serial.PendingOutput(), 132u);
  Run(100);  // the filler leaves within the next tick at 12:05:10: the clock goes, as it reads then
  EXPECT_EQ(Table.LastSent(4), "12:05:10");

  EXPECT_EQ(Pty.Receive(filled + 12), std::string(filled, 'x') + MakeDisplayFrame(4, 3, "12:05:10"));
  Run(500);
  EXPECT_EQ(Pty.Receive(1, 200), "");
}

TEST_F(EngineOnSerial, TenBusyLinesKeepTheLineFullButNeverQueueMoreThanATickAndFramesArriveWhole) {
  for (int n = 0; n < LineCount; ++n) Setup(n, ltText);
  ASSERT_TRUE(Serial.Open());
  Table.Start();
  std::string received;
  char chunk[7];  // the far end takes odd pieces, across frame borders
  for (int tick = 0; tick < 100; ++tick) {
    for (int n = 0; n < LineCount; ++n) {
      Table.SelectLine(n);
      Table.SetLineText(std::to_string(tick));
    }
    Run(50);
    ASSERT_LE(Serial.PendingOutput(), 59u) << "tick " << tick;
    for (ssize_t r; (r = ::read(Pty.Master(), chunk, sizeof chunk)) > 0;) received.append(chunk, static_cast<std::size_t>(r));
  }
  received += Pty.Receive(4 * 100 * 12 - received.size(), 200);
  ASSERT_EQ(received.size(), 4u * 100 * 12);  // four frames a tick: the line never idles

  // Every frame whole, and each line's contents in the order they were set.
  int last[LineCount];
  std::fill(std::begin(last), std::end(last), -1);
  for (std::size_t at = 0; at < received.size(); at += 12) {
    const std::string f = received.substr(at, 12);
    ASSERT_EQ(f.front(), '\x02') << at;
    ASSERT_EQ(f.back(), '\n') << at;
    const int n = f[1] - '0';
    ASSERT_TRUE(n >= 0 && n < LineCount) << at;
    const std::string text = f.substr(3, 8);
    const int tick = TextToInteger(text.substr(0, text.find(' ')), -1);
    EXPECT_GT(tick, last[n]) << "line " << n;
    last[n] = tick;
  }
}

TEST_F(EngineOnSerial, FramesIntoAClosedPortAreLost) {
  Setup(2, ltText, "HELLO");
  Table.Start();
  Run(100);  // "Aucun": nothing open
  ASSERT_TRUE(Serial.Open());
  Run(500);
  EXPECT_EQ(Pty.Receive(1, 200), "");  // HELLO counts as sent
  View.SetEditorText("WORLD");
  Run(50);
  EXPECT_EQ(Pty.Receive(12), MakeDisplayFrame(2, 3, "WORLD"));
}

}  // namespace
