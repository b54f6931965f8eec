/*
 * Tests the numeric edit, which holds an integer scaled by 10 to the power Decimal and shows it
 * with the locale decimal separator. GetCurrentValue parses the text as it stands, while GetValue
 * also clamps the result to Minimum and Maximum. Further checks cover the key filter, a red font
 * while out of range until focus leaves, Increment within the bounds, when DisplayZero applies,
 * and form-file streaming. Each fixture test runs under a '.' separator, and cases open a nested
 * SeparatorGuard to try another separator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/SysUtils.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::SeparatorGuard;
using vcl::testing::TypeText;

class KaEditNumTest : public KaFormTest<TKaEditNum> {
 protected:
  // Sets '.' as the decimal separator while each fixture test runs.
  SeparatorGuard point{'.'};
};

TEST_F(KaEditNumTest, ConstructionDefaults) {
  EXPECT_EQ(control->GetText(), "0");
  EXPECT_EQ(control->GetWidth(), 60);
  EXPECT_EQ(control->GetDecimal(), 0);
  EXPECT_EQ(control->GetMinimum(), 0);
  EXPECT_EQ(control->GetMaximum(), 99999);
  EXPECT_TRUE(control->GetDisplayZero());
  EXPECT_EQ(control->GetValue(), 0);
}

TEST_F(KaEditNumTest, WritesTheValueWithItsDecimalsAndTheLocaleSeparator) {
  const struct {
    char separator;
    int decimal;
    int value;
    const char* text;
  } cases[] = {
      {'.', 2, 12345, "123.45"}, {'.', 2, -5, "-0.05"},  {'.', 2, 0, "0.00"},
      {'.', 0, -42, "-42"},      {',', 2, 12345, "123,45"}, {',', 3, -1, "-0,001"},
      {'.', 0, 123456, "123456"},  // written unclamped
  };
  for (const auto& c : cases) {
    SeparatorGuard sep(c.separator);
    control->SetDecimal(c.decimal);
    control->SetValue(c.value);
    EXPECT_EQ(control->GetText(), c.text) << c.value;
    EXPECT_EQ(control->GetCurrentValue(), c.value) << c.text;
  }

  // With DisplayZero off, a zero value is written as empty text.
  control->SetDecimal(2);
  control->SetDisplayZero(false);
  control->SetValue(0);
  EXPECT_EQ(control->GetText(), "");
}

TEST_F(KaEditNumTest, ReadsTheTextWithHalvesTowardZero) {
  const struct {
    char separator;
    int decimal;
    const char* text;
    int value;
  } cases[] = {
      {'.', 1, "0.25", 2},  {'.', 1, "0.26", 3},   {'.', 1, "-0.25", -2}, {'.', 1, "-0.26", -3},
      {'.', 2, "1.5", 150}, {'.', 1, "", 0},       {'.', 1, "1.2.3", 0},  {'.', 1, "--1", 0},
      {',', 1, "0,26", 3},  {',', 1, "0.26", 0},   {'.', 0, "12x", 0},    {'.', 0, "-7", -7},
      {'.', 0, "99999999999", 0},                    // beyond 32 bits: the conversion's 0
      {'.', 2, "99999999999", INT_MAX},              // saturates instead of wrapping
      {'.', 2, "-99999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    SeparatorGuard sep(c.separator);
    control->SetDecimal(c.decimal);
    control->SetText(c.text);
    EXPECT_EQ(control->GetCurrentValue(), c.value) << c.text;
  }
}

TEST_F(KaEditNumTest, ValueIsClampedToTheBounds) {
  // Empty text reads 0 as it stands, but GetValue raises it to the minimum of 5.
  control->SetText("");
  control->SetMinimum(5);
  EXPECT_EQ(control->GetCurrentValue(), 0);
  EXPECT_EQ(control->GetValue(), 5);
  control->SetText("200000");
  EXPECT_EQ(control->GetValue(), 99999);
  // With a minimum of 10 above the maximum of 3, the bounds cross.
  control->SetMinimum(10);
  control->SetMaximum(3);  // every value clamps to the maximum
  EXPECT_EQ(control->GetValue(), 3);
}

TEST_F(KaEditNumTest, KeyFilter) {
  bool keyPressRaised = false;
  // The filter swallows the keys, so the user's OnKeyPress is never raised for any of them.
  control->OnKeyPress = [&](TObject*, char&) { keyPressRaised = true; };
  control->SetText("");
  Enter();
  TypeText("-1.2,3a+ 4\r");  // integer mode, minimum 0: only the digits
  EXPECT_EQ(control->GetText(), "1234");
  vcl::testing::PressKey(VK_BACK);
  EXPECT_EQ(control->GetText(), "123");
  EXPECT_FALSE(keyPressRaised);

  SeparatorGuard comma(',');
  control->SetMinimum(-100);
  control->SetDecimal(2);
  control->SetText("");
  TypeText("-1.5");  // '.' becomes the locale separator
  EXPECT_EQ(control->GetText(), "-1,5");
  TypeText(",");
  EXPECT_EQ(control->GetText(), "-1,5,");  // positions are not examined
  // The trailing second separator makes the text unparsable, so it reads 0.
  EXPECT_EQ(control->GetCurrentValue(), 0);
}

TEST_F(KaEditNumTest, OutOfRangeShowsRedUntilLeftThenClamps) {
  std::string textOnExit;
  TColor colourOnExit = clNone;
  control->OnExit = [&](TObject*) {
    textOnExit = control->GetText();
    colourOnExit = control->GetFont()->GetColor();
  };
  control->SetText("");
  Enter();
  // 12345 is within the maximum of 99999; typing a sixth digit gives 123456, which turns the font
  // red.
  TypeText("12345");
  vcl::testing::ProcessEvents();
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);
  TypeText("6");
  vcl::testing::ProcessEvents();
  EXPECT_EQ(control->GetFont()->GetColor(), clRed);
  // On leaving, the text is clamped to 99999 and the red is cleared before OnExit runs, so the
  // handler already sees both.
  Leave();
  EXPECT_EQ(control->GetText(), "99999");
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);
  EXPECT_EQ(textOnExit, "99999");
  EXPECT_EQ(colourOnExit, clWindowText);

  // An Enabled assignment also clears the red.
  control->SetText("-3");
  // SetText alone, without focus, turns the font red for -3, which is below the minimum of 0.
  EXPECT_EQ(control->GetFont()->GetColor(), clRed);
  control->SetEnabled(true);
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);
}

TEST_F(KaEditNumTest, LeavingRewritesInNormalForm) {
  control->SetDecimal(2);
  control->SetText("");
  Enter();
  TypeText("7.5");
  // Leaving rewrites "7.5" in full form as "7.50", with the value 750.
  Leave();
  EXPECT_EQ(control->GetText(), "7.50");
  EXPECT_EQ(control->GetValue(), 750);
}

TEST_F(KaEditNumTest, IncrementStepsWithinTheBounds) {
  int* changes = CountChanges();
  // An Increment that would pass a bound leaves the text as it is and raises no OnChange.
  control->SetValue(99999);
  control->Increment(1);
  EXPECT_EQ(control->GetText(), "99999");
  control->SetValue(0);
  control->Increment(-1);
  EXPECT_EQ(control->GetText(), "0");
  control->Increment(5);
  control->Increment(3);
  EXPECT_EQ(control->GetValue(), 8);
  EXPECT_EQ(*changes, 4);  // 99999, 0, 5, 8

  control->SetMaximum(INT_MAX);
  control->SetValue(INT_MAX);
  control->Increment(1);  // no wrap past the 32-bit range
  EXPECT_EQ(control->GetValue(), INT_MAX);
}

TEST_F(KaEditNumTest, DisplayZeroTakesEffectAtTheNextWrite) {
  // Changing DisplayZero does not rewrite the current "0"; the next write, here on leaving, shows
  // it empty.
  control->SetDisplayZero(false);
  EXPECT_EQ(control->GetText(), "0");
  Enter();
  Leave();
  EXPECT_EQ(control->GetText(), "");
}

TEST(KaEditNum, LoadedWithoutDisplayZeroShowsZeroUntilWritten) {
  // Registration lets ReadRootComponent create TKaEditNum from the class name in the text.
  Kacomponents::RegisterClasses();
  TForm form(nullptr);
  vcl::ReadRootComponent(&form,
                         "object F: TForm\n"
                         "  object N: TKaEditNum\n"
                         "    DisplayZero = False\n"
                         "  end\n"
                         "  object P: TKaEditNum\n"
                         "    Decimal = 2\n"
                         "    Minimum = -500\n"
                         "    Value = -250\n"
                         "  end\n"
                         "end\n");
  auto* n = static_cast<TKaEditNum*>(form.FindComponent("N"));
  EXPECT_EQ(n->GetText(), "0");
  // N was read with DisplayZero False yet shows "0" until a value is written.
  n->SetValue(0);
  EXPECT_EQ(n->GetText(), "");
  // The value comes last, written with the decimals and bounds already read.
  auto* p = static_cast<TKaEditNum*>(form.FindComponent("P"));
  // -250 with 2 decimals is written as -2.50, and the minimum of -500 read earlier lets it stand
  // unclamped.
  EXPECT_EQ(p->GetText(), "-2.50");
  EXPECT_EQ(p->GetValue(), -250);
}

TEST(KaEditNum, FormFileKeepsTheOrderAndLeavesOutDefaults) {
  TForm form(nullptr);
  form.SetName("F");
  auto* num = AddNamed<TKaEditNum>(&form, "N");
  num->SetMaximum(500);
  num->SetDecimal(1);
  num->SetValue(125);
  num->SetDBIndex("QTY");
  // Only properties that differ from their defaults appear. Minimum 0 and DisplayZero true are
  // left out, and the rest come in a fixed order: DBIndex, Decimal, Maximum, Value.
  const std::string text = vcl::WriteComponent(&form);
  const std::string expected =
      "  object N: TKaEditNum\n"
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 60\n"
      "    Height = 21\n"
      "    TabOrder = 0\n"
      "    DBIndex = 'QTY'\n"
      "    Decimal = 1\n"
      "    Maximum = 500\n"
      "    Value = 125\n"
      "  end\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST(KaEditNum, DecimalAboveNineIsClamped) {
  TKaEditNum num(nullptr);
  // Decimal is capped at 9. The value 1 then shows nine decimal places, and INT_MAX reads back
  // unchanged from its text.
  num.SetDecimal(12);
  EXPECT_EQ(num.GetDecimal(), 9);
  SeparatorGuard point('.');
  num.SetValue(1);
  EXPECT_EQ(num.GetText(), "0.000000001");
  num.SetValue(INT_MAX);
  EXPECT_EQ(num.GetCurrentValue(), INT_MAX);
}

TEST(KaEditNum, ReplaceChangesOnlyTheFirstOccurrence) {
  // Only the first match is replaced, and an empty pattern returns the input unchanged.
  EXPECT_EQ(TKaEditNum::Replace("1.2.3", ".", ","), "1,2.3");
  EXPECT_EQ(TKaEditNum::Replace("123", ".", ","), "123");
  EXPECT_EQ(TKaEditNum::Replace("abcabc", "bc", "X"), "aXabc");
  EXPECT_EQ(TKaEditNum::Replace("abc", "", "X"), "abc");
}

}  // namespace
