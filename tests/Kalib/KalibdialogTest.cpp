// The message box and the input box, shown modally and answered as a user would.
#include <gtest/gtest.h>

#include <string>

#include "Common/Kalib/Kalibdb.h"
#include "Common/Kalib/Kalibdialogedit.h"
#include "Common/Kalib/Kalibdialogmsg.h"
#include "Common/Kalib/Kalibmessages.h"
#include "platform/vcl/Testing.h"

namespace {

using donotuse::TKaDialogEdit;
using donotuse::TKaDialogMsg;
using vcl::testing::ModalHandler;

// What a user sees of a message box.
struct Seen {
  // caption is the window's own caption, title the Label above the text and message the
  // StaticText; buttons joins the caption of each visible button in brackets, and focused holds
  // the caption of the button that has focus, empty when none has.
  std::string caption, title, message, buttons;
  std::string icons;  // the visible pictures: E(rror) W(arning) I(nformation) Q(uestion)
  std::string focused;
};

// Casts the shown form to the message box and reads what is visible; EXPECT_NE reports a form of
// another type. Buttons are walked in the order Button3, Button1, Button0, Button2, Button4 and
// pictures in the order E, W, I, Q, so each outcome has one exact string: a question with Oui on
// Button1 and Non on Button2 gives "[Oui][Non]".
Seen Look(TCustomForm* f) {
  auto* d = dynamic_cast<TKaDialogMsg*>(f);
  EXPECT_NE(d, nullptr);
  Seen s{d->GetCaption(), d->Label->GetCaption(), d->StaticText->GetCaption(), {}, {}, {}};
  for (TButton* b : {static_cast<TButton*>(d->Button3), static_cast<TButton*>(d->Button1),
                     static_cast<TButton*>(d->Button0), static_cast<TButton*>(d->Button2),
                     d->Button4}) {
    if (b->GetVisible()) s.buttons += "[" + b->GetCaption() + "]";
    if (b->Focused()) s.focused = b->GetCaption();
  }
  if (d->ImageError->GetVisible()) s.icons += 'E';
  if (d->ImageWarning->GetVisible()) s.icons += 'W';
  if (d->ImageInformation->GetVisible()) s.icons += 'I';
  if (d->ImageQuestion->GetVisible()) s.icons += 'Q';
  return s;
}

// The box is modal, so MsgQuestion blocks until the handler closes it; the handler records the box
// first and then presses Enter. Enter activates the focused button, Non, so the answer is false.
// The question carries the warning picture, not the question picture, and its window caption is
// the application title.
TEST(MessageDialog, QuestionShowsWarningOuiNonWithNoFocusedSoEnterAnswersNo) {
  Seen seen;
  ModalHandler enter([&](TCustomForm* f) {
    seen = Look(f);
    vcl::testing::PressKey(VK_RETURN);
  });
  EXPECT_FALSE(MsgQuestion("Ok to continue ?"));
  EXPECT_EQ(seen.caption, Application->GetTitle());
  EXPECT_EQ(seen.title, "Question (Attention)");
  EXPECT_EQ(seen.message, "Ok to continue ?");
  EXPECT_EQ(seen.buttons, "[Oui][Non]");
  EXPECT_EQ(seen.icons, "W");
  EXPECT_EQ(seen.focused, "Non");
}

// Each case closes the box one way; only a click on Button1, captioned Oui, makes MsgQuestion
// return true, and a close that presses no button counts as No.
TEST(MessageDialog, QuestionIsTrueOnlyForYes) {
  struct Case {
    const char* how;
    std::function<void(TKaDialogMsg*)> answer;
    bool result;
  };
  const Case cases[] = {
      {"click Oui", [](TKaDialogMsg* d) { vcl::testing::Click(d->Button1); }, true},
      {"click Non", [](TKaDialogMsg* d) { vcl::testing::Click(d->Button2); }, false},
      {"closed by the system", [](TKaDialogMsg* d) { d->Close(); }, false},
  };
  for (const Case& c : cases) {
    // A new handler for each case; a Count of 1 shows the box was shown exactly once for that
    // call. c is captured by reference, which holds because the handler only runs inside
    // MsgQuestion during this iteration.
    ModalHandler h([&](TCustomForm* f) { c.answer(dynamic_cast<TKaDialogMsg*>(f)); });
    EXPECT_EQ(MsgQuestion("?"), c.result) << c.how;
    EXPECT_EQ(h.Count(), 1);
  }
}

TEST(MessageDialog, InformationShowsOnlyOkAndTheInformationIcon) {
  Seen seen;
  ModalHandler ok([&](TCustomForm* f) {
    seen = Look(f);
    // Button0 is the Ok button, the only visible one here.
    vcl::testing::Click(dynamic_cast<TKaDialogMsg*>(f)->Button0);
  });
  MsgInformation("Please enter a number between 0 to 9");
  EXPECT_EQ(seen.title, "Information");
  EXPECT_EQ(seen.message, "Please enter a number between 0 to 9");
  EXPECT_EQ(seen.buttons, "[Ok]");
  EXPECT_EQ(seen.icons, "I");
}

// TKaMessage::Instance serves every lookup, so attaching this database changes the captions of all
// message boxes until ReleaseDb. Rows exist for Common 065, the title, and 066, the first button;
// 067 has none and keeps its built-in caption Non.
TEST(MessageDialog, CaptionsComeFromTheCatalogueWhenItHasThem) {
  SmartPtr<TKaDb> db = TKaMessage::OpenDbEx(":memory:");
  db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('Common', '065', 'Attention !')");
  db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('Common', '066', 'Yes')");
  ASSERT_TRUE(TKaMessage::Instance().AttachDb(db));
  Seen seen;
  ModalHandler h([&](TCustomForm* f) {
    seen = Look(f);
    vcl::testing::PressKey(VK_RETURN);
  });
  MsgQuestion("?");
  // Released as soon as the box has closed so later tests see no catalogue; seen already holds
  // what was shown.
  TKaMessage::Instance().ReleaseDb();
  EXPECT_EQ(seen.title, "Attention !");
  EXPECT_EQ(seen.buttons, "[Yes][Non]");  // no entry for 067: the default
}

// InputText returns the edited text only when the box closes through Enter or Ok; Escape, Annuler
// or a plain close give back the initial text unchanged. Each case types after the initial "init",
// so Enter with "12" gives "init12".
TEST(InputDialog, ReturnsWhatWasTypedOnlyAfterOk) {
  struct Case {
    const char* how;
    std::string typed;
    std::function<void(TKaDialogEdit*)> close;
    std::string result;
  };
  const Case cases[] = {
      {"Enter", "12", [](TKaDialogEdit*) { vcl::testing::PressKey(VK_RETURN); }, "init12"},
      {"Ok", "x", [](TKaDialogEdit* d) { vcl::testing::Click(d->BtnOk); }, "initx"},
      {"Escape", "12", [](TKaDialogEdit*) { vcl::testing::PressKey(VK_ESCAPE); }, "init"},
      {"Annuler", "12", [](TKaDialogEdit* d) { vcl::testing::Click(d->BtnCancel); }, "init"},
      {"closed", "12", [](TKaDialogEdit* d) { d->Close(); }, "init"},
  };
  for (const Case& c : cases) {
    std::string buttons;
    ModalHandler h([&](TCustomForm* f) {
      auto* d = dynamic_cast<TKaDialogEdit*>(f);
      buttons = d->BtnOk->GetCaption() + "/" + d->BtnCancel->GetCaption();
      // A text input focuses EditAlpha and hides the number editor.
      EXPECT_TRUE(d->EditAlpha->Focused());
      EXPECT_FALSE(d->EditNum->GetVisible());
      // Caret after the four characters of "init", so the typed text lands after the initial text.
      d->EditAlpha->SetSelStart(4);
      vcl::testing::TypeText(c.typed);
      c.close(d);
    });
    // The last two arguments are the left and top of the box; both 0 centres it on the screen, as
    // the next test checks.
    EXPECT_EQ(InputText("Value :", "init", 0, 0), c.result) << c.how;
    EXPECT_EQ(buttons, "Ok/Annuler");
  }
}

// Box width is max(205, prompt width + 24): a short prompt keeps 205, a long one widens the box.
// The editor and the Ok button keep their distance from the right edge, 205 - (8 + 184) = 13 and
// 205 - (32 + 76) = 97, so they move with it. With left and top both 0 the box is centred using a
// height of 84; any other pair is used as given, so (0, 50) places rather than centres.
TEST(InputDialog, WidensForALongPromptAndIsCentredOrPlaced) {
  struct Case {
    std::string prompt;
    int left, top;
  };
  const Case cases[] = {
      {"New line number :", 0, 0},
      {"A prompt much longer than the narrowest box, so that the box must widen :", 0, 0},
      {"Short", 0, 50},
      {"Short", 30, 0},
  };
  for (const Case& c : cases) {
    // Placement starts at -1 and width at 0, so a handler that never ran fails the checks.
    int width = 0, left = -1, top = -1, editRight = 0, okRight = 0, textWidth = 0;
    ModalHandler h([&](TCustomForm* f) {
      auto* d = dynamic_cast<TKaDialogEdit*>(f);
      width = d->GetWidth();
      left = d->GetLeft();
      top = d->GetTop();
      editRight = d->GetClientWidth() - (d->EditAlpha->GetLeft() + d->EditAlpha->GetWidth());
      okRight = d->GetClientWidth() - (d->BtnOk->GetLeft() + d->BtnOk->GetWidth());
      textWidth = d->GetCanvas()->TextWidth(c.prompt);
      EXPECT_EQ(d->Label->GetCaption(), c.prompt);
      d->Close();
    });
    InputText(c.prompt, "", c.left, c.top);
    EXPECT_EQ(width, std::max(205, textWidth + 24)) << c.prompt;
    if (c.prompt.size() > 40) {
      EXPECT_GT(width, 300);
    }
    // The anchored editor widens and the buttons move with the right edge.
    EXPECT_EQ(editRight, 205 - (8 + 184)) << c.prompt;
    EXPECT_EQ(okRight, 205 - (32 + 76)) << c.prompt;
    if (c.left == 0 && c.top == 0) {
      EXPECT_EQ(left, (Screen->GetWidth() - width) / 2);
      EXPECT_EQ(top, (Screen->GetHeight() - 84) / 2);
    } else {
      EXPECT_EQ(left, c.left);
      EXPECT_EQ(top, c.top);
    }
  }
}

// Builds the box directly with result pointed at a local string; with EditAlpha hidden, what is
// typed into EditNum ends up in result. Typing "1a2.-x 3\b4" keeps 1, 2, '.', '-' and 3, drops a,
// x and the space, then the backspace removes 3 and 4 is added: "12.-4".
TEST(InputDialog, NumberEditorKeepsDigitsSignPointAndBackspaceAndTimeEditorGivesMilliseconds) {
  std::string result;
  TKaDialogEdit d(nullptr, &result);
  d.EditAlpha->Hide();
  ModalHandler numbers([&](TCustomForm*) {
    vcl::testing::Focus(d.EditNum);
    vcl::testing::TypeText("1a2.-x 3\b4");
    vcl::testing::PressKey(VK_RETURN);
  });
  EXPECT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(result, "12.-4");

  d.EditNum->Hide();
  d.EditTime->Show();
  // 3723456 ms is 1 h 2 min 3.456 s; the time editor hands its value to result as a count of
  // milliseconds.
  d.EditTime->SetValue(3723456);
  ModalHandler cancel([&](TCustomForm*) { vcl::testing::Click(d.BtnCancel); });
  EXPECT_EQ(d.ShowModal(), mrCancel);
  EXPECT_EQ(result, "3723456");  // stored however the box closes
}

}  // namespace
