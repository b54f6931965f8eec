/*
 * Drives the Qt widgets behind VCL controls for tests. It synthesises keys, mouse clicks and wheel
 * turns through QTest and pumps the event loop. It also reads scroll bars, opens drop-downs and
 * renders controls to bitmaps. Most input helpers process pending events before returning so their
 * effects are visible, though MouseDown, MouseUp and MouseMove do not. PaintCounter,
 * MessageCapture, ModalHandler and DialogHandler each swap in a global hook or observer on
 * construction and put the previous one back on destruction, so nested ones must end in reverse
 * order of creation.
 */
#include "platform/vcl/Testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "platform/vcl/Keys.h"
#include "platform/vcl/QtSupport.h"

namespace vcl::testing {
namespace {

// Key events go to the focus widget, or else the active window; throws when there is neither.
QWidget* KeyTarget() {
  QWidget* w = QApplication::focusWidget();
  if (!w) w = QApplication::activeWindow();
  if (!w) throw EInvalidOperation("No window has the focus");
  return w;
}

void SendKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  QTest::sendKeyEvent(QTest::Press, KeyTarget(), Qt::Key(qtKey), text, mods);
  // The focus may have moved (Tab): the release goes where the focus is now.
  QTest::sendKeyEvent(QTest::Release, KeyTarget(), Qt::Key(qtKey), text, mods);
  // Pumps events so key handlers have run before the call returns.
  QApplication::processEvents();
}

QPoint WidgetPoint(TControl* control, int x, int y) {
  QWidget* w = control->Widget();
  // Only when both coordinates are negative is the widget centre used. Otherwise x and y are
  // client coordinates, shifted by ClientOffset for windowed controls.
  if (x < 0 && y < 0) return w->rect().center();
  TPoint off{0, 0};
  if (auto* wc = dynamic_cast<TWinControl*>(control)) off = wc->ClientOffset();
  return QPoint(x + off.X, y + off.Y);
}

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    // mbLeft and any other button map to the left button.
    default: return Qt::LeftButton;
  }
}

}  // namespace

// Always pumps pending events once. With a positive ms it keeps pumping, blocking for new events
// up to the remaining time, until ms have elapsed.
void ProcessEvents(int ms) {
  EnsureApplication();
  QApplication::processEvents();
  if (ms <= 0) return;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                static_cast<int>(ms - t.elapsed()));
  }
}

// Checks pred between pumps of at most 10 ms. After the timeout pred is evaluated once more, so a
// condition that turns true at the last moment still counts.
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
  EnsureApplication();
  QElapsedTimer t;
  t.start();
  while (!pred()) {
    if (t.elapsed() >= timeoutMs) return pred();
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// Chains in front of the current paint observer. It counts paints per listed control by pointer
// identity, then forwards to the previous observer. The lambda captures this, so filters must be
// destroyed in reverse order of creation, or a restored observer would call into a destroyed
// filter.
class PaintCounter::Filter {
 public:
  explicit Filter(std::vector<TControl*> controls) : controls_(std::move(controls)), counts_(controls_.size()) {
    previous_ = std::exchange(detail::PaintObserver(), [this](const TControl* c) {
      for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == c) ++counts_[i];
      if (previous_) previous_(c);
    });
  }
  ~Filter() { detail::PaintObserver() = std::move(previous_); }
  std::vector<TControl*> controls_;
  std::vector<int> counts_;
  std::function<void(const TControl*)> previous_;
};

PaintCounter::PaintCounter(std::vector<TControl*> controls)
    : filter_(std::make_unique<Filter>(std::move(controls))) {}

PaintCounter::~PaintCounter() = default;

// at() throws std::out_of_range for an index past the list.
int PaintCounter::Count(std::size_t index) const { return filter_->counts_.at(index); }

int PaintCounter::Total() const {
  int total = 0;
  for (int n : filter_->counts_) total += n;
  return total;
}

// Zeroes the counts but keeps the observer installed.
void PaintCounter::Reset() { std::fill(filter_->counts_.begin(), filter_->counts_.end(), 0); }

