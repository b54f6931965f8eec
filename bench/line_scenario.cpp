// The serial line played in real time: the console engine, ticked every 50 ms, drives the library's
// serial port into a pseudo-terminal whose far end reads like a 9600-baud line (12 bytes every
// 12.5 ms, 960 bytes a second), or not at all.
//
//   overload  ten DEMO lines offer more than the line carries: how stale each display gets, how
//             busy the line is, how many bytes wait between the console and the displays
//   mix       a realistic mix of lines, for comparison
//   burst     Send as fast as it goes into a far end that never reads: the bytes accepted
//   recovery  the device goes away and comes back: the time until every display is current
//
// Usage: line_scenario [--seconds N] [scenario ...]   (all four by default; N = overload length, 30 s)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Kalib/Kalibserial.h"
#include "Common/Kalib/Kalibtime.h"
#include "bench/EngineSetup.h"
#include "console/LineTable.h"
#include "console/PortWatch.h"
#include "tests/support/PseudoTerminal.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::LineSetup;

constexpr int kPort = 3;
constexpr double kLineBytesPerSecond = 960.0;
constexpr auto kTick = std::chrono::milliseconds(50);
constexpr auto kReadStep = std::chrono::microseconds(12500);
constexpr std::size_t kReadChunk = 12;
constexpr std::size_t kFrameSize = 12;

const Clock::time_point gStart = Clock::now();
double Now() { return std::chrono::duration<double>(Clock::now() - gStart).count(); }

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t i = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

// The displays' end of the line: reads 12 bytes every 12.5 ms, and notes when each
// 12-byte frame has fully arrived. The console never cuts or joins frames, so the k-th frame
// read is the k-th frame the port accepted since it was opened on this device.
class FarEnd {
 public:
  explicit FarEnd(int fd) : mFd(fd), mThread([this] { Loop(); }) {}
  ~FarEnd() { Stop(); }
  void Stop() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
  }
  std::uint64_t BytesRead() const { return mRead.load(); }
  std::vector<double> Arrivals() {
    std::lock_guard<std::mutex> lock(mLock);
    return mArrivals;
  }

 private:
  void Loop() {
    const Clock::time_point t0 = Clock::now();
    for (std::uint64_t step = 1; !mStop; ++step) {
      std::this_thread::sleep_until(t0 + step * kReadStep);
      char buffer[kReadChunk];
      const ssize_t n = ::read(mFd, buffer, sizeof buffer);
      if (n <= 0) continue;
      const std::uint64_t before = mRead.load();
      const std::uint64_t after = before + static_cast<std::uint64_t>(n);
      mRead = after;
      const double t = Now();
      std::lock_guard<std::mutex> lock(mLock);
      for (std::uint64_t f = before / kFrameSize; f < after / kFrameSize; ++f) mArrivals.push_back(t);
    }
  }

  int mFd;
  std::atomic<bool> mStop{false};
  std::atomic<std::uint64_t> mRead{0};
  std::mutex mLock;
  std::vector<double> mArrivals;
  std::thread mThread;
};

// The serial port, noting every frame it accepts, and in which opening.
class RecordingSerial : public TKaSerial {
 public:
  struct Sent {
    int line;
    int opening;
    std::uint64_t version;  // of the line's content when it was handed over
  };
  std::function<std::uint64_t(int line)> versionOf;
  std::vector<Sent> sent;
  std::atomic<std::uint64_t> accepted{0};
  int openings = 0;

  bool Open() override {
    const bool ok = TKaSerial::Open();
    if (ok) ++openings;
    return ok;
  }
  bool Send(const std::string& text) override {
    if (!TKaSerial::Send(text)) return false;
    accepted += text.size();
    const int line = text.size() == kFrameSize ? text[1] - '0' : -1;
    sent.push_back({line, openings, line >= 0 && line <= 9 && versionOf ? versionOf(line) : 0});
    return true;
  }
};

// One console: the engine over the recording port, ticked in real time, with the history of
// every line's content.
class Console {
 public:
  explicit Console(const std::vector<LineSetup>& lines, RandomSource random = {}) : table(serial, std::move(random)) {
    KasetTimeSeparators("::.");
    std::srand(1);
    bench::Configure(table, view, lines, 0);
    serial.versionOf = [this](int line) { return Observe(line); };
  }

  // What choosing the port in the window does.
  bool Open() {
    watch.Choose(kPort);
    return serial.IsOpen();
  }

  struct Change {
    double time;
    std::uint64_t version;
  };

  // Ticks every 50 ms for the given time; after each tick calls each(t).
  void Run(double seconds, const std::function<void(double)>& each = {}) {
    const Clock::time_point t0 = Clock::now();
    for (int k = 1; k <= static_cast<int>(seconds * 20); ++k) {
      std::this_thread::sleep_until(t0 + k * kTick);
      tickTime = Now();
      watch.Poll();  // as the window's timer does before the tick
      table.TimerTimer();
      for (int n = 0; n < LineCount; ++n) Observe(n);
      if (each) each(tickTime);
    }
  }

