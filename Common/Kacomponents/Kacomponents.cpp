#include "Common/Kacomponents/Kacomponents.h"

#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaEditTime.h"

namespace Kacomponents {

void RegisterClasses() {
  ::RegisterClasses({
      TKaEditAlpha::StaticClass(),
      TKaEditNum::StaticClass(),
      TKaEditTime::StaticClass(),
      TKaEditDate::StaticClass(),
  });
}

}  // namespace Kacomponents
