/*
 * An integer edit whose text shows the value as a fixed-point number: with Decimal d, value v
 * reads as v / 10^d. GetCurrentValue parses the text without bounds, GetValue clamps it to
 * Minimum..Maximum, and SetValue formats a value back with DecimalSeparator. Keys are limited to
 * digits and backspace, plus a minus only when Minimum is negative and the separator only with
 * decimals. Change paints out-of-range text red; leaving the field clamps the value and reformats
 * it.
 */
#include "Common/Kacomponents/KaEditNum.h"

#include <climits>
#include <cmath>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/SysUtils.h"

VCL_IMPLEMENT_CLASS(TKaEditNum) {
  p.Published("Decimal", &TKaEditNum::GetDecimal, &TKaEditNum::SetDecimal).Default(0);
  p.Published("Minimum", &TKaEditNum::GetMinimum, &TKaEditNum::SetMinimum).Default(0);
  p.Published("Maximum", &TKaEditNum::GetMaximum, &TKaEditNum::SetMaximum).Default(99999);
  p.Published("DisplayZero", &TKaEditNum::GetDisplayZero, &TKaEditNum::SetDisplayZero).Default(true);
  // Last, so that a stored form writes the value with the bounds and decimals already set.
  p.Published("Value", &TKaEditNum::GetValue, &TKaEditNum::SetValue).Default(0);
}

TKaEditNum::TKaEditNum(TComponent* AOwner) : TKaCustomEdit(AOwner) {
  SetWidth(60);
  SetText("0");
}

// Capped at MaxDecimal. A negative value is kept but acts as 0 wherever decimal_ <= 0 or decimal_
// > 0 is tested.
void TKaEditNum::SetDecimal(int v) { decimal_ = v > MaxDecimal ? MaxDecimal : v; }

// Takes long long so that Increment can add delta without overflowing before the clamp.
int TKaEditNum::Clamp(long long v) const {
  if (v < minimum_) v = minimum_;
  if (v > maximum_) v = maximum_;
  return static_cast<int>(v);
}

int TKaEditNum::GetCurrentValue() const {
  const std::string text = GetText();
  // Without decimals, text that is not a whole number, or is empty, reads as 0.
  if (decimal_ <= 0) return StrToIntDef(text, 0);
  double x = 0.0;
  try {
    x = StrToFloat(text);
  } catch (const EConvertError&) {
    x = 0.0;
  }
  // Example with Decimal 1 and '.' as separator: "1.25" becomes 12.5, which gives 12 because
  // halves go toward zero; "1.26" gives 13.
  for (int i = 0; i < decimal_; ++i) x *= 10.0;
  // Text beyond the 32-bit range saturates instead of wrapping.
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  const double a = std::trunc(x);
  // Halves go toward zero.
  if (x - a > 0.5) return static_cast<int>(a) + 1;
  if (x - a < -0.5) return static_cast<int>(a) - 1;
  return static_cast<int>(a);
}

int TKaEditNum::GetValue() const { return Clamp(GetCurrentValue()); }

void TKaEditNum::SetValue(int value) {
  if (decimal_ > 0) {
    int scale = 1;
    // Example: Decimal 2 and value 1234 format as 12.34, and the '.' is then swapped for
    // DecimalSeparator.
    for (int i = 0; i < decimal_; ++i) scale *= 10;
    const std::string point = Format("%.*f", decimal_, static_cast<double>(value) / scale);
    SetText(Replace(point, ".", std::string(1, DecimalSeparator)));
  } else {
    SetText(IntToStr(value));
  }
  // Zero is blanked after formatting when DisplayZero is off. The empty text reads back as 0.
  if (value == 0 && !displayZero_) SetText("");
}

void TKaEditNum::Increment(int delta) {
  // Steps from the unclamped text value, then clamps. Example: text 150 with Maximum 100 and delta
  // 1 gives 100.
  SetValue(Clamp(static_cast<long long>(GetCurrentValue()) + delta));
}

std::string TKaEditNum::Replace(const std::string& source, const std::string& search,
                                const std::string& replacement) {
  // Only the first occurrence is replaced, which is enough for the single point Format writes.
  const std::size_t at = search.empty() ? std::string::npos : source.find(search);
  if (at == std::string::npos) return source;
  std::string out = source;
  out.replace(at, search.size(), replacement);
  return out;
}

void TKaEditNum::KeyPress(char& Key) {
  // Replaces the framework's key-press handling: no OnKeyPress here.
  if (Key == '-') {
    // A minus is allowed only when negative values are; its position is not checked.
    if (minimum_ >= 0) Key = 0;
  } else if (Key == DecimalSeparator) {
    if (decimal_ <= 0) Key = 0;
  } else if (Key == '.') {
    // With decimals, '.' is turned into DecimalSeparator, so either key types the separator.
    Key = decimal_ > 0 ? DecimalSeparator : '\0';
  } else if (!((Key >= '0' && Key <= '9') || Key == '\b')) {
    Key = 0;
  }
}

void TKaEditNum::Change() {
  TKaCustomEdit::Change();
  const int v = GetCurrentValue();
  // The colour is reset first so that text coming back into range turns normal again.
  GetFont()->SetColor(clWindowText);
  if (v < minimum_ || v > maximum_) GetFont()->SetColor(clRed);
}

void TKaEditNum::DoExit() {
  // Read before the colour reset and reformat. The base DoExit runs last, so OnExit sees the
  // clamped text.
  const int v = GetCurrentValue();
  GetFont()->SetColor(clWindowText);
  SetValue(Clamp(v));
  TKaCustomEdit::DoExit();
}

namespace Kaeditnum {
void Register() { RegisterComponents(KaPalettePage, {TKaEditNum::StaticClass()}); }
}  // namespace Kaeditnum
