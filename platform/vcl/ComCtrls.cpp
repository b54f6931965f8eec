/*
 * Implements two self-painted controls. A tab control measures its captions, packs them into rows,
 * caches that layout per client width, paints the tabs and the display area's frame, and places
 * aligned children inside that frame. An up-down control steps a clamped Position with two arrow
 * buttons and writes it as text into an associated control; it reads typed text back before each
 * step, repeats while a button is held, and takes over Up and Down keys in the associate. Both
 * controls keep streamed values aside while loading and settle them in Loaded.
 */
#include "platform/vcl/ComCtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/QtSupport.h"
#include "platform/vcl/SysUtils.h"

namespace {

// Room left and right of the tab rows; the selected tab grows into it.
constexpr int kTabMargin = 2;
// The display area's frame, inside which aligned children go.
constexpr int kDisplayFrame = 4;

}  // namespace

// --- TCustomTabControl -----------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCustomTabControl) {
  p.Declare("MultiLine", &TCustomTabControl::GetMultiLine, &TCustomTabControl::SetMultiLine)
      .Default(false);
  p.Declare("TabHeight", &TCustomTabControl::GetTabHeight, &TCustomTabControl::SetTabHeight)
      .Default(0);
  p.Declare("Tabs", &TCustomTabControl::GetTabs, &TCustomTabControl::SetTabs);
  p.Declare("TabIndex", &TCustomTabControl::GetTabIndex, &TCustomTabControl::SetTabIndex)
      .Default(-1);
  p.Declare("TabWidth", &TCustomTabControl::GetTabWidth, &TCustomTabControl::SetTabWidth)
      .Default(0);
  p.Declare("OnChange", &TCustomTabControl::OnChange);
  p.Declare("OnChanging", &TCustomTabControl::OnChanging);
  // The redeclared defaults match what the constructor sets.
  p.Redeclare("TabStop").Default(true);
  p.Redeclare("Color").Default(clBtnFace);
  p.Redeclare("ParentColor").Default(false);
}

TCustomTabControl::TCustomTabControl(TComponent* AOwner)
    : TCustomControl(AOwner), tabs_(std::make_unique<TStringList>()) {
  SetControlStyle(GetControlStyle() << csAcceptsControls);
  // Every edit of the tab strings passes through TabsChanged, so the index and the cached layout
  // follow the list.
  tabs_->OnChange = [this](TObject*) { TabsChanged(); };
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetColor(clBtnFace);
  SetBounds(GetLeft(), GetTop(), 289, 193);
}

TCustomTabControl::~TCustomTabControl() { BeginDestroy(); }

TStrings* TCustomTabControl::GetTabs() const { return tabs_.get(); }

void TCustomTabControl::SetTabs(const TStrings* v) { tabs_->Assign(v); }

// Keeps tabIndex_ within -1..count-1, and selects tab 0 only when tabs arrive in a list that was
// empty (tabCount_ holds the previous count). With 3 tabs and index 2, deleting one gives index 1.
// Index -1 set on a non-empty list stays -1.
void TCustomTabControl::TabsChanged() {
  int count = tabs_->GetCount();
  if (count == 0)
    tabIndex_ = -1;
  else if (tabIndex_ >= count)
    tabIndex_ = count - 1;
  else if (tabIndex_ < 0 && tabCount_ == 0)
    tabIndex_ = 0;
  tabCount_ = count;
  LayoutChanged();
}

// While loading, the value is parked in pendingIndex_ because the tabs may not be streamed yet; -2
// means nothing is parked. Outside loading, out-of-range or unchanged values are ignored, and
// neither OnChanging nor OnChange fires.
void TCustomTabControl::SetTabIndex(int v) {
  if (IsLoading()) {
    pendingIndex_ = v;
    return;
  }
  if (v < -1 || v >= tabs_->GetCount() || v == tabIndex_) return;
  tabIndex_ = v;
  LayoutChanged();
}

// Applies the parked index only if it fits the tabs loaded by now; otherwise the index TabsChanged
// chose stays.
void TCustomTabControl::Loaded() {
  TCustomControl::Loaded();
  if (pendingIndex_ != -2) {
    int v = pendingIndex_;
    pendingIndex_ = -2;
    if (v >= -1 && v < tabs_->GetCount()) tabIndex_ = v;
  }
  LayoutChanged();
}

