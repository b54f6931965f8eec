#pragma once
// TKaComboBoxText: an editable text combo box (type any text or pick from the list) with the
// pack's look, enabled-state colours and DBIndex key.
#include <string>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/StdCtrls.h"

class TKaComboBoxText : public TKaEnabledColors<TCustomComboBox> {
  VCL_CLASS(TKaComboBoxText, TCustomComboBox)
 public:
  explicit TKaComboBoxText(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);

 private:
  std::string dbIndex_;
};

namespace Kacomboboxtext {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kacomboboxtext
