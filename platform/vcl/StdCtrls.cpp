/*
 * Implements the standard controls on Qt widgets (single- and multi-line edits, push buttons,
 * combo boxes, check boxes and radio buttons) and, drawn through the framework's canvas, labels,
 * group boxes and static text, and declares each class's properties with their defaults through
 * VCL_IMPLEMENT_CLASS. Each control keeps the framework's view of its state in its own fields and
 * pushes changes to its widget. Widget signals come back through handlers that often defer the
 * framework's events with vcl::Dispatch. The framework side keeps line breaks as CR LF and Qt
 * keeps them as LF, so text, positions and lengths are converted between the two. Guard flags such
 * as settingText_, finishingEdit_ and forwardingFocus_ keep the control's own widget updates from
 * being reported as user actions.
 */
#include "platform/vcl/StdCtrls.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/QtSupport.h"
#include "platform/vcl/SysUtils.h"

namespace {

// The user's edit of a single-line field as the framework's edit takes it: the text typed or
// pasted before the caret stops at its first line break and is cut to what fits in `limit`
// (0: none), or in the length before the edit when the program had assigned a longer text.
// False when the edit cannot be made to fit.
bool FitUserEdit(const QString& before, QString& text, int& caret, int limit) {
  // The inserted text ends at the caret; what follows the caret was there before.
  int start = 0;
  while (start < caret && start < before.size() && before[start] == text[start]) ++start;
  // Only the inserted part is searched, from the end of the unchanged prefix to the caret. A line
  // break there cuts off the insertion from that point, so pasting "ab\ncd" leaves only "ab".
  for (int i = start; i < caret; ++i) {
    if (text[i] == QChar('\r') || text[i] == QChar('\n')) {
      text.remove(i, caret - i);
      caret = i;
      break;
    }
  }
  // Without a limit, only the line-break cut applies.
  if (limit <= 0) return true;
  // A text that the program set longer than the limit may keep its length: a before of 8
  // characters with limit 5 allows 8, so the user is not forced to shorten it before editing.
  const int allowed = std::max(limit, static_cast<int>(before.size()));
  // Worked example: before "abc", limit 5, "XYZW" pasted at the end gives text "abcXYZW", caret 7,
  // start 3. Excess is min(7 - 5, 7 - 3) = 2, so "ZW" goes and the caret moves to 5. The cut never
  // reaches back before start, so text that was already there is never removed.
  const int excess = std::min(static_cast<int>(text.size()) - allowed, caret - start);
  if (excess > 0) {
    text.remove(caret - excess, excess);
    caret -= excess;
  }
  // False when even removing the whole insertion leaves more than allowed characters; the
  // validator then refuses the edit.
  return text.size() <= allowed;
}

// Applies FitUserEdit to a line edit's user edits. What the program assigns (setText, which also
// clears the undo history before the check) is taken as it is.
class UserEditLimit : public QValidator {
 public:
  // The limit and before functions are read on every check, so the owner's current MaxLength and
  // last known text apply without replacing the validator. Passing edit to QValidator makes the
  // validator a child of that edit.
  UserEditLimit(QLineEdit* edit, std::function<int()> limit, std::function<std::string()> before)
      : QValidator(edit), edit_(edit), limit_(std::move(limit)), before_(std::move(before)) {}
  State validate(QString& input, int& pos) const override {
    // Qt's setText clears the undo history, so a text with no undo step behind it came from the
    // program and passes unchecked.
    if (!edit_->isUndoAvailable()) return Acceptable;
    // The text before the edit comes from the owner's remembered text, because the widget already
    // holds the edited input at this point.
    const QString before = vcl::ToQString(before_());
    // Nothing of the edit left: refused, so that the field reports no change.
    return FitUserEdit(before, input, pos, limit_()) && input != before ? Acceptable : Invalid;
  }

 private:
  // The edit whose undo state tells program assignments apart from user edits.
  QLineEdit* edit_;
  // Returns the current maximum length; 0 or less means no limit.
  std::function<int()> limit_;
  // Returns the text the field held before the edit that is being checked.
  std::function<std::string()> before_;
};

// A multi-line edit's widget that takes pasted and dropped text only as far as `room` (characters
// left, CR LF counting two; negative: no limit) allows, as the framework's edit does.
class LimitedPlainTextEdit : public QPlainTextEdit {
 public:
  // Returns the characters still free, or a negative number for no limit. When left unset, pasting
  // is not limited.
  std::function<int()> room;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    const int left = room ? room() : -1;
    // With no limit, or with data that carries no text, Qt inserts the data as usual.
    if (left < 0 || !source->hasText()) {
      QPlainTextEdit::insertFromMimeData(source);
      return;
    }
    const QString text = source->text();
    int used = 0, n = 0;
    // Counts how much of the pasted text fits. With room 3, "ab\r\nc" takes "a" and "b" for a cost
    // of 2; the CR LF would cost 2 more and make 4, so only "ab" is pasted.
    while (n < text.size()) {
      // CR LF, or a lone CR or LF, becomes one line break.
      const bool crlf = text[n] == QChar('\r') && n + 1 < text.size() && text[n + 1] == QChar('\n');
      const bool lineBreak = crlf || text[n] == QChar('\r') || text[n] == QChar('\n');
      const int cost = lineBreak ? 2 : 1;
      if (used + cost > left) break;
      used += cost;
      // A CR LF pair is consumed as one line break, so it costs two, not four.
      n += crlf ? 2 : 1;
    }
    // When not even one character fits, nothing is pasted.
    if (n == 0) return;
    // Only the text of the fitting prefix is passed on; the source's other formats are dropped.
    QMimeData fitting;
    fitting.setText(text.left(n));
    QPlainTextEdit::insertFromMimeData(&fitting);
  }
};

}  // namespace

// Declares the edit's own properties with their default values and changes the defaults of the
// inherited TabStop and ParentColor.
VCL_IMPLEMENT_CLASS(TCustomEdit) {
  p.Declare("AutoSelect", &TCustomEdit::GetAutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
  p.Declare("AutoSize", &TCustomEdit::GetAutoSize, &TCustomEdit::SetAutoSize).Default(true);
  p.Declare("BorderStyle", &TCustomEdit::GetBorderStyle, &TCustomEdit::SetBorderStyle)
      .Default(bsSingle);
  p.Declare("CharCase", &TCustomEdit::GetCharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
  p.Declare("HideSelection", &TCustomEdit::GetHideSelection, &TCustomEdit::SetHideSelection)
      .Default(true);
  p.Declare("MaxLength", &TCustomEdit::GetMaxLength, &TCustomEdit::SetMaxLength).Default(0);
  p.Declare("PasswordChar", &TCustomEdit::GetPasswordChar, &TCustomEdit::SetPasswordChar)
      .Default('\0');
  p.Declare("ReadOnly", &TCustomEdit::GetReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  p.Declare("OnChange", &TCustomEdit::OnChange);
  p.Redeclare("TabStop").Default(true);
  p.Redeclare("ParentColor").Default(false);
}

// Builds a single-line edit on a QLineEdit, 121 by 21 pixels, with a window-coloured background
// and a tab stop.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner, vcl::NewWidget<QLineEdit>()) {
  line_ = static_cast<QLineEdit*>(Widget());
  // The QLineEdit's own length limit is lifted, so that only the validator's MaxLength rule limits
  // the text, and that rule applies only to user edits.
  line_->setMaxLength(INT_MAX);
  // The lambdas read maxLength_ and lastText_ at check time, so SetMaxLength needs no validator
  // update. The pointer is kept so the destructor can delete the validator.
  validator_ = new UserEditLimit(line_, [this] { return maxLength_; }, [this] { return lastText_; });
  line_->setValidator(validator_);
  // Connect runs after line_ is set, because it picks the signal by which of line_ and plain_ is
  // set.
  Connect();
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(GetLeft(), GetTop(), 121, 21);
}

// Multi-line form used by the memo. The widget comes from the caller, and Tab moves focus instead
// of inserting a tab character.
TCustomEdit::TCustomEdit(TComponent* AOwner, QPlainTextEdit* widget) : TWinControl(AOwner, widget) {
  plain_ = widget;
  plain_->setTabChangesFocus(true);
  // Only a LimitedPlainTextEdit limits pasted text. With any other widget, pasting ignores
  // MaxLength, while typing is still checked by AcceptChar.
  if (auto* limited = dynamic_cast<LimitedPlainTextEdit*>(widget)) limited->room = [this] { return Room(); };
  Connect();
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(GetLeft(), GetTop(), 185, 89);
}

// BeginDestroy comes first, so any text signal raised while the widget goes away is ignored by
// WidgetTextChanged.
TCustomEdit::~TCustomEdit() {
  BeginDestroy();
  // The line edit stops using the validator before the validator is deleted.
  if (line_) line_->setValidator(nullptr);
  delete validator_;
}

void TCustomEdit::Connect() {
  // The widget is the connection's context object, so the connection ends together with the
  // widget.
  if (line_)
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { WidgetTextChanged(); });
  else
    QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] { WidgetTextChanged(); });
}

