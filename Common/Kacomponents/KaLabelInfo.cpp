/*
 * Draws an information panel in one of several looks chosen by LabelType, with the caption in
 * Arial and, when Light is on, a small square lamp in LightColor. Each setter stores its value and
 * repaints only when the value changes. Paint dispatches on LabelType; the painters share the
 * shading helpers (GradientColor per row or column, BlendColor for a border) and the layout
 * helpers, which return positioned text runs that DrawRuns writes out, each at its own font size.
 * The centred layout shrinks its font to fit the width; the note layout wraps at spaces.
 */
#include "Common/Kacomponents/KaLabelInfo.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaLabelInfo) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("Visible").Default(true);
  p.Publish("OnClick");
  p.Publish("Font");
  p.Publish("Brush");
  p.Published("Caption", &TKaLabelInfo::GetCaption, &TKaLabelInfo::SetCaption);
  p.Published("LabelType", &TKaLabelInfo::GetLabelType, &TKaLabelInfo::SetLabelType).Default(0);
  p.Published("Light", &TKaLabelInfo::GetLight, &TKaLabelInfo::SetLight).Default(false);
  p.Published("LightColor", &TKaLabelInfo::GetLightColor, &TKaLabelInfo::SetLightColor).Default(clRed);
  KaPublishAutoLoadMessage(p);
}

namespace {

// The centred caption never shrinks below this point size, even if it still overflows.
constexpr int kMinShrinkSize = 4;

void SetCaptionFont(TCanvas* canvas, TColor color, int size, TFontStyles style) {
  TFont* font = canvas->GetFont();
  font->SetName("Arial");
  font->SetSize(size);
  font->SetStyle(style);
  font->SetColor(color);
}

int LineHeight(const TCanvas* canvas) { return canvas->TextHeight("Wp"); }

// Rows 2 to H - 2, each from x = 2 to W - 3, shaded from a (top) to b over the height.
void GradientRows(TCanvas* canvas, TColor a, TColor b, int w, int h) {
  // GradientColor gets y against h, so row 2 is nearly all a and b would only be reached at y = h,
  // which the loop never draws; with h 20, row 10 is an even mix.
  for (int y = 2; y <= h - 2; ++y) {
    canvas->GetPen()->SetColor(TKaLabelInfo::GradientColor(a, b, h, y));
    canvas->MoveTo(2, y);
    canvas->LineTo(w - 2, y);
  }
}

void DrawRuns(TCanvas* canvas, const std::vector<TKaTextRun>& runs) {
  for (const TKaTextRun& run : runs) {
    // Only the size changes per run; name, style and colour stay as the painter set them.
    canvas->GetFont()->SetSize(run.Size);
    canvas->TextOut(run.X, run.Y, run.Text);
  }
}

}  // namespace

TKaLabelInfo::TKaLabelInfo(TComponent* AOwner) : TCustomControl(AOwner) {
  SetParentFont(false);
  SetDoubleBuffered(true);
}

void TKaLabelInfo::SetCaption(const std::string& v) {
  // Comparing first spares a repaint when the same caption is set again.
  if (v == caption_) return;
  caption_ = v;
  Invalidate();
}

void TKaLabelInfo::SetLabelType(int v) {
  if (v == labelType_) return;
  labelType_ = v;
  Invalidate();
}

void TKaLabelInfo::SetLight(bool v) {
  if (v == light_) return;
  light_ = v;
  Invalidate();
}

void TKaLabelInfo::SetLightColor(TColor v) {
  if (v == lightColor_) return;
  lightColor_ = v;
  Invalidate();
}

TColor TKaLabelInfo::GradientColor(TColor a, TColor b, int extent, int p) {
  // An extent of zero would divide by zero, so the start colour is returned.
  if (extent == 0) return a;
  const std::int32_t ra = ColorToRGB(a), rb = ColorToRGB(b);
  // The two divisions apart, as the rows were always shaded.
  auto mix = [extent, p](int ca, int cb) { return (p * cb) / extent + ((extent - p) * ca) / extent; };
  return static_cast<TColor>(RGB(mix(GetRValue(ra), GetRValue(rb)), mix(GetGValue(ra), GetGValue(rb)),
                                 mix(GetBValue(ra), GetBValue(rb))));
}

