/*
 * A font picker on the pack's picker control. It owns a TFont, paints SampleText in that font on
 * ColorBk, and replaces the font with the font dialog's confirmed choice. The owned font's
 * OnChange repaints the control, so changes made through GetEditFont show at once. Only
 * SetEditFont raises the control's OnChange.
 */
#include "Common/Kacomponents/KaEditFont.h"

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/SysUtils.h"

VCL_IMPLEMENT_CLASS(TKaEditFont) {
  p.Published("EditFont", &TKaEditFont::GetEditFont, &TKaEditFont::SetEditFont);
  p.Published("ColorBk", &TKaEditFont::GetColorBk, &TKaEditFont::SetColorBk).Default(clWhite);
  p.Published("UseFontEffects", &TKaEditFont::GetUseFontEffects, &TKaEditFont::SetUseFontEffects)
      .Default(true);
  KaPublishDBIndex(p);
  p.Published("OnChange", &TKaEditFont::OnChange);
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("Visible").Default(true);
}

TKaEditFont::TKaEditFont(TComponent* AOwner)
    : TKaPicker(AOwner), editFont_(std::make_unique<TFont>()) {
  // A form file sets the font's properties one by one; each shows at once.
  editFont_->OnChange = [this](TObject*) { Invalidate(); };
}

TKaEditFont::~TKaEditFont() = default;

void TKaEditFont::SetEditFont(const TFont* v) {
  editFont_->Assign(v);
  Invalidate();
  DoChange();
}

void TKaEditFont::SetColorBk(TColor v) {
  // An equal colour returns at once, so repeating a value costs no repaint.
  if (v == colorBk_) return;
  colorBk_ = v;
  Invalidate();
}

std::string TKaEditFont::SampleText() const {
  return editFont_->GetName() + " - " + IntToStr(editFont_->GetSize());
}

void TKaEditFont::ButtonClick(TObject* Sender) {
  auto dialog = std::make_unique<TFontDialog>(nullptr);
  // Removing fdEffects hides the colour, underline and strike-out choices. The options are read
  // from the dialog first so its other options stay.
  if (!useFontEffects_) dialog->SetOptions(dialog->GetOptions() - TFontDialogOptions{fdEffects});
  // The dialog opens on the current font.
  dialog->SetFont(editFont_.get());
  if (dialog->Execute()) SetEditFont(dialog->GetFont());
}

void TKaEditFont::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect area = AreaRect();
  const std::string text = SampleText();
  canvas->GetPen()->SetStyle(psClear);
  canvas->GetBrush()->SetColor(colorBk_);
  canvas->FillRect(area);
  canvas->SetFont(editFont_.get());
  // A clear brush draws the text without a box over the fill.
  canvas->GetBrush()->SetStyle(bsClear);
  // A sample wider than the area is cut at both edges.
  canvas->TextRect(area, (area.Width() - canvas->TextWidth(text)) / 2,
                   (GetHeight() - canvas->TextHeight(text)) / 2, text);
  // The frame is drawn last so the text cannot cover it.
  FrameArea(canvas);
}

namespace Kaeditfont {
void Register() { RegisterComponents(KaPalettePage, {TKaEditFont::StaticClass()}); }
}  // namespace Kaeditfont
