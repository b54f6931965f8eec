#pragma once
// The console window: port and luminosity selectors, ten line tabs sharing one set of line
// editors, START/STOP, CLEAR and "Program a line". It keeps no data of its own: its handlers
// edit the line table and drive the one serial channel, both of which outlive it.
#include <string>

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kalib/Kalibserial.h"
#include "console/LineTable.h"
#include "console/PortWatch.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TForm2 : public TForm, public TConsoleView {
  VCL_CLASS(TForm2, TForm)
 public:
  // The channel and the table are the program's; the window attaches itself to the table.
  TForm2(TComponent* AOwner, TKaSerial& serial, TLineTable& table);
  ~TForm2() override;

  TKaGroupBox* KaGroupBox1 = nullptr;
  TKaLabel* KaLabel1 = nullptr;
  TKaComboBox* CBCom = nullptr;
  TKaLabel* KaLabel2 = nullptr;
  TKaComboBox* CBLuminosity = nullptr;
  TTabControl* TabControl1 = nullptr;
  TKaComboBox* CBType = nullptr;
  TEdit* EditText = nullptr;
  TKaLabel* LabelStart = nullptr;
  TKaEditTime* EditStart = nullptr;
  TCheckBox* CBLoop = nullptr;
  TKaButton* BtnPlus = nullptr;
  TKaButton* BtnMoins = nullptr;
  TKaButton* BtnStart = nullptr;
  TKaButton* BtnStop = nullptr;
  TKaButton* KaButton1 = nullptr;
  TKaButton* BtnConfigLine = nullptr;
  TKaLabel* LabelPortStatus = nullptr;  // says when the chosen port's device is lost
  TTimer* Timer = nullptr;

  void CBComSelect(TObject* Sender);
  void CBLuminositySelect(TObject* Sender);
  void TabControl1Change(TObject* Sender);
  void CBTypeSelect(TObject* Sender);
  void EditTextChange(TObject* Sender);
  void EditStartChange(TObject* Sender);
  void CBLoopClick(TObject* Sender);
  void BtnPlusClick(TObject* Sender);
  void BtnMoinsClick(TObject* Sender);
  void BtnStartClick(TObject* Sender);
  void BtnStopClick(TObject* Sender);
  void KaButton1Click(TObject* Sender);
  void BtnConfigLineClick(TObject* Sender);
  void TimerTimer(TObject* Sender);

  // What the engine reads and writes of the window.
  std::string GetEditorText() override;
  void SetEditorText(const std::string& text) override;
  int GetTypeValue() override;
  int GetLuminosityValue() override;

 private:
  void ApplyVisibility();

  TKaSerial& Serial;
  TLineTable& Table;
  TPortWatch Watch;
};
