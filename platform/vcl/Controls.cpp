/*
 * Puts the control layer on Qt widgets. Each TControl owns a QWidget, registers it in a global
 * live set and a widget-to-control map, and installs a ControlBridge event filter that turns
 * paint, mouse and key events into the control's virtual methods. TWinControl adds children, tab
 * order, alignment, anchors and bevels that move the client area, plus the key path: dialog keys,
 * then KeyDown/KeyPress with form preview, then delivery to the widget past the filters. One
 * FocusTracker turns Qt focus changes into DoExit/DoEnter along the parent chain. Code that has
 * called a handler checks IsAlive afterwards, because BeginDestroy takes a control out of the live
 * set before deletion.
 */
#include "platform/vcl/Controls.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <unordered_set>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/QtSupport.h"

namespace vcl::detail {

// Holds the controls between construction and BeginDestroy. Code that has just called out to a
// handler looks here through IsAlive to learn whether the handler freed the control. The
// function-local static is built on first use.
std::unordered_set<const TControl*>& LiveControls() {
  static std::unordered_set<const TControl*> set;
  return set;
}

// Maps each control's own widget to its control. ControlOf walks up from any widget to the nearest
// mapped one, so the inner widgets of a stock widget resolve to their control.
QHash<const QWidget*, TControl*>& WidgetMap() {
  static QHash<const QWidget*, TControl*> map;
  return map;
}

// A null pointer counts as not alive, so callers need no separate null check.
bool IsAlive(const TControl* c) { return c && LiveControls().count(c) != 0; }

// An optional hook, called with the control before each paint event is handled, whenever it has
// been set.
std::function<void(const TControl*)>& PaintObserver() {
  static std::function<void(const TControl*)> observer;
  return observer;
}

// A key event being handed to a widget's own handling: its target handles it, ancestors eat it.
struct Delivery {
  QEvent* event = nullptr;
  QObject* target = nullptr;
};
// The one delivery in progress, or null fields outside Deliver. Deliver saves and restores it, so
// a delivery started during another does not lose the outer one.
Delivery g_delivery;

// Hands an event to the target's own handling, past the controls' event filters.
void Deliver(QObject* target, QEvent* event) {
  // The outer delivery is restored after sendEvent returns. Without this, a key handler that
  // itself delivers an event would leave the outer event unmarked, and ancestors would handle it
  // again.
  Delivery saved = g_delivery;
  g_delivery = {event, target};
  // sendEvent runs the widget's event filters, including this control's bridge. The bridge
  // recognises the event in g_delivery and lets the target handle it without calling WidgetEvent a
  // second time.
  QCoreApplication::sendEvent(target, event);
  g_delivery = saved;
}

class ControlBridge : public QObject {
 public:
  explicit ControlBridge(TControl* control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // During a delivery, the event returns false at its target so the widget's own handling runs.
    // At any other watched object, such as an ancestor reached as Qt propagates an unhandled key
    // upward, it returns true and is eaten, so it is handled only once.
    if (g_delivery.event == event) return watched != g_delivery.target;
    // After BeginDestroy no handler of the control runs, and the widget gets the event untouched.
    if (control_->destroying_) return false;
    bool eaten = false;
    // An exception must not leave a handler and enter Qt's event loop. It goes to the
    // application's handler instead, and the event counts as handled.
    try {
      if (event->type() == QEvent::Paint) {
        if (PaintObserver()) PaintObserver()(control_);
        // For a stock widget this fills its area before the widget paints. Own-paint containers
        // return early from EraseBackground.
        control_->EraseBackground();
      }
      eaten = control_->WidgetEvent(event);
      // The non-client frame goes over whatever the control or its widget painted.
      if (event->type() == QEvent::Paint && IsAlive(control_) && control_->HasNonClientArea()) {
        if (!eaten) Deliver(watched, event);
        QPainter painter(control_->widget_);
        control_->PaintNonClient(painter);
        eaten = true;
      }
    } catch (...) {
      Application->HandleException(nullptr);
      eaten = true;
    }
    return eaten;
  }

 private:
  // Not owned. The control owns the bridge through bridge_, so the bridge never outlives it.
  TControl* control_;
};

class FocusTracker {
 public:
  static void Install() {
    // Every control constructor calls Install, and this flag makes only the first call connect to
    // focusChanged.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now) { Changed(now); });
  }

  // The windowed control at the top of c's parent chain; nullptr for a windowless control
  // without a parent, which no focus can have entered.
  static TWinControl* TopOf(TControl* c) {
    // Example: an edit on a panel on a form gives the form; a parentless windowed control gives
    // itself.
    TControl* t = c;
    while (t->GetParent()) t = t->GetParent();
    return dynamic_cast<TWinControl*>(t);
  }

  // Raises the exit and enter events for a focus move. Example: focus moves from edit E1 on panel
  // P1 to edit E2 on panel P2, both on form F. The exit loop collects E1 and P1, because neither
  // contains E2, and stops at F, which stays the common ancestor. The enter loop collects E2 and
  // P2, reversed to P2, E2. The calls run as E1.DoExit, P1.DoExit, P2.DoEnter, E2.DoEnter.
  static void Changed(QWidget* now) {
    // Focus going to no widget, as when the application loses activation, raises nothing. The
    // entered control stays, so focus coming back to it raises nothing either.
    if (!now) return;
    TControl* tc = ControlOf(now);
    while (tc && !dynamic_cast<TWinControl*>(tc)) tc = tc->GetParent();
    auto* c = static_cast<TWinControl*>(tc);
    if (!c || c->IsBeingDestroyed()) return;
    TWinControl* top = TopOf(c);
    TWinControl* prev = top->enteredControl_;
    // A move between inner widgets of one control, or a return to the same control, raises no
    // events.
    if (prev == c) return;
    // A remembered control that has been freed or moved to another window gets no DoExit.
    if (prev && (!IsAlive(prev) || TopOf(prev) != top)) prev = nullptr;
    // The entered control is recorded before any handler runs. A handler that moves the focus
    // again starts a newer Changed call and changes enteredControl_, and the checks below then
    // stop this older run.
    SetEntered(top, c);
    // Exit the old control and each container that does not hold the new one.
    std::vector<TWinControl*> exits;
    TWinControl* common = top;
    for (TWinControl* x = prev; x && x != top; x = x->GetParent()) {
      if (x->ContainsControl(c)) {
        common = x;
        break;
      }
      exits.push_back(x);
    }
    std::vector<TWinControl*> enters;
    for (TWinControl* x = c; x && x != common && x != top; x = x->GetParent()) enters.push_back(x);
    std::reverse(enters.begin(), enters.end());
    for (TWinControl* x : exits) {
      if (!IsAlive(x) || x->IsBeingDestroyed()) continue;
      Dispatch([x] { x->DoExit(); });
      // The newer focus change has already raised its own events, so this run stops without
      // raising the rest.
      if (!IsAlive(c) || top->enteredControl_ != c) return;
    }
    for (TWinControl* x : enters) {
      if (!IsAlive(x) || x->IsBeingDestroyed()) continue;
      Dispatch([x] { x->DoEnter(); });
      if (!IsAlive(c) || top->enteredControl_ != c) return;
    }
  }

  static void SetEntered(TWinControl* top, TWinControl* c) {
    top->enteredControl_ = c;
    // A form's ActiveControl becomes null when the form itself receives the focus.
    if (auto* form = dynamic_cast<TCustomForm*>(top)) form->activeControl_ = c == top ? nullptr : c;
  }

  // A control leaves its window (destroyed or removed): forget it without exiting it.
  static void Forget(TControl* c) {
    // A control with no windowed top has never been entered, so nothing needs forgetting.
    TWinControl* top = TopOf(c);
    if (!top) return;
    auto* wc = dynamic_cast<TWinControl*>(c);
    // Matches c itself, or, when c is windowed, anything inside it, so removing a panel also
    // forgets a focused edit on it.
    auto inside = [&](TWinControl* x) { return x && (x == c || (wc && wc->ContainsControl(x))); };
    if (inside(top->enteredControl_)) SetEntered(top, nullptr);
    // A form's active control may be one that has not had the focus yet.
    if (auto* form = dynamic_cast<TCustomForm*>(top); form && inside(form->activeControl_))
      form->activeControl_ = nullptr;
  }
};

}  // namespace vcl::detail

using vcl::detail::FocusTracker;
using vcl::detail::IsAlive;

namespace vcl {

// Null-safe: a null control gives a null widget.
QWidget* WidgetOf(const TControl* control) { return control ? control->Widget() : nullptr; }

TControl* ControlOf(const QWidget* widget) {
  auto& map = detail::WidgetMap();
  // Walking up the parent widgets lets an inner widget of a stock control, which is not in the
  // map, resolve to the control that owns it. The result is nullptr when no ancestor is mapped.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    auto it = map.constFind(w);
    if (it != map.constEnd()) return it.value();
  }
  return nullptr;
}

}  // namespace vcl

const TIdentMap& CursorIdents() {
  // The name table the Cursor property uses to read and write its values by name.
  static const TIdentMap map = {
      {crDefault, "crDefault"},     {crNone, "crNone"},         {crArrow, "crArrow"},
      {crCross, "crCross"},         {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
      {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
      {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
      {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},
      {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},   {crNo, "crNo"},
      {crAppStart, "crAppStart"},   {crHelp, "crHelp"},         {crHandPoint, "crHandPoint"},
      {crSizeAll, "crSizeAll"},
  };
  return map;
}

namespace vcl {
Qt::CursorShape CursorShapeOf(TCursor c) {
  // Several cursors share one Qt shape. crDefault, crArrow and any value not listed give the plain
  // arrow. SetCursor handles crDefault on its own by unsetting the widget's cursor.
  switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}
}  // namespace vcl

// --- TSizeConstraints ------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TSizeConstraints) {
  // Zero is the default and means no limit, since SetBounds applies a limit only when it is above
  // 0.
  p.Published("MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
  p.Published("MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
  p.Published("MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight).Default(0);
  p.Published("MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth).Default(0);
}

// A negative limit is stored as 0, meaning none. Each setter then reapplies the control's present
// bounds, so the new limit takes effect at once.
void TSizeConstraints::SetMaxHeight(int v) { maxHeight_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMaxWidth(int v) { maxWidth_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMinHeight(int v) { minHeight_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMinWidth(int v) { minWidth_ = std::max(0, v); Changed(); }

void TSizeConstraints::Assign(const TPersistent* source) {
  // All four limits are copied first and applied once. Any other source type goes to
  // TPersistent::Assign.
  if (auto* s = dynamic_cast<const TSizeConstraints*>(source)) {
    maxHeight_ = s->maxHeight_;
    maxWidth_ = s->maxWidth_;
    minHeight_ = s->minHeight_;
    minWidth_ = s->minWidth_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

TPersistent* TSizeConstraints::GetOwner() const { return control_; }

void TSizeConstraints::Changed() {
  // This resubmits the present bounds so SetBounds clamps them. Example: Width 300 and a new
  // MaxWidth of 200 give SetBounds(…, 300, …), which clamps to 200; that differs from 300, so the
  // control shrinks.
  if (control_) control_->SetBounds(control_->GetLeft(), control_->GetTop(), control_->GetWidth(),
                                    control_->GetHeight());
}

// --- TControl -----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TControl) {
  p.Published("Left", &TControl::GetLeft, &TControl::SetLeft);
  p.Published("Top", &TControl::GetTop, &TControl::SetTop);
  p.Published("Width", &TControl::GetWidth, &TControl::SetWidth);
  p.Published("Height", &TControl::GetHeight, &TControl::SetHeight);
  p.Published("Cursor", &TControl::GetCursor, &TControl::SetCursor)
      .Default(crDefault)
      .Idents(CursorIdents());
  p.Published("Hint", &TControl::GetHint, &TControl::SetHint);

  p.Declare("Action", &TControl::GetAction, &TControl::SetAction);
  p.Declare("Align", &TControl::GetAlign, &TControl::SetAlign).Default(alNone);
  p.Declare("Anchors", &TControl::GetAnchors, &TControl::SetAnchors)
      .Default(TAnchors{akLeft, akTop});
  p.Declare("BiDiMode", &TControl::GetBiDiMode, &TControl::SetBiDiMode).Default(bdLeftToRight);
  p.Declare("Caption", &TControl::GetCaption, &TControl::SetCaption);
  // ClientWidth and ClientHeight are not written out, because they follow from Width, Height and
  // the border.
  p.Declare("ClientHeight", &TControl::GetClientHeight, &TControl::SetClientHeight).Stored(false);
  p.Declare("ClientWidth", &TControl::GetClientWidth, &TControl::SetClientWidth).Stored(false);
  // Color is written only when IsColorStored allows it; clWindow is the default.
  p.Declare("Color", &TControl::GetColor, &TControl::SetColor)
      .Default(clWindow)
      .Stored(&TControl::IsColorStored);
  p.Declare("Constraints", &TControl::GetConstraints, &TControl::SetConstraints);
  p.Declare("Enabled", &TControl::GetEnabled, &TControl::SetEnabled).Default(true);
  p.Declare("Font", &TControl::GetFont, &TControl::SetFont).Stored(&TControl::IsFontStored);
  p.Declare("ParentColor", &TControl::GetParentColor, &TControl::SetParentColor).Default(true);
  p.Declare("ParentFont", &TControl::GetParentFont, &TControl::SetParentFont).Default(true);
  p.Declare("ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint)
      .Default(true);
  p.Declare("ShowHint", &TControl::GetShowHint, &TControl::SetShowHint)
      .Stored(&TControl::IsShowHintStored);
  p.Declare("Text", &TControl::GetText, &TControl::SetText);
  p.Declare("Visible", &TControl::GetVisible, &TControl::SetVisible).Default(true);
  p.Declare("OnClick", &TControl::OnClick);
  p.Declare("OnDblClick", &TControl::OnDblClick);
  p.Declare("OnMouseDown", &TControl::OnMouseDown);
  p.Declare("OnMouseMove", &TControl::OnMouseMove);
  p.Declare("OnMouseUp", &TControl::OnMouseUp);
  p.Declare("OnResize", &TControl::OnResize);
}

TControl::TControl(TComponent* AOwner) : TControl(AOwner, nullptr) {}

// The constructor uses the given widget or makes a bare QWidget, owned by the control and deleted
// in its destructor. The widget is hidden until a parent shows it through UpdateWidgetVisibility.
// Mouse tracking lets MouseMove arrive with no button held. The control is registered in the live
// set and the map only after its filter is installed.
TControl::TControl(TComponent* AOwner, QWidget* widget)
    : TComponent(AOwner),
      constraints_(std::make_unique<TSizeConstraints>(this)),
      font_(std::make_unique<TFont>()) {
  vcl::EnsureApplication();
  FocusTracker::Install();
  widget_ = widget ? widget : new QWidget;
  widget_->hide();
  widget_->setMouseTracking(true);
  bridge_ = std::make_unique<vcl::detail::ControlBridge>(this);
  widget_->installEventFilter(bridge_.get());
  vcl::detail::LiveControls().insert(this);
  vcl::detail::WidgetMap().insert(widget_, this);
  // Every change to the Font object, including one made through the object GetFont returns,
  // reaches FontObjectChanged.
  font_->OnChange = [this](TObject*) { FontObjectChanged(); };
  widget_->setFont(vcl::ToQFont(*font_));
  UpdateWidgetPalette();
}

TControl::~TControl() {
  // BeginDestroy runs first so that focus tracking, the live set and the map forget the control
  // before it leaves its parent. The filter is removed before the widget is deleted, so no event
  // raised during that deletion reaches the control.
  BeginDestroy();
  if (parent_) parent_->RemoveControl(this);
  actionLink_.reset();
  if (widget_) {
    widget_->removeEventFilter(bridge_.get());
    delete widget_;
    widget_ = nullptr;
  }
}

void TControl::BeginDestroy() {
  // BeginDestroy runs only once. It is called from both destructors, and from a parent marking its
  // children before deleting them.
  if (destroying_) return;
  destroying_ = true;
  Destroying();
  // A parent being destroyed has already forgotten everything inside it.
  if (!parent_ || !parent_->destroying_) FocusTracker::Forget(this);
  vcl::detail::LiveControls().erase(this);
  vcl::detail::WidgetMap().remove(widget_);
  // Blocked signals keep the widget's signals from reaching connected code while it is being torn
  // down.
  if (widget_) widget_->blockSignals(true);
}

bool TControl::IsBeingDestroyed() const {
  // Also true when any ancestor is being destroyed, because the parent marks only itself before
  // its children.
  for (const TControl* c = this; c; c = c->parent_)
    if (c->destroying_) return true;
  return false;
}

void TControl::SetControlStateFlag(TControlStateItem f, bool on) {
  if (on)
    controlState_.Include(f);
  else
    controlState_.Exclude(f);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // A control cannot be its own parent or a descendant's child, since that would make the parent
  // chain a cycle.
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (auto* self = dynamic_cast<TWinControl*>(this); self && parent && self->ContainsControl(parent))
    throw EInvalidOperation("A control cannot have one of its children as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A non-windowed parent component is ignored, because only a TWinControl can hold controls.
  if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Max limits are applied before Min ones, so Min wins when the two conflict. Example: MaxWidth
  // 100, MinWidth 150 and a width of 200 give 100, then 150. The sizes are then made non-negative,
  // and unchanged bounds return early.
  const TSizeConstraints* c = constraints_.get();
  if (c->GetMaxWidth() > 0) AWidth = std::min(AWidth, c->GetMaxWidth());
  if (c->GetMinWidth() > 0) AWidth = std::max(AWidth, c->GetMinWidth());
  if (c->GetMaxHeight() > 0) AHeight = std::min(AHeight, c->GetMaxHeight());
  if (c->GetMinHeight() > 0) AHeight = std::max(AHeight, c->GetMinHeight());
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  bool resized = AWidth != width_ || AHeight != height_;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  ApplyBounds();
  // While csAligning is set, the bounds were chosen by alignment or anchors and must not become
  // the new anchor reference.
  if (!controlState_.Contains(csAligning)) UpdateAnchorRules();
  if (align_ != alNone) RequestAlign();
  // Resize is raised only for a change of size, not for a move, and not during destruction.
  if (resized && !destroying_) Resize();
}

void TControl::ApplyBounds() {
  if (parent_) {
    TPoint off = parent_->ClientOffset();
    // Left and Top are in the parent's client coordinates, and the widget sits inside the parent's
    // bevel and border. Example: a parent with BorderWidth 2 and a flat bevel on every edge has
    // offset (3, 3), so a child at Left 10 gets widget x 13.
    widget_->setGeometry(left_ + off.X, top_ + off.Y, width_, height_);
  } else {
    widget_->resize(width_, height_);
  }
}

// Keeps the non-client part of the size. Example: Width 100 with ClientWidth 96 makes
// SetClientWidth(200) set Width 204.
void TControl::SetClientWidth(int v) { SetWidth(v + (width_ - GetClientWidth())); }
void TControl::SetClientHeight(int v) { SetHeight(v + (height_ - GetClientHeight())); }

TPoint TControl::ClientToScreen(TPoint p) const {
  QPoint g = widget_->mapToGlobal(QPoint(p.X, p.Y));
  return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  QPoint l = widget_->mapFromGlobal(QPoint(p.X, p.Y));
  return {l.x(), l.y()};
}

void TControl::SetAlign(TAlign v) {
  if (align_ == v) return;
  TAlign old = align_;
  align_ = v;
  // A realign is needed whenever the control enters or leaves alignment. On the way back to
  // alNone, its present bounds become the anchor reference.
  if (old != alNone || v != alNone) RequestAlign();
  if (v == alNone) UpdateAnchorRules();
}

void TControl::SetAnchors(TAnchors v) {
  if (anchors_ == v) return;
  anchors_ = v;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (!parent_) return;
  // This snapshot of the parent's client size and the control's bounds is what ApplyAnchorRules
  // measures from. Scaling from the snapshot, not from the current bounds, keeps rounding from
  // piling up over repeated resizes.
  anchorRules_.parentW = parent_->GetClientWidth();
  anchorRules_.parentH = parent_->GetClientHeight();
  anchorRules_.bounds = GetBoundsRect();
}

void TControl::ApplyAnchorRules(int parentW, int parentH) {
  // Example with a parent growing from 200 to 400 wide: akLeft+akRight widens the control by 200,
  // akRight alone moves it right by 200. With neither anchor, the centre scales: Left 40 and Width
  // 20 give centre 50, MulDiv(50, 400, 200) = 100, so Left is 90. A zero reference size skips that
  // axis and avoids dividing by 0.
  if (align_ != alNone || anchors_ == TAnchors{akLeft, akTop}) return;
  const AnchorRules& r = anchorRules_;
  int l = r.bounds.Left, t = r.bounds.Top, w = r.bounds.Width(), h = r.bounds.Height();
  if (r.parentW > 0) {
    int dw = parentW - r.parentW;
    bool left = anchors_.Contains(akLeft), right = anchors_.Contains(akRight);
    if (left && right)
      w += dw;
    else if (right)
      l += dw;
    else if (!left)
      l = MulDiv(l + w / 2, parentW, r.parentW) - w / 2;
  }
  if (r.parentH > 0) {
    int dh = parentH - r.parentH;
    bool top = anchors_.Contains(akTop), bottom = anchors_.Contains(akBottom);
    if (top && bottom)
      h += dh;
    else if (bottom)
      t += dh;
    else if (!top)
      t = MulDiv(t + h / 2, parentH, r.parentH) - h / 2;
  }
  // csAligning keeps this SetBounds from replacing the snapshot just measured from.
  SetControlStateFlag(csAligning, true);
  SetBounds(l, t, w, h);
  SetControlStateFlag(csAligning, false);
}

void TControl::RequestAlign() {
  // While the parent is aligning, the AlignControls already running will place this control, so no
  // nested realign starts.
  if (parent_ && !parent_->IsAligning()) parent_->Realign();
}

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  UpdateWidgetVisibility();
  // An aligned control taking or giving up space makes its siblings move.
  if (align_ != alNone) RequestAlign();
}

void TControl::UpdateWidgetVisibility() {
  // Only a control with a parent shows its widget; a parentless widget is hidden whatever Visible
  // says.
  if (parent_)
    widget_->setVisible(visible_);
  else
    widget_->hide();
}

bool TControl::Showing() const {
  // True only if the control and every ancestor are Visible and the topmost widget is actually
  // shown by Qt.
  if (!visible_) return false;
  const TControl* c = this;
  while (c->parent_) {
    c = c->parent_;
    if (!c->visible_) return false;
  }
  return c->widget_->isVisible();
}

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  EnabledChanged();
}

void TControl::EnabledChanged() {
  widget_->setEnabled(enabled_);
  Invalidate();
}

void TControl::SetParentFont(bool v) {
  if (parentFont_ == v) return;
  parentFont_ = v;
  if (v && parent_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // The flag marks this Assign as coming from the parent, so FontObjectChanged leaves ParentFont
  // set.
  fontFromParent_ = true;
  font_->Assign(parent_->GetFont());
  fontFromParent_ = false;
}

void TControl::FontObjectChanged() {
  // Any other change to the font turns ParentFont off. Children that follow this control's font
  // then take it on.
  if (!fontFromParent_) parentFont_ = false;
  FontChanged();
  if (auto* w = dynamic_cast<TWinControl*>(this)) w->BroadcastParentChange(&TControl::ParentFontChanged);
}

void TControl::FontChanged() {
  widget_->setFont(vcl::ToQFont(*font_));
  UpdateWidgetPalette();
  Invalidate();
}

void TControl::SetColor(TColor v) {
  // While ParentColor is on, setting a color always applies it and turns ParentColor off, even
  // when the value is unchanged.
  if (color_ == v && !parentColor_) return;
  color_ = v;
  parentColor_ = false;
  ColorChanged();
}

void TControl::SetParentColor(bool v) {
  if (parentColor_ == v) return;
  parentColor_ = v;
  if (v && parent_) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  color_ = parent_->GetColor();
  ColorChanged();
}

void TControl::ColorChanged() {
  UpdateWidgetPalette();
  Invalidate();
}

void TControl::UpdateWidgetPalette() {
  QPalette pal = widget_->palette();
  QColor bg = vcl::ToQColor(color_), fg = vcl::ToQColor(font_->GetColor());
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Window, bg);
    pal.setColor(group, QPalette::Button, bg);
    // The Disabled group keeps the style's text colors, so disabled stock widgets still look
    // disabled.
    if (group != QPalette::Disabled) {
      pal.setColor(group, QPalette::WindowText, fg);
      pal.setColor(group, QPalette::ButtonText, fg);
      pal.setColor(group, QPalette::Text, fg);
    }
  }
  widget_->setPalette(pal);
}

void TControl::SetCursor(TCursor v) {
  cursor_ = v;
  // crDefault unsets the widget's cursor, so the widget shows its parent's cursor.
  if (v == crDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(QCursor(vcl::CursorShapeOf(v)));
}

void TControl::SetHint(const std::string& v) {
  hint_ = v;
  ParentShowHintChanged();
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  parentShowHint_ = false;
  ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool v) {
  if (parentShowHint_ == v) return;
  parentShowHint_ = v;
  ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  // The tooltip is the part of the hint before '|'. Example: "Save|Saves the file" shows "Save". A
  // hint with no '|' shows whole, because find returns npos and substr then takes all.
  if (parentShowHint_ && parent_) showHint_ = parent_->GetShowHint();
  std::string shortHint = hint_.substr(0, hint_.find('|'));
  widget_->setToolTip(showHint_ ? vcl::ToQString(shortHint) : QString());
}

void TControl::SetText(const std::string& text) {
  // No TextChanged is raised when the text is unchanged.
  if (RealGetText() == text) return;
  RealSetText(text);
  TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

TBasicAction* TControl::GetAction() const {
  return actionLink_ ? actionLink_->GetAction() : nullptr;
}

void TControl::SetAction(TBasicAction* action) {
  // A null action removes the link. Otherwise one link is created and reused, and its OnChange
  // pushes the action's changes into the control. FreeNotification makes Notification drop the
  // link when the action goes away. While loading, ActionChange gets CheckDefaults true.
  if (!action) {
    actionLink_.reset();
    return;
  }
  if (!actionLink_) {
    actionLink_ = std::make_unique<TBasicActionLink>();
    actionLink_->OnChange = [this](TBasicAction* a) {
      if (a) ActionChange(a, false);
    };
  }
  actionLink_->SetAction(action);
  action->FreeNotification(this);
  ActionChange(action, IsLoading());
}

void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
  // With CheckDefaults, only properties still at their defaults take the action's values. Caption
  // is taken when empty or equal to the component's name, Enabled and Visible only while true, and
  // Hint only when empty.
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (!a) return;
  if (!CheckDefaults || GetCaption().empty() || GetCaption() == GetName())
    SetCaption(a->GetCaption());
  if (!CheckDefaults || GetEnabled()) SetEnabled(a->GetEnabled());
  if (!CheckDefaults || hint_.empty()) SetHint(a->GetHint());
  if (!CheckDefaults || GetVisible()) SetVisible(a->GetVisible());
}

void TControl::Click() {
  // OnClick takes precedence over the action, and the action is not executed at design time.
  if (OnClick) {
    OnClick(this);
  } else if (actionLink_ && actionLink_->GetAction() && !GetComponentState().Contains(csDesigning)) {
    actionLink_->Execute(this);
  }
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::Loaded() {
  TComponent::Loaded();
  UpdateAnchorRules();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && actionLink_ && AComponent == actionLink_->GetAction())
    actionLink_.reset();
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::Repaint() {
  if (widget_) widget_->repaint();
}

void TControl::Update() {
  if (widget_) widget_->repaint();
}

void TControl::BringToFront() { widget_->raise(); }
void TControl::SendToBack() { widget_->lower(); }

void TControl::PaintTo(TCanvas* canvas, int x, int y) {
  if (auto* w = dynamic_cast<TWinControl*>(this)) w->HandleNeeded();
  canvas->RenderWidget(widget_, x, y);
}

TCanvas* TControl::PaintCanvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>();
  return canvas_.get();
}

void TControl::PaintThroughCanvas(QPainter& painter) {
  TCanvas* canvas = PaintCanvas();
  canvas->BeginPaint(&painter);
  vcl::Dispatch([this] { Paint(); });
  canvas->EndPaint();
}

// Mouse positions in the control's client coordinates (inside a windowed control's border).
static QPoint ClientPosOf(const TControl* c, const QMouseEvent* me) {
  QPoint pos = me->position().toPoint();
  if (auto* w = dynamic_cast<const TWinControl*>(c)) {
    TPoint off = w->ClientOffset();
    pos -= QPoint(off.X, off.Y);
  }
  return pos;
}

static TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

bool TControl::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      TMouseButton b = ButtonOf(me->button());
      TShiftState shift = vcl::ShiftStateOf(me->modifiers(), me->buttons());
      QPoint pos = ClientPosOf(this, me);
      if (b == mbLeft) {
        // csClicked is set only for controls that want click events. A release of the left button
        // inside the widget then makes it a click.
        SetControlStateFlag(csLButtonDown, true);
        SetControlStateFlag(csClicked, controlStyle_.Contains(csClickEvents));
      }
      MouseDown(b, shift, pos.x(), pos.y());
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      TMouseButton b = ButtonOf(me->button());
      TShiftState shift = vcl::ShiftStateOf(me->modifiers(), me->buttons());
      QPoint pos = ClientPosOf(this, me);
      bool click = false;
      if (b == mbLeft) {
        click = controlState_.Contains(csClicked) &&
                widget_->rect().contains(me->position().toPoint());
        SetControlStateFlag(csClicked, false);
        SetControlStateFlag(csLButtonDown, false);
      }
      if (click) {
        // Click comes before MouseUp. IsAlive is checked because a click handler may free the
        // control.
        Click();
        if (!IsAlive(this)) return true;
      }
      MouseUp(b, shift, pos.x(), pos.y());
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(event);
      TMouseButton b = ButtonOf(me->button());
      TShiftState shift = vcl::ShiftStateOf(me->modifiers(), me->buttons());
      QPoint pos = ClientPosOf(this, me);
      if (b == mbLeft) {
        // The second release of a double click is no click of its own.
        SetControlStateFlag(csLButtonDown, true);
        if (controlStyle_.Contains(csDoubleClicks)) {
          DblClick();
          if (!IsAlive(this)) return true;
        }
      }
      // A double click reaches MouseDown with ssDouble added to the shift state, and with
      // csClicked still clear.
      MouseDown(b, shift << ssDouble, pos.x(), pos.y());
      return false;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      QPoint pos = ClientPosOf(this, me);
      MouseMove(vcl::ShiftStateOf(me->modifiers(), me->buttons()), pos.x(), pos.y());
      return false;
    }
    default:
      return false;
  }
}

// --- TWinControl ----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TWinControl) {
  p.Declare("BevelEdges", &TWinControl::GetBevelEdges, &TWinControl::SetBevelEdges)
      .Default(TBevelEdges{beLeft, beTop, beRight, beBottom});
  p.Declare("BevelInner", &TWinControl::GetBevelInner, &TWinControl::SetBevelInner).Default(bvRaised);
  p.Declare("BevelKind", &TWinControl::GetBevelKind, &TWinControl::SetBevelKind).Default(bkNone);
  p.Declare("BevelOuter", &TWinControl::GetBevelOuter, &TWinControl::SetBevelOuter).Default(bvLowered);
  p.Declare("BevelWidth", &TWinControl::GetBevelWidth, &TWinControl::SetBevelWidth).Default(1);
  p.Declare("BorderWidth", &TWinControl::GetBorderWidth, &TWinControl::SetBorderWidth).Default(0);
  p.Declare("Brush", &TWinControl::GetBrush);
  p.Declare("Ctl3D", &TWinControl::GetCtl3D, &TWinControl::SetCtl3D)
      .Stored(&TWinControl::IsCtl3DStored);
  p.Declare("DoubleBuffered", &TWinControl::GetDoubleBuffered, &TWinControl::SetDoubleBuffered)
      .Default(false);
  p.Declare("ParentCtl3D", &TWinControl::GetParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
  p.Declare("TabOrder", &TWinControl::GetTabOrder, &TWinControl::SetTabOrder).Default(-1);
  p.Declare("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop).Default(false);
  p.Declare("OnEnter", &TWinControl::OnEnter);
  p.Declare("OnExit", &TWinControl::OnExit);
  p.Declare("OnKeyDown", &TWinControl::OnKeyDown);
  p.Declare("OnKeyPress", &TWinControl::OnKeyPress);
  p.Declare("OnKeyUp", &TWinControl::OnKeyUp);
}

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, nullptr) {}

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget)
    : TControl(AOwner, widget), ownPaint_(widget == nullptr), brush_(std::make_unique<TBrush>()) {
  brush_->SetColor(GetColor());
  brush_->OnChange = [this](TObject*) {
    UpdateOpacity();
    Invalidate();
  };
  if (ownPaint_) Widget()->setFocusPolicy(Qt::NoFocus);
  UpdateOpacity();
}

// A stock widget's window is erased with its background first, as every window is: the widget
// may leave parts unpainted (rounded corners, a style sheet's margin) and its parent is not
// painted under it.
void TWinControl::EraseBackground() {
  if (ownPaint_) return;
  QWidget* w = Widget();
  QPainter p(w);
  p.fillRect(w->rect(), w->palette().brush(w->backgroundRole()));
}

// A stock widget paints its whole area; an own-paint container does so only with a brush that is
// not clear.
bool TWinControl::PaintsWholeArea() const { return !ownPaint_ || brush_->GetStyle() != bsClear; }

// A window that covers its whole area spares the toolkit painting what lies under it each time
// it changes: an edit's new text repaints the edit alone, not the tab control and the form.
void TWinControl::UpdateOpacity() { Widget()->setAttribute(Qt::WA_OpaquePaintEvent, PaintsWholeArea()); }

TWinControl::~TWinControl() {
  BeginDestroy();
  // Every child is marked first, so while the children are deleted one by one none counts as alive
  // and RemoveControl skips focus and realign work for it. Deleting a child normally takes it out
  // of controls_ through its own destructor; if it is still last, it is popped here so the loop
  // ends.
  for (TControl* c : controls_) c->BeginDestroy();
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    c->BeforeDestruction();
    delete c;
    if (!controls_.empty() && controls_.back() == c) controls_.pop_back();
  }
}

TControl* TWinControl::GetControl(int index) const {
  // An out-of-range index throws EListError carrying the index.
  if (index < 0 || index >= GetControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  // A control joins the end of controls_, and a windowed one also the end of tabList_. The
  // inherited font, color, hint and Ctl3D settings apply after the widget is reparented. Handles
  // are created when this parent already has one and is showing.
  if (!control || control->parent_ == this) return;
  if (control->parent_) control->parent_->RemoveControl(control);
  control->parent_ = this;
  controls_.push_back(control);
  auto* wc = dynamic_cast<TWinControl*>(control);
  if (wc) tabList_.push_back(wc);
  control->widget_->setParent(Widget());
  control->ApplyBounds();
  control->UpdateWidgetVisibility();
  if (control->parentFont_) control->ParentFontChanged();
  if (control->parentColor_) control->ParentColorChanged();
  if (control->parentShowHint_) control->ParentShowHintChanged();
  if (wc && wc->parentCtl3D_) wc->ParentCtl3DChanged();
  control->UpdateAnchorRules();
  if (control->align_ != alNone) Realign();
  if (wc && wc->GetVisible() && handleAllocated_ && Showing()) {
    wc->HandleNeeded();
    wc->CreateHandlesForShowing();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  if (!control || control->parent_ != this) return;
  // When this parent is being destroyed, its contents have already been forgotten by focus
  // tracking.
  if (!destroying_) FocusTracker::Forget(control);
  vcl::detail::EraseLast(controls_, control);
  vcl::detail::EraseLast(tabList_, control);
  control->parent_ = nullptr;
  // A widget that is about to be deleted is not moved out of its parent: Qt would walk the
  // window's whole focus chain for each one. Deleting it takes it out of its parent widget.
  if (control->widget_ && !destroying_) {
    control->widget_->hide();
    if (!control->destroying_) control->widget_->setParent(nullptr);
  }
  if (control->align_ != alNone && !destroying_) Realign();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // The control itself counts as contained.
  for (const TControl* c = control; c; c = c->parent_)
    if (c == this) return true;
  return false;
}

TControl* TWinControl::FindChildControl(std::string_view name) const {
  // Only direct children are searched, by name, with SameIdent comparing them.
  for (TControl* c : controls_)
    if (vcl::SameIdent(c->GetName(), name)) return c;
  return nullptr;
}

int TWinControl::GetClientWidth() const {
  // Example: Width 100 with a flat bevel on every edge and BorderWidth 4 gives 100 − 1 − 1 − 8 =
  // 90. The result never goes below 0.
  TRect b = BevelInsets();
  return std::max(0, GetWidth() - b.Left - b.Right - 2 * borderWidth_);
}

int TWinControl::GetClientHeight() const {
  TRect b = BevelInsets();
  return std::max(0, GetHeight() - b.Top - b.Bottom - 2 * borderWidth_);
}

TPoint TWinControl::ClientOffset() const {
  TRect b = BevelInsets();
  return {b.Left + borderWidth_, b.Top + borderWidth_};
}

void TWinControl::SetBorderWidth(int v) {
  v = std::max(0, v);
  if (borderWidth_ == v) return;
  borderWidth_ = v;
  ClientAreaChanged();
}

void TWinControl::ClientAreaChanged() {
  for (TControl* c : controls_) c->ApplyBounds();
  ChildrenResized();
  Invalidate();
}

int TWinControl::GetTabOrder() const {
  // The control's position in its parent's tabList_, or -1 with no parent.
  TWinControl* p = GetParent();
  if (!p) return -1;
  auto it = std::find(p->tabList_.begin(), p->tabList_.end(), this);
  return it == p->tabList_.end() ? -1 : static_cast<int>(it - p->tabList_.begin());
}

void TWinControl::SetTabOrder(int v) {
  // While loading, the value is kept for FixupTabList, since siblings may not have arrived yet. An
  // out-of-range value moves the control to the end. Example: [A, B, C] and C.SetTabOrder(0) give
  // [C, A, B]; A.SetTabOrder(7) gives [B, C, A].
  if (IsLoading()) {
    pendingTabOrder_ = v;
    return;
  }
  TWinControl* p = GetParent();
  if (!p) return;
  auto& list = p->tabList_;
  int count = static_cast<int>(list.size());
  int cur = GetTabOrder();
  if (v < 0 || v >= count) v = count - 1;
  if (cur == v || cur < 0) return;
  list.erase(list.begin() + cur);
  list.insert(list.begin() + v, this);
}

void TWinControl::FixupTabList() {
  // Example: A wanting 2, B wanting 2 and C wanting nothing give placed[2] = A and rest = [B, C].
  // The empty slots 0 and 1 take B and C, giving [B, C, A]. Each control lands in exactly one
  // slot, so rest always has as many controls as there are empty slots.
  int count = static_cast<int>(tabList_.size());
  std::vector<TWinControl*> placed(static_cast<std::size_t>(count), nullptr);
  std::vector<TWinControl*> rest;
  for (TWinControl* c : tabList_) {
    int want = c->pendingTabOrder_;
    c->pendingTabOrder_ = -1;
    if (want >= 0 && want < count && !placed[static_cast<std::size_t>(want)])
      placed[static_cast<std::size_t>(want)] = c;
    else
      rest.push_back(c);
  }
  std::size_t r = 0;
  for (auto& slot : placed)
    if (!slot) slot = rest[r++];
  tabList_ = placed;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  // Depth first: each control comes right before its own windowed descendants.
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  // Searches the whole subtree in tab order, wrapping at both ends. With no current control, the
  // search starts at the last entry going forward, so list[0] is tried first. After n steps it
  // comes back to current, which is returned if it is the only control that qualifies.
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[static_cast<std::size_t>(i)] == current) start = i;
  if (start < 0) start = goForward ? n - 1 : 0;
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = goForward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    if (c == current && step + 1 < n) continue;
    if ((!checkTabStop || c->tabStop_) && (!checkParent || c->GetParent() == this) && c->CanFocus())
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // Without a TabStop check, only direct children of this control are candidates; arrow keys use
  // this.
  TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop);
  if (next) next->SetFocus();
}

void TWinControl::SelectFirst() {
  // A TabStop control is preferred, and any focusable one is taken if none has TabStop.
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  if (!first) first = FindNextControl(nullptr, true, false, false);
  if (first) first->SetFocus();
}

bool TWinControl::CanFocus() const {
  // Checks only Visible and Enabled up the chain. SetFocus also needs the top window to be shown.
  for (const TControl* c = this; c; c = c->GetParent())
    if (!c->GetVisible() || !c->GetEnabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  // The top window is activated when it is not active yet, because Qt gives the keyboard focus
  // only in the active window.
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  QWidget* top = Widget()->window();
  if (!top->isVisible()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  HandleNeeded();
  if (!top->isActiveWindow()) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
  }
  Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget()->hasFocus(); }

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

bool TWinControl::DialogKey(WORD Key, TShiftState Shift) {
  // Windowed children are offered the key in list order until one takes it. A copy is walked
  // because a handler may change the children.
  for (TControl* c : std::vector<TControl*>(controls_)) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w && IsAlive(w) && w->DialogKey(Key, Shift)) return true;
  }
  return false;
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = GetText();
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (GetVisible()) Params.Style |= WS_VISIBLE;
  if (!GetEnabled()) Params.Style |= WS_DISABLED;
  if (tabStop_) Params.Style |= WS_TABSTOP;
  Params.X = GetLeft();
  Params.Y = GetTop();
  Params.Width = GetWidth();
  Params.Height = GetHeight();
  Params.WndParent = GetParent();
  Params.WinClassName = ClassName();
}

// No native window is made here: CreateWnd only builds the parameters and marks the handle as
// allocated.
void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  handleAllocated_ = true;
}

void TWinControl::DestroyWnd() { handleAllocated_ = false; }

void TWinControl::HandleNeeded() {
  // Parents come first. The check is repeated because creating the parent's handle may already
  // have created this one.
  if (handleAllocated_) return;
  if (GetParent()) GetParent()->HandleNeeded();
  if (!handleAllocated_) CreateWnd();
}

void TWinControl::RecreateWnd() {
  if (!handleAllocated_) return;
  DestroyWnd();
  CreateWnd();
}

void TWinControl::CreateHandlesForShowing() {
  // Windowed, visible, live children get handles in turn, walking down the tree over a copy of the
  // list.
  for (TControl* c : std::vector<TControl*>(controls_)) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (!w || !w->GetVisible() || !IsAlive(w)) continue;
    w->HandleNeeded();
    w->CreateHandlesForShowing();
  }
}

void TWinControl::SetCtl3D(bool v) {
  // While ParentCtl3D is on, setting Ctl3D always applies it and turns ParentCtl3D off, as
  // SetColor does for color.
  if (ctl3D_ == v && !parentCtl3D_) return;
  ctl3D_ = v;
  parentCtl3D_ = false;
  Ctl3DChanged();
}

void TWinControl::SetParentCtl3D(bool v) {
  if (parentCtl3D_ == v) return;
  parentCtl3D_ = v;
  if (v) ParentCtl3DChanged();
}

void TWinControl::ParentCtl3DChanged() {
  if (!parentCtl3D_ || !GetParent()) return;
  ctl3D_ = GetParent()->GetCtl3D();
  Ctl3DChanged();
}

void TWinControl::Ctl3DChanged() {
  Invalidate();
  // A null function makes BroadcastParentChange run ParentCtl3DChanged on windowed children.
  BroadcastParentChange(nullptr);
}

void TWinControl::BroadcastParentChange(void (TControl::*fn)()) {
  // A copy is walked and freed children are skipped, because each call can run handlers that
  // change the children.
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (!IsAlive(c)) continue;
    if (fn) {
      (c->*fn)();
    } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
      w->ParentCtl3DChanged();
    }
  }
}

void TWinControl::ColorChanged() {
  // The brush follows the color first, then children with ParentColor take it on.
  brush_->SetColor(GetColor());
  TControl::ColorChanged();
  BroadcastParentChange(&TControl::ParentColorChanged);
}

void TWinControl::ParentColorChanged() {
  if (!GetParentColor() || !GetParent()) return;
  TControl::ParentColorChanged();
}

void TWinControl::ParentFontChanged() { TControl::ParentFontChanged(); }

void TWinControl::ParentShowHintChanged() {
  TControl::ParentShowHintChanged();
  BroadcastParentChange(&TControl::ParentShowHintChanged);
}

void TWinControl::SetBevelInner(TBevelCut v) { bevelInner_ = v; BevelChanged(); }
void TWinControl::SetBevelOuter(TBevelCut v) { bevelOuter_ = v; BevelChanged(); }
void TWinControl::SetBevelKind(TBevelKind v) { bevelKind_ = v; BevelChanged(); }
// The width is at least 1.
void TWinControl::SetBevelWidth(int v) { bevelWidth_ = std::max(1, v); BevelChanged(); }
void TWinControl::SetBevelEdges(TBevelEdges v) { bevelEdges_ = v; BevelChanged(); }

// The bevel kind's ring moves the client area; the cuts may also narrow the area aligned
// children fill (a panel's AdjustClientRect).
void TWinControl::BevelChanged() {
  UpdateWidgetStyle();
  ClientAreaChanged();
}

TRect TWinControl::BevelInsets() const {
  // bkFlat is one pixel. Other kinds add bevelWidth for each cut that is not bvNone. Example:
  // outer lowered, inner raised and width 2 give 4 on every edge listed in BevelEdges, and 0 on
  // the rest.
  int size = 0;
  if (bevelKind_ == bkFlat)
    size = 1;
  else if (bevelKind_ != bkNone)
    size = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
  auto edge = [&](TBevelEdge e) { return bevelEdges_.Contains(e) ? size : 0; };
  return TRect{edge(beLeft), edge(beTop), edge(beRight), edge(beBottom)};
}

bool TWinControl::HasNonClientArea() const { return BevelInsets() != TRect{}; }

void TWinControl::PaintNonClient(QPainter& painter) {
  TRect b = BevelInsets();
  // Example: a flat bevel on the top edge alone gives size 1 and r = {-1, 0, Width + 1, Height +
  // 1}. Only the top line of the frame falls inside the control, and it spans the full width.
  int size = std::max({b.Left, b.Top, b.Right, b.Bottom});
  // Edges without a bevel lie outside the control, so that the others run on to its corners.
  TRect r{b.Left ? 0 : -size, b.Top ? 0 : -size, GetWidth() + (b.Right ? 0 : size),
          GetHeight() + (b.Bottom ? 0 : size)};
  TCanvas* canvas = PaintCanvas();
  canvas->BeginPaint(&painter);
  if (bevelKind_ == bkFlat) {
    Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
  } else {
    DrawBevelCut(canvas, r, bevelOuter_, bevelWidth_);
    DrawBevelCut(canvas, r, bevelInner_, bevelWidth_);
  }
  canvas->EndPaint();
}

