/*
 * Publishes the check box's caption, tab, alignment, state, anchors and click event, with stored
 * defaults where given, plus the pack's DBIndex and AutoLoadMessage properties. The constructor
 * sets the check box's own 3-D look and font.
 */
#include "Common/Kacomponents/KaCheckBox.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaCheckBox) {
  p.Publish("Caption");
  p.Publish("TabStop").Default(true);
  p.Publish("TabOrder").Default(-1);
  p.Publish("Alignment").Default(taRightJustify);
  p.Publish("Enabled").Default(true);
  p.Publish("Anchors");
  p.Publish("Checked").Default(false);
  p.Publish("OnClick");
  KaPublishDBIndex(p);
  KaPublishAutoLoadMessage(p);
}

TKaCheckBox::TKaCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {
  // Parent flags are turned off so the control keeps its own Ctl3D and font instead of following
  // its parent.
  SetParentCtl3D(false);
  SetCtl3D(true);
  SetParentFont(false);
}

void TKaCheckBox::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

namespace Kacheckbox {
void Register() { RegisterComponents(KaPalettePage, {TKaCheckBox::StaticClass()}); }
}  // namespace Kacheckbox
