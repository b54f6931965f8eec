// The grid's state: properties, current cell and selection, scrolling, scroll bars, form files.
#include "platform/vcl/Grids.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "platform/vcl/QtSupport.h"

using vcl::GridAxis;

namespace {

// The same set is the declared default of Options and the initial value of options_, so a new grid
// already holds its declared default.
constexpr TGridOptions kDefaultOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                       goRangeSelect};

}  // namespace

// These defaults match what the constructor sets up (counts 5, fixed counts 1, sizes 64 by 24,
// kDefaultOptions, clBtnFace, bsSingle, ssBoth). VisibleColCount and VisibleRowCount have only a
// getter, so they are read-only.
VCL_IMPLEMENT_CLASS(TCustomGrid) {
  p.Declare("BorderStyle", &TCustomGrid::GetBorderStyle, &TCustomGrid::SetBorderStyle).Default(bsSingle);
  p.Declare("ColCount", &TCustomGrid::GetColCount, &TCustomGrid::SetColCount).Default(5);
  p.Declare("DefaultColWidth", &TCustomGrid::GetDefaultColWidth, &TCustomGrid::SetDefaultColWidth)
      .Default(64);
  p.Declare("DefaultDrawing", &TCustomGrid::GetDefaultDrawing, &TCustomGrid::SetDefaultDrawing)
      .Default(true);
  p.Declare("DefaultRowHeight", &TCustomGrid::GetDefaultRowHeight, &TCustomGrid::SetDefaultRowHeight)
      .Default(24);
  p.Declare("FixedColor", &TCustomGrid::GetFixedColor, &TCustomGrid::SetFixedColor).Default(clBtnFace);
  p.Declare("FixedCols", &TCustomGrid::GetFixedCols, &TCustomGrid::SetFixedCols).Default(1);
  p.Declare("FixedRows", &TCustomGrid::GetFixedRows, &TCustomGrid::SetFixedRows).Default(1);
  p.Declare("GridLineWidth", &TCustomGrid::GetGridLineWidth, &TCustomGrid::SetGridLineWidth).Default(1);
  p.Declare("Options", &TCustomGrid::GetOptions, &TCustomGrid::SetOptions).Default(kDefaultOptions);
  p.Declare("RowCount", &TCustomGrid::GetRowCount, &TCustomGrid::SetRowCount).Default(5);
  p.Declare("ScrollBars", &TCustomGrid::GetScrollBars, &TCustomGrid::SetScrollBars).Default(ssBoth);
  p.Declare("VisibleColCount", &TCustomGrid::GetVisibleColCount);
  p.Declare("VisibleRowCount", &TCustomGrid::GetVisibleRowCount);
  // The constructor sets its own Color (clWindow), so ParentColor defaults to false.
  p.Redeclare("ParentColor").Default(false);
  p.Redeclare("TabStop").Default(true);
}

TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TCustomControl(AOwner),
      cols_({"ColCount", "FixedCols", "ColWidths", "DefaultColWidth", "LeftCol"}, 5, 1, 64),
      rows_({"RowCount", "FixedRows", "RowHeights", "DefaultRowHeight", "TopRow"}, 5, 1, 24),
      options_(kDefaultOptions) {
  // Click comes from selecting a cell, not from any release over the control.
  SetControlStyle(GetControlStyle() >> csClickEvents << csOpaque);
  // The grid is painted in clWindow, and fixed cells in FixedColor.
  SetColor(clWindow);
  SetTabStop(true);
  Widget()->setFocusPolicy(Qt::StrongFocus);
  for (bool vertical : {false, true}) {
    // Both bars are children of the grid's widget, built as horizontal (hbar_) then vertical
    // (vbar_).
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, Widget());
    bar->setFocusPolicy(Qt::NoFocus);
    // Without tracking, valueChanged fires only when the thumb is released; SetOptions turns
    // tracking on for goThumbTracking.
    bar->setTracking(false);
    // The bars keep the system colours, not the grid's (a white thumb on a white grid).
    QPalette system = QApplication::palette();
    // Setting every role of every group to its own value marks each colour as explicitly set, so
    // the bar keeps these colours instead of taking them from the grid's palette.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (int role = 0; role < QPalette::NColorRoles; ++role)
        system.setColor(group, QPalette::ColorRole(role), system.color(group, QPalette::ColorRole(role)));
    bar->setPalette(system);
    bar->hide();
    // The bar is the context object, so the connection ends with the bar. valueChanged also fires
    // when SyncScrollBars sets the value; ScrollBarMoved filters that out.
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [this, vertical](int value) { ScrollBarMoved(vertical, value); });
    (vertical ? vbar_ : hbar_) = bar;
  }
  // The default size is 320 by 120. The bars are then laid out for it and for the initial 5 by 5
  // cells.
  SetBounds(GetLeft(), GetTop(), 320, 120);
  UpdateScrollBars();
}

