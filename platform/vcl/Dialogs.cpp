/*
 * Runs the colour and font common dialogs as modal Qt dialogs and copies the user's choice back
 * into the component's properties. Each Execute builds its Qt dialog and wraps it in a
 * QtDialogUser that exposes what that dialog offers. It then calls DoShow, runs the dialog through
 * RunDialog, copies the result only on acceptance, and calls DoClose either way. A process-wide
 * dialog hook, installed with SetDialogHook, can play the user; without one on a headless platform
 * every dialog is cancelled at once. ShowMessage goes to the application's message hook when set,
 * else to a plain message box.
 */
#include "platform/vcl/Dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtSupport.h"

namespace vcl::detail {
void ShowBox(const std::string& title, const std::string& text, bool error);
bool Headless();

// The hook is a function-local static, created on first use and shared by every dialog and by
// SetDialogHook.
TDialogHook& TheDialogHook() {
  static TDialogHook hook;
  return hook;
}

namespace {

// The user's side of one open Qt dialog; the dialog classes fill in what they offer.
class QtDialogUser : public TDialogUser {
 public:
  explicit QtDialogUser(QDialog* dialog) : dialog_(dialog) {}
  // A choice the dialog did not fill in reports false, so a hook can tell that the dialog does not
  // offer it.
  bool ChooseColor(TColor color) override { return chooseColor ? chooseColor(color) : false; }
  bool ChooseFont(const TFont* font) override { return chooseFont ? chooseFont(font) : false; }
  void Accept() override {
    if (dialog_) dialog_->accept();
  }
  void Cancel() override {
    if (dialog_) dialog_->reject();
  }
  std::function<bool(TColor)> chooseColor;
  std::function<bool(const TFont*)> chooseFont;

 private:
  // A QPointer reads null once the dialog is destroyed, so Accept and Cancel then do nothing.
  QPointer<QDialog> dialog_;
};

// Runs a dialog modally, with the hook playing the user when one is set.
bool RunDialog(TCommonDialog* owner, QDialog* dialog, QtDialogUser& user, const char* what) {
  // The hook is copied, so the call scheduled below keeps its own callable even if SetDialogHook
  // replaces the global one while the dialog runs.
  TDialogHook hook = TheDialogHook();
  // With no hook and no display nothing could answer the dialog, so it is reported as cancelled
  // without being shown.
  if (!hook && Headless()) {
    std::fprintf(stderr, "[%s] cancelled: no user on this platform\n", what);
    return false;
  }
  dialog->setWindowModality(Qt::ApplicationModal);
  // A zero-delay single shot fires from inside exec's event loop, so the hook runs while the
  // dialog is open and modal; the dialog as context object drops the call if it is gone first.
  // `user` is captured by reference, which holds because exec blocks until the dialog ends.
  if (hook)
    QTimer::singleShot(0, dialog, [owner, &user, hook] { Dispatch([&] { hook(owner, user); }); });
  // Only acceptance counts; reject or closing the window give false.
  return dialog->exec() == QDialog::Accepted;
}

// The Qt font a dialog starts on: the face as drawn, the size in points.
QFont DialogFont(const TFont& font) {
  // The face is the family actually drawn for the name; a size of 0 or less becomes 1 point.
  QFont f(MapFontFamily(font.GetName()));
  f.setPointSize(std::max(1, font.GetSize()));
  TFontStyles st = font.GetStyle();
  f.setBold(st.Contains(fsBold));
  f.setItalic(st.Contains(fsItalic));
  f.setUnderline(st.Contains(fsUnderline));
  f.setStrikeOut(st.Contains(fsStrikeOut));
  return f;
}

struct NamedColor {
  TColor color;
  const char* name;
};
// The sixteen basic colours of the font dialog's colour list, in list order.
constexpr NamedColor kFontColors[] = {
    {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"},     {clOlive, "Olive"},
    {clNavy, "Navy"},   {clPurple, "Purple"}, {clTeal, "Teal"},       {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"},     {clLime, "Lime"},       {clYellow, "Yellow"},
    {clBlue, "Blue"},   {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},     {clWhite, "White"},
};

// Selects `color` in the colour list, adding it as "Custom" when it is none of the list's.
void SelectColor(QComboBox* box, TColor color) {
  // List items carry ColorToRGB values, so the match is by RGB: a colour with clRed's RGB selects
  // "Red".
  std::int32_t rgb = ColorToRGB(color);
  for (int i = 0; i < box->count(); ++i)
    if (box->itemData(i).toInt() == rgb) {
      box->setCurrentIndex(i);
      return;
    }
  box->addItem(QStringLiteral("Custom"), rgb);
  box->setCurrentIndex(box->count() - 1);
}

}  // namespace
}  // namespace vcl::detail

using vcl::detail::QtDialogUser;

void ShowMessage(const std::string& text) {
  // The application's title is used with the hook and with the box alike.
  const auto& hook = TApplication::ShowMessageHook();
  std::string title = Application->GetTitle();
  if (hook)
    hook(title, text);
  else
    vcl::detail::ShowBox(title, text, false);
}

TDialogHook SetDialogHook(TDialogHook hook) {
  // The previous hook is returned so a caller can restore it; installing an empty hook removes it.
  TDialogHook old = std::move(vcl::detail::TheDialogHook());
  vcl::detail::TheDialogHook() = std::move(hook);
  return old;
}

// --- TCommonDialog ---------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCommonDialog) {
  p.Published("Ctl3D", &TCommonDialog::GetCtl3D, &TCommonDialog::SetCtl3D).Default(true);
  p.Published("HelpContext", &TCommonDialog::GetHelpContext, &TCommonDialog::SetHelpContext)
      .Default(0);
  p.Published("OnClose", &TCommonDialog::OnClose);
  p.Published("OnShow", &TCommonDialog::OnShow);
}

TCommonDialog::TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Execute calls DoShow before the dialog runs and DoClose after it, whether or not it was
// accepted.
void TCommonDialog::DoShow() {
  if (OnShow) OnShow(this);
}

void TCommonDialog::DoClose() {
  if (OnClose) OnClose(this);
}

// --- TColorDialog ----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TColorDialog) {
  p.Published("Color", &TColorDialog::GetColor, &TColorDialog::SetColor).Default(clBlack);
  p.Published("Options", &TColorDialog::GetOptions, &TColorDialog::SetOptions)
      .Default(TColorDialogOptions{});
}

TColorDialog::TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

bool TColorDialog::Execute() {
  vcl::EnsureApplication();
  QColorDialog dialog(vcl::ToQColor(color_));
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  QtDialogUser user(&dialog);
  // Lets a hook set the dialog's current colour; it always reports success.
  user.chooseColor = [&dialog](TColor c) {
    dialog.setCurrentColor(vcl::ToQColor(c));
    return true;
  };
  DoShow();
  bool ok = vcl::detail::RunDialog(this, &dialog, user, "Color");
  if (ok) {
    // Color changes only on acceptance; a cancelled dialog leaves it as it was.
    color_ = vcl::FromQColor(dialog.currentColor());
  }
  DoClose();
  return ok;
}

// --- TFontDialog -----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TFontDialog) {
  p.Published("Font", &TFontDialog::GetFont, &TFontDialog::SetFont);
  p.Published("MaxFontSize", &TFontDialog::GetMaxFontSize, &TFontDialog::SetMaxFontSize).Default(0);
  p.Published("MinFontSize", &TFontDialog::GetMinFontSize, &TFontDialog::SetMinFontSize).Default(0);
  p.Published("Options", &TFontDialog::GetOptions, &TFontDialog::SetOptions)
      .Default(TFontDialogOptions{fdEffects});
}

