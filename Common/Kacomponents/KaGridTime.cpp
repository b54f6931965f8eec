/*
 * Publishes the time cell editor's grid properties and registers the editor on the component
 * palette.
 */
#include "Common/Kacomponents/KaGridTime.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaGridTime) { KaPublishGridEditor(p); }

namespace Kagridtime {
void Register() { RegisterComponents(KaPalettePage, {TKaGridTime::StaticClass()}); }
}  // namespace Kagridtime
