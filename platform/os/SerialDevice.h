#pragma once
// A serial device on POSIX termios: exclusive open, raw line settings, reads that never
// block, and writes that never wait and never cut a text.
//
// Output that the device does not take at once is kept here, behind everything accepted
// earlier, and a writer thread hands it over as the device makes room. What is still on its way
// is known from the line's pace and the time of each write, or from the driver's queue (TIOCOUTQ)
// plus what is kept here where that says more; it never exceeds the limit given to Write.
//
// A device that fails (unplugged, hung up) stays failed until it is closed: every write is then
// refused, and Failed() says so.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/os/LinePace.h"

struct termios;

namespace os {

// Puts attrs into raw mode with the given line, no hardware or software handshake, modem
// lines ignored, and reads that return at once. False, attrs untouched, for a setting termios
// cannot express.
bool SetLineAttributes(termios& attrs, const SerialLine& line);

class SerialDevice {
 public:
  enum class WriteResult {
    Accepted,  // every byte is handed over or kept for the writer
    Refused,   // nothing written: it would overrun the limit
    Failed,    // nothing written: closed, or the device has failed (EIO, ENXIO)
  };

  SerialDevice() = default;
  ~SerialDevice();
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  // Opens the device at path for exclusive use (also against other processes) and sets the
  // line; DTR and RTS are raised where the device has them. False, and closed, on any failure.
  bool Open(const std::string& path, const SerialLine& line);
  // Output the device has not taken yet is dropped; what the driver holds goes out.
  void Close();
  bool IsOpen() const { return mFd >= 0; }

  // One waiting byte, if any; never blocks.
  bool ReadByte(std::uint8_t& byte);

  // All n bytes, or none: refused when the pending output plus n would exceed limit.
  WriteResult Write(const std::uint8_t* data, std::size_t n, std::size_t limit);

  // Bytes accepted but not yet on the line (0 once the device has failed).
  std::size_t PendingOutput();
  // The rate of the line the device was opened with.
  double BytesPerSecond();
  // The device has failed since it was opened (EIO, ENXIO, hang-up); also noticed without a write.
  bool Failed();

 private:
  // Under mLock: hands over as much kept output as the device takes; false when it failed.
  bool FlushLocked();
  // Under mLock: the device is gone; what it did not take is lost.
  void FailLocked();
  // Under mLock: bytes on their way at the tick count now, the driver's count taken into account.
  std::size_t PendingLocked(std::uint32_t now, std::size_t driverQueue);
  void WriterLoop();
  void StartWriterLocked();
  void StopWriter();

  int mFd = -1;
  int mWake[2] = {-1, -1};  // wakes the writer out of its wait for the device
  std::mutex mLock;
  std::condition_variable mWork;
  std::string mKept;  // accepted, not yet taken by the device, in order
  LinePace mPace;
  bool mFailed = false;
  bool mStop = false;
  std::thread mWriter;
};

}  // namespace os
