/*
 * Wires the up-down's button presses to an edit of the pack. The constructor routes the base click
 * event into DoMyOnClick, which steps the associated edit by plus or minus Increment and then
 * raises OnUp or OnDown. Notification clears the edit reference when that edit is removed.
 */
#include "Common/Kacomponents/KaUpDown.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaUpDown) {
  p.Published("AssociateEdit", &TKaUpDown::GetAssociateEdit, &TKaUpDown::SetAssociateEdit);
  p.Publish("Increment");
  p.Publish("Orientation");
  p.Published("OnUp", &TKaUpDown::OnUp);
  p.Published("OnDown", &TKaUpDown::OnDown);
  p.Publish("Align");
}

TKaUpDown::TKaUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {
  // Assigning the base OnClick here means any later assignment to it replaces this routing to
  // DoMyOnClick.
  TCustomUpDown::OnClick = [this](TObject* sender, TUDBtnType button) { DoMyOnClick(sender, button); };
  // The range spans the signed 16-bit limits, -32768 to 32767.
  SetMin(-32768);
  SetMax(32767);
}

void TKaUpDown::SetAssociateEdit(TKaCustomEdit* v) {
  associateEdit_ = v;
  // FreeNotification makes the edit report its removal, so Notification can null associateEdit_
  // before the pointer dangles.
  if (v) v->FreeNotification(this);
}

void TKaUpDown::DoMyOnClick(TObject* Sender, TUDBtnType Button) {
  if (Button == btNext) {
    if (associateEdit_) associateEdit_->Increment(GetIncrement());
    if (OnUp) OnUp(Sender);
  } else {
    if (associateEdit_) associateEdit_->Increment(-GetIncrement());
    if (OnDown) OnDown(Sender);
  }
}

void TKaUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomUpDown::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == associateEdit_) associateEdit_ = nullptr;
}

namespace Kaupdown {
void Register() { RegisterComponents(KaPalettePage, {TKaUpDown::StaticClass()}); }
}  // namespace Kaupdown
