/*
 * Tests the colour picker control on a shown form. The checks cover its white default, a
 * black-framed swatch drawn left of a right-aligned 40-pixel ">>" button, one OnChange per colour
 * assignment, and the colour dialog the button opens. SetUp builds the form, places the picker at
 * a fixed size and counts OnChange calls in `changes`. The dialog test scripts the user's answer
 * through a DialogHandler callback that runs while the dialog is open.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/Kacomponents/KaEditColor.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::DialogHandler;

class KaEditColorTest : public ::testing::Test {
 protected:
  // Pixel checks are derived from these sizes. With W = 120 the button covers x 80..119, so the
  // swatch's right frame column is x 79 (W - 41).
  static constexpr int W = 120, H = 24;
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 120);
    picker = AddNamed<TKaEditColor>(form.get(), "Picker");
    picker->SetBounds(10, 10, W, H);
    // The handler checks that the sender is the picker itself and counts each event, so tests can
    // assert exact OnChange totals.
    picker->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, picker);
      ++changes;
    };
    vcl::testing::ShowAndActivate(form.get());
  }
  std::unique_ptr<TForm> form;
  TKaEditColor* picker = nullptr;
  int changes = 0;
};

TEST_F(KaEditColorTest, AWhiteSwatchFramedInBlackLeftOfAFortyPixelButton) {
  EXPECT_EQ(picker->GetEditColor(), clWhite);
  TButton* button = picker->GetButton();
  EXPECT_EQ(button->GetCaption(), ">>");
  EXPECT_EQ(button->GetAlign(), alRight);
  EXPECT_FALSE(button->GetParentFont());
  // For the fixture's sizes this is Rect(80, 0, 120, 24).
  EXPECT_EQ(button->GetBoundsRect(), Rect(W - 40, 0, W, H));
  picker->SetEditColor(clYellow);
  auto shot = vcl::testing::Render(picker);
  TCanvas* c = shot->GetCanvas();
  // The top and bottom rows of the swatch, x 0..79, must be the black frame.
  for (int x = 0; x < W - 40; ++x) {
    ASSERT_EQ(c->GetPixel(x, 0), clBlack) << x;
    ASSERT_EQ(c->GetPixel(x, H - 1), clBlack) << x;
  }
  for (int y = 0; y < H; ++y) {
    ASSERT_EQ(c->GetPixel(0, y), clBlack) << y;
    ASSERT_EQ(c->GetPixel(W - 41, y), clBlack) << y;
  }
  // Inside the frame, the middle row from x 1 to 78 shows the assigned colour.
  for (int x = 1; x < W - 41; ++x) ASSERT_EQ(c->GetPixel(x, H / 2), clYellow) << x;
  // x = 100 lies inside the button.
  EXPECT_NE(c->GetPixel(W - 20, H / 2), clYellow);  // the button
}

TEST_F(KaEditColorTest, EveryAssignmentRaisesOnChange) {
  picker->SetEditColor(clWhite);
  // Reassigning the current colour still raises OnChange, so three assignments give three events.
  picker->SetEditColor(clWhite);
  picker->SetEditColor(clRed);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(picker->GetEditColor(), clRed);
}

TEST_F(KaEditColorTest, TheButtonOpensTheColourDialogOnTheCurrentColour) {
  picker->SetEditColor(clTeal);
  changes = 0;
  const struct {
    bool confirm;
    TColor expected;
    int changes;
  } cases[] = {{false, clTeal, 0}, {true, static_cast<TColor>(RGB(1, 2, 3)), 1}};
  for (const auto& c : cases) {
    changes = 0;
    // The dialog must be a colour dialog with no owner and teal preselected. Colours are compared
    // through ColorToRGB so that equal colours written differently still match.
    DialogHandler user([&](TCommonDialog* d, TDialogUser& u) {
      auto* dialog = dynamic_cast<TColorDialog*>(d);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(ColorToRGB(dialog->GetColor()), ColorToRGB(clTeal));
      EXPECT_EQ(dialog->GetOwner(), nullptr);
      u.ChooseColor(static_cast<TColor>(RGB(1, 2, 3)));
      c.confirm ? u.Accept() : u.Cancel();
    });
    vcl::testing::Click(picker->GetButton());
    EXPECT_EQ(user.Count(), 1);
    EXPECT_EQ(picker->GetEditColor(), c.expected) << c.confirm;
    EXPECT_EQ(changes, c.changes) << c.confirm;
  }
}

}  // namespace
