/*
 * Supplies the memo cell editor's own key table, whose rules the shared grid editor carries out,
 * and registers the editor on the component palette.
 */
#include "Common/Kacomponents/KaGridMemo.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaGridMemo) { KaPublishGridEditor(p); }

TKaGridKeyRule TKaGridMemo::KeyRule(WORD Key) const {
  switch (Key) {
    // The page keys step one row here, not the five rows of the shared table.
    case VK_PRIOR: return TKaGridKeyRule::Step(-1);
    case VK_NEXT: return TKaGridKeyRule::Step(1);
    case VK_ESCAPE: return {TKaGridKeyRule::BackToGrid};
    default: return {};  // the caret keys and Enter are the memo's
  }
}

namespace Kagridmemo {
void Register() { RegisterComponents(KaPalettePage, {TKaGridMemo::StaticClass()}); }
}  // namespace Kagridmemo
