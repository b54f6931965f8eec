// The scoreboard console: one window over the line table, one serial port for the life of the
// program. No command line, nothing read or saved.
#include "Common/Kalib/Kalibserial.h"
#include "console/ConsoleWindow.h"
#include "console/LineTable.h"
#include "platform/vcl/Forms.h"

int main() {
  // Declared before the window and so destroyed after it; its destructor closes the port.
  TKaSerial serial;
  TLineTable table(serial);
  try {
    Application->Initialize();
    TForm2* form = nullptr;
    Application->CreateForm(form, serial, table);
    Application->Run();
    delete form;
  } catch (...) {
    Application->HandleException(Application);
    return 1;
  }
  return 0;
}
