/*
 * Tests TKaComboBox, a combo box whose items each carry an integer value. Selection goes by value,
 * the program's own changes raise no event, and only a user's pick raises OnSelect. The file also
 * covers the 64-item limit, line breaks in item text and the Replace helper. It tests copying
 * items, owner drawing in the pack's colours through a probe subclass, and which properties the
 * form file stores.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::Focus;
using vcl::testing::PickFromDropDown;
using vcl::testing::PressKey;
using vcl::testing::Render;

using KaComboBoxTest = KaFormTest<TKaComboBox>;

TEST_F(KaComboBoxTest, ConstructionDefaults) {
  // The owner-draw default is what makes Render call DrawItem in the drawing tests below.
  EXPECT_EQ(control->GetStyle(), csOwnerDrawFixed);
  EXPECT_EQ(control->GetItemHeight(), 15);
  EXPECT_FALSE(control->GetSorted());
  EXPECT_FALSE(control->GetParentCtl3D());
  EXPECT_FALSE(control->GetParentFont());
  EXPECT_TRUE(control->GetCtl3D());
  EXPECT_EQ(control->GetBevelInner(), bvRaised);
  EXPECT_EQ(control->GetBevelOuter(), bvLowered);
  EXPECT_EQ(control->GetBevelKind(), bkNone);
  EXPECT_EQ(control->GetItemIndex(), -1);
  // With no items and no selection, GetValue reports 0.
  EXPECT_EQ(control->GetValue(), 0);
}

TEST_F(KaComboBoxTest, SelectsByValueNeverByIndex) {
  struct Step {
    int set;  // SetValue argument
    // index and value are what GetItemIndex and GetValue must report after that SetValue.
    int index, value;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> items;
    std::vector<Step> steps;
  } cases[] = {
      {"0 1 2", {{0, "a"}, {1, "b"}, {2, "c"}}, {{2, 2, 2}, {0, 0, 0}}},
      {"levels", {{1, "Low"}, {2, "Medium"}, {3, "High"}}, {{3, 2, 3}, {7, 0, 1}}},
      {"repeated", {{5, "first"}, {9, "nine"}, {5, "third"}}, {{5, 2, 5}, {9, 1, 9}}},
      {"negative", {{-4, "minus"}, {100, "hundred"}}, {{100, 1, 100}, {-4, 0, -4}}},
      // The previous case left -4 at position 0: ClearItems must have reset it.
      {"empty", {}, {{3, -1, 0}}},
  };
  // A single counter serves both events, so any OnSelect or OnChange raised by the program-side
  // calls below fails the final check.
  int events = 0;
  control->OnSelect = [&](TObject*) { ++events; };
  control->OnChange = [&](TObject*) { ++events; };
  for (const Case& c : cases) {
    // Cleared before each case so the previous case's values cannot affect this one.
    control->ClearItems();
    for (const auto& [value, text] : c.items) control->SetItem(value, text);
    // The first item added to an empty list is selected; later ones change nothing.
    EXPECT_EQ(control->GetItemIndex(), c.items.empty() ? -1 : 0) << c.name;
    // Traced from the table: in 'levels' the absent value 7 falls back to position 0 (value 1); in
    // 'repeated' SetValue(5) lands on position 2, the later of the two 5s; on the empty list it
    // gives index -1 and value 0.
    for (const Step& s : c.steps) {
      control->SetValue(s.set);
      EXPECT_EQ(control->GetItemIndex(), s.index) << c.name << " SetValue(" << s.set << ")";
      EXPECT_EQ(control->GetValue(), s.value) << c.name << " SetValue(" << s.set << ")";
    }
  }
  EXPECT_EQ(events, 0);  // what the program does raises nothing

  control->ClearItems();
  // The 'repeated' items again: value 5 at positions 0 and 2, 9 at position 1.
  for (const auto& [value, text] : cases[2].items) control->SetItem(value, text);
  EXPECT_EQ(control->GetText(5), "first");  // the lowest position wins here
  EXPECT_EQ(control->GetText(9), "nine");
  EXPECT_EQ(control->GetText(42), "");
  // The explicit deselection makes GetValue report position 0's value, unlike the empty list's 0
  // above.
  control->SetItemIndex(-1);
  EXPECT_EQ(control->GetValue(), 5);  // nothing selected: the first position's value

  // Items added around ClearItems (not through SetItem) take the reset values i.
  control->ClearItems();
  control->GetItems()->Add("x");
  control->GetItems()->Add("y");
  // 'y' is found because its reset value equals its position, 1.
  control->SetValue(1);
  EXPECT_EQ(control->GetItemIndex(), 1);
}

TEST_F(KaComboBoxTest, HoldsAtMost64ItemsOnOneLineEach) {
  // 65 items with values 100 to 164: only 64 are kept, so positions 0 to 63 hold values 100 to 163
  // and 164 is dropped.
  for (int i = 0; i < 65; ++i) control->SetItem(100 + i, "item" + std::to_string(i));
  EXPECT_EQ(control->GetItems()->GetCount(), TKaComboBox::MaxItems);
  EXPECT_EQ(control->GetText(163), "item63");
  EXPECT_EQ(control->GetText(164), "");
  // 164 was never stored, so it falls back to position 0 like any unknown value.
  control->SetValue(164);
  EXPECT_EQ(control->GetItemIndex(), 0);
  control->SetValue(163);
  EXPECT_EQ(control->GetItemIndex(), 63);
  EXPECT_EQ(control->GetValue(), 163);

  control->ClearItems();
  // A CR LF pair becomes ' / ', while a lone CR or LF stays as it is; a trailing pair leaves ' / '
  // at the end of the text.
  control->SetItem(1, "a\r\nb");
  control->SetItem(2, "lone\rCR\nLF\r\n");
  EXPECT_EQ(control->GetItems()->ToVector(), (std::vector<std::string>{"a / b", "lone\rCR\nLF / "}));
}

TEST(KaComboBox, ReplaceChangesEveryOccurrenceAndEnds) {
  const struct {
    const char* source;
    const char* search;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"a\r\nb\r\nc", "\r\n", " / ", "a / b / c"},
      {"aXbXX", "X", "", "ab"},
      {"abc", "", "x", "abc"},  // an empty search matches nothing
      {"abc", "z", "x", "abc"},
      // Replacements holding the search text are not searched again.
      {"aa", "a", "aa", "aaaa"},
      {"x-x", "x", "<x>", "<x>-<x>"},
      // Text the replacement forms with what surrounds it is found: the search starts again
      // from the start.
      {"aab", "ab", "a", "aa"},
      {"aab", "ab", "b", "b"},
      {"xaaab", "ab", "b", "xb"},
      {"abcbc", "bcb", "a", "aac"},
  };
  // Traced for 'aab' with 'ab' replaced by 'b': the first replacement gives 'ab', which is found
  // again and becomes 'b'.
  for (const auto& c : cases)
    EXPECT_EQ(TKaComboBox::Replace(c.source, c.search, c.replacement), c.result) << c.source;
}

TEST_F(KaComboBoxTest, CopyItemsTakesTextsAndValuesButNoSelection) {
  // Owned by the fixture's form, which frees it.
  auto* source = new TKaComboBox(form.get());
  source->SetItem(30, "thirty");
  source->SetItem(10, "ten");
  // The source gets a selection so the checks can show that CopyItems does not carry it over.
  source->SetValue(10);
  control->SetItem(1, "old");
  // The earlier item 'old' is replaced, not kept: only the two copied texts remain.
  control->CopyItems(source);
  EXPECT_EQ(control->GetItems()->ToVector(), (std::vector<std::string>{"thirty", "ten"}));
  EXPECT_EQ(control->GetItemIndex(), -1);
  control->SetValue(10);
  // Values travel with the texts: 10 is found at position 1, as in the source.
  EXPECT_EQ(control->GetItemIndex(), 1);
  EXPECT_EQ(control->GetText(30), "thirty");
  control->CopyItems(nullptr);  // nothing to copy
  EXPECT_EQ(control->GetItems()->GetCount(), 2);
}

TEST_F(KaComboBoxTest, OnlyTheUsersPickRaisesOnSelect) {
  control->SetItem(0, "Aucun");
  control->SetItem(7, "Com 7");
  // Values 0, 7 and 9 sit at positions 0, 1 and 2.
  control->SetItem(9, "Com 9");
  std::vector<int> picked;
  control->OnSelect = [&](TObject* sender) {
    EXPECT_EQ(sender, control);
    picked.push_back(control->GetValue());
  };
  // A program-side SetValue must not reach OnSelect.
  control->SetValue(9);
  EXPECT_TRUE(picked.empty());

  // The drop-down pick of position 1 reports value 7; the down arrow then moves to position 2 and
  // reports 9.
  PickFromDropDown(control, 1);
  ASSERT_TRUE(Focus(control));
  PressKey(VK_DOWN);
  EXPECT_EQ(picked, (std::vector<int>{7, 9}));
  EXPECT_EQ(control->GetText(), "Com 9");
}

// Records the calls of DrawItem; can add state flags and move the index the control gets.
class TProbeCombo : public TKaComboBox {
 public:
  using TKaComboBox::TKaComboBox;
  // One recorded DrawItem call: the index as received, the item rectangle, and the state with
  // extra merged in.
  struct Call {
    int index;
    TRect rect;
    TOwnerDrawState state;
  };
  std::vector<Call> calls;
  // Flags merged into every state the control passes, so a test can draw states that focus alone
  // does not give, such as selected while disabled.
  TOwnerDrawState extra;
  // Added to the index before the base DrawItem runs, so a test can make it draw a position past
  // the item table.
  int indexShift = 0;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override {
    calls.push_back({Index, Rect, State + extra});
    TKaComboBox::DrawItem(Index + indexShift, Rect, State + extra);
  }
};

class KaComboDrawTest : public KaFormTest<TProbeCombo> {
 protected:
  void SetUp() override {
    KaFormTest<TProbeCombo>::SetUp();
    // A 120 by 21 box at 8,8 holding one item gives Draw exactly one item to paint in the field.
    control->SetBounds(8, 8, 120, 21);
    control->SetItem(1, "i");
  }
  // Renders the closed box; the field's item rectangle and the picture.
  std::pair<TRect, std::unique_ptr<TBitmap>> Draw() {
    control->calls.clear();
    auto shot = Render(control);
    // The last recorded call is the field's item; if DrawItem never ran, an empty rectangle is
    // returned so calls.back() is never taken on an empty list.
    EXPECT_FALSE(control->calls.empty());
    return {control->calls.empty() ? TRect{} : control->calls.back().rect, std::move(shot)};
  }
};

TEST_F(KaComboDrawTest, ItemsShowTheirStateInThePacksColours) {
  struct Case {
    const char* name;
    bool focused, enabled;
    TOwnerDrawState extra;
    TColor background, text;
  } cases[] = {
      {"unselected", false, true, {}, clWindow, clWindowText},
      {"selected", true, true, {}, clActiveCaption, clCaptionText},
      {"disabled", false, false, {}, clBtnFace, clWindowText},
      {"disabled selected", false, false, {odSelected}, clBtnFace, clWindowText},
  };
  for (const Case& c : cases) {
    control->SetEnabled(c.enabled);
    // Focus moves to other for the unfocused cases, so the previous case's focus does not carry
    // over.
    if (c.focused) ASSERT_TRUE(Focus(control));
    else ASSERT_TRUE(Focus(other));
    control->extra = c.extra;
    auto [r, shot] = Draw();
    // odSelected comes from focus or from extra; being disabled alone does not add it.
    EXPECT_EQ(control->calls.back().state.Contains(odSelected), c.focused || !c.extra.Empty()) << c.name;
    TCanvas* canvas = shot->GetCanvas();
    // The pixel 3 in from the item's bottom-right corner is background, away from the text.
    EXPECT_EQ(canvas->GetPixel(r.Right - 3, r.Bottom - 3), RGBColor(c.background)) << c.name;
    // The text starts one pixel in, clipped to the item.
    int firstText = -1;
    // Columns are scanned left to right, stopping at the first one holding a text-coloured pixel;
    // that column must lie 1 to 5 pixels right of the item's left edge.
    for (int x = r.Left + 1; x < r.Right - 1 && firstText < 0; ++x)
      for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        if (canvas->GetPixel(x, y) == RGBColor(c.text)) {
          firstText = x;
          break;
        }
    EXPECT_GT(firstText, r.Left) << c.name;
    EXPECT_LT(firstText, r.Left + 6) << c.name;
  }
}

TEST_F(KaComboDrawTest, AHandlerDrawsInsteadAndNothingPassesTheTable) {
  int handled = 0;
  // The handler gets index 0, the only item, and paints the whole item lime in place of the
  // default drawing.
  control->OnDrawItem = [&](TObject* sender, int index, TRect r, TOwnerDrawState) {
    EXPECT_EQ(sender, control);
    EXPECT_EQ(index, 0);
    ++handled;
    control->GetCanvas()->GetBrush()->SetColor(clLime);
    control->GetCanvas()->FillRect(r);
  };
  auto [r, shot] = Draw();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(r.Right - 3, r.Bottom - 3), clLime);

  control->indexShift = TKaComboBox::MaxItems;  // index 64: no handler, no drawing
  Draw();
  EXPECT_EQ(handled, 1);
}

TEST(KaComboBox, FormFileKeepsTheOrderAndLeavesOutDefaults) {
  TForm form(nullptr);
  form.SetName("F");
  auto* combo = AddNamed<TKaComboBox>(&form, "C");
  auto* text = AddNamed<TKaComboBoxText>(&form, "T");
  text->SetTop(30);
  // With nothing changed, the combo's block ends with ItemHeight and TabOrder, since the other
  // properties sit at their defaults.
  const std::string defaults = vcl::WriteComponent(&form);
  EXPECT_NE(defaults.find("    ItemHeight = 15\n"
                          "    TabOrder = 0\n"
                          "  end\n"),
            std::string::npos)
      << defaults;

  combo->SetItem(5, "five");
  combo->SetDBIndex("LUM");
  combo->SetAlign(alTop);
  text->SetText("typed");
  text->SetMaxLength(12);
  text->SetDBIndex("NAME");
  const std::string written = vcl::WriteComponent(&form);
  // Properties follow published order: Align before ItemHeight, and the pack's Value and DBIndex
  // last. Value 5 comes from the single item, which was selected when it was added.
  EXPECT_NE(written.find("    Align = alTop\n"
                         "    ItemHeight = 15\n"
                         "    TabOrder = 0\n"
                         "    Value = 5\n"
                         "    DBIndex = 'LUM'\n"
                         "  end\n"),
            std::string::npos)
      << written;
  // The TKaComboBoxText block follows with TabOrder 1, then its text, length limit and key.
  EXPECT_NE(written.find("    TabOrder = 1\n"
                         "    Text = 'typed'\n"
                         "    MaxLength = 12\n"
                         "    DBIndex = 'NAME'\n"
                         "  end\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("five"), std::string::npos);  // no items in a stored form
}

}  // namespace
