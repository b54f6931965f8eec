/*
 * Tests how edits turn simulated keys, pastes, clicks and focus moves into text, events and focus
 * changes. The fixture builds a form with two logging edits, Edit at top 8 and Other at top 40,
 * and shows and activates it. Its single log is appended to by the overridden DoEnter, DoExit and
 * Change, each before the inherited hook runs. The tests drive input through the Testing helpers
 * and compare the log or the text with the expected order: KeyDown, then KeyPress, then the edit's
 * own change, and the old control's DoExit before the new one's DoEnter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Click;
using vcl::testing::Focus;
using vcl::testing::PressKey;
using vcl::testing::TypeChar;
using vcl::testing::TypeText;

// An edit that logs its hooks as a descendant would see them.
class TLoggingEdit : public TEdit {
 public:
  TLoggingEdit(TComponent* owner, std::vector<std::string>* log) : TEdit(owner), log_(log) {}

 protected:
  void DoEnter() override {
    // Every expected log lacks the "(unfocused)" suffix, which shows that focus has already moved
    // when DoEnter runs.
    log_->push_back(GetName() + " enter" + (Focused() ? "" : " (unfocused)"));
    TEdit::DoEnter();
  }
  void DoExit() override {
    log_->push_back(GetName() + " exit" + (Focused() ? " (still focused)" : ""));
    TEdit::DoExit();
  }
  void Change() override {
    log_->push_back(GetName() + " change " + GetText());
    TEdit::Change();
  }

 private:
  // Not owned. The fixture declares log before form, so the log is destroyed after the form and
  // the edits it owns.
  std::vector<std::string>* log_;
};

// A plain container that logs being entered and left.
class TBox : public TCustomControl {
 public:
  TBox(TComponent* owner, std::vector<std::string>* log) : TCustomControl(owner), log_(log) {}

 protected:
  // Only logs; the inherited hooks are not called.
  void DoEnter() override { log_->push_back(GetName() + " enter"); }
  void DoExit() override { log_->push_back(GetName() + " exit"); }

 private:
  std::vector<std::string>* log_;
};

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    edit = Make("Edit", 8);
    other = Make("Other", 40);
    vcl::testing::ShowAndActivate(form.get());
  }

  // The edit is owned by the form, which frees it. The parent defaults to the form but may be a
  // container such as a TBox.
  TLoggingEdit* Make(const std::string& name, int top, TWinControl* parent = nullptr) {
    auto* e = new TLoggingEdit(form.get(), &log);
    e->SetName(name);
    e->SetParent(parent ? parent : form.get());
    e->SetBounds(8, top, 120, 21);
    return e;
  }

  std::vector<std::string> log;
  std::unique_ptr<TForm> form;
  TLoggingEdit* edit = nullptr;
  TLoggingEdit* other = nullptr;
};

TEST_F(EditTest, TypingRunsKeyDownThenKeyPressThenTheEdit) {
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("down " + std::to_string(key)); };
  edit->OnKeyPress = [&](TObject*, char& key) { log.push_back(std::string("press ") + key); };
  ASSERT_TRUE(Focus(edit));
  log.clear();
  TypeText("aB");
  EXPECT_EQ(edit->GetText(), "aB");
  // 65 and 66 are the virtual-key codes of A and B, and 16 is Shift. The capital B sends a Shift
  // KeyDown before its own, each KeyPress carries the character itself, and Change follows each
  // insertion.
  EXPECT_EQ(log, (std::vector<std::string>{"down 65", "press a", "Edit change a", "down 16", "down 66",
                                           "press B", "Edit change aB"}));
}

TEST_F(EditTest, KeyDownConsumesAKeyButTheCharacterStillArrives) {
  edit->SetText("abc");
  ASSERT_TRUE(Focus(edit));
  edit->SetSelStart(2);
  // Zeroing the key stops the edit's handling of navigation and deletion keys, so the caret stays
  // at 2 and the text is unchanged.
  edit->OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
  PressKey(VK_LEFT);
  PressKey(VK_HOME);
  PressKey(VK_DELETE);
  EXPECT_EQ(edit->GetSelStart(), 2);
  EXPECT_EQ(edit->GetText(), "abc");
  // As in the framework, a zeroed KeyDown does not stop the typed character.
  TypeChar('x');
  EXPECT_EQ(edit->GetText(), "abxc");

  // A key KeyDown replaces is handled as the new key.
  edit->OnKeyDown = [](TObject*, WORD& key, TShiftState) {
    if (key == VK_HOME) key = VK_END;
  };
  edit->SetSelStart(0);
  PressKey(VK_HOME);
  // End moves the caret to 4, the length of "abxc", although Home was pressed.
  EXPECT_EQ(edit->GetSelStart(), 4);
}

TEST_F(EditTest, KeyPressDropsOrReplacesCharacters) {
  // A zeroed key drops the character, and 8 turns it into a backspace that deletes the character
  // before the caret. For example, "1.5x2" becomes "1,52" because '.' turns into ',' and 'x' is
  // dropped.
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == '.') key = ',';
    if (key == 'x') key = 0;
    if (key == 'z') key = 8;  // becomes a backspace
    if (key == 'q') key = 0;
  };
  ASSERT_TRUE(Focus(edit));
  TypeText("1.5x2");
  EXPECT_EQ(edit->GetText(), "1,52");
  TypeChar('z');
  EXPECT_EQ(edit->GetText(), "1,5");
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == 8) key = 0;
  };
  // The Backspace key also reaches KeyPress as character 8, so zeroing it keeps the text.
  PressKey(VK_BACK);
  EXPECT_EQ(edit->GetText(), "1,5");
}

TEST_F(EditTest, EnterAndEscapeReachKeyPressAndStayInTheControl) {
  std::vector<int> keys;
  edit->OnKeyPress = [&](TObject*, char& key) { keys.push_back(key); };
  bool formSaw = false;
  form->OnKeyPress = [&](TObject*, char&) { formSaw = true; };
  ASSERT_TRUE(Focus(edit));
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  PressKey('C', TShiftState{ssCtrl});
  // Return, Escape and Ctrl+C arrive at KeyPress as control characters 13, 27 and 3.
  EXPECT_EQ(keys, (std::vector<int>{13, 27, 3}));
  EXPECT_FALSE(formSaw);  // keys do not travel on to the parent

  // With KeyPreview the form's OnKeyPress runs before the edit inserts anything, so zeroing 'q'
  // there keeps it out of the text.
  form->SetKeyPreview(true);
  form->OnKeyPress = [&](TObject*, char& key) {
    formSaw = true;
    if (key == 'q') key = 0;
  };
  TypeChar('q');
  EXPECT_TRUE(formSaw);
  EXPECT_EQ(edit->GetText(), "");
}

TEST_F(EditTest, MaxLengthLimitsTypingButNotAssignment) {
  // MaxLength bounds typed input only. The fourth typed character is refused, an assigned text
  // over the limit is kept whole, typing is blocked while the text is over the limit but deleting
  // still works, and 0 removes the limit.
  edit->SetMaxLength(3);
  ASSERT_TRUE(Focus(edit));
  TypeText("abcd");
  EXPECT_EQ(edit->GetText(), "abc");
  edit->SetText("abcdef");
  EXPECT_EQ(edit->GetText(), "abcdef");
  edit->SetSelStart(6);
  TypeChar('g');
  EXPECT_EQ(edit->GetText(), "abcdef");
  PressKey(VK_BACK);
  EXPECT_EQ(edit->GetText(), "abcde");
  edit->SetMaxLength(0);
  TypeText("xyz");
  EXPECT_EQ(edit->GetText(), "abcdexyz");
}

// Pastes `clip` with Ctrl+V into the focused control (the clipboard filled through a memo).
void PasteWithCtrlV(TForm* form, const std::string& clip) {
  // The target is taken first because the memo that fills the clipboard is focused afterwards;
  // focus is set back on the target before Ctrl+V.
  TWinControl* target = vcl::testing::FocusedControl();
  auto* source = new TMemo(form);
  source->SetParent(form);
  source->SetText(clip);
  source->SelectAll();
  source->CopyToClipboard();
  delete source;
  ASSERT_TRUE(Focus(target));
  PressKey('V', TShiftState{ssCtrl});
}

TEST_F(EditTest, APasteIsCutToTheLengthLimitAndASingleLineEditTakesItsFirstLine) {
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetMaxLength(5);
  ASSERT_TRUE(Focus(edit));
  TypeText("abc");
  changes = 0;
  PasteWithCtrlV(form.get(), "XYZW");
  // With "abc" typed and a limit of 5, only two characters of "XYZW" fit, giving "abcXY" with the
  // caret at its end and a single change.
  EXPECT_EQ(edit->GetText(), "abcXY");
  EXPECT_EQ(edit->GetSelStart(), 5);
  EXPECT_EQ(changes, 1);
  PasteWithCtrlV(form.get(), "Q");  // no room: no change
  EXPECT_EQ(changes, 1);

  edit->SetMaxLength(0);
  edit->SetText("<>");
  edit->SetSelStart(1);
  // A single-line edit takes "one", the part before the first CR LF. It is inserted at the caret
  // between < and >, which leaves the caret at 4.
  PasteWithCtrlV(form.get(), "one\r\ntwo");
  EXPECT_EQ(edit->GetText(), "<one>");
  EXPECT_EQ(edit->GetSelStart(), 4);

  // The same in a combo box's edit field; a picked item longer than the limit shows whole.
  auto* combo = new TComboBox(form.get());
  combo->SetParent(form.get());
  combo->SetTop(80);
  combo->GetItems()->Add("alphabet");
  combo->SetMaxLength(4);
  ASSERT_TRUE(Focus(combo));
  PasteWithCtrlV(form.get(), "ab\r\ncd");
  EXPECT_EQ(combo->GetText(), "ab");
  PasteWithCtrlV(form.get(), "cdef");
  EXPECT_EQ(combo->GetText(), "abcd");
  PressKey(VK_DOWN);  // picks the item
  EXPECT_EQ(combo->GetText(), "alphabet");

  // A multi-line edit keeps the line breaks of what fits (CR LF counts two).
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetTop(110);
  memo->SetMaxLength(6);
  ASSERT_TRUE(Focus(memo));
  TypeText("xy");
  PasteWithCtrlV(form.get(), "a\r\nb\r\nc");
  // The limit of 6 minus "xy" leaves 4 characters: 'a', CR LF and 'b'. The second break and 'c'
  // are cut.
  EXPECT_EQ(memo->GetText(), "xya\r\nb");
}

TEST_F(EditTest, ChangeFollowsEveryTextChange) {
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("x");
  EXPECT_EQ(changes, 1);
  edit->SetText("x");  // the same text again: nothing changes
  EXPECT_EQ(changes, 1);
  // Clear counts as a change because the text goes from "x" to empty.
  edit->Clear();
  EXPECT_EQ(changes, 2);
  ASSERT_TRUE(Focus(edit));
  TypeChar('k');
  EXPECT_EQ(changes, 3);
  edit->SetText("word");
  EXPECT_EQ(edit->GetSelStart(), 0);  // an assigned text puts the caret at the start
}

TEST_F(EditTest, ReadOnlyEditRaisesKeyPressButKeepsItsText) {
  int presses = 0;
  edit->OnKeyPress = [&](TObject*, char&) { ++presses; };
  edit->SetText("ro");
  edit->SetReadOnly(true);
  ASSERT_TRUE(Focus(edit));
  TypeText("ab");
  PressKey(VK_BACK);
  // Two typed characters and one Backspace each raise KeyPress, giving 3, while read-only keeps
  // the text.
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(edit->GetText(), "ro");
}

TEST_F(EditTest, FocusChangesRunDoExitThenDoEnter) {
  ASSERT_TRUE(Focus(edit));
  EXPECT_EQ(log, (std::vector<std::string>{"Edit enter"}));
  log.clear();
  PressKey(VK_TAB);
  EXPECT_TRUE(other->Focused());
  PressKey(VK_TAB, TShiftState{ssShift});
  EXPECT_TRUE(edit->Focused());
  Click(other);
  EXPECT_TRUE(other->Focused());
  // The old control has lost the focus when its DoExit runs.
  EXPECT_EQ(log, (std::vector<std::string>{"Edit exit", "Other enter", "Other exit", "Edit enter",
                                           "Edit exit", "Other enter"}));
  // The form's active control follows the focus.
  EXPECT_EQ(form->GetActiveControl(), other);
}

TEST_F(EditTest, ContainersAreEnteredAndLeftWithTheirControls) {
  auto* box = new TBox(form.get(), &log);
  box->SetName("Box");
  box->SetParent(form.get());
  box->SetBounds(150, 0, 140, 100);
  TLoggingEdit* inner = Make("Inner", 10, box);
  ASSERT_TRUE(Focus(edit));
  log.clear();
  // Moving into the box enters the box and then Inner. Leaving runs the exits innermost first.
  ASSERT_TRUE(Focus(inner));
  ASSERT_TRUE(Focus(other));
  EXPECT_EQ(log, (std::vector<std::string>{"Edit exit", "Box enter", "Inner enter", "Inner exit",
                                           "Box exit", "Other enter"}));
  // Tab order goes depth first through the box (which is no tab stop itself).
  log.clear();
  ASSERT_TRUE(Focus(edit));
  PressKey(VK_TAB);
  // From Edit, the first Tab reaches Other and the second goes into the box, to Inner.
  PressKey(VK_TAB);
  EXPECT_TRUE(inner->Focused());
}

TEST_F(EditTest, CaretAndAutoSelect) {
  edit->SetText("hello");
  ASSERT_TRUE(Focus(other));
  ASSERT_TRUE(Focus(edit));  // AutoSelect (the default) selects everything on entry
  EXPECT_EQ(edit->GetSelStart(), 0);
  EXPECT_EQ(edit->GetSelLength(), 5);
  // Setting SelStart collapses the selection to a caret.
  edit->SetSelStart(3);
  EXPECT_EQ(edit->GetSelLength(), 0);
  TypeChar('X');
  EXPECT_EQ(edit->GetText(), "helXlo");
  // Inserting at 3 gives "helXlo" and leaves the caret after the X.
  EXPECT_EQ(edit->GetSelStart(), 4);
  edit->SetSelStart(1);
  edit->SetSelLength(2);
  EXPECT_EQ(edit->GetSelText(), "el");

  other->SetText("world");
  other->SetAutoSelect(false);
  PressKey(VK_TAB);  // Qt would select a line edit's text on Tab; without AutoSelect nothing is
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(other->GetSelLength(), 0);
  EXPECT_EQ(other->GetSelStart(), 0);
}

TEST_F(EditTest, AnExceptionInAHandlerGoesToTheExceptionBox) {
  vcl::testing::MessageCapture capture;
  // Every typed character raises OnChange, which throws. The message box shows the text with a
  // full stop added and typing goes on, so both characters arrive and two errors are captured.
  edit->OnChange = [](TObject*) { throw Exception("bad input"); };
  ASSERT_TRUE(Focus(edit));
  TypeText("ab");
  EXPECT_EQ(edit->GetText(), "ab");
  EXPECT_EQ(capture.Errors, (std::vector<std::string>{"bad input.", "bad input."}));
  // Assigned by the program, the exception reaches the caller.
  EXPECT_THROW(edit->SetText("c"), Exception);
}

}  // namespace