  std::uint64_t Observe(int line) {
    auto& last = lastText[static_cast<std::size_t>(line)];
    if (table.LineText(line) != last) {
      last = table.LineText(line);
      changes[static_cast<std::size_t>(line)].push_back({tickTime, changes[static_cast<std::size_t>(line)].size() + 1});
    }
    return changes[static_cast<std::size_t>(line)].size();
  }
  std::uint64_t Version(int line) const { return changes[static_cast<std::size_t>(line)].size(); }

  RecordingSerial serial;
  TLineTable table;
  bench::BenchView view{table};
  TPortWatch watch{serial, table};
  double tickTime = 0;
  std::string lastText[LineCount];
  std::vector<Change> changes[LineCount];
};

// When each line first showed content at least as new as each of its changes.
struct Staleness {
  std::vector<double> perLine[LineCount];
};

// arrivals: the arrival times of the frames accepted in the given opening, in order.
Staleness Measure(const Console& c, int opening, const std::vector<double>& arrivals, double from, double to,
                  double end) {
  std::vector<std::pair<std::uint64_t, double>> shown[LineCount];  // (version, arrival) per line
  std::size_t k = 0;
  for (const auto& s : c.serial.sent) {
    if (s.opening != opening) continue;
    if (k < arrivals.size() && s.line >= 0 && s.line < LineCount)
      shown[s.line].push_back({s.version, arrivals[k]});
    ++k;
  }
  Staleness st;
  for (int n = 0; n < LineCount; ++n) {
    std::size_t at = 0;
    for (const auto& change : c.changes[n]) {
      if (change.time < from || change.time > to) continue;
      while (at < shown[n].size() && (shown[n][at].first < change.version || shown[n][at].second < change.time)) ++at;
      st.perLine[n].push_back(at < shown[n].size() ? shown[n][at].second - change.time : end - change.time);
    }
  }
  return st;
}

std::unique_ptr<testsupport::PseudoTerminal> NewDevice(testsupport::PortLinks& links) {
  auto pty = std::make_unique<testsupport::PseudoTerminal>();
  links.Link(kPort, pty->Path());
  return pty;
}

// Plays a mix of lines for the given time. Line use is counted over the whole seconds in which
// the lines' changes offered more than the line carries.
void PlayLoad(const char* name, const std::vector<LineSetup>& lines, double seconds, RandomSource random = {}) {
  testsupport::PortLinks links;
  auto device = NewDevice(links);
  Console console(lines, std::move(random));
  if (!console.Open()) {
    std::printf("%s: cannot open the port\n", name);
    return;
  }
  FarEnd farEnd(device->Master());
  const double warmUp = 2.0;
  std::vector<double> waiting, pending;
  std::vector<std::pair<double, std::uint64_t>> read;  // (time, bytes read so far) after each tick
  console.table.Start();
  const double t0 = Now();
  console.Run(seconds, [&](double t) {
    if (t - t0 < warmUp) return;
    const std::uint64_t r = farEnd.BytesRead();
    read.push_back({t, r});
    waiting.push_back(static_cast<double>(console.serial.accepted.load() - r));
    pending.push_back(static_cast<double>(console.serial.PendingOutput()));
  });
  const double end = Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the last frames arrive
  farEnd.Stop();
  const Staleness st = Measure(console, 1, farEnd.Arrivals(), t0 + warmUp, end - 0.5, Now());

  // Whole seconds (20 ticks) in which more was offered than the line carries.
  double overloadRead = 0, overloadSeconds = 0;
  for (std::size_t i = 0; i + 20 < read.size(); i += 20) {
    const double a = read[i].first, b = read[i + 20].first;
    std::size_t offered = 0;
    for (const auto& changes : console.changes)
      for (const auto& c : changes)
        if (c.time > a && c.time <= b) offered += kFrameSize;
    if (static_cast<double>(offered) > kLineBytesPerSecond * (b - a)) {
      overloadRead += static_cast<double>(read[i + 20].second - read[i].second);
      overloadSeconds += b - a;
    }
  }

  std::printf("%s: %.0f s, far end reading %.0f B/s\n", name, seconds, kLineBytesPerSecond);
  std::printf("  line  changes  stale max ms  stale p99 ms\n");
  double worst = 0;
  for (int n = 0; n < LineCount; ++n) {
    const auto& v = st.perLine[n];
    if (v.empty()) continue;
    const double mx = *std::max_element(v.begin(), v.end());
    worst = std::max(worst, mx);
    std::printf("  %4d  %7zu  %12.0f  %12.0f\n", n, v.size(), mx * 1000, Percentile(v, 99) * 1000);
  }
  std::printf("  worst staleness %.0f ms\n", worst * 1000);
  if (overloadSeconds > 0)
    std::printf("  line use while overloaded: %.1f %% over %.0f s\n",
                100.0 * overloadRead / (kLineBytesPerSecond * overloadSeconds), overloadSeconds);
  else
    std::printf("  never more offered than the line carries\n");
  const auto report = [](const char* what, const std::vector<double>& v) {
    std::printf("  %s: max %.0f, p99 %.0f, mean %.1f\n", what, v.empty() ? 0 : *std::max_element(v.begin(), v.end()),
                Percentile(v, 99), Mean(v));
  };
  // The far end reads whole 12-byte steps, so up to 12 bytes that have arrived wait for its next step.
  report("bytes waiting (accepted - read, after each tick)", waiting);
  report("the port's PendingOutput after each tick", pending);
}

