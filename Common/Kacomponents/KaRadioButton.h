#pragma once
// TKaRadioButton: a radio button with the pack's look (3-D, a font of its own), the DBIndex key,
// an integer DBValue for the application's data binding and the AutoLoadMessage flag; none of them
// changes what the button does.
#include <string>

#include "platform/vcl/StdCtrls.h"

class TKaRadioButton : public TRadioButton {
  VCL_CLASS(TKaRadioButton, TRadioButton)
 public:
  explicit TKaRadioButton(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);
  int GetDBValue() const { return dbValue_; }
  void SetDBValue(int v) { dbValue_ = v; }
  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

 private:
  std::string dbIndex_;
  int dbValue_ = 0;
  bool autoLoadMessage_ = false;
};

namespace Karadiobutton {
// Palette registration (page "Orvane").
void Register();
}  // namespace Karadiobutton