TFontDialog::TFontDialog(TComponent* AOwner)
    : TCommonDialog(AOwner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
  vcl::EnsureApplication();
  // fdEffects governs both the underline and strike-out boxes and the colour row.
  bool effects = options_.Contains(fdEffects);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(&dialog);
  // The font choices proper, embedded without their own buttons.
  auto* fonts = new QFontDialog(&dialog);
  // Qt::Widget embeds the QFontDialog in the outer dialog's layout instead of making it a window
  // of its own; NoButtons because the outer dialog brings OK and Cancel.
  fonts->setWindowFlags(Qt::Widget);
  fonts->setSizeGripEnabled(false);
  QFontDialog::FontDialogOptions opts = QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog;
  if (options_.Contains(fdFixedPitchOnly)) opts |= QFontDialog::MonospacedFonts;
  if (options_.Contains(fdScalableOnly)) opts |= QFontDialog::ScalableFonts;
  fonts->setOptions(opts);
  fonts->setCurrentFont(vcl::detail::DialogFont(*font_));
  if (!effects) {
    // Qt's effects group holds the underline and strike-out boxes.
    for (QGroupBox* group : fonts->findChildren<QGroupBox*>())
      if (group->findChild<QCheckBox*>()) group->hide();
  }
  layout->addWidget(fonts);
  QComboBox* colors = nullptr;
  // The starting selection is remembered so that a colour the user did not touch is not written
  // back.
  int startColor = -1;
  if (effects) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Color:"), &dialog);
    colors = new QComboBox(&dialog);
    for (const auto& c : vcl::detail::kFontColors)
      colors->addItem(QString::fromLatin1(c.name), static_cast<int>(ColorToRGB(c.color)));
    vcl::detail::SelectColor(colors, font_->GetColor());
    startColor = colors->currentIndex();
    label->setBuddy(colors);
    row->addWidget(label);
    row->addWidget(colors, 1);
    layout->addLayout(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  QtDialogUser user(&dialog);
  // Without the colour row (fdEffects off) a hook's colour choice reports false.
  user.chooseColor = [colors](TColor c) {
    if (!colors) return false;
    vcl::detail::SelectColor(colors, c);
    return true;
  };
  user.chooseFont = [fonts](const TFont* f) {
    if (!f) return false;
    fonts->setCurrentFont(vcl::detail::DialogFont(*f));
    return true;
  };
  DoShow();
  bool ok = vcl::detail::RunDialog(this, &dialog, user, "Font");
  if (ok) {
    // The result starts as a copy of the current font, so every property the dialog does not
    // change keeps its value.
    QFont chosen = fonts->currentFont();
    TFont result;
    result.Assign(font_.get());
    // A face drawn by the same family keeps its name (MS Sans Serif stays MS Sans Serif).
    if (chosen.family() != vcl::MapFontFamily(font_->GetName()))
      result.SetName(vcl::FromQString(chosen.family()));
    int points = chosen.pointSize();
    // With fdLimitSize each bound above 0 clamps the size: min 8, max 12 and a chosen 14 give 12.
    if (options_.Contains(fdLimitSize)) {
      if (minFontSize_ > 0) points = std::max(points, minFontSize_);
      if (maxFontSize_ > 0) points = std::min(points, maxFontSize_);
    }
    // QFont::pointSize gives -1 for a font set in pixels; the check then keeps the old size, and
    // an equal size is not assigned again.
    if (points > 0 && points != font_->GetSize()) result.SetSize(points);
    // Bold and italic always follow the dialog; underline and strike-out do so only when their
    // boxes were shown, so hidden boxes cannot clear them.
    TFontStyles style = font_->GetStyle();
    auto set = [&style](TFontStyle s, bool on) { on ? style.Include(s) : style.Exclude(s); };
    set(fsBold, chosen.bold());
    set(fsItalic, chosen.italic());
    if (effects) {
      set(fsUnderline, chosen.underline());
      set(fsStrikeOut, chosen.strikeOut());
      // A colour left as it was keeps its identifier (clWindowText is not turned into black).
      if (colors->currentIndex() != startColor)
        result.SetColor(static_cast<TColor>(colors->currentData().toInt()));
    }
    result.SetStyle(style);
    // The font takes the result in one Assign.
    font_->Assign(&result);
  }
  // DoClose runs after the font has been updated.
  DoClose();
  return ok;
}
