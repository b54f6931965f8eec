#pragma once
// TKaGridAlpha: the text cell editor of a grid column (the shared behaviour: KaGridEditor.h). It
// saves on every exit, edited or not.
#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaGridEditor.h"

class TKaGridAlpha : public TKaGridEditor<TKaEditAlpha> {
  VCL_CLASS(TKaGridAlpha, TKaEditAlpha)
 public:
  using TKaGridEditor::TKaGridEditor;
};

namespace Kagridalpha {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kagridalpha
