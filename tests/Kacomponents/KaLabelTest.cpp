/*
 * Checks that a TKaLabel keeps its own look over a form: it stays transparent, ignores the form's
 * aqua colour and 20-point font, and sizes itself to its caption as measured in a default TFont. A
 * rendered snapshot of the label's rectangle must then hold only black text and the form's aqua.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Common/Kacomponents/KaLabel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Testing.h"

namespace {

TEST(KaLabel, ShowsItsCaptionOverItsParentInTheDefaultFont) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  form.SetColor(clAqua);
  form.GetFont()->SetSize(20);  // not followed
  auto* label = new TKaLabel(&form);
  label->SetParent(&form);
  label->SetBounds(10, 10, 150, 40);
  label->SetCaption("Hello");

  EXPECT_TRUE(label->GetTransparent());
  EXPECT_EQ(label->GetColor(), clBtnFace);
  EXPECT_FALSE(label->GetParentColor());
  EXPECT_FALSE(label->GetParentFont());
  const TFont standard;
  EXPECT_TRUE(label->GetFont()->Equals(&standard));

  // Sized to its text.
  TCanvas measure;
  measure.SetFont(&standard);
  EXPECT_EQ(label->GetWidth(), measure.TextWidth("Hello"));
  EXPECT_EQ(label->GetHeight(), measure.TextHeight("Hello"));

  vcl::testing::ShowAndActivate(&form);
  auto shot = vcl::testing::Render(&form);
  TCanvas* c = shot->GetCanvas();
  // firstX starts at 1000, past any x in the 200-pixel form, so std::min finds the leftmost black
  // pixel; a value below 12 means the text starts within two pixels of the label's left edge at
  // 10.
  int text = 0, other = 0, firstX = 1000;
  for (int y = 10; y < 10 + label->GetHeight(); ++y)
    for (int x = 10; x < 10 + label->GetWidth(); ++x) {
      const TColor p = c->GetPixel(x, y);
      if (p == clBlack) {
        ++text;
        firstX = std::min(firstX, x);
      } else if (p != clAqua) {
        ++other;
      }
    }
  EXPECT_GT(text, 10);
  EXPECT_EQ(other, 0);  // no clBtnFace: the parent shows through
  EXPECT_LT(firstX, 12);  // left-aligned
}

}  // namespace
