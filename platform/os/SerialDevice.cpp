/*
 * Drives a serial device through termios. It opens the device under exclusive locks with a raw
 * line, reads single bytes without waiting, and writes without ever blocking the caller. Write
 * hands bytes straight to the non-blocking descriptor and appends whatever the device refuses to
 * mKept. A writer thread, started on the first such leftover, polls for room and flushes mKept
 * under mLock, which guards mKept, mPace, mFailed and mStop. Pending output comes from mPace, fed
 * with each write's tick count and with the driver queue plus mKept. A hard write error or a
 * hang-up sets mFailed, which lasts until Close stops the writer and releases the descriptor.
 */
#include "platform/os/SerialDevice.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/os/Tick.h"

namespace os {
namespace {

// Maps a numeric rate to its termios constant by exact match only. For example, 115200 gives
// B115200, while 14400 is not in the table, so it returns false and speed is left unset.
bool SpeedFor(int baudRate, speed_t& speed) {
  struct Entry {
    int rate;
    speed_t code;
  };
  static constexpr Entry kSpeeds[] = {
      {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
      {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
      {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
      {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
      {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
      {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
      {3500000, B3500000}, {4000000, B4000000},
  };
  for (const Entry& e : kSpeeds)
    if (e.rate == baudRate) {
      speed = e.code;
      return true;
    }
  return false;
}

bool IsDeviceGone(int error) { return error == EIO || error == ENXIO || error == ENODEV; }

// Bytes in the driver's output queue; -1 when the device has failed.
long DriverQueue(int fd) {
  int queued = 0;
  // A negative count reads as 0. A failing ioctl whose error is not one of the gone-device errors
  // also reads as 0.
  if (ioctl(fd, TIOCOUTQ, &queued) == 0) return queued > 0 ? queued : 0;
  return IsDeviceGone(errno) ? -1 : 0;
}

}  // namespace

bool SetLineAttributes(termios& attrs, const SerialLine& line) {
  speed_t speed;
  // Every setting is validated before attrs is touched, so a false return leaves it as it was.
  if (!SpeedFor(line.BaudRate, speed)) return false;

  tcflag_t size;
  switch (line.ByteSize) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
  }

  // The UART sends one and a half stop bits for "two" when the word has five bits.
  tcflag_t stop;
  switch (line.StopBits) {
    case 0: stop = 0; break;
    // Stop bits value 1 is only accepted with 5-bit words, where CSTOPB gives one and a half stop
    // bits. Value 2 is refused for 5-bit words.
    case 1: if (line.ByteSize != 5) return false; stop = CSTOPB; break;
    case 2: if (line.ByteSize == 5) return false; stop = CSTOPB; break;
    default: return false;
  }

  tcflag_t parity;
  // Parity codes are 0 none, 1 odd, 2 even, 3 mark and 4 space.
  switch (line.Parity) {
    case 0: parity = 0; break;
    case 1: parity = PARENB | PARODD; break;
    case 2: parity = PARENB; break;
    case 3: parity = PARENB | CMSPAR | PARODD; break;  // mark: the parity bit is always 1
    case 4: parity = PARENB | CMSPAR; break;           // space: always 0
    default: return false;
  }

  termios t = attrs;
  cfmakeraw(&t);
  // Software flow control and input parity checking are cleared. Every size, stop, parity and
  // hardware-handshake bit is also cleared before the chosen ones are set.
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  t.c_cflag |= size | stop | parity | CLOCAL | CREAD;
  // VMIN 0 and VTIME 0 make read return at once with whatever is there, even nothing.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0) return false;
  attrs = t;
  return true;
}

SerialDevice::~SerialDevice() { Close(); }

bool SerialDevice::Open(const std::string& path, const SerialLine& line) {
  Close();
  termios probe{};
  // The line is checked on a scratch termios first, so an unsupported setting fails before the
  // device is opened.
  if (path.empty() || !SetLineAttributes(probe, line)) return false;

  // O_NOCTTY keeps the device from becoming this process's controlling terminal. O_NONBLOCK makes
  // reads and writes return at once.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool exclusive = false;
  // Every failure after open goes through fail. It lifts the exclusive mark only if that mark was
  // set, and it always closes the descriptor.
  auto fail = [&] {
    if (exclusive) ioctl(fd, TIOCNXCL);
    ::close(fd);
    return false;
  };
  if (!isatty(fd)) return fail();
  // TIOCEXCL keeps out later openers without privileges; the lock also holds against root.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return fail();
  if (ioctl(fd, TIOCEXCL) != 0) return fail();
  exclusive = true;

  termios attrs{};
  if (tcgetattr(fd, &attrs) != 0 || !SetLineAttributes(attrs, line)) return fail();
  if (tcsetattr(fd, TCSANOW, &attrs) != 0) return fail();
  // A driver that cannot run at the rate falls back to another one; that is no success.
  termios applied{};
  if (tcgetattr(fd, &applied) != 0 || cfgetospeed(&applied) != cfgetospeed(&attrs)) return fail();

  // Pseudo-terminals have no modem lines.
  int lines = TIOCM_DTR | TIOCM_RTS;
  if (ioctl(fd, TIOCMBIS, &lines) != 0 && errno != ENOTTY && errno != EINVAL) return fail();

  // The descriptor and pace are published under the lock only after every step succeeded.
  std::lock_guard<std::mutex> lock(mLock);
  mFd = fd;
  mPace = LinePace(line);
  mFailed = false;
  return true;
}

double SerialDevice::BytesPerSecond() {
  std::lock_guard<std::mutex> lock(mLock);
  return mPace.BytesPerSecond();
}

void SerialDevice::Close() {
  if (mFd < 0) return;
  // The writer is stopped before mLock is taken, because StopWriter joins a thread that itself
  // needs mLock.
  StopWriter();
  {
    std::lock_guard<std::mutex> lock(mLock);
    FlushLocked();  // a last try, without waiting, for what the writer still held
    mKept.clear();
    mPace.Reset();
    mFailed = false;
  }
  // The exclusive mark is lifted before closing so the next opener is not refused. The close also
  // drops the flock.
  ioctl(mFd, TIOCNXCL);
  ::close(mFd);
  mFd = -1;
}

bool SerialDevice::ReadByte(std::uint8_t& byte) {
  if (mFd < 0) return false;
  for (;;) {
    // On the non-blocking descriptor, an empty device gives -1 with EAGAIN. That is reported as
    // false, the same as end of file or an error.
    const ssize_t r = ::read(mFd, &byte, 1);
    if (r == 1) return true;
    if (r < 0 && errno == EINTR) continue;
    return false;
  }
}

SerialDevice::WriteResult SerialDevice::Write(const std::uint8_t* data, std::size_t n, std::size_t limit) {
  if (mFd < 0) return WriteResult::Failed;
  std::lock_guard<std::mutex> lock(mLock);
  if (mFailed) return WriteResult::Failed;
  // A text longer than the limit could never fit, so it is refused before any kept output is
  // touched.
  if (n > limit) return WriteResult::Refused;
  // What was kept goes first, so the device can make room and the order stays.
  if (!FlushLocked()) return WriteResult::Failed;
  const long queued = DriverQueue(mFd);
  if (queued < 0) {
    FailLocked();
    return WriteResult::Failed;
  }
  const std::uint32_t now = GetTickCount();
  // For example, with limit 64 and 50 bytes pending, a 20-byte text is refused and a 14-byte one
  // is accepted.
  if (PendingLocked(now, static_cast<std::size_t>(queued)) + n > limit) return WriteResult::Refused;

  std::size_t done = 0;
  // A direct write happens only when nothing is kept, so new bytes never overtake older ones still
  // waiting.
  if (mKept.empty()) {
    while (done < n) {
      const ssize_t w = ::write(mFd, data + done, n - done);
      if (w > 0) {
        done += static_cast<std::size_t>(w);
      } else if (w < 0 && errno == EINTR) {
        continue;
      } else if (w == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
        break;  // the device is full for now: the writer takes the rest
      } else {
        FailLocked();
        return WriteResult::Failed;
      }
    }
  }
  if (done < n) {
    // The unwritten tail is kept, and the writer thread is started if needed and woken to hand it
    // over.
    mKept.append(reinterpret_cast<const char*>(data) + done, n - done);
    StartWriterLocked();
    mWork.notify_one();
  }
  // All n bytes count toward the pace, whether they were written now or kept.
  mPace.Written(now, n);
  return WriteResult::Accepted;
}

std::size_t SerialDevice::PendingOutput() {
  if (mFd < 0) return 0;
  std::lock_guard<std::mutex> lock(mLock);
  if (mFailed) return 0;
  const long queued = DriverQueue(mFd);
  if (queued < 0) {
    FailLocked();
    return 0;
  }
  return PendingLocked(GetTickCount(), static_cast<std::size_t>(queued));
}

std::size_t SerialDevice::PendingLocked(std::uint32_t now, std::size_t driverQueue) {
  // The driver's queue and mKept together are given to mPace before it reports what is still on
  // its way at now.
  mPace.AtLeast(now, driverQueue + mKept.size());
  return mPace.Pending(now);
}

bool SerialDevice::Failed() {
  if (mFd < 0) return false;
  std::lock_guard<std::mutex> lock(mLock);
  if (!mFailed) {
    // A hung-up terminal (its device unplugged, a pseudo-terminal's far end closed) reports it.
    pollfd p{mFd, POLLOUT, 0};
    // A zero-timeout poll that reports hang-up, error or an invalid descriptor marks the device
    // failed until Close.
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) FailLocked();
  }
  return mFailed;
}

void SerialDevice::FailLocked() {
  mFailed = true;
  mKept.clear();  // nothing can take these bytes any more
  mPace.Reset();
}

bool SerialDevice::FlushLocked() {
  while (!mKept.empty()) {
    // Written bytes are erased from the front, so the order of kept output holds across partial
    // writes.
    const ssize_t w = ::write(mFd, mKept.data(), mKept.size());
    if (w > 0) {
      mKept.erase(0, static_cast<std::size_t>(w));
    } else if (w < 0 && errno == EINTR) {
      continue;
    } else if (w == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      return true;
    } else {
      FailLocked();
      return false;
    }
  }
  return true;
}

void SerialDevice::StartWriterLocked() {
  if (mWriter.joinable()) return;
  if (mWake[0] < 0 && pipe2(mWake, O_NONBLOCK | O_CLOEXEC) != 0) {
    mWake[0] = mWake[1] = -1;  // the writer then polls the device on a short time-out
  }
  mStop = false;
  // The thread starts while the caller still holds mLock, so WriterLoop's first lock waits until
  // that caller releases it.
  mWriter = std::thread(&SerialDevice::WriterLoop, this);
}

void SerialDevice::StopWriter() {
  {
    std::lock_guard<std::mutex> lock(mLock);
    // mStop is set under mLock so the writer's condition-variable wait cannot miss it.
    mStop = true;
  }
  mWork.notify_all();
  // A byte on the pipe ends a writer blocked in poll at once, instead of after its 100 ms timeout.
  if (mWake[1] >= 0) {
    const char x = 0;
    [[maybe_unused]] const ssize_t w = ::write(mWake[1], &x, 1);
  }
  if (mWriter.joinable()) mWriter.join();
  for (int& fd : mWake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  mStop = false;
}

void SerialDevice::WriterLoop() {
  std::unique_lock<std::mutex> lock(mLock);
  while (!mStop) {
    if (mKept.empty()) {
      // The writer sleeps without touching the device until Write keeps bytes or StopWriter asks
      // it to end.
      mWork.wait(lock, [this] { return mStop || !mKept.empty(); });
      continue;
    }
    // mLock is released during poll, so Write and PendingOutput are not held up for as long as 100
    // ms.
    lock.unlock();
    pollfd fds[2] = {{mFd, POLLOUT, 0}, {mWake[0], POLLIN, 0}};
    // The pipe entry is left out when there is no pipe, and then only the 100 ms timeout bounds
    // the wait for a stop.
    const int ready = ::poll(fds, mWake[0] >= 0 ? 2 : 1, 100);
    lock.lock();
    // Stop is checked before flushing, so the last try belongs to Close's own FlushLocked.
    if (mStop) break;
    const std::size_t before = mKept.size();
    FlushLocked();
    if (ready > 0 && !mKept.empty() && mKept.size() == before) {
      // Reported writable yet took nothing: do not spin on it.
      lock.unlock();
      ::poll(nullptr, 0, 5);
      lock.lock();
    }
  }
}

}  // namespace os
