/*
 * Implements the shared DBIndex length check and the enabled-state colours.
 */
#include "Common/Kacomponents/KaRules.h"

#include "platform/vcl/Dialogs.h"

bool KaSetDBIndex(std::string& key, const std::string& value) {
  if (value.size() > KaDBIndexMaxLength) {
    ShowMessage("setdbindex : value not permit");
    return false;
  }
  key = value;
  return true;
}

void KaApplyEnabledColors(TControl* control) {
  control->SetColor(clWindow);
  control->GetFont()->SetColor(clWindowText);
  // Only the background changes when disabled, so the text keeps clWindowText.
  if (!control->GetEnabled()) control->SetColor(clBtnFace);
}