std::string TCustomEdit::WidgetText() const {
  if (line_) return vcl::FromQString(line_->text());
  // The memo's widget holds LF breaks, and each one gets a CR in front: "a\nb" is reported as
  // "a\r\nb", so lengths count a break as two.
  std::string s = vcl::FromQString(plain_->toPlainText());
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string TCustomEdit::RealGetText() const { return WidgetText(); }

void TCustomEdit::RealSetText(const std::string& text) {
  std::string t = text;
  // CharCase applies to assigned text too, before that text is remembered.
  if (charCase_ == ecUpperCase) t = AnsiUpperCase(t);
  if (charCase_ == ecLowerCase) t = AnsiLowerCase(t);
  // settingText_ and the signal blocker together keep this assignment from reaching
  // WidgetTextChanged. As a result, Change runs once, below, rather than once for each widget
  // signal.
  settingText_ = true;
  // Remembered before the widget changes. The validator compares user edits against lastText_, and
  // WidgetTextChanged uses it to skip repeated texts.
  lastText_ = t;
  if (line_) {
    QSignalBlocker block(line_);
    line_->setText(vcl::ToQString(t));
    // After an assignment, the caret goes to the start of the text.
    line_->setCursorPosition(0);
  } else {
    std::string plain;
    // Converts to the widget's LF form: a CR LF pair and a lone CR each become one LF, so
    // "a\r\nb\rc" is shown as "a\nb\nc".
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
      plain += t[i] == '\r' ? '\n' : t[i];
    }
    QSignalBlocker block(plain_);
    plain_->setPlainText(vcl::ToQString(plain));
    QTextCursor c = plain_->textCursor();
    c.movePosition(QTextCursor::Start);
    plain_->setTextCursor(c);
  }
  settingText_ = false;
  // Change runs directly here, not dispatched. It does not run while the form is loading or while
  // the control is being destroyed.
  if (!IsLoading() && !IsBeingDestroyed()) Change();
}

void TCustomEdit::WidgetTextChanged() {
  // Changes the control makes to its own widget, and any change during destruction, are not user
  // edits.
  if (settingText_ || IsBeingDestroyed()) return;
  // Case is forced before the text is read, so lastText_ and OnChange both see the converted text.
  ApplyCharCase();
  std::string now = WidgetText();
  // A signal that leaves the text equal to the remembered one raises no second change, for example
  // after ApplyCharCase has rewritten it.
  if (now == lastText_) return;
  lastText_ = now;
  // The text is still remembered while loading, so later comparisons start from it.
  if (IsLoading()) return;
  // OnChange is deferred through vcl::Dispatch instead of running inside Qt's signal.
  vcl::Dispatch([this] { Change(); });
}

void TCustomEdit::ApplyCharCase() {
  // Only the single-line edit forces case on user edits; typing in a memo is not converted here.
  if (charCase_ == ecNormal || !line_) return;
  QString t = line_->text();
  QString c = charCase_ == ecUpperCase ? t.toUpper() : t.toLower();
  if (c == t) return;
  // The caret position is restored after setText, so typing continues where it was. The blocker
  // and settingText_ keep this rewrite from raising another change.
  int pos = line_->cursorPosition();
  settingText_ = true;
  {
    QSignalBlocker block(line_);
    line_->setText(c);
    line_->setCursorPosition(pos);
  }
  settingText_ = false;
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  // AutoSelect selects the whole text on entry, except when the entry comes with a left button
  // press, so that a click can place the caret. A multi-line edit never selects on entry here.
  if (autoSelect_ && line_ && !GetControlState().Contains(csLButtonDown)) SelectAll();
  TWinControl::DoEnter();
}

int TCustomEdit::GetDialogCode() const {
  // Arrows and characters go to the edit rather than to dialog navigation. A memo also asks for
  // all keys, so keys such as Return reach it instead of the form.
  int code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (plain_) code |= DLGC_WANTALLKEYS;
  return code;
}

// Negative values are stored as 0, which means no limit. The validator and Room read the value
// each time they run.
void TCustomEdit::SetMaxLength(int v) { maxLength_ = std::max(0, v); }

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (line_)
    line_->setReadOnly(v);
  else
    plain_->setReadOnly(v);
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsNone is taken as bsSingle.
  if (v != bsNone) v = bsSingle;
  borderStyle_ = v;
  if (line_)
    line_->setFrame(v == bsSingle);
  else
    plain_->setFrameShape(v == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  RecreateWnd();
}

// A line edit draws its frame, background and text inside its contents margins.
bool TCustomEdit::InsetWidget(const TRect& insets) {
  // A memo reports false and leaves the insets unapplied by this method.
  if (!line_) return false;
  line_->setContentsMargins(insets.Left, insets.Top, insets.Right, insets.Bottom);
  return true;
}

void TCustomEdit::Ctl3DChanged() {
  // The base class handles Ctl3D first; the widget is then recreated, as after a border change.
  TWinControl::Ctl3DChanged();
  RecreateWnd();
}

void TCustomEdit::SetPasswordChar(char v) {
  passwordChar_ = v;
  // Only whether the character is non-zero matters: the widget masks with its own echo character,
  // not with passwordChar_.
  if (line_) line_->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
  charCase_ = v;
  // Switching to upper or lower case converts the current text at once through SetText. Switching
  // back to ecNormal leaves the text as it is.
  if (v != ecNormal) {
    std::string t = GetText();
    SetText(v == ecUpperCase ? AnsiUpperCase(t) : AnsiLowerCase(t));
  }
}

bool TCustomEdit::GetModified() const {
  // Modified comes from the widget's own flag: QLineEdit's for a single line, the text document's
  // for a memo.
  return line_ ? line_->isModified() : plain_->document()->isModified();
}

void TCustomEdit::SetModified(bool v) {
  if (line_)
    line_->setModified(v);
  else
    plain_->document()->setModified(v);
}

// Turns a framework position, where CR LF counts two, into a widget position, where the break is
// one LF. In "a\r\nb", position 3 (at b) skips the CR and gives 2; positions past the end give the
// widget text's length.
int TCustomEdit::ToEditPos(int pos) const {
  if (line_) return pos;
  std::string t = WidgetText();
  int q = 0;
  for (int i = 0; i < pos && i < static_cast<int>(t.size()); ++i) {
    if (t[static_cast<std::size_t>(i)] == '\r' && i + 1 < static_cast<int>(t.size()) &&
        t[static_cast<std::size_t>(i) + 1] == '\n')
      continue;
    ++q;
  }
  return q;
}

// The reverse of ToEditPos: adds one for each LF before pos, so widget position 2 in "a\nb" gives
// 3.
int TCustomEdit::FromEditPos(int pos) const {
  if (line_) return pos;
  QString t = plain_->toPlainText();
  int extra = 0;
  for (int i = 0; i < pos && i < t.size(); ++i)
    if (t.at(i) == QChar('\n')) ++extra;
  return pos + extra;
}

int TCustomEdit::GetSelStart() const {
  // With a selection this is its start; without one it is the caret.
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  QTextCursor c = plain_->textCursor();
  return FromEditPos(c.selectionStart());
}

void TCustomEdit::SetSelStart(int v) {
  // Negative starts become 0 and starts past the end are clamped to the end. Moving the caret this
  // way leaves no selection.
  v = std::max(0, v);
  if (line_) {
    line_->setCursorPosition(std::min(v, static_cast<int>(line_->text().size())));
    return;
  }
  QTextCursor c = plain_->textCursor();
  c.setPosition(std::min(ToEditPos(v), static_cast<int>(plain_->toPlainText().size())));
  plain_->setTextCursor(c);
}

int TCustomEdit::GetSelLength() const {
  if (line_) return static_cast<int>(line_->selectedText().size());
  QTextCursor c = plain_->textCursor();
  // Both ends are converted, so a selected line break counts two, as it does in the framework's
  // text.
  return FromEditPos(c.selectionEnd()) - FromEditPos(c.selectionStart());
}

