/*
 * A date edit that holds its value only as dd/mm/yyyy text: GetValue parses it into a day number
 * and SetValue formats one back. Typing goes through the shared overwrite helpers, with every
 * non-digit treated as a separator. Entering a field with no valid date shows a 00/00/0000 mask.
 * Leaving the field reformats the text, blanking it when it holds no valid date.
 */
#include "Common/Kacomponents/KaEditDate.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Common/Kacomponents/KaOverwrite.h"
#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/SysUtils.h"

namespace {
bool IsDateSeparator(char c) { return !(c >= '0' && c <= '9'); }
}  // namespace

VCL_IMPLEMENT_CLASS(TKaEditDate) {
  p.Published("Value", &TKaEditDate::GetValue, &TKaEditDate::SetValue).Default(0);
}

TKaEditDate::TKaEditDate(TComponent* AOwner) : TKaCustomEdit(AOwner) {
  SetMaxLength(10);
  GetFont()->SetName("Courier");
  GetFont()->SetSize(10);
  SetWidth(90);
  SetAutoSelect(false);
}

int TKaEditDate::GetValue() const {
  const std::string text = GetText();
  if (text.size() != 10) return 0;
  const std::string_view t(text);
  // Fixed positions: characters 0-1 are the day, 3-4 the month and 6-9 the year. What stands at
  // positions 2 and 5 is not checked.
  const int day = StrToIntDef(t.substr(0, 2), 0);
  const int month = StrToIntDef(t.substr(3, 2), 0);
  const int year = StrToIntDef(t.substr(6, 4), 0);
  // A negative year passes as a large unsigned number and fails the encoding.
  if (static_cast<WORD>(year) < 1900) return 0;
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) return 0;
  return static_cast<int>(date);
}

void TKaEditDate::SetValue(int value) {
  WORD year = 0, month = 0, day = 0;
  if (value > 0) DecodeDate(value, year, month, day);
  // No date for value <= 0, nor past 31/12/9999.
  if (year == 0) {
    SetText("");
    return;
  }
  SetText(Format("%02d/%02d/%04d", day, month, year));
}

void TKaEditDate::Increment(int delta) {
  const std::int64_t next = std::int64_t{GetValue()} + delta;
  // The sum is clamped to 0..INT_MAX in 64 bits. Stepping below the first day gives 0, which
  // SetValue shows as empty text.
  SetValue(static_cast<int>(std::clamp<std::int64_t>(next, 0, INT_MAX)));
}

void TKaEditDate::DoEnter() {
  // Empty or invalid text gets the mask, so digits can be typed over fixed positions.
  if (GetValue() == 0) SetText("00/00/0000");
  TKaCustomEdit::DoEnter();
  // Set after the base enter, so typing begins at the day.
  SetSelStart(0);
}

void TKaEditDate::DoExit() {
  TKaCustomEdit::DoExit();
  // Round-trips the text: a valid date is rewritten in full form, and anything else becomes empty.
  SetValue(GetValue());
}

void TKaEditDate::KeyDown(WORD& Key, TShiftState Shift) { Kaoverwrite::KeyDown(this, Key, IsDateSeparator); }

void TKaEditDate::KeyPress(char& Key) {
  const char c = Key;
  Key = 0;  // the framework never edits the text itself
  if (c >= '0' && c <= '9') {
    // No step over a separator before writing: a caret in front of '/' overwrites it.
    const int caret = GetSelStart();
    const int max = GetMaxLength();
    // A digit is written only while caret + 1 stays within MaxLength (10). The caret then steps
    // right, past any separator.
    if (caret + 1 <= max) Kaoverwrite::Overwrite(this, caret + 1, c);
    SetSelStart(Kaoverwrite::StepRight(GetText(), caret, max, IsDateSeparator));
  } else if (c == '\b') {
    // Backspace also goes through the overwrite helper. Any other key is dropped because Key was
    // zeroed.
    Kaoverwrite::Backspace(this, IsDateSeparator);
  }
}

namespace Kaeditdate {
void Register() { RegisterComponents(KaPalettePage, {TKaEditDate::StaticClass()}); }
}  // namespace Kaeditdate
