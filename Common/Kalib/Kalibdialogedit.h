#pragma once
// The library's small modal input box: a borderless yellow note with a prompt, one editor and
// OK/Cancel. It holds a text, a number and a time editor in one place and hands back the text of
// whichever is visible when it closes.
#include <string>

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace donotuse {

class TKaDialogEdit : public TForm {
  VCL_CLASS(TKaDialogEdit, TForm)
 public:
  explicit TKaDialogEdit(TComponent* AOwner);
  // FormClose writes the visible editor's text into *resultText (which outlives the dialog).
  TKaDialogEdit(TComponent* AOwner, std::string* resultText);

  TPanel* Panel1 = nullptr;
  TLabel* Label = nullptr;
  TEdit* EditAlpha = nullptr;
  TEdit* EditNum = nullptr;
  TKaEditTime* EditTime = nullptr;
  TKaButton* BtnOk = nullptr;
  TKaButton* BtnCancel = nullptr;

  void EditAlphaKeyPress(TObject* Sender, char& Key);
  void EditNumKeyPress(TObject* Sender, char& Key);
  void BtnOkClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 private:
  // Enter answers OK, Escape Cancel.
  void AnswerKey(char key);

  std::string* ResultText = nullptr;
};

}  // namespace donotuse

// Asks for a text under `prompt`: the entered text after OK, `initial` otherwise. The box is
// placed at left,top, or centred on the screen when both are 0.
std::string InputText(const std::string& prompt, const std::string& initial, int left, int top);
