#include "MatchSheet.h"

#include <variant>

#include "Common/Kalib/Kalibdialogmsg.h"
#include "Common/Kalib/Kalibmessages.h"
#include "MatchSheet.dfm.h"  // MatchSheet_dfm[], made by ka_embed_forms

TMatchSheet::TMatchSheet(TComponent* AOwner) : TForm(AOwner) {
  // Bind first: InitForm sets the fields as it creates the components and assigns the events.
  VCL_FIELD(HomeName);
  VCL_FIELD(HomeScore);
  VCL_FIELD(HomeGoal);
  VCL_FIELD(AwayName);
  VCL_FIELD(AwayScore);
  VCL_FIELD(AwayGoal);
  VCL_FIELD(Period);
  VCL_FIELD(Clock);
  VCL_FIELD(ShowClock);
  VCL_FIELD(Summary);
  VCL_FIELD(NewMatch);
  VCL_METHOD(TMatchSheet, SummaryChange);
  VCL_METHOD(TMatchSheet, GoalClick);
  VCL_METHOD(TMatchSheet, NewMatchClick);
  InitForm(MatchSheet_dfm);

  LoadCaptions(this);
  // A form file holds no list items: the program fills them, here from the catalogue too.
  Period->SetItem(1, MatchText("Period1", "1st half"));
  Period->SetItem(2, MatchText("Period2", "2nd half"));
  Period->SetItem(3, MatchText("Period3", "Extra time"));
  Period->SetValue(1);
  Clock->SetValue(45 * 60 * 1000);  // a half, in the clock's unit (milliseconds)
  SummaryChange(this);
}

VCL_IMPLEMENT_CLASS(TMatchSheet) {}

void TMatchSheet::SummaryChange(TObject* Sender) {
  std::string text = HomeName->GetText() + " " + std::to_string(HomeScore->GetValue()) + " - " +
                     std::to_string(AwayScore->GetValue()) + " " + AwayName->GetText() + ", " +
                     Period->GetText(Period->GetValue());
  if (ShowClock->GetChecked()) text += " (" + Clock->GetText() + ")";
  Summary->SetCaption(text);
}

void TMatchSheet::GoalClick(TObject* Sender) {
  TKaEditNum* score = Sender == HomeGoal ? HomeScore : AwayScore;
  score->Increment(1);  // the pack's step, kept within Minimum and Maximum
}

void TMatchSheet::NewMatchClick(TObject* Sender) {
  if (!MsgQuestion(MatchText("NewMatchQuestion", "Clear both scores?"))) return;
  HomeScore->SetValue(0);
  AwayScore->SetValue(0);
  Period->SetValue(1);
  SummaryChange(this);
}

std::string MatchText(const std::string& name, const std::string& defaultText) {
  return TKaMessage::Instance().GetMessage("MatchSheet", name, defaultText);
}

void LoadCaptions(TCustomForm* form) {
  TKaMessage& catalogue = TKaMessage::Instance();
  form->SetCaption(catalogue.GetMessage(form->GetName(), "Caption", form->GetCaption()));
  for (int i = 0; i < form->GetComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->GetComponent(i));
    // The flag is published by the pack's captioned controls; the others do not have it.
    if (!control || !control->ClassType()->FindProperty("AutoLoadMessage")) continue;
    if (!std::get<bool>(GetPropValue(control, "AutoLoadMessage"))) continue;
    control->SetCaption(catalogue.GetMessage(form->GetName(), control->GetName(), control->GetCaption()));
  }
}
