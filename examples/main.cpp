// match-sheet [--update] [CATALOGUE]: a small program on the Orvane library and control pack.
// Its texts come from the message catalogue in the SQLite file CATALOGUE (match-sheet.db by
// default, created when missing); texts the file does not hold keep their built-in default.
// With --update the built-in defaults are written into the file, for a translator to edit.
#include <cstdio>
#include <cstring>
#include <string>

#include "Common/Kacomponents/Kacomponents.h"
#include "Common/Kalib/Kalibmessages.h"
#include "MatchSheet.h"
#include "platform/vcl/Forms.h"

int main(int argc, char** argv) {
  bool update = false;
  std::string file = "match-sheet.db";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--update") == 0) {
      update = true;
    } else if (argv[i][0] == '-' || i + 1 < argc) {
      std::fprintf(stderr, "usage: match-sheet [--update] [CATALOGUE]\n");
      return 2;
    } else {
      file = argv[i];
    }
  }

  // Once, before any form file naming the pack's classes is read.
  Kacomponents::RegisterClasses();

  TKaMessage& catalogue = TKaMessage::Instance();
  try {
    catalogue.AttachDb(TKaMessage::OpenDbEx(file));
    catalogue.SetUpdateDefaults(update);
  } catch (const TKaDbException& e) {
    std::fprintf(stderr, "match-sheet: %s: %s; showing the built-in texts.\n", file.c_str(), e.what());
  }

  Application->Initialize();
  TMatchSheet* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  delete form;
  return 0;
}
