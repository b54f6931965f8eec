/*
 * Keeps the line settings given by Configure and applies them only at Open, which turns the port
 * number into a name and then into a device path. Reads and writes go to the device only while it
 * is open.
 */
#include "Common/Kalib/Kalibserial.h"

#include "platform/os/PortNames.h"

TKaSerial::TKaSerial() = default;

TKaSerial::~TKaSerial() { Close(); }

void TKaSerial::Configure(int port, int baudRate, int byteSize, int stopBits, int parity, int inQueue,
                          int outQueue) {
  PortNumber = port;
  BaudRate = baudRate;
  ByteSize = byteSize;
  StopBits = stopBits;
  Parity = parity;
  InQueue = inQueue;
  OutQueue = outQueue;
}

std::string TKaSerial::PortName(int port) {
  if (port == 0) return "N.C.";
  // For example, 3 gives "Com3"; 27 gives an empty name.
  if (port >= 1 && port <= 26) return "Com" + std::to_string(port);
  return {};
}

bool TKaSerial::Open() {
  // Closing first lets an Open pick up settings configured since the last one.
  if (IsOpen()) Close();
  const std::string path = os::DevicePathForPortName(PortName(PortNumber));
  // An unknown port name ends here, and the port stays closed.
  if (path.empty()) return false;
  if (!Device.Open(path, Line())) return false;
  ClearReceiveBuffer();
  return true;
}

bool TKaSerial::Close() {
  // False tells the caller the port was already closed.
  if (!IsOpen()) return false;
  Device.Close();
  return true;
}

bool TKaSerial::IsOpen() { return Device.IsOpen(); }

bool TKaSerial::ReadByte(std::uint8_t* destination) {
  if (!destination || !IsOpen()) return false;
  return Device.ReadByte(*destination);
}

bool TKaSerial::WriteByte(std::uint8_t byte) { return Write(&byte, 1); }

bool TKaSerial::Send(const std::string& text) {
  return Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

os::SerialLine TKaSerial::Line() const {
  os::SerialLine line;
  line.BaudRate = BaudRate;
  line.ByteSize = ByteSize;
  line.StopBits = StopBits;
  line.Parity = Parity;
  return line;
}

std::size_t TKaSerial::PendingOutput() { return Device.PendingOutput(); }

// The open line's rate: settings configured since apply from the next Open.
double TKaSerial::LineBytesPerSecond() { return Device.BytesPerSecond(); }

bool TKaSerial::Failed() { return IsOpen() && Device.Failed(); }

bool TKaSerial::Write(const std::uint8_t* data, std::size_t n) {
  // A negative queue refuses every write instead of becoming a huge size_t in the cast below.
  if (!IsOpen() || OutQueue < 0) return false;
  return Device.Write(data, n, static_cast<std::size_t>(OutQueue)) == os::SerialDevice::WriteResult::Accepted;
}
