// The grid's input: mouse presses, drags and releases, the wheel, and the keys.
#include <QCursor>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

#include "platform/vcl/Grids.h"
#include <utility>

using vcl::GridAxis;

namespace {

constexpr int kBorderGrip = 2;      // pixels either side of a border that start sizing
constexpr int kRowsPerNotch = 3;    // wheel

// The cell of `axis` whose trailing border (its line) lies under `pos`; -1 when none.
int BorderAt(const GridAxis& axis, int pos) {
  for (const GridAxis::Cell& c : axis.VisibleCells())
    if (pos >= c.End - kBorderGrip && pos < c.End + axis.LineWidth() + kBorderGrip) return c.Index;
  return -1;
}

}  // namespace

int TCustomGrid::SizingColAt(int X, int Y) const {
  if (!options_.Contains(goColSizing)) return -1;
  // With fixed rows, column borders can be gripped only in them; without fixed rows, at any
  // height.
  if (rows_.Fixed() > 0 && (Y < 0 || Y >= rows_.FixedSpan())) return -1;
  return BorderAt(cols_, X);
}

int TCustomGrid::SizingRowAt(int X, int Y) const {
  if (!options_.Contains(goRowSizing)) return -1;
  if (cols_.Fixed() > 0 && (X < 0 || X >= cols_.FixedSpan())) return -1;
  return BorderAt(rows_, Y);
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The second press of a double click selects nothing more.
  if (Button == mbLeft && !Shift.Contains(ssDouble)) {
    int col, row;
    if ((col = SizingColAt(X, Y)) >= 0) {
      state_ = TGridState::ColSizing;
      sizingIndex_ = col;
      // The column's left edge is read from a row that shows: row 0 when there are fixed rows,
      // else the first row shown. MouseMove measures the width from this edge.
      sizingStart_ = CellRect(col, rows_.Fixed() > 0 ? 0 : rows_.First()).Left;
    } else if ((row = SizingRowAt(X, Y)) >= 0) {
      state_ = TGridState::RowSizing;
      sizingIndex_ = row;
      sizingStart_ = CellRect(cols_.Fixed() > 0 ? 0 : cols_.First(), row).Top;
    } else {
      const TGridCoord cell = MouseCoord(X, Y);
      // A press on a fixed cell selects nothing; when it is on a fixed-row cell of a scrollable
      // column with goColMoving, it starts a column move instead.
      if (ValidCurrent(cell.X, cell.Y)) {
        const bool extend = Shift.Contains(ssShift) && options_.Contains(goRangeSelect);
        // Shift keeps the anchor only under goRangeSelect, so the press extends the selection;
        // otherwise the anchor moves with the cell.
        MoveCurrent(cell.X, cell.Y, !extend, true);
        state_ = TGridState::Selecting;
      } else if (options_.Contains(goColMoving) && cell.Y >= 0 && cell.Y < rows_.Fixed() &&
                 cell.X >= cols_.Fixed()) {
        state_ = TGridState::ColMoving;
        sizingIndex_ = cell.X;
      }
    }
  }
  // The inherited handler runs after the grid has changed its own state.
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

TGridCoord TCustomGrid::DragTarget(int X, int Y) const {
  auto along = [](const GridAxis& axis, int pos, int extent) {
    // Over the fixed cells the drag reaches the cell before the first one shown, but never a fixed
    // cell.
    if (pos < axis.FixedSpan()) return std::max(axis.Fixed(), axis.First() - 1);
    // Past the far edge it reaches the cell after the fully visible ones. For example, First 4
    // with 6 fully visible gives 10, at most Count()-1.
    if (pos >= extent) return std::min(axis.Count() - 1, axis.First() + axis.FullyVisibleCount());
    // Inside, the cell under the point is used; HitTest may give -1, and MouseMove ignores that.
    return axis.HitTest(pos);
  };
  return {along(cols_, X, GetClientWidth()), along(rows_, Y, GetClientHeight())};
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  switch (state_) {
    case TGridState::Selecting: {
      const TGridCoord cell = DragTarget(X, Y);
      // MoveCurrent scrolls the cell into view, so holding the pointer beyond an edge scrolls one
      // cell each time the mouse moves. The anchor stays put.
      if (ValidCurrent(cell.X, cell.Y) && !(cell == current_)) MoveCurrent(cell.X, cell.Y, false, true);
      break;
    }
    case TGridState::ColSizing:
      // The width is the distance from the column's left edge to the pointer; dragging left of
      // that edge gives 0.
      SetColWidths(sizingIndex_, std::max(0, X - sizingStart_));
      break;
    case TGridState::RowSizing:
      SetRowHeights(sizingIndex_, std::max(0, Y - sizingStart_));
      break;
    case TGridState::ColMoving:
      break;
    case TGridState::Normal:
      UpdateHoverCursor(X, Y);
      break;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::UpdateHoverCursor(int X, int Y) {
  // A column grip wins when a point is over both kinds.
  const bool col = SizingColAt(X, Y) >= 0, row = !col && SizingRowAt(X, Y) >= 0;
  if (col || row) {
    Widget()->setCursor(QCursor(col ? Qt::SplitHCursor : Qt::SplitVCursor));
    hoverCursor_ = true;
  } else if (hoverCursor_) {
    // The split cursor is replaced only once after leaving a grip, not on every move.
    SetCursor(GetCursor());  // the control's own cursor again
    hoverCursor_ = false;
  }
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    // The drag state always returns to Normal, whatever the state was. Sizing ends with nothing
    // more to do.
    const TGridState was = std::exchange(state_, TGridState::Normal);
    if (was == TGridState::Selecting) {
      // Click comes on the release after a press on a scrollable cell, not on a press that sized
      // or moved a column.
      Click();
    } else if (was == TGridState::ColMoving) {
      const int target = cols_.HitTest(X);
      // The drop target must be a scrollable column other than the dragged one; a release over a
      // fixed column or no column (-1) moves nothing.
      if (target >= cols_.Fixed() && target != sizingIndex_) MoveColumn(sizingIndex_, target);
    }
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

// --- keys ------------------------------------------------------------------------------------------

int TCustomGrid::GetDialogCode() const {
  // The grid asks for Tab only with goTabs, so without it Tab leaves the grid.
  return DLGC_WANTARROWS | (options_.Contains(goTabs) ? DLGC_WANTTAB : 0);
}

void TCustomGrid::KeyMove(int ACol, int ARow, bool Extend) {
  ACol = std::clamp(ACol, cols_.Fixed(), cols_.Count() - 1);
  ARow = std::clamp(ARow, rows_.Fixed(), rows_.Count() - 1);
  // Clamping keeps the moves in the scrollable cells. A move that ends on the current cell does
  // nothing and calls no Click.
  if (ACol != current_.X || ARow != current_.Y) FocusCell(ACol, ARow, !Extend);
}

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
  // The inherited handler runs first, so OnKeyDown can set Key to 0 and the grid then ignores it.
  TCustomControl::KeyDown(Key, Shift);
  if (Key == 0) return;
  const bool ctrl = Shift.Contains(ssCtrl), rowSelect = options_.Contains(goRowSelect);
  const bool extend = Shift.Contains(ssShift) && options_.Contains(goRangeSelect);
  const int firstCol = cols_.Fixed(), lastCol = cols_.Count() - 1;
  const int firstRow = rows_.Fixed(), lastRow = rows_.Count() - 1;
  int col = current_.X, row = current_.Y;
  switch (Key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT:
    case VK_RIGHT: {
      const int step = Key == VK_LEFT ? -1 : 1;
      // Whole rows are selected: the arrows scroll the columns instead.
      if (rowSelect)
        MoveTopLeft(std::clamp(cols_.First() + step, firstCol, lastCol), rows_.First());
      else
        col += step;
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      // A page: the view and the current cell move by the rows that show.
      const int page = std::max(1, rows_.FullyVisibleCount()) * (Key == VK_PRIOR ? -1 : 1);
      MoveTopLeft(cols_.First(), std::clamp(rows_.First() + page, firstRow, lastRow));
      row += page;
      break;
    }
    case VK_HOME:
      col = firstCol;
      // With Ctrl, or with goRowSelect where the column makes no difference, Home and End also go
      // to the first or last row.
      if (ctrl || rowSelect) row = firstRow;
      break;
    case VK_END:
      col = lastCol;
      if (ctrl || rowSelect) row = lastRow;
      break;
    case VK_TAB: {
      if (!options_.Contains(goTabs)) return;
      // Along the row, on to the next (or previous) row at its end; the last cell stays.
      const bool back = Shift.Contains(ssShift);
      col += back ? -1 : 1;
      // At the last cell, col passes lastCol without wrapping and KeyMove clamps it back, so
      // nothing moves. The first cell with Shift+Tab behaves the same way.
      if (col > lastCol && row < lastRow) {
        col = firstCol;
        ++row;
      } else if (col < firstCol && row > firstRow) {
        col = lastCol;
        --row;
      }
      // Tab never extends the selection, even with Shift.
      KeyMove(col, row, false);
      return;
    }
    default:
      return;
  }
  KeyMove(col, row, extend);
}

// --- wheel, focus, paint area ----------------------------------------------------------------------

bool TCustomGrid::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(event);
      const QPoint delta = we->angleDelta();
      // A horizontal wheel, or Shift with a vertical one, scrolls the columns. With Shift the
      // vertical delta is used when there is no horizontal one.
      const bool horizontal = delta.x() != 0 || (we->modifiers() & Qt::ShiftModifier);
      wheelRest_ += horizontal ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y();
      // One notch is 120 units, and the remainder is kept for the next event. For example, two
      // events of 60 give 0 and then 1 notch. In C++ the remainder keeps the sign, so -180 gives
      // -1 notch and -60 left.
      const int notches = wheelRest_ / 120;
      wheelRest_ %= 120;
      if (notches == 0) return true;
      if (horizontal) {
        // A positive delta lowers the first cell, one column or kRowsPerNotch rows a notch,
        // clamped into the scrollable cells.
        MoveTopLeft(std::clamp(cols_.First() - notches, cols_.Fixed(), cols_.Count() - 1), rows_.First());
      } else {
        MoveTopLeft(cols_.First(),
                    std::clamp(rows_.First() - notches * kRowsPerNotch, rows_.Fixed(), rows_.Count() - 1));
      }
      // Wheel events stop here, including those with no whole notch yet.
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The selection and the focused cell look different with and without the focus.
      Invalidate();
      // The base handling still follows, through the break.
      break;
    case QEvent::Paint: {
      const QRect area = static_cast<QPaintEvent*>(event)->rect();
      const TPoint off = ClientOffset();
      // The paint area is the event rectangle moved into client coordinates; right() and bottom()
      // of a QRect are inclusive, hence the + 1.
      paintArea_ = TRect{area.left() - off.X, area.top() - off.Y, area.right() + 1 - off.X,
                         area.bottom() + 1 - off.Y};
      const bool eaten = TCustomControl::WidgetEvent(event);
      // Outside a paint event the area covers the whole client area again.
      paintArea_ = TRect{0, 0, 1 << 30, 1 << 30};
      return eaten;
    }
    default:
      break;
  }
  return TCustomControl::WidgetEvent(event);
}
