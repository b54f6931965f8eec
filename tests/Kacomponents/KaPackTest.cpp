// Rules the pack's list and text controls share with the edits (KaRules.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kacomponents/KaMemo.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::MessageCapture;

TEST(KaPack, PublishedPropertiesInOrder) {
  const std::vector<std::string> any = {"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
  const struct {
    TMetaClass* cls;
    std::vector<std::string> own;
  } cases[] = {
      {TKaComboBox::StaticClass(),
       {"Align", "Anchors", "ItemHeight", "Enabled", "OnSelect", "TabStop", "TabOrder", "Value",
        "DBIndex", "OnDrawItem"}},
      {TKaComboBoxText::StaticClass(),
       {"Align", "Anchors", "TabStop", "TabOrder", "Enabled", "Text", "MaxLength", "OnChange",
        "DBIndex"}},
      {TKaMemo::StaticClass(),
       {"Align", "Anchors", "TabStop", "TabOrder", "Enabled", "Visible", "Text", "WordWrap",
        "MaxLength", "MaxLine", "DBIndex"}},
      {TKaCheckBox::StaticClass(),
       {"Caption", "TabStop", "TabOrder", "Alignment", "Enabled", "Anchors", "Checked", "OnClick",
        "DBIndex", "AutoLoadMessage"}},
      {TKaLabel::StaticClass(),
       {"Align", "Anchors", "Layout", "Visible", "WordWrap", "Alignment", "AutoSize", "Caption",
        "DBIndex", "AutoLoadMessage"}},
      {TKaGroupBox::StaticClass(),
       {"Align", "Anchors", "TabStop", "TabOrder", "Caption", "Visible", "AutoLoadMessage"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = any;
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    EXPECT_EQ(PublishedNames(c.cls), expected) << c.cls->Name();
  }
}

// One control of each kind with a DBIndex, as a form holds them.
struct Keyed {
  const char* name;
  std::function<TControl*(TForm*)> make;
  std::function<std::string(TControl*)> get;
  std::function<void(TControl*, const std::string&)> set;
  bool enabledColours;
};

template <class T>
Keyed KeyedOf(const char* name, bool enabledColours) {
  return {name, [](TForm* f) { return new T(f); },
          [](TControl* c) { return static_cast<T*>(c)->GetDBIndex(); },
          [](TControl* c, const std::string& v) { static_cast<T*>(c)->SetDBIndex(v); },
          enabledColours};
}

const std::vector<Keyed>& KeyedControls() {
  static const std::vector<Keyed> all = {
      KeyedOf<TKaComboBox>("combo", true), KeyedOf<TKaComboBoxText>("text combo", true),
      KeyedOf<TKaMemo>("memo", true), KeyedOf<TKaCheckBox>("check box", false),
      KeyedOf<TKaLabel>("label", false)};
  return all;
}

TEST(KaPack, DBIndexTakesUpTo32Characters) {
  TForm form(nullptr);
  const std::string key32(32, 'k');
  for (const Keyed& k : KeyedControls()) {
    MessageCapture messages;
    TControl* c = k.make(&form);
    EXPECT_EQ(k.get(c), "") << k.name;
    k.set(c, key32);
    EXPECT_EQ(k.get(c), key32) << k.name;
    k.set(c, std::string(33, 'z'));
    EXPECT_EQ(k.get(c), key32) << k.name;
    EXPECT_EQ(messages.Messages, std::vector<std::string>{"setdbindex : value not permit"}) << k.name;
  }
}

TEST(KaPack, ListsAndMemoFollowTheEnabledStateColours) {
  TForm form(nullptr);
  for (const Keyed& k : KeyedControls()) {
    auto* c = dynamic_cast<TWinControl*>(k.make(&form));
    if (!c) continue;  // the label has no such state colours to follow
    c->SetParent(&form);
    c->SetColor(clYellow);
    c->GetFont()->SetColor(clBlue);
    c->SetEnabled(false);
    EXPECT_EQ(c->GetColor(), k.enabledColours ? clBtnFace : clYellow) << k.name;
    EXPECT_EQ(c->GetFont()->GetColor(), k.enabledColours ? clWindowText : clBlue) << k.name;
    c->SetEnabled(true);
    EXPECT_EQ(c->GetColor(), k.enabledColours ? clWindow : clYellow) << k.name;
  }
}

TEST(KaPack, CheckBoxStartsUncheckedWithItsCaptionOnTheRight) {
  TKaCheckBox box(nullptr);
  EXPECT_FALSE(box.GetChecked());
  EXPECT_EQ(box.GetAlignment(), taRightJustify);
  EXPECT_FALSE(box.GetParentCtl3D());
  EXPECT_TRUE(box.GetCtl3D());
  EXPECT_FALSE(box.GetParentFont());
  EXPECT_FALSE(box.GetAutoLoadMessage());
}

TEST(KaPack, FormFilesNameTheControls) {
  Kacomponents::RegisterClasses();
  TForm form(nullptr);
  vcl::ReadRootComponent(&form,
                         "object F: TForm\n"
                         "  object G: TKaGroupBox\n"
                         "    Caption = 'Lines'\n"
                         "    object C: TKaComboBox\n"
                         "      DBIndex = 'PORT'\n"
                         "    end\n"
                         "    object T: TKaComboBoxText\n"
                         "      Text = 'free'\n"
                         "    end\n"
                         "    object M: TKaMemo\n"
                         "      MaxLine = 3\n"
                         "    end\n"
                         "    object K: TKaCheckBox\n"
                         "      Checked = True\n"
                         "    end\n"
                         "    object L: TKaLabel\n"
                         "      Caption = 'Port'\n"
                         "    end\n"
                         "  end\n"
                         "end\n");
  auto* group = dynamic_cast<TKaGroupBox*>(form.FindComponent("G"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetCaption(), "Lines");
  EXPECT_EQ(dynamic_cast<TKaComboBox*>(form.FindComponent("C"))->GetDBIndex(), "PORT");
  EXPECT_EQ(dynamic_cast<TKaComboBoxText*>(form.FindComponent("T"))->GetText(), "free");
  EXPECT_EQ(dynamic_cast<TKaMemo*>(form.FindComponent("M"))->GetMaxLine(), 3);
  EXPECT_TRUE(dynamic_cast<TKaCheckBox*>(form.FindComponent("K"))->GetChecked());
  auto* label = dynamic_cast<TKaLabel*>(form.FindComponent("L"));
  EXPECT_EQ(label->GetParent(), group);
  EXPECT_EQ(label->GetCaption(), "Port");
}

}  // namespace
