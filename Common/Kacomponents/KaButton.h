#pragma once
// TKaButton: the pack's push button, a PNG button (caption, and a PNG picture when one is set)
// with the pack's AutoLoadMessage flag.
#include "platform/vcl/PngComponents.h"

class TKaButton : public TPngBitBtn {
  VCL_CLASS(TKaButton, TPngBitBtn)
 public:
  explicit TKaButton(TComponent* AOwner);

  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

 private:
  bool autoLoadMessage_ = false;
};

namespace Kabutton {
// Palette registration (page "Orvane"); the designer calls it, a running program does not.
void Register();
}  // namespace Kabutton