void TCustomTabControl::SetMultiLine(bool v) {
  multiLine_ = v;
  LayoutChanged();
}

// Zero means the height is measured from the font in ComputeLayout.
void TCustomTabControl::SetTabHeight(int v) {
  tabHeight_ = std::max(0, v);
  LayoutChanged();
}

// Zero means each tab is as wide as its caption plus padding.
void TCustomTabControl::SetTabWidth(int v) {
  tabWidth_ = std::max(0, v);
  LayoutChanged();
}

// Dropping the cache forces ComputeLayout on the next CurrentLayout. Realign is needed because the
// display area, and so the children's room, starts below the tab rows.
void TCustomTabControl::LayoutChanged() {
  layout_.reset();
  Realign();
  Invalidate();
}

// layout_ is rebuilt lazily, both after LayoutChanged and whenever the client width differs from
// the width it was computed for.
const TCustomTabControl::Layout& TCustomTabControl::CurrentLayout() const {
  if (!layout_ || layout_->width != GetClientWidth()) layout_ = ComputeLayout();
  return *layout_;
}

// Repainting is enough here; a new width rebuilds the rows on the next CurrentLayout.
void TCustomTabControl::Resize() {
  TCustomControl::Resize();
  Invalidate();
}

void TCustomTabControl::FontChanged() {
  TCustomControl::FontChanged();
  LayoutChanged();
}

// The focus rectangle around the selected caption depends on focus, so entering and leaving
// repaint.
void TCustomTabControl::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TCustomTabControl::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

// Tab height is the text height plus 6, tab width the caption width plus 12, unless TabHeight or
// TabWidth override them. Rows are filled greedily only when MultiLine; otherwise every tab stays
// in one row even if it overflows.
TCustomTabControl::Layout TCustomTabControl::ComputeLayout() const {
  Layout layout;
  layout.width = GetClientWidth();
  int count = tabs_->GetCount();
  if (count == 0) return layout;
  TCanvas measure;
  measure.SetFont(GetFont());
  int height = tabHeight_ > 0 ? tabHeight_ : measure.TextHeight("Ag") + 6;
  std::vector<int> widths;
  for (int i = 0; i < count; ++i)
    widths.push_back(tabWidth_ > 0 ? tabWidth_ : measure.TextWidth(StripHotkey(tabs_->Get(i))) + 12);
  // At least 1, so a very narrow control still gets a layout.
  int room = std::max(1, GetClientWidth() - 2 * kTabMargin);
  std::vector<std::vector<int>> rows(1);
  int used = 0;
  for (int i = 0; i < count; ++i) {
    // A new row starts only after the current one holds a tab, so a tab wider than the room still
    // gets a row of its own. With room 100 and widths 40, 40, 40 the rows are {0,1} and {2}.
    if (multiLine_ && !rows.back().empty() && used + widths[static_cast<std::size_t>(i)] > room) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(i);
    used += widths[static_cast<std::size_t>(i)];
  }
  // The row of the selected tab lies next to the display area.
  std::size_t selectedRow = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (std::find(rows[r].begin(), rows[r].end(), tabIndex_) != rows[r].end()) selectedRow = r;
  // Makes the row after the selected one first, so the selected row ends up last, next to the
  // display area. With rows {0,1},{2} and tab 0 selected, the order becomes {2},{0,1}.
  std::rotate(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(selectedRow + 1), rows.end());
  layout.tabs.resize(static_cast<std::size_t>(count));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int total = 0;
    for (int i : rows[r]) total += widths[static_cast<std::size_t>(i)];
    // Several rows fill the whole width.
    int extra = rows.size() > 1 ? std::max(0, room - total) : 0;
    int n = static_cast<int>(rows[r].size());
    int x = kTabMargin;
    int y = kTabMargin + static_cast<int>(r) * height;
    for (int k = 0; k < n; ++k) {
      int i = rows[r][static_cast<std::size_t>(k)];
      // The remainder goes one pixel each to the first tabs: extra 7 over 3 tabs adds 3, 2, 2.
      int w = widths[static_cast<std::size_t>(i)] + extra / n + (k < extra % n ? 1 : 0);
      layout.tabs[static_cast<std::size_t>(i)] = Bounds(x, y, w, height);
      x += w;
    }
  }
  layout.rows = static_cast<int>(rows.size());
  // bottom is where the display area begins, just below the last (selected) row.
  layout.bottom = kTabMargin + layout.rows * height;
  return layout;
}