// From here on IsBeingDestroyed is true, and ScrollBarMoved ignores the bars.
TCustomGrid::~TCustomGrid() { BeginDestroy(); }

// --- sizes ---------------------------------------------------------------------------------------

void TCustomGrid::SetColCount(int v) {
  // While a form file loads, counts and fixed counts may arrive in any order, so the axis receives
  // IsLoading. Loaded ends that through EndLoad.
  cols_.SetCount(v, IsLoading());
  CountsChanged();
}

void TCustomGrid::SetRowCount(int v) {
  rows_.SetCount(v, IsLoading());
  CountsChanged();
}

void TCustomGrid::SetFixedCols(int v) {
  cols_.SetFixed(v, IsLoading());
  CountsChanged();
}

void TCustomGrid::SetFixedRows(int v) {
  rows_.SetFixed(v, IsLoading());
  CountsChanged();
}

void TCustomGrid::SetDefaultColWidth(int v) {
  // GeometryChanged refreshes the bars and repaints, since both depend on the sizes.
  cols_.SetDefaultSize(v);
  GeometryChanged();
}

void TCustomGrid::SetDefaultRowHeight(int v) {
  rows_.SetDefaultSize(v);
  GeometryChanged();
}

void TCustomGrid::SetColWidths(int index, int width) {
  cols_.SetSize(index, width);
  GeometryChanged();
}

void TCustomGrid::SetRowHeights(int index, int height) {
  rows_.SetSize(index, height);
  GeometryChanged();
}

void TCustomGrid::SetGridLineWidth(int v) {
  // Both axes take the same width; GetGridLineWidth reads it from cols_.
  cols_.SetLineWidth(v);  // throws before anything changed
  rows_.SetLineWidth(v);
  GeometryChanged();
}

// The current cell and the anchor stay among the scrollable cells.
void TCustomGrid::CountsChanged() {
  // The scrollable cells run from Fixed() to Count()-1. For example, with ColCount lowered from 10
  // to 4 and FixedCols 1, a current column 7 becomes 3, and a current column 0 would become 1.
  auto clamp = [this](TGridCoord& c) {
    c.X = std::clamp(c.X, cols_.Fixed(), cols_.Count() - 1);
    c.Y = std::clamp(c.Y, rows_.Fixed(), rows_.Count() - 1);
  };
  // Both the current cell and the anchor are clamped, so the selection stays inside the grid too.
  clamp(current_);
  clamp(anchor_);
  GeometryChanged();
}

void TCustomGrid::GeometryChanged() {
  // The bars come first: they fix the client extents that the paint uses.
  UpdateScrollBars();
  Invalidate();
}

