// The real program, headless, in a temporary port folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "console/LineProtocol.h"
#include "tests/tools/ScoreboardProcess.h"
#include "tools/virtual-scoreboard/FrameLog.h"

using namespace vsbtest;

namespace {

// Each test gets its own port folder. ports.Link(n) is the path the program links port n to, and
// vsb runs the program with its standard output and error sent to files in that folder.
class VirtualScoreboard : public ::testing::Test {
 protected:
  // Starts the program and waits until it says the port is ready.
  std::string StartReady(std::vector<std::string> args) {
    // Headless is forced here, so the window-mode tests call vsb.Start directly.
    args.insert(args.begin(), "--headless");
    if (!vsb.Start(args, ports.dir / "out.jsonl", ports.dir / "err.txt")) return "";
    // An empty result stands both for a failed start and for a program that never reported ready,
    // so callers assert on emptiness and print the error text.
    auto ready = vsb.WaitForKind("ready");
    return ready ? *ready : "";
  }

  // Writes bytes to a port the way a program that opens, writes and closes it does.
  void Send(int port, const std::string& bytes) {
    // Every call opens and closes the port anew, so one frame split over two calls crosses two
    // openings.
    const int fd = open(ports.Link(port).c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0) << ports.Link(port);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
  }

  // Keeps only frame records and leaves out ready, utilisation and exit lines, so indexes into the
  // result count frames.
  std::vector<std::string> Frames() {
    std::vector<std::string> out;
    for (const std::string& l : vsb.Lines()) {
      const std::string kind = Field(l, "kind");
      if (kind == "display" || kind == "line_number" || kind == "malformed") out.push_back(l);
    }
    return out;
  }

  // Waits until n frame lines are in the log.
  std::vector<std::string> WaitFrames(std::size_t n) {
    // Polls every 5 ms for up to five seconds, then returns whatever is there and leaves the size
    // check to the caller.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Frames().size() < n && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Frames();
  }

  PortsFolder ports;
  ScoreboardProcess vsb;
};

// The parameter is the signal the program is stopped with.
class VirtualScoreboardSignals : public VirtualScoreboard, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(VirtualScoreboardSignals, LinksAConfiguredTerminalAndRemovesTheLinkWhenStopped) {
  const std::string ready = StartReady({"--port", "4"});
  ASSERT_FALSE(ready.empty()) << vsb.ErrorText();
  EXPECT_EQ(Field(ready, "port"), "Com4");
  EXPECT_EQ(Field(ready, "link"), ports.Link(4).string());
  EXPECT_EQ(Field(ready, "displays"), "[0,1,2,3,4,5,6,7,8,9]");

  // The link is there as soon as ready is said, and leads to the terminal, configured.
  ASSERT_TRUE(fs::is_symlink(ports.Link(4)));
  // The link's target must be the device path that the ready line reports.
  EXPECT_EQ(fs::read_symlink(ports.Link(4)).string(), Field(ready, "device"));
  const int fd = open(ports.Link(4).c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(fd, &t), 0);
  EXPECT_EQ(cfgetospeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB));
  EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
  close(fd);

  // Whichever of the three signals stops it, the program must exit with 0, remove its link and
  // write an exit record last.
  EXPECT_EQ(vsb.Stop(GetParam()), 0) << vsb.ErrorText();
  EXPECT_FALSE(fs::exists(fs::symlink_status(ports.Link(4))));
  const auto lines = vsb.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Field(lines.back(), "kind"), "exit");
}

// The lambda gives each instance a readable name instead of a signal number.
INSTANTIATE_TEST_SUITE_P(Signals, VirtualScoreboardSignals, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                           return info.param == SIGTERM ? "Term" : info.param == SIGINT ? "Interrupt" : "HangUp";
                         });

