#pragma once
// TKaSpeedButton: the pack's flat tool button with a PNG picture. A linked action gives it its
// state as usual, and its caption only with ShowActionCaption (the default); without, the button
// keeps the caption it has.
#include "platform/vcl/PngComponents.h"

class TKaSpeedButton : public TPngSpeedButton {
  VCL_CLASS(TKaSpeedButton, TPngSpeedButton)
 public:
  explicit TKaSpeedButton(TComponent* AOwner);

  bool GetShowActionCaption() const { return showActionCaption_; }
  void SetShowActionCaption(bool v) { showActionCaption_ = v; }
  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

 protected:
  void ActionChange(TObject* Sender, bool CheckDefaults) override;

 private:
  bool showActionCaption_ = true;
  bool autoLoadMessage_ = false;
};

namespace Kaspeedbutton {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaspeedbutton
