/*
 * Publishes the text cell editor's grid properties and registers the editor on the component
 * palette.
 */
#include "Common/Kacomponents/KaGridAlpha.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaGridAlpha) { KaPublishGridEditor(p); }

namespace Kagridalpha {
void Register() { RegisterComponents(KaPalettePage, {TKaGridAlpha::StaticClass()}); }
}  // namespace Kagridalpha
