#pragma once
// One run of the virtual scoreboard: bytes from the terminal go through the display bus, the
// line meter and, when a log is attached, out as JSON lines. The window and the headless loop
// both drive it; it knows nothing of either.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/LinePace.h"
#include "tools/virtual-scoreboard/DisplayBus.h"
#include "tools/virtual-scoreboard/FrameLog.h"
#include "tools/virtual-scoreboard/LineMeter.h"

namespace os {
class PseudoTerminal;
}

namespace scoreboard {

class Session {
 public:
  using Clock = std::chrono::steady_clock;
  // How long the line stays quiet before bytes that cannot start a frame are reported.
  static constexpr double kQuietSeconds = 0.1;

  // Paced, the session reads about half a frame at a time.
  static constexpr std::size_t kPacedReadBytes = 6;

  Session(std::vector<int> lineNumbers, double statsSeconds);

  void SetLog(JsonLog* log) { mLog = log; }
  // Paced: bytes are taken from the terminal no faster than the 9600-baud line would bring them,
  // so the displays show what they would show at the end of a real line, and a sender that
  // offers more than the line carries sees its bytes wait, as on a real port.
  void SetPaced(bool paced) { mPaced = paced; }
  // Called for every decoded frame and malformed stretch, after the bus took it.
  std::function<void(const FrameEvent&)> onEvent;

  // Reads everything waiting on the terminal (paced: what the line has brought by now); false on
  // a read failure.
  bool Pump(os::PseudoTerminal& pty);
  // Whether to wake on the terminal's input: always unless paced and the line is still bringing
  // bytes; then the session reads on its own time (MillisecondsToNextTick).
  bool WantsInput() const { return !mPaced || !mCredit.Busy(); }
  // Bytes that arrived now.
  void Take(std::string_view bytes);
  // Reports a quiet line's stray bytes and writes the periodic utilisation line when due.
  void Tick();
  // When Tick (or, paced, Pump) next has something to do, in milliseconds from now.
  int MillisecondsToNextTick() const;
  // Paced, while the line is bringing bytes: when Pump next has bytes to take; else -1.
  int MillisecondsToNextRead() const;
  // Reports what is still waiting and writes the final line.
  void Finish();

  void LogReady(int port, const std::string& link, const std::string& device);

  double Now() const;  // seconds since the start
  const DisplayBus& Bus() const { return mBus; }
  LineMeter& Meter() { return mMeter; }
  const std::string& LastBytes() const { return mLastBytes; }  // the latest frame or stretch

 private:
  bool PumpPaced(os::PseudoTerminal& pty);
  void Emit(std::vector<FrameEvent>& events, double t);
  void Write(const std::string& line);
  double Monotonic(double t) const;

  Clock::time_point mStart;
  DisplayBus mBus;
  LineMeter mMeter;
  JsonLog* mLog = nullptr;
  double mStatsSeconds;
  double mNextStats;
  std::uint64_t mStatsBytes = 0;  // bytes since the last utilisation line
  double mLastInput = -1;
  bool mQuietFlushed = true;
  std::string mLastBytes;
  std::vector<FrameEvent> mEvents;
  bool mPaced = false;
  os::LineCredit mCredit;  // the console's line: 9600 baud, 8-N-1
};

}  // namespace scoreboard
