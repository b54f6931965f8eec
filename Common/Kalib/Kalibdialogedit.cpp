/*
 * Backs a small modal input form with a text edit, a numeric edit, a time edit and OK and Cancel
 * buttons. Enter or Escape in the edits, or either button, sets the modal result. On closing,
 * FormClose writes the visible edit's value through ResultText. InputText shows the form with the
 * numeric edit hidden and returns the typed text only on OK.
 */
#include "Common/Kalib/Kalibdialogedit.h"

#include <algorithm>

#include "Common/Kalib/Kalibmessages.h"
#include "Common/Kalib/SmartPtr.h"

#include "Kalibdialogedit.dfm.h"

namespace donotuse {

VCL_IMPLEMENT_CLASS(TKaDialogEdit) {}

TKaDialogEdit::TKaDialogEdit(TComponent* AOwner) : TForm(AOwner) {
  VCL_FIELD(Panel1);
  VCL_FIELD(Label);
  VCL_FIELD(EditAlpha);
  VCL_FIELD(EditNum);
  VCL_FIELD(EditTime);
  VCL_FIELD(BtnOk);
  VCL_FIELD(BtnCancel);
  VCL_METHOD(TKaDialogEdit, EditAlphaKeyPress);
  VCL_METHOD(TKaDialogEdit, EditNumKeyPress);
  VCL_METHOD(TKaDialogEdit, BtnOkClick);
  VCL_METHOD(TKaDialogEdit, BtnCancelClick);
  VCL_METHOD(TKaDialogEdit, FormClose);
  InitForm(Kalibdialogedit_dfm);
  BtnOk->SetCaption(KacommonMessage(1, "Ok"));
  BtnCancel->SetCaption(KacommonMessage(2, "Annuler"));
}

// FormClose writes the answer through this pointer, so its target must still exist when the dialog
// closes, as entered does in InputText.
TKaDialogEdit::TKaDialogEdit(TComponent* AOwner, std::string* resultText) : TKaDialogEdit(AOwner) {
  ResultText = resultText;
}

void TKaDialogEdit::AnswerKey(char key) {
  if (key == '\r') SetModalResult(mrOk);
  if (key == '\x1b') SetModalResult(mrCancel);
}

void TKaDialogEdit::EditAlphaKeyPress(TObject*, char& Key) { AnswerKey(Key); }

void TKaDialogEdit::EditNumKeyPress(TObject*, char& Key) {
  AnswerKey(Key);
  // AnswerKey runs before the filter, because Enter and Escape are not kept and become '\0'
  // afterwards. Every key except digits, '-', '.' and backspace is dropped.
  const bool kept = (Key >= '0' && Key <= '9') || Key == '-' || Key == '.' || Key == '\b';
  if (!kept) Key = '\0';
}

void TKaDialogEdit::BtnOkClick(TObject*) { SetModalResult(mrOk); }
void TKaDialogEdit::BtnCancelClick(TObject*) { SetModalResult(mrCancel); }

void TKaDialogEdit::FormClose(TObject*, TCloseAction&) {
  if (!ResultText) return;
  // This runs on every close, Cancel included. When several edits are visible the last one checked
  // wins, so a visible time edit's number replaces the text.
  if (EditAlpha->GetVisible()) *ResultText = EditAlpha->GetText();
  if (EditNum->GetVisible()) *ResultText = EditNum->GetText();
  if (EditTime->GetVisible()) *ResultText = std::to_string(EditTime->GetValue());
}

}  // namespace donotuse

std::string InputText(const std::string& prompt, const std::string& initial, int left, int top) {
  constexpr int kNarrowest = 205;
  std::string entered;
  SmartPtr<donotuse::TKaDialogEdit> dialog(new donotuse::TKaDialogEdit(nullptr, &entered));
  dialog->EditNum->Hide();
  dialog->EditAlpha->SetText(initial);
  // Example: a prompt 300 pixels wide gives a width of 324, while short prompts keep the 205-pixel
  // minimum.
  dialog->SetWidth(std::max(kNarrowest, dialog->GetCanvas()->TextWidth(prompt) + 24));
  dialog->Label->SetCaption(prompt);
  // Both coordinates at zero means no position was asked for, and the form is centred on the
  // screen.
  if (left != 0 || top != 0) {
    dialog->SetPosition(poDesigned);
    dialog->SetLeft(left);
    dialog->SetTop(top);
  } else {
    dialog->SetPosition(poScreenCenter);
  }
  // FormClose fills entered even on Cancel, so the result code decides: on Cancel the initial text
  // comes back.
  return dialog->ShowModal() == mrOk ? entered : initial;
}
