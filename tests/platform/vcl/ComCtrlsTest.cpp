/*
 * Drives the tab control and the up-down control with simulated clicks and keys on a shown form,
 * then checks the events they raise, the places they keep and what the form file stores. The tab
 * fixture builds a form holding a tab control with an edit on it. It logs each OnChanging and
 * OnChange with the tab index at that moment, and a flag lets a test veto changes. The up-down
 * tests build their own forms and log OnClick with the button pressed and the position it reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Click;
using vcl::testing::Focus;
using vcl::testing::PressKey;

// Integer midpoint of a rectangle, so a click lands in the middle of a tab; for example (8, 8,
// 300, 150) gives (154, 79).
TPoint Centre(const TRect& r) { return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

class TabControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 200);
    tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(8, 8, 300, 150);
    edit = new TEdit(form.get());
    edit->SetParent(tabs);
    edit->SetBounds(20, 60, 100, 21);
    // Logs the index before the change. AND-ing with the incoming value keeps any earlier veto,
    // and refuse vetoes every change while it is set.
    tabs->OnChanging = [this](TObject*, bool& allow) {
      log.push_back("changing from " + std::to_string(tabs->GetTabIndex()));
      allow = allow && !refuse;
    };
    tabs->OnChange = [this](TObject*) { log.push_back("change to " + std::to_string(tabs->GetTabIndex())); };
  }
  // Takes the tab's rectangle at call time, so the click follows any layout change.
  void ClickTab(int index) {
    TPoint p = Centre(tabs->TabRect(index));
    Click(tabs, p.X, p.Y);
  }

  std::unique_ptr<TForm> form;
  TTabControl* tabs = nullptr;
  TEdit* edit = nullptr;
  std::vector<std::string> log;
  bool refuse = false;
};

TEST_F(TabControlTest, TheUserChangesTabsAndTheProgramDoesSilently) {
  EXPECT_EQ(tabs->GetTabIndex(), -1);
  tabs->GetTabs()->SetCommaText("\"Line 0\",\"Line 1\",\"Line 2\"");
  // Filling an empty tab list selects the first tab.
  EXPECT_EQ(tabs->GetTabIndex(), 0);
  tabs->SetTabIndex(2);
  tabs->SetTabIndex(7);  // no such tab: ignored
  EXPECT_EQ(tabs->GetTabIndex(), 2);
  // Selections made by the program raise neither OnChanging nor OnChange.
  EXPECT_TRUE(log.empty());

  vcl::testing::ShowAndActivate(form.get());
  ClickTab(1);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  EXPECT_EQ(vcl::testing::FocusedControl(), tabs);
  refuse = true;
  // The refused click logs only "changing from 1", and the index stays 1.
  ClickTab(0);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  refuse = false;
  ClickTab(1);  // the selected tab: nothing
  Focus(edit);  // Ctrl+Tab works from a control on the tab control, and wraps
  PressKey(VK_TAB, TShiftState{ssCtrl});
  PressKey(VK_TAB, TShiftState{ssCtrl});
  PressKey(VK_TAB, TShiftState{ssCtrl, ssShift});
  Focus(tabs);
  PressKey(VK_LEFT);
  // Traced: click 2→1, refused click, Ctrl+Tab 1→2, Ctrl+Tab wraps 2→0, Ctrl+Shift+Tab wraps back
  // 0→2, Left arrow 2→1.
  EXPECT_EQ(log, (std::vector<std::string>{"changing from 2", "change to 1", "changing from 1",
                                           "changing from 1", "change to 2", "changing from 2",
                                           "change to 0", "changing from 0", "change to 2",
                                           "changing from 2", "change to 1"}));
  // The controls on it stay where they are, in every tab.
  EXPECT_EQ(edit->GetBoundsRect(), Rect(20, 60, 120, 81));
  EXPECT_TRUE(edit->Showing());
  tabs->GetTabs()->Clear();
  // With no tabs left there is no selection, so the index returns to -1.
  EXPECT_EQ(tabs->GetTabIndex(), -1);
  form->Hide();
}

TEST_F(TabControlTest, KeepsItsTabsAndIndexInTheFormFileAndAlignsChildrenBelowTheTabs) {
  form->SetName("Console");
  tabs->SetName("TabControl1");
  edit->SetName("EditText");
  for (int i = 0; i < 10; ++i) tabs->GetTabs()->Add("Line " + std::to_string(i));
  tabs->SetTabIndex(3);
  std::string text = vcl::WriteComponent(form.get());
  // Tabs is written as an indented list of quoted strings, one per line.
  EXPECT_NE(text.find("    Tabs.Strings = (\n      'Line 0'\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    TabIndex = 3\n"), std::string::npos);

  TForm back(nullptr);
  vcl::ReadRootComponent(&back, text);
  auto* read = dynamic_cast<TTabControl*>(back.FindComponent("TabControl1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetTabs()->GetCount(), 10);
  EXPECT_EQ(read->GetTabIndex(), 3);
  EXPECT_EQ(back.FindComponent("EditText")->ClassName(), "TEdit");

  // Ten tabs do not fit in one row of 300 pixels: several rows, the display area lower.
  int oneRow = tabs->GetDisplayRect().Top;
  // oneRow is measured while the tabs are on a single row. Each extra row pushes the display area
  // down by one tab height; three rows give oneRow + 2 × height.
  tabs->SetMultiLine(true);
  EXPECT_GT(tabs->RowCount(), 1);
  EXPECT_EQ(tabs->GetDisplayRect().Top, oneRow + (tabs->RowCount() - 1) * tabs->TabRect(0).Height());
  // The selected tab's row lies next to the display area.
  EXPECT_EQ(tabs->TabRect(3).Bottom, tabs->GetDisplayRect().Top);
  edit->SetAlign(alClient);
  // A client-aligned child sits 4 pixels below the display area's top.
  EXPECT_EQ(edit->GetTop(), tabs->GetDisplayRect().Top + 4);
}

// The tabs' places follow every change that moves them: their captions, their font, the
// control's width (rows of a multi-line control) and the selected tab (its row lies at the bottom).
TEST_F(TabControlTest, TabPlacesFollowEveryChangeThatMovesThem) {
  tabs->GetTabs()->SetCommaText("A,BB");
  const TRect a = tabs->TabRect(0), b = tabs->TabRect(1);
  // Tabs sit edge to edge: each tab starts where the one before it ends.
  EXPECT_EQ(b.Left, a.Right);
  tabs->GetTabs()->Put(0, "AAAAAAAAAA");
  EXPECT_GT(tabs->TabRect(0).Width(), a.Width());
  EXPECT_EQ(tabs->TabRect(1).Left, tabs->TabRect(0).Right);
  tabs->GetFont()->SetHeight(-20);
  // A larger font makes the tabs taller, and the display area stays flush under them.
  EXPECT_GT(tabs->TabRect(1).Height(), b.Height());
  EXPECT_EQ(tabs->GetDisplayRect().Top, tabs->TabRect(1).Bottom);

  tabs->GetFont()->SetHeight(-11);
  tabs->GetTabs()->SetCommaText("One,Two,Three,Four,Five,Six");
  tabs->SetMultiLine(true);
  tabs->SetWidth(100);
  EXPECT_GT(tabs->RowCount(), 1);
  // While tab 0 is selected its row is the bottom one. Selecting tab 5 moves tab 5's row there and
  // lifts tab 0's.
  const int bottomRow = tabs->TabRect(0).Top;
  tabs->SetTabIndex(5);
  EXPECT_EQ(tabs->TabRect(5).Top, bottomRow);
  EXPECT_LT(tabs->TabRect(0).Top, bottomRow);
  tabs->SetWidth(600);
  EXPECT_EQ(tabs->RowCount(), 1);
  // IndexOfTabAt maps a point back to the tab under it.
  EXPECT_EQ(tabs->IndexOfTabAt(Centre(tabs->TabRect(3)).X, Centre(tabs->TabRect(3)).Y), 3);
}

TEST(UpDown, EachPressStepsThePositionAndReportsItsButton) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(8, 8, 60, 21);
  auto* ud = new TUpDown(&form);
  ud->SetParent(&form);
  ud->SetMax(12);
  ud->SetIncrement(5);
  ud->SetAssociate(edit);
  // Associating places the up-down right of the edit at the edit's height: the edit spans 8..68,
  // so the up-down spans 68..85 and keeps its width of 17.
  EXPECT_EQ(ud->GetBoundsRect(), Rect(68, 8, 85, 29));  // beside the edit
  EXPECT_EQ(edit->GetText(), "0");
  std::vector<std::string> log;
  bool refuse = false;
  ud->OnClick = [&](TObject*, TUDBtnType b) {
    log.push_back((b == btNext ? "next " : "prev ") + std::to_string(ud->GetPosition()));
  };
  ud->OnChanging = [&](TObject*, bool& allow) { allow = !refuse; };
  vcl::testing::ShowAndActivate(&form);
  int w = ud->GetWidth(), h = ud->GetHeight();
  // Steps of 5 clamp at Max 12: 0→5, 5→0, then 5, 10 and 15 clamped to 12. The refused press logs
  // nothing.
  Click(ud, w / 2, 2);      // the up arrow
  Click(ud, w / 2, h - 3);  // the down arrow
  Click(ud, w / 2, 2);
  Click(ud, w / 2, 2);
  Click(ud, w / 2, 2);  // at Max
  refuse = true;
  Click(ud, w / 2, 2);
  refuse = false;
  ud->SetWrap(true);
  // With Wrap set, a step past 12 goes to 0, and Down in the edit then goes from 0 to 12.
  Click(ud, w / 2, 2);  // past Max: to Min
  Focus(edit);
  PressKey(VK_DOWN);  // arrow keys in the associate
  EXPECT_EQ(log, (std::vector<std::string>{"next 5", "prev 0", "next 5", "next 10", "next 12",
                                           "next 0", "prev 12"}));
  EXPECT_EQ(edit->GetText(), "12");
  // What the user types counts.
  edit->SetText("3");
  Click(ud, w / 2, 2);
  // Typed text becomes the position: 3 + 5 = 8.
  EXPECT_EQ(ud->GetPosition(), 8);

  // Side by side, the right arrow is the next one.
  ud->SetOrientation(udHorizontal);
  ud->SetWrap(false);
  log.clear();
  Click(ud, w - 2, h / 2);
  Click(ud, 1, h / 2);
  // Wrap is off again, so 8 + 5 is clamped to 12, and the left arrow gives 12 − 5 = 7.
  EXPECT_EQ(log, (std::vector<std::string>{"next 12", "prev 7"}));
  form.Hide();
}

TEST(UpDown, RepeatsWhileAButtonIsHeld) {
  TForm form(nullptr);
  auto* ud = new TUpDown(&form);
  ud->SetParent(&form);
  ud->SetMax(1000);
  int presses = 0;
  ud->OnClick = [&](TObject*, TUDBtnType b) {
    if (b == btNext) ++presses;
  };
  vcl::testing::ShowAndActivate(&form);
  // (5, 3) lies on the up arrow, which stays pressed until the release.
  vcl::testing::MouseDown(ud, 5, 3);
  EXPECT_EQ(ud->GetPressedButton(), btNext);
  // Holding the button keeps raising OnClick; the wait gives up after 3000 ms.
  EXPECT_TRUE(vcl::testing::WaitUntil([&] { return presses >= 3; }, 3000));
  vcl::testing::MouseUp(ud, 5, 3);
  int held = presses;
  vcl::testing::ProcessEvents(300);
  EXPECT_EQ(presses, held);
  // Each repeat stepped once from 0, and Max 1000 keeps any clamp out of reach.
  EXPECT_EQ(ud->GetPosition(), held);
  form.Hide();
}

}  // namespace
