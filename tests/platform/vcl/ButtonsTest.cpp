/*
 * Drives buttons through simulated focus, clicks, keys and mouse events, and checks the results.
 * It covers a button's ModalResult ending a modal form and Enter and Escape reaching the default
 * and cancel buttons. It also covers a TBitBtn's Kind setting its defaults, with a form file
 * keeping only what differs from them, and a glyph's placement and transparent colour. The rest
 * covers speed-button groups and a speed button taking an action's properties. TEnterEdit and
 * TOwnCaptionButton each override one hook so the tests can observe key handling and action
 * changes from inside a control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Click;
using vcl::testing::Focus;
using vcl::testing::PressKey;

// An edit that takes Enter itself, as a multi-line edit does.
class TEnterEdit : public TEdit {
 public:
  using TEdit::TEdit;
  // Counts the Enter presses that reach KeyPress.
  int enters = 0;

 protected:
  // Adding DLGC_WANTALLKEYS to the inherited code is what lets this edit keep Enter rather than
  // have it click the default button.
  int GetDialogCode() const override { return TEdit::GetDialogCode() | DLGC_WANTALLKEYS; }
  void KeyPress(char& key) override {
    if (key == 13) ++enters;
    TEdit::KeyPress(key);
  }
};

// Creates a T owned and parented by parent; the 75x25 default is the size used for every button
// that gives none.
template <class T>
T* Put(TWinControl* parent, int left, int top, int width = 75, int height = 25) {
  auto* c = new T(parent);
  c->SetParent(parent);
  c->SetBounds(left, top, width, height);
  return c;
}

TEST(Button, ItsModalResultClosesTheModalForm) {
  TForm dialog(nullptr);
  dialog.SetBounds(0, 0, 240, 100);
  auto* edit = Put<TEdit>(&dialog, 8, 8, 120, 21);
  auto* ok = Put<TButton>(&dialog, 8, 40);
  ok->SetModalResult(mrOk);
  std::vector<std::string> log;
  ok->OnEnter = [&](TObject*) { log.push_back("enter"); };
  ok->OnClick = [&](TObject*) {
    log.push_back(std::string("click ") + (dialog.GetModalResult() == mrOk ? "mrOk" : "none"));
  };
  // Runs while ShowModal waits. Focusing the edit first means clicking ok moves the focus, so
  // OnEnter fires before OnClick.
  vcl::testing::ModalHandler handler([&](TCustomForm*) {
    Focus(edit);
    Click(ok);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  // The click took the focus first; the form's result was set before OnClick ran.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "click mrOk"}));
  EXPECT_FALSE(dialog.GetVisible());
}

TEST(Button, EnterClicksTheActiveButtonAndEscapeTheCancelButton) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 120);
  auto* edit = Put<TEdit>(&form, 8, 8, 120, 21);
  auto* memo = Put<TEnterEdit>(&form, 8, 36, 120, 21);
  auto* ok = Put<TButton>(&form, 140, 8);
  auto* cancel = Put<TButton>(&form, 140, 40);
  auto* other = Put<TButton>(&form, 140, 72);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  std::vector<std::string> clicks;
  ok->OnClick = [&](TObject*) { clicks.push_back("ok"); };
  cancel->OnClick = [&](TObject*) { clicks.push_back("cancel"); };
  other->OnClick = [&](TObject*) { clicks.push_back("other"); };
  vcl::testing::ShowAndActivate(&form);

  Focus(edit);
  PressKey(VK_RETURN);  // the default button
  PressKey(VK_ESCAPE);  // the cancel button
  // Escape clicked the cancel button, whose ModalResult reaches this form even though it is not
  // shown modally.
  EXPECT_EQ(form.GetModalResult(), mrCancel);
  Focus(memo);
  PressKey(VK_RETURN);  // the memo keeps Enter
  EXPECT_EQ(memo->enters, 1);
  Focus(other);
  PressKey(VK_RETURN);  // the focused button is the active one
  PressKey(VK_SPACE);
  PressKey(VK_RETURN, TShiftState{ssShift});  // a shifted Enter clicks nothing
  ok->SetEnabled(false);
  Focus(edit);
  PressKey(VK_RETURN);  // a disabled default button is not clicked
  // Four clicks: Enter in the edit, Escape, then Enter and Space on the focused button. The
  // shifted Enter and the Enter with ok disabled add none.
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel", "other", "other"}));
  form.Hide();
}

TEST(BitBtn, AFormFileStoresOnlyWhatDiffersFromTheKind) {
  TForm form(nullptr);
  form.SetName("Kinds");
  auto* go = Put<TBitBtn>(&form, 8, 8);
  go->SetName("Go");
  go->SetKind(bkOK);
  EXPECT_EQ(go->GetCaption(), "OK");
  EXPECT_EQ(go->GetModalResult(), mrOk);
  EXPECT_TRUE(go->GetDefault());
  go->SetCaption("Go");
  auto* stop = Put<TBitBtn>(&form, 8, 40);
  stop->SetName("Stop");
  stop->SetKind(bkCancel);
  // Stop keeps the kind's caption but drops the ModalResult and Cancel that bkCancel gave it, so
  // those two are what the form file must store.
  stop->SetModalResult(mrNone);
  stop->SetCancel(false);

  std::string text = vcl::WriteComponent(&form);
  EXPECT_NE(text.find("Caption = 'Go'"), std::string::npos) << text;
  EXPECT_NE(text.find("Kind = bkOK"), std::string::npos);
  EXPECT_EQ(text.find("Default = True"), std::string::npos);
  EXPECT_EQ(text.find("ModalResult = 1"), std::string::npos);
  EXPECT_EQ(text.find("Caption = 'Cancel'"), std::string::npos);
  EXPECT_NE(text.find("Cancel = False"), std::string::npos);
  EXPECT_NE(text.find("ModalResult = 0"), std::string::npos);

  TForm back(nullptr);
  vcl::ReadRootComponent(&back, text);
  auto* go2 = dynamic_cast<TBitBtn*>(back.FindComponent("Go"));
  auto* stop2 = dynamic_cast<TBitBtn*>(back.FindComponent("Stop"));
  ASSERT_TRUE(go2 && stop2);
  EXPECT_EQ(go2->GetCaption(), "Go");
  EXPECT_EQ(go2->GetModalResult(), mrOk);
  EXPECT_TRUE(go2->GetDefault());
  EXPECT_EQ(stop2->GetCaption(), "Cancel");
  EXPECT_EQ(stop2->GetModalResult(), mrNone);
  EXPECT_FALSE(stop2->GetCancel());
  // Writing the read form again gives identical text, so the round trip loses nothing.
  EXPECT_EQ(vcl::WriteComponent(&back), text);
}

// The first column of pixels of colour `c` in row y (-1: none).
int FirstColumn(TBitmap* shot, int y, TColor c) {
  for (int x = 0; x < shot->GetWidth(); ++x)
    if (shot->GetCanvas()->GetPixel(x, y) == c) return x;
  return -1;
}

TEST(BitBtn, DrawsItsGlyphWhereLayoutAndMarginSayWithoutItsTransparentColour) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 80);
  auto* b = Put<TBitBtn>(&form, 8, 8, 100, 30);
  TBitmap glyph;
  glyph.SetSize(16, 8);  // two images: up, then disabled
  glyph.GetCanvas()->GetBrush()->SetColor(clRed);
  glyph.GetCanvas()->FillRect(Rect(0, 0, 8, 8));
  glyph.GetCanvas()->GetBrush()->SetColor(clBlue);
  glyph.GetCanvas()->FillRect(Rect(8, 0, 16, 8));
  // Marks the red image's bottom-left pixel, which makes fuchsia the transparent colour that must
  // never reach the button.
  glyph.GetCanvas()->SetPixel(0, 7, clFuchsia);  // the transparent colour
  b->SetGlyph(&glyph);
  b->SetNumGlyphs(2);
  b->SetMargin(4);
  vcl::testing::ShowAndActivate(&form);

  // For the 30-pixel button, (30-6-8)/2 is 8, so the 8-pixel glyph's top row is 3+8 = 11 and row
  // 15 crosses its middle. The red starts at 3 plus the 4-pixel margin, x 7.
  const int y = 3 + (30 - 6 - 8) / 2 + 4;  // a row through the middle of the glyph
  auto shot = vcl::testing::Render(b);
  EXPECT_EQ(FirstColumn(shot.get(), y, clRed), 3 + 4);
  // Row 18 is the glyph's bottom row, where the transparent pixel lies.
  EXPECT_EQ(FirstColumn(shot.get(), 3 + (30 - 6 - 8) / 2 + 7, clFuchsia), -1);
  b->SetLayout(blGlyphRight);
  shot = vcl::testing::Render(b);
  // Laid out on the right, the margin counts from the right edge: 100-3-4-8 puts the glyph's first
  // column at 85.
  EXPECT_EQ(FirstColumn(shot.get(), y, clRed), 100 - 3 - 4 - 8);
  b->SetEnabled(false);  // the disabled image
  shot = vcl::testing::Render(b);
  // Disabled, the button draws the second, blue image in the same place and no red.
  EXPECT_EQ(FirstColumn(shot.get(), y, clRed), -1);
  EXPECT_EQ(FirstColumn(shot.get(), y, clBlue), 100 - 3 - 4 - 8);
  form.Hide();
}

TEST(SpeedButton, GroupsKeepOneButtonDown) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 60);
  auto* a = Put<TSpeedButton>(&form, 8, 8, 23, 22);
  auto* b = Put<TSpeedButton>(&form, 40, 8, 23, 22);
  auto* single = Put<TSpeedButton>(&form, 72, 8, 23, 22);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  int clicks = 0;
  for (TSpeedButton* s : {a, b, single}) s->OnClick = [&](TObject*) { ++clicks; };
  vcl::testing::ShowAndActivate(&form);

  Click(a);
  EXPECT_TRUE(a->GetDown());
  Click(b);
  EXPECT_TRUE(b->GetDown());
  EXPECT_FALSE(a->GetDown());
  Click(b);  // stays down without AllowAllUp
  EXPECT_TRUE(b->GetDown());
  a->SetAllowAllUp(true);  // shared by the group
  EXPECT_TRUE(b->GetAllowAllUp());
  Click(b);
  EXPECT_FALSE(b->GetDown());
  Click(single);
  single->SetDown(true);  // no group: never down
  EXPECT_FALSE(single->GetDown());
  // Five clicks: a, b three times, and single; SetDown on single is no click.
  EXPECT_EQ(clicks, 5);
  // A press released outside the button is no click.
  vcl::testing::MouseDown(a, 5, 5);
  vcl::testing::MouseUp(a, 60, 5);
  EXPECT_EQ(clicks, 5);
  // a was already up after b went down, and the abandoned press leaves it up.
  EXPECT_FALSE(a->GetDown());
  form.Hide();
}

// A speed button that keeps its own caption when an action is linked, the way a descendant
// overrides the action hook.
class TOwnCaptionButton : public TSpeedButton {
 public:
  using TSpeedButton::TSpeedButton;
  bool keepCaption = true;

 protected:
  // Saves the caption before the inherited hook copies the action's properties, then puts it back.
  // While keepCaption holds, no action change alters it.
  void ActionChange(TObject* Sender, bool CheckDefaults) override {
    std::string caption = GetCaption();
    TSpeedButton::ActionChange(Sender, CheckDefaults);
    if (keepCaption) SetCaption(caption);
  }
};

TEST(SpeedButton, TakesTheActionsPropertiesThroughAnOverridableHook) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 60);
  auto* list = new TActionList(&form);
  auto* bold = new TAction(&form);
  bold->SetActionList(list);
  bold->SetCaption("Bold");
  bold->SetHint("Bold text");
  bold->SetGroupIndex(3);
  bold->SetChecked(true);
  int executed = 0;
  bold->OnExecute = [&](TObject* sender) {
    EXPECT_EQ(sender, bold);
    ++executed;
  };
  auto* own = Put<TOwnCaptionButton>(&form, 8, 8, 23, 22);
  own->SetCaption("B");
  // On another form: in one parent, only one button of the group can be down.
  TForm other(nullptr);
  auto* plain = Put<TSpeedButton>(&other, 8, 8, 23, 22);
  // Linking runs ActionChange, which copies the action's caption, hint, group index and checked
  // state into each button.
  own->SetAction(bold);
  plain->SetAction(bold);

  EXPECT_EQ(own->GetCaption(), "B");
  EXPECT_EQ(plain->GetCaption(), "Bold");
  for (TSpeedButton* s : {static_cast<TSpeedButton*>(own), plain}) {
    EXPECT_EQ(s->GetHint(), "Bold text");
    EXPECT_EQ(s->GetGroupIndex(), 3);
    EXPECT_TRUE(s->GetDown());
  }
  bold->SetChecked(false);  // the action decides, even without AllowAllUp
  bold->SetEnabled(false);
  bold->SetCaption("Heavy");
  EXPECT_FALSE(own->GetDown());
  EXPECT_FALSE(own->GetEnabled());
  EXPECT_EQ(own->GetCaption(), "B");
  EXPECT_EQ(plain->GetCaption(), "Heavy");
  own->keepCaption = false;
  bold->SetEnabled(true);
  // Enabling the action is another change that runs the hook, and with keepCaption false the
  // action's caption stays.
  EXPECT_EQ(own->GetCaption(), "Heavy");

  vcl::testing::ShowAndActivate(&other);
  Click(plain);  // no OnClick: the action runs
  EXPECT_EQ(executed, 1);
  plain->OnClick = [](TObject*) {};
  Click(plain);
  // With its own OnClick, clicking the button no longer executes the action.
  EXPECT_EQ(executed, 1);
  delete bold;  // the link goes with the action
  EXPECT_EQ(own->GetAction(), nullptr);
  other.Hide();
}

}  // namespace
