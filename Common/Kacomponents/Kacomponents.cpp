/*
 * Keeps the pack's control classes in one list and registers each of them with the form reader.
 * RegisterClasses walks Classes, so a control class becomes readable from a form file only once it
 * is in that list.
 */
#include "Common/Kacomponents/Kacomponents.h"

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditColor.h"
#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditFont.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kacomponents/KaLabelInfo.h"
#include "Common/Kacomponents/KaMemo.h"
#include "Common/Kacomponents/KaRadioButton.h"
#include "Common/Kacomponents/KaSpeedButton.h"
#include "Common/Kacomponents/KaSplitter.h"
#include "Common/Kacomponents/KaUpDown.h"

namespace Kacomponents {

const std::vector<TMetaClass*>& Classes() {
  // A function-local static is built once, on the first call, and that initialisation is
  // thread-safe since C++11. Every caller gets a reference to the same 19-entry vector.
  static const std::vector<TMetaClass*> classes = {
      TKaEditAlpha::StaticClass(),
      TKaEditNum::StaticClass(),
      TKaComboBox::StaticClass(),
      TKaComboBoxText::StaticClass(),
      TKaMemo::StaticClass(),
      TKaCheckBox::StaticClass(),
      TKaLabel::StaticClass(),
      TKaEditTime::StaticClass(),
      TKaEditDate::StaticClass(),
      TKaGroupBox::StaticClass(),
      TKaButton::StaticClass(),
      TKaLabelInfo::StaticClass(),
      TKaEditColor::StaticClass(),
      TKaEditFont::StaticClass(),
      TKaUpDown::StaticClass(),
      TKaSplitter::StaticClass(),
      TKaImageList::StaticClass(),
      TKaSpeedButton::StaticClass(),
      TKaRadioButton::StaticClass(),
  };
  return classes;
}

void RegisterClasses() {
  // Each class is registered in list order, one RegisterClass call per entry.
  for (TMetaClass* cls : Classes()) RegisterClass(cls);
}

}  // namespace Kacomponents
