#pragma once
// TKaGridTime: the time cell editor of a grid column (the shared behaviour: KaGridEditor.h). It
// saves only a value that differs from the one loaded; the time edit's own keys stay in force
// for the keys the editor does not handle.
#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/KaGridEditor.h"

class TKaGridTime : public TKaGridValueEditor<TKaEditTime> {
  VCL_CLASS(TKaGridTime, TKaEditTime)
 public:
  using TKaGridValueEditor::TKaGridValueEditor;
};

namespace Kagridtime {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kagridtime
