/*
 * Implements overwrite-mode editing for the fixed-layout edits: their key handlers delegate here,
 * passing their own separator test. The helpers move SelStart or rewrite one character through the
 * edit's text. No state is kept between calls; each call reads the caret and the text again.
 */
#include "Common/Kacomponents/KaOverwrite.h"

#include <algorithm>

namespace Kaoverwrite {

namespace {
// Turns the 1-based pos into a 0-based index; a position outside the text counts as no separator.
bool IsSeparatorAt(const std::string& text, int pos, SeparatorTest isSeparator) {
  return pos >= 1 && pos <= static_cast<int>(text.size()) &&
         isSeparator(text[static_cast<std::size_t>(pos - 1)]);
}
}  // namespace

bool SeparatorAt(const std::string& text, int pos, int maxLength, SeparatorTest isSeparator) {
  return pos <= maxLength && IsSeparatorAt(text, pos, isSeparator);
}

int StepRight(const std::string& text, int caret, int maxLength, SeparatorTest isSeparator) {
  int next = caret + 1;
  // Position caret + 2 is the character right of the new caret. In "12:34", caret 1 checks
  // position 3, the ':', and lands on 3, in front of the '3'.
  if (SeparatorAt(text, caret + 2, maxLength, isSeparator)) ++next;
  return std::min(next, maxLength);
}

void Overwrite(TCustomEdit* edit, int pos, char c) {
  std::string text = edit->GetText();
  // A pos past the end erases nothing and appends c.
  const auto at = std::min(static_cast<std::size_t>(pos - 1), text.size());
  if (at < text.size()) text.erase(at, 1);
  edit->SetText(text);
  text.insert(at, 1, c);
  edit->SetText(text);
}

void KeyDown(TCustomEdit* edit, WORD& Key, SeparatorTest isSeparator) {
  const int caret = edit->GetSelStart();
  const std::string text = edit->GetText();
  if (Key == VK_RIGHT) {
    edit->SetSelStart(StepRight(text, caret, edit->GetMaxLength(), isSeparator));
  } else if (Key == VK_LEFT && caret > 0) {
    // The caret sits just after position caret; when that holds a separator, the caret moves past
    // it and the digit before it, so in "12:34" caret 3 goes to 1.
    const int back = IsSeparatorAt(text, caret, isSeparator) ? 2 : 1;
    edit->SetSelStart(std::max(caret - back, 0));
  }
  Key = 0;
}

void Backspace(TCustomEdit* edit, SeparatorTest isSeparator) {
  const int caret = edit->GetSelStart();
  if (caret <= 0) return;
  int p = caret;
  // In "12:34" at caret 3, the ':' is at position 3, so the '2' at position 2 becomes '0' and the
  // caret goes to 1.
  if (IsSeparatorAt(edit->GetText(), p, isSeparator)) --p;
  p = std::max(p, 1);
  Overwrite(edit, p, '0');
  edit->SetSelStart(p - 1);
}

}  // namespace Kaoverwrite