// Shows the form if it is hidden, asks for activation, then waits up to one second. The wait's
// result is ignored, so the form may still be inactive on return.
void ShowAndActivate(TCustomForm* form) {
  if (!form->GetVisible()) form->Show();
  QWidget* w = form->Widget();
  QApplication::processEvents();
  if (!w->isActiveWindow()) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
  }
  WaitUntil([w] { return w->isActiveWindow(); }, 1000);
}

// Brings the containing top-level window up first so SetFocus has a visible window to work in.
// Returns whether focus actually arrived.
bool Focus(TWinControl* control) {
  QWidget* top = control->Widget()->window();
  if (auto* form = dynamic_cast<TCustomForm*>(ControlOf(top))) {
    ShowAndActivate(form);
  } else if (!top->isVisible()) {
    top->show();
    QApplication::processEvents();
  }
  control->SetFocus();
  QApplication::processEvents();
  return control->Focused();
}

// Climbs from the focused widget's control to the nearest TWinControl. Returns nullptr when no
// control on that chain is one.
TWinControl* FocusedControl() {
  TControl* c = ControlOf(QApplication::focusWidget());
  while (c && !dynamic_cast<TWinControl*>(c)) c = c->GetParent();
  return static_cast<TWinControl*>(c);
}

void PressKey(WORD vk, TShiftState shift) {
  bool keypad = false;
  int qtKey = QtKeyOf(vk, &keypad);
  if (!qtKey) throw EInvalidOperation("No key for virtual key " + std::to_string(vk));
  // Shift+Tab is sent as Qt's Backtab key, the form Qt uses for backward tabbing.
  if (vk == VK_TAB && shift.Contains(ssShift)) qtKey = Qt::Key_Backtab;
  Qt::KeyboardModifiers mods = ModifiersOf(shift);
  if (keypad) mods |= Qt::KeypadModifier;
  SendKey(qtKey, mods, TextOfKey(vk, shift));
}

// KeyOfChar supplies the key and modifiers; the event text carries the character itself.
void TypeChar(char c) {
  int qtKey;
  Qt::KeyboardModifiers mods;
  KeyOfChar(c, qtKey, mods);
  SendKey(qtKey, mods, QString(ToQChar(c)));
}

void TypeText(const std::string& text) {
  // Sends one press and release per byte of text.
  for (char c : text) TypeChar(c);
}

void Click(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
  QTest::mouseClick(control->Widget(), QtButton(button), ModifiersOf(shift),
                    WidgetPoint(control, x, y));
  QApplication::processEvents();
}