void TWinControl::SetWidgetStyle(const std::string& declarations) {
  // The declarations are kept so that UpdateWidgetStyle can combine them with the bevel margin
  // whenever either changes.
  widgetStyle_ = declarations;
  UpdateWidgetStyle();
}

// A stock control's widget is inset by its own means or by a style sheet margin, which most
// widgets' styles honour (the frame, the text, a combo box's button and a scroll area's viewport
// all move inside).
void TWinControl::UpdateWidgetStyle() {
  if (ownPaint_) return;  // a container the layer paints: its client area is placed by ClientOffset
  QWidget* w = Widget();
  QString rules = vcl::ToQString(widgetStyle_);
  TRect b = BevelInsets();
  // When InsetWidget does not place the inset itself, a style-sheet margin of the bevel sizes does
  // so.
  if (!InsetWidget(b) && b != TRect{})
    rules += QStringLiteral(" margin: %1px %2px %3px %4px;").arg(b.Top).arg(b.Right).arg(b.Bottom).arg(b.Left);
  QString sheet;
  if (!rules.isEmpty()) {
    // The rules are the widget's alone, not those of its inner widgets or of controls on it.
    if (w->objectName().isEmpty())
      w->setObjectName(QStringLiteral("kavcl%1").arg(reinterpret_cast<quintptr>(w), 0, 16));
    sheet = QStringLiteral("#%1 { %2 }").arg(w->objectName(), rules);
  }
  // An unchanged sheet is not set again, since setting one makes Qt restyle the widget.
  if (w->styleSheet() == sheet) return;
  w->setStyleSheet(sheet);
}

