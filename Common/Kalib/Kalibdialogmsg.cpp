/*
 * Builds the message box from its form data and offers two ready-made boxes. Each call makes a new
 * box, puts the application title in its caption, a catalogue text in its title band and the
 * message in its body, shows only the icon and buttons it needs, and runs it modally. Only the
 * question box asks for the focus to go to No, and only an mrYes result counts as Yes.
 */
#include "Common/Kalib/Kalibdialogmsg.h"

#include "Common/Kalib/Kalibmessages.h"
#include "Common/Kalib/SmartPtr.h"

#include "Kalibdialogmsg.dfm.h"

namespace donotuse {

VCL_IMPLEMENT_CLASS(TKaDialogMsg) {}

TKaDialogMsg::TKaDialogMsg(TComponent* AOwner) : TForm(AOwner) {
  VCL_FIELD(Label);
  VCL_FIELD(Shape1);
  VCL_FIELD(ImageError);
  VCL_FIELD(ImageWarning);
  VCL_FIELD(ImageInformation);
  VCL_FIELD(ImageQuestion);
  VCL_FIELD(StaticText);
  VCL_FIELD(Button1);
  VCL_FIELD(Button2);
  VCL_FIELD(Button0);
  VCL_FIELD(Button3);
  VCL_FIELD(Button4);
  VCL_METHOD(TKaDialogMsg, FormActivate);
  InitForm(Kalibdialogmsg_dfm);
}

// The flag is kept as 0 or 1 and is read only when the box is activated.
TKaDialogMsg::TKaDialogMsg(TComponent* AOwner, bool focusOnNo) : TKaDialogMsg(AOwner) {
  FocusOnNo = focusOnNo ? 1 : 0;
}

void TKaDialogMsg::FormActivate(TObject*) {
  // The focus moves only when Button2 is shown, so a box that shows only Button0 is left alone
  // even with the flag set.
  if (Button2->GetVisible() && FocusOnNo) Button2->SetFocus();
}

}  // namespace donotuse

namespace {

// A box for one call, under the application's title, with its title band and message.
SmartPtr<donotuse::TKaDialogMsg> MakeBox(bool focusOnNo, const std::string& title,
                                         const std::string& message) {
  // With no owner, how long the box lives rests on the returned SmartPtr.
  SmartPtr<donotuse::TKaDialogMsg> dialog(new donotuse::TKaDialogMsg(nullptr, focusOnNo));
  dialog->SetCaption(Application->GetTitle());
  dialog->Label->SetCaption(title);
  dialog->StaticText->SetCaption(message);
  return dialog;
}

}  // namespace

bool MsgQuestion(const std::string& message) {
  auto dialog = MakeBox(true, KacommonMessage(65, "Question (Attention)"), message);
  dialog->ImageWarning->Show();
  dialog->Button1->Show();
  dialog->Button2->Show();
  dialog->Button1->SetCaption(KacommonMessage(66, "Oui"));
  dialog->Button2->SetCaption(KacommonMessage(67, "Non"));
  // Any result other than mrYes gives false.
  return dialog->ShowModal() == mrYes;
}

void MsgInformation(const std::string& message) {
  auto dialog = MakeBox(false, KacommonMessage(60, "Information"), message);
  dialog->ImageInformation->Show();
  dialog->Button0->Show();
  dialog->Button0->SetCaption(KacommonMessage(1, "Ok"));
  dialog->ShowModal();
}
