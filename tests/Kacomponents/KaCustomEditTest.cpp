/*
 * Tests the pack's edit family. TKaCustomEdit publishes a fixed base list, and each descendant
 * appends its own names after it. TKaEditAlpha is checked for its defaults and its 32-character
 * DBIndex limit, with one message on a longer value, including one read from a form file. The
 * enabled-state colours must replace whatever the program set. Each unit's Register must put
 * exactly its class on the Orvane page, matching Kacomponents::Classes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditColor.h"
#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditFont.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kacomponents/KaLabelInfo.h"
#include "Common/Kacomponents/KaMemo.h"
#include "Common/Kacomponents/KaRadioButton.h"
#include "Common/Kacomponents/KaRules.h"
#include "Common/Kacomponents/KaSpeedButton.h"
#include "Common/Kacomponents/KaSplitter.h"
#include "Common/Kacomponents/KaUpDown.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::MessageCapture;

// Published names every pack edit starts with, in order; each class test below appends its own
// names.
const std::vector<std::string> kBaseProperties = {
    "Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint",  // as every control
    "Align", "Anchors", "TabStop", "TabOrder", "Enabled", "Visible", "DBIndex",
    "OnChange", "OnEnter", "OnExit"};

TEST(KaCustomEdit, PublishesOnlyWhatItNames) {
  // No text, font, colour, length limit or key event from the framework's edit.
  EXPECT_EQ(PublishedNames(TKaCustomEdit::StaticClass()), kBaseProperties);

  std::vector<std::string> alpha = kBaseProperties;
  // Appended at the end, so the equality check also covers order.
  alpha.insert(alpha.end(), {"MaxLength", "Text"});
  EXPECT_EQ(PublishedNames(TKaEditAlpha::StaticClass()), alpha);

  std::vector<std::string> num = kBaseProperties;
  num.insert(num.end(), {"Decimal", "Minimum", "Maximum", "DisplayZero", "Value"});
  EXPECT_EQ(PublishedNames(TKaEditNum::StaticClass()), num);

  std::vector<std::string> time = kBaseProperties;
  time.insert(time.end(), {"Value", "TimeFormat", "TimeUnit"});
  EXPECT_EQ(PublishedNames(TKaEditTime::StaticClass()), time);

  std::vector<std::string> date = kBaseProperties;
  date.push_back("Value");
  EXPECT_EQ(PublishedNames(TKaEditDate::StaticClass()), date);
}

using KaEditAlphaTest = KaFormTest<TKaEditAlpha>;

TEST_F(KaEditAlphaTest, ConstructionDefaults) {
  EXPECT_EQ(control->GetWidth(), 180);
  EXPECT_EQ(control->GetText(), "");
  EXPECT_EQ(control->GetDBIndex(), "");
  EXPECT_EQ(control->GetMaxLength(), 0);
  EXPECT_TRUE(control->GetCtl3D());
  EXPECT_FALSE(control->GetParentCtl3D());
  EXPECT_FALSE(control->GetParentFont());
  EXPECT_TRUE(control->GetTabStop());
  // Ctl3D is written to form files even at its true value, as IsCtl3DStored reports.
  EXPECT_TRUE(control->IsCtl3DStored());

  // MaxLength 0 lets any length through; Increment changes nothing.
  Enter();
  const std::string longText(300, 'x');
  vcl::testing::TypeText(longText);
  EXPECT_EQ(control->GetText(), longText);
  // The counter CountChanges returns must stay at 0 across Increment.
  int* changes = CountChanges();
  control->Increment(5);
  EXPECT_EQ(control->GetText(), longText);
  EXPECT_EQ(*changes, 0);
}

TEST_F(KaEditAlphaTest, DBIndexTakesUpTo32Characters) {
  MessageCapture messages;
  const std::string key32(32, 'k');
  // 32 characters is the longest accepted key; no message is shown.
  control->SetDBIndex(key32);
  EXPECT_EQ(control->GetDBIndex(), key32);
  EXPECT_TRUE(messages.Messages.empty());

  // One character too many: the value is refused, the previous key is kept, and the message
  // appears once.
  control->SetDBIndex(std::string(33, 'z'));
  EXPECT_EQ(control->GetDBIndex(), key32);
  EXPECT_EQ(messages.Messages, std::vector<std::string>{"setdbindex : value not permit"});

  control->SetDBIndex(" Mixed Case ");  // stored as given
  EXPECT_EQ(control->GetDBIndex(), " Mixed Case ");
  // An empty key is accepted without a message; the count stays at 1.
  control->SetDBIndex("");
  EXPECT_EQ(control->GetDBIndex(), "");
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST(KaRules, OverlongDBIndexInAFormFileLoadsEmptyAfterTheMessage) {
  Kacomponents::RegisterClasses();
  MessageCapture messages;
  TForm form(nullptr);
  // A's 40-character key is refused while the file is read, leaving it empty rather than cut
  // short. B's key loads as written, and only one message is recorded for the whole file.
  vcl::ReadRootComponent(&form,
                         "object F: TForm\n"
                         "  object A: TKaEditAlpha\n"
                         "    DBIndex = '" + std::string(40, 'x') + "'\n"
                         "  end\n"
                         "  object B: TKaEditAlpha\n"
                         "    DBIndex = 'CLIENT.NAME'\n"
                         "  end\n"
                         "end\n");
  EXPECT_EQ(static_cast<TKaEditAlpha*>(form.FindComponent("A"))->GetDBIndex(), "");
  EXPECT_EQ(static_cast<TKaEditAlpha*>(form.FindComponent("B"))->GetDBIndex(), "CLIENT.NAME");
  EXPECT_EQ(messages.Messages, std::vector<std::string>{"setdbindex : value not permit"});
}

TEST_F(KaEditAlphaTest, EnabledStateColoursOverwriteWhatTheProgramSet) {
  // Sets non-default colours so each state change below can be seen to overwrite them.
  auto programColours = [this] {
    control->SetColor(clYellow);
    control->GetFont()->SetColor(clBlue);
  };
  programColours();
  // Disabling gives the button-face background and the window-text font, whatever the program
  // chose.
  control->SetEnabled(false);
  EXPECT_EQ(control->GetColor(), clBtnFace);
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);
  control->SetEnabled(true);
  EXPECT_EQ(control->GetColor(), clWindow);
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);

  // Setting the current state again still applies them.
  programColours();
  control->SetEnabled(true);
  EXPECT_EQ(control->GetColor(), clWindow);
  EXPECT_EQ(control->GetFont()->GetColor(), clWindowText);

  // So does the creation of the window.
  TForm later(nullptr);
  auto* edit = new TKaEditAlpha(&later);
  edit->SetParent(&later);
  edit->SetEnabled(false);
  edit->SetColor(clYellow);
  edit->GetFont()->SetColor(clBlue);
  // The colours set before the window existed are replaced when ShowAndActivate creates it,
  // following the disabled state set earlier.
  vcl::testing::ShowAndActivate(&later);
  // Confirms the window now exists, so the colour checks cover window creation.
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_EQ(edit->GetColor(), clBtnFace);
  EXPECT_EQ(edit->GetFont()->GetColor(), clWindowText);
}

// The pack's registrations, one per control class, each made by its unit's Register.
const struct {
  const char* name;
  // The class name that GetClass must find after the call, and that unit's Register function.
  void (*Register)();
} kRegistrations[] = {
    {"TKaEditAlpha", Kaeditalpha::Register},       {"TKaEditNum", Kaeditnum::Register},
    {"TKaEditTime", Kaedittime::Register},         {"TKaEditDate", Kaeditdate::Register},
    {"TKaComboBox", Kacombobox::Register},         {"TKaComboBoxText", Kacomboboxtext::Register},
    {"TKaMemo", Kamemo::Register},                 {"TKaCheckBox", Kacheckbox::Register},
    {"TKaLabel", Kalabel::Register},               {"TKaGroupBox", Kagroupbox::Register},
    {"TKaButton", Kabutton::Register},             {"TKaLabelInfo", Kalabelinfo::Register},
    {"TKaEditColor", Kaeditcolor::Register},       {"TKaEditFont", Kaeditfont::Register},
    {"TKaUpDown", Kaupdown::Register},             {"TKaSplitter", Kasplitter::Register},
    {"TKaImageList", Kaimagelist::Register},       {"TKaSpeedButton", Kaspeedbutton::Register},
    {"TKaRadioButton", Karadiobutton::Register},
};

TEST(KaRules, EachUnitRegistersItsClassOnTheOrvanePage) {
  std::set<std::string> expected;
  for (const auto& r : kRegistrations) {
    // Each Register must make its class findable by name and place it on the Orvane page.
    r.Register();
    expected.insert(r.name);
    TMetaClass* cls = GetClass(r.name);
    ASSERT_NE(cls, nullptr) << r.name;
    EXPECT_EQ(ComponentPage(cls), "Orvane") << r.name;
  }
  std::set<std::string> onPage;
  // Collects every palette entry on the Orvane page, so a class registered there outside this
  // table also fails the comparison.
  for (const TPaletteEntry& e : RegisteredComponents())
    if (e.Page == "Orvane") onPage.insert(e.Class->Name());
  EXPECT_EQ(onPage, expected);
  // The shared base class is registered on no page.
  EXPECT_EQ(ComponentPage(TKaCustomEdit::StaticClass()), "");

  // What a program makes known to the form reader is the same list.
  std::set<std::string> known;
  for (const TMetaClass* cls : Kacomponents::Classes()) known.insert(cls->Name());
  EXPECT_EQ(known, expected);
  // Comparing sizes too catches a class listed twice in Classes, which the set would hide.
  EXPECT_EQ(Kacomponents::Classes().size(), expected.size());
}

}  // namespace
