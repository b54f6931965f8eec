/*
 * Tests TKaSerial, a port opened by number, against a pseudo-terminal, and os::SetLineAttributes,
 * which turns line settings into termios flags. PortLinks makes a port number resolve to a device
 * path; the fixture links port 3 to the pseudo-terminal and configures 9600 baud, 8 bits, one stop
 * bit, no parity, with an output queue of 1000 bytes. Configure only stores settings and Open
 * applies them, closing first when already open. A send that would pass the queue is refused
 * whole, and os::VirtualTicks lets a test move the clock that paces output at the line's byte
 * rate.
 */
#include "Common/Kalib/Kalibserial.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/os/SerialDevice.h"
#include "platform/os/Tick.h"
#include "tests/support/PseudoTerminal.h"

namespace {

using testsupport::PortLinks;
using testsupport::PseudoTerminal;

// A display frame with a running number in its text, so that order and wholeness show.
std::string Frame(int i) {
  // Twelve bytes: STX, the last digit of i, '3', i as eight digits and a newline, so Frame(7) is
  // STX, 7, 3, 00000007, newline; the modulo keeps the number to eight digits.
  char text[16];
  std::snprintf(text, sizeof text, "%08d", i % 100000000);
  return std::string("\x02") + char('0' + i % 10) + "3" + text + "\n";
}

// Bytes from the far end take a moment to cross the pseudo-terminal.
bool ReadWithin(TKaSerial& serial, std::uint8_t& b) {
  // 500 tries 2 ms apart give the far end about a second.
  for (int i = 0; i < 500; ++i) {
    if (serial.ReadByte(&b)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST(SerialPortName, NumbersMapToNames) {
  // 0 is not connected, 1 to 26 give ComN, anything else an empty name.
  const std::pair<int, const char*> cases[] = {
      {0, "N.C."}, {1, "Com1"}, {9, "Com9"}, {10, "Com10"}, {26, "Com26"}, {27, ""}, {-1, ""}, {1000, ""}};
  for (const auto& [port, name] : cases) EXPECT_EQ(TKaSerial::PortName(port), name) << port;
}

// Lines are given as BaudRate, ByteSize, StopBits and Parity in Windows codes: stop codes 1 and 2
// both set CSTOPB, parity 0 is none, 1 odd, 2 even, 3 mark (CMSPAR with PARODD) and 4 space
// (CMSPAR alone).
TEST(SerialLineAttributes, WinCodesMapOntoTermios) {
  struct Case {
    os::SerialLine line;
    speed_t speed;
    tcflag_t set;    // expected among the control flags
    tcflag_t clear;  // expected absent
  };
  const tcflag_t all = CSTOPB | PARENB | PARODD | CMSPAR;
  const Case cases[] = {
      {{9600, 8, 0, 0}, B9600, CS8, all},
      {{19200, 7, 2, 2}, B19200, CS7 | CSTOPB | PARENB, PARODD | CMSPAR},
      {{115200, 8, 0, 1}, B115200, CS8 | PARENB | PARODD, CSTOPB | CMSPAR},
      {{2400, 7, 0, 3}, B2400, CS7 | PARENB | CMSPAR | PARODD, CSTOPB},
      {{4800, 6, 0, 4}, B4800, CS6 | PARENB | CMSPAR, CSTOPB | PARODD},
      {{110, 5, 1, 0}, B110, CS5 | CSTOPB, PARENB},
  };
  for (const Case& c : cases) {
    termios t{};
    t.c_iflag = IXON | IXOFF | ICRNL;
    t.c_lflag = ICANON | ECHO | ISIG;
    // Starts with every flag the call must clear, so each check proves it was cleared rather than
    // never set.
    t.c_cflag = CRTSCTS | CS8 | CSTOPB | PARENB | PARODD | CMSPAR;
    ASSERT_TRUE(os::SetLineAttributes(t, c.line)) << c.line.BaudRate;
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(cfgetispeed(&t), c.speed);
    // CSIZE is a field of several bits, so the size is compared as a whole; each other expected
    // bit must be present.
    EXPECT_EQ(t.c_cflag & CSIZE, c.set & CSIZE) << c.line.BaudRate;
    EXPECT_EQ(t.c_cflag & (c.set & ~CSIZE), c.set & ~CSIZE) << c.line.BaudRate;
    EXPECT_EQ(t.c_cflag & c.clear, 0u) << c.line.BaudRate;
    // Raw line: local, receiver on, no hardware or software flow control, no CR translation, no
    // canonical mode, echo or signals, and VMIN and VTIME 0 so reads return at once.
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
  }

  // Refused: a rate without a termios code, byte sizes outside 5 to 8, stop code 1 except with 5
  // bits, stop code 2 with 5 bits, and codes out of range; a refusal leaves termios untouched,
  // shown by CS7 surviving.
  const os::SerialLine refused[] = {
      {12345, 8, 0, 0}, {0, 8, 0, 0}, {9600, 9, 0, 0}, {9600, 4, 0, 0}, {9600, 8, 1, 0},
      {9600, 5, 2, 0},  {9600, 8, 3, 0}, {9600, 8, 0, 5}, {9600, 8, 0, -1},
  };
  for (const os::SerialLine& line : refused) {
    termios t{};
    t.c_cflag = CS7;
    EXPECT_FALSE(os::SetLineAttributes(t, line)) << line.BaudRate << " " << line.ByteSize << " "
                                                   << line.StopBits << " " << line.Parity;
    EXPECT_EQ(t.c_cflag, tcflag_t(CS7));
  }
}

class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 3 now resolves to the pseudo-terminal. serial is declared last, so it is destroyed
    // before the terminal and the links.
    links.Link(3, pty.Path());
    serial.Configure(3, 9600, 8, 0, 0, 1000, 1000);
  }

  PortLinks links;
  PseudoTerminal pty;
  TKaSerial serial;
};

TEST_F(SerialPortTest, OpensWithTheConsoleLine) {
  ASSERT_TRUE(serial.Open());
  EXPECT_TRUE(serial.IsOpen());
  termios t{};
  ASSERT_EQ(tcgetattr(pty.Slave(), &t), 0);
  EXPECT_EQ(cfgetospeed(&t), B9600);
  EXPECT_EQ(cfgetispeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_cc[VMIN], 0);
  EXPECT_EQ(t.c_cc[VTIME], 0);
}

TEST_F(SerialPortTest, SettingsTakeEffectAtTheNextOpen) {
  ASSERT_TRUE(serial.Open());
  // While open, the new settings change neither the line nor the pacing: 9600 / 10 bits a byte =
  // 960 bytes a second.
  serial.Configure(3, 19200, 8, 2, 1, 1000, 1000);
  termios t{};
  ASSERT_EQ(tcgetattr(pty.Slave(), &t), 0);
  EXPECT_EQ(cfgetospeed(&t), B9600);
  EXPECT_DOUBLE_EQ(serial.LineBytesPerSecond(), 960.0);  // the output is paced to the open line
  ASSERT_TRUE(serial.Open());
  ASSERT_EQ(tcgetattr(pty.Slave(), &t), 0);
  EXPECT_EQ(cfgetospeed(&t), B19200);
  EXPECT_DOUBLE_EQ(serial.LineBytesPerSecond(), 1600.0);  // 12 bits a byte: start, 8, parity, 2 stop
  EXPECT_NE(t.c_cflag & CSTOPB, 0u);
  EXPECT_NE(t.c_cflag & PARODD, 0u);  // a pseudo-terminal keeps the parity sense, not PARENB

  serial.Configure(3, 12345, 8, 0, 0, 1000, 1000);  // a rate termios has no code for
  // Open fails and leaves the port closed, although it was open before.
  EXPECT_FALSE(serial.Open());
  EXPECT_FALSE(serial.IsOpen());
}

TEST_F(SerialPortTest, FramesArriveWholeAndInOrder) {
  ASSERT_TRUE(serial.Open());
  std::string expected;
  // Frames with an extra 0xA0 after every frame whose number is a multiple of 7, then raw control
  // and high bytes, must reach the far end byte for byte.
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(serial.Send(Frame(i)));
    expected += Frame(i);
    if (i % 7 == 0) {
      ASSERT_TRUE(serial.WriteByte(static_cast<std::uint8_t>(0xA0)));
      expected += '\xA0';
    }
  }
  const std::string raw("\x02\x00\x0A\xFF", 4);  // no byte is translated on the way
  ASSERT_TRUE(serial.Send(raw));
  expected += raw;
  EXPECT_EQ(pty.Receive(expected.size()), expected);
  // An empty text is accepted.
  EXPECT_TRUE(serial.Send(""));
}

TEST_F(SerialPortTest, ReadsNeverWaitAndFeedTheFrameAssembler) {
  ASSERT_TRUE(serial.Open());
  std::uint8_t b = 0x55;
  // With nothing waiting ReadByte returns false at once and leaves b as it was; a null pointer is
  // refused.
  EXPECT_FALSE(serial.ReadByte(&b));
  EXPECT_EQ(b, 0x55);
  EXPECT_FALSE(serial.ReadByte(nullptr));

  pty.Transmit("AB");
  ASSERT_TRUE(ReadWithin(serial, b));
  EXPECT_EQ(b, 'A');
  ASSERT_TRUE(ReadWithin(serial, b));
  EXPECT_EQ(b, 'B');
  EXPECT_FALSE(serial.ReadByte(&b));

  // Frames run from STX to newline; the x before STX is dropped and an unfinished frame is never
  // returned, however often asked.
  serial.SetFraming("\x02", "\n", 0);
  pty.Transmit("x\x02" "12");
  std::string text;
  for (int i = 0; i < 20; ++i) {
    EXPECT_FALSE(serial.ReceiveFrame(text));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  pty.Transmit("3\n");
  bool done = false;
  for (int i = 0; i < 500 && !done; ++i) {
    done = serial.ReceiveFrame(text);
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(done);
  // The returned frame includes both markers.
  EXPECT_EQ(text, "\x02" "123\n");
}

TEST_F(SerialPortTest, PortIsExclusive) {
  ASSERT_TRUE(serial.Open());
  TKaSerial second;
  second.Configure(3, 9600, 8, 0, 0, 1000, 1000);
  // A second object in the same process is refused while the first holds the port.
  EXPECT_FALSE(second.Open());
  EXPECT_FALSE(second.IsOpen());

  // A child process is refused too and exits 0 when Open fails; _exit leaves without running exit
  // handlers or flushing stdio inherited from the test process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TKaSerial other;
    other.Configure(3, 9600, 8, 0, 0, 1000, 1000);
    _exit(other.Open() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "another process opened the port";

  EXPECT_TRUE(serial.Send(Frame(1)));  // the failed openers did not disturb the owner
  EXPECT_EQ(pty.Receive(12), Frame(1));
  EXPECT_TRUE(serial.Close());
  EXPECT_TRUE(second.Open());
}

TEST_F(SerialPortTest, OpenCloseReopen) {
  ASSERT_TRUE(serial.Open());
  ASSERT_TRUE(serial.Open());  // would meet its own lock had it not closed first
  EXPECT_TRUE(serial.Close());
  EXPECT_FALSE(serial.IsOpen());
  // Close on a closed port returns false.
  EXPECT_FALSE(serial.Close());
  ASSERT_TRUE(serial.Open());
  EXPECT_TRUE(serial.Send(Frame(7)));
  EXPECT_EQ(pty.Receive(12), Frame(7));
}

TEST_F(SerialPortTest, ClosedOrMissingPortRefusesEverything) {
  std::uint8_t b = 0;
  EXPECT_FALSE(serial.Send(Frame(0)));
  EXPECT_FALSE(serial.WriteByte('x'));
  EXPECT_FALSE(serial.ReadByte(&b));
  EXPECT_FALSE(serial.Close());
  EXPECT_EQ(pty.ReceiveWaiting(), "");

  links.Link(4, "/nonexistent/device");
  links.Link(5, "/dev/null");  // opens, but is no terminal
  // Port 0 has no device, 4 a missing path, 5 a device that is no terminal and 27 no name; Open
  // fails for each.
  for (int port : {0, 4, 5, 27}) {
    serial.Configure(port, 9600, 8, 0, 0, 1000, 1000);
    EXPECT_FALSE(serial.Open()) << port;
    EXPECT_FALSE(serial.IsOpen()) << port;
  }
}

TEST_F(SerialPortTest, TextLongerThanTheOutputQueueIsRefused) {
  // An output queue of 100 bytes.
  serial.Configure(3, 9600, 8, 0, 0, 1000, 100);
  ASSERT_TRUE(serial.Open());
  // 101 bytes are refused whole: waiting for 101 bytes returns only the 100 b's, so nothing of the
  // refused text went out.
  EXPECT_FALSE(serial.Send(std::string(101, 'a')));
  EXPECT_TRUE(serial.Send(std::string(100, 'b')));
  EXPECT_EQ(pty.Receive(101, 300), std::string(100, 'b'));
}

TEST_F(SerialPortTest, OutputIsPacedToTheLineWhereTheDriverCountsNothing) {
  // Advance moves this clock in milliseconds: 100 ms at 960 bytes a second drain 96 bytes.
  os::VirtualTicks clock(1000);
  ASSERT_TRUE(serial.Open());
  EXPECT_DOUBLE_EQ(serial.LineBytesPerSecond(), 960.0);
  // A burst into a far end that never reads (a pseudo-terminal reports no output queue): the
  // configured queue, about a second of line time, and no more.
  std::string accepted;
  int i = 0;
  while (serial.Send(Frame(i))) accepted += Frame(i++);
  // 83 frames of 12 bytes = 996; an 84th would reach 1008, past the 1000-byte queue.
  EXPECT_EQ(accepted.size(), 996u);
  EXPECT_EQ(serial.PendingOutput(), 996u);
  EXPECT_FALSE(serial.Send("12345"));  // 1001 would pass the bound

  // After that, no faster than the line: 100 ms carry 96 bytes.
  clock.Advance(100);
  // 996 - 96 = 900 pending leave room for 100 bytes: 8 more frames (96 bytes), while a ninth would
  // pass 1000.
  EXPECT_EQ(serial.PendingOutput(), 900u);
  int more = 0;
  while (serial.Send(Frame(i))) {
    accepted += Frame(i++);
    ++more;
  }
  EXPECT_EQ(more, 8);
  // 1100 ms drain 1056 bytes, more than the 996 pending.
  clock.Advance(1100);
  EXPECT_EQ(serial.PendingOutput(), 0u);

  // Everything accepted arrives, whole and in order.
  EXPECT_EQ(pty.Receive(accepted.size()), accepted);
}

TEST_F(SerialPortTest, OutputTheDeviceCannotTakeYetIsKeptInOrderWithinTheBound) {
  // A queue far larger than the terminal's buffer: the device fills up before the bound.
  constexpr std::size_t kQueue = 200000;
  os::VirtualTicks clock(1000);
  serial.Configure(3, 9600, 8, 0, 0, 1000, static_cast<int>(kQueue));
  ASSERT_TRUE(serial.Open());
  std::string accepted;
  int refused = 0;
  // Sends until 20 have been refused; the pending count may never pass the queue.
  for (int i = 0; refused < 20; ++i) {
    if (serial.Send(Frame(i)))
      accepted += Frame(i);
    else
      ++refused;
    ASSERT_LE(serial.PendingOutput(), kQueue) << "after frame " << i;
  }
  // 200000 / 12 = 16666 whole frames, 199992 bytes: the bound, not the device, limits what is
  // accepted.
  EXPECT_EQ(accepted.size(), kQueue / 12 * 12);

  // Reading the far end lets the kept tail out without any further call, intact.
  const std::string got = pty.Receive(accepted.size());
  ASSERT_EQ(got.size(), accepted.size());
  const auto diff = std::mismatch(got.begin(), got.end(), accepted.begin());
  EXPECT_TRUE(diff.first == got.end()) << "bytes differ from offset " << (diff.first - got.begin());
  // 400000 ms is well over the 199992 / 960, about 208 s, that the line needs.
  clock.Advance(kQueue * 2);  // the line's time for all of it
  EXPECT_EQ(serial.PendingOutput(), 0u);
  EXPECT_TRUE(serial.Send(Frame(1)));
  EXPECT_EQ(pty.Receive(12), Frame(1));
}

TEST_F(SerialPortTest, FarEndClosingMidStreamFailsSendsButNotTheObject) {
  ASSERT_TRUE(serial.Open());
  int i = 0;
  while (i < 100000 && serial.Send(Frame(i))) ++i;  // fill the line so that output is kept
  pty.CloseMaster();

  // The failure may surface a few sends later, so up to 200 tries 5 ms apart.
  bool failed = false;
  for (int tries = 0; tries < 200 && !failed; ++tries) {
    failed = !serial.Send(Frame(i++));
    if (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(serial.Send(Frame(0)));
  EXPECT_FALSE(serial.WriteByte('x'));
  std::uint8_t b;
  EXPECT_FALSE(serial.ReadByte(&b));
  // After failure every transfer is refused and held output is dropped, yet the object stays open
  // and reports Failed until Close, which clears both.
  EXPECT_TRUE(serial.IsOpen());
  EXPECT_TRUE(serial.Failed());
  EXPECT_EQ(serial.PendingOutput(), 0u);
  EXPECT_TRUE(serial.Close());
  EXPECT_FALSE(serial.IsOpen());
  EXPECT_FALSE(serial.Failed());
}

TEST_F(SerialPortTest, AHungUpDeviceIsNoticedWithoutAWriteAndTheReopenedPortWorks) {
  ASSERT_TRUE(serial.Open());
  EXPECT_FALSE(serial.Failed());
  EXPECT_TRUE(serial.Send(Frame(1)));
  EXPECT_EQ(pty.Receive(12), Frame(1));
  pty.CloseMaster();  // unplugged
  // Failed notices the hang-up on its own, before any write.
  EXPECT_TRUE(serial.Failed());
  EXPECT_TRUE(serial.IsOpen());  // until the owner closes it
  EXPECT_FALSE(serial.Send(Frame(2)));
  // Reopening the dead device fails and leaves the port closed.
  EXPECT_FALSE(serial.Open());  // the same device cannot be opened again
  EXPECT_FALSE(serial.IsOpen());

  PseudoTerminal back;  // the device comes back, behind the same port name
  // Port 3 is linked to a new terminal; Open reaches it and the failure state is gone.
  links.Link(3, back.Path());
  ASSERT_TRUE(serial.Open());
  EXPECT_FALSE(serial.Failed());
  EXPECT_TRUE(serial.Send(Frame(3)));
  EXPECT_EQ(back.Receive(12), Frame(3));
}

}  // namespace
