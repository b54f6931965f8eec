#pragma once
// Grids: TCustomGrid, the framework's grid of cells; TCustomDrawGrid and TDrawGrid, which hand
// every cell to OnDrawCell.
//
// The grid is self-painted on TCustomControl, so that events, focus and the test helpers go
// through the same control bridge as every control. It stores no cell data. Its parts:
//  - geometry: one vcl::GridAxis for the columns and one for the rows (GridAxis.h): counts, fixed
//    counts, sizes, GridLineWidth, the first cell shown, hit tests;
//  - state (Grids.cpp): properties, the current cell and the selection, scrolling and the scroll
//    bars, form files;
//  - painting (GridsPaint.cpp): only the cells that show, so that the cost of a paint does not
//    depend on the row count;
//  - input (GridsInput.cpp): mouse, wheel and keys.
//
// Cells are addressed by absolute column and row (0-based, fixed cells included). The fixed cells
// (rows 0 .. FixedRows-1 and columns 0 .. FixedCols-1) stay in place; the others scroll. Rectangles
// are in client coordinates, inside the border and without the scroll bars. Each cell is followed
// by GridLineWidth pixels of grid line: goFixedVertLine / goFixedHorzLine draw those of the fixed
// cells (in clBlack), goVertLine / goHorzLine those of the others (in clSilver).
//
// The current cell (Col, Row) is never a fixed cell. Selection is the range between the anchor
// and the current cell (just the current cell without goRangeSelect; whole rows with goRowSelect).
// Focusing a new current cell (FocusCell: the keys, Col / Row assignment) scrolls it into view
// and calls Click; a mouse press selects the cell under it and the release calls Click. Fixed cells
// never become current.
//
// Mouse: a press on a cell makes it current (Shift extends the selection with goRangeSelect); a
// drag selects a range with goRangeSelect, else moves the current cell. With goColSizing, a press
// on a column's right border in the fixed rows drags its width (goRowSizing: row borders in the
// fixed columns). With goColMoving, dragging a fixed-row cell of a scrollable column to another
// column moves it (MoveColumn, then ColumnMoved / OnColumnMoved). The wheel scrolls three rows a
// notch (columns with Shift). Keys (after OnKeyDown, which can take a key by setting it to 0):
// arrows, Page Up / Page Down by the rows that show, Home / End (first / last scrollable column),
// Ctrl+Home / Ctrl+End (first / last cell), Shift with them extends the selection under
// goRangeSelect, Tab / Shift+Tab move along the row and wrap with goTabs.
//
// Scroll bars (ScrollBars) appear when the cells do not all fit; their ranges follow the geometry
// (positions are the first scrollable row and column shown); without goThumbTracking the grid
// scrolls when the thumb is released. ClientWidth / ClientHeight leave them out.
//
// Default drawing (DefaultDrawing, true by default): before DrawCell each cell is filled with
// FixedColor (fixed), clHighlight (selected, unless it is the focused cell without
// goDrawFocusSelected or goRowSelect) or Color; after it, fixed cells get a raised edge with Ctl3D
// and the focused cell a focus rectangle.
//
// Bad values (negative counts or sizes, a fixed count not below the count, a column or row index
// outside the grid) throw EInvalidGridOperation and change nothing. In a form file, counts and
// fixed counts may come in any order; ColWidths / RowHeights are stored as lists of integers up to
// the last size that differs from the default (the sizes after a shorter list keep the default).
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/GridAxis.h"
#include "platform/vcl/StdCtrls.h"

class QScrollBar;

VCL_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
         goDrawFocusSelected, goRowSizing, goColSizing, goColMoving, goTabs, goRowSelect,
         goThumbTracking)
using TGridOptions = TSet<TGridOption>;
VCL_ENUM(TGridDrawStateItem, gdSelected, gdFocused, gdFixed)
using TGridDrawState = TSet<TGridDrawStateItem>;

struct TGridCoord {
  int X = 0;
  int Y = 0;
  constexpr bool operator==(const TGridCoord&) const = default;
};

// A range of cells, bounds included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = TEvent<TObject*, int, int, const TRect&, TGridDrawState>;
using TMovedEvent = TEvent<TObject*, int, int>;

class TCustomGrid : public TCustomControl {
  VCL_CLASS(TCustomGrid, TCustomControl)
 public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  int GetColCount() const { return cols_.Count(); }
  void SetColCount(int v);
  int GetRowCount() const { return rows_.Count(); }
  void SetRowCount(int v);
  int GetFixedCols() const { return cols_.Fixed(); }
  void SetFixedCols(int v);
  int GetFixedRows() const { return rows_.Fixed(); }
  void SetFixedRows(int v);
  int GetDefaultColWidth() const { return cols_.DefaultSize(); }
  // Every column takes the new width.
  void SetDefaultColWidth(int v);
  int GetDefaultRowHeight() const { return rows_.DefaultSize(); }
  void SetDefaultRowHeight(int v);
  int GetColWidths(int index) const { return cols_.Size(index); }
  void SetColWidths(int index, int width);
  int GetRowHeights(int index) const { return rows_.Size(index); }
  void SetRowHeights(int index, int height);
  int GetGridLineWidth() const { return cols_.LineWidth(); }
  void SetGridLineWidth(int v);

