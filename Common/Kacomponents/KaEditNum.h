#pragma once
// TKaEditNum: a numeric edit. The text holds a number with Decimal implied decimal places; the
// program sees a 32-bit integer in the smallest unit (2 decimals: text 123.45 is 12345). The
// value lives only in the text. Keys are filtered, a value outside [Minimum, Maximum] shows in
// red, and leaving the field clamps and rewrites the text.
#include <string>

#include "Common/Kacomponents/KaCustomEdit.h"

class TKaEditNum : public TKaCustomEdit {
  VCL_CLASS(TKaEditNum, TKaCustomEdit)
 public:
  // Above this the 32-bit scale 10^Decimal would overflow; larger settings are clamped to it.
  static constexpr int MaxDecimal = 9;

  explicit TKaEditNum(TComponent* AOwner);

  int GetDecimal() const { return decimal_; }
  void SetDecimal(int v);
  int GetMinimum() const { return minimum_; }
  void SetMinimum(int v) { minimum_ = v; }
  int GetMaximum() const { return maximum_; }
  void SetMaximum(int v) { maximum_ = v; }
  bool GetDisplayZero() const { return displayZero_; }
  // Stores the flag only; the text follows at the next SetValue.
  void SetDisplayZero(bool v) { displayZero_ = v; }

  // The value the text denotes, not clamped; unparsable text reads as 0.
  int GetCurrentValue() const;
  // GetCurrentValue clamped to the bounds.
  int GetValue() const;
  // Writes the text for value (no clamping).
  void SetValue(int value);
  void Increment(int delta) override;

  // source with the first occurrence of search replaced; unchanged when there is none.
  static std::string Replace(const std::string& source, const std::string& search,
                             const std::string& replacement);

 protected:
  void KeyPress(char& Key) override;
  void Change() override;
  void DoExit() override;

 private:
  int Clamp(long long v) const;

  int decimal_ = 0;
  int minimum_ = 0;
  int maximum_ = 99999;
  bool displayZero_ = true;
};

namespace Kaeditnum {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaeditnum
