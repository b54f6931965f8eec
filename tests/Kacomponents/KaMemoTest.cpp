/*
 * Tests TKaMemo's MaxLine limit with the fixture's Enter and Leave around the typing. Enter is
 * refused while the text already has MaxLine lines. When the focus leaves, the text is cut to
 * MaxLine lines, and this happens after OnExit runs. The file also checks the static line helpers
 * the memo carries and how its published properties are written to a form file.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Kacomponents/KaMemo.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::PressKey;
using vcl::testing::TypeText;

using KaMemoTest = KaFormTest<TKaMemo>;

TEST_F(KaMemoTest, EnterIsRefusedOnceTheTextHasMaxLineLines) {
  EXPECT_EQ(control->GetMaxLine(), 2);
  std::string keys;
  // Records each key the handler sees, writing a zeroed key as '0' and Enter (13) as 'E'; the
  // expected "oneEtwo00!" shows that both refused Enters reach OnKeyPress already cleared.
  control->OnKeyPress = [&](TObject*, char& key) { keys += key == 0 ? '0' : key == 13 ? 'E' : key; };
  Enter();
  TypeText("one");
  PressKey(VK_RETURN);
  TypeText("two");
  PressKey(VK_RETURN);  // two lines: refused, and the handler sees the dropped key
  control->SetSelStart(0);
  PressKey(VK_RETURN);  // wherever the caret is
  TypeText("!");
  // The text holds two lines, equal to MaxLine 2, so the Enter with the caret at 0 is refused as
  // well, and "!" lands at the start.
  EXPECT_EQ(control->GetText(), "!one\r\ntwo");
  EXPECT_EQ(keys, "oneEtwo00!");

  // MaxLine is a plain field: lowering it leaves the text alone until the focus leaves.
  control->SetMaxLine(1);
  EXPECT_EQ(control->GetText(), "!one\r\ntwo");
  Leave();
  EXPECT_EQ(control->GetText(), "!one");
}

TEST_F(KaMemoTest, EmptyTextTakesOneEnterWithMaxLineOneAndLeavesEmpty) {
  control->SetMaxLine(1);
  Enter();
  PressKey(VK_RETURN);  // no line yet
  // With no line yet, the first Enter is taken even with MaxLine 1, and the second one is refused.
  EXPECT_EQ(control->GetText(), "\r\n");
  PressKey(VK_RETURN);
  EXPECT_EQ(control->GetText(), "\r\n");
  Leave();
  EXPECT_EQ(control->GetText(), "");
}

TEST_F(KaMemoTest, PastedLinesStayUntilTheFocusLeaves) {
  auto* source = new TMemo(form.get());
  source->SetParent(form.get());
  source->SetText("first\r\nsecond\r\nthird\r\nfourth");
  source->SelectAll();
  source->CopyToClipboard();

  int exits = 0;
  control->OnExit = [&](TObject*) {
    EXPECT_EQ(control->GetText(), "first\r\nsecond\r\nthird\r\nfourth");  // cut after the event
    ++exits;
  };
  Enter();
  PressKey('V', TShiftState{ssCtrl});
  EXPECT_EQ(control->GetText(), "first\r\nsecond\r\nthird\r\nfourth");
  Leave();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(control->GetText(), "first\r\nsecond");  // no CR LF after the last line

  // A trailing CR LF within the limit stays.
  control->OnExit = nullptr;
  control->SetText("only\r\n");
  Enter();
  Leave();
  EXPECT_EQ(control->GetText(), "only\r\n");
}

TEST(KaMemo, CarriesThePacksLineCutting) {
  const std::string text = "ab\r\ncd\r\n";
  EXPECT_EQ(TKaMemo::CountLines(text), 3);
  EXPECT_EQ(TKaMemo::GetLine(text, 2), "cd");
  // Kacut keeps the first 3 characters, so it splits the CR LF pair and leaves "ab\r".
  EXPECT_EQ(TKaMemo::Kacut(text, 3), "ab\r");
}

TEST(KaMemo, FormFileKeepsTheOrderAndLeavesOutDefaults) {
  TForm form(nullptr);
  form.SetName("F");
  auto* memo = AddNamed<TKaMemo>(&form, "M");
  const std::string defaults = vcl::WriteComponent(&form);
  // With every value at its default, TabOrder is the last line of the memo's object, so none of
  // the memo's own properties are written.
  EXPECT_NE(defaults.find("    TabOrder = 0\n"
                          "  end\n"),
            std::string::npos)
      << defaults;

  memo->SetText("a\r\nb");
  memo->SetWordWrap(false);
  memo->SetMaxLength(40);
  memo->SetMaxLine(5);
  memo->SetDBIndex("NOTE");
  memo->SetVisible(false);
  const std::string text = vcl::WriteComponent(&form);
  // The changed values appear in published order, and the text's CR LF is written as #13#10
  // between the quoted parts.
  EXPECT_NE(text.find("    TabOrder = 0\n"
                      "    Visible = False\n"
                      "    Text = 'a'#13#10'b'\n"
                      "    WordWrap = False\n"
                      "    MaxLength = 40\n"
                      "    MaxLine = 5\n"
                      "    DBIndex = 'NOTE'\n"
                      "  end\n"),
            std::string::npos)
      << text;
}

}  // namespace