// Frames as fast as Send takes them into a far end that never reads, then one try a millisecond.
void PlayBurst() {
  testsupport::PortLinks links;
  auto device = NewDevice(links);
  TKaSerial serial;
  serial.Configure(kPort, 9600, 8, 0, 0, 1000, 1000);
  if (!serial.Open()) {
    std::printf("burst: cannot open the port\n");
    return;
  }
  const std::string frame = "\x02" "03BURST   \n";
  std::uint64_t accepted = 0;
  std::size_t maxPending = 0;
  for (int i = 0; i < 1000000 && serial.Send(frame); ++i) {
    accepted += frame.size();
    maxPending = std::max(maxPending, serial.PendingOutput());
  }
  const std::uint64_t first = accepted;
  const double t0 = Now();
  std::printf("burst: far end never reads, output queue 1000 bytes\n");
  std::printf("  accepted before the first refusal: %llu bytes (%.1f s of line time)\n",
              static_cast<unsigned long long>(first), static_cast<double>(first) / kLineBytesPerSecond);
  for (double until : {1.0, 2.0}) {
    while (Now() - t0 < until) {
      if (serial.Send(frame)) accepted += frame.size();
      maxPending = std::max(maxPending, serial.PendingOutput());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("  %.0f s later: %llu bytes more (%.0f B/s)\n", until,
                static_cast<unsigned long long>(accepted - first), static_cast<double>(accepted - first) / until);
  }
  std::printf("  largest PendingOutput seen: %zu\n", maxPending);
}

// The device goes away and comes back as a new device behind the same port name, three times, at
// different moments of the console's once-a-second retry.
void PlayRecovery() {
  testsupport::PortLinks links;
  auto device = NewDevice(links);
  Console console(bench::kRealistic);
  if (!console.Open()) {
    std::printf("recovery: cannot open the port\n");
    return;
  }
  auto farEnd = std::make_unique<FarEnd>(device->Master());
  console.table.Start();
  console.Run(3);
  std::printf("recovery: the device goes away and comes back behind Com%d\n", kPort);
  for (double away : {2.0, 2.35, 2.7}) {
    farEnd.reset();
    device->CloseMaster();  // unplugged: the port's side now reads as hung up
    console.Run(away);

    const int openingBefore = console.serial.openings;
    device = NewDevice(links);
    farEnd = std::make_unique<FarEnd>(device->Master());
    const double returned = Now();
    std::uint64_t due[LineCount];
    for (int n = 0; n < LineCount; ++n) due[n] = console.Version(n);
    double current = -1;
    console.Run(5, [&](double) {
      if (current >= 0 || console.serial.openings == openingBefore) return;
      const int opening = console.serial.openings;
      const std::vector<double> arrivals = farEnd->Arrivals();
      bool shown[LineCount] = {};
      for (int n = 0; n < LineCount; ++n) shown[n] = console.table.LineText(n).empty();  // nothing to show
      std::size_t k = 0;
      for (const auto& s : console.serial.sent) {
        if (s.opening != opening) continue;
        if (k >= arrivals.size()) break;
        if (s.line >= 0 && s.line < LineCount && s.version >= due[s.line]) shown[s.line] = true;
        ++k;
      }
      if (std::all_of(std::begin(shown), std::end(shown), [](bool b) { return b; }))
        current = (k > 0 ? arrivals[k - 1] : Now()) - returned;
    });
    if (current < 0)
      std::printf("  away %.2f s: lines not all current 5 s after the device came back (port reopened: %s)\n", away,
                  console.serial.openings > openingBefore ? "yes" : "no");
    else
      std::printf("  away %.2f s: every line current %.0f ms after the device came back\n", away, current * 1000);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 30;
  std::vector<std::string> scenarios;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "overload" || a == "mix" || a == "burst" || a == "recovery") {
      scenarios.push_back(a);
    } else {
      std::fprintf(stderr, "usage: line_scenario [--seconds N] [overload] [mix] [burst] [recovery]\n");
      return 2;
    }
  }
  if (scenarios.empty()) scenarios = {"overload", "mix", "burst", "recovery"};
  for (const std::string& s : scenarios) {
    // Every draw comes out at its lowest value: the demo plays its running chrono (all ten lines
    // change every 100 ms) for 8 s, then the frozen chrono for 8 s, and again.
    if (s == "overload") PlayLoad("overload (ten DEMO lines)", bench::kAllDemo, seconds, [] { return 0; });
    if (s == "mix") PlayLoad("mix (texts, clocks, counters, one DEMO, one Test)", bench::kRealistic, seconds / 2);
    if (s == "burst") PlayBurst();
    if (s == "recovery") PlayRecovery();
    std::fflush(stdout);
  }
  return 0;
}
