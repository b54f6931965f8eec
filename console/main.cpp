// The scoreboard console: one window over the line table, one serial port for the life of the
// program. No command line, nothing read or saved.
#include <cstdio>
#include <cstdlib>

#include "Common/Kalib/Kalibserial.h"
#include "console/ConsoleWindow.h"
#include "console/LineTable.h"
#include "platform/vcl/Forms.h"

namespace {

// The window needs somewhere to show; say so instead of letting the toolkit abort.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main() {
  if (!HaveDisplay()) {
    std::fputs("scoreboard-console: no display to show the window on (DISPLAY is not set).\n"
               "Start it from a desktop session, or on a virtual X server:\n"
               "  xvfb-run -a -s '-screen 0 1024x768x24' scoreboard-console\n",
               stderr);
    return 1;
  }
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
