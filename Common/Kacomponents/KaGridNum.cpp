/*
 * Publishes AutoMove beside the grid properties, sizes the editor to the grid's rows and lets
 * AutoMove turn moving keys into a plain return to the grid.
 */
#include "Common/Kacomponents/KaGridNum.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaGridNum) {
  KaPublishGridEditor(p);
  p.Published("AutoMove", &TKaGridNum::GetAutoMove, &TKaGridNum::SetAutoMove).Default(true);
}

void TKaGridNum::SetGrid(TKaDrawGrid* v) {
  TKaGridValueEditor::SetGrid(v);
  if (v) SetHeight(v->GetDefaultRowHeight());
}

TKaGridKeyRule TKaGridNum::KeyRule(WORD Key) const {
  TKaGridKeyRule rule = TKaGridValueEditor::KeyRule(Key);
  // Enter is covered too, since the shared table maps it to a one-row Move.
  if (!autoMove_ && rule.Action == TKaGridKeyRule::Move) rule = {TKaGridKeyRule::BackToGrid};
  return rule;
}

namespace Kagridnum {
void Register() { RegisterComponents(KaPalettePage, {TKaGridNum::StaticClass()}); }
}  // namespace Kagridnum
