#pragma once
// The match sheet: a form read from MatchSheet.dfm. Its components are bound to the fields below
// and its events to the methods below, by the names the form file gives them.
#include <string>

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TMatchSheet : public TForm {
  VCL_CLASS(TMatchSheet, TForm)
 public:
  explicit TMatchSheet(TComponent* AOwner);

  TKaEditAlpha* HomeName = nullptr;
  TKaEditNum* HomeScore = nullptr;
  TKaButton* HomeGoal = nullptr;
  TKaEditAlpha* AwayName = nullptr;
  TKaEditNum* AwayScore = nullptr;
  TKaButton* AwayGoal = nullptr;
  TKaComboBox* Period = nullptr;
  TKaEditTime* Clock = nullptr;
  TKaCheckBox* ShowClock = nullptr;
  TLabel* Summary = nullptr;  // a stock label of the framework: its font is published
  TKaButton* NewMatch = nullptr;

  // Any change of a team, a score, the period or the clock writes the summary again.
  void SummaryChange(TObject* Sender);
  // One handler for both Goal buttons: Sender tells which team scored.
  void GoalClick(TObject* Sender);
  // Asks first, then clears both scores and goes back to the first period.
  void NewMatchClick(TObject* Sender);
};

// The text of the form's own catalogue section ("MatchSheet").
std::string MatchText(const std::string& name, const std::string& defaultText);

// The caption of the form and of each of its components whose AutoLoadMessage is set, from the
// message catalogue: section = the form's name, name = the component's name ("Caption" for the
// form), with the caption read from the form file as the default.
void LoadCaptions(TCustomForm* form);
