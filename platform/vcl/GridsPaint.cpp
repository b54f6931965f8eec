// The grid's painting: the cells that show (and of those, only the ones the paint covers), their
// grid lines, and the frame around the client area.
#include <QPainter>

#include "platform/vcl/Grids.h"

using vcl::GridAxis;

namespace {

bool Inside(const TGridRect& g, int col, int row) {
  return col >= g.Left && col <= g.Right && row >= g.Top && row <= g.Bottom;
}

}  // namespace

// Paints each visible cell that meets paintArea_, then the grid lines of every visible cell. A
// cell counts its trailing line toward its extent, so a row spanning 80..100 with a 1-pixel line
// is still painted when paintArea_.Top is 100 (101 > 100).
void TCustomGrid::Paint() {
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(GetFont());
  // Both axes are read once, and PaintCell and PaintLines work from these same lists.
  const std::vector<GridAxis::Cell> cols = cols_.VisibleCells(), rows = rows_.VisibleCells();
  const bool focused = Focused();
  const TGridRect selection = GetSelection();
  // The column axis supplies the line width for both directions.
  const int line = cols_.LineWidth();
  for (const GridAxis::Cell& row : rows) {
    // Rows are tested before columns, so a row outside the area costs no column loop. For example,
    // with Top 40 and Bottom 80, a row starting at 80 is skipped.
    if (row.Start >= paintArea_.Bottom || row.End + line <= paintArea_.Top) continue;
    for (const GridAxis::Cell& col : cols)
      if (col.Start < paintArea_.Right && col.End + line > paintArea_.Left)
        PaintCell(col, row, focused, selection);
  }
  // Lines are drawn for all visible cells, not only those inside the paint area.
  PaintLines(cols, rows);
}

void TCustomGrid::PaintCell(const GridAxis::Cell& col, const GridAxis::Cell& row, bool focused,
                            const TGridRect& selection) {
  TCanvas* canvas = GetCanvas();
  // The rect stops at the cell's End and leaves out the trailing grid line, which PaintLines
  // fills.
  const TRect rect{col.Start, row.Start, col.End, row.End};
  // A cell is fixed when its column or its row lies in the fixed band, so the top-left corner is
  // fixed too.
  const bool fixed = col.Index < cols_.Fixed() || row.Index < rows_.Fixed();
  TGridDrawState state;
  // Fixed cells never get gdSelected or gdFocused, even when the selection or current_ covers
  // them.
  if (fixed) {
    state << gdFixed;
  } else {
    if (Inside(selection, col.Index, row.Index)) state << gdSelected;
    if (focused && col.Index == current_.X && row.Index == current_.Y) state << gdFocused;
  }
  if (defaultDrawing_) {
    // A selected cell that also has focus is highlighted only under goDrawFocusSelected or
    // goRowSelect. Without either option it keeps GetColor() and shows only the focus rectangle.
    const bool highlight =
        state.Contains(gdSelected) &&
        (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) || options_.Contains(goRowSelect));
    canvas->GetBrush()->SetColor(fixed ? fixedColor_ : highlight ? clHighlight : GetColor());
    canvas->GetFont()->SetColor(highlight ? clHighlightText : GetFont()->GetColor());
    canvas->FillRect(rect);
  }
  // DrawCell runs in both modes. With default drawing it draws over the fill above; without it, it
  // draws onto whatever the rect already held.
  DrawCell(col.Index, row.Index, rect, state);
  // The 3D edge and the focus rectangle are added only with default drawing.
  if (!defaultDrawing_) return;
  if (fixed && GetCtl3D()) {
    TRect edge = rect;
    Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
  }
  // Under goRowSelect the focused cell gets no focus rectangle of its own.
  if (state.Contains(gdFocused) && !options_.Contains(goRowSelect)) canvas->DrawFocusRect(rect);
}