void TCustomGrid::DefineProperties(TFiler& filer) {
  TCustomControl::DefineProperties(filer);
  // ColWidths and RowHeights are stored as integer lists. The last argument, HasCustomSizes, tells
  // the filer whether the axis has any size to store.
  auto sizes = [this, &filer](GridAxis& axis, const char* name, void (TCustomGrid::*set)(int, int)) {
    filer.DefineIntegers(
        name,
        [this, &axis, name, set](const std::vector<int>& values) {
          // A list longer than the cell count throws before any size is set. A shorter one leaves
          // the remaining cells at their current size.
          if (static_cast<int>(values.size()) > axis.Count())
            throw EInvalidGridOperation(std::string(name) + " lists " + std::to_string(values.size()) +
                                        " sizes for " + std::to_string(axis.Count()) + " cells");
          // Each size goes through SetColWidths or SetRowHeights, so it is checked and the
          // geometry refreshed as for a size set in code.
          for (std::size_t i = 0; i < values.size(); ++i) (this->*set)(static_cast<int>(i), values[i]);
        },
        [&axis] {
          // Up to the last size that differs from the default: the others read back as defaults.
          int last = axis.Count() - 1;
          while (last >= 0 && axis.Size(last) == axis.DefaultSize()) --last;
          std::vector<int> values;
          for (int i = 0; i <= last; ++i) values.push_back(axis.Size(i));
          return values;
        },
        axis.HasCustomSizes());
  };
  sizes(cols_, "ColWidths", &TCustomGrid::SetColWidths);
  sizes(rows_, "RowHeights", &TCustomGrid::SetRowHeights);
}

void TCustomGrid::Loaded() {
  TCustomControl::Loaded();
  // EndLoad runs once all properties are read, so the counts and fixed counts are checked
  // together. CountsChanged then clamps the current cell into the loaded grid.
  cols_.EndLoad();
  rows_.EndLoad();
  CountsChanged();
}

// --- look ----------------------------------------------------------------------------------------

void TCustomGrid::SetFixedColor(TColor v) {
  fixedColor_ = v;
  Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsSingle is kept as bsNone; FrameWidth draws a frame only for bsSingle.
  borderStyle_ = v == bsSingle ? bsSingle : bsNone;
  GeometryChanged();
}

void TCustomGrid::Ctl3DChanged() {
  TCustomControl::Ctl3DChanged();
  // The frame width depends on Ctl3D, so the client area and the bars change with it.
  GeometryChanged();
}

// A border or bevel of the layer changed the room inside the frame.
void TCustomGrid::ClientAreaChanged() {
  TCustomControl::ClientAreaChanged();
  UpdateScrollBars();
}

void TCustomGrid::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  GeometryChanged();
}

void TCustomGrid::SetOptions(TGridOptions v) {
  options_ = v;
  // Without goRangeSelect the selection is only the current cell, so the anchor collapses onto it.
  if (!v.Contains(goRangeSelect)) anchor_ = current_;
  // With goThumbTracking the bars report every thumb movement, so the grid scrolls during the drag
  // rather than on release.
  for (QScrollBar* bar : {hbar_, vbar_}) bar->setTracking(v.Contains(goThumbTracking));
  Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool v) {
  defaultDrawing_ = v;
  Invalidate();
}

// --- current cell and selection -------------------------------------------------------------------

bool TCustomGrid::ValidCurrent(int ACol, int ARow) const {
  // Fixed cells and cells outside the counts are never valid as the current cell.
  return ACol >= cols_.Fixed() && ACol < cols_.Count() && ARow >= rows_.Fixed() && ARow < rows_.Count();
}

namespace {
[[noreturn]] void OutOfRange(const char* what, int value, int low, int high) {
  throw EInvalidGridOperation(std::string(what) + " (" + std::to_string(value) + ") out of range (" +
                              std::to_string(low) + ".." + std::to_string(high) + ")");
}
}  // namespace

void TCustomGrid::SetCol(int v) {
  // Assigning the current column returns before the range check, and neither focuses nor clicks.
  if (v == current_.X) return;
  // The message names the scrollable range, for example "Col (9) out of range (1..4)" for ColCount
  // 5 and FixedCols 1.
  if (!ValidCurrent(v, current_.Y)) OutOfRange("Col", v, cols_.Fixed(), cols_.Count() - 1);
  FocusCell(v, current_.Y, true);
}

void TCustomGrid::SetRow(int v) {
  if (v == current_.Y) return;
  if (!ValidCurrent(current_.X, v)) OutOfRange("Row", v, rows_.Fixed(), rows_.Count() - 1);
  FocusCell(current_.X, v, true);
}

