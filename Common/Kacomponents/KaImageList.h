#pragma once
// TKaImageList: the pack's image list of PNG pictures with alpha (a PNG image list as it is).
#include "platform/vcl/PngComponents.h"

class TKaImageList : public TPngImageList {
  VCL_CLASS(TKaImageList, TPngImageList)
 public:
  explicit TKaImageList(TComponent* AOwner) : TPngImageList(AOwner) {}
};

namespace Kaimagelist {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaimagelist
