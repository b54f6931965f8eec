#pragma once
// Common controls: the tab control (TCustomTabControl / TTabControl) and the up-down arrow pair
// (TCustomUpDown / TUpDown).
//
// Tab control: a windowed container with a row (or rows, MultiLine) of tabs above its display
// area. It does not switch pages: the controls on it keep their positions relative to the tab
// control and show in every tab; the application reacts to OnChange. TabIndex is -1 while there
// are no tabs and becomes 0 when the first tabs arrive. A user's selection (a click on a tab,
// Ctrl+Tab / Ctrl+Shift+Tab while the focus is in the control, Left / Right while it has the
// focus) first asks OnChanging (which may refuse), then raises OnChange; setting TabIndex or Tabs
// by code raises neither. Aligned children fill the display area.
//
// Up-down: two arrow buttons (up above down, or left of right with udHorizontal). Each press of a
// button, and each repetition while it is held, steps Position by Increment within Min..Max
// (Wrap: past one end to the other), asks OnChanging first (a refusal drops the press), updates
// the Associate's text and calls Click(button), which raises OnClick(Sender, button). The up (or
// right) arrow is btNext. With ArrowKeys, Up and Down pressed in the Associate press the buttons.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

class QTimer;

using TTabChangingEvent = TEvent<TObject*, bool&>;

class TCustomTabControl : public TCustomControl {
  VCL_CLASS(TCustomTabControl, TCustomControl)
 public:
  explicit TCustomTabControl(TComponent* AOwner);
  ~TCustomTabControl() override;

  TStrings* GetTabs() const;
  void SetTabs(const TStrings* v);
  int GetTabIndex() const { return tabIndex_; }
  // -1 or an index of Tabs (other values are ignored); raises no event.
  void SetTabIndex(int v);
  bool GetMultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  int GetTabHeight() const { return tabHeight_; }
  void SetTabHeight(int v);  // 0: from the font
  int GetTabWidth() const { return tabWidth_; }
  void SetTabWidth(int v);  // 0: from each caption

  // Geometry in client coordinates: a tab's rectangle, the tab at a point (-1: none), the rows of
  // tabs and the display area under them.
  TRect TabRect(int Index) const;
  int IndexOfTabAt(int X, int Y) const;
  int RowCount() const;
  TRect GetDisplayRect() const;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  virtual bool CanChange();
  virtual void Change();
  void Paint() override;
  void AdjustClientRect(TRect& rect) const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  bool DialogKey(WORD Key, TShiftState Shift) override;
  int GetDialogCode() const override { return DLGC_WANTARROWS; }
  void Loaded() override;
  void Resize() override;
  void FontChanged() override;
  void DoEnter() override;
  void DoExit() override;

 private:
  struct Layout {
    std::vector<TRect> tabs;
    int rows = 0;
    int bottom = 0;  // where the display area starts
    int width = 0;   // the client width it was made for
  };
  Layout ComputeLayout() const;
  // The layout, measured again only after a change of the tabs, their font, sizes or selection,
  // or of the control's width: painting and hit tests use it as it stands.
  const Layout& CurrentLayout() const;
  void LayoutChanged();
  void TabsChanged();
  // A selection by the user: OnChanging, then the new index and OnChange.
  void SelectByUser(int index);

  std::unique_ptr<TStringList> tabs_;
  int tabIndex_ = -1;
  int pendingIndex_ = -2;  // TabIndex read from a form file before its tabs
  int tabCount_ = 0;
  bool multiLine_ = false;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  mutable std::optional<Layout> layout_;
};

class TTabControl : public TCustomTabControl {
  VCL_CLASS(TTabControl, TCustomTabControl)
 public:
  explicit TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}
};

// --- up-down -------------------------------------------------------------------------------------

VCL_ENUM(TUDBtnType, btNext, btPrev)
VCL_ENUM(TUDOrientation, udHorizontal, udVertical)
using TUDClickEvent = TEvent<TObject*, TUDBtnType>;
using TUDChangingEvent = TEvent<TObject*, bool&>;

namespace vcl::detail {
class UpDownKeys;
}

class TCustomUpDown : public TCustomControl {
  VCL_CLASS(TCustomUpDown, TCustomControl)
 public:
  explicit TCustomUpDown(TComponent* AOwner);
  ~TCustomUpDown() override;

  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  int GetPosition() const { return position_; }
  void SetPosition(int v);  // kept within Min..Max; raises no event
  int GetIncrement() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  TUDOrientation GetOrientation() const { return orientation_; }
  void SetOrientation(TUDOrientation v);
  bool GetWrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; }
  bool GetArrowKeys() const { return arrowKeys_; }
  void SetArrowKeys(bool v);
  // The control placed beside the arrows (right of it, same top and height) whose text shows the
  // position; not owned, cleared when it goes away.
  TWinControl* GetAssociate() const { return associate_; }
  void SetAssociate(TWinControl* v);
  // The arrow held down by the mouse (-1: none).
  int GetPressedButton() const { return held_ ? static_cast<int>(heldButton_) : -1; }

  // The framework's click notification: OnClick, as a press of `Button` does it.
  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;

 protected:
  using TCustomControl::Click;
  virtual void Click(TUDBtnType Button);
  virtual bool CanChange();
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 private:
  friend class vcl::detail::UpDownKeys;
  // One press of a button (see the top of this header).
  void Press(TUDBtnType Button);
  TUDBtnType ButtonAt(int X, int Y) const;
  TRect ButtonRect(TUDBtnType Button) const;
  void UpdateAssociate();
  void HookAssociate(bool on);
  void Repeat();

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  TUDOrientation orientation_ = udVertical;
  bool wrap_ = false;
  bool arrowKeys_ = true;
  TWinControl* associate_ = nullptr;
  bool held_ = false;
  bool heldInside_ = false;
  TUDBtnType heldButton_ = btNext;
  std::unique_ptr<QTimer> repeat_;
  std::unique_ptr<vcl::detail::UpDownKeys> keys_;
};

class TUpDown : public TCustomUpDown {
  VCL_CLASS(TUpDown, TCustomUpDown)
 public:
  explicit TUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {}
};