TEST_F(VirtualScoreboard, LogsEveryFrameAsItArrives) {
  ASSERT_FALSE(StartReady({"--stats", "0"}).empty()) << vsb.ErrorText();
  const std::string hello = MakeDisplayFrame(2, 3, "HELLO");
  const std::string controls = MakeDisplayFrame(5, 1, std::string("A\x02\x0A" "B\xE9", 5));
  // The decoder keeps the first five bytes until the rest arrives on the next opening. The stray
  // "xy" between two frames becomes one malformed record holding just those two bytes.
  Send(1, hello.substr(0, 5));  // a frame across two openings of the port
  Send(1, hello.substr(5) + "xy" + controls);
  Send(1, MakeLineNumberFrame(8));
  const auto frames = WaitFrames(4);
  ASSERT_EQ(frames.size(), 4u);

  EXPECT_EQ(Field(frames[0], "kind"), "display");
  EXPECT_EQ(Field(frames[0], "line"), "2");
  EXPECT_EQ(Field(frames[0], "luminosity"), "3");
  // Display text is padded with blanks to eight characters, so "HELLO" gains three.
  EXPECT_EQ(Field(frames[0], "text"), "HELLO   ");
  EXPECT_EQ(Field(frames[0], "bytes"), "02 32 33 48 45 4C 4C 4F 20 20 20 0A");
  EXPECT_EQ(Field(frames[0], "displays"), "[2]");
  EXPECT_FALSE(Field(frames[0], "time").empty());
  EXPECT_FALSE(Field(frames[0], "monotonic").empty());

  EXPECT_EQ(Field(frames[1], "kind"), "malformed");
  EXPECT_EQ(Field(frames[1], "bytes"), "78 79");

  EXPECT_EQ(Field(frames[2], "text"), "A\\u0002\\u000AB\xC3\xA9   ");
  EXPECT_EQ(Field(frames[2], "bytes"), scoreboard::HexBytes(controls));

  EXPECT_EQ(Field(frames[3], "kind"), "line_number");
  EXPECT_EQ(Field(frames[3], "line"), "8");
  // A line-number frame is reported as reaching every configured display.
  EXPECT_EQ(Field(frames[3], "displays"), "[0,1,2,3,4,5,6,7,8,9]");

  EXPECT_EQ(vsb.Stop(), 0);
  const std::string exit = vsb.Lines().back();
  // The exit record counts decoded frames and malformed stretches separately, while bytes counts
  // every byte received, the malformed ones included.
  EXPECT_EQ(Field(exit, "frames"), "3");
  EXPECT_EQ(Field(exit, "malformed"), "1");
  EXPECT_EQ(Field(exit, "bytes"), "38");
}

TEST_F(VirtualScoreboard, OneDisplayTakesTheNumberItIsGiven) {
  ASSERT_FALSE(StartReady({"--numbers", "0", "--stats", "0"}).empty()) << vsb.ErrorText();
  Send(1, MakeDisplayFrame(5, 3, "BEFORE") + MakeLineNumberFrame(5) + MakeDisplayFrame(0, 3, "OLD") +
              MakeDisplayFrame(5, 3, "AFTER"));
  const auto frames = WaitFrames(4);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(Field(frames[0], "displays"), "[]");
  EXPECT_EQ(Field(frames[1], "displays"), "[0]");
  EXPECT_EQ(Field(frames[2], "displays"), "[]");
  EXPECT_EQ(Field(frames[3], "displays"), "[0]");
}

// With --stats 0.2 the program reports utilisation over 0.2 s intervals.
TEST_F(VirtualScoreboard, ReportsLineUtilisation) {
  ASSERT_FALSE(StartReady({"--stats", "0.2"}).empty()) << vsb.ErrorText();
  std::string burst;
  for (int i = 0; i < 8; ++i) burst += MakeDisplayFrame(i, 2, "LOAD");
  Send(1, burst);  // 96 bytes: a tenth of what the line carries in a second
  const auto line = vsb.WaitForKind("utilisation");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(Field(*line, "bytes"), "96");
  EXPECT_EQ(Field(*line, "interval"), "0.200");
  EXPECT_EQ(Field(*line, "percent"), "50.00");  // 96 bytes in 0.2 s of a 960 bytes/s line
  EXPECT_EQ(Field(*line, "peak"), "10.00");     // the busiest second
  EXPECT_EQ(vsb.Stop(), 0);
  // The exit record carries the same peak: 96 bytes in one second of a 960 bytes/s line is 10
  // percent.
  EXPECT_EQ(Field(vsb.Lines().back(), "peak"), "10.00");
}

TEST_F(VirtualScoreboard, LeavesOtherLinksAloneUnlessToldToReplaceThem) {
  // A live link (another program's port) is refused ...
  fs::create_symlink("/dev/null", ports.Link(1));
  // Starting fails with exit status 1, and the existing link still points where it did.
  EXPECT_TRUE(StartReady({}).empty());
  EXPECT_EQ(vsb.Wait(), 1);
  EXPECT_NE(vsb.ErrorText().find("already linked to /dev/null"), std::string::npos) << vsb.ErrorText();
  EXPECT_EQ(fs::read_symlink(ports.Link(1)), "/dev/null");

  // ... unless replace is asked for.
  ASSERT_FALSE(StartReady({"--replace"}).empty()) << vsb.ErrorText();
  // With --replace the link is retargeted away from its old target and removed again when the
  // program stops.
  EXPECT_NE(fs::read_symlink(ports.Link(1)), "/dev/null");
  EXPECT_EQ(vsb.Stop(), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(ports.Link(1))));

  // A dangling link, left by a program that was killed, is simply taken.
  fs::create_symlink(ports.dir / "gone", ports.Link(2));
  // A dangling link is taken without --replace.
  ASSERT_FALSE(StartReady({"--port", "2"}).empty()) << vsb.ErrorText();
  EXPECT_EQ(vsb.Stop(), 0);

  // Anything that is not a link is never touched.
  std::ofstream(ports.Link(3)) << "keep";
  // A regular file in the link's place makes the start fail with status 1 even with --replace, and
  // the file stays.
  EXPECT_TRUE(StartReady({"--port", "3", "--replace"}).empty());
  EXPECT_EQ(vsb.Wait(), 1);
  EXPECT_TRUE(fs::is_regular_file(ports.Link(3)));
}

TEST_F(VirtualScoreboard, LogFileAndBadArguments) {
  const fs::path log = ports.dir / "frames.jsonl";
  ASSERT_TRUE(vsb.Start({"--headless", "--log", log.string(), "--stats", "0"}, ports.dir / "out.jsonl",
                        ports.dir / "err.txt"));
  // With --log the ready line and the frames go to the log file rather than standard output.
  ASSERT_TRUE(vsb.WaitForKind("ready", log).has_value()) << vsb.ErrorText();
  Send(1, MakeDisplayFrame(9, 1, "LOGGED"));
  EXPECT_TRUE(vsb.WaitFor([](const std::string& l) { return Field(l, "text") == "LOGGED  "; },
                          std::chrono::seconds(5), log));
  EXPECT_EQ(vsb.Stop(), 0);
  EXPECT_TRUE(vsb.Lines().empty());  // standard output stays quiet

  ASSERT_TRUE(vsb.Start({"--headless", "--port", "30"}, ports.dir / "out.jsonl", ports.dir / "err.txt"));
  // A port outside 1 to 26 ends the program with status 2, not the 1 of a refused link, with
  // nothing written to standard output.
  EXPECT_EQ(vsb.Wait(), 2);
  EXPECT_NE(vsb.ErrorText().find("--port"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(ports.dir / "out.jsonl"));
}

// Leaving out --headless runs the window mode. Its standard output goes to out.txt, since only the
// log file is read as JSON lines.
TEST_F(VirtualScoreboard, WindowModeDecodesTooAndCleansUp) {
  // The test runs on Qt's offscreen platform, so the window needs no display.
  const fs::path log = ports.dir / "window.jsonl";
  ASSERT_TRUE(vsb.Start({"--log", log.string(), "--numbers", "0", "--stats", "0"}, ports.dir / "out.txt",
                        ports.dir / "err.txt"));
  ASSERT_TRUE(vsb.WaitForKind("ready", log).has_value()) << vsb.ErrorText();
  Send(1, MakeLineNumberFrame(3) + MakeDisplayFrame(3, 2, "SHOWN"));
  EXPECT_TRUE(vsb.WaitFor([](const std::string& l) { return Field(l, "text") == "SHOWN   "; },
                          std::chrono::seconds(5), log))
      << vsb.ErrorText();
  EXPECT_EQ(vsb.Stop(), 0) << vsb.ErrorText();
  EXPECT_FALSE(fs::exists(fs::symlink_status(ports.Link(1))));
  const auto lines = vsb.Lines(log);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Field(lines.back(), "kind"), "exit");
  // Both the line-number frame and the display frame count as frames.
  EXPECT_EQ(Field(lines.back(), "frames"), "2");
}

// The same burst goes to a paced program twice, once headless and once with the window, each run
// writing its own log.
TEST_F(VirtualScoreboard, PacedItTakesEveryFrameWholeHeadlessAndWithTheWindow) {
  std::string burst;
  for (int i = 0; i < 20; ++i) burst += MakeDisplayFrame(i % 10, 3, "P" + std::to_string(i));
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "window" : "headless");
    const fs::path log = ports.dir / (window ? "window.jsonl" : "headless.jsonl");
    std::vector<std::string> args = {"--pace", "--log", log.string(), "--stats", "0"};
    if (!window) args.insert(args.begin(), "--headless");
    ASSERT_TRUE(vsb.Start(args, ports.dir / "out.txt", ports.dir / "err.txt"));
    const auto ready = vsb.WaitForKind("ready", log);
    ASSERT_TRUE(ready.has_value()) << vsb.ErrorText();
    EXPECT_EQ(Field(*ready, "paced"), "true");
    Send(1, burst);  // a quarter second of line time at once
    ASSERT_TRUE(vsb.WaitFor([](const std::string& l) { return Field(l, "text") == "P19     "; },
                            std::chrono::seconds(5), log))
        << vsb.ErrorText();
    EXPECT_EQ(vsb.Stop(), 0) << vsb.ErrorText();
    const auto lines = vsb.Lines(log);
    ASSERT_FALSE(lines.empty());
    // Pacing delays frames but drops none: all 20 arrive whole and none is malformed.
    EXPECT_EQ(Field(lines.back(), "frames"), "20");
    EXPECT_EQ(Field(lines.back(), "malformed"), "0");
    EXPECT_LE(std::stod(Field(lines.back(), "peak")), 100.0);  // never faster than the line
  }
}
