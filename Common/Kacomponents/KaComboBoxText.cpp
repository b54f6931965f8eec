/*
 * Publishes an editable combo box's layout, tab, text, length limit and change event with the
 * pack's DBIndex key. The constructor makes it a drop-down whose text can be typed as well as
 * picked, with its own 3-D look and font.
 */
#include "Common/Kacomponents/KaComboBoxText.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaComboBoxText) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("TabStop").Default(true);
  p.Publish("TabOrder").Default(-1);
  p.Publish("Enabled").Default(true);
  p.Publish("Text");
  // MaxLength 0, the default, means no limit on the typed text.
  p.Publish("MaxLength").Default(0);
  p.Publish("OnChange");
  KaPublishDBIndex(p);
}

TKaComboBoxText::TKaComboBoxText(TComponent* AOwner) : TKaEnabledColors<TCustomComboBox>(AOwner) {
  SetStyle(csDropDown);
  SetParentCtl3D(false);
  SetCtl3D(true);
  SetParentFont(false);
}

void TKaComboBoxText::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

namespace Kacomboboxtext {
void Register() { RegisterComponents(KaPalettePage, {TKaComboBoxText::StaticClass()}); }
}  // namespace Kacomboboxtext