TGridRect TCustomGrid::GetSelection() const {
  // The range is normalized whatever side the anchor is on. For example, anchor (3, 5) and current
  // (1, 2) give Left 1, Top 2, Right 3, Bottom 5.
  TGridRect s{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
              std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
  // With goRowSelect the rows are widened to every scrollable column, whatever the anchor and
  // current columns are.
  if (options_.Contains(goRowSelect)) {
    s.Left = cols_.Fixed();
    s.Right = cols_.Count() - 1;
  }
  return s;
}

void TCustomGrid::SetSelection(const TGridRect& v) {
  // Both corners are checked before anything changes, so a bad rectangle throws and leaves the
  // selection as it was.
  for (TGridCoord c : {TGridCoord{v.Left, v.Top}, TGridCoord{v.Right, v.Bottom}})
    if (!ValidCurrent(c.X, c.Y))
      throw EInvalidGridOperation("Selection cell (" + std::to_string(c.X) + ", " + std::to_string(c.Y) +
                                  ") is not a scrollable cell of the grid");
  // The old selection is taken first, so both the cells that leave it and the cells that join it
  // are repainted. This neither scrolls nor calls Click.
  TGridRect old = GetSelection();
  anchor_ = {std::min(v.Left, v.Right), std::min(v.Top, v.Bottom)};
  current_ = {std::max(v.Left, v.Right), std::max(v.Top, v.Bottom)};
  InvalidateBox(old);
  InvalidateBox(GetSelection());
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
  // The old selection is captured before the move, so the cells it covered are repainted as
  // unselected.
  TGridRect old = GetSelection();
  current_ = {ACol, ARow};
  // Without goRangeSelect the anchor always follows, whatever MoveAnchor says.
  if (MoveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
  // Scrolling comes before the invalidation, so BoxRect measures the cells where they show after
  // the scroll.
  if (Show) ScrollIntoView(ACol, ARow);
  InvalidateBox(old);
  InvalidateBox(GetSelection());
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
  MoveCurrent(ACol, ARow, MoveAnchor, true);
  // Click comes after the cell has moved and scrolled, so a handler reads the new Col and Row.
  Click();
}

// --- scrolling -------------------------------------------------------------------------------------

void TCustomGrid::SetTopRow(int v) {
  if (v < rows_.Fixed() || v >= rows_.Count()) OutOfRange("TopRow", v, rows_.Fixed(), rows_.Count() - 1);
  // Only the row changes; the axis decides how far the first cell can actually go.
  MoveTopLeft(cols_.First(), v);
}

void TCustomGrid::SetLeftCol(int v) {
  if (v < cols_.Fixed() || v >= cols_.Count()) OutOfRange("LeftCol", v, cols_.Fixed(), cols_.Count() - 1);
  MoveTopLeft(v, rows_.First());
}

void TCustomGrid::MoveTopLeft(int left, int top) {
  const int oldLeft = cols_.First(), oldTop = rows_.First();
  cols_.SetFirst(left);
  rows_.SetFirst(top);
  // The axes may have clamped the request, so the comparison uses their values afterwards. A
  // request that ends where the view already was does nothing and raises no TopLeftChanged.
  if (cols_.First() == oldLeft && rows_.First() == oldTop) return;
  // The bars follow first, then the whole client area is repainted, since every scrollable cell
  // moved.
  SyncScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TCustomGrid::ScrollIntoView(int ACol, int ARow) {
  // FirstShowing gives a first cell that keeps the given one in view, for each axis on its own.
  MoveTopLeft(cols_.FirstShowing(ACol), rows_.FirstShowing(ARow));
}

// --- scroll bars and the client area ---------------------------------------------------------------

int TCustomGrid::FrameWidth() const {
  // Only bsSingle has a frame, whose width depends on Ctl3D.
  return borderStyle_ == bsSingle ? WindowFrameWidth(GetCtl3D()) : 0;
}

TRect TCustomGrid::InnerRect() const {
  const TRect b = BevelInsets();
  const int inset = FrameWidth() + GetBorderWidth();
  TRect r{b.Left + inset, b.Top + inset, GetWidth() - b.Right - inset, GetHeight() - b.Bottom - inset};
  // When the insets exceed the control's size, the rectangle collapses to zero width or height
  // instead of going negative.
  r.Right = std::max(r.Left, r.Right);
  r.Bottom = std::max(r.Top, r.Bottom);
  return r;
}

int TCustomGrid::ScrollBarExtent() const {
  // The extent is the width of a vertical bar and the height of a horizontal one, from the current
  // style.
  return Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vbar_);
}

int TCustomGrid::GetClientWidth() const {
  // vbarShown_ is the state of the last UpdateScrollBars, so the result is only current after that
  // has run.
  return std::max(0, InnerRect().Width() - (vbarShown_ ? ScrollBarExtent() : 0));
}

int TCustomGrid::GetClientHeight() const {
  return std::max(0, InnerRect().Height() - (hbarShown_ ? ScrollBarExtent() : 0));
}

TPoint TCustomGrid::ClientOffset() const {
  const TRect r = InnerRect();
  return {r.Left, r.Top};
}

void TCustomGrid::Resize() {
  // The bars and the axis extents are brought up to date before the inherited Resize runs.
  UpdateScrollBars();
  TCustomControl::Resize();
}

// A bar shows when its cells do not all fit; one bar narrows the room of the other, so the
// decision is taken again until it settles.
void TCustomGrid::UpdateScrollBars() {
  const TRect inner = InnerRect();
  const int ext = ScrollBarExtent();
  const bool wantH = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  const bool wantV = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  bool h = false, v = false;
  // For example, the columns fit but the rows do not: pass 0 shows the vertical bar, and pass 1
  // finds the columns no longer fit in the width less the bar, so the horizontal bar shows. Pass 2
  // changes nothing and ends the loop. At most three passes are run.
  for (int pass = 0; pass < 3; ++pass) {
    const bool nh = wantH && !cols_.FitsIn(inner.Width() - (v ? ext : 0));
    const bool nv = wantV && !rows_.FitsIn(inner.Height() - (h ? ext : 0));
    if (nh == h && nv == v) break;
    h = nh;
    v = nv;
  }
  // The client area is repainted only when a bar appears or disappears, because that changes the
  // room for the cells.
  const bool shownChanged = h != hbarShown_ || v != vbarShown_;
  hbarShown_ = h;
  vbarShown_ = v;
  // The extents are set after the flags, because GetClientWidth and GetClientHeight read them.
  cols_.SetExtent(GetClientWidth());
  rows_.SetExtent(GetClientHeight());
  // Each bar lies along the inner edge. When the other bar shows, it is shortened by the extent,
  // which leaves the corner free.
  hbar_->setGeometry(inner.Left, inner.Bottom - ext, std::max(0, inner.Width() - (v ? ext : 0)), ext);
  vbar_->setGeometry(inner.Right - ext, inner.Top, ext, std::max(0, inner.Height() - (h ? ext : 0)));
  hbar_->setVisible(h);
  vbar_->setVisible(v);
  SyncScrollBars();
  if (shownChanged) Invalidate();
}

void TCustomGrid::SyncScrollBars() {
  // The flag makes ScrollBarMoved ignore the valueChanged that setRange and setValue may emit
  // here.
  syncingBars_ = true;
  auto sync = [](QScrollBar* bar, const GridAxis& axis) {
    // Bar positions are cell indexes: they run from the first scrollable cell to the largest first
    // cell the axis allows.
    bar->setRange(axis.Fixed(), axis.MaxFirst());
    // A page step of at least 1 keeps paging possible even when no cell fits completely.
    bar->setPageStep(std::max(1, axis.FullyVisibleCount()));
    bar->setSingleStep(1);
    bar->setValue(axis.First());
  };
  sync(hbar_, cols_);
  sync(vbar_, rows_);
  syncingBars_ = false;
}

void TCustomGrid::ScrollBarMoved(bool vertical, int value) {
  // Positions that SyncScrollBars sets, and moves during destruction, do not scroll the grid.
  if (syncingBars_ || IsBeingDestroyed()) return;
  // The scroll runs through vcl::Dispatch, and the other axis keeps its first cell.
  vcl::Dispatch([&] {
    if (vertical)
      MoveTopLeft(cols_.First(), value);
    else
      MoveTopLeft(value, rows_.First());
  });
}

// --- cells on the screen -----------------------------------------------------------------------------

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  int left, right, top, bottom;
  // If either the column or the row is out of view or outside the grid, the result is an empty
  // rectangle.
  if (!cols_.CellSpan(ACol, left, right) || !rows_.CellSpan(ARow, top, bottom)) return TRect{};
  return TRect{left, top, right, bottom};
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  const int col = cols_.HitTest(X), row = rows_.HitTest(Y);
  // A point over a cell in one direction but past the cells in the other still counts as no cell.
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

TRect TCustomGrid::BoxRect(const TGridRect& cells) const {
  // Only cells that show take part. The span starts at the first matching cell and ends after the
  // grid line of the last one.
  auto span = [](const GridAxis& axis, int low, int high, int& start, int& end) {
    bool any = false;
    for (const GridAxis::Cell& c : axis.VisibleCells()) {
      if (c.Index < low || c.Index > high) continue;
      if (!any) start = c.Start;
      end = c.End + axis.LineWidth();
      any = true;
    }
    return any;
  };
  TRect r;
  // Cells wholly out of view give an empty rectangle, which InvalidateClient skips.
  if (!span(cols_, cells.Left, cells.Right, r.Left, r.Right) ||
      !span(rows_, cells.Top, cells.Bottom, r.Top, r.Bottom))
    return TRect{};
  return r;
}

void TCustomGrid::InvalidateClient(const TRect& r) {
  // Empty rectangles are skipped. Client coordinates are moved by ClientOffset, since update takes
  // widget coordinates inside the border.
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const TPoint off = ClientOffset();
  Widget()->update(r.Left + off.X, r.Top + off.Y, r.Width(), r.Height());
}

void TCustomGrid::InvalidateBox(const TGridRect& cells) { InvalidateClient(BoxRect(cells)); }

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateBox({ACol, ARow, ACol, ARow}); }

// The row includes its fixed columns, from column 0; InvalidateCol includes the fixed rows
// likewise.
void TCustomGrid::InvalidateRow(int ARow) { InvalidateBox({0, ARow, cols_.Count() - 1, ARow}); }

void TCustomGrid::InvalidateCol(int ACol) { InvalidateBox({ACol, 0, ACol, rows_.Count() - 1}); }

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
  // Both indexes are checked, fixed columns allowed, before the equality test, so an out-of-range
  // index throws even when the two are equal.
  for (int i : {FromIndex, ToIndex})
    if (i < 0 || i >= cols_.Count()) OutOfRange("MoveColumn index", i, 0, cols_.Count() - 1);
  // A move onto itself raises no ColumnMoved.
  if (FromIndex == ToIndex) return;
  // The column takes its width to its new place; then the layout and the paint are refreshed
  // before ColumnMoved is raised.
  cols_.Move(FromIndex, ToIndex);
  GeometryChanged();
  ColumnMoved(FromIndex, ToIndex);
}

// --- TCustomDrawGrid, TDrawGrid ------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCustomDrawGrid) {
  p.Declare("OnColumnMoved", &TCustomDrawGrid::OnColumnMoved);
  p.Declare("OnDrawCell", &TCustomDrawGrid::OnDrawCell);
}

void TCustomDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  // Without a handler nothing is painted here beyond what default drawing does.
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex) {
  if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

VCL_IMPLEMENT_CLASS(TDrawGrid) {
  // These names become published properties and events of TDrawGrid.
  for (const char* name :
       {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color", "ColCount", "Constraints", "Ctl3D",
        "DefaultColWidth", "DefaultRowHeight", "DefaultDrawing", "Enabled", "FixedColor", "FixedCols",
        "RowCount", "FixedRows", "Font", "GridLineWidth", "Options", "ParentColor", "ParentCtl3D",
        "ParentFont", "ParentShowHint", "ScrollBars", "ShowHint", "TabOrder", "TabStop", "Visible",
        "VisibleColCount", "VisibleRowCount", "OnClick", "OnColumnMoved", "OnDblClick", "OnDrawCell",
        "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
        "OnMouseUp"})
    p.Publish(name);
}
