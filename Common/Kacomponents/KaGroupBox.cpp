/*
 * Publishes a chosen set of group box properties, takes its background from the parent and paints
 * its own rounded frame with the caption set into the top edge. The colour helpers split a colour
 * into red, green and blue and join the parts back; DrawHorzLine uses them to shade a line step by
 * step, and the alternative styles draw with it during a paint.
 */
#include "Common/Kacomponents/KaGroupBox.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaGroupBox) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("TabStop").Default(false);
  p.Publish("TabOrder").Default(-1);
  p.Publish("Caption");
  p.Publish("Visible").Default(true);
  KaPublishAutoLoadMessage(p);
}

TKaGroupBox::TKaGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {
  SetParentColor(true);
  SetParentFont(false);
}

void TKaGroupBox::GetColor(TColor color, int& red, int& green, int& blue) {
  // ColorToRGB turns a system colour such as clBtnFace into its actual RGB value before the
  // channels are taken.
  const std::int32_t rgb = ColorToRGB(color);
  red = GetRValue(rgb);
  green = GetGValue(rgb);
  blue = GetBValue(rgb);
}

TColor TKaGroupBox::RGBToColor(int red, int green, int blue) {
  // The inverse of the split in GetColor: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
  return static_cast<TColor>(red + green * 256 + blue * 65536);
}

void TKaGroupBox::DrawHorzLine(int x1, TColor c1, int x2, TColor c2, int y) {
  int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
  GetColor(c1, r1, g1, b1);
  GetColor(c2, r2, g2, b2);
  TCanvas* canvas = GetCanvas();
  canvas->MoveTo(x1, y);
  // When x2 is not past x1, n is zero or negative and the loop draws nothing.
  const int n = x2 - x1;
  for (int i = 0; i < n; ++i) {
    // t runs from 0 up to (n - 1) / n, so c2 is never fully reached: with x1 0 and x2 100, the
    // last step at i 99 mixes 1% of c1 with 99% of c2.
    const float t = static_cast<float>(i) / static_cast<float>(n);
    auto mix = [t](int a, int b) {
      return static_cast<int>((1.0f - t) * static_cast<float>(a) + t * static_cast<float>(b));
    };
    canvas->GetPen()->SetColor(RGBToColor(mix(r1, r2), mix(g1, g2), mix(b1, b2)));
    // Each step draws the pixel before x1 + i; the first step draws nothing.
    canvas->LineTo(x1 + i, y);
  }
}

void TKaGroupBox::Paint() {
  TCanvas* canvas = GetCanvas();
  const std::string caption = GetCaption();
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetColor(clBtnShadow);
  canvas->GetBrush()->SetColor(clBtnFace);
  // The frame starts at y 7 with 9-pixel rounded corners, so the caption drawn from y 0 lies
  // across its top edge.
  canvas->RoundRect(8, 7, GetWidth() - 8, GetHeight(), 9, 9);
  canvas->GetFont()->SetColor(clActiveCaption);
  // The solid brush fills the text cell, which hides the outline under the caption.
  if (!caption.empty()) canvas->TextOut(18, 0, " " + caption + " ");
}

void TKaGroupBox::PaintTest1() {
  TCanvas* canvas = GetCanvas();
  const int w = GetWidth(), h = GetHeight();
  canvas->GetFont()->SetStyle(TFontStyles{fsBold});
  canvas->GetPen()->SetWidth(2);
  DrawHorzLine(0, clActiveCaption, w, clGradientActiveCaption, 7);
  DrawHorzLine(0, clActiveCaption, w, clGradientActiveCaption, h - 2);
  canvas->GetPen()->SetColor(clActiveCaption);
  canvas->MoveTo(1, 7);
  canvas->LineTo(1, h);
  canvas->GetPen()->SetColor(clGradientActiveCaption);
  canvas->MoveTo(w - 2, 7);
  canvas->LineTo(w - 2, h);
  canvas->GetBrush()->SetColor(clActiveCaption);
  canvas->GetFont()->SetColor(clCaptionText);
  canvas->TextOut(10, 0, "  " + GetCaption() + "  ");
}

void TKaGroupBox::PaintTest2() {
  TCanvas* canvas = GetCanvas();
  const int w = GetWidth(), h = GetHeight();
  const std::string caption = GetCaption();
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetPen()->SetColor(clTeal);
  canvas->RoundRect(1, 7, w - 1, h - 1, 12, 12);
  canvas->GetPen()->SetColor(clBlack);
  canvas->RoundRect(2, 8, w - 2, h - 2, 12, 12);
  canvas->GetBrush()->SetColor(TControl::GetColor());
  canvas->GetFont()->SetStyle(TFontStyles{fsBold});
  if (!caption.empty()) canvas->TextOut(10, 0, " " + caption + " ");
}

namespace Kagroupbox {
void Register() { RegisterComponents(KaPalettePage, {TKaGroupBox::StaticClass()}); }
}  // namespace Kagroupbox
