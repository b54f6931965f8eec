// The match sheet played as a user would, headless (QT_QPA_PLATFORM=offscreen), over a catalogue
// in a temporary SQLite file with one translated caption. Ends with status 1 at the first fault.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Common/Kacomponents/Kacomponents.h"
#include "Common/Kalib/Kalibmessages.h"
#include "MatchSheet.h"
#include "platform/vcl/Testing.h"

namespace {

// Failed checks so far; main returns 1 when any check failed.
int failures = 0;

// A failed check is printed and counted but does not stop the run, so every later check still
// runs.
void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  ++failures;
}

void ExpectEq(const std::string& actual, const std::string& expected, const std::string& what) {
  Expect(actual == expected, what + ": \"" + actual + "\", expected \"" + expected + "\"");
}

// A missing name, or a component that is not a control, gives the text "<no name>", so the
// comparison fails with a readable message instead of a null dereference.
std::string CaptionOf(TComponent* form, const std::string& name) {
  auto* control = dynamic_cast<TControl*>(form->FindComponent(name));
  return control ? control->GetCaption() : "<no " + name + ">";
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  Kacomponents::RegisterClasses();
  Application->Initialize();

  // The process id in the name keeps concurrent runs from sharing one catalogue file.
  const fs::path file = fs::temp_directory_path() / ("match-sheet-test-" + std::to_string(getpid()) + ".db");
  {
    SmartPtr<TKaDb> db = TKaMessage::OpenDbEx(file.string());
    // Only HomeLabel is translated, so AwayLabel must keep the caption from the form file.
    db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('MatchSheet', 'HomeLabel', 'Domicile :')");
    Expect(TKaMessage::Instance().AttachDb(db), "the catalogue file is attached");
  }

  {
    TMatchSheet form(nullptr);
    ExpectEq(CaptionOf(&form, "HomeLabel"), "Domicile :", "a caption the catalogue holds");
    ExpectEq(CaptionOf(&form, "AwayLabel"), "Away :", "a caption it does not hold keeps the form file's");
    // The clock shows 45:00.0 because the constructor sets it to 45 * 60 * 1000 ms.
    ExpectEq(form.Summary->GetCaption(), "Albatros 0 - 0 Kestrel, 1st half (45:00.0)", "the first summary");

    vcl::testing::ShowAndActivate(&form);
    vcl::testing::Click(form.HomeGoal);
    vcl::testing::Click(form.HomeGoal);
    vcl::testing::Click(form.AwayGoal);
    vcl::testing::PickFromDropDown(form.Period, 1);
    ExpectEq(form.Summary->GetCaption(), "Albatros 2 - 1 Kestrel, 2nd half (45:00.0)", "after three goals");

    // The first summary shows the clock, so this click unchecks ShowClock.
    vcl::testing::Click(form.ShowClock);
    ExpectEq(form.Summary->GetCaption(), "Albatros 2 - 1 Kestrel, 2nd half", "without the clock");

    // "New match" asks first: No keeps the scores, Yes clears them.
    const struct {
      TModalResult answer;
      const char* summary;
    } answers[] = {{mrNo, "Albatros 2 - 1 Kestrel, 2nd half"}, {mrYes, "Albatros 0 - 0 Kestrel, 1st half"}};
    for (const auto& a : answers) {
      // Each dialog the click opens is answered with a.answer; Count() tells how many were opened.
      vcl::testing::ModalHandler reply([&](TCustomForm* box) { box->SetModalResult(a.answer); });
      vcl::testing::Click(form.NewMatch);
      Expect(reply.Count() == 1, "New match asks once");
      ExpectEq(form.Summary->GetCaption(), a.summary, a.answer == mrYes ? "after Yes" : "after No");
    }
  }

  // The catalogue lets go of the database before the file is removed.
  TKaMessage::Instance().ReleaseDb();
  fs::remove(file);
  if (failures == 0) std::puts("match sheet: all checks passed");
  return failures == 0 ? 0 : 1;
}
