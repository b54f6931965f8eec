#pragma once
// TKaGroupBox: the pack's group box. Its Paint replaces the framework's frame: a clBtnFace panel
// with a clBtnShadow outline and rounded corners, inset 8 pixels at the sides and 7 at the top,
// with " Caption " set into its top edge in clActiveCaption. Outside the panel the parent's colour
// shows (ParentColor). Two alternative styles and their colour operations are public; the
// standard Paint does not use them.
#include "platform/vcl/StdCtrls.h"

class TKaGroupBox : public TCustomGroupBox {
  VCL_CLASS(TKaGroupBox, TCustomGroupBox)
 public:
  explicit TKaGroupBox(TComponent* AOwner);

  bool GetAutoLoadMessage() const { return autoLoadMessage_; }
  void SetAutoLoadMessage(bool v) { autoLoadMessage_ = v; }

  // The red, green and blue values of a colour, system colours resolved.
  static void GetColor(TColor color, int& red, int& green, int& blue);
  using TControl::GetColor;
  // red + green * 256 + blue * 65536.
  static TColor RGBToColor(int red, int green, int blue);
  // While painting: a horizontal line at y from x1 towards x2 (x2 - 1 left out), its colour
  // running from c1 to c2; drawn with the canvas pen's width.
  void DrawHorzLine(int x1, TColor c1, int x2, TColor c2, int y);
  // While painting: alternative styles (title-coloured bars; a double outline).
  void PaintTest1();
  void PaintTest2();

 protected:
  void Paint() override;

 private:
  bool autoLoadMessage_ = false;
};

namespace Kagroupbox {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kagroupbox
