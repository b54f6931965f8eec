/*
 * Publishes the length limit and text on the pack's base edit and gives the plain text edit a
 * default width of 180.
 */
#include "Common/Kacomponents/KaEditAlpha.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaEditAlpha) {
  p.Publish("MaxLength").Default(0);
  p.Publish("Text");
}

TKaEditAlpha::TKaEditAlpha(TComponent* AOwner) : TKaCustomEdit(AOwner) { SetWidth(180); }

namespace Kaeditalpha {
void Register() { RegisterComponents(KaPalettePage, {TKaEditAlpha::StaticClass()}); }
}  // namespace Kaeditalpha
