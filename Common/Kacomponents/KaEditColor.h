#pragma once
// TKaEditColor: a colour swatch with a ">>" button that opens the colour dialog on the current
// colour; a confirmed choice becomes EditColor. Every assignment of EditColor raises OnChange,
// also one of the colour it already has.
#include "Common/Kacomponents/KaPicker.h"

class TKaEditColor : public TKaPicker {
  VCL_CLASS(TKaEditColor, TCustomControl)
 public:
  explicit TKaEditColor(TComponent* AOwner);

  TColor GetEditColor() const { return editColor_; }
  virtual void SetEditColor(TColor v);

 protected:
  void ButtonClick(TObject* Sender) override;
  void Paint() override;

 private:
  TColor editColor_ = clWhite;
};

namespace Kaeditcolor {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaeditcolor
