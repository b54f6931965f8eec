/*
 * Registers the PNG image list on the component palette; it publishes no properties of its own.
 */
#include "Common/Kacomponents/KaImageList.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaImageList) {}

namespace Kaimagelist {
void Register() { RegisterComponents(KaPalettePage, {TKaImageList::StaticClass()}); }
}  // namespace Kaimagelist
