/*
 * Checks that TKaRadioButton ignores the form's Ctl3D and font, and that it starts with an empty
 * DBIndex, a zero DBValue and AutoLoadMessage off. It publishes its three properties after
 * TRadioButton's. DBValue is only stored and does not change how checking two buttons on one form
 * behaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Kacomponents/KaRadioButton.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

TEST(KaRadioButton, ItsOwnLookAndEmptyKeysWhateverTheParentSays) {
  TForm form(nullptr);
  form.SetCtl3D(false);
  form.GetFont()->SetSize(20);
  auto* radio = AddNamed<TKaRadioButton>(&form, "Choice");
  EXPECT_TRUE(radio->GetCtl3D());
  EXPECT_FALSE(radio->GetParentCtl3D());
  EXPECT_FALSE(radio->GetParentFont());
  EXPECT_NE(radio->GetFont()->GetSize(), 20);
  EXPECT_EQ(radio->GetDBIndex(), "");
  EXPECT_EQ(radio->GetDBValue(), 0);
  EXPECT_FALSE(radio->GetAutoLoadMessage());
  const std::vector<std::string> names = PublishedNames(TKaRadioButton::StaticClass());
  std::vector<std::string> expected = PublishedNames(TRadioButton::StaticClass());
  expected.insert(expected.end(), {"DBIndex", "DBValue", "AutoLoadMessage"});
  EXPECT_EQ(names, expected);
}

TEST(KaRadioButton, DBValueIsOnlyStoredCheckingStaysTheRadioButtons) {
  TForm form(nullptr);
  auto* a = AddNamed<TKaRadioButton>(&form, "A");
  auto* b = AddNamed<TKaRadioButton>(&form, "B");
  a->SetDBValue(7);
  b->SetDBValue(-3);
  a->SetChecked(true);
  b->SetChecked(true);
  // Checking b unchecks a, as in any radio group, and neither stored DBValue changes.
  EXPECT_FALSE(a->GetChecked());
  EXPECT_EQ(a->GetDBValue(), 7);
  EXPECT_EQ(b->GetDBValue(), -3);
}

}  // namespace
