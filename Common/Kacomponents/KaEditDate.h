#pragma once
// TKaEditDate: an edit for a calendar date, dd/mm/yyyy typed in overwrite mode. Its value is a
// day number of the framework's date count (1 January 1900 is 2; 0 means no date), parsed from
// the text; Increment steps it by days.
#include "Common/Kacomponents/KaCustomEdit.h"

class TKaEditDate : public TKaCustomEdit {
  VCL_CLASS(TKaEditDate, TKaCustomEdit)
 public:
  explicit TKaEditDate(TComponent* AOwner);

  // 0 unless the text is exactly ten characters holding a valid date from the year 1900 on.
  int GetValue() const;
  // Empty text for value <= 0.
  void SetValue(int value);
  void Increment(int delta) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;
};

namespace Kaeditdate {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaeditdate
