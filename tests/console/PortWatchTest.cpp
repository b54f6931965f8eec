// The watch over the chosen port, on pseudo-terminals that go away and come back, on a virtual
// clock ticked by the test as the window's timer would.
#include "console/PortWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/LineProtocol.h"
#include "platform/os/Tick.h"
#include "tests/console/EngineFakes.h"
#include "tests/support/PseudoTerminal.h"

namespace {

using testsupport::PseudoTerminal;

// The serial port, counting the opens tried.
class CountingSerial : public TKaSerial {
 public:
  int Opens = 0;
  bool Open() override {
    ++Opens;
    return TKaSerial::Open();
  }
};

class PortWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Links.Link(3, Device->Path());
    Table.SetView(&View);
    for (int n : {0, 6}) {
      Table.SelectLine(n);
      Table.SetLineText(n == 0 ? "HOME" : "GUEST");
    }
    Table.Start();
  }

  // What the window's timer does: the watch, then the engine's tick.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Clock.Advance(50);
      Watch.Poll();
      Table.TimerTimer();
    }
  }
  // The device goes away; a new one comes back behind the same name when asked.
  void Unplug() { Device->CloseMaster(); }
  void PlugBackIn() {
    Device = std::make_unique<PseudoTerminal>();
    Links.Link(3, Device->Path());
  }

  os::VirtualTicks Clock{1000};
  testsupport::PortLinks Links;
  std::unique_ptr<PseudoTerminal> Device = std::make_unique<PseudoTerminal>();
  CountingSerial Serial;
  TLineTable Table{Serial};
  FakeView View{Table};
  TPortWatch Watch{Serial, Table};
};

TEST_F(PortWatchTest, ALostDeviceIsShownRetriedOnceASecondAndEveryLineGoesOutWhenItIsBack) {
  Watch.Choose(3);
  ASSERT_TRUE(Serial.IsOpen());
  Tick();
  EXPECT_EQ(Device->Receive(24), MakeDisplayFrame(0, 3, "HOME") + MakeDisplayFrame(6, 3, "GUEST"));
  EXPECT_EQ(Watch.StatusText(), "");

  Unplug();
  Tick();  // noticed though nothing was written
  EXPECT_TRUE(Watch.Lost());
  EXPECT_EQ(Watch.StatusText(), "Com 3 lost, retrying");
  EXPECT_FALSE(Serial.IsOpen());  // given up at once, so the system can hand the device back
  const int opensAtLoss = Serial.Opens;
  Tick(100);  // five seconds without the device
  EXPECT_EQ(Serial.Opens - opensAtLoss, 5);
  EXPECT_TRUE(Watch.Lost());

  PlugBackIn();
  Tick(19);  // the next try is due in the twentieth tick
  EXPECT_TRUE(Watch.Lost());
  Tick();
  EXPECT_FALSE(Watch.Lost());
  EXPECT_EQ(Watch.StatusText(), "");
  EXPECT_TRUE(Serial.IsOpen());
  // The new device shows what the lines show, although nothing changed.
  EXPECT_EQ(Device->Receive(24), MakeDisplayFrame(0, 3, "HOME") + MakeDisplayFrame(6, 3, "GUEST"));
}

TEST_F(PortWatchTest, ChoosingAucunOrAnotherPortEndsTheRetrying) {
  PseudoTerminal other;
  Links.Link(5, other.Path());
  for (int next : {0, 5}) {
    SCOPED_TRACE(next);
    Watch.Choose(3);
    Tick();
    Unplug();
    Tick();
    ASSERT_TRUE(Watch.Lost());

    Watch.Choose(next);
    EXPECT_FALSE(Watch.Lost());
    EXPECT_EQ(Watch.StatusText(), "");
    EXPECT_EQ(Serial.IsOpen(), next != 0);
    PlugBackIn();
    const int opens = Serial.Opens;
    Tick(60);
    EXPECT_EQ(Serial.Opens, opens);  // Com 3 is left alone
    EXPECT_EQ(Device->ReceiveWaiting(), "");
    Watch.Choose(0);
  }
}

TEST_F(PortWatchTest, APortThatNeverOpenedIsNeitherShownNorRetried) {
  Links.Link(4, "/nonexistent/tty");
  Watch.Choose(4);
  EXPECT_FALSE(Serial.IsOpen());
  Tick(60);
  EXPECT_EQ(Serial.Opens, 1);
  EXPECT_EQ(Watch.StatusText(), "");
}

}  // namespace
