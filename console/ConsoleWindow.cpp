/*
 * Implements the console window's behaviour. The constructor binds the designer's controls and
 * handlers, fills the port, type and luminosity lists, resets the line table and attaches the
 * window to it as its view. Each handler passes a single edit on to the table, or the port choice
 * to the port watch. The timer first lets the watch poll the port, then ticks the table. The
 * destructor stops the timer and detaches the view, so the table never calls into a window that is
 * gone.
 */
#include "console/ConsoleWindow.h"

#include <cstdlib>
#include <string>

#include "Common/Kalib/Kalibdialogedit.h"
#include "Common/Kalib/Kalibdialogmsg.h"
#include "Common/Kalib/Kalibtime.h"
#include "console/LineProtocol.h"
#include "platform/os/Tick.h"

#include "ConsoleWindow.dfm.h"

namespace {

// Ports 1 to this number are listed after entry 0.
constexpr int kHighestPort = 24;

}  // namespace

VCL_IMPLEMENT_CLASS(TForm2) {}

TForm2::TForm2(TComponent* AOwner, TKaSerial& serial, TLineTable& table)
    : TForm(AOwner), Serial(serial), Table(table), Watch(serial, table) {
  VCL_FIELD(KaGroupBox1);
  VCL_FIELD(KaLabel1);
  VCL_FIELD(CBCom);
  VCL_FIELD(KaLabel2);
  VCL_FIELD(CBLuminosity);
  VCL_FIELD(TabControl1);
  VCL_FIELD(CBType);
  VCL_FIELD(EditText);
  VCL_FIELD(LabelStart);
  VCL_FIELD(EditStart);
  VCL_FIELD(CBLoop);
  VCL_FIELD(BtnPlus);
  VCL_FIELD(BtnMoins);
  VCL_FIELD(BtnStart);
  VCL_FIELD(BtnStop);
  VCL_FIELD(KaButton1);
  VCL_FIELD(BtnConfigLine);
  VCL_FIELD(LabelPortStatus);
  VCL_FIELD(Timer);
  VCL_METHOD(TForm2, CBComSelect);
  VCL_METHOD(TForm2, CBLuminositySelect);
  VCL_METHOD(TForm2, TabControl1Change);
  VCL_METHOD(TForm2, CBTypeSelect);
  VCL_METHOD(TForm2, EditTextChange);
  VCL_METHOD(TForm2, EditStartChange);
  VCL_METHOD(TForm2, CBLoopClick);
  VCL_METHOD(TForm2, BtnPlusClick);
  VCL_METHOD(TForm2, BtnMoinsClick);
  VCL_METHOD(TForm2, BtnStartClick);
  VCL_METHOD(TForm2, BtnStopClick);
  VCL_METHOD(TForm2, KaButton1Click);
  VCL_METHOD(TForm2, BtnConfigLineClick);
  VCL_METHOD(TForm2, TimerTimer);
  InitForm(ConsoleWindow_dfm);

  // Seeds std::rand from the tick count, so that draws made without their own random source differ
  // from one run to the next.
  std::srand(os::GetTickCount() % 100000);
  KasetTimeSeparators("::.");

  CBCom->SetItem(0, "Aucun");
  for (int n = 1; n <= kHighestPort; ++n) CBCom->SetItem(n, "Com " + std::to_string(n));
  CBCom->SetValue(0);
  const char* const types[] = {"Text", "PC Time", "Count-up", "Count-down", "Lap counter", "Test", "DEMO"};
  // The captions are indexed by the line type values, so this array must stay in the same order as
  // ltText through ltDemo.
  for (int t = ltText; t <= ltDemo; ++t) CBType->SetItem(t, types[t]);
  CBLuminosity->SetItem(1, "Low");
  CBLuminosity->SetItem(2, "Medium");
  CBLuminosity->SetItem(3, "High");
  CBLuminosity->SetValue(3);

  // The pack's label publishes no font: the warning colour is set here.
  LabelPortStatus->GetFont()->SetColor(clRed);
  LabelPortStatus->GetFont()->SetStyle(TFontStyles{fsBold});
  LabelPortStatus->SetCaption("");

  // The table's lines are reset before the window becomes its view.
  Table.ResetLines();
  Table.SetView(this);
}

