#pragma once
// The library's modal message box: a title band with an icon, a centred message and a row of
// answer buttons. Titles and button captions come from the message catalogue's common texts.
#include <string>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace donotuse {

class TKaDialogMsg : public TForm {
  VCL_CLASS(TKaDialogMsg, TForm)
 public:
  explicit TKaDialogMsg(TComponent* AOwner);
  // With focusOnNo set, "No" takes the focus when the box is activated, so Enter answers No.
  TKaDialogMsg(TComponent* AOwner, bool focusOnNo);

  TLabel* Label = nullptr;
  TShape* Shape1 = nullptr;
  TImage* ImageError = nullptr;
  TImage* ImageWarning = nullptr;
  TImage* ImageInformation = nullptr;
  TImage* ImageQuestion = nullptr;
  TStaticText* StaticText = nullptr;
  TBitBtn* Button1 = nullptr;
  TBitBtn* Button2 = nullptr;
  TBitBtn* Button0 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;

  void FormActivate(TObject* Sender);

 private:
  unsigned char FocusOnNo = 0;
};

}  // namespace donotuse

// A yes/no question; true only for Yes. No has the focus.
bool MsgQuestion(const std::string& message);
// An information with one OK button; returns when it is closed.
void MsgInformation(const std::string& message);