TColor TKaLabelInfo::BlendColor(TColor c1, int w1, TColor c2, int w2) {
  if (w1 + w2 == 0) return c1;
  const std::int32_t r1 = ColorToRGB(c1), r2 = ColorToRGB(c2);
  // A truncated weighted mean per channel: black at weight 1 against a channel of 240 at weight 5
  // gives 1200 / 6 = 200.
  auto mix = [w1, w2](int a, int b) { return (a * w1 + b * w2) / (w1 + w2); };
  return static_cast<TColor>(RGB(mix(GetRValue(r1), GetRValue(r2)), mix(GetGValue(r1), GetGValue(r2)),
                                 mix(GetBValue(r1), GetBValue(r2))));
}

std::vector<TKaTextRun> TKaLabelInfo::CenteredRuns(TCanvas* canvas, const std::string& caption,
                                                   int W, int H, int margin) {
  TFont* font = canvas->GetFont();
  int size = 10;
  font->SetSize(size);
  // The size only goes down: a second line starts from what the first one left.
  auto shrink = [&](const std::string& text) {
    while (canvas->TextWidth(text) > W - margin && size > kMinShrinkSize) font->SetSize(--size);
  };
  std::vector<TKaTextRun> runs;
  if (CountLines(caption) < 2) {
    shrink(caption);
    runs.push_back({caption, (W - canvas->TextWidth(caption)) / 2, (H - LineHeight(canvas)) / 2, size});
    return runs;
  }
  for (int i = 0; i < 2; ++i) {
    const std::string line = GetLine(caption, i + 1);
    shrink(line);
    runs.push_back({line, (W - canvas->TextWidth(line)) / 2,
                    ((H / 2) - LineHeight(canvas)) / 2 + (H * i) / 2, size});
  }
  return runs;
}

std::vector<TKaTextRun> TKaLabelInfo::NoteRuns(TCanvas* canvas, const std::string& caption, int W) {
  constexpr int kSize = 7;
  canvas->GetFont()->SetSize(kSize);
  const int lineHeight = LineHeight(canvas);
  std::vector<TKaTextRun> runs;
  std::string rest = caption;
  int y = 3;
  // Each pass trims leading spaces, then drops trailing words until the line fits in W - 10; if W
  // fits "alpha beta" but not "alpha beta gamma", the first run is "alpha beta" and rest becomes
  // "gamma".
  while (!rest.empty()) {
    rest.erase(0, rest.find_first_not_of(' '));
    std::string line = rest;
    while (canvas->TextWidth(line) > W - 10) {
      const std::size_t space = line.rfind(' ');
      if (space == std::string::npos) break;  // one word wider than the note: drawn whole
      line.erase(space);
    }
    runs.push_back({line, 6, y, kSize});
    y += lineHeight;
    // A line can be empty only when rest held nothing but spaces, which the trim has already
    // cleared, so the loop ends after that one empty run.
    if (line.empty()) break;
    rest.erase(0, line.size() + 1);  // the line and the one separator after it
  }
  return runs;
}

void TKaLabelInfo::DrawLamp(TCanvas* canvas, bool atRight) {
  const int W = GetWidth(), H = GetHeight();
  // The square is 4 pixels less than a line of the current font, centred vertically and 5 pixels
  // in from the chosen side: with a line height of 16 and H 30, s is 12 and it spans y 9 to 21.
  const int s = LineHeight(canvas) - 4;
  const int x = atRight ? W - 5 - s : 5;
  canvas->GetBrush()->SetColor(lightColor_);
  canvas->GetPen()->SetColor(clBlack);
  canvas->Rectangle(x, (H - s) / 2, x + s, (H + s) / 2);
}