void TCustomEdit::SetSelLength(int v) {
  // The selection runs from the current SelStart, which is the caret when nothing is selected.
  int start = GetSelStart();
  // Negative lengths become 0.
  v = std::max(0, v);
  if (line_) {
    line_->setSelection(start, v);
    return;
  }
  int len = static_cast<int>(plain_->toPlainText().size());
  QTextCursor c = plain_->textCursor();
  c.setPosition(std::min(ToEditPos(start), len));
  // The anchor stays at start and the caret moves to start + v, both clamped to the widget text's
  // length.
  c.setPosition(std::min(ToEditPos(start + v), len), QTextCursor::KeepAnchor);
  plain_->setTextCursor(c);
}

std::string TCustomEdit::GetSelText() const {
  std::string t = WidgetText();
  int s = GetSelStart(), n = GetSelLength();
  // A start at or past the end gives an empty string; a length running past the end is cut short
  // by substr.
  if (s >= static_cast<int>(t.size())) return {};
  return t.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(n));
}

void TCustomEdit::SetSelText(const std::string& text) {
  // Replaces the selection, or inserts at the caret when nothing is selected. A memo gets the text
  // with CR LF and lone CR turned into LF, as RealSetText does.
  if (line_) {
    line_->insert(vcl::ToQString(text));
  } else {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      plain += text[i] == '\r' ? '\n' : text[i];
    }
    plain_->insertPlainText(vcl::ToQString(plain));
  }
}

void TCustomEdit::SelectAll() {
  if (line_)
    line_->selectAll();
  else
    plain_->selectAll();
}

void TCustomEdit::ClearSelection() {
  // Deletes by inserting an empty string, and only when something is selected.
  if (GetSelLength() > 0) SetSelText("");
}

void TCustomEdit::CopyToClipboard() {
  if (line_)
    line_->copy();
  else
    plain_->copy();
}

void TCustomEdit::CutToClipboard() {
  if (line_)
    line_->cut();
  else
    plain_->cut();
}

void TCustomEdit::PasteFromClipboard() {
  if (line_)
    line_->paste();
  else
    plain_->paste();
}

bool TCustomEdit::CanUndo() const {
  return line_ ? line_->isUndoAvailable() : plain_->document()->isUndoAvailable();
}

void TCustomEdit::Undo() {
  if (line_)
    line_->undo();
  else
    plain_->undo();
}

void TCustomEdit::UpdateWidgetPalette() {
  QWidget* w = Widget();
  QPalette pal = w->palette();
  QColor bg = vcl::ToQColor(GetColor()), fg = vcl::ToQColor(GetFont()->GetColor());
  // Base and Window take the control's Color in every group. Text takes the font colour in every
  // group except Disabled, which keeps the style's disabled text colour.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, bg);
    pal.setColor(group, QPalette::Window, bg);
    if (group != QPalette::Disabled) pal.setColor(group, QPalette::Text, fg);
  }
  w->setPalette(pal);
  // A memo draws its text on a viewport, which needs the palette as well.
  if (plain_) plain_->viewport()->setPalette(pal);
}

// Characters still free for the user, counting CR LF as two and counting the selection as free
// because typing replaces it. For example, MaxLength 10 and a text of 8 with 3 selected leave 5.
// The result is -1, meaning no limit, also when the edit is read-only.
int TCustomEdit::Room() const {
  if (maxLength_ <= 0 || readOnly_) return -1;
  return maxLength_ - (static_cast<int>(WidgetText().size()) - GetSelLength());
}

bool TCustomEdit::AcceptChar(char c) {
  // A line edit's validator limits what is typed and pasted; a multi-line edit's typing is
  // limited here, its pasting by its widget.
  if (!plain_) return true;
  // Control characters other than CR are let through. A CR needs room for a whole CR LF, so with
  // one character left, Enter is refused.
  auto b = static_cast<unsigned char>(c);
  if (b < 32 && b != 13) return true;
  const int room = Room();
  return room < 0 || room >= (b == 13 ? 2 : 1);
}

bool TCustomEdit::WidgetEvent(QEvent* event) {
  // forwardingFocus_ marks the replacement event sent below, so that event passes straight to the
  // base handling instead of being replaced again.
  if (event->type() == QEvent::FocusIn && !forwardingFocus_) {
    auto* fe = static_cast<QFocusEvent*>(event);
    Qt::FocusReason r = fe->reason();
    // Qt selects a line edit's whole text on Tab; the framework does that only for AutoSelect.
    if (line_ && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
                  r == Qt::ShortcutFocusReason)) {
      // The focus-in is resent with OtherFocusReason, for which Qt does not select the text, and
      // the original event is consumed.
      QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
      forwardingFocus_ = true;
      QCoreApplication::sendEvent(line_, &other);
      forwardingFocus_ = false;
      return true;
    }
  }
  return TWinControl::WidgetEvent(event);
}

// Publishes the inherited properties and events that a form file may set on TEdit; BevelKind gets
// bkNone as its default.
VCL_IMPLEMENT_CLASS(TEdit) {
  p.Publish("Anchors");
  p.Publish("AutoSelect");
  p.Publish("AutoSize");
  p.Publish("BevelEdges");
  p.Publish("BevelInner");
  p.Publish("BevelKind").Default(bkNone);
  p.Publish("BevelOuter");
  p.Publish("BiDiMode");
  p.Publish("BorderStyle");
  p.Publish("CharCase");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("HideSelection");
  p.Publish("MaxLength");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("PasswordChar");
  p.Publish("ReadOnly");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Text");
  p.Publish("Visible");
  p.Publish("OnChange");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

// --- TButton -------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TButton) {
  // Publishes the button's properties. Cancel, Default and ModalResult are declared here with
  // their accessors; the others are inherited.
  p.Publish("Action");
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Published("Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false);
  p.Publish("Caption");
  p.Publish("Constraints");
  p.Published("Default", &TButton::GetDefault, &TButton::SetDefault).Default(false);
  p.Publish("Enabled");
  p.Publish("Font");
  p.Published("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult).Default(mrNone);
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop").Default(true);
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, vcl::NewWidget<QPushButton>()) {
  button_ = static_cast<QPushButton*>(Widget());
  // The widget does not become the default button on its own when focused; IsActive decides which
  // button takes Return.
  button_->setAutoDefault(false);
  // The button takes focus both by Tab and by mouse.
  button_->setFocusPolicy(Qt::StrongFocus);
  // The widget reports clicks (mouse, Space, its mnemonic): no second click from the mouse path.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csDoubleClicks});
  // Click is deferred with vcl::Dispatch and skipped once destruction has begun.
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    if (!IsBeingDestroyed()) vcl::Dispatch([this] { Click(); });
  });
  SetTabStop(true);
  SetBounds(GetLeft(), GetTop(), 75, 25);
}

// After BeginDestroy, the clicked handler ignores any late click.
TButton::~TButton() { BeginDestroy(); }

void TButton::SetDefault(bool v) {
  default_ = v;
  button_->setDefault(v);
}

std::string TButton::RealGetText() const { return vcl::FromQString(button_->text()); }

void TButton::RealSetText(const std::string& text) { button_->setText(vcl::ToQString(text)); }

void TButton::UpdateWidgetPalette() {
  TWinControl::UpdateWidgetPalette();
  // A push button's face is the button colour whatever its parent's colour.
  QPalette pal = button_->palette();
  pal.setColor(QPalette::Button, vcl::ToQColor(clBtnFace));
  button_->setPalette(pal);
}

// When the form's active control is a button, only that button answers Return; otherwise the
// Default button does. With no parent form there is no active control, so Default decides.
bool TButton::IsActive() const {
  TCustomForm* form = GetParentForm(this);
  if (auto* focused = dynamic_cast<TButton*>(form ? form->GetActiveControl() : nullptr))
    return focused == this;
  return default_;
}

bool TButton::DialogKey(WORD Key, TShiftState Shift) {
  // Return goes to the active button and Escape to the Cancel button. Either only counts with no
  // shift keys held and when the button can take focus; every other key goes to the base handling.
  bool mine = (Key == VK_RETURN && IsActive()) || (Key == VK_ESCAPE && cancel_);
  if (mine && Shift.Empty() && CanFocus()) {
    Click();
    return true;
  }
  return TWinControl::DialogKey(Key, Shift);
}

