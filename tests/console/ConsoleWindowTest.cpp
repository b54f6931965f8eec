// The console window driven as an operator drives it, headless, over real serial ports
// (pseudo-terminals linked as Com 3 and Com 5), on a virtual clock ticked by the test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Kalib/Kalibdialogedit.h"
#include "Common/Kalib/Kalibdialogmsg.h"
#include "Common/Kalib/Kalibtime.h"
#include "console/ConsoleWindow.h"
#include "console/LineProtocol.h"
#include "platform/os/Tick.h"
#include "platform/vcl/Testing.h"
#include "tests/support/PseudoTerminal.h"

namespace {

using vcl::testing::Click;
using vcl::testing::PickFromDropDown;

// Drives one real TForm2 over a real TKaSerial and TLineTable. Com 3 and Com 5 resolve to
// pseudo-terminals, so each frame the window sends can be read back byte for byte from the
// terminal's far end.
class ConsoleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ports are linked before the window is built, so any port the window reaches during
    // construction or later already points at a pseudo-terminal.
    links.Link(3, com3.Path());
    links.Link(5, com5.Path());
    form = std::make_unique<TForm2>(nullptr, serial, table);
    // The shipped timer settings are checked before the timer is switched off; Tick then uses the
    // same 50 ms step, so virtual time matches what the real timer would produce.
    EXPECT_EQ(form->Timer->GetInterval(), 50u);
    EXPECT_TRUE(form->Timer->GetEnabled());
    // The test ticks itself, on its own clock.
    form->Timer->SetEnabled(false);
    vcl::testing::ShowAndActivate(form.get());
  }
  void TearDown() override { form.reset(); }

  // Each step advances the virtual clock by 50 ms and then calls the timer handler directly, as
  // one firing of the disabled timer would; Tick(3) stands for 150 ms.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ticks.Advance(50);
      form->TimerTimer(form.get());
    }
  }
  // Clicking the centre of the tab's rectangle makes the change go through the tab control's own
  // click handling, the same way an operator's click does.
  void SelectTab(int line) {
    const TRect r = form->TabControl1->TabRect(line);
    Click(form->TabControl1, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void TypeIntoEditor(const std::string& text) {
    ASSERT_TRUE(vcl::testing::Focus(form->EditText));
    // The existing text is selected first, so the typed text replaces it instead of being
    // appended.
    form->EditText->SelectAll();
    vcl::testing::TypeText(text);
  }
  std::vector<bool> LineEditorsShown() const {
    // The flags come in the same order as Case::shown in the tests below: label, start editor,
    // loop box, plus, minus.
    return {form->LabelStart->GetVisible(), form->EditStart->GetVisible(), form->CBLoop->GetVisible(),
            form->BtnPlus->GetVisible(), form->BtnMoins->GetVisible()};
  }

  os::VirtualTicks ticks{100000};
  testsupport::PortLinks links;
  testsupport::PseudoTerminal com3, com5;
  TKaSerial serial;
  // The table holds the serial port it was given, so it is declared after serial; the window takes
  // both.
  TLineTable table{serial};
  std::unique_ptr<TForm2> form;
};

TEST_F(ConsoleWindowTest, StartsWithLineZeroAsTextNoPortAndHighLuminosity) {
  EXPECT_EQ(form->GetCaption(), "Orvane Scoreboard LX7-40");
  EXPECT_EQ(form->GetClientWidth(), 509);
  EXPECT_EQ(form->GetClientHeight(), 191);
  EXPECT_EQ(form->GetBorderStyle(), bsDialog);
  EXPECT_EQ(form->GetPosition(), poScreenCenter);

  EXPECT_EQ(form->TabControl1->GetTabIndex(), 0);
  EXPECT_EQ(form->TabControl1->GetTabs()->GetCount(), 10);
  EXPECT_EQ(form->TabControl1->GetTabs()->Get(9), "Line 9");
  EXPECT_EQ(form->CBType->GetValue(), ltText);
  EXPECT_EQ(form->CBType->GetText(ltDemo), "DEMO");
  EXPECT_EQ(form->EditText->GetText(), "");
  EXPECT_EQ(LineEditorsShown(), std::vector<bool>(5, false));
  EXPECT_TRUE(form->BtnStart->GetVisible());
  EXPECT_FALSE(form->BtnStop->GetVisible());

  EXPECT_EQ(form->CBCom->GetItems()->GetCount(), 25);
  EXPECT_EQ(form->CBCom->GetValue(), 0);
  EXPECT_EQ(form->CBCom->GetText(0), "Aucun");
  EXPECT_EQ(form->CBCom->GetText(24), "Com 24");
  EXPECT_EQ(form->CBLuminosity->GetValue(), 3);
  EXPECT_EQ(form->CBLuminosity->GetText(), "High");
  EXPECT_EQ(form->CBType->GetItemHeight(), 15);

  // The window leaves these separators set, and the time texts in the later tests are built with
  // them.
  EXPECT_EQ(KagetTimeSeparators(), "::.");
  EXPECT_FALSE(serial.IsOpen());
  // No line has been edited yet, so each of the LineCount lines in the table is still of the Text
  // type.
  for (int n = 0; n < LineCount; ++n) EXPECT_EQ(table.LineType(n), ltText);
}

TEST_F(ConsoleWindowTest, EachTypeShowsItsOwnLineEditors) {
  struct Case {
    int type;
    std::vector<bool> shown;  // LabelStart, EditStart, CBLoop, BtnPlus, BtnMoins
  };
  const Case cases[] = {
      {ltPcTime, {false, false, false, false, false}}, {ltCountUp, {true, true, false, false, false}},
      {ltCountDown, {true, true, true, false, false}}, {ltLapCounter, {false, false, false, true, true}},
      {ltTest, {false, false, false, false, false}},   {ltDemo, {false, false, false, false, false}},
      {ltText, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    PickFromDropDown(form->CBType, c.type);
    EXPECT_EQ(table.LineType(0), c.type);
    EXPECT_EQ(LineEditorsShown(), c.shown) << "type " << c.type;
  }
}

TEST_F(ConsoleWindowTest, TabsKeepEachLinesSettingsAndTypingReachesTheDisplay) {
  // Picking Com 3 opens the port at once; the rest of the test reads frames from that port's
  // pseudo-terminal.
  PickFromDropDown(form->CBCom, 3);
  ASSERT_TRUE(serial.IsOpen());

  SelectTab(2);
  EXPECT_EQ(table.SelectedLine(), 2);
  TypeIntoEditor("HELLO");
  EXPECT_EQ(table.LineText(2), "HELLO");

  SelectTab(4);
  PickFromDropDown(form->CBType, ltCountDown);
  ASSERT_TRUE(vcl::testing::Focus(form->EditStart));
  // The digits fill the time editor from hours down: 1 minute and 30 seconds is 90000 ms, the
  // value checked just below.
  vcl::testing::TypeText("000130");  // 00:01:30
  Click(form->CBLoop);
  EXPECT_EQ(table.StartValue(4), 90000);
  EXPECT_TRUE(table.LoopFlag(4));

  SelectTab(2);
  EXPECT_EQ(form->CBType->GetValue(), ltText);
  EXPECT_EQ(form->EditText->GetText(), "HELLO");
  EXPECT_EQ(LineEditorsShown(), std::vector<bool>(5, false));
  SelectTab(4);
  EXPECT_EQ(form->CBType->GetValue(), ltCountDown);
  EXPECT_TRUE(form->CBLoop->GetChecked());
  EXPECT_EQ(form->EditStart->GetValue(), 90000);
  EXPECT_EQ(LineEditorsShown(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(table.StartValue(4), 90000);  // writing the editors back changed nothing

  Click(form->BtnStart);
  EXPECT_FALSE(form->BtnStart->GetVisible());
  EXPECT_TRUE(form->BtnStop->GetVisible());
  EXPECT_TRUE(table.Running());
  Tick();
  const std::string hello = MakeDisplayFrame(2, 3, "HELLO");
  // One tick after START, 50 ms of the minute and a half have gone.
  const std::string countDown = MakeDisplayFrame(4, 3, LineTimeText(90000 - 50));
  // The frames of the two lines may arrive in either order, so the combined length is read and
  // each frame is searched for separately.
  const std::string got = com3.Receive(hello.size() + countDown.size());
  EXPECT_NE(got.find(hello), std::string::npos);
  EXPECT_NE(got.find(countDown), std::string::npos);
  EXPECT_EQ(hello, std::string("\x02" "23HELLO   \n"));

  Click(form->BtnStop);
  EXPECT_TRUE(form->BtnStart->GetVisible());
  EXPECT_FALSE(form->BtnStop->GetVisible());
  EXPECT_FALSE(table.Running());
}

TEST_F(ConsoleWindowTest, PlusAndMinusStepTheLapCounterRightAligned) {
  PickFromDropDown(form->CBType, ltLapCounter);
  struct Case {
    std::string before;
    TKaButton* button;
    std::string after;
  };
  // Blank or non-numeric text counts as zero, and the result is right-aligned to eight characters:
  // "abc" followed by plus gives seven blanks and then "1".
  const Case cases[] = {
      {"       9", form->BtnPlus, "      10"}, {"", form->BtnPlus, "       1"},
      {"abc", form->BtnPlus, "       1"},     {"", form->BtnMoins, "      -1"},
      {"  -5", form->BtnPlus, "      -4"},
  };
  for (const Case& c : cases) {
    form->EditText->SetText(c.before);
    Click(c.button);
    EXPECT_EQ(form->EditText->GetText(), c.after) << '"' << c.before << '"';
    EXPECT_EQ(table.LineText(0), c.after);
  }
}

TEST_F(ConsoleWindowTest, ClearBlanksEveryLineAndALuminosityChangeResendsContent) {
  PickFromDropDown(form->CBCom, 3);
  TypeIntoEditor("ABC");
  Click(form->BtnStart);
  Tick();
  EXPECT_EQ(com3.Receive(12), MakeDisplayFrame(0, 3, "ABC"));

  // The clear sends a blank frame for every line, even lines that never had content.
  Click(form->KaButton1);
  std::string clears;
  for (int n = 0; n < LineCount; ++n) clears += MakeDisplayFrame(n, 3, "        ");
  EXPECT_EQ(com3.Receive(clears.size()), clears);
  Tick(3);
  EXPECT_EQ(com3.ReceiveWaiting(), "");  // a Text line comes back only when it changes

  // The luminosity change makes the next tick resend the line's content, now carrying digit 1 in
  // place of 3.
  PickFromDropDown(form->CBLuminosity, 0);  // Low
  Tick();
  EXPECT_EQ(com3.Receive(12), MakeDisplayFrame(0, 1, "ABC"));
}

TEST_F(ConsoleWindowTest, ChoosingAnotherPortClosesTheOpenOneFirst) {
  PickFromDropDown(form->CBCom, 5);
  ASSERT_TRUE(serial.IsOpen());
  // Pointing Com 3 at a missing path makes the next open fail. A closed port afterwards then shows
  // that Com 5 was closed before Com 3 was tried.
  links.Link(3, "/nonexistent/tty");
  PickFromDropDown(form->CBCom, 3);
  EXPECT_FALSE(serial.IsOpen());
  // Com 5 is free again for another program.
  TKaSerial other;
  // A second TKaSerial opening Com 5 with the window's own settings succeeds only if the window
  // has let go of that port.
  other.Configure(5, 9600, 8, 0, 0, 1000, 1000);
  EXPECT_TRUE(other.Open());
  other.Close();

  PickFromDropDown(form->CBCom, 5);
  EXPECT_TRUE(serial.IsOpen());
  PickFromDropDown(form->CBCom, 0);  // Aucun
  EXPECT_FALSE(serial.IsOpen());
}

TEST_F(ConsoleWindowTest, ALostDeviceIsShownBesideThePortUntilItIsBack) {
  PickFromDropDown(form->CBCom, 3);
  TypeIntoEditor("HELLO");
  Click(form->BtnStart);
  Tick();
  EXPECT_EQ(com3.Receive(12), MakeDisplayFrame(0, 3, "HELLO"));
  EXPECT_EQ(form->LabelPortStatus->GetCaption(), "");

  // Closing the terminal's other end makes the next write fail, and the label then reports the
  // lost port.
  com3.CloseMaster();  // the adapter is pulled out
  Tick();
  EXPECT_EQ(form->LabelPortStatus->GetCaption(), "Com 3 lost, retrying");
  EXPECT_TRUE(form->LabelPortStatus->GetVisible());

  testsupport::PseudoTerminal back;
  links.Link(3, back.Path());
  // Twenty ticks, one virtual second, leave time for the retry to reopen Com 3 at its new link and
  // resend the line.
  Tick(20);
  EXPECT_EQ(form->LabelPortStatus->GetCaption(), "");
  EXPECT_EQ(back.Receive(12), MakeDisplayFrame(0, 3, "HELLO"));

  com5.CloseMaster();  // a port that cannot be opened says nothing
  PickFromDropDown(form->CBCom, 5);
  Tick(40);
  EXPECT_EQ(form->LabelPortStatus->GetCaption(), "");
}

// Plays the operator of "Program a line": the answer to the question, then the number typed (or
// a cancelled input); records what the information box said.
struct Operator {
  // The answer given to the question: true clicks Yes, false presses Return.
  bool yes = true;
  std::optional<std::string> number;  // nullopt: Cancel
  std::vector<std::string> informations;
  std::string questionTitle;
  // This records whether No had the focus when the question opened, which is why pressing Return
  // counts as answering No.
  bool noHadTheFocus = false;

  // The box is told apart by its visible buttons. An information box shows Button0 and is
  // acknowledged; a question box is answered. On cancel, a valid digit is typed first, to show
  // that Cancel throws the digit away.
  void operator()(TCustomForm* f) {
    if (auto* msg = dynamic_cast<donotuse::TKaDialogMsg*>(f)) {
      if (msg->Button0->GetVisible()) {
        informations.push_back(msg->StaticText->GetCaption());
        Click(msg->Button0);
      } else {
        questionTitle = msg->Label->GetCaption();
        noHadTheFocus = msg->Button2->Focused();
        if (yes)
          Click(msg->Button1);
        else
          vcl::testing::PressKey(VK_RETURN);
      }
    } else if (auto* input = dynamic_cast<donotuse::TKaDialogEdit*>(f)) {
      if (number) {
        vcl::testing::TypeText(*number);
        vcl::testing::PressKey(VK_RETURN);
      } else {
        vcl::testing::TypeText("3");
        Click(input->BtnCancel);
      }
    }
  }
};

TEST_F(ConsoleWindowTest, ProgramALineSendsTheNumberOnlyWhenConfirmedAndValid) {
  PickFromDropDown(form->CBCom, 3);
  PickFromDropDown(form->CBLuminosity, 0);  // the frame carries 3 whatever the luminosity
  const std::string wrong = "Please enter a number between 0 to 9";
  struct Case {
    bool yes;
    std::optional<std::string> number;
    std::string frame;        // expected on the line, empty for none
    std::string information;  // expected box, empty for none
  };
  // A leading blank is accepted (" 7"), but anything outside 0 to 9, empty, non-numeric or
  // cancelled brings the warning box and sends nothing.
  const Case cases[] = {
      {false, "5", "", ""},
      {true, "5", "\x02\xA0" "3line  5 \n", ""},
      {true, " 7", MakeLineNumberFrame(7), ""},
      {true, "0", MakeLineNumberFrame(0), ""},
      {true, "10", "", wrong},
      {true, "-1", "", wrong},
      {true, "", "", wrong},
      {true, "x", "", wrong},
      {true, std::nullopt, "", wrong},
  };
  for (const Case& c : cases) {
    Operator op;
    op.yes = c.yes;
    op.number = c.number;
    // The handler answers every modal form that opens during the Click, which returns only after
    // the dialogs have closed.
    vcl::testing::ModalHandler handler([&op](TCustomForm* f) { op(f); });
    Click(form->BtnConfigLine);
    const std::string label = c.number ? '"' + *c.number + '"' : "cancel";
    EXPECT_EQ(op.questionTitle, "Question (Attention)");
    EXPECT_TRUE(op.noHadTheFocus);
    // An empty frame means nothing may arrive from the port for this case.
    EXPECT_EQ(com3.Receive(c.frame.size(), 200), c.frame) << label;
    EXPECT_EQ(op.informations, c.information.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.information})
        << label;
  }
}

TEST_F(ConsoleWindowTest, TheRefreshGoesOnWhileTheQuestionIsOpen) {
  PickFromDropDown(form->CBCom, 3);
  PickFromDropDown(form->CBType, ltTest);
  Click(form->BtnStart);
  Tick();
  const std::string first = com3.Receive(12);
  // The Test line's first frame, a full 12 bytes, gives a reference for the next step of the same
  // line.
  ASSERT_EQ(first.size(), 12u);

  std::string during;
  // This runs while the question box is modal. The real timer is re-enabled, and the virtual clock
  // is pushed to the next 800 ms test step, so a fresh frame can only come from the timer firing
  // inside the dialog's message loop.
  vcl::testing::ModalHandler handler([&](TCustomForm*) {
    form->Timer->SetEnabled(true);
    ticks.Advance(800);  // the next test character is due
    vcl::testing::WaitUntil([&] {
      during += com3.ReceiveWaiting();
      return during.size() >= 12;
    });
    form->Timer->SetEnabled(false);
    vcl::testing::PressKey(VK_RETURN);  // No
  });
  Click(form->BtnConfigLine);
  ASSERT_EQ(handler.Count(), 1);
  ASSERT_EQ(during.size(), 12u);
  // From offset 3 onward the frame carries the displayed text, so a differing tail shows that the
  // refresh moved on while the question was open.
  EXPECT_NE(during.substr(3), first.substr(3));
}

}  // namespace
