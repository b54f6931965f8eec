#include "Common/Kacomponents/KaEditTime.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Common/Kacomponents/KaOverwrite.h"
#include "Common/Kacomponents/KaRules.h"
#include "Common/Kalib/Kalibtime.h"
#include "platform/vcl/SysUtils.h"

namespace {

bool IsTimeSeparator(char c) { return !((c >= '0' && c <= '9') || c == '-' || c == '+'); }

// The text under the characters of layout that equal letter, first to last occurrence
// (a single character for the fraction letters).
int FieldOf(const std::string& text, const std::string& layout, char letter, bool single) {
  const std::size_t first = layout.find(letter);
  if (first == std::string::npos || first >= text.size()) return 0;
  const std::size_t last = single ? first : layout.rfind(letter);
  return StrToIntDef(std::string_view(text).substr(first, last - first + 1), 0);
}

int Saturate(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

VCL_IMPLEMENT_CLASS(TKaEditTime) {
  p.Published("Value", &TKaEditTime::GetValue, &TKaEditTime::SetValue).Default(0);
  p.Published("TimeFormat", &TKaEditTime::GetTimeFormat, &TKaEditTime::SetTimeFormat);
  p.Published("TimeUnit", &TKaEditTime::GetTimeUnit, &TKaEditTime::SetTimeUnit);
}

TKaEditTime::TKaEditTime(TComponent* AOwner) : TKaCustomEdit(AOwner) {
  GetFont()->SetName("Courier");
  GetFont()->SetSize(10);
  SetWidth(105);
  SetAutoSelect(false);
  SetMaxLength(12);
}

std::string TKaEditTime::TimeToString(int value, const std::string& format, bool blank) const {
  return KaformatTimeWith(value, format, blank, false, timeUnit_, separators_);
}

int TKaEditTime::StringToTime(const std::string& text, const std::string& format) const {
  const std::string layout = KainsertTimeSeparators(format, separators_);
  const std::int64_t seconds = std::int64_t{FieldOf(text, layout, 'H', false)} * 3600 +
                               std::int64_t{FieldOf(text, layout, 'M', false)} * 60 +
                               FieldOf(text, layout, 'S', false);
  const int fraction = FieldOf(text, layout, 'd', true) * 100 + FieldOf(text, layout, 'c', true) * 10 +
                       FieldOf(text, layout, 'm', true);
  if (timeUnit_ == 'm') return Saturate(seconds * 1000 + fraction);
  if (timeUnit_ == 'S') return Saturate(seconds);
  return 0;
}

int TKaEditTime::GetCurrentValue() const {
  if (timeFormat_.empty()) return 0;
  const std::size_t width = TimeToString(0, timeFormat_, false).size();
  std::string text = GetText();
  text.resize(width, ' ');
  const int value = StringToTime(text, timeFormat_);
  if (Signed() && text.find('-') != std::string::npos) return Saturate(-std::int64_t{value});
  return value;
}

std::string TKaEditTime::Render(int value, bool blank) const {
  std::string text = TimeToString(value, timeFormat_, blank);
  // A blanked zero keeps its blank first place; anything else shows the sign there, so that
  // the text reads back with the sign it was written with.
  if (Signed() && !text.empty() && text[0] != ' ') text[0] = value < 0 ? '-' : '+';
  return text;
}

void TKaEditTime::SetValue(int value) {
  if (IsLoading()) loadedValue_ = value;
  SetText(Render(value, !Focused()));
}

// A form file gives the value before its format and unit: while it is read, they take the
// number given, not the text, which the format before them may not have held whole (a sign,
// thousandths, seconds past the hours field).
int TKaEditTime::ValueToKeep() const { return loadedValue_ ? *loadedValue_ : GetCurrentValue(); }

void TKaEditTime::SetTimeFormat(const std::string& format) {
  const int value = ValueToKeep();
  timeFormat_ = format;
  SetMaxLength(static_cast<int>(TimeToString(0, format, false).size()));
  SetValue(value);
}

void TKaEditTime::SetTimeUnit(char unit) {
  const int value = ValueToKeep();
  timeUnit_ = unit;
  SetValue(value);
}

void TKaEditTime::Loaded() {
  TKaCustomEdit::Loaded();
  loadedValue_.reset();
}

void TKaEditTime::DoEnter() {
  SetText(Render(GetCurrentValue(), false));
  TKaCustomEdit::DoEnter();
  SetSelStart(0);
}

void TKaEditTime::DoExit() {
  SetValue(GetValue());
  TKaCustomEdit::DoExit();
}

void TKaEditTime::KeyDown(WORD& Key, TShiftState Shift) { Kaoverwrite::KeyDown(this, Key, IsTimeSeparator); }

void TKaEditTime::KeyPress(char& Key) {
  const char c = Key;
  Key = 0;  // the framework never edits the text itself
  if (GetReadOnly()) return;
  if ((c == '-' || c == '+') && !Signed()) return;
  if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
    const int max = GetMaxLength();
    int p = GetSelStart() + 1;
    if (Kaoverwrite::SeparatorAt(GetText(), p, max, IsTimeSeparator)) ++p;
    if (p <= max) Kaoverwrite::Overwrite(this, p, c);
    SetSelStart(Kaoverwrite::StepRight(GetText(), p - 1, max, IsTimeSeparator));
  } else if (c == '\b') {
    Kaoverwrite::Backspace(this, IsTimeSeparator);
  }
}

namespace Kaedittime {
void Register() { RegisterComponents(KaPalettePage, {TKaEditTime::StaticClass()}); }
}  // namespace Kaedittime
