/*
 * Publishes the layout, tab, visibility and focus and change events shared by the pack's edits,
 * and gives them a 3-D look and a font of their own. Descendants add their text or value
 * properties.
 */
#include "Common/Kacomponents/KaCustomEdit.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaCustomEdit) {
  // Ctl3D is redeclared so that whether a form file writes it follows the virtual IsCtl3DStored.
  p.Redeclare("Ctl3D").Stored(&TKaCustomEdit::IsCtl3DStored);
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("TabStop").Default(true);
  p.Publish("TabOrder").Default(-1);
  p.Publish("Enabled").Default(true);
  p.Publish("Visible").Default(true);
  KaPublishDBIndex(p);
  p.Publish("OnChange");
  p.Publish("OnEnter");
  p.Publish("OnExit");
}

TKaCustomEdit::TKaCustomEdit(TComponent* AOwner) : TKaEnabledColors<TCustomEdit>(AOwner) {
  SetParentCtl3D(false);
  SetCtl3D(true);
  SetParentFont(false);
}

void TKaCustomEdit::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

// These overrides only forward to the framework; descendants call them around their own steps.
void TKaCustomEdit::DoEnter() { TCustomEdit::DoEnter(); }

void TKaCustomEdit::Change() { TCustomEdit::Change(); }

void TKaCustomEdit::DoExit() { TCustomEdit::DoExit(); }