TForm2::~TForm2() {
  // The timer may not tick into a half-destroyed window.
  if (Timer) Timer->SetEnabled(false);
  // Detached after the timer is stopped, so neither the timer nor the engine can reach this window
  // once it is destroyed.
  Table.SetView(nullptr);
}

std::string TForm2::GetEditorText() { return EditText->GetText(); }
void TForm2::SetEditorText(const std::string& text) { EditText->SetText(text); }
int TForm2::GetTypeValue() { return CBType->GetValue(); }
int TForm2::GetLuminosityValue() { return CBLuminosity->GetValue(); }

void TForm2::CBComSelect(TObject*) {
  Watch.Choose(CBCom->GetValue());
  LabelPortStatus->SetCaption(Watch.StatusText());
}

void TForm2::CBLuminositySelect(TObject*) { Table.LuminosityChanged(); }

void TForm2::TabControl1Change(TObject*) {
  // The table switches to the new line first, so that every editor below is refilled with that
  // line's stored type, text, loop flag and start value.
  Table.SelectLine(TabControl1->GetTabIndex());
  const int sel = Table.SelectedLine();
  CBType->SetValue(Table.LineType(sel));
  EditText->SetText(Table.LineText(sel));
  CBLoop->SetChecked(Table.LoopFlag(sel));
  EditStart->SetValue(Table.StartValue(sel));
  // Runs after CBType has been set, because it reads the shown type from that control.
  ApplyVisibility();
}

void TForm2::CBTypeSelect(TObject*) {
  Table.SetLineType(CBType->GetValue());
  ApplyVisibility();
}

void TForm2::EditTextChange(TObject*) { Table.SetLineText(EditText->GetText()); }
void TForm2::EditStartChange(TObject*) { Table.SetStartValue(EditStart->GetValue()); }
void TForm2::CBLoopClick(TObject*) { Table.SetLoopFlag(CBLoop->GetChecked()); }
void TForm2::BtnPlusClick(TObject*) { Table.Plus(); }
void TForm2::BtnMoinsClick(TObject*) { Table.Minus(); }

void TForm2::BtnStartClick(TObject*) {
  // The buttons are swapped before the engine is started, so the focus has already moved when the
  // line starts running.
  SwapButtons(BtnStart, BtnStop);
  Table.Start();
}

void TForm2::BtnStopClick(TObject*) {
  SwapButtons(BtnStop, BtnStart);
  Table.Stop();
}

// START and STOP take each other's place, and the focus goes with them: hidden with the focus,
// one would hand it on to CLEAR, where the next Space or Enter blanks every display.
void TForm2::SwapButtons(TKaButton* hide, TKaButton* show) {
  show->Show();
  if (GetActiveControl() == hide) SetActiveControl(show);
  hide->Hide();
}

void TForm2::KaButton1Click(TObject*) { Table.Clear(); }

// Gives the one display that is connected its line number.
void TForm2::BtnConfigLineClick(TObject*) {
  if (!MsgQuestion("Please connect the display (power on) to the PC .... Ok to continue ?")) return;
  // -1 is the fallback value here, which the range check below rejects along with any number
  // outside 0 to 9.
  const int n = TextToInteger(InputText("New line number :", "", 0, 0), -1);
  if (n < 0 || n > 9) {
    MsgInformation("Please enter a number between 0 to 9");
    return;
  }
  Serial.Send(MakeLineNumberFrame(n));
}

// The port is looked after first, so that the lines sent again after a device came back go out
// in this very tick.
void TForm2::TimerTimer(TObject*) {
  Watch.Poll();
  LabelPortStatus->SetCaption(Watch.StatusText());  // repaints only when the text changes
  Table.TimerTimer();
}

// Every optional editor is hidden first, then only the ones the type needs are shown: Count-down,
// for example, shows the start value and the loop box, while Lap counter shows only + and -.
void TForm2::ApplyVisibility() {
  BtnPlus->Hide();
  BtnMoins->Hide();
  LabelStart->Hide();
  EditStart->Hide();
  CBLoop->Hide();
  switch (CBType->GetValue()) {
    case ltCountUp:
      LabelStart->Show();
      EditStart->Show();
      break;
    case ltCountDown:
      LabelStart->Show();
      EditStart->Show();
      CBLoop->Show();
      break;
    case ltLapCounter:
      BtnPlus->Show();
      BtnMoins->Show();
      break;
    default:
      break;
  }
}