void TButton::Click() {
  // The parent form's ModalResult is set to this button's value before the base Click runs, and
  // this happens even when the value is mrNone. A button with no parent form only clicks.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

// --- memo, combo box, check box, radio button, label, group box, static text ----------------------

// --- TCustomMemo ----------------------------------------------------------------------------------

namespace {

// Every line break as CR LF, as the memo keeps its text.
std::string WithCrLf(std::string_view s) {
  // Each CR, LF or CR LF becomes one CR LF: "a\nb\rc\r\nd" gives "a\r\nb\r\nc\r\nd".
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Where the lines of a CR LF separated text start and how long they are; "a\r\n" has two lines,
// "a" and an empty one.
struct LineSpans {
  std::vector<std::size_t> start, length;
  // There is always at least one line. "" gives one empty line, and "ab\r\nc" gives starts 0 and 4
  // with lengths 2 and 1.
  explicit LineSpans(const std::string& t) {
    std::size_t pos = 0;
    while (true) {
      std::size_t end = t.find("\r\n", pos);
      start.push_back(pos);
      length.push_back((end == std::string::npos ? t.size() : end) - pos);
      if (end == std::string::npos) break;
      pos = end + 2;
    }
  }
  std::size_t Physical() const { return start.size(); }
  // The lines a list shows: an empty last line is not one.
  int Count() const { return static_cast<int>(Physical()) - (length.back() == 0 ? 1 : 0); }
};

}  // namespace

namespace vcl::detail {

// The lines of a memo, read from and written to its text (a whole update at once).
class MemoLines : public TStrings {
 public:
  // Holds the memo without owning it. Every read parses the text anew, so the lines never fall out
  // of step with the widget.
  explicit MemoLines(TCustomMemo* memo) : memo_(memo) {}

  int GetCount() const override { return LineSpans(Text()).Count(); }
  std::string Get(int index) const override {
    std::string t = Text();
    LineSpans l(t);
    // Check raises IndexError for indices outside 0 to Count - 1, so the empty last line after a
    // trailing break cannot be read.
    Check(index, l.Count());
    auto i = static_cast<std::size_t>(index);
    return t.substr(l.start[i], l.length[i]);
  }
  void Put(int index, const std::string& s) override {
    std::string t = Text();
    LineSpans l(t);
    Check(index, l.Count());
    auto i = static_cast<std::size_t>(index);
    // A replacement that itself holds breaks becomes several lines, because Store normalises the
    // whole text with WithCrLf.
    Store(t.replace(l.start[i], l.length[i], s));
  }
  void Insert(int index, const std::string& s) override {
    std::string t = Text();
    LineSpans l(t);
    Check(index, l.Count() + 1);
    auto i = static_cast<std::size_t>(index);
    if (i < l.Physical())
      t.insert(l.start[i], s + "\r\n");
    else
      t += "\r\n" + s;
    Store(t);
  }
  void Delete(int index) override {
    std::string t = Text();
    LineSpans l(t);
    Check(index, l.Count());
    auto i = static_cast<std::size_t>(index);
    std::size_t end = i + 1 < l.Physical() ? l.start[i + 1] : t.size();
    Store(t.erase(l.start[i], end - l.start[i]));
  }
  void Clear() override { Store(""); }
  // The text is taken whole, and Store normalises it to CR LF.
  void SetText(const std::string& text) override { Store(text); }

 protected:
  // BeginUpdate takes a copy of the memo's text, and later edits work on that copy. EndUpdate
  // writes the copy back to the memo in a single SetText.
  void SetUpdateState(bool updating) override {
    if (updating) {
      pending_ = memo_->GetText();
      updating_ = true;
    } else {
      updating_ = false;
      memo_->SetText(pending_);
    }
  }

 private:
  static void Check(int index, int count) {
    if (index < 0 || index >= count) IndexError(index);
  }
  // While updating, reads see the pending copy, so edits within one update build on each other.
  std::string Text() const { return updating_ ? pending_ : memo_->GetText(); }
  void Store(const std::string& text) {
    if (updating_)
      pending_ = WithCrLf(text);
    else
      memo_->SetText(WithCrLf(text));
  }

  // Not owned: the memo owns this object through lines_.
  TCustomMemo* memo_;
  bool updating_ = false;
  std::string pending_;
};

}  // namespace vcl::detail

VCL_IMPLEMENT_CLASS(TCustomMemo) {
  p.Declare("Lines", &TCustomMemo::GetLines, &TCustomMemo::SetLines);
  p.Declare("ScrollBars", &TCustomMemo::GetScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
  p.Declare("WordWrap", &TCustomMemo::GetWordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

// The memo is the multi-line edit on a LimitedPlainTextEdit, so pasting respects MaxLength;
// MemoLines reads and writes its text.
TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner, vcl::NewWidget<LimitedPlainTextEdit>()),
      lines_(std::make_unique<vcl::detail::MemoLines>(this)) {
  // WordWrap and ScrollBars go through their setters, so the widget matches their declared
  // defaults from the start.
  SetWordWrap(true);
  SetScrollBars(ssNone);
}

TCustomMemo::~TCustomMemo() = default;

TStrings* TCustomMemo::GetLines() const { return lines_.get(); }

// The given lines are copied through Assign into the memo's own lines; the pointer is not kept.
void TCustomMemo::SetLines(const TStrings* lines) { lines_->Assign(lines); }

void TCustomMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  PlainEdit()->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  // Scroll bars are always shown or always hidden, never shown only as needed: ssVertical shows
  // just the vertical one, ssBoth shows both.
  bool h = v == ssHorizontal || v == ssBoth, vert = v == ssVertical || v == ssBoth;
  PlainEdit()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  PlainEdit()->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

VCL_IMPLEMENT_CLASS(TMemo) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("BevelEdges");
  p.Publish("BevelInner");
  p.Publish("BevelKind");
  p.Publish("BevelOuter");
  p.Publish("BiDiMode");
  p.Publish("BorderStyle");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("HideSelection");
  p.Publish("Lines");
  p.Publish("MaxLength");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ReadOnly");
  p.Publish("ScrollBars");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("WordWrap");
  p.Publish("OnChange");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TMemo::TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}

// --- TCustomComboBox ------------------------------------------------------------------------------

namespace vcl::detail {

// The items of a combo box, kept in its Qt widget. Changing the list keeps the selection on its
// item (none when that item goes) and the text of the edit field, as the framework's list does.
class ComboItems : public TStrings {
 public:
  // Reads and writes the owner's combo_ directly. Each list item is one Qt item, and the item's
  // data holds its object pointer.
  explicit ComboItems(TCustomComboBox* owner) : owner_(owner) {}

  int GetCount() const override { return Box()->count(); }
  std::string Get(int index) const override {
    Check(index);
    return vcl::FromQString(Box()->itemText(index));
  }
  void Put(int index, const std::string& s) override {
    // In a sorted list the change goes through the base TStrings::Put, since rewriting the text in
    // place would leave the item out of order.
    if (owner_->sorted_) {
      TStrings::Put(index, s);
      return;
    }
    Check(index);
    // The item keeps its index, so the selection map returns every index unchanged.
    Keep([&] { Box()->setItemText(index, vcl::ToQString(s)); }, [](int i) { return i; });
  }
  TObject* GetObject(int index) const override {
    Check(index);
    // The object pointer is kept as an integer in the item's data; an item without data reads as
    // null.
    return reinterpret_cast<TObject*>(Box()->itemData(index).value<quintptr>());
  }
  void PutObject(int index, TObject* object) override {
    Check(index);
    Box()->setItemData(index, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
  }
  void Insert(int index, const std::string& s) override {
    // The index may equal Count, to append. A selection at or after index moves down by one.
    if (index < 0 || index > GetCount()) IndexError(index);
    Keep([&] { Box()->insertItem(index, vcl::ToQString(s)); },
         [index](int i) { return i >= index ? i + 1 : i; });
  }
  // A sorted list places the new item after those that compare less or equal.
  int Add(const std::string& s) override {
    // In a sorted list, a linear scan skips every item that compares less than or equal, as
    // AnsiCompareText does, ignoring case. So "b" added to "a", "c" lands at 1, and equal items
    // keep their adding order.
    int index = GetCount();
    if (owner_->sorted_) {
      index = 0;
      while (index < GetCount() && AnsiCompareText(Get(index), s) <= 0) ++index;
    }
    Insert(index, s);
    return index;
  }
  void Delete(int index) override {
    // When the selected item is removed there is no selection; a selection after it moves up by
    // one.
    Check(index);
    Keep([&] { Box()->removeItem(index); },
         [index](int i) { return i == index ? -1 : (i > index ? i - 1 : i); });
  }
  // Clears the edit field too, except while a form file is read: it may give the text first.
  void Clear() override {
    QLineEdit* edit = Box()->lineEdit();
    // The edit field's text is saved and put back while loading, in case QComboBox::clear empties
    // it. Otherwise the field is emptied explicitly.
    const bool keep = edit && owner_->IsLoading();
    const QString text = keep ? edit->text() : QString();
    Box()->clear();
    if (keep)
      edit->setText(text);
    else if (edit)
      edit->clear();
  }

  // Sorts indices by text with a stable sort, then writes texts and item data back in the new
  // order in place, so items with equal texts keep their order.
  void Sort() {
    int n = GetCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    std::vector<std::string> texts = ToVector();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return AnsiCompareText(texts[static_cast<std::size_t>(a)], texts[static_cast<std::size_t>(b)]) < 0;
    });
    // The data is copied out before any item is overwritten, because the rewrite reads from the
    // old positions.
    std::vector<QVariant> data;
    for (int i = 0; i < n; ++i) data.push_back(Box()->itemData(i));
    // Keep restores the selection and field text after the rewrite, and the map finds where each
    // old index now stands. For texts "b", "a" the order is 1, 0, so a selection on old index 0
    // moves to 1.
    Keep(
        [&] {
          for (int i = 0; i < n; ++i) {
            auto from = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
            Box()->setItemText(i, vcl::ToQString(texts[from]));
            Box()->setItemData(i, data[from]);
          }
        },
        [&](int i) {
          return static_cast<int>(std::find(order.begin(), order.end(), i) - order.begin());
        });
  }

 private:
  QComboBox* Box() const { return owner_->combo_; }
  void Check(int index) const {
    if (index < 0 || index >= GetCount()) IndexError(index);
  }
  // Runs a change of the list; `moved` maps the selected index to its place afterwards.
  template <class Change, class Map>
  void Keep(Change change, Map moved) {
    QComboBox* box = Box();
    // Saved before the change, since the current index and the field's text may move or be lost
    // while items change.
    int selected = box->currentIndex();
    QString edit = box->lineEdit() ? box->lineEdit()->text() : QString();
    change();
    // Set without raising any framework event; -1 stays -1.
    owner_->SetIndexQuietly(selected < 0 ? -1 : moved(selected));
    // The field's text is written back only when it differs, so an unchanged field is not touched.
    if (QLineEdit* e = box->lineEdit(); e && e->text() != edit) e->setText(edit);
  }

  TCustomComboBox* owner_;
};

// Draws the items of an owner-draw combo box's list through its DrawItem.
class ComboItemDelegate : public QAbstractItemDelegate {
 public:
  ComboItemDelegate(TCustomComboBox* owner, QObject* parent)
      : QAbstractItemDelegate(parent), owner_(owner) {}
  // Selected rows are drawn as both selected and focused. After Detach, nothing is painted.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    TOwnerDrawState state;
    if (option.state & QStyle::State_Selected) state << odSelected << odFocused;
    if (!owner_) return;
    owner_->PaintItem(*painter, FromQRect(option.rect), index.row(), state);
  }
  // Every row gets the owner's itemHeight_; after Detach, rows measure zero high.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), owner_ ? owner_->itemHeight_ : 0);
  }
  // The control goes away before its widget: from here on the list is only measured, not drawn.
  void Detach() { owner_ = nullptr; }

 private:
  TCustomComboBox* owner_;
};

}  // namespace vcl::detail

