#include "Common/Kacomponents/KaComboBox.h"

#include <algorithm>

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaComboBox) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("ItemHeight").NoDefault();  // always stored, as the pack sets its own height
  p.Publish("Enabled").Default(true);
  p.Publish("OnSelect");
  p.Publish("TabStop").Default(true);
  p.Publish("TabOrder").Default(-1);
  p.Published("Value", &TKaComboBox::GetValue, &TKaComboBox::SetValue).Default(0);
  KaPublishDBIndex(p);
  p.Publish("OnDrawItem");
}

TKaComboBox::TKaComboBox(TComponent* AOwner) : TKaEnabledColors<TCustomComboBox>(AOwner) {
  SetItemHeight(15);
  SetStyle(csOwnerDrawFixed);
  SetSorted(false);
  SetParentCtl3D(false);
  SetParentFont(false);
  SetCtl3D(true);
  SetBevelInner(bvRaised);
  SetBevelOuter(bvLowered);
  SetBevelKind(bkNone);
  ResetValues();
}

void TKaComboBox::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

void TKaComboBox::ResetValues() {
  for (int i = 0; i < MaxItems; ++i) values_[static_cast<std::size_t>(i)] = i;
}

void TKaComboBox::SetItem(int value, const std::string& text) {
  TStrings* items = GetItems();
  if (items->GetCount() >= MaxItems) return;
  items->Add(Replace(text, "\r\n", " / "));
  const int count = items->GetCount();
  if (count == 1) SetItemIndex(0);
  values_[static_cast<std::size_t>(count - 1)] = value;
}

int TKaComboBox::GetValue() const {
  int i = GetItemIndex();
  if (i < 0 || i >= MaxItems) i = 0;
  return values_[static_cast<std::size_t>(i)];
}

void TKaComboBox::SetValue(int value) {
  int found = 0;
  for (int i = std::min(GetItems()->GetCount(), MaxItems) - 1; i >= 0; --i)
    if (values_[static_cast<std::size_t>(i)] == value) {
      found = i;
      break;
    }
  SetItemIndex(found);  // no item: nothing selected
}

std::string TKaComboBox::GetText(int value) const {
  const TStrings* items = GetItems();
  for (int i = 0; i < std::min(items->GetCount(), MaxItems); ++i)
    if (values_[static_cast<std::size_t>(i)] == value) return items->Get(i);
  return "";
}

void TKaComboBox::CopyItems(const TKaComboBox* source) {
  if (!source) return;
  GetItems()->Assign(source->GetItems());
  values_ = source->values_;
}

void TKaComboBox::ClearItems() {
  GetItems()->Clear();
  ResetValues();
}

std::string TKaComboBox::Replace(const std::string& source, const std::string& search,
                                 const std::string& replacement) {
  std::string s = source;
  if (search.empty()) return s;
  // After each replacement the search starts again from the start. Only an occurrence that
  // overlaps the inserted text can be new, so it resumes just before it. A replacement that
  // holds the search text would be found again without end: then the search goes on after it.
  const bool refinds = replacement.find(search) != std::string::npos;
  for (std::size_t at = s.find(search); at != std::string::npos;) {
    s.replace(at, search.size(), replacement);
    const std::size_t from = refinds ? at + replacement.size()
                                     : at + 1 > search.size() ? at + 1 - search.size() : 0;
    at = s.find(search, from);
  }
  return s;
}

void TKaComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (Index < 0 || Index >= MaxItems) return;
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas* canvas = GetCanvas();
  TColor background = clWindow, text = clWindowText;
  if (State.Contains(odSelected)) {
    background = clActiveCaption;
    text = clCaptionText;
  }
  if (!GetEnabled()) {
    background = clBtnFace;
    text = clWindowText;
  }
  canvas->GetFont()->SetColor(text);
  canvas->GetBrush()->SetColor(background);
  // A solid brush fills the whole item rectangle before the text.
  canvas->TextRect(Rect, Rect.Left + 1, Rect.Top + 1, GetItems()->Get(Index));
}

namespace Kacombobox {
void Register() { RegisterComponents(KaPalettePage, {TKaComboBox::StaticClass()}); }
}  // namespace Kacombobox
