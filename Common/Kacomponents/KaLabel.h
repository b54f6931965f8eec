#pragma once
// TKaLabel: a transparent text label with the DBIndex key and AutoLoadMessage flag. Its font and
// colour are not published, so a label shows the default font; the clBtnFace colour only shows
// when a program turns transparency off.
#include <string>

#include "platform/vcl/StdCtrls.h"

class TKaLabel : public TCustomLabel {
  VCL_CLASS(TKaLabel, TCustomLabel)
 public:
  explicit TKaLabel(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);
  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

 private:
  std::string dbIndex_;
  bool autoLoadMessage_ = false;
};

namespace Kalabel {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kalabel
