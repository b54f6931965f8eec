/*
 * Tests the time edit, which shows an integer Value in a mask built from TimeFormat and counted in
 * TimeUnit. With the default 'm' unit 5000 shows as 5.000 seconds, and with 'S' the value counts
 * whole seconds. While focused, the text is fully zero-padded; without focus, leading zero fields
 * and their separators become spaces. Typing overwrites digits one at a time and steps over the
 * separators. Form streaming writes Value before TimeFormat and TimeUnit so the number survives
 * being read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::PressKey;
using vcl::testing::TypeText;

using KaEditTimeTest = KaFormTest<TKaEditTime>;

TEST_F(KaEditTimeTest, NewControlEntersAsZeroAndLeavesBlank) {
  EXPECT_EQ(control->GetText(), "");
  EXPECT_EQ(control->GetValue(), 0);
  // MaxLength is the mask length: "00h00:00.000" has 12 characters.
  EXPECT_EQ(control->GetMaxLength(), 12);
  EXPECT_EQ(control->GetWidth(), 105);
  EXPECT_EQ(control->GetFont()->GetName(), "Courier");
  EXPECT_EQ(control->GetFont()->GetSize(), 10);
  Enter();
  EXPECT_EQ(control->GetText(), "00h00:00.000");
  EXPECT_EQ(Caret(), 0);
  Leave();
  // An empty control leaves as twelve spaces.
  EXPECT_EQ(control->GetText(), std::string(12, ' '));
}

TEST_F(KaEditTimeTest, TypingOverwritesFieldByField) {
  Enter();
  int* changes = CountChanges();
  TypeText("123456789");
  EXPECT_EQ(control->GetText(), "12h34:56.789");
  EXPECT_EQ(Caret(), 12);
  // 12 × 3600000 + 34 × 60000 + 56789 = 45296789.
  EXPECT_EQ(control->GetValue(), 45296789);
  EXPECT_EQ(*changes, 18);  // each keystroke removes, then inserts

  TypeText("5");  // at the end: nothing
  EXPECT_EQ(control->GetText(), "12h34:56.789");
  EXPECT_EQ(Caret(), 12);
  TypeText("x-+ ");  // no sign in this format, nothing else is typed either
  EXPECT_EQ(control->GetText(), "12h34:56.789");
  EXPECT_EQ(*changes, 18);
}

TEST_F(KaEditTimeTest, ArrowsStepOverSeparatorsAndOtherKeysDoNothing) {
  // From caret 1, the right arrow skips the 'h' at index 2 and lands on 3; the left arrow returns
  // to 1.
  EnterAt(1);
  PressKey(VK_RIGHT);
  EXPECT_EQ(Caret(), 3);
  PressKey(VK_LEFT);
  EXPECT_EQ(Caret(), 1);
  PressKey(VK_LEFT);
  PressKey(VK_LEFT);
  EXPECT_EQ(Caret(), 0);
  for (int i = 0; i < 20; ++i) PressKey(VK_RIGHT);
  EXPECT_EQ(Caret(), 12);

  control->SetSelStart(4);
  // Delete, Home, End, Up and Down change neither the text nor the caret.
  for (WORD key : {VK_DELETE, VK_HOME, VK_END, VK_UP, VK_DOWN}) PressKey(key);
  EXPECT_EQ(control->GetText(), "00h00:00.000");
  EXPECT_EQ(Caret(), 4);
}

TEST_F(KaEditTimeTest, BackspaceWritesZeroBehindTheCaret) {
  Enter();
  TypeText("1234");
  EXPECT_EQ(Caret(), 6);  // after ':'
  PressKey(VK_BACK);      // over the ':' to the last minute digit
  // Backspace from 6 moves over the ':' at 5 to index 4 and writes 0 there.
  EXPECT_EQ(control->GetText(), "12h30:00.000");
  EXPECT_EQ(Caret(), 4);
  PressKey(VK_BACK);
  EXPECT_EQ(control->GetText(), "12h00:00.000");
  EXPECT_EQ(Caret(), 3);
  PressKey(VK_BACK);
  EXPECT_EQ(control->GetText(), "10h00:00.000");
  EXPECT_EQ(Caret(), 1);
  PressKey(VK_BACK);
  PressKey(VK_BACK);  // at caret 0: nothing
  EXPECT_EQ(control->GetText(), "00h00:00.000");
  EXPECT_EQ(Caret(), 0);
}

TEST_F(KaEditTimeTest, ValueIsBlankedOnlyWithoutTheFocus) {
  control->SetValue(5000);
  // 5000 is 5.000 seconds. Without focus, the zero hours, the zero minutes, their separators and
  // the leading seconds digit are all blanked.
  EXPECT_EQ(control->GetText(), "       5.000");
  EXPECT_EQ(control->GetValue(), 5000);
  Enter();
  EXPECT_EQ(control->GetText(), "00h00:05.000");
  control->SetValue(3723456);
  EXPECT_EQ(control->GetText(), "01h02:03.456");
  Leave();
  // 3723456 is 1 h 2 min 3.456 s; without focus only the hour's leading zero becomes a space.
  EXPECT_EQ(control->GetText(), " 1h02:03.456");
  EXPECT_EQ(control->GetValue(), 3723456);

  control->SetValue(-1500);  // the sign is not shown without a sign place
  EXPECT_EQ(control->GetText(), "       1.500");
  EXPECT_EQ(control->GetValue(), 1500);
}

TEST_F(KaEditTimeTest, FormatAndUnitChangesKeepTheNumber) {
  control->SetValue(3723456);
  // "HHMMSS" drops the fraction digits, leaving the 9-character mask "00h00:00.", so the value
  // loses its 456 ms.
  control->SetTimeFormat("HHMMSS");
  EXPECT_EQ(control->GetMaxLength(), 9);
  EXPECT_EQ(control->GetText(), " 1h02:03.");
  EXPECT_EQ(control->GetValue(), 3723000);  // the milliseconds have no field any more
  Enter();
  EXPECT_EQ(control->GetText(), "01h02:03.");

  control->SetTimeFormat("HHMMSSdcm");
  control->SetValue(60000);
  EXPECT_EQ(control->GetText(), "00h01:00.000");
  // The number 60000 is kept and now counts seconds: 60000 s is 16 h 40 min.
  control->SetTimeUnit('S');
  EXPECT_EQ(control->GetText(), "16h40:00.000");
  EXPECT_EQ(control->GetValue(), 60000);
  TypeText("0000001");  // the fraction does not count in seconds
  EXPECT_EQ(control->GetValue(), 0);
}

TEST_F(KaEditTimeTest, SignFormatTypesAndKeepsTheSign) {
  control->SetTimeFormat("-HHMMSS");
  // The sign place adds one character to the mask, giving 10.
  EXPECT_EQ(control->GetMaxLength(), 10);
  control->SetValue(-1000);
  Enter();
  EXPECT_EQ(control->GetText(), "-00h00:01.");
  EXPECT_EQ(control->GetValue(), -1000);
  Leave();
  EXPECT_EQ(control->GetValue(), -1000);

  control->SetValue(1000);
  Enter();
  // A positive value shows '+' in the sign place.
  EXPECT_EQ(control->GetText(), "+00h00:01.");
  Leave();  // a positive value must not read back as negative
  EXPECT_EQ(control->GetValue(), 1000);

  Enter();
  TypeText("-");  // the sign keys overwrite at the caret
  EXPECT_EQ(control->GetText(), "-00h00:01.");
  EXPECT_EQ(Caret(), 1);
  EXPECT_EQ(control->GetValue(), -1000);
  TypeText("1-");  // any '-' makes the value negative
  EXPECT_EQ(control->GetText(), "-1-h00:01.");
  EXPECT_EQ(control->GetValue(), -1000);
  control->SetSelStart(0);
  TypeText("+");
  // A '-' remains at index 2, so writing '+' at 0 does not make the value positive.
  EXPECT_EQ(control->GetValue(), -1000);
}

TEST_F(KaEditTimeTest, ReadOnlyIgnoresEveryCharacter) {
  control->SetValue(5000);
  control->SetReadOnly(true);
  // From 7, the right arrow skips the '.' at 8 and lands on 9.
  EnterAt(7);
  TypeText("9");
  PressKey(VK_BACK);
  EXPECT_EQ(control->GetText(), "00h00:05.000");
  PressKey(VK_RIGHT);  // the caret still moves
  EXPECT_EQ(Caret(), 9);
}

TEST(KaEditTime, FormFileKeepsTheOrderAndTheValueAsANumber) {
  TForm form(nullptr);
  form.SetName("F");
  auto* time = AddNamed<TKaEditTime>(&form, "T");
  // With the defaults, Value 0 is not written, but TimeFormat and TimeUnit are.
  const std::string defaults = vcl::WriteComponent(&form);
  EXPECT_NE(defaults.find("    TabOrder = 0\n"
                          "    TimeFormat = 'HHMMSSdcm'\n"
                          "    TimeUnit = 'm'\n"
                          "  end\n"),
            std::string::npos)
      << defaults;

  // "MSSdcm" gives an 8-character mask, and 75300 is 1 min 15.300 s.
  time->SetTimeFormat("MSSdcm");
  time->SetValue(75300);
  const std::string text = vcl::WriteComponent(&form);
  EXPECT_NE(text.find("    TabOrder = 0\n"
                      "    Value = 75300\n"
                      "    TimeFormat = 'MSSdcm'\n"
                      "    TimeUnit = 'm'\n"
                      "  end\n"),
            std::string::npos)
      << text;

  // Read back: Value, then TimeFormat and TimeUnit, each keeping the number.
  Kacomponents::RegisterClasses();
  TForm back(nullptr);
  vcl::ReadRootComponent(&back, text);
  auto* read = static_cast<TKaEditTime*>(back.FindComponent("T"));
  EXPECT_EQ(read->GetTimeFormat(), "MSSdcm");
  EXPECT_EQ(read->GetMaxLength(), 8);
  EXPECT_EQ(read->GetValue(), 75300);
  EXPECT_EQ(read->GetText(), "1:15.300");
}

// The stored value comes before its format and unit; it arrives whole even where the default
// format could not hold it: a sign, seconds counted as such, thousandths the format shows.
TEST(KaEditTime, FormFileValueSurvivesAFormatOrUnitTheDefaultsCannotHold) {
  Kacomponents::RegisterClasses();
  const struct {
    const char* format;
    char unit;
    int value;
  } cases[] = {{"-HHMMSSd", 'S', -3723}, {"-HHMMSS", 'm', -45296000}, {"MMSSdcm", 'm', 59999}};
  for (const auto& c : cases) {
    TForm form(nullptr);
    form.SetName("F");
    auto* time = AddNamed<TKaEditTime>(&form, "T");
    time->SetTimeFormat(c.format);
    time->SetTimeUnit(c.unit);
    time->SetValue(c.value);
    ASSERT_EQ(time->GetValue(), c.value) << c.format;
    const std::string text = vcl::WriteComponent(&form);
    TForm back(nullptr);
    vcl::ReadRootComponent(&back, text);
    auto* read = static_cast<TKaEditTime*>(back.FindComponent("T"));
    EXPECT_EQ(read->GetValue(), c.value) << text;
    EXPECT_EQ(read->GetText(), time->GetText()) << text;
    // Writing the reloaded form again must give identical text.
    EXPECT_EQ(vcl::WriteComponent(&back), text);
  }
}

}  // namespace