// An index out of range yields an empty rectangle.
TRect TCustomTabControl::TabRect(int Index) const {
  const Layout& layout = CurrentLayout();
  if (Index < 0 || Index >= static_cast<int>(layout.tabs.size())) return {};
  return layout.tabs[static_cast<std::size_t>(Index)];
}

// Hit testing uses the laid-out rectangles, not the enlarged one the selected tab is painted with.
int TCustomTabControl::IndexOfTabAt(int X, int Y) const {
  const Layout& layout = CurrentLayout();
  for (std::size_t i = 0; i < layout.tabs.size(); ++i)
    if (layout.tabs[i].Contains(Point(X, Y))) return static_cast<int>(i);
  return -1;
}

int TCustomTabControl::RowCount() const { return CurrentLayout().rows; }

TRect TCustomTabControl::GetDisplayRect() const {
  return Rect(0, CurrentLayout().bottom, GetClientWidth(), GetClientHeight());
}

// Aligned children go inside the display area, inset by kDisplayFrame; the max keeps right and
// bottom from falling before left and top when the control is tiny.
void TCustomTabControl::AdjustClientRect(TRect& rect) const {
  TRect d = GetDisplayRect();
  rect = TRect{d.Left + kDisplayFrame, d.Top + kDisplayFrame, std::max(d.Left + kDisplayFrame, d.Right - kDisplayFrame),
               std::max(d.Top + kDisplayFrame, d.Bottom - kDisplayFrame)};
}

// OnChanging vetoes by clearing allow.
bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

// Only user actions come through here: invalid or unchanged indexes are dropped, OnChanging may
// veto, and OnChange fires after the new layout is in place.
void TCustomTabControl::SelectByUser(int index) {
  if (index < 0 || index >= tabs_->GetCount() || index == tabIndex_) return;
  if (!CanChange()) return;
  tabIndex_ = index;
  LayoutChanged();
  Change();
}

// A click on a tab focuses the control and selects the tab; clicks beside the tabs do neither.
void TCustomTabControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    int index = IndexOfTabAt(X, Y);
    if (index >= 0) {
      if (CanFocus() && !Focused()) SetFocus();
      SelectByUser(index);
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

// Left and Right step one tab without wrapping (SelectByUser drops -1 and count). The key is
// consumed even when nothing changes.
void TCustomTabControl::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (Key == VK_LEFT || Key == VK_RIGHT) {
    SelectByUser(tabIndex_ + (Key == VK_RIGHT ? 1 : -1));
    Key = 0;
  }
}

// Ctrl+Tab moves forward, Ctrl+Shift+Tab backward, wrapping, but only while focus is in this
// control or one of its children. Adding count-1 equals stepping back modulo count: with 3 tabs
// and tab 0, Shift gives (0+2)%3 = 2. No selection counts as tab 0.
bool TCustomTabControl::DialogKey(WORD Key, TShiftState Shift) {
  int count = tabs_->GetCount();
  if (Key == VK_TAB && Shift.Contains(ssCtrl) && count > 0) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == Widget() || Widget()->isAncestorOf(focus))) {
      int step = Shift.Contains(ssShift) ? count - 1 : 1;
      SelectByUser((std::max(tabIndex_, 0) + step) % count);
      return true;
    }
  }
  return TCustomControl::DialogKey(Key, Shift);
}

