#pragma once
// What the grid cell editors (TKaGridAlpha, TKaGridNum, TKaGridTime, TKaGridMemo) share, written
// once. An editor is one of the pack's edits laid over the current cell of a TKaDrawGrid, for one
// column of it (ColGrid, in the grid's user numbering). The application puts it on the grid's
// parent, sets Grid and ColGrid and calls Active (usually from the grid's OnClickCell); the
// grid's OnLoadValue fills the editor and its OnSaveValue stores the editor's value.
//  - Active: saves what is still pending, covers the current cell (UpdatePosition, which records
//    the pending row: the user row opened and not saved yet), loads it, shows the editor and
//    gives it the focus;
//  - leaving the editor (DoExit) saves (UpdateSave) and hides it;
//  - the keys of the editor's table (KeyRule) give the focus back to the grid, which saves and
//    hides the editor; a moving key then moves the grid's current row (clamped to the data rows)
//    and opens the editor there again. The editor's own key handling (and OnKeyDown, OnKeyPress)
//    then sees a handled key as 0.
// An editor of a value (number, time: TKaGridValueEditor) saves only a value that differs from
// the one loaded; the others save on every exit. While the editor serves a grid it keeps Enter
// and Escape for itself, so that a form's default or cancel button does not take them. When the
// grid goes away first, Grid becomes none and nothing more is saved.
//
// An editor class:
//   class TKaGridAlpha : public TKaGridEditor<TKaEditAlpha> { VCL_CLASS(TKaGridAlpha, TKaEditAlpha) ... };
//   VCL_IMPLEMENT_CLASS(TKaGridAlpha) { KaPublishGridEditor(p); }
#include <utility>

#include "Common/Kacomponents/KaDrawGrid.h"
#include "platform/vcl/Controls.h"

// What a key does in a grid cell editor.
struct TKaGridKeyRule {
  enum TAction { Ignore, BackToGrid, Move };
  TAction Action = Ignore;
  int Rows = 0;  // the row step of a Move

  static TKaGridKeyRule Step(int rows) { return {Move, rows}; }
};

template <class Base>
class TKaGridEditor : public Base {
 public:
  explicit TKaGridEditor(TComponent* AOwner) : Base(AOwner) {
    this->SetParentCtl3D(false);
    this->SetCtl3D(false);  // a flat border inside the cell
    this->SetVisible(false);
  }

  TKaDrawGrid* GetGrid() const { return grid_; }
  virtual void SetGrid(TKaDrawGrid* v) {
    if (grid_ == v) return;
    if (grid_) grid_->RemoveFreeNotification(this);
    grid_ = v;
    if (v) v->FreeNotification(this);
  }
  int GetColGrid() const { return colGrid_; }
  void SetColGrid(int v) { colGrid_ = v; }

  // Opens the editor on the grid's current cell; nothing without a grid or a column.
  void Active() {
    if (!grid_ || colGrid_ == 0) return;
    UpdateSave();
    UpdatePosition();
    if (!grid_) return;  // a handler let the grid go
    grid_->DoLoadValue(colGrid_, pendingRow_);
    ValueLoaded();
    this->SetVisible(true);
    this->SetFocus();
  }
  // Records the current cell's user row as pending and lays the editor over the cell (the grid
  // gives the cell in its parent's coordinates, so the editor shares that parent).
  void UpdatePosition() {
    if (!grid_) return;
    pendingRow_ = grid_->FromAbsRow(grid_->GetRow());
    this->SetBoundsRect(grid_->GetParentRectSelectedCell());
  }
  // Stores the pending row's value through the grid (OnSaveValue, which also repaints the row).
  void UpdateSave() {
    if (pendingRow_ == -1 || !ValueChanged()) return;
    // Cleared before the handler runs, so that whatever it sets off cannot save the row twice.
    const int row = std::exchange(pendingRow_, -1);
    if (grid_) grid_->DoSaveValue(colGrid_, row);
  }

 protected:
  // The editor's key table. Key is the virtual key of KeyDown (VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT,
  // VK_ESCAPE...) or VK_RETURN for the Enter character (KeyPress). This one: the arrows move a
  // row, the page keys five, Enter one, Escape goes back to the grid.
  virtual TKaGridKeyRule KeyRule(WORD Key) const {
    switch (Key) {
      case VK_UP: return TKaGridKeyRule::Step(-1);
      case VK_DOWN: return TKaGridKeyRule::Step(1);
      case VK_PRIOR: return TKaGridKeyRule::Step(-5);
      case VK_NEXT: return TKaGridKeyRule::Step(5);
      case VK_RETURN: return TKaGridKeyRule::Step(1);
      case VK_ESCAPE: return {TKaGridKeyRule::BackToGrid};
      default: return {};
    }
  }
  // Change detection: right after loading, and whether a save is due.
  virtual void ValueLoaded() {}
  virtual bool ValueChanged() const { return true; }

  void DoExit() override {
    Base::DoExit();
    UpdateSave();
    this->SetVisible(false);
  }
  void KeyDown(WORD& Key, TShiftState Shift) override {
    // Enter is a character here: KeyPress handles it.
    if (Key != VK_RETURN && RunKeyRule(KeyRule(Key))) Key = 0;
    Base::KeyDown(Key, Shift);
  }
  void KeyPress(char& Key) override {
    if (Key == '\r' && RunKeyRule(KeyRule(VK_RETURN))) Key = '\0';
    Base::KeyPress(Key);
  }
  int GetDialogCode() const override { return Base::GetDialogCode() | (grid_ ? DLGC_WANTALLKEYS : 0); }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    Base::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == grid_) grid_ = nullptr;
  }

 private:
  // Runs a rule: the grid takes the focus (the editor saves and hides on leaving), then a move
  // and the editor opens again. True when the key was handled.
  bool RunKeyRule(TKaGridKeyRule rule) {
    if (rule.Action == TKaGridKeyRule::Ignore || !grid_) return false;
    grid_->SetFocus();
    if (rule.Action == TKaGridKeyRule::Move && grid_) {
      grid_->MoveRow(rule.Rows);
      Active();
    }
    return true;
  }

  TKaDrawGrid* grid_ = nullptr;
  int colGrid_ = 0;
  int pendingRow_ = -1;
};

// An editor of an int value (Base::GetValue): it saves only when the value differs from the one
// loaded. An unchanged value leaves the row pending; the next Active opens another one.
template <class Base>
class TKaGridValueEditor : public TKaGridEditor<Base> {
 public:
  using TKaGridEditor<Base>::TKaGridEditor;

 protected:
  void ValueLoaded() override { loaded_ = this->GetValue(); }
  bool ValueChanged() const override { return this->GetValue() != loaded_; }

 private:
  int loaded_ = 0;
};

// The editors' published Grid and ColGrid, after their base's properties.
template <class T>
void KaPublishGridEditor(TPropertyBuilder<T>& p) {
  p.Published("Grid", &T::GetGrid, &T::SetGrid);
  p.Published("ColGrid", &T::GetColGrid, &T::SetColGrid).Default(0);
}