VCL_IMPLEMENT_CLASS(TCustomComboBox) {
  p.Declare("Style", &TCustomComboBox::GetStyle, &TCustomComboBox::SetStyle).Default(csDropDown);
  p.Declare("DropDownCount", &TCustomComboBox::GetDropDownCount, &TCustomComboBox::SetDropDownCount)
      .Default(8);
  p.Declare("ItemHeight", &TCustomComboBox::GetItemHeight, &TCustomComboBox::SetItemHeight)
      .Default(16);
  p.Declare("ItemIndex", &TCustomComboBox::GetItemIndex, &TCustomComboBox::SetItemIndex).Default(-1);
  p.Declare("Items", &TCustomComboBox::GetItems, &TCustomComboBox::SetItems);
  p.Declare("MaxLength", &TCustomComboBox::GetMaxLength, &TCustomComboBox::SetMaxLength).Default(0);
  p.Declare("Sorted", &TCustomComboBox::GetSorted, &TCustomComboBox::SetSorted).Default(false);
  p.Declare("OnChange", &TCustomComboBox::OnChange);
  p.Declare("OnDrawItem", &TCustomComboBox::OnDrawItem);
  p.Declare("OnSelect", &TCustomComboBox::OnSelect);
  p.Redeclare("TabStop").Default(true);
  p.Redeclare("ParentColor").Default(false);
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner, vcl::NewWidget<QComboBox>()),
      items_(std::make_unique<vcl::detail::ComboItems>(this)) {
  combo_ = static_cast<QComboBox*>(Widget());
  // Return in the edit field does not add its text as a new item.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // The list opens below the field, DropDownCount items high, as the framework's does, with a
  // scroll bar when it holds more (a style that shows lists as menus turns it off).
  SetWidgetStyle("combobox-popup: 0;");
  combo_->setMaxVisibleItems(dropDownCount_);
  combo_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt's own delegate is kept, so a style that is not owner-draw can return to it.
  stockDelegate_ = combo_->itemDelegate();
  // The delegate is parented to the widget, so Qt deletes it with the widget; the control only
  // detaches it.
  ownerDraw_ = new vcl::detail::ComboItemDelegate(this, combo_);
  // activated reports the user's choice of an item; UserPick is deferred with vcl::Dispatch.
  QObject::connect(combo_, &QComboBox::activated, combo_,
                   [this](int) { vcl::Dispatch([this] { UserPick(); }); });
  // OnClick comes with the user's pick, not with mouse clicks on the field.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents});
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(GetLeft(), GetTop(), 145, 21);
  // ApplyStyle sets up the edit field and the delegate for the initial Style once the rest of the
  // widget is ready.
  ApplyStyle();
}

TCustomComboBox::~TCustomComboBox() {
  BeginDestroy();
  // While the base parts take the widget away, Qt still measures the list and, as the focus
  // leaves the edit field, checks and finishes the edit: none of it may reach this part any more.
  ownerDraw_->Detach();
  // The validator reads this control's fields and the edit's handlers write them, so both are cut
  // off from the edit.
  if (QLineEdit* edit = combo_->lineEdit()) {
    edit->setValidator(nullptr);
    QObject::disconnect(edit, nullptr, edit, nullptr);
  }
}

// csDropDown and csSimple have an edit field; every other style is pick-only.
bool TCustomComboBox::IsEditable() const { return style_ == csDropDown || style_ == csSimple; }

bool TCustomComboBox::IsOwnerDraw() const {
  return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
}

void TCustomComboBox::ApplyStyle() {
  // An edit field is created only when the widget has none, so each field gets one set of
  // connections. Switching back to a pick-only style just turns editability off.
  if (IsEditable() && !combo_->isEditable()) {
    auto* edit = new QLineEdit;
    // Qt reports an edit that ends on an item's text as a pick; the framework does not. The
    // flag is up while Qt handles the end of an edit (its handler runs between these two).
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [this] { finishingEdit_ = true; });
    combo_->setLineEdit(edit);
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [this] { finishingEdit_ = false; });
    // No completer, so typed text is not completed from the items.
    combo_->setCompleter(nullptr);
    // MaxLength applies to user edits as in TCustomEdit, measured against lastEditText_.
    edit->setValidator(new UserEditLimit(edit, [this] { return maxLength_; }, [this] { return lastEditText_; }));
    // lastEditText_ follows every change, including the program's, so the validator compares with
    // the field's text as it stood before the edit.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [this](const QString& t) { lastEditText_ = vcl::FromQString(t); });
    // textEdited comes only from the user, so OnChange is raised for typing and not for
    // assignments.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [this] { vcl::Dispatch([this] { UserEdit(); }); });
    lastEditText_ = vcl::FromQString(edit->text());
  } else if (!IsEditable() && combo_->isEditable()) {
    combo_->setEditable(false);
  }
  QAbstractItemDelegate* current = combo_->itemDelegate();
  // Any delegate other than ownerDraw_ is taken as the stock one to return to.
  if (current != ownerDraw_) stockDelegate_ = current;
  combo_->setItemDelegate(IsOwnerDraw() ? ownerDraw_ : stockDelegate_);
  combo_->update();
}

TStrings* TCustomComboBox::GetItems() const { return items_.get(); }

void TCustomComboBox::SetItems(const TStrings* items) { items_->Assign(items); }

int TCustomComboBox::GetItemIndex() const { return combo_->currentIndex(); }

void TCustomComboBox::SetItemIndex(int v) {
  if (IsLoading()) {  // the items come later in a form file
    loadedIndex_ = v;
    return;
  }
  // Anything out of range, including values below -1, selects nothing.
  if (v < -1 || v >= items_->GetCount()) v = -1;
  SetIndexQuietly(v);
}

void TCustomComboBox::SetIndexQuietly(int index) {
  // setCurrentIndex is skipped when the index is unchanged. No framework event is raised, because
  // those follow only the user's pick through activated.
  if (combo_->currentIndex() != index) combo_->setCurrentIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  // With the same style, nothing is rebuilt.
  if (style_ == v) return;
  style_ = v;
  ApplyStyle();
  RecreateWnd();
}

