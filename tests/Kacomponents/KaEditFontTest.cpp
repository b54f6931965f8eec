/*
 * Tests the font picker, which draws "face - size" in the edit font, centred on the ColorBk
 * background inside a black frame left of a 40-pixel button. SetEditFont copies the font and
 * raises OnChange each time. SetColorBk repaints only when the colour differs and raises no
 * OnChange. The button opens a font dialog seeded with the current font. TPaintCounter counts
 * paints in `paints`, and the form is aqua so that anything drawn outside the picker's own area
 * stands out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Kacomponents/KaEditFont.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::DialogHandler;

using TCountedFont = TPaintCounter<TKaEditFont>;

class KaEditFontTest : public ::testing::Test {
 protected:
  static constexpr int W = 200, H = 30;
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 120);
    form->SetColor(clAqua);
    picker = AddNamed<TCountedFont>(form.get(), "Picker");
    picker->SetBounds(10, 10, W, H);
    picker->OnChange = [this](TObject*) { ++changes; };
    vcl::testing::ShowAndActivate(form.get());
  }
  // Builds a caller-owned font; by default it has no style and the colour clWindowText.
  static std::unique_ptr<TFont> Font(const char* name, int size, TFontStyles style = {},
                                     TColor color = clWindowText) {
    auto f = std::make_unique<TFont>();
    f->SetName(name);
    f->SetSize(size);
    f->SetStyle(style);
    f->SetColor(color);
    return f;
  }
  std::unique_ptr<TForm> form;
  TCountedFont* picker = nullptr;
  int changes = 0;
};

TEST_F(KaEditFontTest, ShowsTheFaceAndSizeCentredOnItsBackgroundInAFrame) {
  TFont defaults;
  // The default edit font equals a freshly constructed TFont, and its sample reads "MS Sans Serif
  // - 8".
  EXPECT_TRUE(picker->GetEditFont()->Equals(&defaults));
  EXPECT_EQ(picker->SampleText(), "MS Sans Serif - 8");
  EXPECT_EQ(picker->GetColorBk(), clWhite);
  EXPECT_TRUE(picker->GetUseFontEffects());
  auto arial = Font("Arial", 10, {}, clRed);
  picker->SetEditFont(arial.get());
  EXPECT_EQ(picker->SampleText(), "Arial - 10");

  auto shot = vcl::testing::Render(picker);
  TCanvas* c = shot->GetCanvas();
  TCanvas measure;
  measure.SetFont(arial.get());
  // The drawing area is W - 40 = 160 pixels wide. The sample's expected cell is measured with the
  // same font, and the text is centred at x = (160 - tw) / 2.
  const int area = W - 40, tw = measure.TextWidth("Arial - 10"), th = measure.TextHeight("Arial - 10");
  const int x = (area - tw) / 2, y = (H - th) / 2;
  // The frame's top row and its right column at x 159 must be black.
  for (int i = 0; i < area; ++i) ASSERT_EQ(c->GetPixel(i, 0), clBlack) << i;
  for (int j = 0; j < H; ++j) ASSERT_EQ(c->GetPixel(area - 1, j), clBlack) << j;
  int red = 0;
  // Every pixel inside the frame that is not the white background must fall within the text cell,
  // with one pixel of slack to the left. At least one such pixel must exist.
  for (int j = 1; j < H - 1; ++j)
    for (int i = 1; i < area - 1; ++i) {
      const TColor p = c->GetPixel(i, j);
      if (p == clWhite) continue;
      ++red;
      ASSERT_TRUE(i >= x - 1 && i <= x + tw && j >= y && j < y + th) << "text outside its cell at " << i << "," << j;
    }
  EXPECT_GT(red, 0);
}

TEST_F(KaEditFontTest, ASampleWiderThanTheAreaIsCutAtBothEdges) {
  // At 28 points the sample is wider than the 160-pixel area.
  auto big = Font("Arial", 28);
  picker->SetEditFont(big.get());
  picker->SetColorBk(clYellow);
  picker->GetButton()->SetVisible(false);  // to see what lies right of the area
  auto shot = vcl::testing::Render(picker);
  TCanvas* c = shot->GetCanvas();
  // Columns 160..199 must stay the form's aqua, so the oversized text is not drawn past the area.
  for (int j = 0; j < H; ++j)
    for (int i = W - 40; i < W; ++i) ASSERT_EQ(c->GetPixel(i, j), clAqua) << i << "," << j;
  // Drawn inside: not only the yellow background between the frame's sides.
  int text = 0;
  for (int j = 1; j < H - 1; ++j)
    for (int i = 1; i < W - 41; ++i) text += c->GetPixel(i, j) != clYellow;
  EXPECT_GT(text, 0);
}

TEST_F(KaEditFontTest, EditFontCopiesAndRaisesOnChangeColorBkRepaintsOnlyOnAChange) {
  auto arial = Font("Arial", 12, {fsBold});
  picker->SetEditFont(arial.get());
  // Assigning an equal font still raises OnChange, giving two events.
  picker->SetEditFont(arial.get());
  EXPECT_EQ(changes, 2);
  // Changing the caller's font afterwards leaves the picker's copy at 12.
  arial->SetSize(30);
  EXPECT_EQ(picker->GetEditFont()->GetSize(), 12);  // a copy

  // Pending paints are flushed first so the baseline count is stable.
  vcl::testing::ProcessEvents(30);
  int before = picker->paints;
  // White is already the background, so nothing repaints.
  picker->SetColorBk(clWhite);
  vcl::testing::ProcessEvents(30);
  EXPECT_EQ(picker->paints, before);
  picker->SetColorBk(clYellow);
  EXPECT_TRUE(vcl::testing::WaitUntil([&] { return picker->paints > before; }));
  // Background changes raise no OnChange.
  EXPECT_EQ(changes, 2);
}

TEST_F(KaEditFontTest, TheButtonOpensTheFontDialogOnTheCurrentFont) {
  const auto start = Font("Arial", 10, {}, clRed);
  const auto chosen = Font("Liberation Mono", 14, {fsBold, fsUnderline}, clBlue);
  const struct {
    bool effects;
    bool confirm;
    std::string name;
    int size;
    TFontStyles style;
    TColor color;
  } cases[] = {
      {true, false, "Arial", 10, {}, clRed},
      {true, true, "Liberation Mono", 14, {fsBold, fsUnderline}, clBlue},
      // Without the effects choices nothing but face, size, bold and italic can change.
      {false, true, "Liberation Mono", 14, {fsBold}, clRed},
  };
  for (const auto& c : cases) {
    picker->SetEditFont(start.get());
    picker->SetUseFontEffects(c.effects);
    changes = 0;
    // The handler checks that the dialog is a font dialog preloaded with Arial 10 and that
    // fdEffects follows UseFontEffects. ChooseColor reports whether a colour choice was offered.
    DialogHandler user([&](TCommonDialog* d, TDialogUser& u) {
      auto* dialog = dynamic_cast<TFontDialog*>(d);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->GetFont()->GetName(), "Arial");
      EXPECT_EQ(dialog->GetFont()->GetSize(), 10);
      EXPECT_EQ(dialog->GetOptions().Contains(fdEffects), c.effects);
      EXPECT_EQ(u.ChooseColor(clBlue), c.effects);
      u.ChooseFont(chosen.get());
      c.confirm ? u.Accept() : u.Cancel();
    });
    vcl::testing::Click(picker->GetButton());
    ASSERT_EQ(user.Count(), 1);
    const TFont* f = picker->GetEditFont();
    EXPECT_EQ(f->GetName(), c.name) << c.effects << c.confirm;
    EXPECT_EQ(f->GetSize(), c.size) << c.effects << c.confirm;
    EXPECT_EQ(f->GetStyle(), c.style) << c.effects << c.confirm;
    EXPECT_EQ(f->GetColor(), c.color) << c.effects << c.confirm;
    // Only an accepted dialog raises OnChange.
    EXPECT_EQ(changes, c.confirm ? 1 : 0);
  }
}

}  // namespace
