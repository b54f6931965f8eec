// Rules the pack's list and text controls share with the edits (KaRules.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaCheckBox.h"
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaEditColor.h"
#include "Common/Kacomponents/KaEditFont.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/KaGroupBox.h"
#include "Common/Kacomponents/KaLabel.h"
#include "Common/Kacomponents/KaLabelInfo.h"
#include "Common/Kacomponents/KaMemo.h"
#include "Common/Kacomponents/KaRadioButton.h"
#include "Common/Kacomponents/KaSpeedButton.h"
#include "Common/Kacomponents/KaSplitter.h"
#include "Common/Kacomponents/KaUpDown.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::MessageCapture;

// Each class's published properties must start with the eight every control shares (Name through
// Hint), followed by its own in this exact order, so moving or adding a property in any listed
// class fails here.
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
      {TKaEditColor::StaticClass(), {"EditColor", "DBIndex", "OnChange", "Align", "Anchors", "Visible"}},
      {TKaEditFont::StaticClass(),
       {"EditFont", "ColorBk", "UseFontEffects", "DBIndex", "OnChange", "Align", "Anchors", "Visible"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = any;
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    // Comparing whole vectors checks the order as well as the set of names.
    EXPECT_EQ(PublishedNames(c.cls), expected) << c.cls->Name();
  }
}

// One control of each kind with a DBIndex, as a form holds them.
struct Keyed {
  // Printed with each failure so the failing control kind can be told apart.
  const char* name;
  // Creates the control with the form as owner, without giving it a parent.
  std::function<TControl*(TForm*)> make;
  // Reads DBIndex through a static_cast to the type the entry was built for, so it must only be
  // given what this entry's make returned.
  std::function<std::string(TControl*)> get;
  std::function<void(TControl*, const std::string&)> set;
  // True where disabling should switch to clBtnFace and clWindowText and enabling should switch
  // back to clWindow; false where the colours set by the test must stay.
  bool enabledColours;
};

template <class T>
Keyed KeyedOf(const char* name, bool enabledColours) {
  // The lambdas capture nothing and fix T at compile time, which keeps each Keyed entry
  // self-contained and copyable into the static table.
  return {name, [](TForm* f) { return new T(f); },
          [](TControl* c) { return static_cast<T*>(c)->GetDBIndex(); },
          [](TControl* c, const std::string& v) { static_cast<T*>(c)->SetDBIndex(v); },
          enabledColours};
}

const std::vector<Keyed>& KeyedControls() {
  // A function-local static, built on the first call and shared by both tests that loop over it.
  static const std::vector<Keyed> all = {
      KeyedOf<TKaComboBox>("combo", true), KeyedOf<TKaComboBoxText>("text combo", true),
      KeyedOf<TKaMemo>("memo", true), KeyedOf<TKaCheckBox>("check box", false),
      KeyedOf<TKaLabel>("label", false), KeyedOf<TKaRadioButton>("radio button", false),
      KeyedOf<TKaEditColor>("colour picker", false), KeyedOf<TKaEditFont>("font picker", false)};
  return all;
}

TEST(KaPack, DBIndexTakesUpTo32Characters) {
  TForm form(nullptr);
  // 32 characters are accepted; a 33-character key must be refused and leave the previous key in
  // place.
  const std::string key32(32, 'k');
  for (const Keyed& k : KeyedControls()) {
    // A fresh capture for each control, so each control must report exactly one message, from its
    // own refused set.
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
    // dynamic_cast gives null for a control that is not a TWinControl, and the loop skips it.
    auto* c = dynamic_cast<TWinControl*>(k.make(&form));
    if (!c) continue;  // the label has no such state colours to follow
    c->SetParent(&form);
    c->SetColor(clYellow);
    c->GetFont()->SetColor(clBlue);
    c->SetEnabled(false);
    // Where enabledColours is set, disabling overrides the yellow and blue just set; otherwise
    // both colours stay.
    EXPECT_EQ(c->GetColor(), k.enabledColours ? clBtnFace : clYellow) << k.name;
    EXPECT_EQ(c->GetFont()->GetColor(), k.enabledColours ? clWindowText : clBlue) << k.name;
    c->SetEnabled(true);
    // Re-enabling gives clWindow instead of restoring the yellow, for the combo and memo kinds.
    EXPECT_EQ(c->GetColor(), k.enabledColours ? clWindow : clYellow) << k.name;
  }
}

TEST(KaPack, CheckBoxStartsUncheckedWithItsCaptionOnTheRight) {
  TKaCheckBox box(nullptr);
  EXPECT_FALSE(box.GetChecked());
  EXPECT_EQ(box.GetAlignment(), taRightJustify);
  // Ctl3D and the font belong to the box itself and are not taken from a parent.
  EXPECT_FALSE(box.GetParentCtl3D());
  EXPECT_TRUE(box.GetCtl3D());
  EXPECT_FALSE(box.GetParentFont());
  EXPECT_FALSE(box.GetAutoLoadMessage());
}

TEST(KaPack, FormFilesNameTheControls) {
  // Registration comes before reading so the form reader can create the Ka classes from the class
  // names in the text.
  Kacomponents::RegisterClasses();
  TForm form(nullptr);
  // Nesting in the text sets parentage: the controls inside G get G as their parent, which the
  // label check at the end confirms.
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
  // ASSERT ends the test at once if G was not created as a TKaGroupBox, before the group is used.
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

// Each control's settings, other than its defaults, come back from its form file as they were.
TEST(KaPack, FormFilesKeepEveryPublishedValue) {
  Kacomponents::RegisterClasses();
  // Held for the whole test so any messages raised while setting, writing or reading values are
  // captured.
  MessageCapture quiet;
  TForm form(nullptr);
  auto* info = AddNamed<TKaLabelInfo>(&form, "Info");
  info->SetCaption("Two\r\nlines");
  info->SetLabelType(2);
  info->SetLight(true);
  info->SetLightColor(clLime);
  info->SetAutoLoadMessage(true);
  info->GetBrush()->SetColor(clYellow);
  info->SetAlign(alTop);
  auto* colour = AddNamed<TKaEditColor>(&form, "Colour");
  colour->SetEditColor(clTeal);
  colour->SetDBIndex("COLOUR");
  auto* font = AddNamed<TKaEditFont>(&form, "Sample");
  font->GetEditFont()->SetName("Arial");
  font->GetEditFont()->SetSize(14);
  font->GetEditFont()->SetStyle(TFontStyles{fsItalic});
  font->SetColorBk(clSilver);
  font->SetUseFontEffects(false);
  auto* number = AddNamed<TKaEditNum>(&form, "Number");
  auto* arrows = AddNamed<TKaUpDown>(&form, "Arrows");
  arrows->SetAssociateEdit(number);
  arrows->SetIncrement(25);
  arrows->SetOrientation(udHorizontal);
  auto* bar = AddNamed<TKaSplitter>(&form, "Bar");
  bar->SetAlign(alLeft);
  bar->SetFirstControl(info);
  bar->SetSecondControl(number);
  bar->SetFirstControlMinSize(20);
  // -1 is a non-default value here and must survive the round trip like any other value.
  bar->SetSecondControlMinSize(-1);
  auto* tool = AddNamed<TKaSpeedButton>(&form, "Tool");
  tool->SetShowActionCaption(false);
  tool->SetAutoLoadMessage(true);
  tool->SetFlat(true);
  auto* radio = AddNamed<TKaRadioButton>(&form, "Choice");
  radio->SetDBIndex("MODE");
  radio->SetDBValue(42);
  radio->SetAutoLoadMessage(true);
  radio->SetChecked(true);
  // Created with the form as owner and named by hand; the loop below finds it by that name.
  auto* images = new TKaImageList(&form);
  images->SetName("Images");
  images->SetWidth(24);

  // Writes the whole form, then reads it into a fresh form so each named component can be compared
  // property by property.
  const std::string text = vcl::WriteComponent(&form);
  TForm copy(nullptr);
  vcl::ReadRootComponent(&copy, text);
  int compared = 0;
  for (const char* name : {"Info", "Colour", "Sample", "Arrows", "Bar", "Tool", "Choice", "Images"}) {
    TComponent* a = form.FindComponent(name);
    TComponent* b = copy.FindComponent(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_EQ(b->ClassType(), a->ClassType()) << name;
    // Properties are compared by kind. Event handlers are skipped. Component references are
    // compared by the referenced name, since the copy holds different objects. Nested objects are
    // compared by their plain properties, and everything else by value.
    for (const TPropInfo* p : a->ClassType()->Properties()) {
      switch (p->Kind) {
        case TTypeKind::Method:
          break;
        case TTypeKind::Reference: {
          auto* ra = static_cast<TComponent*>(p->Access->GetObject(a));
          auto* rb = static_cast<TComponent*>(p->Access->GetObject(b));
          EXPECT_EQ(rb ? rb->GetName() : "", ra ? ra->GetName() : "") << name << "." << p->Name;
          ++compared;
          break;
        }
        case TTypeKind::Class: {
          TPersistent* oa = p->Access->GetObject(a);
          TPersistent* ob = p->Access->GetObject(b);
          // A nested object missing on either side is skipped and not counted.
          if (!oa || !ob) break;
          for (const TPropInfo* q : oa->ClassType()->Properties()) {
            // Only one level of nesting is compared; references, objects and events inside a
            // nested object are left out.
            if (q->Kind == TTypeKind::Class || q->Kind == TTypeKind::Reference || q->Kind == TTypeKind::Method)
              continue;
            EXPECT_EQ(GetPropValue(ob, q->Name), GetPropValue(oa, q->Name))
                << name << "." << p->Name << "." << q->Name;
          }
          ++compared;
          break;
        }
        default:
          EXPECT_EQ(GetPropValue(b, p->Name), GetPropValue(a, p->Name)) << name << "." << p->Name;
          ++compared;
      }
    }
  }
  // Requiring more than 50 comparisons keeps the loop from passing while it compares almost
  // nothing.
  EXPECT_GT(compared, 50);
  // The colour is written by its identifier, clLime, rather than as a number.
  EXPECT_NE(text.find("LightColor = clLime"), std::string::npos) << text;
  EXPECT_EQ(text.find("UseFontEffects = True"), std::string::npos) << "defaults are left out";
}

}  // namespace
