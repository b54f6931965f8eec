// vcl-demo: one form with every stock control of the framework layer, read from Demo.dfm.
// Add a control by adding its object to Demo.dfm; handlers bound below can be named there
// (ButtonClick suits any OnClick).
#include <cmath>
#include <string>

#include "Demo.dfm.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/PngComponents.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/SysUtils.h"

// Builds the demo form from the Demo_dfm description. The constructor binds each named field and
// handler, reads the description, and shows the time at once. Buttons, the tab control and the
// star action report to the status panel. The colour and font buttons open their dialog on the
// current value and apply the choice only when Execute returns true. The timer handler refreshes
// the clock panel, and the paint handler draws the image list in two rows.
class TDemoForm : public TForm {
  VCL_CLASS(TDemoForm, TForm)
 public:
  explicit TDemoForm(TComponent* owner) : TForm(owner) {
    VCL_FIELD(StatusBar);
    VCL_FIELD(Clock);
    VCL_FIELD(Tabs);
    VCL_FIELD(ShapesPanel);
    VCL_FIELD(Images);
    VCL_FIELD(StarAction);
    VCL_FIELD(ColorDialog);
    VCL_FIELD(FontDialog);
    VCL_METHOD(TDemoForm, ButtonClick);
    VCL_METHOD(TDemoForm, ColourButtonClick);
    VCL_METHOD(TDemoForm, FontButtonClick);
    VCL_METHOD(TDemoForm, TabsChange);
    VCL_METHOD(TDemoForm, StarActionExecute);
    VCL_METHOD(TDemoForm, TimerTimer);
    VCL_METHOD(TDemoForm, FormPaint);
    // Runs after the bindings above so the description can fill these fields and name these
    // handlers; until then every field is still nullptr.
    InitForm(Demo_dfm);
    // Called once directly so the clock shows the time before the first timer tick; it needs
    // Clock, which InitForm has just set.
    TimerTimer(this);
  }

  TPanel* StatusBar = nullptr;
  TPanel* Clock = nullptr;
  TTabControl* Tabs = nullptr;
  TPanel* ShapesPanel = nullptr;
  TPngImageList* Images = nullptr;
  TAction* StarAction = nullptr;
  TColorDialog* ColorDialog = nullptr;
  TFontDialog* FontDialog = nullptr;

  void ButtonClick(TObject* Sender) {
    // Any sender that is not a control is ignored; StripHotkey removes the accelerator marker from
    // the caption before it is reported.
    if (auto* c = dynamic_cast<TControl*>(Sender)) Status("Clicked " + StripHotkey(c->GetCaption()));
  }
  void ColourButtonClick(TObject*) {
    // The dialog opens on the panel's current colour; a cancelled Execute leaves the panel
    // unchanged.
    ColorDialog->SetColor(ShapesPanel->GetColor());
    if (ColorDialog->Execute()) ShapesPanel->SetColor(ColorDialog->GetColor());
  }
  void FontButtonClick(TObject*) {
    FontDialog->SetFont(StatusBar->GetFont());
    if (FontDialog->Execute()) StatusBar->SetFont(FontDialog->GetFont());
  }
  void TabsChange(TObject*) { Status("Tab " + Tabs->GetTabs()->Get(Tabs->GetTabIndex())); }
  void StarActionExecute(TObject*) {
    StarAction->SetChecked(!StarAction->GetChecked());
    Status(StarAction->GetChecked() ? "Star on" : "Star off");
  }
  void TimerTimer(TObject*) {
    double now = Now();
    // The fraction of the day becomes whole seconds: 0.5 gives 43200, shown as 12:00:00. The
    // modulo turns a value that rounds up to 86400 back into 0.
    int seconds = static_cast<int>(std::lround((now - std::floor(now)) * 86400.0)) % 86400;
    Clock->SetCaption(Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
  }
  // The image list, drawn on the form beside the picture: enabled, then disabled.
  void FormPaint(TObject*) {
    for (int i = 0; i < Images->GetCount(); ++i) {
      // Each image sits 20 pixels right of the previous one, starting at x 264; the enabled row is
      // at y 328, and the row drawn with false sits 24 pixels lower.
      Images->Draw(GetCanvas(), 264 + 20 * i, 328, i);
      Images->Draw(GetCanvas(), 264 + 20 * i, 352, i, false);
    }
  }

 private:
  void Status(const std::string& text) { StatusBar->SetCaption(text); }
};

VCL_IMPLEMENT_CLASS(TDemoForm) {}

int main() {
  Application->Initialize();
  Application->SetTitle("vcl-demo");
  TDemoForm* form = nullptr;
  // CreateForm fills form, which Run then drives until the application ends.
  Application->CreateForm(form);
  Application->Run();
  delete form;
  return 0;
}
