#pragma once
// The geometry of one axis of a grid: its columns, or its rows. A grid holds one for each and
// measures both the same way. No Qt here: it is plain arithmetic, tested on its own.
//
// Along the axis, in pixels of the grid's client area: the fixed cells 0 .. Fixed-1 first, then
// the scrollable cells from First on. Each cell takes its size followed by LineWidth pixels of grid
// line (which belong to the cell for hit tests). Cells between Fixed and First are scrolled out of
// view. Extent is the length of the client area; First never goes past MaxFirst, the first cell
// of the last page, so that the end of the axis is never followed by empty space when there is
// more to show.
//
// Every query costs in proportion to the cells shown (or the fixed cells), never to Count: a
// million rows measure as fast as ten. Sizes are stored per cell only once one differs from the
// default.
//
// Bad values (a negative count or size, a fixed count not below the count, an index outside the
// cells) throw EInvalidGridOperation naming the property, and change nothing.
#include <string>
#include <vector>

#include "platform/vcl/System.h"

VCL_DECLARE_EXCEPTION(EInvalidGridOperation, Exception)

namespace vcl {

class GridAxis {
 public:
  // The property names error messages use (ColCount, FixedCols, ColWidths, DefaultColWidth,
  // LeftCol).
  struct Names {
    const char* Count;
    const char* Fixed;
    const char* Sizes;
    const char* DefaultSize;
    const char* First;
  };
  GridAxis(Names names, int count, int fixed, int defaultSize);

  int Count() const { return count_; }
  // Throws unless Fixed < n.
  void SetCount(int n, bool loading = false);
  int Fixed() const { return fixed_; }
  // Throws unless 0 <= n < Count.
  void SetFixed(int n, bool loading = false);
  // While a form file loads (`loading`), count and fixed count arrive one after the other in any
  // order: an assignment that does not fit the other value yet waits for it, and EndLoad throws if
  // one is still waiting.
  void EndLoad();

  int DefaultSize() const { return defaultSize_; }
  // Every cell takes the new default size.
  void SetDefaultSize(int v);
  int Size(int i) const;
  void SetSize(int i, int v);
  // True when some cell's size differs from the default.
  bool HasCustomSizes() const;
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int v);

  int Extent() const { return extent_; }
  void SetExtent(int pixels);
  int First() const { return first_; }
  // Clamped into Fixed .. MaxFirst; throws for an index outside Fixed .. Count-1.
  void SetFirst(int i);

  // Pixels the fixed cells take, with their lines.
  int FixedSpan() const;
  // Where cell i starts and ends (end exclusive, without its line) when some of it lies in the
  // client area; false for a cell scrolled out of view or past the end of the area.
  bool CellSpan(int i, int& start, int& end) const;
  // The cell at pixel `pos` (its line included); -1 outside every cell.
  int HitTest(int pos) const;
  // The last cell with some of it in the client area (Fixed - 1 when no scrollable one shows).
  int LastVisible() const;
  // Scrollable cells from First that show completely.
  int FullyVisibleCount() const;
  // The first cell of the last page: the smallest First that shows every cell after it.
  int MaxFirst() const { return MaxFirstIn(extent_); }
  // Whether every cell would show in an area of `extent` pixels (no scrolling needed).
  bool FitsIn(int extent) const { return MaxFirstIn(extent) == fixed_; }
  // The First that shows cell i completely, moving as little as possible (First itself for a
  // fixed cell or one already in view).
  int FirstShowing(int i) const;

  // The cells with some of it in the client area, fixed ones first, in order.
  struct Cell {
    int Index, Start, End;  // End exclusive, without the line
  };
  std::vector<Cell> VisibleCells() const;
  // Moves cell `from` (its size) to index `to`, the cells between shifting by one.
  void Move(int from, int to);

 private:
  int MaxFirstIn(int extent) const;
  // The smallest First that still shows cell `last` whole in an area of `extent` pixels.
  int FirstEndingAt(int last, int extent) const;
  int Span(int i) const { return Size(i) + lineWidth_; }
  void CheckIndex(int i) const;
  [[noreturn]] void Fail(const std::string& message) const;
  void Clamp();

  Names names_;
  int count_;
  int fixed_;
  int defaultSize_;
  std::vector<int> sizes_;  // empty while every cell has the default size
  int lineWidth_ = 1;
  int extent_ = 0;
  int first_;
  int waitingCount_ = -1;  // form loading: values that did not fit yet
  int waitingFixed_ = -1;
};

}  // namespace vcl
