/*
 * Tests the standard controls: combo box, check box, radio button, memo, label, static text and
 * group box. The StdCtrls fixture builds a fresh 400 x 300 form for each test, and Add places
 * owned controls on it. Input goes through the vcl::testing helpers (Focus, PressKey, TypeText,
 * Click, PickFromDropDown), and handlers log which events fire and in what order. Appearance is
 * checked by rendering a control or the form and searching the shot for a colour with Find, after
 * converting system colours with RGBColor. The last two tests read and write form-file text and
 * expect an identical round trip that leaves default properties out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Click;
using vcl::testing::Focus;
using vcl::testing::PickFromDropDown;
using vcl::testing::PressKey;
using vcl::testing::Render;
using vcl::testing::TypeText;

class StdCtrls : public ::testing::Test {
 protected:
  // Runs before each test; the destruction test also calls it by hand to rebuild the form after
  // resetting it.
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
  }

  // The form owns each new control and deletes it with itself; the parent defaults to the form, so
  // pass a group box to nest a control.
  template <class T>
  T* Add(int left, int top, TWinControl* parent = nullptr) {
    auto* c = new T(form.get());
    c->SetParent(parent ? parent : form.get());
    c->SetLeft(left);
    c->SetTop(top);
    return c;
  }

  // Owner of every control the tests add; resetting it destroys them all.
  std::unique_ptr<TForm> form;
};

// The rows and columns of a rectangle of a picture that hold a given colour.
struct Extent {
  // Fields stay -1 when the colour is absent, so tests read a negative top or left as "not found".
  int top = -1, bottom = -1, left = -1, right = -1;
};
// Scans r with Right and Bottom exclusive; top and bottom are the first and last matching rows,
// left and right the smallest and largest matching columns. For example, matches at (5, 2) and (3,
// 4) give top 2, bottom 4, left 3, right 5.
Extent Find(TBitmap* shot, const TRect& r, TColor color) {
  Extent e;
  TCanvas* c = shot->GetCanvas();
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      if (c->GetPixel(x, y) != color) continue;
      if (e.top < 0) e.top = y;
      e.bottom = y;
      if (e.left < 0 || x < e.left) e.left = x;
      // right starts at -1, so the first match always sets it.
      if (x > e.right) e.right = x;
    }
  return e;
}

// Turns a system colour such as clWindow into its plain RGB value, so it compares with pixels read
// from a shot.
TColor RGBColor(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }

// --- combo box ------------------------------------------------------------------------------------

TEST_F(StdCtrls, ComboRaisesSelectForTheUsersPickOnly) {
  auto* combo = Add<TComboBox>(8, 8);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"a", "b", "c"}) combo->GetItems()->Add(s);
  EXPECT_EQ(combo->GetItemIndex(), -1);  // filling a list selects nothing
  std::vector<std::string> log;
  // Every handler appends to log, so the test sees both which events fire and their order.
  combo->OnSelect = [&](TObject*) { log.push_back("select " + std::to_string(combo->GetItemIndex())); };
  combo->OnChange = [&](TObject*) { log.push_back("change"); };
  combo->OnClick = [&](TObject*) { log.push_back("click"); };
  combo->OnExit = [&](TObject*) { log.push_back("exit"); };  // the open list keeps the focus inside

  // None of these calls from code may add to the log, as checked below.
  combo->SetItemIndex(1);
  // In a drop-down list, setting the text selects the matching item, here index 2.
  combo->SetText("c");
  EXPECT_EQ(combo->GetItemIndex(), 2);
  // An index out of range clears the selection instead of throwing.
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->GetItemIndex(), -1);
  combo->SetItemIndex(0);
  EXPECT_TRUE(log.empty());

  ASSERT_TRUE(Focus(combo));
  // The arrow key moves the selection down from 0 to 1 and raises click, then select.
  PressKey(VK_DOWN);
  EXPECT_EQ(combo->GetItemIndex(), 1);
  PickFromDropDown(combo, 2);
  EXPECT_EQ(combo->GetText(), "c");
  // Each user pick raises OnClick before OnSelect, once per pick.
  EXPECT_EQ(log, (std::vector<std::string>{"click", "select 1", "click", "select 2"}));
  EXPECT_TRUE(combo->Focused());  // the arrow did not move the focus

  // Without an OnSelect handler a pick raises OnChange.
  log.clear();
  combo->OnSelect = nullptr;
  // Up moves from 2 to 1; with OnSelect cleared the pick ends in OnChange after the click.
  PressKey(VK_UP);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "change"}));
}

TEST_F(StdCtrls, ComboEditFieldRaisesChangeForTypingOnly) {
  auto* combo = Add<TComboBox>(8, 8);
  // A second control to take the focus when Tab is pressed below.
  Add<TEdit>(8, 40);
  for (const char* s : {"alpha", "beta"}) combo->GetItems()->Add(s);
  combo->SetMaxLength(4);
  int changes = 0, selects = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->OnSelect = [&](TObject*) { ++selects; };
  // Text set from code raises no OnChange.
  combo->SetText("free");
  EXPECT_EQ(changes, 0);
  combo->GetItems()->Add("gamma");  // the list changes, the edit field keeps its text
  EXPECT_EQ(combo->GetText(), "free");
  EXPECT_EQ(combo->GetItemIndex(), -1);

  // Empties the field so the typed text stands alone.
  combo->SetText("");
  ASSERT_TRUE(Focus(combo));
  TypeText("betax");
  EXPECT_EQ(combo->GetText(), "beta");  // MaxLength refused the fifth character
  // One change per accepted character, and none for the refused one.
  EXPECT_EQ(changes, 4);
  // Ending the edit on an item's text is no pick.
  PressKey(VK_RETURN);
  // Tab moves the focus to the edit, ending the edit without a pick.
  PressKey(VK_TAB);
  EXPECT_FALSE(combo->Focused());
  EXPECT_EQ(selects, 0);
  EXPECT_EQ(combo->GetText(), "beta");
}

TEST_F(StdCtrls, ComboItemsKeepTheSelectionOnItsItem) {
  auto* combo = Add<TComboBox>(8, 8);
  combo->SetStyle(csDropDownList);
  // items is the combo's own list, so edits through it shift the selection.
  TStrings* items = combo->GetItems();
  items->Add("b");
  items->Add("d");
  items->Add("caf\xE9");
  // The string comes back byte for byte.
  EXPECT_EQ(items->Get(2), "caf\xE9");
  items->Delete(2);
  // Selects "d".
  combo->SetItemIndex(1);
  // Inserting in front shifts the selected index from 1 to 2, still on "d".
  items->Insert(0, "a");
  EXPECT_EQ(combo->GetItemIndex(), 2);
  EXPECT_EQ(combo->GetText(), "d");
  items->Delete(0);
  EXPECT_EQ(combo->GetItemIndex(), 1);
  items->Delete(1);  // the selected item goes
  EXPECT_EQ(combo->GetItemIndex(), -1);
  // Deleting past the end throws EStringListError rather than ignoring the index.
  EXPECT_THROW(items->Delete(5), EStringListError);

  // Assignment copies the texts and their objects, not the selection.
  auto* other = Add<TComboBox>(8, 40);
  // The object pointer travels with its string through Assign.
  other->GetItems()->AddObject("x", combo);
  other->GetItems()->Add("y");
  other->SetItemIndex(1);
  combo->SetItemIndex(0);
  combo->GetItems()->Assign(other->GetItems());
  EXPECT_EQ(combo->GetItems()->ToVector(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(combo->GetItems()->GetObject(0), combo);
  EXPECT_EQ(combo->GetItemIndex(), -1);

  // A sorted list sorts what it has and adds in order; the selection stays on its item.
  combo->GetItems()->Add("C");
  combo->GetItems()->Add("a");
  // The items are now x, y, C, a, so index 2 is "C".
  combo->SetItemIndex(2);
  combo->SetSorted(true);
  // The sort ignores case (a, C, x, y), and the selection follows "C" to index 1.
  EXPECT_EQ(combo->GetItems()->ToVector(), (std::vector<std::string>{"a", "C", "x", "y"}));
  EXPECT_EQ(combo->GetText(), "C");
  // Add returns the sorted position: "b" goes between "a" and "C".
  EXPECT_EQ(combo->GetItems()->Add("b"), 1);
  EXPECT_EQ(combo->GetText(), "C");
  // Clear empties both the items and the selection.
  combo->Clear();
  EXPECT_EQ(combo->GetItems()->GetCount(), 0);
  EXPECT_EQ(combo->GetItemIndex(), -1);
}

// One DrawItem call, with the arguments it received.
struct DrawCall {
  int index;
  TRect rect;
  TOwnerDrawState state;
};

// Logs every DrawItem call before the base class draws, so tests see the calls and the normal
// result together.
class TDrawingCombo : public TComboBox {
 public:
  using TComboBox::TComboBox;
  std::vector<DrawCall> calls;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override {
    calls.push_back({Index, Rect, State});
    TComboBox::DrawItem(Index, Rect, State);
  }
};

TEST_F(StdCtrls, OwnerDrawComboDrawsTheFieldAndTheListThroughDrawItem) {
  auto* combo = new TDrawingCombo(form.get());
  combo->SetParent(form.get());
  combo->SetBounds(8, 8, 120, 21);
  combo->SetStyle(csOwnerDrawFixed);
  combo->SetItemHeight(15);
  combo->GetItems()->Add("one");
  combo->GetItems()->Add("two");
  combo->SetItemIndex(1);

  // A handler draws instead of the control.
  combo->OnDrawItem = [combo](TObject* sender, int, TRect r, TOwnerDrawState) {
    EXPECT_EQ(sender, combo);
    combo->GetCanvas()->GetBrush()->SetColor(clLime);
    combo->GetCanvas()->FillRect(r);
  };
  auto shot = Render(combo);
  // Closed and unfocused, only the edit field is drawn: one call, for the selected item 1.
  ASSERT_EQ(combo->calls.size(), 1u);
  DrawCall field = combo->calls[0];
  EXPECT_EQ(field.index, 1);
  EXPECT_EQ(field.state, TOwnerDrawState{odComboBoxEdit});
  // The middle of the field rectangle lies inside what the handler filled.
  TPoint mid{(field.rect.Left + field.rect.Right) / 2, (field.rect.Top + field.rect.Bottom) / 2};
  EXPECT_EQ(shot->GetCanvas()->GetPixel(mid.X, mid.Y), clLime);

  // The framework's drawing: the text on the control's colour, greyed on it when disabled.
  combo->OnDrawItem = nullptr;
  struct Case {
    bool enabled;
    TColor background, text;
    TOwnerDrawState state;
  } cases[] = {
      {true, clWindow, clWindowText, {odComboBoxEdit}},
      {false, clBtnFace, clGrayText, {odComboBoxEdit, odDisabled}},
  };
  // Each case renders once and checks the state flags, the background near the rectangle's
  // bottom-right corner, and text ink starting right of its left edge.
  for (const Case& c : cases) {
    combo->calls.clear();
    combo->SetEnabled(c.enabled);
    combo->SetColor(c.background);
    shot = Render(combo);
    ASSERT_EQ(combo->calls.size(), 1u);
    EXPECT_EQ(combo->calls[0].state, c.state);
    const TRect& r = combo->calls[0].rect;
    EXPECT_EQ(shot->GetCanvas()->GetPixel(r.Right - 2, r.Bottom - 2), RGBColor(c.background));
    EXPECT_GT(Find(shot.get(), r, RGBColor(c.text)).left, r.Left) << c.enabled;
  }

  // Focused, the field shows the item selected, with the highlight colours.
  combo->SetEnabled(true);
  ASSERT_TRUE(Focus(combo));
  combo->calls.clear();
  shot = Render(combo);
  ASSERT_FALSE(combo->calls.empty());
  EXPECT_EQ(combo->calls.back().state, (TOwnerDrawState{odComboBoxEdit, odSelected, odFocused}));
  const TRect& r = combo->calls.back().rect;
  // The highlight fills the field; the point 3 pixels in from the corner is clear of the text.
  EXPECT_EQ(shot->GetCanvas()->GetPixel(r.Right - 3, r.Bottom - 3), RGBColor(clHighlight));

  // The list draws its items ItemHeight high, without odComboBoxEdit.
  combo->calls.clear();
  int selects = 0;
  combo->OnSelect = [&](TObject*) { ++selects; };
  // Opening the list to pick item 0 draws list items as well, and the pick raises one OnSelect.
  PickFromDropDown(combo, 0);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(combo->GetItemIndex(), 0);
  bool drewListItem = false;
  for (const DrawCall& c : combo->calls)
    if (!c.state.Contains(odComboBoxEdit)) {
      drewListItem = true;
      // Each list item rectangle is ItemHeight high, 15 here.
      EXPECT_EQ(c.rect.Height(), 15);
    }
  EXPECT_TRUE(drewListItem);
}

// --- check box and radio button ---------------------------------------------------------------------

// Qt still measures an owner-draw list and checks the edit field when the focus leaves it while a
// combo box goes away; neither may reach the part of the control already destroyed.
TEST_F(StdCtrls, ComboBoxesAreDestroyedCleanlyWhileShownAndFocused) {
  // One owner-draw and one editable style, each deleted while it holds the focus.
  for (TComboBoxStyle style : {csOwnerDrawFixed, csDropDown}) {
    auto* combo = Add<TComboBox>(8, 8);
    combo->SetStyle(style);
    combo->SetMaxLength(4);
    for (const char* s : {"one", "two"}) combo->GetItems()->Add(s);
    combo->SetItemIndex(1);
    auto* other = Add<TComboBox>(8, 40);
    other->SetStyle(style);
    other->GetItems()->Add("three");
    ASSERT_TRUE(Focus(combo));
    delete combo;
    // Lets events queued by the deletion run before the focus moves on.
    vcl::testing::ProcessEvents();
    ASSERT_TRUE(Focus(other));
    form.reset();  // as a window closing with its controls
    // Rebuilds the fixture's form for the next style.
    SetUp();
  }
}

TEST_F(StdCtrls, CheckBoxClicksWithEveryChangeOfState) {
  auto* box = Add<TCheckBox>(8, 8);
  box->SetCaption("Loop");
  EXPECT_FALSE(box->GetChecked());
  EXPECT_EQ(box->GetAlignment(), taRightJustify);
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };

  // Clicks so far and below: SetChecked 1, grayed 2, Space 3, then three mouse clicks, ending at
  // 6.
  box->SetChecked(true);
  box->SetChecked(true);  // no change, no click
  EXPECT_EQ(clicks, 1);
  // Grayed is not Checked, and the change to it clicks too.
  box->SetState(cbGrayed);
  EXPECT_FALSE(box->GetChecked());
  EXPECT_EQ(clicks, 2);

  ASSERT_TRUE(Focus(box));
  PressKey(VK_SPACE);  // grayed -> checked
  EXPECT_EQ(box->GetState(), cbChecked);
  Click(box, 6, 8);  // on the box
  // Without AllowGrayed, a click goes from checked to unchecked.
  EXPECT_EQ(box->GetState(), cbUnchecked);
  box->SetAllowGrayed(true);
  // With AllowGrayed, clicks step unchecked, grayed, checked.
  Click(box, 6, 8);
  EXPECT_EQ(box->GetState(), cbGrayed);
  Click(box, 6, 8);
  EXPECT_EQ(box->GetState(), cbChecked);
  EXPECT_EQ(clicks, 6);
}

TEST_F(StdCtrls, CheckingARadioButtonUnchecksItsSiblings) {
  auto* group = Add<TGroupBox>(200, 8);
  // r1 and r2 share the form as parent and so form one group; r3 sits in the group box.
  auto* r1 = Add<TRadioButton>(8, 8);
  auto* r2 = Add<TRadioButton>(8, 30);
  auto* r3 = Add<TRadioButton>(8, 20, group);
  int clicks1 = 0, clicks2 = 0;
  r1->OnClick = [&](TObject*) { ++clicks1; };
  r2->OnClick = [&](TObject*) { ++clicks2; };

  r1->SetChecked(true);
  r3->SetChecked(true);  // another parent: another group
  EXPECT_TRUE(r1->GetChecked());
  // Only the checked button of a group is a tab stop.
  EXPECT_TRUE(r1->GetTabStop());
  EXPECT_FALSE(r2->GetTabStop());

  // Mouse clicks need a shown, active form.
  vcl::testing::ShowAndActivate(form.get());
  Click(r2, 6, 8);
  EXPECT_TRUE(r2->GetChecked());
  EXPECT_FALSE(r1->GetChecked());
  EXPECT_TRUE(r3->GetChecked());
  // Clicking the checked button raises nothing, so both counts stay at 1.
  Click(r2, 6, 8);  // already checked
  EXPECT_EQ(clicks1, 1);
  EXPECT_EQ(clicks2, 1);
  // The arrow keys move through the group, checking the button they reach.
  PressKey(VK_UP);
  EXPECT_TRUE(r1->Focused());
  EXPECT_TRUE(r1->GetChecked());
  EXPECT_FALSE(r2->GetChecked());
  EXPECT_EQ(clicks1, 2);
  r1->SetChecked(false);  // unchecking raises nothing
  EXPECT_FALSE(r1->GetChecked());
  EXPECT_EQ(clicks1, 2);
}

// --- memo ---------------------------------------------------------------------------------------

// Refuses Enter once the text has two lines, as a line-limited memo does.
class TTwoLineMemo : public TMemo {
 public:
  using TMemo::TMemo;

 protected:
  // Counts lines as CR LF pairs plus one. Key 13 is Enter, and setting it to 0 drops the keystroke
  // before the base memo sees it. For example, "a\r\nb" has one pair, so two lines, and a second
  // Enter is refused.
  void KeyPress(char& Key) override {
    std::string t = GetText();
    int lines = 1;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i] == '\r' && t[i + 1] == '\n') ++lines;
    if (Key == 13 && lines >= 2) Key = 0;
    TMemo::KeyPress(Key);
  }
};

TEST_F(StdCtrls, MemoKeyPressRefusesEnterAndLinesViewTheText) {
  auto* memo = new TTwoLineMemo(form.get());
  memo->SetParent(form.get());
  EXPECT_TRUE(memo->GetWordWrap());
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  ASSERT_TRUE(Focus(memo));
  TypeText("a");
  PressKey(VK_RETURN);
  TypeText("b");
  PressKey(VK_RETURN);  // refused
  TypeText("c");
  // With Enter refused, "c" joins "b" on the same line.
  EXPECT_EQ(memo->GetText(), "a\r\nbc");
  TStrings* lines = memo->GetLines();
  EXPECT_EQ(lines->ToVector(), (std::vector<std::string>{"a", "bc"}));

  // Edits through Lines change the memo's text at once.
  lines->Add("d");
  EXPECT_EQ(memo->GetText(), "a\r\nbc\r\nd");
  lines->Delete(0);
  lines->Put(1, "e");
  EXPECT_EQ(memo->GetText(), "bc\r\ne");
  lines->Clear();
  lines->Add("x");
  EXPECT_EQ(memo->GetText(), "x\r\n");  // an added line ends with CR LF
  EXPECT_EQ(lines->GetCount(), 1);
  lines->Insert(0, "w");
  EXPECT_EQ(memo->GetText(), "w\r\nx\r\n");
  // Index 2 is past the two lines.
  EXPECT_THROW(lines->Get(2), EStringListError);

  TStringList source;
  source.Add("1");
  source.Add("2");
  changes = 0;
  memo->SetLines(&source);  // one change for the whole list
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memo->GetText(), "1\r\n2\r\n");

  // A lone LF and a lone CR each become CR LF, giving three lines.
  memo->SetText("p\nq\rr");
  EXPECT_EQ(memo->GetText(), "p\r\nq\r\nr");
  EXPECT_EQ(lines->GetCount(), 3);
}

// --- label and static text --------------------------------------------------------------------------

TEST_F(StdCtrls, LabelAutoSizeFollowsItsTextFontAndAccelerators) {
  auto* label = Add<TLabel>(100, 8);
  TCanvas measure;
  struct Case {
    const char* caption;
    bool accel;
    const char* shown;
  } cases[] = {{"Hello", true, "Hello"}, {"&Save", true, "Save"}, {"A&&B", true, "A&B"},
               {"&Save", false, "&Save"}, {"", true, " "}};
  for (const Case& c : cases) {
    label->SetShowAccelChar(c.accel);
    label->SetCaption(c.caption);
    measure.SetFont(label->GetFont());
    // AutoSize makes the label exactly the measured size of the shown text.
    EXPECT_EQ(label->GetWidth(), measure.TextWidth(c.shown)) << c.caption;
    EXPECT_EQ(label->GetHeight(), measure.TextHeight(c.shown)) << c.caption;
  }

  // The font follows the form's until the label has its own.
  form->GetFont()->SetHeight(-20);
  measure.SetFont(form->GetFont());
  EXPECT_EQ(label->GetFont()->GetHeight(), -20);
  // AutoSize measures again when the inherited font changes.
  EXPECT_EQ(label->GetHeight(), measure.TextHeight("W"));
  // From here, changes to the form's font no longer reach the label, which keeps -11.
  label->SetParentFont(false);
  label->GetFont()->SetHeight(-11);
  form->GetFont()->SetHeight(-30);
  EXPECT_EQ(label->GetFont()->GetHeight(), -11);

  // Word wrap keeps the width and breaks at words; a right-aligned label keeps its right edge.
  measure.SetFont(label->GetFont());
  int h = measure.TextHeight("W");
  label->SetCaption("one two three");
  label->SetWordWrap(true);
  // The width of the longest word forces one word per line.
  label->SetWidth(measure.TextWidth("three"));
  // Setting the caption again lets the wrap resize the height to three lines, 3 * h.
  label->SetCaption("one two three ");
  EXPECT_EQ(label->GetHeight(), 3 * h);
  EXPECT_EQ(label->GetWidth(), measure.TextWidth("three"));
  label->SetWordWrap(false);
  label->SetAlignment(taRightJustify);
  // The right edge is taken before the caption shrinks.
  int right = label->GetLeft() + label->GetWidth();
  label->SetCaption("ab");
  EXPECT_EQ(label->GetWidth(), measure.TextWidth("ab"));
  EXPECT_EQ(label->GetLeft() + label->GetWidth(), right);
}

TEST_F(StdCtrls, LabelPaintsItsBackgroundUnlessTransparentAndPlacesItsText) {
  // The red form shows through where the label is transparent.
  form->SetColor(clRed);
  auto* label = Add<TLabel>(10, 10);
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 80, 40);
  label->SetCaption("Xy");
  label->GetFont()->SetColor(clBlack);
  label->SetColor(clYellow);
  TCanvas measure;
  measure.SetFont(label->GetFont());
  int h = measure.TextHeight("Xy"), w = measure.TextWidth("Xy");
  // The label's area in form coordinates, for searching the shot.
  TRect area = Bounds(10, 10, 80, 40);

  auto shot = Render(form.get());
  // (85, 45) lies inside the label, which runs to (90, 50), far from the text at its top left.
  EXPECT_EQ(shot->GetCanvas()->GetPixel(85, 45), clYellow);
  label->SetTransparent(true);
  shot = Render(form.get());
  EXPECT_EQ(shot->GetCanvas()->GetPixel(85, 45), clRed);

  struct Case {
    TTextLayout layout;
    TAlignment alignment;
    int cellTop, cellLeft;  // where the text cell lies in the label
  } cases[] = {{tlTop, taLeftJustify, 0, 0},
               {tlCenter, taCenter, (40 - h) / 2, (80 - w) / 2},
               {tlBottom, taRightJustify, 40 - h, 80 - w}};
  for (const Case& c : cases) {
    label->SetLayout(c.layout);
    label->SetAlignment(c.alignment);
    shot = Render(form.get());
    Extent ink = Find(shot.get(), area, clBlack);
    ASSERT_GE(ink.top, 0);
    // All ink must lie inside the text cell, and its left edge within 2 pixels of the cell's left.
    EXPECT_GE(ink.top, 10 + c.cellTop) << c.layout;
    EXPECT_LT(ink.bottom, 10 + c.cellTop + h) << c.layout;
    EXPECT_GE(ink.left, 10 + c.cellLeft) << c.alignment;
    EXPECT_LT(ink.right, 10 + c.cellLeft + w) << c.alignment;
    EXPECT_LE(ink.left, 10 + c.cellLeft + 2) << c.alignment;
  }
}

TEST_F(StdCtrls, StaticTextSizesToItsCaptionOrBreaksItAtWords) {
  auto* text = Add<TStaticText>(10, 10);
  text->SetCaption("one two three");
  text->GetFont()->SetColor(clBlack);
  TCanvas measure;
  measure.SetFont(text->GetFont());
  int h = measure.TextHeight("W");
  // AutoSize adds 4 to the measured width and height of the caption.
  EXPECT_EQ(text->GetWidth(), measure.TextWidth("one two three") + 4);
  EXPECT_EQ(text->GetHeight(), h + 4);

  text->SetAutoSize(false);
  // One pixel of border per side leaves a text area exactly as wide as "three" and three lines
  // high.
  text->SetBounds(0, 0, measure.TextWidth("three") + 2, 3 * h + 2);
  text->SetBorderStyle(sbsSingle);
  auto shot = Render(text);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(0, 0), clBlack);  // the single border
  // The third line's band runs from 1 + 2h to 1 + 3h inside the border.
  Extent third = Find(shot.get(), Rect(1, 1 + 2 * h, text->GetWidth() - 1, 1 + 3 * h), clBlack);
  EXPECT_GE(third.top, 0);  // "three" went to the third line
}

// --- group box ---------------------------------------------------------------------------------------

class TPaintedBox : public TGroupBox {
 public:
  using TGroupBox::TGroupBox;
  bool fontCopied = false;

 protected:
  // Notes whether the canvas starts with the control's font, then covers the whole client area in
  // lime and writes the caption in blue at x 18, drawing nothing of the default look.
  void Paint() override {
    TCanvas* c = GetCanvas();
    fontCopied = c->GetFont()->Equals(GetFont());
    c->GetBrush()->SetColor(clLime);
    c->FillRect(GetClientRect());
    // Changing the canvas font here is what the second pass expects to be undone.
    c->GetFont()->SetColor(clBlue);
    c->TextOut(18, 0, GetCaption());
  }
};

TEST_F(StdCtrls, GroupBoxPlacesChildrenBelowItsCaption) {
  auto* box = Add<TGroupBox>(10, 10);
  box->SetBounds(10, 10, 200, 120);
  box->SetCaption("Group");
  auto* top = Add<TEdit>(0, 0, box);
  top->SetAlign(alTop);
  auto* free = Add<TEdit>(5, 40, box);
  TCanvas measure;
  measure.SetFont(box->GetFont());
  int h = measure.TextHeight("0");
  // The alTop child spans the box inside a 2-pixel margin (200 - 4 = 196) and starts h + 2 down,
  // below the caption.
  EXPECT_EQ(top->GetBoundsRect(), Bounds(2, h + 2, 196, 21));
  // A child without Align keeps its place; 121 by 21 is the edit's size as this test expects it.
  EXPECT_EQ(free->GetBoundsRect(), Bounds(5, 40, 121, 21));

  // The framework's look: a 3-D frame through the middle of the caption, hidden behind its text.
  auto shot = Render(box);
  TCanvas* c = shot->GetCanvas();
  // The left side of the 3-D frame: shadow at column 0, highlight at column 1.
  EXPECT_EQ(c->GetPixel(0, 100), RGBColor(clBtnShadow));
  EXPECT_EQ(c->GetPixel(1, 100), RGBColor(clBtnHighlight));
  // The frame's top line runs through the caption's middle, at h / 2 - 1.
  int line = h / 2 - 1, tw = measure.TextWidth("Group");
  // After the text and a 4-pixel gap, the line shows again.
  EXPECT_EQ(c->GetPixel(8 + tw + 4, line), RGBColor(clBtnShadow));
  // That row has no shadow under the text itself, from 8 to 8 + tw.
  EXPECT_LT(Find(shot.get(), Rect(8, line, 8 + tw, line + 1), RGBColor(clBtnShadow)).left, 0);
}

TEST_F(StdCtrls, GroupBoxPaintCanBeReplacedCompletely) {
  auto* box = new TPaintedBox(form.get());
  box->SetParent(form.get());
  box->SetBounds(10, 10, 100, 60);
  box->SetCaption("Box");
  box->GetFont()->SetHeight(-16);
  for (int pass = 0; pass < 2; ++pass) {  // the second paint starts from the control's font again
    auto shot = Render(box);
    EXPECT_TRUE(box->fontCopied);
    Extent lime = Find(shot.get(), Rect(0, 0, 100, 60), clLime);
    Extent blue = Find(shot.get(), Rect(0, 0, 100, 60), clBlue);
    // The rows from 20 down begin with lime, so the fill reaches below the text.
    EXPECT_EQ(Find(shot.get(), Rect(0, 20, 100, 60), clLime).top, 20);
    EXPECT_EQ(lime.left, 0);
    EXPECT_EQ(lime.right, 99);
    EXPECT_EQ(lime.bottom, 59);
    EXPECT_GE(blue.left, 18);
    // Sampling every 7th row and 3rd column finds only lime or blue, so no frame or default
    // caption shows.
    for (int y = 0; y < 60; y += 7)
      for (int x = 0; x < 100; x += 3) {
        TColor px = shot->GetCanvas()->GetPixel(x, y);
        EXPECT_TRUE(px == clLime || px == clBlue) << x << "," << y;
      }
  }
}

// --- form files ---------------------------------------------------------------------------------------

// The writer puts an editable combo box's text before its items; reading that back keeps the
// text, which is not one of the items.
TEST(StdCtrlsFormFile, AnEditableComboKeepsTheTextWrittenBeforeItsItems) {
  const std::string text =
      "object F: TForm\n"
      "  object Name: TComboBox\n"
      "    Text = 'Harrier'\n"
      "    Items.Strings = (\n"
      "      'Albatros'\n"
      "      'Kestrel')\n"
      "  end\n"
      "end\n";
  TForm form(nullptr);
  vcl::ReadRootComponent(&form, text);
  // The cast assumes the component exists with that class.
  auto* combo = static_cast<TComboBox*>(form.FindComponent("Name"));
  EXPECT_EQ(combo->GetText(), "Harrier");
  EXPECT_EQ(combo->GetItems()->GetCount(), 2);
  // Write, read and write again must give identical text.
  TForm again(nullptr);
  const std::string written = vcl::WriteComponent(&form);
  vcl::ReadRootComponent(&again, written);
  EXPECT_EQ(vcl::WriteComponent(&again), written);
  EXPECT_EQ(static_cast<TComboBox*>(again.FindComponent("Name"))->GetText(), "Harrier");
}

TEST(StdCtrlsFormFile, EachControlRoundTripsWithoutItsDefaults) {
  const char* text =
      "object F: TForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  ClientHeight = 240\n"
      "  ClientWidth = 320\n"
      "  Color = clBtnFace\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "  object Group: TGroupBox\n"
      "    Left = 4\n"
      "    Top = 4\n"
      "    Width = 300\n"
      "    Height = 200\n"
      "    Caption = 'Settings'\n"
      "    TabOrder = 0\n"
      "    object Port: TComboBox\n"
      "      Left = 8\n"
      "      Top = 16\n"
      "      Width = 81\n"
      "      Height = 21\n"
      "      Style = csOwnerDrawFixed\n"
      "      ItemHeight = 15\n"
      "      ItemIndex = 1\n"
      "      TabOrder = 0\n"
      "      Text = 'Com 1'\n"
      "      Items.Strings = (\n"
      "        'None'\n"
      "        'Com 1')\n"
      "    end\n"
      "    object Loop: TCheckBox\n"
      "      Left = 8\n"
      "      Top = 40\n"
      "      Width = 97\n"
      "      Height = 17\n"
      "      Alignment = taLeftJustify\n"
      "      Caption = 'Loop'\n"
      "      Checked = True\n"
      "      State = cbChecked\n"
      "      TabOrder = 1\n"
      "    end\n"
      "    object Fast: TRadioButton\n"
      "      Left = 8\n"
      "      Top = 60\n"
      "      Width = 113\n"
      "      Height = 17\n"
      "      Caption = 'Fast'\n"
      "      Checked = True\n"
      "      TabOrder = 2\n"
      "      TabStop = True\n"
      "    end\n"
      "    object Notes: TMemo\n"
      "      Left = 8\n"
      "      Top = 80\n"
      "      Width = 185\n"
      "      Height = 89\n"
      "      Lines.Strings = (\n"
      "        'first'\n"
      "        'second')\n"
      "      TabOrder = 3\n"
      "      WordWrap = False\n"
      "    end\n"
      "    object Title: TLabel\n"
      "      Left = 150\n"
      "      Top = 16\n"
      "      Width = 60\n"
      "      Height = 26\n"
      "      AutoSize = False\n"
      "      Caption = 'Start at :'\n"
      "      FocusControl = Port\n"
      "      Transparent = True\n"
      "      Layout = tlCenter\n"
      "    end\n"
      "    object Info: TStaticText\n"
      "      Left = 150\n"
      "      Top = 50\n"
      "      Width = 80\n"
      "      Height = 17\n"
      "      AutoSize = False\n"
      "      BorderStyle = sbsSunken\n"
      "      Caption = 'Ready'\n"
      "      TabOrder = 4\n"
      "    end\n"
      "  end\n"
      "end\n";
  TForm form(nullptr);
  // InitForm builds the form and its controls from the text.
  form.InitForm(text);
  auto* port = dynamic_cast<TComboBox*>(form.FindComponent("Port"));
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->GetItemIndex(), 1);  // set after the items it comes before
  EXPECT_EQ(port->GetText(), "Com 1");
  auto* notes = dynamic_cast<TMemo*>(form.FindComponent("Notes"));
  ASSERT_NE(notes, nullptr);
  // Each memo line read from the file ends with CR LF.
  EXPECT_EQ(notes->GetText(), "first\r\nsecond\r\n");
  // The written text must match the input exactly, in property order and content.
  EXPECT_EQ(vcl::WriteComponent(&form), text);
  auto* title = dynamic_cast<TLabel*>(form.FindComponent("Title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetFocusControl(), port);
  // Deleting the focus control clears the label's reference to it.
  delete port;
  EXPECT_EQ(title->GetFocusControl(), nullptr);

  // New controls write nothing beyond their place and tab order.
  TForm plain(nullptr);
  plain.SetName("P");
  // plain owns these controls and frees them with itself.
  TControl* controls[] = {new TComboBox(&plain), new TCheckBox(&plain), new TRadioButton(&plain),
                          new TMemo(&plain),     new TGroupBox(&plain), new TStaticText(&plain),
                          new TLabel(&plain)};
  int n = 0;
  for (TControl* c : controls) {
    c->SetName("C" + std::to_string(n++));
    c->SetParent(&plain);
  }
  std::string written = vcl::WriteComponent(&plain);
  for (const char* name : {"Style", "Checked", "State", "Alignment", "WordWrap", "ScrollBars",
                           "ItemIndex", "ItemHeight", "AutoSize", "Layout", "Transparent",
                           "BorderStyle", "Caption", "Items", "Lines", "TabStop", "Color", "Text"})
    EXPECT_EQ(written.find(std::string("    ") + name), std::string::npos) << name << "\n" << written;
}

}  // namespace
