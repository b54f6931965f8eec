#pragma once
// The pace of a serial line: how long its bytes take, from the line settings.
//
// LinePace is the sender's side. The bytes handed to a line leave one after the other at its
// rate, so what is still on its way at any moment follows from the time of each write. The
// driver's own count of waiting bytes cannot be trusted alone (a pseudo-terminal reports 0, some
// USB adapters count only part of what they hold); where it reports more, it wins.
//
// LineCredit is the receiver's side: a far end that takes bytes no faster than the line brings
// them, as the displays at the end of a real line do.
//
// Both take the time from their caller, as a tick count (milliseconds, wrapping modulo 2^32),
// and keep exact integer time: nothing drifts however long the line runs.
#include <cstddef>
#include <cstdint>

namespace os {

// Line settings with the Win32 codes the library stores.
struct SerialLine {
  int BaudRate = 9600;
  int ByteSize = 8;  // 5 to 8
  int StopBits = 0;  // 0 one, 1 one and a half (5 data bits only), 2 two (6 to 8 data bits)
  int Parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
};

// The line time of one byte in half bits: start bit, data bits, parity bit, stop bits.
int HalfBitsPerByte(const SerialLine& line);

// Exact line time: one unit is 1/(2000 x baud) s, so that a millisecond and a half bit are
// both whole numbers of units.
class LineTiming {
 public:
  explicit LineTiming(const SerialLine& line);
  double BytesPerSecond() const;
  std::uint64_t UnitsPerByte() const { return mUnitsPerByte; }
  std::uint64_t UnitsPerMs() const { return mUnitsPerMs; }
  // Whole milliseconds until the given units have passed (rounded up).
  std::uint32_t MsFor(std::uint64_t units) const;

 private:
  std::uint64_t mUnitsPerByte;
  std::uint64_t mUnitsPerMs;
};

class LinePace {
 public:
  explicit LinePace(const SerialLine& line = {});

  // n bytes handed to the line at now; they go out after everything handed over before them.
  void Written(std::uint32_t now, std::size_t n);
  // The driver reports count bytes still waiting at now: never show fewer than that.
  void AtLeast(std::uint32_t now, std::size_t count);
  // Bytes still on their way at now; a byte partly sent counts whole.
  std::size_t Pending(std::uint32_t now);
  // Forgets everything on its way (the device was closed or has failed).
  void Reset() { mOwed = 0; }

  double BytesPerSecond() const { return mTiming.BytesPerSecond(); }

 private:
  void Advance(std::uint32_t now);

  LineTiming mTiming;
  std::uint64_t mOwed = 0;  // line time still needed for the bytes on their way, at mLast
  std::uint32_t mLast = 0;
};

class LineCredit {
 public:
  explicit LineCredit(const SerialLine& line = {});

  // Bytes are waiting at now after the line was idle: they arrive from now on, one byte time each.
  void Start(std::uint32_t now);
  bool Busy() const { return mBusy; }
  // Bytes that have arrived by now and were not taken yet (0 while idle).
  std::size_t Arrived(std::uint32_t now);
  // n bytes taken. drained: fewer were waiting than had arrived, so the line is idle again and
  // builds up nothing until the next Start.
  void Took(std::size_t n, bool drained);
  // Milliseconds from now until `bytes` more have arrived (while busy).
  std::uint32_t MsUntil(std::uint32_t now, std::size_t bytes) const;

 private:
  LineTiming mTiming;
  bool mBusy = false;
  std::uint32_t mSince = 0;      // when the current busy stretch began
  std::uint64_t mTaken = 0;      // bytes taken in it
};

}  // namespace os