  TColor GetFixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor v);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);  // bsNone or bsSingle
  TScrollStyle GetScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  TGridOptions GetOptions() const { return options_; }
  void SetOptions(TGridOptions v);
  bool GetDefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool v);

  // The current cell. Assigning another one focuses it (FocusCell); the same one does nothing.
  int GetCol() const { return current_.X; }
  void SetCol(int v);
  int GetRow() const { return current_.Y; }
  void SetRow(int v);
  TGridRect GetSelection() const;
  // The anchor goes to the top-left cell and the current cell to the bottom-right one.
  void SetSelection(const TGridRect& v);
  // The first scrollable row and column shown; an assignment past the last page stops there.
  int GetTopRow() const { return rows_.First(); }
  void SetTopRow(int v);
  int GetLeftCol() const { return cols_.First(); }
  void SetLeftCol(int v);
  // Scrollable columns and rows that show completely.
  int GetVisibleColCount() const { return cols_.FullyVisibleCount(); }
  int GetVisibleRowCount() const { return rows_.FullyVisibleCount(); }

  // The rectangle of a cell that shows (partly or wholly), without its grid line; an empty
  // rectangle for a cell out of view or outside the grid.
  TRect CellRect(int ACol, int ARow) const;
  // The cell at a client point; (-1, -1) when the point is over no cell.
  TGridCoord MouseCoord(int X, int Y) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  void InvalidateCell(int ACol, int ARow);
  void InvalidateRow(int ARow);
  void InvalidateCol(int ACol);
  void InvalidateGrid() { Invalidate(); }
  // Moves column FromIndex (its width) to ToIndex, then ColumnMoved.
  void MoveColumn(int FromIndex, int ToIndex);

  int GetClientWidth() const override;
  int GetClientHeight() const override;
  TPoint ClientOffset() const override;
  void DefineProperties(TFiler& filer) override;

 protected:
  // Paints one cell (absolute column and row) into ARect of the canvas.
  virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) = 0;
  virtual void ColumnMoved(int FromIndex, int ToIndex) {}
  // After TopRow or LeftCol changed.
  virtual void TopLeftChanged() {}
  // Makes (ACol, ARow) the current cell, scrolls it into view, then Click.
  void FocusCell(int ACol, int ARow, bool MoveAnchor);
  // Makes (ACol, ARow) the current cell (the anchor too when MoveAnchor or without
  // goRangeSelect), and scrolls it into view when Show.
  void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);

  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  int GetDialogCode() const override;
  // A self-painted grid has no handling of its own for typed characters (Qt's would move the
  // focus on Tab).
  bool AcceptChar(char c) override { return false; }
  bool WidgetEvent(QEvent* event) override;
  void Resize() override;
  void Loaded() override;
  void Ctl3DChanged() override;
  void ClientAreaChanged() override;
  bool HasNonClientArea() const override;
  void PaintNonClient(QPainter& painter) override;

 private:
  enum class TGridState { Normal, Selecting, ColSizing, RowSizing, ColMoving };

  // Geometry (Grids.cpp).
  void CountsChanged();
  void GeometryChanged();
  TRect InnerRect() const;  // widget coordinates inside bevel, BorderWidth and frame
  int FrameWidth() const;
  int ScrollBarExtent() const;
  void UpdateScrollBars();
  void ScrollBarMoved(bool vertical, int value);
  void MoveTopLeft(int left, int top);
  void ScrollIntoView(int ACol, int ARow);
  void SyncScrollBars();
  // The pixels (client coordinates) the cells of `cells` that show take, lines included.
  TRect BoxRect(const TGridRect& cells) const;
  void InvalidateBox(const TGridRect& cells);
  void InvalidateClient(const TRect& r);
  bool ValidCurrent(int ACol, int ARow) const;

  // Painting (GridsPaint.cpp).
  void PaintCell(const vcl::GridAxis::Cell& col, const vcl::GridAxis::Cell& row, bool focused,
                 const TGridRect& selection);
  void PaintLines(const std::vector<vcl::GridAxis::Cell>& cols,
                  const std::vector<vcl::GridAxis::Cell>& rows);

  // Input (GridsInput.cpp).
  // The column (or row) whose border lies under the point when sizing is possible there; -1.
  int SizingColAt(int X, int Y) const;
  int SizingRowAt(int X, int Y) const;
  // One move of the current cell by the keys: to (ACol, ARow), clamped into the scrollable cells.
  void KeyMove(int ACol, int ARow, bool Extend);
  // The cell a selecting drag reaches at (X, Y): beyond the edges, the next cell out of view.
  TGridCoord DragTarget(int X, int Y) const;
  void UpdateHoverCursor(int X, int Y);

  vcl::GridAxis cols_;
  vcl::GridAxis rows_;
  TGridCoord current_{1, 1};
  TGridCoord anchor_{1, 1};
  TGridOptions options_;
  TColor fixedColor_ = clBtnFace;
  TBorderStyle borderStyle_ = bsSingle;
  TScrollStyle scrollBars_ = ssBoth;
  bool defaultDrawing_ = true;
  QScrollBar* hbar_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  bool hbarShown_ = false;
  bool vbarShown_ = false;
  bool syncingBars_ = false;
  TGridState state_ = TGridState::Normal;
  int sizingIndex_ = -1;  // the column or row being sized, or the column being moved
  int sizingStart_ = 0;   // where that column or row starts
  bool hoverCursor_ = false;
  int wheelRest_ = 0;     // wheel movement short of a notch
  // The part of the client area the current paint covers.
  TRect paintArea_{0, 0, 1 << 30, 1 << 30};
};

class TCustomDrawGrid : public TCustomGrid {
  VCL_CLASS(TCustomDrawGrid, TCustomGrid)
 public:
  using TCustomGrid::TCustomGrid;

  TDrawCellEvent OnDrawCell;
  TMovedEvent OnColumnMoved;

 protected:
  // Raises OnDrawCell.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  // Raises OnColumnMoved.
  void ColumnMoved(int FromIndex, int ToIndex) override;
};

class TDrawGrid : public TCustomDrawGrid {
  VCL_CLASS(TDrawGrid, TCustomDrawGrid)
 public:
  using TCustomDrawGrid::TCustomDrawGrid;
};