// The line after each cell: along the fixed cells in clBlack under goFixedVertLine /
// goFixedHorzLine, along the others in clSilver under goVertLine / goHorzLine. A line left out
// takes the colour of its cells with default drawing, and stays unpainted without.
void TCustomGrid::PaintLines(const std::vector<GridAxis::Cell>& cols,
                             const std::vector<GridAxis::Cell>& rows) {
  const int w = cols_.LineWidth();
  // Nothing is drawn for a zero width or empty axes; cols.back() and rows.back() below need
  // non-empty lists.
  if (w <= 0 || cols.empty() || rows.empty()) return;
  TCanvas* canvas = GetCanvas();
  // On a silver background the data lines switch to clGray so they stay visible.
  const TColor dataLine = ColorToRGB(GetColor()) == ColorToRGB(clSilver) ? clGray : clSilver;
  auto line = [&](int x0, int y0, int x1, int y1, bool fixed, bool vertical) {
    // Empty spans are skipped. For example, when fixedBottom equals bottom, the lower vertical
    // segment has no height.
    if (x1 <= x0 || y1 <= y0) return;
    const TGridOption option = vertical ? (fixed ? goFixedVertLine : goVertLine)
                                        : (fixed ? goFixedHorzLine : goHorzLine);
    if (options_.Contains(option))
      canvas->GetBrush()->SetColor(fixed ? clBlack : dataLine);
    else if (defaultDrawing_)
      canvas->GetBrush()->SetColor(fixed ? fixedColor_ : GetColor());
    else
      return;
    canvas->FillRect(TRect{x0, y0, x1, y1});
  };
  // This is where the fixed band ends, capped at the last visible line, so fixed-line segments
  // never reach past the drawn grid.
  const int fixedRight = std::min(cols_.FixedSpan(), cols.back().End + w);
  const int fixedBottom = std::min(rows_.FixedSpan(), rows.back().End + w);
  const int right = cols.back().End + w, bottom = rows.back().End + w;
  for (const GridAxis::Cell& c : cols) {
    const bool fixedCol = c.Index < cols_.Fixed();
    // Each vertical line has two segments. Beside the fixed rows it is always a fixed line; below
    // them it is fixed only for a fixed column.
    line(c.End, 0, c.End + w, fixedBottom, true, true);
    line(c.End, fixedBottom, c.End + w, bottom, fixedCol, true);
  }
  for (const GridAxis::Cell& r : rows) {
    const bool fixedRow = r.Index < rows_.Fixed();
    // Horizontal lines split the same way at fixedRight.
    line(0, r.End, fixedRight, r.End + w, true, false);
    line(fixedRight, r.End, right, r.End + w, fixedRow, false);
  }
}

// --- around the client area -----------------------------------------------------------------------

bool TCustomGrid::HasNonClientArea() const {
  // Both scroll bars showing also counts, because PaintNonClient paints the corner square between
  // them.
  return FrameWidth() > 0 || TCustomControl::HasNonClientArea() || (hbarShown_ && vbarShown_);
}

void TCustomGrid::PaintNonClient(QPainter& painter) {
  // The base non-client painting comes first; the frame and the corner are drawn over it.
  if (TCustomControl::HasNonClientArea()) TCustomControl::PaintNonClient(painter);
  TCanvas* canvas = PaintCanvas();
  canvas->BeginPaint(&painter);
  if (FrameWidth() > 0) {
    const TRect b = BevelInsets();
    // The frame is inset on each side by that side's bevel width.
    TRect frame{b.Left, b.Top, GetWidth() - b.Right, GetHeight() - b.Bottom};
    DrawWindowFrame(canvas, frame, GetCtl3D());
  }
  const TRect inner = InnerRect();
  if (hbarShown_ && vbarShown_) {
    // The corner between the two bars.
    const int ext = ScrollBarExtent();
    canvas->GetBrush()->SetColor(clBtnFace);
    // The corner is an ext by ext square at the bottom-right of the inner rect.
    canvas->FillRect(TRect{inner.Right - ext, inner.Bottom - ext, inner.Right, inner.Bottom});
  }
  canvas->EndPaint();
}
