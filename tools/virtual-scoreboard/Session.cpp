/*
 * Carries bytes from the pseudo-terminal into the display bus and line meter, and turns bus events
 * into JSON lines. Pump reads either everything waiting or, when paced, only what the line credit
 * says has arrived. It passes each chunk to Take, which timestamps it, counts it and feeds the
 * bus. Emit then drains the bus's events to the log and onEvent. Tick, woken as
 * MillisecondsToNextTick advises, flushes stray bytes and writes utilisation lines, and Finish
 * closes the run.
 */
#include "tools/virtual-scoreboard/Session.h"

#include <algorithm>
#include <cmath>

#include "platform/os/PseudoTerminal.h"
#include "platform/os/Tick.h"

namespace scoreboard {

Session::Session(std::vector<int> lineNumbers, double statsSeconds)
    : mStart(Clock::now()),
      mBus(std::move(lineNumbers)),
      mStatsSeconds(statsSeconds),
      mNextStats(statsSeconds) {}

double Session::Now() const { return std::chrono::duration<double>(Clock::now() - mStart).count(); }

double Session::Monotonic(double t) const {
  return std::chrono::duration<double>(mStart.time_since_epoch()).count() + t;
}

void Session::Write(const std::string& line) {
  if (mLog) mLog->Write(line);
}

void Session::Emit(std::vector<FrameEvent>& events, double t) {
  for (const FrameEvent& e : events) {
    // After a batch, LastBytes holds the final event's bytes. Clearing the vector lets Take, Tick
    // and Finish reuse one buffer.
    mLastBytes = e.bytes;
    Write(EventJson(e, t, Monotonic(t)));
    if (onEvent) onEvent(e);
  }
  events.clear();
}

bool Session::Pump(os::PseudoTerminal& pty) {
  if (mPaced) return PumpPaced(pty);
  char buffer[4096];
  for (;;) {
    const long n = pty.Read(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    Take(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
}

bool Session::PumpPaced(os::PseudoTerminal& pty) {
  const std::uint32_t now = os::GetTickCount();
  // An idle credit starts a new burst only when input is waiting.
  if (!mCredit.Busy()) {
    if (!pty.HasInput()) return true;
    mCredit.Start(now);  // the first byte is in one byte time from now
  }
  char buffer[4096];
  for (std::size_t due = mCredit.Arrived(now); due > 0;) {
    const std::size_t want = std::min(due, sizeof buffer);
    const long n = pty.Read(buffer, want);
    if (n < 0) return false;
    const auto got = static_cast<std::size_t>(n);
    // A short read means less was waiting than the line brought. The credit is told the line went
    // quiet, and reading stops. For example, with 10 bytes due and 4 read, the call is Took(4,
    // true).
    mCredit.Took(got, got < want);  // fewer waiting than the line brought: it went quiet
    Take(std::string_view(buffer, got));
    if (got < want) break;
    due -= got;
  }
  return true;
}

void Session::Take(std::string_view bytes) {
  if (bytes.empty()) return;
  const double t = Now();
  mMeter.Add(t, bytes.size());
  mStatsBytes += bytes.size();
  mLastInput = t;
  // New input re-arms the one-time quiet flush in Tick.
  mQuietFlushed = false;
  mBus.Feed(bytes, mEvents);
  Emit(mEvents, t);
}

void Session::Tick() {
  const double t = Now();
  if (!mQuietFlushed && t - mLastInput >= kQuietSeconds) {
    mBus.FlushStretch(mEvents);
    Emit(mEvents, t);
    mQuietFlushed = true;
  }
  if (mStatsSeconds > 0 && t >= mNextStats) {
    // A period with no bytes writes nothing but still resets the count and advances the deadline.
    if (mStatsBytes > 0) {
      Write(JsonLine()
                .Text("kind", "utilisation")
                .Number("time", t, 6)
                .Number("interval", mStatsSeconds, 3)
                .Int("bytes", static_cast<long long>(mStatsBytes))
                .Number("percent", LineMeter::PercentOf(static_cast<double>(mStatsBytes), mStatsSeconds), 2)
                .Number("peak", mMeter.PeakPercent(), 2)
                .Str());
    }
    // With a 1 s period due at 5, a Tick at 5.02 moves it to 6. A stall until 7.3 moves it by
    // floor(2.3 + 1) = 3, to 8.
    mStatsBytes = 0;
    // Catch up after a stall without writing a line for every missed period.
    mNextStats += mStatsSeconds * std::floor((t - mNextStats) / mStatsSeconds + 1);
  }
}

int Session::MillisecondsToNextTick() const {
  const double t = Now();
  double next = 3600;
  if (!mQuietFlushed) next = std::min(next, mLastInput + kQuietSeconds - t);
  if (mStatsSeconds > 0) next = std::min(next, mNextStats - t);
  if (const int read = MillisecondsToNextRead(); read >= 0) next = std::min(next, read / 1000.0);
  // Takes the nearest deadline, capped at an hour, and rounds up so the loop never wakes early.
  // For example, 0.0123 s gives 13 ms, and a passed deadline gives 0.
  return next <= 0 ? 0 : static_cast<int>(std::ceil(next * 1000));
}

int Session::MillisecondsToNextRead() const {
  if (!mPaced || !mCredit.Busy()) return -1;
  return static_cast<int>(mCredit.MsUntil(os::GetTickCount(), kPacedReadBytes));
}

void Session::Finish() {
  const double t = Now();
  // Leftover bytes are reported before the exit line, so the totals include them.
  mBus.Finish(mEvents);
  Emit(mEvents, t);
  Write(JsonLine()
            .Text("kind", "exit")
            .Number("time", t, 6)
            .Int("frames", static_cast<long long>(mBus.FrameCount()))
            .Int("bytes", static_cast<long long>(mBus.ByteCount()))
            .Int("malformed", static_cast<long long>(mBus.MalformedCount()))
            .Number("average", mMeter.AveragePercent(t), 2)
            .Number("peak", mMeter.PeakPercent(), 2)
            .Str());
}

void Session::LogReady(int port, const std::string& link, const std::string& device) {
  std::vector<int> lines;
  for (const Display& d : mBus.Displays()) lines.push_back(d.line);
  Write(JsonLine()
            .Text("kind", "ready")
            .Number("time", Now(), 6)
            .Text("port", "Com" + std::to_string(port))
            .Text("link", link)
            .Text("device", device)
            .Int("baud", 9600)
            .Text("format", "8-N-1")
            .Bool("paced", mPaced)
            .Ints("displays", lines)
            .Str());
}

}  // namespace scoreboard