void TWinControl::VisibleChanged() {
  TControl::VisibleChanged();
  // A control shown inside a parent that already has a handle gets its own handle, and handles for
  // its visible windowed children.
  if (GetVisible() && GetParent() && GetParent()->HandleAllocated() && Showing()) {
    HandleNeeded();
    CreateHandlesForShowing();
  }
}

void TWinControl::EnabledChanged() { TControl::EnabledChanged(); }

void TWinControl::UpdateWidgetVisibility() { TControl::UpdateWidgetVisibility(); }

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Children are anchored and realigned only when the client size changes; a move alone leaves
  // them be.
  int oldCW = GetClientWidth(), oldCH = GetClientHeight();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (GetClientWidth() != oldCW || GetClientHeight() != oldCH) ChildrenResized();
}

void TWinControl::ChildrenResized() {
  if (destroying_) return;
  // aligning_ is raised so that each anchored child's SetBounds does not realign mid-loop. A
  // single Realign runs at the end.
  ++aligning_;
  int w = GetClientWidth(), h = GetClientHeight();
  for (TControl* c : std::vector<TControl*>(controls_))
    if (IsAlive(c)) c->ApplyAnchorRules(w, h);
  --aligning_;
  Realign();
}

void TWinControl::EnableAlign() {
  // The counter lets calls nest; the realign runs only when the last disabling call is undone.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

// Children are aligned once they have all arrived, by the positions the file gives them: aligning
// each as it arrives would move it before its siblings are there to be ordered against.
void TWinControl::ReadState(const std::function<void()>& read) {
  DisableAlign();
  try {
    read();
  } catch (...) {
    // On an exception the counter is lowered without realigning, and the exception is rethrown.
    --alignDisabled_;
    throw;
  }
  EnableAlign();
}

void TWinControl::Realign() {
  // AdjustClientRect lets a subclass narrow the area that aligned children fill.
  if (alignDisabled_ > 0 || aligning_ > 0 || destroying_) return;
  TRect rect = GetClientRect();
  AdjustClientRect(rect);
  ++aligning_;
  AlignControls(nullptr, rect);
  --aligning_;
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  // Kinds are placed in the order top, bottom, left, right, client, each taking its strip from
  // what remains. Within a kind, children are sorted by their present position, so they keep their
  // order; alBottom and alRight use negated far edges, so the child nearest that edge goes first.
  // Example: a client area of 200×100 with alTop height 20, alLeft width 30 and alClient gives the
  // top strip 0..20, the left strip x 0..30 and y 20..100, and the client area x 30..200 and y
  // 20..100.
  auto place = [&](TAlign kind) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->align_ == kind && c->GetVisible()) list.push_back(c);
    auto key = [kind](const TControl* c) {
      switch (kind) {
        case alTop: return c->top_;
        case alBottom: return -(c->top_ + c->height_);
        case alLeft: return c->left_;
        case alRight: return -(c->left_ + c->width_);
        default: return 0;
      }
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
    for (TControl* c : list) {
      int l = rect.Left, t = rect.Top, w = rect.Width(), h = rect.Height();
      switch (kind) {
        case alTop: h = c->height_; break;
        case alBottom: h = c->height_; t = rect.Bottom - h; break;
        case alLeft: w = c->width_; break;
        case alRight: w = c->width_; l = rect.Right - w; break;
        default: break;
      }
      c->SetControlStateFlag(csAligning, true);
      c->SetBounds(l, t, std::max(0, w), std::max(0, h));
      c->SetControlStateFlag(csAligning, false);
      switch (kind) {
        // The size after SetBounds is reserved, so a child that constraints resized takes its real
        // size.
        case alTop: rect.Top += c->height_; break;
        case alBottom: rect.Bottom -= c->height_; break;
        case alLeft: rect.Left += c->width_; break;
        case alRight: rect.Right -= c->width_; break;
        default: break;
      }
    }
  };
  place(alTop);
  place(alBottom);
  place(alLeft);
  place(alRight);
  place(alClient);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Pending tab orders read from the file are put in place first, then the children are aligned
  // once.
  FixupTabList();
  Realign();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Children owned by root are passed on. When root is this control, the components it owns are
  // added as well.
  for (TControl* c : std::vector<TControl*>(controls_))
    if (c->GetOwner() == root) proc(c);
  if (root == this) TComponent::GetChildren(proc, root);
}

void TWinControl::DeliverToWidget(QKeyEvent* event) {
  // When the focus sits in an inner widget of this control, such as a combo box's line edit, that
  // widget gets the key.
  QWidget* target = Widget();
  QWidget* fw = QApplication::focusWidget();
  if (fw && Widget()->isAncestorOf(fw) && vcl::ControlOf(fw) == this) target = fw;
  vcl::detail::Deliver(target, event);
}

