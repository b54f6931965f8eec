/*
 * Adapts the framework's draw grid so that painting and every cell event go to handlers in the
 * user numbering, converted by the four From/To functions. A left press on a title row raises a
 * title event and sets titlePressed_, which Click and DblClick read to keep the cell events
 * silent. DoLoadValue and DoSaveValue forward the editors' requests to the handlers, and a save
 * also repaints its row. MoveCol and MoveRow keep the current cell inside the scrollable area.
 */
#include "Common/Kacomponents/KaDrawGrid.h"

#include <algorithm>
#include <cstdint>

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaDrawGrid) {
  for (const char* name :
       {"Align", "Anchors", "BiDiMode", "BorderStyle", "Constraints", "ColCount", "Color", "Cursor",
        "ParentCtl3D", "Ctl3D", "DefaultColWidth", "DefaultRowHeight", "FixedColor", "FixedCols",
        "FixedRows", "Font", "Options", "RowCount", "ScrollBars", "ShowHint", "TabOrder", "TabStop",
        "VisibleColCount", "VisibleRowCount", "Visible", "DoubleBuffered", "OnColumnMoved",
        "OnDrawCell", "OnEnter", "OnKeyDown", "OnKeyPress", "OnKeyUp"})
    p.Publish(name);
  p.Published("OnClickCell", &TKaDrawGrid::OnClickCell);
  p.Published("OnDblClickCell", &TKaDrawGrid::OnDblClickCell);
  p.Published("OnLoadValue", &TKaDrawGrid::OnLoadValue);
  p.Published("OnSaveValue", &TKaDrawGrid::OnSaveValue);
  p.Published("OnClickTitle", &TKaDrawGrid::OnClickTitle);
  p.Published("OnDblClickTitle", &TKaDrawGrid::OnDblClickTitle);
}

TKaDrawGrid::TKaDrawGrid(TComponent* AOwner) : TCustomDrawGrid(AOwner) { SetDefaultDrawing(false); }

namespace {
// The value as an int, wrapping past the int range instead of overflowing.
int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }
}  // namespace

// Example with one fixed row: absolute row 1 gives user row 1 and row 0 gives 0, and ToAbsRow(1)
// gives 1 back. The sums run in 64 bits so that Wrap handles the extremes instead of an overflow.
int TKaDrawGrid::FromAbsRow(int ARow) const { return Wrap(std::int64_t{ARow} - GetFixedRows() + 1); }
// Columns shift by one whatever FixedCols is: absolute column 0 is user column 1.
int TKaDrawGrid::FromAbsCol(int ACol) const { return Wrap(std::int64_t{ACol} + 1); }
int TKaDrawGrid::ToAbsRow(int ARow) const { return Wrap(std::int64_t{ARow} + GetFixedRows() - 1); }
int TKaDrawGrid::ToAbsCol(int ACol) const { return Wrap(std::int64_t{ACol} - 1); }

// The cell's client rectangle moved by the grid's position and the width of its border (the
// frame's 2 pixels with the default 3D look).
TRect TKaDrawGrid::GetParentRectSelectedCell() const {
  // CellRect is in the grid's client coordinates. Adding Left and Top plus the client offset (the
  // border) moves it into the parent's coordinates.
  TRect r = CellRect(GetCol(), GetRow());
  const TPoint off = ClientOffset();
  const int dx = GetLeft() + off.X, dy = GetTop() + off.Y;
  return TRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

void TKaDrawGrid::AdjustColsToClient() {
  std::int64_t sum = 0;
  for (int i = 0; i < GetColCount(); ++i) sum += GetColWidths(i);
  // A zero sum would divide by zero below. Example: widths 50 and 150 with ClientWidth 400 become
  // 100 and 300. Each product is taken in 64 bits before dividing.
  if (sum == 0) return;
  // ClientWidth is read for each column: a width change can show or hide a scroll bar.
  for (int i = 0; i < GetColCount(); ++i)
    SetColWidths(i, static_cast<int>(std::int64_t{GetColWidths(i)} * GetClientWidth() / sum));
}

void TKaDrawGrid::DoLoadValue(int ACol, int ARow) {
  if (OnLoadValue) OnLoadValue(this, ACol, ARow);
}

void TKaDrawGrid::DoSaveValue(int ACol, int ARow) {
  if (!OnSaveValue) return;
  OnSaveValue(this, ACol, ARow);
  // The handler gets user numbers, but InvalidateRow needs the absolute row, hence the conversion
  // back.
  InvalidateRow(ToAbsRow(ARow));
}

void TKaDrawGrid::MoveCol(int delta) {
  // Clamped to FixedCols..ColCount-1 in 64 bits, so a huge delta clamps instead of overflowing.
  // Example: column 3, delta -5, one fixed column gives column 1.
  const std::int64_t target = std::clamp(std::int64_t{GetCol()} + delta, std::int64_t{GetFixedCols()},
                                         std::int64_t{GetColCount() - 1});
  SetCol(static_cast<int>(target));
}

void TKaDrawGrid::MoveRow(int delta) {
  // As MoveCol, for rows. Example: row 2, delta 10, RowCount 6 gives row 5.
  const std::int64_t target = std::clamp(std::int64_t{GetRow()} + delta, std::int64_t{GetFixedRows()},
                                         std::int64_t{GetRowCount() - 1});
  SetRow(static_cast<int>(target));
}

void TKaDrawGrid::Click() {
  TCustomDrawGrid::Click();
  // The base Click runs first. The cell reported is the current cell in user numbers.
  if (OnClickCell && !titlePressed_) OnClickCell(this, FromAbsCol(GetCol()), FromAbsRow(GetRow()));
}

void TKaDrawGrid::DblClick() {
  TCustomDrawGrid::DblClick();
  if (OnDblClickCell && !titlePressed_) {
    OnDblClickCell(this, FromAbsCol(GetCol()), FromAbsRow(GetRow()));
    InvalidateRow(GetRow());  // the handler may have changed the row's data
  }
}

void TKaDrawGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Cleared on every press, so the flag only describes the latest press.
  titlePressed_ = false;
  if (Button == mbLeft) {
    const TGridCoord cell = MouseCoord(X, Y);
    // MouseCoord gives -1 outside the cells, so only a point within the fixed rows counts as a
    // title.
    if (cell.Y >= 0 && cell.Y < GetFixedRows()) {
      // ssDouble is tested first because the second press of a double click also carries ssLeft.
      if (Shift.Contains(ssDouble)) {
        // Title events carry the user column, cell.X + 1, as the cell events do.
        if (OnDblClickTitle) OnDblClickTitle(this, cell.X + 1);
        titlePressed_ = true;
      } else if (Shift.Contains(ssLeft)) {
        if (OnClickTitle) OnClickTitle(this, cell.X + 1);
        titlePressed_ = true;
      }
    }
  }
  // The framework's press handling, which can move the current cell, runs after the title events.
  TCustomDrawGrid::MouseDown(Button, Shift, X, Y);
}

void TKaDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  TCanvas* canvas = GetCanvas();
  // Font and brush are set again for each cell, so a handler starts from the grid's own settings
  // whatever the previous cell left.
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetColor(GetColor());
  if (OnDrawCell) OnDrawCell(this, FromAbsCol(ACol), FromAbsRow(ARow), ARect, AState);
}

namespace Kadrawgrid {
void Register() { RegisterComponents(KaPalettePage, {TKaDrawGrid::StaticClass()}); }
}  // namespace Kadrawgrid
