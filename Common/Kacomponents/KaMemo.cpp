/*
 * Publishes the memo's properties, gives it the pack's 3-D look and a font of its own, and
 * enforces MaxLine in two places. KeyPress refuses Enter once the line count reaches the limit,
 * and DoExit keeps only the first MaxLine lines of whatever text the memo holds when the focus
 * leaves.
 */
#include "Common/Kacomponents/KaMemo.h"

#include "Common/Kacomponents/KaLines.h"
#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaMemo) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("TabStop").Default(true);
  p.Publish("TabOrder").Default(-1);
  p.Publish("Enabled").Default(true);
  p.Publish("Visible").Default(true);
  p.Publish("Text");
  p.Publish("WordWrap").Default(true);
  p.Publish("MaxLength").Default(0);
  p.Published("MaxLine", &TKaMemo::GetMaxLine, &TKaMemo::SetMaxLine).Default(2);
  KaPublishDBIndex(p);
}

TKaMemo::TKaMemo(TComponent* AOwner) : TKaEnabledColors<TCustomMemo>(AOwner) {
  SetParentCtl3D(false);
  SetCtl3D(true);
  SetParentFont(false);
}

void TKaMemo::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

std::string TKaMemo::Kacut(const std::string& s, int n) { return Kalines::Cut(s, n); }
int TKaMemo::CountLines(const std::string& s) { return Kalines::CountLines(s); }
std::string TKaMemo::GetLine(const std::string& s, int n) { return Kalines::GetLine(s, n); }

void TKaMemo::KeyPress(char& Key) {
  // Only the count matters, not where the caret is.
  if (Key == '\r' && CountLines(GetText()) >= maxLine_) Key = '\0';
  // A Key cleared to '\0' is still passed on, so the base memo inserts no line break; with MaxLine
  // 2 and text "a\r\nb", Enter is dropped.
  TCustomMemo::KeyPress(Key);
}

void TKaMemo::DoExit() {
  // The base exit runs first, so its handlers still see the untrimmed text.
  TCustomMemo::DoExit();
  const std::string text = GetText();
  if (CountLines(text) <= maxLine_) return;
  std::string kept;
  for (int i = 1; i <= maxLine_; ++i) {
    if (i > 1) kept += "\r\n";
    kept += GetLine(text, i);
  }
  SetText(kept);
}

namespace Kamemo {
void Register() { RegisterComponents(KaPalettePage, {TKaMemo::StaticClass()}); }
}  // namespace Kamemo
