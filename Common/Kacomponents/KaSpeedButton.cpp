/*
 * Publishes the tool button's extra properties and registers it. ActionChange lets a linked action
 * update the button, then puts back the earlier caption when ShowActionCaption is off.
 */
#include "Common/Kacomponents/KaSpeedButton.h"

#include <string>

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaSpeedButton) {
  p.Published("ShowActionCaption", &TKaSpeedButton::GetShowActionCaption,
              &TKaSpeedButton::SetShowActionCaption)
      .Default(true);
  KaPublishAutoLoadMessage(p);
  p.Publish("Align");
}

TKaSpeedButton::TKaSpeedButton(TComponent* AOwner) : TPngSpeedButton(AOwner) {}

void TKaSpeedButton::ActionChange(TObject* Sender, bool CheckDefaults) {
  // Read before the base call, which may replace it with the action's caption.
  const std::string caption = GetCaption();
  TPngSpeedButton::ActionChange(Sender, CheckDefaults);
  if (!showActionCaption_) SetCaption(caption);
}

namespace Kaspeedbutton {
void Register() { RegisterComponents(KaPalettePage, {TKaSpeedButton::StaticClass()}); }
}  // namespace Kaspeedbutton
