/*
 * Builds the ">>" button every picker shares and works out the value area beside it. The button's
 * click goes to the derived picker's ButtonClick. Because the button is parented to the picker and
 * right-aligned, it keeps its column as the picker resizes.
 */
#include "Common/Kacomponents/KaPicker.h"

#include "Common/Kacomponents/KaRules.h"

TKaPicker::TKaPicker(TComponent* AOwner) : TCustomControl(AOwner) {
  button_ = new TButton(this);
  button_->SetParentFont(false);
  button_->SetWidth(ButtonWidth);
  button_->SetAlign(alRight);
  button_->SetCaption(">>");
  button_->OnClick = [this](TObject* sender) { ButtonClick(sender); };
  button_->SetParent(this);
}

void TKaPicker::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

// Reads the button's current width, so the area follows any width change made through GetButton.
TRect TKaPicker::AreaRect() const { return Rect(0, 0, GetWidth() - button_->GetWidth(), GetHeight()); }

void TKaPicker::FrameArea(TCanvas* canvas) const {
  canvas->GetBrush()->SetColor(clBlack);
  canvas->FrameRect(AreaRect());
}