namespace {

// The dialog-key mask of a key (what a control must want to get it before the form).
int DialogMaskOf(WORD key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

}  // namespace

bool TWinControl::HandleKeyPressEvent(QKeyEvent* event) {
  // The event is always eaten, returning true, and reaches the widget only through
  // DeliverToWidget, so the control's handlers can change or stop it.
  WORD vk = vcl::VirtualKeyOf(event->key(), event->modifiers());
  TShiftState shift = vcl::ShiftStateOf(event->modifiers());
  TCustomForm* form = GetParentForm(this);
  TWinControl* root = FocusTracker::TopOf(this);

  // 1. Dialog keys the control does not want go to its window first.
  int mask = DialogMaskOf(vk);
  // Tab without Ctrl moves the focus over the whole window. Arrow keys move it among the parent's
  // direct children. Example: an edit whose dialog code lacks DLGC_WANTARROWS passes Down to the
  // next sibling. Keys held with Alt skip this step.
  if (mask && !(GetDialogCode() & mask) && !shift.Contains(ssAlt)) {
    if (vk == VK_TAB && !shift.Contains(ssCtrl)) {
      root->SelectNext(this, !shift.Contains(ssShift), true);
      return true;
    }
    if (mask == DLGC_WANTARROWS) {
      if (GetParent()) GetParent()->SelectNext(this, vk == VK_RIGHT || vk == VK_DOWN, false);
      return true;
    }
    if (root->DialogKey(vk, shift)) return true;
    if (!IsAlive(this)) return true;
  }

  // 2. KeyDown, the form's first when it previews keys.
  WORD key = vk;
  if (vk) {
    // With KeyPreview on, the form sees the key first and may set it to 0 so that the control
    // never gets it.
    if (form && form != this && form->GetKeyPreview()) static_cast<TWinControl*>(form)->KeyDown(key, shift);
    if (!IsAlive(this)) return true;
    if (key) KeyDown(key, shift);
    if (!IsAlive(this)) return true;
  }

  // 3. KeyPress for a typed character, whatever KeyDown did.
  char ch = 0;
  if (vcl::CharOfKeyEvent(event, ch)) {
    char c = ch;
    if (form && form != this && form->GetKeyPreview()) static_cast<TWinControl*>(form)->KeyPress(c);
    if (!IsAlive(this)) return true;
    if (c) KeyPress(c);
    if (!IsAlive(this)) return true;
    // A character set to 0 or refused by AcceptChar is dropped. A changed character is delivered
    // as a new key event carrying it.
    if (c == 0 || !AcceptChar(c)) return true;
    if (c != ch) {
      int qtKey;
      Qt::KeyboardModifiers mods;
      vcl::KeyOfChar(c, qtKey, mods);
      QKeyEvent replaced(QEvent::KeyPress, qtKey, mods, QString(vcl::ToQChar(c)));
      DeliverToWidget(&replaced);
      return true;
    }
    DeliverToWidget(event);
    return true;
  }

  // 4. The widget's own handling of the key.
  if (vk && key == 0) return true;
  if (vk && key != vk) {
    bool keypad = false;
    int qtKey = vcl::QtKeyOf(key, &keypad);
    Qt::KeyboardModifiers mods = event->modifiers();
    if (keypad) mods |= Qt::KeypadModifier;
    QKeyEvent replaced(QEvent::KeyPress, qtKey, mods);
    DeliverToWidget(&replaced);
    return true;
  }
  DeliverToWidget(event);
  return true;
}

bool TWinControl::HandleKeyReleaseEvent(QKeyEvent* event) {
  // The same as a press: the form previews first, and a key set to 0 is not delivered.
  WORD vk = vcl::VirtualKeyOf(event->key(), event->modifiers());
  TShiftState shift = vcl::ShiftStateOf(event->modifiers());
  TCustomForm* form = GetParentForm(this);
  WORD key = vk;
  if (vk) {
    if (form && form != this && form->GetKeyPreview()) static_cast<TWinControl*>(form)->KeyUp(key, shift);
    if (!IsAlive(this)) return true;
    if (key) KeyUp(key, shift);
    if (!IsAlive(this)) return true;
    if (key == 0) return true;
  }
  DeliverToWidget(event);
  return true;
}

bool TWinControl::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return HandleKeyPressEvent(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return HandleKeyReleaseEvent(static_cast<QKeyEvent*>(event));
    case QEvent::Paint:
      // An own-paint container fills itself with its brush and eats the paint. A stock widget
      // returns false and paints itself.
      if (ownPaint_) {
        if (brush_->GetStyle() != bsClear) {
          QPainter p(Widget());
          p.fillRect(Widget()->rect(), vcl::ToQColor(brush_->GetColor()));
        }
        return true;
      }
      return false;
    default:
      return TControl::WidgetEvent(event);
  }
}

// --- TGraphicControl and TCustomControl -------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TGraphicControl) {}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {
  // A windowless control never takes the keyboard focus.
  Widget()->setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::SetParent(TWinControl* parent) {
  TControl::SetParent(parent);
  if (!parent) return;
  // Windowless controls lie below their windowed siblings.
  for (int i = 0; i < parent->GetControlCount(); ++i) {
    TControl* c = parent->GetControl(i);
    if (c != this && dynamic_cast<TWinControl*>(c)) {
      Widget()->stackUnder(c->Widget());
      break;
    }
  }
}

bool TGraphicControl::WidgetEvent(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // All painting goes through the control's Paint, and the widget does not paint at all.
    QPainter painter(Widget());
    PaintThroughCanvas(painter);
    return true;
  }
  return TControl::WidgetEvent(event);
}

VCL_IMPLEMENT_CLASS(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

bool TCustomControl::WidgetEvent(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    QPainter painter(Widget());
    // The brush fills the whole widget, border included, before Paint runs.
    if (GetBrush()->GetStyle() != bsClear)
      painter.fillRect(Widget()->rect(), vcl::ToQColor(GetBrush()->GetColor()));
    // Paint draws in client coordinates, inside the border.
    TPoint off = ClientOffset();
    painter.translate(off.X, off.Y);
    painter.setClipRect(0, 0, GetClientWidth(), GetClientHeight(), Qt::IntersectClip);
    PaintThroughCanvas(painter);
    return true;
  }
  return TWinControl::WidgetEvent(event);
}

TCustomForm* GetParentForm(const TControl* control) {
  // The top of the parent chain, or nullptr when that top is not a form.
  if (!control) return nullptr;
  const TControl* c = control;
  while (c->GetParent()) c = c->GetParent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void DrawBevelCut(TCanvas* Canvas, TRect& Rect, TBevelCut Cut, int Width) {
  // Raised and lowered cuts swap the highlight and shadow colors; bvNone draws nothing.
  if (Cut == bvNone) return;
  bool raised = Cut == bvRaised;
  Frame3D(Canvas, Rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight,
          Width);
}

// Matches DrawWindowFrame: with Ctl3D it draws two one-pixel frames, without it one.
int WindowFrameWidth(bool Ctl3D) { return Ctl3D ? 2 : 1; }

void DrawWindowFrame(TCanvas* Canvas, TRect& Rect, bool Ctl3D) {
  if (Ctl3D) {
    Frame3D(Canvas, Rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(Canvas, Rect, cl3DDkShadow, cl3DLight, 1);
  } else {
    Frame3D(Canvas, Rect, clWindowFrame, clWindowFrame, 1);
  }
}

std::string StripHotkey(const std::string& text) {
  // A '&' is dropped and the character after it kept as it is, so "&Save" gives "Save" and "A&&B"
  // gives "A&B". A '&' at the very end is dropped.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (++i == text.size()) break;
    }
    out += text[i];
  }
  return out;
}
