/*
 * Tests the date edit on the shared KaFormTest fixture. The checks cover the 00/00/0000 mask that
 * entering fills in, which texts read as a date value, clearing on exit, stepping with Increment,
 * and caret moves around the slashes. Values are day numbers as EncodeDate returns them; the cases
 * tie 2 to 01/01/1900 and 2958465 to 31/12/9999. Anything before 1900, invalid or out of range
 * reads as 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Kacomponents/KaEditDate.h"
#include "platform/vcl/SysUtils.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::PressKey;
using vcl::testing::TypeText;

using KaEditDateTest = KaFormTest<TKaEditDate>;

TEST_F(KaEditDateTest, TypingADateStepsOverTheSlashes) {
  EXPECT_EQ(control->GetText(), "");
  EXPECT_EQ(control->GetMaxLength(), 10);
  EXPECT_EQ(control->GetWidth(), 90);
  // Entering an empty edit fills the mask with zeros and puts the caret at 0.
  Enter();
  EXPECT_EQ(control->GetText(), "00/00/0000");
  EXPECT_EQ(Caret(), 0);
  int* changes = CountChanges();
  TypeText("05032006");
  EXPECT_EQ(control->GetText(), "05/03/2006");
  EXPECT_EQ(Caret(), 10);
  // Eight digits give 16 OnChange calls, two per typed digit.
  EXPECT_EQ(*changes, 16);
  EXPECT_EQ(control->GetValue(), static_cast<int>(EncodeDate(2006, 3, 5)));
  TypeText("7-a");  // at the end, and not digits: nothing
  EXPECT_EQ(control->GetText(), "05/03/2006");
  Leave();
  EXPECT_EQ(control->GetText(), "05/03/2006");
}

TEST_F(KaEditDateTest, ReadsOnlyValidDatesFrom1900On) {
  // Dashes are accepted as separators. 29/02/1900 reads 0 because 1900 is not a leap year, and
  // 2004 is. A year of any length other than four digits also reads 0.
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"01/01/1900", 2},     {"31/12/1899", 0},  {"29/02/2004", static_cast<int>(EncodeDate(2004, 2, 29))},
      {"29/02/1900", 0},     {"31/02/2005", 0},  {"05-03-2006", static_cast<int>(EncodeDate(2006, 3, 5))},
      {"05/03/206", 0},      {"05/03/20066", 0}, {"00/00/0000", 0},
      {"05/03/-200", 0},     {"31/12/9999", 2958465},
  };
  for (const auto& c : cases) {
    control->SetText(c.text);
    EXPECT_EQ(control->GetValue(), c.value) << c.text;
  }
}

TEST_F(KaEditDateTest, InvalidDatesAreClearedOnExit) {
  std::string textOnExit;
  control->OnExit = [&](TObject*) { textOnExit = control->GetText(); };
  Enter();
  // The four digits fill the day and month; the year stays 0000, so the date is invalid.
  TypeText("3102");  // 31/02/0000
  Leave();
  EXPECT_EQ(textOnExit, "31/02/0000");  // the event comes before the clearing
  EXPECT_EQ(control->GetText(), "");

  Enter();
  TypeText("31022005");
  Leave();
  EXPECT_EQ(control->GetText(), "");
  Enter();
  Leave();  // 00/00/0000 as well
  EXPECT_EQ(control->GetText(), "");
}

TEST_F(KaEditDateTest, ValueAndIncrement) {
  // Day 1 is written as 31/12/1899, but reads back as 0 because only dates from 1900 count.
  control->SetValue(1);
  EXPECT_EQ(control->GetText(), "31/12/1899");
  EXPECT_EQ(control->GetValue(), 0);

  control->SetValue(0);
  control->Increment(1);  // an empty edit steps to day 1, which still reads 0
  EXPECT_EQ(control->GetText(), "31/12/1899");
  control->Increment(1);
  EXPECT_EQ(control->GetText(), "31/12/1899");

  // 3 - 5 gives -2, which has no date, so the text is emptied.
  control->SetValue(3);
  control->Increment(-5);
  EXPECT_EQ(control->GetText(), "");

  control->SetValue(static_cast<int>(EncodeDate(2004, 2, 28)));
  // 2004 is a leap year: 28/02 + 1 gives 29/02, and a further + 2 gives 02/03.
  control->Increment(1);
  EXPECT_EQ(control->GetText(), "29/02/2004");
  control->Increment(2);
  EXPECT_EQ(control->GetText(), "02/03/2004");

  control->SetValue(2958465);
  control->Increment(1);  // past 31/12/9999: no date
  EXPECT_EQ(control->GetText(), "");
  control->SetValue(-7);
  EXPECT_EQ(control->GetText(), "");
}

TEST_F(KaEditDateTest, BackspaceAndArrowsAroundTheSlashes) {
  control->SetValue(static_cast<int>(EncodeDate(2006, 3, 5)));
  Enter();
  EXPECT_EQ(control->GetText(), "05/03/2006");
  // From caret 0, the second right arrow steps past the slash at index 2 and lands on 3.
  PressKey(VK_RIGHT);
  PressKey(VK_RIGHT);
  EXPECT_EQ(Caret(), 3);
  PressKey(VK_BACK);  // after '/': the digit in front of it
  EXPECT_EQ(control->GetText(), "00/03/2006");
  EXPECT_EQ(Caret(), 1);
  PressKey(VK_RIGHT);
  PressKey(VK_LEFT);
  EXPECT_EQ(Caret(), 1);

  control->SetSelStart(2);  // in front of '/': a digit overwrites it
  TypeText("7");
  EXPECT_EQ(control->GetText(), "00703/2006");
  EXPECT_EQ(Caret(), 3);
  // Once the slash is overwritten the text no longer parses, so the value is 0.
  EXPECT_EQ(control->GetValue(), 0);
}

TEST_F(KaEditDateTest, ReadOnlyIsNotConsulted) {
  // Typing still edits the text although ReadOnly is set.
  control->SetReadOnly(true);
  Enter();
  TypeText("01");
  EXPECT_EQ(control->GetText(), "01/00/0000");
}

}  // namespace