// Sends a full click before the double-click event, so handlers see the same order as with a real
// double click.
void DoubleClick(TControl* control, int x, int y) {
  QWidget* w = control->Widget();
  QPoint p = WidgetPoint(control, x, y);
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
  QTest::mouseDClick(w, Qt::LeftButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
  QApplication::processEvents();
}

// Does not pump events; follow with ProcessEvents when the handler's effect must be observed.
void MouseDown(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
  QTest::mousePress(control->Widget(), QtButton(button), ModifiersOf(shift),
                    WidgetPoint(control, x, y));
}

void MouseUp(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
  QTest::mouseRelease(control->Widget(), QtButton(button), ModifiersOf(shift),
                      WidgetPoint(control, x, y));
}

void MouseMove(TControl* control, int x, int y) {
  QTest::mouseMove(control->Widget(), WidgetPoint(control, x, y));
}

void Wheel(TControl* control, int notches, TShiftState shift) {
  QWidget* w = control->Widget();
  const QPointF pos = w->rect().center();
  // One notch is 120 units, Qt's standard wheel step; a positive count scrolls away from the user.
  // The event goes straight to the control's widget at its centre.
  QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    ModifiersOf(shift), Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
  QApplication::processEvents();
}

namespace {
// Searches direct children only, so a scroll bar belonging to a nested child control is not found.
QScrollBar* BarOf(TControl* control, bool vertical) {
  for (QScrollBar* bar : control->Widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
    if ((bar->orientation() == Qt::Vertical) == vertical) return bar;
  throw EInvalidOperation("The control has no scroll bar of its own");
}
}  // namespace

ScrollBarState ScrollBarOf(TControl* control, bool vertical) {
  QScrollBar* bar = BarOf(control, vertical);
  // Visibility is judged relative to the control's widget, not the screen.
  return {bar->isVisibleTo(control->Widget()), bar->minimum(), bar->maximum(), bar->pageStep(),
          bar->value()};
}

// Holds the slider down while moving it, so the change arrives as a thumb drag. With release false
// the bar stays pressed, letting a test inspect the mid-drag state.
void DragScrollThumb(TControl* control, bool vertical, int position, bool release) {
  QScrollBar* bar = BarOf(control, vertical);
  bar->setSliderDown(true);
  bar->setSliderPosition(position);
  if (release) bar->setSliderDown(false);
  QApplication::processEvents();
}

void PickFromDropDown(TControl* combo, int index) {
  auto* box = qobject_cast<QComboBox*>(combo->Widget());
  if (!box) throw EInvalidOperation("The control has no drop-down list");
  Click(combo);
  QAbstractItemView* list = box->view();
  if (!WaitUntil([list] { return list->isVisible(); }, 1000))
    throw EInvalidOperation("The drop-down list did not open");
  // An index with no row yields an invalid rectangle, which is reported instead of clicking
  // nowhere.
  QRect item = list->visualRect(list->model()->index(index, box->modelColumn()));
  if (!item.isValid()) throw EInvalidOperation("No item " + std::to_string(index) + " in the list");
  // Moves before clicking so the list's hover highlight follows the item. The final wait's timeout
  // is ignored.
  QTest::mouseMove(list->viewport(), item.center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  WaitUntil([list] { return !list->isVisible(); }, 1000);
}

std::unique_ptr<TBitmap> RenderDropDown(TControl* combo) {
  auto* box = qobject_cast<QComboBox*>(combo->Widget());
  if (!box) throw EInvalidOperation("The control has no drop-down list");
  QAbstractItemView* list = box->view();
  if (!list->isVisible()) Click(combo);
  if (!WaitUntil([list] { return list->isVisible(); }, 1000))
    throw EInvalidOperation("The drop-down list did not open");
  // Renders the popup's whole top-level window, frame included, and leaves the list open.
  QWidget* popup = list->window();
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(popup->width(), popup->height());
  popup->render(bmp->MutableImage());
  return bmp;
}

std::unique_ptr<TBitmap> Render(TControl* control) {
  auto bmp = std::make_unique<TBitmap>();
  // Paints through the control's own PaintTo at its current size.
  bmp->SetSize(control->GetWidth(), control->GetHeight());
  control->PaintTo(bmp->GetCanvas(), 0, 0);
  return bmp;
}

MessageCapture::MessageCapture() {
  // The lambdas capture this: only the last title is kept, while messages and errors accumulate.
  // The destructor restores the previous hooks.
  oldMessage_ = TApplication::SetShowMessageHook([this](const std::string& title, const std::string& text) {
    Title = title;
    Messages.push_back(text);
  });
  oldError_ = TApplication::SetExceptionBoxHook([this](const std::string& title, const std::string& text) {
    Title = title;
    Errors.push_back(text);
  });
}

MessageCapture::~MessageCapture() {
  TApplication::SetShowMessageHook(std::move(oldMessage_));
  TApplication::SetExceptionBoxHook(std::move(oldError_));
}

ModalHandler::ModalHandler(std::function<void(TCustomForm*)> action)
    : count_(std::make_shared<int>(0)) {
  // The hook captures the shared count, so the count stays valid even if the hook closure outlives
  // this handler.
  std::shared_ptr<int> count = count_;
  old_ = SetModalHook([count, action = std::move(action)](TCustomForm* form) {
    ++*count;
    action(form);
  });
}

ModalHandler::~ModalHandler() { SetModalHook(std::move(old_)); }

DialogHandler::DialogHandler(std::function<void(TCommonDialog*, TDialogUser&)> action)
    : count_(std::make_shared<int>(0)) {
  std::shared_ptr<int> count = count_;
  old_ = SetDialogHook([count, action = std::move(action)](TCommonDialog* d, TDialogUser& user) {
    ++*count;
    action(d, user);
  });
}

DialogHandler::~DialogHandler() { SetDialogHook(std::move(old_)); }

}  // namespace vcl::testing
