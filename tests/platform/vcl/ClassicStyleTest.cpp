// The framework's look: stock widgets and the controls the layer paints itself share one classic
// look, one focus indication, one way of drawing text, and drop-down lists scroll.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Render;

TColor Rgb(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }
const TColor kHi = Rgb(clBtnHighlight), kLight = Rgb(cl3DLight), kSh = Rgb(clBtnShadow),
             kDk = Rgb(cl3DDkShadow), kFace = Rgb(clBtnFace), kWindow = Rgb(clWindow);

class ClassicStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 320, 240);
  }
  template <class T>
  T* Add(int w, int h) {
    auto* c = new T(form.get());
    c->SetParent(form.get());
    c->SetBounds(10, 10, w, h);
    return c;
  }
  TComboBox* Combo(TComboBoxStyle style) {
    auto* c = Add<TComboBox>(80, 21);
    c->SetStyle(style);
    return c;
  }
  std::unique_ptr<TForm> form;
};

// The pixels from the left edge and from the right edge inward, a third down: a sunken client
// edge (shadow, dark shadow | highlight, light) or a raised face (highlight, light | dark shadow,
// shadow), the same whether Qt's widget or the layer draws it.
TEST_F(ClassicStyle, StockAndSelfPaintedControlsShareTheEdgesAndColours) {
  const std::vector<TColor> sunkenLeft{kSh, kDk, kWindow}, raisedLeft{kHi, kLight, kFace},
      raisedRight{kDk, kSh, kFace};
  struct Case {
    const char* name;
    std::function<TControl*()> make;
    std::vector<TColor> left, right;
  };
  const std::vector<Case> cases = {
      {"edit", [&] { return Add<TEdit>(80, 21); }, sunkenLeft, {kHi, kLight, kWindow}},
      {"memo", [&] { return Add<TMemo>(80, 40); }, sunkenLeft, {kHi, kLight, kWindow}},
      // The drop-down button is a raised face inside the field's sunken edge.
      {"pick-only combo box", [&] { return Combo(csDropDownList); }, sunkenLeft, {kHi, kLight, kDk, kSh, kFace}},
      {"owner-drawn combo box", [&] { return Combo(csOwnerDrawFixed); }, sunkenLeft, {kHi, kLight, kDk, kSh, kFace}},
      {"button", [&] { return Add<TButton>(75, 25); }, raisedLeft, raisedRight},
      {"glyph button", [&] { return Add<TBitBtn>(75, 25); }, raisedLeft, raisedRight},
      {"speed button", [&] { return Add<TSpeedButton>(23, 22); }, raisedLeft, raisedRight},
      {"up-down", [&] { return Add<TUpDown>(17, 25); }, raisedLeft, raisedRight},
      {"framed panel",
       [&] {
         auto* p = Add<TPanel>(80, 40);
         p->SetBorderStyle(bsSingle);
         p->SetBevelOuter(bvNone);
         p->SetColor(clWindow);
         return p;
       },
       sunkenLeft, {kHi, kLight, kWindow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TControl* control = c.make();
    auto shot = Render(control);
    const int w = control->GetWidth(), y = control->GetHeight() / 3;
    for (std::size_t i = 0; i < c.left.size(); ++i)
      EXPECT_EQ(shot->GetCanvas()->GetPixel(static_cast<int>(i), y), c.left[i]) << "left " << i;
    for (std::size_t i = 0; i < c.right.size(); ++i)
      EXPECT_EQ(shot->GetCanvas()->GetPixel(w - 1 - static_cast<int>(i), y), c.right[i]) << "right " << i;
    delete control;
  }
}

// A check box's box is sunken with the field's colour inside and the tick in the text colour.
TEST_F(ClassicStyle, CheckBoxesShowASunkenBoxWithATick) {
  auto* box = Add<TCheckBox>(97, 17);
  box->SetCaption("Loop");
  auto unchecked = Render(box);
  box->SetChecked(true);
  auto checked = Render(box);
  int top = -1;
  for (int y = 0; y < 17 && top < 0; ++y)
    if (unchecked->GetCanvas()->GetPixel(1, y) == kSh) top = y;
  ASSERT_GE(top, 0);
  EXPECT_EQ(unchecked->GetCanvas()->GetPixel(1, top + 1), kDk);
  EXPECT_EQ(unchecked->GetCanvas()->GetPixel(12, top + 12), kHi);
  EXPECT_EQ(unchecked->GetCanvas()->GetPixel(11, top + 11), kLight);
  int tick = 0;
  for (int y = top + 2; y < top + 11; ++y)
    for (int x = 2; x < 11; ++x) {
      EXPECT_EQ(unchecked->GetCanvas()->GetPixel(x, y), kWindow) << x << "," << y;
      if (checked->GetCanvas()->GetPixel(x, y) == Rgb(clWindowText)) ++tick;
    }
  EXPECT_GE(tick, 15);
}

// The keyboard focus shows as the same dotted rectangle on a stock push button and on the glyph
// button the pack's buttons derive from; a button without the focus shows none.
TEST_F(ClassicStyle, ButtonsShowTheFocusAsOneDottedRectangle) {
  auto* plain = Add<TButton>(75, 25);
  auto* glyph = Add<TBitBtn>(75, 25);
  glyph->SetTop(50);
  for (TButton* b : std::vector<TButton*>{plain, glyph}) b->SetCaption("OK");
  vcl::testing::ShowAndActivate(form.get());
  auto dots = [](TBitmap* shot) {
    std::string row;
    for (int x = 3; x < 72; ++x) row += shot->GetCanvas()->GetPixel(x, 4) == kFace ? '.' : 'o';
    return row;
  };
  ASSERT_TRUE(vcl::testing::Focus(plain));
  const std::string focused = dots(Render(plain).get());
  EXPECT_EQ(dots(Render(glyph).get()), std::string(69, '.'));
  ASSERT_TRUE(vcl::testing::Focus(glyph));
  EXPECT_EQ(dots(Render(glyph).get()), focused);
  EXPECT_EQ(dots(Render(plain).get()), std::string(69, '.'));
  // Every other pixel from the rectangle's corner at (4, 4).
  EXPECT_EQ(focused.substr(0, 6), ".o.o.o");
}

// Nothing of the look changes under the mouse: passing over a button, a combo box and a check box
// repaints none of them.
TEST_F(ClassicStyle, TheMousePassingOverRepaintsNothing) {
  auto* button = Add<TButton>(75, 25);
  auto* combo = Combo(csDropDownList);
  combo->SetTop(50);
  auto* box = Add<TCheckBox>(97, 17);
  box->SetTop(90);
  vcl::testing::ShowAndActivate(form.get());
  vcl::testing::ProcessEvents(50);
  vcl::testing::PaintCounter paints({button, combo, box});
  for (TControl* c : std::vector<TControl*>{button, combo, box, button}) {
    vcl::testing::MouseMove(c, 4, 4);
    vcl::testing::MouseMove(c, 12, 8);
    vcl::testing::ProcessEvents(20);
  }
  EXPECT_EQ(paints.Total(), 0);
}

// A drop-down list shows DropDownCount items and a scroll bar (its arrow buttons raised at the
// list's right edge) whenever it holds more items than that.
TEST_F(ClassicStyle, DropDownListsScrollWhenTheyHoldMoreThanTheyShow) {
  struct Case {
    int items;
    bool scrolls;
  };
  for (const Case& c : {Case{3, false}, Case{8, false}, Case{9, true}, Case{25, true}}) {
    SCOPED_TRACE(c.items);
    auto* combo = Add<TComboBox>(120, 21);
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(15);
    for (int i = 0; i < c.items; ++i) combo->GetItems()->Add("Com " + std::to_string(i));
    vcl::testing::ShowAndActivate(form.get());
    auto list = vcl::testing::RenderDropDown(combo);
    const int w = list->GetWidth(), h = list->GetHeight();
    EXPECT_EQ(h, std::min(c.items, 8) * 15 + 2);  // a one-pixel frame around the items
    TCanvas* px = list->GetCanvas();
    // The up arrow's face at the top right, the down arrow's at the bottom right.
    const int left = w - 1 - 16;
    EXPECT_EQ(px->GetPixel(left, 1) == kHi && px->GetPixel(w - 2, h - 2) == kDk, c.scrolls);
    EXPECT_EQ(px->GetPixel(w - 2, h / 2) == kWindow, !c.scrolls);
    combo->SetDroppedDown(false);
    delete combo;
  }
}

// Stock controls draw their text as the canvas does: the same caption in the same font and
// colours gives the same pixels in an edit (Qt's) and in a label (the layer's).
TEST_F(ClassicStyle, StockControlsDrawTextAsTheCanvasDoes) {
  auto* edit = Add<TEdit>(200, 21);
  auto* label = Add<TLabel>(200, 17);
  label->SetTop(40);
  label->SetColor(clWindow);
  for (TControl* c : std::vector<TControl*>{edit, label}) c->SetText("Aucun Number : 12 Luminosity");
  // The ink of each: the box around its black pixels, as rows of '#' and '.'.
  auto ink = [](TBitmap* shot, int fromX, int fromY) {
    int l = shot->GetWidth(), t = shot->GetHeight(), r = -1, b = -1;
    for (int y = fromY; y < shot->GetHeight() - fromY; ++y)
      for (int x = fromX; x < shot->GetWidth() - fromX; ++x)
        if (shot->GetCanvas()->GetPixel(x, y) == clBlack) {
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    std::string rows;
    for (int y = t; y <= b; ++y, rows += '\n')
      for (int x = l; x <= r; ++x) rows += shot->GetCanvas()->GetPixel(x, y) == clBlack ? '#' : '.';
    return rows;
  };
  const std::string fromLabel = ink(Render(label).get(), 0, 0);
  ASSERT_GT(fromLabel.size(), 100u);
  EXPECT_EQ(ink(Render(edit).get(), 3, 3), fromLabel);  // inside the edit's frame
}

}  // namespace
