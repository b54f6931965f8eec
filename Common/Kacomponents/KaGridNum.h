#pragma once
// TKaGridNum: the numeric cell editor of a grid column (the shared behaviour: KaGridEditor.h). It
// saves only a value that differs from the one loaded. With AutoMove false the moving keys and
// Enter only give the focus back to the grid (saving), without moving. Attaching a grid makes the
// editor as high as the grid's default row.
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaGridEditor.h"

class TKaGridNum : public TKaGridValueEditor<TKaEditNum> {
  VCL_CLASS(TKaGridNum, TKaEditNum)
 public:
  using TKaGridValueEditor::TKaGridValueEditor;

  void SetGrid(TKaDrawGrid* v) override;
  bool GetAutoMove() const { return autoMove_; }
  void SetAutoMove(bool v) { autoMove_ = v; }

 protected:
  TKaGridKeyRule KeyRule(WORD Key) const override;

 private:
  bool autoMove_ = true;
};

namespace Kagridnum {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kagridnum
