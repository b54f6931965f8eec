#include "console/PortWatch.h"

#include "platform/os/Tick.h"

namespace {

// The line settings the console gives the port it opens.
constexpr int kBaudRate = 9600, kByteSize = 8, kOneStopBit = 0, kNoParity = 0;
constexpr int kInQueue = 1000, kOutQueue = 1000;

}  // namespace

void TPortWatch::Choose(int port) {
  if (Serial.IsOpen()) Serial.Close();
  Port = port;
  IsLost = false;
  Serial.Configure(port, kBaudRate, kByteSize, kOneStopBit, kNoParity, kInQueue, kOutQueue);
  Serial.Open();
}

void TPortWatch::Poll() {
  if (Port == 0) return;
  const std::uint32_t now = os::GetTickCount();
  if (!IsLost) {
    if (!Serial.Failed()) return;
    // Closed at once, so that the system can give the device back under its old name.
    Serial.Close();
    IsLost = true;
    LastTry = now;
    return;
  }
  if (now - LastTry < kRetryMs) return;
  LastTry = now;
  if (!Serial.Open()) return;
  IsLost = false;
  Table.ResendAll();
}

std::string TPortWatch::StatusText() const {
  if (!IsLost) return {};
  return "Com " + std::to_string(Port) + " lost, retrying";
}
