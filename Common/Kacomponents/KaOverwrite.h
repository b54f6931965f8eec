#pragma once
// Overwrite-mode editing of a fixed layout, shared by the time and date edits: digits replace
// characters in place, the caret steps over separators, nothing is inserted or deleted.
// Text positions count from 1, caret positions (SelStart) from 0.
#include <string>

#include "platform/vcl/StdCtrls.h"

namespace Kaoverwrite {

using SeparatorTest = bool (*)(char c);

// Position pos exists in the text, lies within maxLength and holds a separator.
bool SeparatorAt(const std::string& text, int pos, int maxLength, SeparatorTest isSeparator);
// The caret one step right of caret, two when that lands in front of a separator; at most maxLength.
int StepRight(const std::string& text, int caret, int maxLength, SeparatorTest isSeparator);

// Replaces the character at pos in two assignments of the text (without it, then with c in its
// place), each raising the edit's change notification.
void Overwrite(TCustomEdit* edit, int pos, char c);

// The arrow keys move the caret (left: two steps over a separator, never below 0); every key,
// arrow or not, is consumed.
void KeyDown(TCustomEdit* edit, WORD& Key, SeparatorTest isSeparator);
// Backspace: '0' over the character left of the caret (the one before a separator there), and
// the caret in front of it. Nothing at caret 0.
void Backspace(TCustomEdit* edit, SeparatorTest isSeparator);

}  // namespace Kaoverwrite
