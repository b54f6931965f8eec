/*
 * Tests how the ExtCtrls controls lay out and paint by rendering a control to a bitmap and reading
 * single pixels. Pixel reads one canvas pixel. Rgb turns a system colour such as clBtnFace into
 * the RGB value a bitmap holds, so expected system colours go through Rgb while plain colours such
 * as clRed compare directly. The panel tests check the bevel and border bands and how they shrink
 * the client area, a descendant checks mouse coordinates, and the Shape and Image tests compare
 * each drawing option with the expected pixels and destination rectangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Testing.h"

namespace {

TColor Pixel(const std::unique_ptr<TBitmap>& shot, int x, int y) {
  return shot->GetCanvas()->GetPixel(x, y);
}

TColor Rgb(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }

TEST(Panel, PaintsBevelsAndBorderAndAlignsChildrenInside) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 50, 30);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  auto* child = new TPanel(&form);
  child->SetParent(panel);
  child->SetAlign(alClient);
  child->SetBevelOuter(bvNone);
  child->SetColor(clRed);
  // Outer bevel 2 + border 3 + inner bevel 2.
  EXPECT_EQ(child->GetBoundsRect(), Rect(7, 7, 43, 23));

  auto shot = vcl::testing::Render(panel);
  // Unset, the outer bevel is raised: highlight on the top and left, shadow on the bottom and
  // right, each BevelWidth 2 pixels wide.
  EXPECT_EQ(Pixel(shot, 0, 0), Rgb(clBtnHighlight));   // raised outer bevel
  EXPECT_EQ(Pixel(shot, 1, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(shot, 49, 29), Rgb(clBtnShadow));
  EXPECT_EQ(Pixel(shot, 48, 10), Rgb(clBtnShadow));
  // x 2..4 is the 3-pixel border band and x 5..6 the lowered inner bevel with reversed colours, so
  // the child starts at 7.
  EXPECT_EQ(Pixel(shot, 3, 10), Rgb(clBtnFace));       // border band
  EXPECT_EQ(Pixel(shot, 5, 10), Rgb(clBtnShadow));     // lowered inner bevel
  EXPECT_EQ(Pixel(shot, 44, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(shot, 7, 7), clRed);

  // A window frame moves the client area inward.
  panel->SetBorderStyle(bsSingle);
  // The frame takes 2 pixels a side: 50 - 4 = 46 wide and 30 - 4 = 26 high, which leaves the child
  // 7..39 by 7..19 in client coordinates.
  EXPECT_EQ(panel->GetClientWidth(), 46);
  EXPECT_EQ(child->GetBoundsRect(), Rect(7, 7, 39, 19));
  shot = vcl::testing::Render(panel);
  EXPECT_EQ(Pixel(shot, 0, 10), Rgb(clBtnShadow));
  EXPECT_EQ(Pixel(shot, 1, 10), Rgb(cl3DDkShadow));
  EXPECT_EQ(Pixel(shot, 2, 10), Rgb(clBtnHighlight));  // the outer bevel, inside the frame
  // The render includes the frame, so the child's corner moves from 7,7 to 9,9.
  EXPECT_EQ(Pixel(shot, 9, 9), clRed);
  panel->SetCtl3D(false);
  // Without Ctl3D the frame is one clWindowFrame pixel a side, so the client width is 50 - 2 = 48.
  EXPECT_EQ(panel->GetClientWidth(), 48);
  shot = vcl::testing::Render(panel);
  EXPECT_EQ(Pixel(shot, 0, 10), Rgb(clWindowFrame));
  EXPECT_EQ(Pixel(shot, 1, 10), Rgb(clBtnHighlight));
}

// A descendant that takes the mouse itself, as a splitter does.
class TDragBar : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;
  // Filled by the overridden mouse hooks, which do not call the inherited ones.
  std::vector<std::string> log;

 protected:
  void MouseDown(TMouseButton, TShiftState, int X, int Y) override {
    log.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
  }
  void MouseMove(TShiftState, int X, int Y) override {
    log.push_back("move " + std::to_string(X) + "," + std::to_string(Y));
  }
  void MouseUp(TMouseButton, TShiftState, int X, int Y) override {
    log.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
  }
};

TEST(Panel, DescendantsGetMousePositionsInClientCoordinates) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* bar = new TDragBar(&form);
  bar->SetParent(&form);
  bar->SetBounds(10, 10, 100, 40);
  bar->SetBorderStyle(bsSingle);
  bar->SetBorderWidth(4);
  vcl::testing::ShowAndActivate(&form);
  vcl::testing::MouseDown(bar, 2, 3);
  vcl::testing::MouseMove(bar, 30, 3);
  vcl::testing::MouseUp(bar, 30, 3);
  vcl::testing::ProcessEvents();
  // The hooks receive the very numbers passed to the helpers, so neither the frame nor BorderWidth
  // shifts mouse positions.
  EXPECT_EQ(bar->log, (std::vector<std::string>{"down 2,3", "move 30,3", "up 30,3"}));
  form.Hide();
}

TEST(Shape, CoversTheControlLikeTheCanvas) {
  struct Case {
    TShapeType shape;
    int penWidth;
    std::vector<std::pair<TPoint, TColor>> pixels;
  };
  const TColor bg = clWhite;  // what Render shows around a windowless control
  // With pen width 3 the outline covers the three outer pixels, so the fill begins at 3,3.
  const std::vector<Case> cases = {
      {stRectangle, 1, {{{0, 0}, clBlack}, {{39, 19}, clBlack}, {{1, 1}, clRed}, {{38, 18}, clRed}}},
      {stRectangle, 3, {{{2, 2}, clBlack}, {{37, 17}, clBlack}, {{3, 3}, clRed}, {{39, 19}, clBlack}}},
      // The square is centred on the shorter side: x 10..29.
      {stSquare, 1, {{{9, 10}, bg}, {{10, 10}, clBlack}, {{29, 0}, clBlack}, {{30, 10}, bg}, {{19, 10}, clRed}}},
      {stEllipse, 1, {{{0, 0}, bg}, {{39, 19}, bg}, {{0, 10}, clBlack}, {{20, 0}, clBlack}, {{20, 10}, clRed}}},
      {stCircle, 1, {{{10, 0}, bg}, {{20, 0}, clBlack}, {{9, 10}, bg}, {{10, 10}, clBlack}, {{20, 10}, clRed}}},
      // Corners a quarter of the shorter side.
      {stRoundRect, 1, {{{0, 0}, bg}, {{20, 0}, clBlack}, {{0, 10}, clBlack}, {{20, 10}, clRed}}},
  };
  TForm form(nullptr);
  auto* shape = new TShape(&form);
  shape->SetParent(&form);
  shape->SetBounds(0, 0, 40, 20);
  shape->GetBrush()->SetColor(clRed);
  // The one control is reused for every case, so each case sets both the shape and the pen width.
  for (const Case& c : cases) {
    shape->SetShape(c.shape);
    shape->GetPen()->SetWidth(c.penWidth);
    auto shot = vcl::testing::Render(shape);
    for (const auto& [pt, colour] : c.pixels)
      EXPECT_EQ(Pixel(shot, pt.X, pt.Y), colour)
          << EnumTypeInfo(static_cast<TShapeType*>(nullptr)).Name(c.shape) << " pen " << c.penWidth
          << " at " << pt.X << "," << pt.Y;
  }
  // A clear pen leaves the last column and row to the background, as the canvas does.
  shape->SetShape(stRectangle);
  shape->GetPen()->SetStyle(psClear);
  auto shot = vcl::testing::Render(shape);
  EXPECT_EQ(Pixel(shot, 0, 0), clRed);
  EXPECT_EQ(Pixel(shot, 38, 18), clRed);
  EXPECT_EQ(Pixel(shot, 39, 19), bg);
}

// The picture goes through WriteComponent into the text as binary Data and comes back with
// ReadRootComponent into a new form.
TEST(Image, ShowsThePictureOfItsFormFileWhereItsOptionsSay) {
  TBitmap bmp;
  bmp.SetSize(20, 10);
  bmp.GetCanvas()->GetBrush()->SetColor(clBlue);
  bmp.GetCanvas()->FillRect(Rect(0, 0, 20, 10));
  bmp.GetCanvas()->SetPixel(19, 9, clLime);
  std::string text;
  {
    TForm form(nullptr);
    form.SetName("Pics");
    auto* image = new TImage(&form);
    image->SetParent(&form);
    image->SetName("Img");
    image->SetBounds(0, 0, 40, 40);
    image->GetPicture()->SetGraphic(&bmp);
    image->SetCenter(true);
    // Written inside the scope, so the first form and its image are freed before the text is read.
    text = vcl::WriteComponent(&form);
  }
  EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
  EXPECT_NE(text.find("Center = True"), std::string::npos);

  TForm form(nullptr);
  vcl::ReadRootComponent(&form, text);
  auto* image = dynamic_cast<TImage*>(form.FindComponent("Img"));
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->GetPicture()->GetWidth(), 20);
  auto shot = vcl::testing::Render(image);
  EXPECT_EQ(Pixel(shot, 10, 15), clBlue);  // centred: 10..29 x 15..24
  EXPECT_EQ(Pixel(shot, 29, 24), clLime);
  EXPECT_EQ(Pixel(shot, 9, 15), clWhite);

  struct Case {
    bool center, stretch, proportional;
    int pictureWidth;
    TRect dest;
  };
  // Proportional alone fits the picture without enlarging it. With Stretch it scales by the
  // smaller factor, 40/20 = 2 against 40/10 = 4, giving 40 by 20. An 80-wide picture shrinks by
  // 40/80 to 40 by 5. Center moves the result to the middle, rows 10..30.
  const Case cases[] = {
      {false, false, false, 20, Rect(0, 0, 20, 10)},
      {false, true, false, 20, Rect(0, 0, 40, 40)},
      {false, false, true, 20, Rect(0, 0, 20, 10)},   // fits: not enlarged
      {false, true, true, 20, Rect(0, 0, 40, 20)},    // enlarged keeping its proportions
      {true, true, true, 20, Rect(0, 10, 40, 30)},
      {false, false, true, 80, Rect(0, 0, 40, 5)},    // too wide: shrunk
  };
  for (const Case& c : cases) {
    // Only the width changes; the height stays 10.
    bmp.SetWidth(c.pictureWidth);
    image->GetPicture()->SetGraphic(&bmp);
    image->SetCenter(c.center);
    image->SetStretch(c.stretch);
    image->SetProportional(c.proportional);
    EXPECT_EQ(image->DestRect(), c.dest) << c.center << c.stretch << c.proportional << c.pictureWidth;
  }
  image->SetAutoSize(true);
  // AutoSize sizes the image to the last picture set, 80 by 10.
  EXPECT_EQ(image->GetWidth(), 80);
  EXPECT_EQ(image->GetHeight(), 10);
}

}  // namespace
