#pragma once
// The framework's simple message box and the common dialogs (TColorDialog, TFontDialog).
//
// ShowMessage: tests intercept it with TApplication::SetShowMessageHook (or the MessageCapture of
// platform/vcl/Testing.h).
//
// Common dialogs run modally (timers keep firing) and return true from Execute when the user
// confirms; the chosen value is then in Color / Font, and cancelling changes nothing. Tests play
// the user through SetDialogHook (or vcl::testing::DialogHandler): the hook runs once the dialog
// is open and picks values and confirms or cancels through TDialogUser. On the offscreen platform
// a dialog without a hook is cancelled at once (a line on stderr says so).
#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/Graphics.h"

// A modal box with the text and an OK button, under the application's title.
void ShowMessage(const std::string& text);

class TCommonDialog : public TComponent {
  VCL_CLASS(TCommonDialog, TComponent)
 public:
  explicit TCommonDialog(TComponent* AOwner);
  // Shows the dialog modally; true when the user confirms.
  virtual bool Execute() = 0;
  bool GetCtl3D() const { return ctl3D_; }
  void SetCtl3D(bool v) { ctl3D_ = v; }
  int GetHelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  virtual void DoShow();
  virtual void DoClose();

 private:
  bool ctl3D_ = true;
  int helpContext_ = 0;
};

// The user's side of an open common dialog.
class TDialogUser {
 public:
  virtual ~TDialogUser() = default;
  // Picks a colour (the colour dialog's colour, the font dialog's colour choice); false when the
  // dialog offers no colour.
  virtual bool ChooseColor(TColor color) = 0;
  // Picks a font's face, size and style (underline and strike-out where the dialog offers them);
  // false when the dialog is no font dialog.
  virtual bool ChooseFont(const TFont* font) = 0;
  virtual void Accept() = 0;  // OK
  virtual void Cancel() = 0;
};

// Called once each time a common dialog is open; returns the previous hook.
using TDialogHook = std::function<void(TCommonDialog* dialog, TDialogUser& user)>;
TDialogHook SetDialogHook(TDialogHook hook);

VCL_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
using TColorDialogOptions = TSet<TColorDialogOption>;

class TColorDialog : public TCommonDialog {
  VCL_CLASS(TColorDialog, TCommonDialog)
 public:
  explicit TColorDialog(TComponent* AOwner);
  TColor GetColor() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  TColorDialogOptions GetOptions() const { return options_; }
  void SetOptions(TColorDialogOptions v) { options_ = v; }
  // Starts on Color; on confirmation Color is the chosen colour (as RGB).
  bool Execute() override;

 private:
  TColor color_ = clBlack;
  TColorDialogOptions options_;
};

VCL_ENUM(TFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly,
         fdForceFontExist, fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel,
         fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton)
using TFontDialogOptions = TSet<TFontDialogOption>;

// Offers face, size and style; with fdEffects (a default option) also colour, underline and
// strike-out. Without fdEffects the chosen font keeps Font's colour, underline and strike-out.
// fdFixedPitchOnly and fdScalableOnly narrow the faces offered; fdLimitSize keeps the size within
// MinFontSize..MaxFontSize (0: no limit).
class TFontDialog : public TCommonDialog {
  VCL_CLASS(TFontDialog, TCommonDialog)
 public:
  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;
  TFont* GetFont() const { return font_.get(); }
  void SetFont(const TFont* v) { font_->Assign(v); }
  TFontDialogOptions GetOptions() const { return options_; }
  void SetOptions(TFontDialogOptions v) { options_ = v; }
  int GetMinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int v) { minFontSize_ = v; }
  int GetMaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int v) { maxFontSize_ = v; }
  // Starts on Font; on confirmation Font is the chosen font.
  bool Execute() override;

 private:
  std::unique_ptr<TFont> font_;
  TFontDialogOptions options_{fdEffects};
  int minFontSize_ = 0;
  int maxFontSize_ = 0;
};