void TCustomTabControl::Paint() {
  TCanvas* canvas = GetCanvas();
  const Layout& layout = CurrentLayout();
  TBrush* brush = canvas->GetBrush();
  brush->SetColor(GetColor());
  canvas->FillRect(GetClientRect());
  // The display area is framed with two one-pixel Frame3D calls below the tab rows.
  TRect d = Rect(0, layout.bottom, GetClientWidth(), GetClientHeight());
  Frame3D(canvas, d, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(canvas, d, GetColor(), clBtnShadow, 1);
  canvas->SetFont(GetFont());
  auto drawTab = [&](int i, bool selected) {
    TRect r = layout.tabs[static_cast<std::size_t>(i)];
    // The selected tab grows by kTabMargin on three sides and one pixel down, covering the display
    // frame's top edge so tab and area join.
    if (selected) r = TRect{r.Left - kTabMargin, r.Top - kTabMargin, r.Right + kTabMargin, r.Bottom + 1};
    brush->SetColor(GetColor());
    canvas->FillRect(r);
    brush->SetColor(clBtnHighlight);
    // Left edge, top edge and one corner pixel in highlight, with two-pixel cut corners; the right
    // side gets a shadow line and an outer dark shadow line.
    canvas->FillRect(TRect{r.Left, r.Top + 2, r.Left + 1, r.Bottom});
    canvas->FillRect(TRect{r.Left + 2, r.Top, r.Right - 2, r.Top + 1});
    canvas->FillRect(TRect{r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2});
    brush->SetColor(clBtnShadow);
    canvas->FillRect(TRect{r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom});
    brush->SetColor(cl3DDkShadow);
    canvas->FillRect(TRect{r.Right - 1, r.Top + 2, r.Right, r.Bottom});
    std::string text = StripHotkey(tabs_->Get(i));
    TSize ts = canvas->TextExtent(text);
    int x = r.Left + (r.Width() - ts.cx) / 2;
    int y = r.Top + (r.Height() - ts.cy) / 2;
    // A clear brush draws the caption without filling its box.
    brush->SetStyle(bsClear);
    canvas->TextOut(x, y, text);
    if (selected && Focused())
      canvas->DrawFocusRect(TRect{x - 2, y - 1, x + ts.cx + 2, y + ts.cy + 1});
  };
  // Unselected tabs go first and the selected one last, so its enlarged rectangle paints over its
  // neighbours.
  for (int i = 0; i < static_cast<int>(layout.tabs.size()); ++i)
    if (i != tabIndex_) drawTab(i, false);
  if (tabIndex_ >= 0 && tabIndex_ < static_cast<int>(layout.tabs.size())) drawTab(tabIndex_, true);
}

VCL_IMPLEMENT_CLASS(TTabControl) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("Font");
  p.Publish("MultiLine");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("TabHeight");
  p.Publish("TabOrder");
  p.Publish("Tabs");
  p.Publish("TabIndex");
  p.Publish("TabStop");
  p.Publish("TabWidth");
  p.Publish("Visible");
  p.Publish("OnChange");
  p.Publish("OnChanging");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
  p.Publish("OnResize");
}

// --- TCustomUpDown ---------------------------------------------------------------------------------

namespace vcl::detail {

// Up and Down typed in the associated control press the arrows.
class UpDownKeys : public QObject {
 public:
  explicit UpDownKeys(TCustomUpDown* upDown) : upDown_(upDown) {}
  // Only key presses without Alt or Ctrl are taken; Up presses btNext and Down presses btPrev. The
  // press goes through vcl::Dispatch rather than running inside the filter, and returning true
  // keeps the key from the associate.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    if (ke->key() != Qt::Key_Up && ke->key() != Qt::Key_Down) return false;
    TUDBtnType button = ke->key() == Qt::Key_Up ? btNext : btPrev;
    vcl::Dispatch([this, button] { upDown_->Press(button); });
    return true;
  }

 private:
  // Points back at the up-down whose keys_ owns this filter.
  TCustomUpDown* upDown_;
};

}  // namespace vcl::detail

VCL_IMPLEMENT_CLASS(TCustomUpDown) {
  p.Declare("ArrowKeys", &TCustomUpDown::GetArrowKeys, &TCustomUpDown::SetArrowKeys).Default(true);
  p.Declare("Associate", &TCustomUpDown::GetAssociate, &TCustomUpDown::SetAssociate);
  p.Declare("Min", &TCustomUpDown::GetMin, &TCustomUpDown::SetMin).Default(0);
  p.Declare("Max", &TCustomUpDown::GetMax, &TCustomUpDown::SetMax).Default(100);
  p.Declare("Increment", &TCustomUpDown::GetIncrement, &TCustomUpDown::SetIncrement).Default(1);
  p.Declare("Orientation", &TCustomUpDown::GetOrientation, &TCustomUpDown::SetOrientation)
      .Default(udVertical);
  p.Declare("Position", &TCustomUpDown::GetPosition, &TCustomUpDown::SetPosition).Default(0);
  p.Declare("Wrap", &TCustomUpDown::GetWrap, &TCustomUpDown::SetWrap).Default(false);
  p.Declare("OnChanging", &TCustomUpDown::OnChanging);
  p.Declare("OnClick", &TCustomUpDown::OnClick);
}

