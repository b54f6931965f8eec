#pragma once
// TKaEditTime: an edit for a time value laid out by a time format (H, M, S, d, c, m as in
// Kalibtime), typed in overwrite mode. The value is not kept apart from the text: Value parses
// it. With the focus every field shows its digits; a value written without the focus has its
// leading zero fields blanked. A format that begins with '-' carries a sign at its first place.
#include <optional>
#include <string>

#include "Common/Kacomponents/KaCustomEdit.h"

class TKaEditTime : public TKaCustomEdit {
  VCL_CLASS(TKaEditTime, TKaCustomEdit)
 public:
  explicit TKaEditTime(TComponent* AOwner);

  // value rendered with format, this control's separators and unit; the fraction always shows.
  std::string TimeToString(int value, const std::string& format, bool blank) const;
  // The time value of a text laid out by format (fields that do not parse read as 0).
  int StringToTime(const std::string& text, const std::string& format) const;

  int GetCurrentValue() const;
  int GetValue() const { return GetCurrentValue(); }
  // Blanked unless the control has the focus.
  void SetValue(int value);
  const std::string& GetTimeFormat() const { return timeFormat_; }
  // Keeps the value as a number; MaxLength becomes the width of the new layout.
  void SetTimeFormat(const std::string& format);
  char GetTimeUnit() const { return timeUnit_; }
  // Keeps the number, now counted in the new unit.
  void SetTimeUnit(char unit);

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;

 private:
  bool Signed() const { return !timeFormat_.empty() && timeFormat_[0] == '-'; }
  // TimeToString with the sign of value at the first place of a signed format.
  std::string Render(int value, bool blank) const;
  int ValueToKeep() const;

  std::string timeFormat_ = "HHMMSSdcm";
  std::string separators_ = "h:.";
  char timeUnit_ = 'm';
  std::optional<int> loadedValue_;  // the value read from a form file, while it is read
};

namespace Kaedittime {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaedittime
