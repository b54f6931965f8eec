/*
 * Exercises TKaSplitter in a fixture form with two panels on either side of a 4-pixel bar. A
 * left-button drag along an aligned bar resizes the first panel by the pointer's travel, bounded
 * by both minimum sizes and by zero, and the alignment layout then moves the bar. Further tests
 * cover the splitter's defaults, its silenced mouse events, a move arriving during the layout, an
 * aborted move, forgetting freed controls, and keeping its controls by name in a form file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaSplitter.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

// A form of 400 x 300 holding, in this order, the first panel aligned with the splitter, the
// splitter (4 pixels) and the second panel filling the rest.
class KaSplitterTest : public ::testing::Test {
 protected:
  // Rebuilds the whole form on every call, so a test can call it again for a fresh layout;
  // assigning the new unique_ptr frees the previous form along with its panels.
  void Build(TAlign align, int firstSize) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 400, 300);
    first = AddNamed<TPanel>(form.get(), "First");
    splitter = AddNamed<TKaSplitter>(form.get(), "Bar");
    second = AddNamed<TPanel>(form.get(), "Second");
    const bool vertical = align == alTop || align == alBottom;
    first->SetAlign(align);
    vertical ? first->SetHeight(firstSize) : first->SetWidth(firstSize);
    splitter->SetAlign(align);
    vertical ? splitter->SetHeight(4) : splitter->SetWidth(4);
    // Puts the bar beside the first panel's edge before alignment sorts the controls: after the
    // panel for top and left, before it for bottom and right. For example, alBottom with size 100
    // puts the first panel's top at 200, so the bar's top is 196.
    if (align == alTop) splitter->SetTop(firstSize);
    if (align == alLeft) splitter->SetLeft(firstSize);
    if (align == alBottom) splitter->SetTop(first->GetTop() - 4);
    if (align == alRight) splitter->SetLeft(first->GetLeft() - 4);
    second->SetAlign(alClient);
    splitter->SetFirstControl(first);
    splitter->SetSecondControl(second);
    vcl::testing::ShowAndActivate(form.get());
  }
  // The size along the drag axis: the height for a top or bottom bar, and the width otherwise.
  int Size(TControl* c) const {
    const TAlign a = splitter->GetAlign();
    return a == alTop || a == alBottom ? c->GetHeight() : c->GetWidth();
  }
  // A press at `from` and a move to `to` along the splitter's axis (its own coordinates).
  void Drag(int from, int to, TMouseButton button = mbLeft) {
    const TAlign a = splitter->GetAlign();
    const bool vertical = a == alTop || a == alBottom;
    // The coordinate across the bar is fixed at 1 so the press lands inside the 4-pixel bar; only
    // the coordinate along the drag axis changes.
    vcl::testing::MouseDown(splitter, vertical ? 1 : from, vertical ? from : 1, button);
    vcl::testing::MouseMove(splitter, vertical ? 1 : to, vertical ? to : 1);
    vcl::testing::MouseUp(splitter, vertical ? 1 : to, vertical ? to : 1, button);
  }

  std::unique_ptr<TForm> form;
  TPanel* first = nullptr;
  TKaSplitter* splitter = nullptr;
  TPanel* second = nullptr;
};

TEST_F(KaSplitterTest, ABlackLoweredBarWithTheSplitCursor) {
  Build(alLeft, 100);
  // An unowned splitter built apart from the fixture form, so its construction defaults are
  // checked untouched.
  TKaSplitter bar(nullptr);
  EXPECT_EQ(bar.GetColor(), clBlack);
  EXPECT_EQ(bar.GetBevelOuter(), bvLowered);
  EXPECT_EQ(bar.GetBevelInner(), bvNone);
  EXPECT_EQ(bar.GetBorderStyle(), bsNone);
  EXPECT_EQ(bar.GetCursor(), crHSplit);
  EXPECT_EQ(bar.GetFirstControl(), nullptr);
  EXPECT_EQ(bar.GetSecondControl(), nullptr);
  EXPECT_EQ(bar.GetFirstControlMinSize(), 0);
  EXPECT_EQ(bar.GetSecondControlMinSize(), 0);
  std::vector<std::string> names = PublishedNames(TKaSplitter::StaticClass());
  // The first eight names are the ones every control shares; the splitter's own properties follow,
  // with Align last.
  names.erase(names.begin(), names.begin() + 8);  // Name ... Hint, as every control
  EXPECT_EQ(names, (std::vector<std::string>{"FirstControl", "SecondControl", "FirstControlMinSize",
                                             "SecondControlMinSize", "Align"}));
}

TEST_F(KaSplitterTest, TheFirstControlTakesWhatThePointerMovedAwayFromIt) {
  const struct {
    TAlign align;
    int firstSize, firstMin, secondMin;
    int from, to;
    int expected;
  } cases[] = {
      {alLeft, 200, 0, 0, 2, 32, 230},
      {alLeft, 200, 0, 180, 2, 32, 216},  // the second (196) keeps 180
      {alLeft, 200, 50, 0, 2, -300, 50},  // the first keeps 50
      {alLeft, 200, 0, 0, 2, -300, 0},    // never below nothing
      {alTop, 100, 0, 0, 1, 41, 140},
      {alTop, 100, 0, 0, 1, -19, 80},
      // Below or right of the bar, moving towards the first control shrinks it.
      {alBottom, 100, 0, 0, 1, -39, 140},
      {alBottom, 100, 0, 0, 1, 21, 80},
      {alBottom, 100, 0, 150, 1, -99, 146},  // the second (196) keeps 150
      {alRight, 100, 0, 0, 2, -38, 140},
      {alRight, 100, 70, 0, 2, 200, 70},
  };
  // The size change is to minus from for a left or top bar, and from minus to for a bottom or
  // right one. alLeft 200 dragged from 2 to 32 gives 230. With secondMin 180, the second panel
  // (400-200-4 = 196 wide) can give only 16, so the result is 216.
  for (const auto& c : cases) {
    Build(c.align, c.firstSize);
    splitter->SetFirstControlMinSize(c.firstMin);
    splitter->SetSecondControlMinSize(c.secondMin);
    Drag(c.from, c.to);
    EXPECT_EQ(Size(first), c.expected) << c.align << " " << c.from << " -> " << c.to;
    EXPECT_EQ(first->GetAlign(), c.align);
    // The layout moves the bar with the first control's edge.
    const bool vertical = c.align == alTop || c.align == alBottom;
    // A left or top bar sits at the first control's far edge, so its position equals that
    // control's size; a right or bottom bar ends where the first control starts, at 400 or 300
    // minus its size.
    if (c.align == alLeft || c.align == alTop)
      EXPECT_EQ(vertical ? splitter->GetTop() : splitter->GetLeft(), c.expected);
    else
      EXPECT_EQ(vertical ? splitter->GetTop() + 4 : splitter->GetLeft() + 4,
                (vertical ? 300 : 400) - c.expected);
  }
}

TEST_F(KaSplitterTest, OnlyALeftPressOnAnAlignedBarDragsAndThePanelsMouseEventsStaySilent) {
  Build(alLeft, 200);
  int panelEvents = 0;
  // Handlers on the bar's own mouse events must not fire while it drags.
  splitter->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++panelEvents; };
  splitter->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++panelEvents; };
  splitter->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++panelEvents; };
  Drag(2, 32);
  EXPECT_EQ(first->GetWidth(), 230);
  EXPECT_EQ(panelEvents, 0);

  Build(alLeft, 200);
  // A right-button drag leaves the width alone, and a move after its release must not start
  // resizing.
  Drag(2, 32, mbRight);
  EXPECT_EQ(first->GetWidth(), 200);
  vcl::testing::MouseMove(splitter, 50, 1);  // after the release
  EXPECT_EQ(first->GetWidth(), 200);
  // With alNone or alClient the bar does not drag at all.
  for (TAlign align : {alNone, alClient}) {
    Build(alLeft, 200);
    splitter->SetAlign(align);
    Drag(2, 32);
    EXPECT_EQ(first->GetWidth(), 200) << align;
  }
}

TEST_F(KaSplitterTest, AMoveArrivingWhileTheLayoutFollowsIsLeftOut) {
  Build(alLeft, 200);
  int nested = 0;
  // The first resize during the drag calls MouseMove again with x 100; the expected 230 shows that
  // this nested move was dropped, not applied.
  first->OnResize = [&](TObject*) {
    if (nested++ == 0) vcl::testing::MouseMove(splitter, 100, 1);  // while the first move runs
  };
  Drag(2, 32);
  EXPECT_GE(nested, 1);
  EXPECT_EQ(first->GetWidth(), 230);
}

// A handler that gives up (here with the silent abort) ends that move only, not the dragging.
TEST_F(KaSplitterTest, AMoveAHandlerAbortsLeavesTheNextOnesWorking) {
  Build(alLeft, 200);
  int resized = 0;
  first->OnResize = [&](TObject*) {
    // The width still reaches 230 despite the abort, and the next drag from 2 to 12 adds 10 to
    // give 240.
    if (resized++ == 0) Abort();
  };
  Drag(2, 32);
  EXPECT_EQ(first->GetWidth(), 230);
  Drag(2, 12);
  EXPECT_EQ(first->GetWidth(), 240);
}

TEST_F(KaSplitterTest, ControlsThatGoAwayAreForgotten) {
  Build(alLeft, 200);
  // Deleting a control owned by the same form clears the matching link at once, leaving the other
  // one set.
  delete second;
  EXPECT_EQ(splitter->GetSecondControl(), nullptr);
  EXPECT_EQ(splitter->GetFirstControl(), first);
  delete first;
  EXPECT_EQ(splitter->GetFirstControl(), nullptr);
  // With both links empty, a drag must do nothing and must not fail.
  Drag(2, 32);  // nothing to resize

  // Owned elsewhere, so only the free notification tells the splitter.
  auto elsewhere = std::make_unique<TForm>(nullptr);
  auto* panel = new TPanel(elsewhere.get());
  splitter->SetFirstControl(panel);
  // One panel fills both slots, so a single free notification must clear both links.
  splitter->SetSecondControl(panel);
  elsewhere.reset();
  EXPECT_EQ(splitter->GetFirstControl(), nullptr);
  EXPECT_EQ(splitter->GetSecondControl(), nullptr);
}

TEST_F(KaSplitterTest, FormFilesKeepTheControlsByName) {
  Build(alTop, 100);
  splitter->SetFirstControlMinSize(30);
  splitter->SetSecondControlMinSize(40);
  // Registration before reading lets the reader create the splitter by class name, and its
  // references are then resolved to the copy's own panels.
  Kacomponents::RegisterClasses();
  TForm copy(nullptr);
  vcl::ReadRootComponent(&copy, vcl::WriteComponent(form.get()));
  auto* bar = dynamic_cast<TKaSplitter*>(copy.FindComponent("Bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetFirstControl(), copy.FindComponent("First"));
  EXPECT_EQ(bar->GetSecondControl(), copy.FindComponent("Second"));
  EXPECT_EQ(bar->GetFirstControlMinSize(), 30);
  EXPECT_EQ(bar->GetSecondControlMinSize(), 40);
  EXPECT_EQ(bar->GetAlign(), alTop);
}

}  // namespace
