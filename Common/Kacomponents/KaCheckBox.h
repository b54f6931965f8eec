#pragma once
// TKaCheckBox: a check box with the pack's look (3-D, a font of its own), DBIndex key and
// AutoLoadMessage flag. It keeps the framework's colours: no enabled-state colours here.
#include <string>

#include "platform/vcl/StdCtrls.h"

class TKaCheckBox : public TCustomCheckBox {
  VCL_CLASS(TKaCheckBox, TCustomCheckBox)
 public:
  explicit TKaCheckBox(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);
  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

 private:
  std::string dbIndex_;
  bool autoLoadMessage_ = false;
};

namespace Kacheckbox {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kacheckbox
