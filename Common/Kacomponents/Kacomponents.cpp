#include "Common/Kacomponents/Kacomponents.h"

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaDrawGrid.h"
#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kacomponents/KaMemo.h"
#include "Common/Kacomponents/KaStringGrid.h"

namespace Kacomponents {

void RegisterClasses() {
  ::RegisterClasses({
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
      TKaDrawGrid::StaticClass(),
      TKaStringGrid::StaticClass(),
  });
}

}  // namespace Kacomponents
