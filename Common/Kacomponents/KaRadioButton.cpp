/*
 * Registers the radio button's extra published properties and its palette entry, and sets the
 * pack's look in the constructor. DBIndex goes through the pack's length check; DBValue and
 * AutoLoadMessage are stored as given.
 */
#include "Common/Kacomponents/KaRadioButton.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaRadioButton) {
  KaPublishDBIndex(p);
  p.Published("DBValue", &TKaRadioButton::GetDBValue, &TKaRadioButton::SetDBValue).Default(0);
  KaPublishAutoLoadMessage(p);
}

TKaRadioButton::TKaRadioButton(TComponent* AOwner) : TRadioButton(AOwner) {
  SetParentCtl3D(false);
  SetParentFont(false);
  SetCtl3D(true);
}

void TKaRadioButton::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

namespace Karadiobutton {
void Register() { RegisterComponents(KaPalettePage, {TKaRadioButton::StaticClass()}); }
}  // namespace Karadiobutton