TCustomUpDown::TCustomUpDown(TComponent* AOwner)
    : TCustomControl(AOwner),
      repeat_(std::make_unique<QTimer>()),
      keys_(std::make_unique<vcl::detail::UpDownKeys>(this)) {
  // Presses are reported through Click(button), not as plain clicks.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csDoubleClicks});
  SetColor(clBtnFace);
  // Timer ticks reach Repeat through vcl::Dispatch.
  QObject::connect(repeat_.get(), &QTimer::timeout, [this] { vcl::Dispatch([this] { Repeat(); }); });
  SetBounds(GetLeft(), GetTop(), 17, 25);
}

// The timer is stopped and the filter taken off the associate before members are destroyed.
TCustomUpDown::~TCustomUpDown() {
  BeginDestroy();
  repeat_->stop();
  HookAssociate(false);
}

// Re-clamps the position to the new range; SetMax does the same.
void TCustomUpDown::SetMin(int v) {
  min_ = v;
  SetPosition(position_);
}

void TCustomUpDown::SetMax(int v) {
  max_ = v;
  SetPosition(position_);
}

void TCustomUpDown::SetPosition(int v) {
  // Min may exceed Max; the range is taken between them in either order. With Min 0 and Max 10, 15
  // becomes 10. While loading, values are stored unclamped and Loaded clamps them once Min and Max
  // are read.
  if (!IsLoading()) v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (position_ == v) return;
  position_ = v;
  if (!IsLoading()) UpdateAssociate();
}

void TCustomUpDown::Loaded() {
  TCustomControl::Loaded();
  position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
  UpdateAssociate();
}

void TCustomUpDown::SetOrientation(TUDOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  Invalidate();
}

void TCustomUpDown::SetArrowKeys(bool v) {
  if (arrowKeys_ == v) return;
  // The filter is removed under the old flag and installed under the new one, since HookAssociate
  // does nothing while arrowKeys_ is false.
  HookAssociate(false);
  arrowKeys_ = v;
  HookAssociate(true);
}

void TCustomUpDown::HookAssociate(bool on) {
  if (!associate_ || !arrowKeys_) return;
  if (on)
    associate_->Widget()->installEventFilter(keys_.get());
  else
    associate_->Widget()->removeEventFilter(keys_.get());
}

void TCustomUpDown::SetAssociate(TWinControl* v) {
  if (v == associate_) return;
  // Throws EInvalidOperation for itself.
  if (v == this) throw EInvalidOperation("An up-down cannot be associated with itself");
  if (associate_) {
    HookAssociate(false);
    associate_->RemoveFreeNotification(this);
  }
  associate_ = v;
  if (!v) return;
  // Free notification lets Notification clear associate_ when the associate is destroyed.
  v->FreeNotification(this);
  HookAssociate(true);
  // Outside loading, the up-down moves to the associate's parent, against its right edge, with the
  // same top and height.
  if (v->GetParent() && !IsLoading()) {
    SetParent(v->GetParent());
    SetBounds(v->GetLeft() + v->GetWidth(), v->GetTop(), GetWidth(), v->GetHeight());
  }
  UpdateAssociate();
}

void TCustomUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // Forgets a destroyed associate and takes its key filter off first.
  if (Operation == opRemove && AComponent == associate_) {
    HookAssociate(false);
    associate_ = nullptr;
  }
}

void TCustomUpDown::UpdateAssociate() {
  if (associate_ && !IsLoading()) associate_->SetText(IntToStr(position_));
}

bool TCustomUpDown::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomUpDown::Click(TUDBtnType Button) {
  if (OnClick) OnClick(this, Button);
}