void TCustomComboBox::SetItemHeight(int v) {
  // Zero and negative heights are ignored. The list is laid out again so that the delegate's new
  // row height takes effect.
  if (v <= 0) return;
  itemHeight_ = v;
  combo_->view()->doItemsLayout();
  combo_->update();
}

void TCustomComboBox::SetSorted(bool v) {
  if (sorted_ == v) return;
  sorted_ = v;
  // Turning Sorted off keeps the current order. Turning it on sorts once, and Add then keeps the
  // list sorted.
  if (v) items_->Sort();
}

void TCustomComboBox::SetDropDownCount(int v) {
  dropDownCount_ = v;
  // The value is stored as given, but the widget always shows at least one row.
  combo_->setMaxVisibleItems(std::max(1, v));
}

void TCustomComboBox::SetMaxLength(int v) { maxLength_ = std::max(0, v); }

bool TCustomComboBox::GetDroppedDown() const { return combo_->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool v) {
  if (v)
    combo_->showPopup();
  else
    combo_->hidePopup();
}

void TCustomComboBox::Clear() { items_->Clear(); }

// The ItemIndex kept during loading is applied once the items are there, then cleared.
void TCustomComboBox::Loaded() {
  TWinControl::Loaded();
  if (loadedIndex_ >= 0) SetItemIndex(loadedIndex_);
  loadedIndex_ = -1;
}

// An editable box reports its edit field's text; a pick-only box reports the current item's text.
std::string TCustomComboBox::RealGetText() const {
  if (QLineEdit* edit = combo_->lineEdit()) return vcl::FromQString(edit->text());
  return vcl::FromQString(combo_->currentText());
}

void TCustomComboBox::RealSetText(const std::string& text) {
  if (QLineEdit* edit = combo_->lineEdit()) {
    edit->setText(vcl::ToQString(text));
    return;
  }
  // A pick-only list shows an item: the one with that text. A form file's ItemIndex decides.
  if (!IsLoading()) SetIndexQuietly(items_->IndexOf(text));
}

void TCustomComboBox::UserPick() {
  // A pick that Qt reports while it finishes an edit is not a user pick. Click runs before Select.
  if (finishingEdit_) return;
  Click();
  Select();
}

void TCustomComboBox::UserEdit() { Change(); }

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

// Without an OnSelect handler, a pick raises OnChange instead.
void TCustomComboBox::Select() {
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

// Default drawing puts the item's text 2 pixels in from the left, clipped to Rect, using the font
// and brush that PaintItem set on the canvas.
void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  GetCanvas()->TextRect(Rect, Rect.Left + 2, Rect.Top, items_->Get(Index));
}

void TCustomComboBox::PaintItem(QPainter& painter, const TRect& rect, int index,
                                TOwnerDrawState state) {
  // A disabled control draws with gray text; a selected real item draws with the highlight
  // colours.
  if (!GetEnabled()) state << odDisabled;
  TCanvas* canvas = GetCanvas();
  // The canvas draws through this painter until EndPaint.
  canvas->BeginPaint(&painter);
  canvas->SetFont(GetFont());
  canvas->SetBrush(GetBrush());
  if (state.Contains(odDisabled)) {
    canvas->GetFont()->SetColor(clGrayText);
  } else if (index >= 0 && state.Contains(odSelected)) {
    canvas->GetBrush()->SetColor(clHighlight);
    canvas->GetFont()->SetColor(clHighlightText);
  }
  // DrawItem runs through vcl::Dispatch. Index -1, the closed box with nothing selected, or an
  // index past the end only fills the rectangle.
  if (index >= 0 && index < items_->GetCount())
    vcl::Dispatch([&] { DrawItem(index, rect, state); });
  else
    canvas->FillRect(rect);
  // The focus rectangle is drawn after the item, whatever DrawItem did.
  if (state.Contains(odFocused)) canvas->DrawFocusRect(rect);
  canvas->EndPaint();
}

// Paints the closed owner-draw box itself. The application's style draws the frame and arrow, and
// PaintItem draws the field with odComboBoxEdit, selected and focused while the box has focus.
void TCustomComboBox::PaintClosedBox() {
  QPainter painter(combo_);
  QStyleOptionComboBox opt;
  opt.initFrom(combo_);
  // Inside the bevel, drawn by the application's style as it is without one (the widget's style
  // sheet would lay the field out by its own box model).
  TRect b = BevelInsets();
  opt.rect.adjust(b.Left, b.Top, -b.Right, -b.Bottom);
  // Drawn as pick-only, so that the style leaves the field area for PaintItem.
  opt.editable = false;
  opt.frame = true;
  opt.subControls = QStyle::SC_All;
  // Shown pressed while the list is open.
  if (GetDroppedDown()) opt.state |= QStyle::State_On;
  QStyle* style = QApplication::style();
  style->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, combo_);
  QRect f = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo_);
  TOwnerDrawState state{odComboBoxEdit};
  if (combo_->hasFocus()) state << odSelected << odFocused;
  PaintItem(painter, vcl::FromQRect(f), combo_->currentIndex(), state);
}

// Arrows and characters only; unlike a memo, the combo box does not ask for all keys.
int TCustomComboBox::GetDialogCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

bool TCustomComboBox::WidgetEvent(QEvent* event) {
  // Owner-draw styles replace Qt's painting of the closed box entirely, and the event is consumed.
  if (event->type() == QEvent::Paint && IsOwnerDraw()) {
    PaintClosedBox();
    return true;
  }
  return TWinControl::WidgetEvent(event);
}

void TCustomComboBox::UpdateWidgetPalette() {
  TWinControl::UpdateWidgetPalette();
  // Base takes the control's Color in every group, and the open list's view gets the same palette.
  QPalette pal = Widget()->palette();
  QColor bg = vcl::ToQColor(GetColor());
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(group, QPalette::Base, bg);
  Widget()->setPalette(pal);
  if (combo_) combo_->view()->setPalette(pal);
}

VCL_IMPLEMENT_CLASS(TComboBox) {
  p.Publish("Style");
  p.Publish("Anchors");
  p.Publish("BevelEdges");
  p.Publish("BevelInner");
  p.Publish("BevelKind");
  p.Publish("BevelOuter");
  p.Publish("BiDiMode");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("DropDownCount");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("ItemHeight");
  p.Publish("ItemIndex");
  p.Publish("MaxLength");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("Sorted");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Text");
  p.Publish("Visible");
  p.Publish("OnChange");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnDrawItem");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnSelect");
  p.Publish("Items");
}

TComboBox::TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}

// --- TCustomCheckBox and TRadioButton ---------------------------------------------------------------

namespace {

// A check box or radio button widget that leaves what a user's click or space does to its control.
template <class Button>
class ToggleWidget : public Button {
 public:
  std::function<void()> onToggle;

 protected:
  // Qt calls this when a click or Space would change the state. The widget's state is left alone;
  // the control's handler runs later through vcl::Dispatch and then sets the widget.
  void nextCheckState() override {
    if (onToggle) vcl::Dispatch(onToggle);
  }
  // The whole control answers a click, not only the box and its caption.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

template <class Button>
ToggleWidget<Button>* NewToggle() {
  auto* w = vcl::NewWidget<ToggleWidget<Button>>();
  w->setAutoFillBackground(true);  // the control's Color
  return w;
}

void ShowButtonCaption(QWidget* w, const std::string& caption) {
  static_cast<QAbstractButton*>(w)->setText(vcl::ToQString(caption));
}

// taLeftJustify puts the caption to the left of the box by laying the widget out right to left;
// every other value keeps the box on the left.
void ShowButtonAlignment(QWidget* w, TLeftRight a) {
  w->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TCustomCheckBox) {
  p.Declare("Alignment", &TCustomCheckBox::GetAlignment, &TCustomCheckBox::SetAlignment)
      .Default(taRightJustify);
  p.Declare("AllowGrayed", &TCustomCheckBox::GetAllowGrayed, &TCustomCheckBox::SetAllowGrayed)
      .Default(false);
  p.Declare("Checked", &TCustomCheckBox::GetChecked, &TCustomCheckBox::SetChecked).Default(false);
  p.Declare("State", &TCustomCheckBox::GetState, &TCustomCheckBox::SetState).Default(cbUnchecked);
  p.Redeclare("TabStop").Default(true);
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TWinControl(AOwner, NewToggle<QCheckBox>()) {
  // A user's click on the widget arrives here as Toggle.
  static_cast<ToggleWidget<QCheckBox>*>(Widget())->onToggle = [this] { Toggle(); };
  // OnClick comes with the change of state, not with the mouse.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents});
  SetTabStop(true);
  SetBounds(GetLeft(), GetTop(), 97, 17);
}

void TCustomCheckBox::SetState(TCheckBoxState v) {
  // An unchanged state raises no click.
  if (state_ == v) return;
  state_ = v;
  auto* box = static_cast<QCheckBox*>(Widget());
  // The widget accepts a third state when AllowGrayed is set, or when gray is assigned directly.
  box->setTristate(allowGrayed_ || v == cbGrayed);
  box->setCheckState(v == cbChecked ? Qt::Checked : v == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  // OnClick follows each state change made by the program or the user, but not while loading.
  if (!IsLoading()) Click();
}

void TCustomCheckBox::Toggle() {
  // The cycle runs unchecked, then grayed if allowed, then checked, then unchecked again; without
  // AllowGrayed it just alternates between unchecked and checked.
  switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::SetAlignment(TLeftRight v) {
  // Any value other than taLeftJustify is stored as taRightJustify.
  alignment_ = v == taLeftJustify ? taLeftJustify : taRightJustify;
  ShowButtonAlignment(Widget(), alignment_);
}

void TCustomCheckBox::TextChanged() {
  ShowButtonCaption(Widget(), GetCaption());
  TWinControl::TextChanged();
}

VCL_IMPLEMENT_CLASS(TCheckBox) {
  p.Publish("Alignment");
  p.Publish("AllowGrayed");
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Publish("Caption");
  p.Publish("Checked");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("State");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TCheckBox::TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}

VCL_IMPLEMENT_CLASS(TRadioButton) {
  p.Published("Alignment", &TRadioButton::GetAlignment, &TRadioButton::SetAlignment)
      .Default(taRightJustify);
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Publish("Caption");
  p.Published("Checked", &TRadioButton::GetChecked, &TRadioButton::SetChecked).Default(false);
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnKeyDown");
  p.Publish("OnKeyPress");
  p.Publish("OnKeyUp");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, NewToggle<QRadioButton>()) {
  auto* w = static_cast<ToggleWidget<QRadioButton>*>(Widget());
  w->setAutoExclusive(false);  // the siblings are unchecked here, with the framework's rule
  // A user's click only ever checks the button; unchecking happens when a sibling is checked.
  w->onToggle = [this] { SetChecked(true); };
  // A click on the radio button reaches OnClick only through SetChecked. TabStop is also left to
  // SetChecked.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents});
  SetBounds(GetLeft(), GetTop(), 113, 17);
}

void TRadioButton::SetChecked(bool v) {
  // With no change there is no click and no sibling update.
  if (checked_ == v) return;
  checked_ = v;
  // Only a checked radio button is a tab stop, so Tab enters a group at its checked button.
  SetTabStop(v);
  static_cast<QRadioButton*>(Widget())->setChecked(v);
  if (!v) return;
  // Checking unchecks every other TRadioButton that has the same parent. Each of those returns
  // before its own Click, because only checking clicks.
  if (TWinControl* parent = GetParent())
    for (int i = 0; i < parent->GetControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->GetControl(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  // Click follows checking, except while loading.
  if (!IsLoading()) Click();
}

void TRadioButton::SetAlignment(TLeftRight v) {
  alignment_ = v == taLeftJustify ? taLeftJustify : taRightJustify;
  ShowButtonAlignment(Widget(), alignment_);
}

bool TRadioButton::WidgetEvent(QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    // Focus given for any reason other than a mouse press, window activation or a popup checks the
    // button, deferred with vcl::Dispatch; a mouse press checks it through the click instead.
    if (r != Qt::MouseFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
      vcl::Dispatch([this] { SetChecked(true); });
  }
  return TWinControl::WidgetEvent(event);
}

void TRadioButton::TextChanged() {
  ShowButtonCaption(Widget(), GetCaption());
  TWinControl::TextChanged();
}

// --- TCustomLabel -----------------------------------------------------------------------------------

namespace {

// Maps the alignment to the matching DrawText flag; taLeftJustify and any other value give
// DT_LEFT.
int AlignmentFormat(TAlignment a) {
  return a == taRightJustify ? DT_RIGHT : a == taCenter ? DT_CENTER : DT_LEFT;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TCustomLabel) {
  p.Declare("Alignment", &TCustomLabel::GetAlignment, &TCustomLabel::SetAlignment).Default(taLeftJustify);
  p.Declare("AutoSize", &TCustomLabel::GetAutoSize, &TCustomLabel::SetAutoSize).Default(true);
  p.Declare("FocusControl", &TCustomLabel::GetFocusControl, &TCustomLabel::SetFocusControl);
  p.Declare("Layout", &TCustomLabel::GetLayout, &TCustomLabel::SetLayout).Default(tlTop);
  p.Declare("ShowAccelChar", &TCustomLabel::GetShowAccelChar, &TCustomLabel::SetShowAccelChar)
      .Default(true);
  p.Declare("Transparent", &TCustomLabel::GetTransparent, &TCustomLabel::SetTransparent)
      .Default(false);
  p.Declare("WordWrap", &TCustomLabel::GetWordWrap, &TCustomLabel::SetWordWrap).Default(false);
}

// Opaque by default, since Paint fills the background unless the label is transparent.
TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(GetControlStyle() + TControlStyle{csOpaque, csReplicatable});
  SetBounds(GetLeft(), GetTop(), 65, 17);
}

// Tabs are always expanded; lines break at words only when WordWrap is set.
int TCustomLabel::TextFormat() const {
  return DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | AlignmentFormat(alignment_);
}

void TCustomLabel::DoDrawText(TRect& Rect, int Flags) {
  std::string text = GetLabelText();
  // An empty caption still measures one line.
  if ((Flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += ' ';
  // Without ShowAccelChar, "&" is drawn as itself rather than as a prefix.
  if (!showAccelChar_) Flags |= DT_NOPREFIX;
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(GetFont());
  // A disabled label is drawn embossed: first in the highlight colour one pixel down and to the
  // right, then in the shadow colour in place. Measuring skips this step.
  if (!GetEnabled() && !(Flags & DT_CALCRECT)) {
    TRect shifted{Rect.Left + 1, Rect.Top + 1, Rect.Right + 1, Rect.Bottom + 1};
    canvas->GetFont()->SetColor(clBtnHighlight);
    canvas->DrawText(text, shifted, Flags);
    canvas->GetFont()->SetColor(clBtnShadow);
  }
  canvas->DrawText(text, Rect, Flags);
}

void TCustomLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect rect = GetClientRect();
  // A transparent label leaves the background as it is; the text is drawn with a clear brush
  // either way.
  if (!transparent_) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(rect);
  }
  canvas->GetBrush()->SetStyle(bsClear);
  int flags = TextFormat();
  // For centre and bottom layouts the text is measured first and the rectangle moved down. With
  // height 30 and text 16 high, dy is 7 when centred and 14 at the bottom.
  if (layout_ != tlTop) {
    TRect calc = rect;
    DoDrawText(calc, flags | DT_CALCRECT);
    int dy = layout_ == tlBottom ? GetHeight() - calc.Bottom : (GetHeight() - calc.Bottom) / 2;
    rect.Top += dy;
    rect.Bottom += dy;
  }
  DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds() {
  // There is no resizing while loading or without AutoSize; Loaded resizes once loading ends.
  if (IsLoading() || !autoSize_) return;
  TRect rect = GetClientRect();
  // Measured in the client rect, so with WordWrap the current width is the wrapping width.
  DoDrawText(rect, TextFormat() | DT_CALCRECT);
  int x = GetLeft();
  // A label at left 10 with width 100 that shrinks to 60 moves its left edge to 50, keeping its
  // right edge at 110.
  if (alignment_ == taRightJustify) x += GetWidth() - rect.Right;  // keeps its right edge
  SetBounds(x, GetTop(), rect.Right, rect.Bottom);
}

void TCustomLabel::SetAlignment(TAlignment v) {
  if (alignment_ == v) return;
  alignment_ = v;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool v) {
  if (autoSize_ == v) return;
  autoSize_ = v;
  AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout v) {
  if (layout_ == v) return;
  layout_ = v;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool v) {
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool v) {
  if (showAccelChar_ == v) return;
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  // csOpaque is set only while the label paints its own background.
  SetControlStyle(v ? GetControlStyle() - TControlStyle{csOpaque}
                    : GetControlStyle() + TControlStyle{csOpaque});
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* v) {
  focusControl_ = v;
  // The label asks to be told when the control is freed, so that Notification can clear the
  // pointer.
  if (v) v->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // Forgets the focus control once that control is removed.
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// Caption and font changes alter the measured size, so the bounds are adjusted after the base
// class handles the change.
void TCustomLabel::TextChanged() {
  TGraphicControl::TextChanged();
  AdjustBounds();
}

void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

VCL_IMPLEMENT_CLASS(TLabel) {
  p.Publish("Align");
  p.Publish("Alignment");
  p.Publish("Anchors");
  p.Publish("AutoSize");
  p.Publish("BiDiMode");
  p.Publish("Caption");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("FocusControl");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowAccelChar");
  p.Publish("ShowHint");
  p.Publish("Transparent");
  p.Publish("Layout");
  p.Publish("Visible");
  p.Publish("WordWrap");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TLabel::TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}

// --- TCustomGroupBox --------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCustomGroupBox) {}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  // The control style is set outright rather than added to the inherited flags; csAcceptsControls
  // lets child controls be placed inside.
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csDoubleClicks, csReplicatable});
  SetBounds(GetLeft(), GetTop(), 185, 105);
}

// Children are placed below the caption's text height and inside the frame, 2 pixels in with Ctl3D
// and 1 pixel in without it.
void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
  TCustomControl::AdjustClientRect(rect);
  TCanvas measure;
  measure.SetFont(GetFont());
  rect.Top += measure.TextHeight("0");
  int inset = GetCtl3D() ? 2 : 1;
  rect = TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = GetCanvas();
  int h = canvas->TextHeight("0");
  // The frame starts at mid caption height, so the caption sits across its top line.
  TRect r = Rect(0, h / 2 - 1, GetWidth(), GetHeight());
  // With Ctl3D the frame is drawn twice: a highlight frame shifted one pixel down and to the
  // right, then the shadow frame in place.
  if (GetCtl3D()) {
    ++r.Left;
    ++r.Top;
    canvas->GetBrush()->SetColor(clBtnHighlight);
    canvas->FrameRect(r);
    r = TRect{r.Left - 1, r.Top - 1, r.Right - 1, r.Bottom - 1};
    canvas->GetBrush()->SetColor(clBtnShadow);
  } else {
    canvas->GetBrush()->SetColor(clWindowFrame);
  }
  canvas->FrameRect(r);
  std::string caption = GetCaption();
  if (caption.empty()) return;
  // The caption rectangle starts 8 pixels from the left and is sized by DT_CALCRECT. It is then
  // drawn with the control's Color as brush over the frame line.
  TRect t = Rect(8, 0, 0, h);
  canvas->DrawText(caption, t, DT_SINGLELINE | DT_CALCRECT);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->DrawText(caption, t, DT_SINGLELINE);
}

bool TCustomGroupBox::WidgetEvent(QEvent* event) {
  // Paint measures with the canvas's TextHeight, so the font is set on the canvas before each
  // paint.
  if (event->type() == QEvent::Paint) GetCanvas()->SetFont(GetFont());
  return TCustomControl::WidgetEvent(event);
}

void TCustomGroupBox::FontChanged() {
  TCustomControl::FontChanged();
  // The client rect depends on the font's height, so children are aligned again.
  Realign();
}

VCL_IMPLEMENT_CLASS(TGroupBox) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Publish("Caption");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}

// --- TCustomStaticText ------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCustomStaticText) {
  p.Declare("Alignment", &TCustomStaticText::GetAlignment, &TCustomStaticText::SetAlignment)
      .Default(taLeftJustify);
  p.Declare("AutoSize", &TCustomStaticText::GetAutoSize, &TCustomStaticText::SetAutoSize).Default(true);
  p.Declare("BorderStyle", &TCustomStaticText::GetBorderStyle, &TCustomStaticText::SetBorderStyle)
      .Default(sbsNone);
  p.Declare("FocusControl", &TCustomStaticText::GetFocusControl, &TCustomStaticText::SetFocusControl);
  p.Declare("ShowAccelChar", &TCustomStaticText::GetShowAccelChar,
            &TCustomStaticText::SetShowAccelChar)
      .Default(true);
  p.Declare("Transparent", &TCustomStaticText::GetTransparent, &TCustomStaticText::SetTransparent)
      .Default(false);
}

// UpdateOpacity runs here and again on every Transparent assignment.
TCustomStaticText::TCustomStaticText(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csReplicatable,
                                csDoubleClicks});
  SetBounds(GetLeft(), GetTop(), 65, 17);
  UpdateOpacity();
}

void TCustomStaticText::Paint() {
  TCanvas* canvas = PaintCanvas();
  TRect r = GetClientRect();
  if (!transparent_) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(r);
  }
  // sbsSingle draws a one-pixel frame. sbsSunken draws a shadow line on the left and top and a
  // highlight line on the bottom and right.
  if (borderStyle_ == sbsSingle) {
    canvas->GetBrush()->SetColor(clWindowFrame);
    canvas->FrameRect(r);
  } else if (borderStyle_ == sbsSunken) {
    canvas->GetPen()->SetColor(clBtnShadow);
    canvas->MoveTo(r.Left, r.Bottom - 1);
    canvas->LineTo(r.Left, r.Top);
    canvas->LineTo(r.Right, r.Top);
    canvas->GetPen()->SetColor(clBtnHighlight);
    canvas->MoveTo(r.Left + 1, r.Bottom - 1);
    canvas->LineTo(r.Right - 1, r.Bottom - 1);
    canvas->LineTo(r.Right - 1, r.Top);
  }
  // Any border takes one pixel on each side away from the text area.
  if (borderStyle_ != sbsNone) r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  canvas->SetFont(GetFont());
  if (!GetEnabled()) canvas->GetFont()->SetColor(clGrayText);
  canvas->GetBrush()->SetStyle(bsClear);
  // Static text always wraps at words; for a label, wrapping is a property.
  canvas->DrawText(GetCaption(), r,
                   DT_WORDBREAK | DT_EXPANDTABS | AlignmentFormat(alignment_) |
                       (showAccelChar_ ? 0 : DT_NOPREFIX));
}

