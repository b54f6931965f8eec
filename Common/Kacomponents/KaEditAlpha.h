#pragma once
// TKaEditAlpha: the pack's plain text edit.
#include "Common/Kacomponents/KaCustomEdit.h"

class TKaEditAlpha : public TKaCustomEdit {
  VCL_CLASS(TKaEditAlpha, TKaCustomEdit)
 public:
  explicit TKaEditAlpha(TComponent* AOwner);
};

namespace Kaeditalpha {
// Palette registration (page "Orvane"); the designer calls it, a running program does not.
void Register();
}  // namespace Kaeditalpha
