#pragma once
// Keeps the chosen port in service. When its device fails (unplugged, hung up) the port is closed,
// the operator is told, and the same port is opened again at most once a second until the device
// is back; every line's content then goes out again, since the displays may have lost it.
// Choosing a port (or "Aucun") ends any retrying of the previous one.
#include <cstdint>
#include <string>

#include "Common/Kalib/Kalibserial.h"
#include "console/LineTable.h"

class TPortWatch {
 public:
  static constexpr std::uint32_t kRetryMs = 1000;

  // The port and the table outlive the watch.
  TPortWatch(TKaSerial& serial, TLineTable& table) : Serial(serial), Table(table) {}

  // What choosing a port does: close the open one, configure the chosen one (0 = none) with the
  // console's line and open it. Whether that open succeeds is not looked at.
  void Choose(int port);
  // Called on every tick: notices a failed device, and retries when a second has passed.
  void Poll();

  // The chosen port's device has failed and is not back yet.
  bool Lost() const { return IsLost; }
  // What the window shows beside the port: empty while all is well.
  std::string StatusText() const;

 private:
  TKaSerial& Serial;
  TLineTable& Table;
  int Port = 0;
  bool IsLost = false;
  std::uint32_t LastTry = 0;
};