bool TCustomStaticText::WidgetEvent(QEvent* event) {
  // The paint event is handled here through PaintThroughCanvas and consumed, so Qt's own painting
  // does not run.
  if (event->type() == QEvent::Paint) {
    QPainter painter(Widget());
    PaintThroughCanvas(painter);
    return true;
  }
  return TWinControl::WidgetEvent(event);
}

void TCustomStaticText::AdjustBounds() {
  // As with the label, there is no resizing while loading or without AutoSize.
  if (IsLoading() || !autoSize_) return;
  TCanvas measure;
  measure.SetFont(GetFont());
  TRect r;
  std::string caption = GetCaption();
  // An empty caption is one space high. Any other caption is measured without word breaks, and 4
  // pixels are added to each dimension.
  if (caption.empty())
    r.Bottom = measure.TextHeight(" ");
  else
    measure.DrawText(caption, r, DT_CALCRECT | DT_EXPANDTABS | (showAccelChar_ ? 0 : DT_NOPREFIX));
  SetBounds(GetLeft(), GetTop(), r.Right + 4, r.Bottom + 4);
}

void TCustomStaticText::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}

void TCustomStaticText::SetAutoSize(bool v) {
  if (autoSize_ == v) return;
  autoSize_ = v;
  AdjustBounds();
}

void TCustomStaticText::SetBorderStyle(TStaticBorderStyle v) {
  borderStyle_ = v;
  Invalidate();
}

void TCustomStaticText::SetShowAccelChar(bool v) {
  if (showAccelChar_ == v) return;
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}

void TCustomStaticText::SetTransparent(bool v) {
  transparent_ = v;
  // UpdateOpacity and Invalidate run on every assignment, whether the value changed or not.
  UpdateOpacity();
  Invalidate();
}

void TCustomStaticText::SetFocusControl(TWinControl* v) {
  focusControl_ = v;
  if (v) v->FreeNotification(this);
}

void TCustomStaticText::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TCustomStaticText::Loaded() {
  TWinControl::Loaded();
  AdjustBounds();
}

void TCustomStaticText::TextChanged() {
  TWinControl::TextChanged();
  AdjustBounds();
}

void TCustomStaticText::FontChanged() {
  TWinControl::FontChanged();
  AdjustBounds();
}

VCL_IMPLEMENT_CLASS(TStaticText) {
  p.Publish("Align");
  p.Publish("Alignment");
  p.Publish("Anchors");
  p.Publish("AutoSize");
  p.Publish("BiDiMode");
  p.Publish("BorderStyle");
  p.Publish("Caption");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("FocusControl");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowAccelChar");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Transparent");
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TStaticText::TStaticText(TComponent* AOwner) : TCustomStaticText(AOwner) {}
