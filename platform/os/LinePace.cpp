/*
 * Works out how long bytes take on a serial line, using exact integer units derived from the line
 * settings. LinePace keeps the line time still owed for written bytes and reduces it by the time
 * that has passed at each call. LineCredit counts the bytes that have arrived since a busy stretch
 * began, minus those already taken. Both take the time from their caller and bring their state up
 * to date from that tick count.
 */
#include "platform/os/LinePace.h"

#include <algorithm>

namespace os {
namespace {

// Time since a tick count: a reading earlier than the last one (a clock set back) counts as none.
std::uint32_t Since(std::uint32_t now, std::uint32_t then) {
  // Unsigned subtraction absorbs the wrap: now 5 after then 0xFFFFFFFE gives 7. A difference above
  // 2^31 is treated as a clock set back.
  const std::uint32_t d = now - then;
  return d > 0x80000000u ? 0 : d;
}

}  // namespace

int HalfBitsPerByte(const SerialLine& line) {
  const int parity = line.Parity != 0 ? 1 : 0;
  // With 8 data bits, no parity and one stop bit: 2*(1+8+0)+2 = 20 half bits.
  const int stopHalfBits = line.StopBits == 1 ? 3 : line.StopBits == 2 ? 4 : 2;
  return 2 * (1 + line.ByteSize + parity) + stopHalfBits;
}

// A half bit is 1000 units and a millisecond is 2*baud units. At 9600 baud 8N1 that is 20000 units
// per byte and 19200 per ms, so 960 bytes/s; max(1, …) keeps the divisor nonzero.
LineTiming::LineTiming(const SerialLine& line)
    : mUnitsPerByte(1000u * static_cast<std::uint64_t>(std::max(1, HalfBitsPerByte(line)))),
      mUnitsPerMs(2u * static_cast<std::uint64_t>(std::max(0, line.BaudRate))) {}

double LineTiming::BytesPerSecond() const {
  return 1000.0 * static_cast<double>(mUnitsPerMs) / static_cast<double>(mUnitsPerByte);
}

std::uint32_t LineTiming::MsFor(std::uint64_t units) const {
  if (units == 0) return 0;
  // At baud 0 no time ever passes, so the wait is the largest value.
  if (mUnitsPerMs == 0) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>((units + mUnitsPerMs - 1) / mUnitsPerMs, 0xFFFFFFFFu));
}

LinePace::LinePace(const SerialLine& line) : mTiming(line) {}

void LinePace::Advance(std::uint32_t now) {
  const std::uint64_t passed = static_cast<std::uint64_t>(Since(now, mLast)) * mTiming.UnitsPerMs();
  // The debt never goes below zero, so idle time earns no credit toward later writes.
  mOwed = mOwed > passed ? mOwed - passed : 0;
  mLast = now;
}

void LinePace::Written(std::uint32_t now, std::size_t n) {
  Advance(now);
  mOwed += static_cast<std::uint64_t>(n) * mTiming.UnitsPerByte();
}

void LinePace::AtLeast(std::uint32_t now, std::size_t count) {
  Advance(now);
  mOwed = std::max<std::uint64_t>(mOwed, static_cast<std::uint64_t>(count) * mTiming.UnitsPerByte());
}

std::size_t LinePace::Pending(std::uint32_t now) {
  Advance(now);
  const std::uint64_t perByte = mTiming.UnitsPerByte();
  // Rounds up, so a byte that is partly sent still counts.
  return static_cast<std::size_t>((mOwed + perByte - 1) / perByte);
}

LineCredit::LineCredit(const SerialLine& line) : mTiming(line) {}

void LineCredit::Start(std::uint32_t now) {
  // A Start while busy is ignored, so the stretch keeps its original clock.
  if (mBusy) return;
  mBusy = true;
  mSince = now;
  mTaken = 0;
}

std::size_t LineCredit::Arrived(std::uint32_t now) {
  if (!mBusy) return 0;
  const std::uint64_t arrived =
      static_cast<std::uint64_t>(Since(now, mSince)) * mTiming.UnitsPerMs() / mTiming.UnitsPerByte();
  return arrived > mTaken ? static_cast<std::size_t>(arrived - mTaken) : 0;
}

void LineCredit::Took(std::size_t n, bool drained) {
  mTaken += n;
  if (drained) mBusy = false;
}

std::uint32_t LineCredit::MsUntil(std::uint32_t now, std::size_t bytes) const {
  if (!mBusy) return 0;
  // The time from the stretch's start to the end of byte mTaken+bytes, less the time already
  // passed.
  const std::uint32_t needed = mTiming.MsFor((mTaken + bytes) * mTiming.UnitsPerByte());
  const std::uint32_t passed = Since(now, mSince);
  return needed > passed ? needed - passed : 0;
}

}  // namespace os
