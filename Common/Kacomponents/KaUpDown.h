#pragma once
// TKaUpDown: two arrow buttons that step an edit of the pack (AssociateEdit) through its virtual
// Increment: the up arrow by +Increment, the down arrow by -Increment; what a step does is the
// edit's business (numbers and dates move, plain text ignores it). Each press then raises OnUp or
// OnDown, also without an edit. The up-down keeps no value for the edit; the reference is cleared
// when the edit goes away.
#include "Common/Kacomponents/KaCustomEdit.h"
#include "platform/vcl/ComCtrls.h"

class TKaUpDown : public TCustomUpDown {
  VCL_CLASS(TKaUpDown, TCustomUpDown)
 public:
  explicit TKaUpDown(TComponent* AOwner);

  TKaCustomEdit* GetAssociateEdit() const { return associateEdit_; }
  void SetAssociateEdit(TKaCustomEdit* v);

  TNotifyEvent OnUp;
  TNotifyEvent OnDown;

 protected:
  // The press handler, in place of the base's click event.
  void DoMyOnClick(TObject* Sender, TUDBtnType Button);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TKaCustomEdit* associateEdit_ = nullptr;
};

namespace Kaupdown {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaupdown
