/*
 * A colour picker on the pack's picker control. EditColor is kept in editColor_, painted as a
 * filled swatch inside the picker's frame, and replaced by the choice made in the colour dialog
 * that the picker's button opens.
 */
#include "Common/Kacomponents/KaEditColor.h"

#include <memory>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/Dialogs.h"

VCL_IMPLEMENT_CLASS(TKaEditColor) {
  p.Published("EditColor", &TKaEditColor::GetEditColor, &TKaEditColor::SetEditColor).Default(clWhite);
  KaPublishDBIndex(p);
  p.Published("OnChange", &TKaEditColor::OnChange);
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("Visible").Default(true);
}

TKaEditColor::TKaEditColor(TComponent* AOwner) : TKaPicker(AOwner) {}

void TKaEditColor::SetEditColor(TColor v) {
  editColor_ = v;
  Invalidate();
  DoChange();
}

void TKaEditColor::ButtonClick(TObject* Sender) {
  // The dialog has no owner, and the unique_ptr deletes it when the method returns. A cancelled
  // dialog leaves the colour as it was.
  auto dialog = std::make_unique<TColorDialog>(nullptr);
  dialog->SetColor(editColor_);
  if (dialog->Execute()) SetEditColor(dialog->GetColor());
}

void TKaEditColor::Paint() {
  TCanvas* canvas = GetCanvas();
  // A clear pen leaves the fill to the brush colour alone. The frame is drawn last so that it
  // stays on top.
  canvas->GetPen()->SetStyle(psClear);
  canvas->GetBrush()->SetColor(editColor_);
  canvas->FillRect(AreaRect());
  FrameArea(canvas);
}

namespace Kaeditcolor {
void Register() { RegisterComponents(KaPalettePage, {TKaEditColor::StaticClass()}); }
}  // namespace Kaeditcolor
