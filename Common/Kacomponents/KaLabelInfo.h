#pragma once
// TKaLabelInfo: a self-painted information panel. Its Caption (a field of its own, not the window
// text) is drawn in one of five styles chosen by LabelType:
//   0 and 3  an info box: window-to-info gradient, rounded frame, caption centred and shrunk to fit
//            (down to 4 points), a second CR LF line centred in the lower half;
//   1        an inactive title bar: left-to-right gradient, caption at the left;
//   2        an active title bar with a dark double rounded frame, caption at the left;
//   4        a note: rounded info-coloured box, caption wrapped at spaces.
// Light adds a LightColor square beside the caption (not in the note style). The published Font
// does not change the drawing: each style sets its own. Setters repaint only on a changed value.
#include <string>
#include <vector>

#include "Common/Kacomponents/KaLines.h"
#include "platform/vcl/Controls.h"

// A piece of caption text as a style places it: at (X, Y), in a font of Size points.
struct TKaTextRun {
  std::string Text;
  int X = 0;
  int Y = 0;
  int Size = 0;
  bool operator==(const TKaTextRun&) const = default;
};

class TKaLabelInfo : public TCustomControl {
  VCL_CLASS(TKaLabelInfo, TCustomControl)
 public:
  explicit TKaLabelInfo(TComponent* AOwner);

  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& v);
  int GetLabelType() const { return labelType_; }
  void SetLabelType(int v);
  bool GetLight() const { return light_; }
  void SetLight(bool v);
  TColor GetLightColor() const { return lightColor_; }
  void SetLightColor(TColor v);
  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

  // The pack's line cutting (KaLines.h).
  static std::string Cut(const std::string& s, int n) { return Kalines::Cut(s, n); }
  static int CountLines(const std::string& s) { return Kalines::CountLines(s); }
  static std::string GetLine(const std::string& s, int n) { return Kalines::GetLine(s, n); }

  // The colour at position p of a gradient from a to b over `extent`: per channel
  // (p * b) div extent + ((extent - p) * a) div extent, system colours resolved.
  static TColor GradientColor(TColor a, TColor b, int extent, int p);
  // Per channel (c1 * w1 + c2 * w2) div (w1 + w2).
  static TColor BlendColor(TColor c1, int w1, TColor c2, int w2);

  // Where the styles put the caption in a W x H control, measured in the canvas's font (its face
  // and style; the size is the layout's). Styles 0 and 3: one line, or the first two CR LF lines
  // each in its half, centred, shrunk a point at a time from 10 while wider than W - margin.
  static std::vector<TKaTextRun> CenteredRuns(TCanvas* canvas, const std::string& caption, int W,
                                              int H, int margin);
  // Style 4: lines from (6, 3) down, each as many words as fit in W - 10 (a longer word whole).
  static std::vector<TKaTextRun> NoteRuns(TCanvas* canvas, const std::string& caption, int W);

  // While painting: the styles.
  void PaintType0();
  void PaintType1();
  void PaintType2();
  void PaintType3() { PaintType0(); }
  void PaintType4();

 protected:
  void Paint() override;

 private:
  // The lamp: a square 5 pixels from the left or right edge, centred vertically, sized from the
  // canvas's current font.
  void DrawLamp(TCanvas* canvas, bool atRight);

  std::string caption_;
  int labelType_ = 0;
  bool light_ = false;
  TColor lightColor_ = clRed;
  bool autoLoadMessage_ = false;
};

namespace Kalabelinfo {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kalabelinfo
