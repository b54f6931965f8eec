/*
 * Gives the PNG push button its published AutoLoadMessage flag and places the class on the
 * component palette.
 */
#include "Common/Kacomponents/KaButton.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaButton) { KaPublishAutoLoadMessage(p); }

TKaButton::TKaButton(TComponent* AOwner) : TPngBitBtn(AOwner) {}

namespace Kabutton {
void Register() { RegisterComponents(KaPalettePage, {TKaButton::StaticClass()}); }
}  // namespace Kabutton
