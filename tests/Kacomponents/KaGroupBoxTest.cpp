/*
 * Renders a TKaGroupBox subclass on an aqua form and checks its pixels: the standard rounded
 * panel, the gap a caption cuts in its top edge, the static colour helpers, DrawHorzLine's shading
 * and two alternative paint styles. TStyledBox chooses what Paint draws through its public style
 * field, which a test sets before taking a shot. Row turns one pixel row of a shot into a string
 * of colour classes, so a whole edge can be compared at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Kacomponents/KaGroupBox.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::Render;

// Paints one of the styles, or a test of DrawHorzLine.
class TStyledBox : public TKaGroupBox {
 public:
  using TKaGroupBox::TKaGroupBox;
  // Set before Shot; Standard keeps the base painting, the others call the protected painters
  // directly.
  enum Style { Standard, Test1, Test2, Gradient } style = Standard;

 protected:
  void Paint() override {
    switch (style) {
      case Standard: TKaGroupBox::Paint(); break;
      case Test1: PaintTest1(); break;
      case Test2: PaintTest2(); break;
      case Gradient:
        // With a one-pixel pen the line covers row 2 alone, which the gradient test relies on when
        // it finds row 1 still aqua.
        GetCanvas()->GetPen()->SetWidth(1);
        DrawHorzLine(0, RGBToColor(0, 0, 0), 4, RGBToColor(255, 101, 7), 2);
        break;
    }
  }
};

class KaGroupBoxTest : public ::testing::Test {
 protected:
  static constexpr int W = 120, H = 60;
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    // The box keeps ParentColor, so aqua is also its own background; Row classifies that colour as
    // '.'.
    form->SetColor(clAqua);
    box = new TStyledBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 10, W, H);
    vcl::testing::ShowAndActivate(form.get());
  }
  std::unique_ptr<TBitmap> Shot() { return Render(box); }
  // The pixel classes of row y from x0 to x1 - 1: '.' background, '#' outline, 'o' panel,
  // '?' anything else.
  static std::string Row(TBitmap* shot, int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x < x1; ++x) {
      TColor c = shot->GetCanvas()->GetPixel(x, y);
      // System colours go through RGBColor because a shot holds resolved RGB values, not the
      // symbolic clBtnShadow or clBtnFace.
      s += c == clAqua ? '.' : c == RGBColor(clBtnShadow) ? '#' : c == RGBColor(clBtnFace) ? 'o' : '?';
    }
    return s;
  }
  // The caption padded with a space on each side, measured in the box's font; the caption gap ends
  // at x 18 plus this width.
  int CaptionWidth(const std::string& caption) const {
    TCanvas measure;
    measure.SetFont(box->GetFont());
    return measure.TextWidth(" " + caption + " ");
  }

  std::unique_ptr<TForm> form;
  TStyledBox* box = nullptr;
};

TEST_F(KaGroupBoxTest, ConstructionDefaults) {
  EXPECT_TRUE(box->GetParentColor());
  EXPECT_EQ(box->GetColor(), clAqua);
  EXPECT_FALSE(box->GetParentFont());
  EXPECT_FALSE(box->GetAutoLoadMessage());
  EXPECT_FALSE(box->GetTabStop());
}

TEST_F(KaGroupBoxTest, StandardStyleIsARoundedPanelInsetInTheParentsColour) {
  auto shot = Shot();
  // Empty caption: the panel alone, its top edge unbroken, nothing above it.
  EXPECT_EQ(Row(shot.get(), 3, 0, W), std::string(W, '.'));
  const std::string top = Row(shot.get(), 7, 0, W);
  EXPECT_EQ(top.substr(0, 9), ".........") << top;  // the side strip and the cut corner
  EXPECT_EQ(top.substr(14, W - 28), std::string(W - 28, '#')) << top;
  const std::string middle = Row(shot.get(), 30, 0, W);
  // With W = 120: 8 background pixels, outline at x 8, 102 panel pixels, outline at x 111, then 8
  // background pixels.
  EXPECT_EQ(middle, std::string(8, '.') + "#" + std::string(W - 18, 'o') + "#" + std::string(8, '.'));
  const std::string bottom = Row(shot.get(), H - 1, 0, W);
  EXPECT_EQ(bottom.substr(0, 10), "..........") << bottom;
  EXPECT_EQ(bottom.substr(20, W - 40), std::string(W - 40, '#')) << bottom;
  EXPECT_EQ(Row(shot.get(), H - 2, 9, 12), "#oo");  // the lower-left curve
}

TEST_F(KaGroupBoxTest, TheCaptionSitsInAGapOfTheTopEdge) {
  box->SetCaption("Ab");
  auto shot = Shot();
  // The gap begins right after the outline's run at x 14 to 17, so its right end is 18 plus the
  // padded caption width.
  const int end = 18 + CaptionWidth("Ab");
  const std::string top = Row(shot.get(), 7, 0, W);
  EXPECT_EQ(top.substr(14, 4), "####") << top;
  EXPECT_EQ(top[18], 'o') << top;  // the leading space's cell
  EXPECT_EQ(top.substr(static_cast<std::size_t>(end), 10), "##########") << top;
  EXPECT_EQ(Row(shot.get(), 1, 18, 19), "o");
  EXPECT_EQ(Row(shot.get(), 1, 0, 18), std::string(18, '.'));
  EXPECT_EQ(Row(shot.get(), 1, end, W), std::string(static_cast<std::size_t>(W - end), '.'));
  // Some pixel in rows 0 to 13 within the gap must be in the title colour; glyph shapes themselves
  // are not compared.
  bool text = false;
  for (int y = 0; y < 14; ++y)
    for (int x = 18; x < end; ++x) text = text || shot->GetCanvas()->GetPixel(x, y) == RGBColor(clActiveCaption);
  EXPECT_TRUE(text);
}

TEST(KaGroupBox, ColourOperations) {
  // 197121 is 1 + 2 * 256 + 3 * 65536: red in the low byte, blue in the third.
  EXPECT_EQ(TKaGroupBox::RGBToColor(1, 2, 3), 197121);
  int r = 0, g = 0, b = 0;
  TKaGroupBox::GetColor(TKaGroupBox::RGBToColor(1, 2, 3), r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{1, 2, 3}));
  TKaGroupBox::GetColor(clBtnFace, r, g, b);  // system colours resolved
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{236, 233, 216}));
}

TEST_F(KaGroupBoxTest, DrawHorzLineShadesAllButTheLastPixel) {
  box->style = TStyledBox::Gradient;
  auto shot = Shot();
  TCanvas* c = shot->GetCanvas();
  // t = 1/4, 2/4, 3/4 of (255, 101, 7), truncated.
  EXPECT_EQ(c->GetPixel(0, 2), RGB(63, 25, 1));
  EXPECT_EQ(c->GetPixel(1, 2), RGB(127, 50, 3));
  EXPECT_EQ(c->GetPixel(2, 2), RGB(191, 75, 5));
  EXPECT_EQ(c->GetPixel(3, 2), clAqua);
  EXPECT_EQ(c->GetPixel(0, 1), clAqua);
}

TEST_F(KaGroupBoxTest, AlternativeStyles) {
  box->SetCaption("Ab");
  box->style = TStyledBox::Test2;
  auto shot = Shot();
  TCanvas* c = shot->GetCanvas();
  // At row 30, Test2 shows teal at x 1 and black at x 2, and leaves the middle unpainted.
  EXPECT_EQ(c->GetPixel(1, 30), clTeal);
  EXPECT_EQ(c->GetPixel(2, 30), clBlack);
  EXPECT_EQ(c->GetPixel(W / 2, 30), clAqua);  // clear brush
  // The caption cell, in the control's colour, hides the outer outline.
  EXPECT_EQ(c->GetPixel(12, 7), clAqua);
  EXPECT_EQ(c->GetPixel(10 + CaptionWidth("Ab") + 2, 7), clTeal);

  box->SetCaption("");
  box->style = TStyledBox::Test1;
  shot = Shot();
  c = shot->GetCanvas();
  // "    " on clActiveCaption even with no caption.
  EXPECT_EQ(c->GetPixel(11, 2), RGBColor(clActiveCaption));
  EXPECT_EQ(c->GetPixel(1, 30), RGBColor(clActiveCaption));
  EXPECT_EQ(c->GetPixel(W - 2, 30), RGBColor(clGradientActiveCaption));
}

}  // namespace