void TCustomUpDown::Press(TUDBtnType Button) {
  // What the user typed into the associated control counts.
  if (associate_) position_ = StrToIntDef(associate_->GetText(), position_);
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  // long long keeps position plus increment from overflowing int. With Min 0, Max 10, Increment 3
  // and position 9, btNext gives 12, which becomes 10, or 0 with Wrap.
  long long next = static_cast<long long>(position_) + (Button == btNext ? increment_ : -increment_);
  if (next > hi) next = wrap_ ? lo : hi;
  if (next < lo) next = wrap_ ? hi : lo;
  if (!CanChange()) return;
  position_ = static_cast<int>(next);
  UpdateAssociate();
  Click(Button);
}

// Vertical: btNext is the top half. Horizontal: btNext is the right half. With height 25 the
// halves are 0..12 and 12..25.
TRect TCustomUpDown::ButtonRect(TUDBtnType Button) const {
  int w = GetClientWidth(), h = GetClientHeight();
  if (orientation_ == udVertical)
    return Button == btNext ? Rect(0, 0, w, h / 2) : Rect(0, h / 2, w, h);
  return Button == btNext ? Rect(w / 2, 0, w, h) : Rect(0, 0, w / 2, h);
}

TUDBtnType TCustomUpDown::ButtonAt(int X, int Y) const {
  // Any point outside the btNext half counts as btPrev.
  return ButtonRect(btNext).Contains(Point(X, Y)) ? btNext : btPrev;
}

void TCustomUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !GetEnabled()) return;
  held_ = true;
  heldInside_ = true;
  heldButton_ = ButtonAt(X, Y);
  Invalidate();
  // The first repeat comes after 400 ms, then Repeat shortens the interval to 100 ms; the first
  // step happens at once.
  repeat_->start(400);
  Press(heldButton_);
}

void TCustomUpDown::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!held_) return;
  // Repaints only when the pointer crosses the held button's edge; while outside, the button shows
  // up and Repeat skips steps.
  bool inside = ButtonRect(heldButton_).Contains(Point(X, Y));
  if (inside == heldInside_) return;
  heldInside_ = inside;
  Invalidate();
}

void TCustomUpDown::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && held_) {
    held_ = false;
    repeat_->stop();
    Invalidate();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomUpDown::Repeat() {
  // Stops the timer once the button is released or the control is being destroyed.
  if (!held_ || IsBeingDestroyed()) {
    repeat_->stop();
    return;
  }
  repeat_->setInterval(100);
  if (heldInside_) Press(heldButton_);
}

void TCustomUpDown::Paint() {
  TCanvas* canvas = GetCanvas();
  for (TUDBtnType b : {btNext, btPrev}) {
    bool down = held_ && heldInside_ && heldButton_ == b;
    TRect r = vcl::detail::DrawButtonFace(canvas, ButtonRect(b), down, false, false);
    // A pressed face shifts the arrow one pixel right and down.
    if (down) r = TRect{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
    // A filled triangle pointing away from the other button, as many rows as fit across
    // (2 * size - 1 wide) and along the button.
    int across = orientation_ == udVertical ? r.Width() : r.Height();
    int along = orientation_ == udVertical ? r.Height() : r.Width();
    // With 13 pixels across and 8 along, size is min(5, 6) = 5: a triangle of 5 rows, 9 pixels at
    // its base.
    int size = std::max(1, std::min(across / 2 - 1, along - 2));
    canvas->GetBrush()->SetColor(GetEnabled() ? clBtnText : clGrayText);
    using vcl::detail::ArrowDirection;
    ArrowDirection direction = orientation_ == udVertical
                                   ? (b == btNext ? ArrowDirection::Up : ArrowDirection::Down)
                                   : (b == btNext ? ArrowDirection::Right : ArrowDirection::Left);
    vcl::detail::DrawArrow(canvas, r, direction, size);
  }
}

VCL_IMPLEMENT_CLASS(TUpDown) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("ArrowKeys");
  p.Publish("Associate");
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("Hint");
  p.Publish("Min");
  p.Publish("Max");
  p.Publish("Increment");
  p.Publish("Orientation");
  p.Publish("ParentShowHint");
  p.Publish("Position");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("Wrap");
  p.Publish("OnChanging");
  p.Publish("OnClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}
