#pragma once
// TKaDrawGrid: the pack's owner-drawn grid. It paints no cell itself (DefaultDrawing is off) and
// hands every cell to OnDrawCell in the user numbering, in which all its events report cells:
//   user column = absolute column + 1 (fixed columns included: the first data column is 2 with
//   one fixed column); user row = absolute row - FixedRows + 1 (the first data row is 1, title
//   rows are 0, -1, ...).
// On top of the framework's draw grid it adds cell and title click events, the value hooks through
// which the grid cell editors load and save a cell (OnLoadValue / OnSaveValue), clamped moves of
// the current cell, the current cell's rectangle in the parent's coordinates (to lay an editor
// over it) and fitting the column widths to the client width.
//
// The title-press flag: a left press on a title row (raising OnClickTitle, or OnDblClickTitle for
// the second press of a double click) sets it, every mouse press clears it first; while it is set
// the cell click events stay silent, also for cell changes made with the keys or in code. A press
// below or beside the cells is no title press.
#include "platform/vcl/Grids.h"

using TKaCellEvent = TEvent<TObject*, int, int>;
using TKaTitleEvent = TEvent<TObject*, int>;

class TKaDrawGrid : public TCustomDrawGrid {
  VCL_CLASS(TKaDrawGrid, TCustomDrawGrid)
 public:
  explicit TKaDrawGrid(TComponent* AOwner);

  // The user numbering: pure and unchecked (any integer converts; past the int range it wraps).
  int FromAbsRow(int ARow) const;
  int FromAbsCol(int ACol) const;
  int ToAbsRow(int ARow) const;
  int ToAbsCol(int ACol) const;

  // The current cell's CellRect in the client coordinates of the grid's parent.
  TRect GetParentRectSelectedCell() const;
  // Scales every column width by ClientWidth / (sum of the widths), truncating; nothing when the
  // widths add up to 0.
  void AdjustColsToClient();
  // Raise OnLoadValue / OnSaveValue with user numbers; a save also repaints the saved row.
  void DoLoadValue(int ACol, int ARow);
  void DoSaveValue(int ACol, int ARow);
  // Move the current cell by `delta`, clamped to the scrollable columns / rows.
  void MoveCol(int delta);
  void MoveRow(int delta);

  TKaCellEvent OnClickCell;
  TKaCellEvent OnDblClickCell;
  TKaCellEvent OnLoadValue;
  TKaCellEvent OnSaveValue;
  TKaTitleEvent OnClickTitle;
  TKaTitleEvent OnDblClickTitle;

 protected:
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // Draws nothing: prepares the canvas (Font, a brush in Color) and raises OnDrawCell with the
  // user column and row.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

 private:
  bool titlePressed_ = false;
};

namespace Kadrawgrid {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kadrawgrid
