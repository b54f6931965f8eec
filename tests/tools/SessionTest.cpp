// The session reading a real pseudo-terminal at the pace of a 9600-baud line, on a virtual clock.
#include "tools/virtual-scoreboard/Session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/LineProtocol.h"
#include "platform/os/PseudoTerminal.h"
#include "platform/os/Tick.h"

namespace {

using scoreboard::FrameEvent;
using scoreboard::Session;

class PacedSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Pty.Open()) << Pty.Error();
    Sender = open(Pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(Sender, 0);
    Board.SetPaced(true);
    Board.onEvent = [this](const FrameEvent& e) { Shown.push_back(e.text); };
  }
  void TearDown() override { close(Sender); }

  // The console writes; the bytes are at the terminal's far end at once.
  void Write(const std::string& bytes) {
    ASSERT_EQ(write(Sender, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    pollfd p{Pty.MasterFd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 2000), 1);
  }
  // Pumps at the clock's time plus ms; the frames shown meanwhile.
  std::vector<std::string> At(std::uint32_t ms) {
    Clock.Set(T0 + ms);
    Shown.clear();
    EXPECT_TRUE(Board.Pump(Pty));
    return Shown;
  }

  static constexpr std::uint32_t T0 = 5000;
  os::VirtualTicks Clock{T0};
  os::PseudoTerminal Pty;
  int Sender = -1;
  Session Board{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0};
  std::vector<std::string> Shown;
};

using Texts = std::vector<std::string>;

TEST_F(PacedSession, FramesShowWhenTheLineWouldHaveBroughtTheirLastByte) {
  EXPECT_TRUE(Board.WantsInput());
  Write(MakeDisplayFrame(1, 3, "ONE") + MakeDisplayFrame(2, 3, "TWO") + MakeDisplayFrame(3, 3, "THREE"));
  EXPECT_EQ(At(0), Texts{});  // the line starts bringing them now
  EXPECT_FALSE(Board.WantsInput());
  EXPECT_EQ(Board.MillisecondsToNextRead(), 7);  // six bytes take 6.25 ms
  EXPECT_EQ(At(12), Texts{});
  EXPECT_EQ(At(13), Texts{"ONE     "});
  EXPECT_EQ(At(30), Texts{"TWO     "});
  EXPECT_EQ(Board.Bus().ByteCount(), 28u);  // the rest of the third is still on the line
  EXPECT_EQ(At(500), Texts{"THREE   "});
  EXPECT_EQ(Board.Meter().TotalBytes(), 36u);

  // Nothing waits any more: the line went quiet, and a pause builds up nothing.
  EXPECT_EQ(At(600), Texts{});
  EXPECT_TRUE(Board.WantsInput());
  EXPECT_EQ(Board.MillisecondsToNextRead(), -1);
  Write(MakeDisplayFrame(4, 1, "FOUR"));
  EXPECT_EQ(At(5000), Texts{});
  EXPECT_EQ(At(5012), Texts{});
  EXPECT_EQ(At(5013), Texts{"FOUR    "});
}

TEST_F(PacedSession, ASecondOfLineTimeCarries960Bytes) {
  std::string burst;
  for (int i = 0; i < 200; ++i) burst += MakeDisplayFrame(i % 10, 3, std::to_string(i));
  Write(burst);
  At(0);
  std::size_t shown = 0;
  for (std::uint32_t ms = 4; ms <= 1000; ms += 4) shown += At(ms).size();
  EXPECT_EQ(shown, 80u);
  EXPECT_EQ(Board.Bus().ByteCount(), 960u);
  EXPECT_EQ(Board.Bus().MalformedCount(), 0u);
}

}  // namespace
