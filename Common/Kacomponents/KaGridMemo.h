#pragma once
// TKaGridMemo: the multi-line cell editor of a grid column (the shared behaviour:
// KaGridEditor.h). The arrows and Enter keep their meaning inside the memo; the page keys move
// one row. It saves on every exit, edited or not.
#include "Common/Kacomponents/KaGridEditor.h"
#include "Common/Kacomponents/KaMemo.h"

class TKaGridMemo : public TKaGridEditor<TKaMemo> {
  VCL_CLASS(TKaGridMemo, TKaMemo)
 public:
  using TKaGridEditor::TKaGridEditor;

 protected:
  TKaGridKeyRule KeyRule(WORD Key) const override;
};

namespace Kagridmemo {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kagridmemo