void TKaLabelInfo::Paint() {
  if (GetWidth() == 0 || GetHeight() == 0) return;
  switch (labelType_) {
    case 0: PaintType0(); break;
    case 1: PaintType1(); break;
    case 2: PaintType2(); break;
    case 3: PaintType3(); break;
    case 4: PaintType4(); break;
    default: break;  // only the background
  }
}

void TKaLabelInfo::PaintType0() {
  TCanvas* canvas = GetCanvas();
  const int W = GetWidth(), H = GetHeight();
  const int margin = light_ ? 15 : 5;
  GradientRows(canvas, clWindow, clInfoBk, W, H);
  SetCaptionFont(canvas, clInfoText, 10, TFontStyles{fsBold});
  canvas->GetBrush()->SetColor(clInfoBk);
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetPen()->SetColor(clBtnShadow);
  canvas->RoundRect(0, 0, W, H, 5, 5);
  canvas->GetPen()->SetColor(clBtnFace);
  canvas->RoundRect(1, 1, W - 1, H - 1, 3, 3);
  DrawRuns(canvas, CenteredRuns(canvas, caption_, W, H, margin));
  // The caption stays centred over the full width; the lamp only made it shrink sooner.
  if (light_) DrawLamp(canvas, false);
}

void TKaLabelInfo::PaintType1() {
  TCanvas* canvas = GetCanvas();
  const int W = GetWidth(), H = GetHeight();
  SetCaptionFont(canvas, clInactiveCaptionText, 9, TFontStyles{fsBold});
  // One vertical line per column from x 1 to W - 1, shaded left to right; LineTo stops short of H
  // - 1, so rows 1 to H - 2 are covered.
  for (int x = 1; x <= W - 1; ++x) {
    canvas->GetPen()->SetColor(GradientColor(clInactiveCaption, clGradientInactiveCaption, W, x));
    canvas->MoveTo(x, 1);
    canvas->LineTo(x, H - 1);
  }
  canvas->GetPen()->SetColor(clInactiveBorder);
  canvas->MoveTo(0, 0);
  canvas->LineTo(W - 1, 0);
  canvas->LineTo(W - 1, H - 1);
  canvas->LineTo(0, H - 1);
  canvas->LineTo(0, 0);
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->TextOut(7, (H - LineHeight(canvas)) / 2, caption_);
  if (light_) DrawLamp(canvas, true);
}

void TKaLabelInfo::PaintType2() {
  TCanvas* canvas = GetCanvas();
  const int W = GetWidth(), H = GetHeight();
  SetCaptionFont(canvas, clCaptionText, 10, TFontStyles{fsBold});
  GradientRows(canvas, clActiveCaption, clGradientActiveCaption, W, H);
  canvas->GetBrush()->SetStyle(bsClear);
  // The outer outline mixes black at weight 1 with the control's colour at weight 5, a softer edge
  // around the black inner outline.
  canvas->GetPen()->SetColor(BlendColor(clBlack, 1, GetColor(), 5));
  canvas->RoundRect(0, 0, W, H, 9, 9);
  canvas->GetPen()->SetColor(clBlack);
  canvas->RoundRect(1, 1, W - 1, H - 1, 7, 7);
  canvas->TextOut(7, (H - LineHeight(canvas)) / 2 - 1, caption_);
  if (light_) DrawLamp(canvas, true);
}

void TKaLabelInfo::PaintType4() {
  TCanvas* canvas = GetCanvas();
  const int W = GetWidth(), H = GetHeight();
  SetCaptionFont(canvas, clInfoText, 7, TFontStyles{});
  canvas->GetBrush()->SetColor(clInfoBk);
  canvas->GetPen()->SetColor(clBtnShadow);
  canvas->RoundRect(1, 1, W - 1, H - 1, 10, 30);
  canvas->GetBrush()->SetStyle(bsClear);
  // No lamp in a note; lines past the bottom edge fall outside the control.
  DrawRuns(canvas, NoteRuns(canvas, caption_, W));
}

namespace Kalabelinfo {
void Register() { RegisterComponents(KaPalettePage, {TKaLabelInfo::StaticClass()}); }
}  // namespace Kalabelinfo
