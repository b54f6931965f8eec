// The framework's grid (TCustomGrid through TDrawGrid): geometry, painting, mouse, keys, scroll
// bars, form files and bad input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::ProcessEvents;

// One call of OnDrawCell as the fixture records it: the cell, the rectangle it was given and its
// draw state.
struct Drawn {
  int col, row;
  TRect rect;
  TGridDrawState state;
};

// Each test gets a fresh 500 x 400 form holding an edit and a 340 x 140 draw grid; the grid's
// OnDrawCell and OnClick handlers append to drawn and count clicks, so a test clears drawn before
// the paint it wants to watch and reads clicks to see how often the current cell changed.
class GridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 500, 400);
    // Several tests lean on this: cells carry no gdFocused until a test focuses the grid, and Tab
    // without goTabs leaves the grid for this edit, which sits below the grid at y 350.
    other = new TEdit(form.get());  // first in tab order: it has the focus when the form shows
    other->SetParent(form.get());
    other->SetTop(350);
    grid = new TDrawGrid(form.get());
    grid->SetParent(form.get());
    grid->SetName("Grid");
    // The client area is 336 x 136: five columns of 65 pixels and five rows of 25 fit.
    grid->SetBounds(10, 10, 340, 140);
    // Appends in paint order, so drawn.size() after one Render counts the cells painted.
    grid->OnDrawCell = [this](TObject*, int c, int r, const TRect& rect, TGridDrawState s) {
      drawn.push_back({c, r, rect, s});
    };
    grid->OnClick = [this](TObject*) { ++clicks; };
    // Showing, activating and then draining the event queue lets the first paint finish before the
    // test body runs.
    vcl::testing::ShowAndActivate(form.get());
    ProcessEvents();
  }
  // The centre of a cell, in client coordinates.
  TPoint Centre(int col, int row) const {
    // Cell (1, 1) spans 65..129 by 25..49, so its centre is (97, 37), the point the
    // default-drawing test reads for the current cell; a cell out of view has an empty CellRect,
    // so Centre is only meant for cells that show.
    TRect r = grid->CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void ClickCell(int col, int row, TShiftState shift = {}) {
    TPoint p = Centre(col, row);
    vcl::testing::Click(grid, p.X, p.Y, mbLeft, shift);
  }
  // A pixel of the grid as drawn, in client coordinates.
  TColor Pixel(int x, int y) {
    // Render draws the whole control, border included, so client coordinates are shifted by
    // ClientOffset before reading: with bsSingle, client (97, 37) is image pixel (99, 39).
    auto shot = vcl::testing::Render(grid);
    TPoint off = grid->ClientOffset();
    return shot->GetCanvas()->GetPixel(x + off.X, y + off.Y);
  }
  // Expected colours such as clWindow are system colours while the image holds plain RGB values,
  // so expected values go through ColorToRGB before the comparison.
  static TColor RGBOf(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }

  // The edit and the grid were created with the form as owner, so the form is the only object the
  // fixture itself frees.
  std::unique_ptr<TForm> form;
  TEdit* other = nullptr;
  TDrawGrid* grid = nullptr;
  std::vector<Drawn> drawn;
  int clicks = 0;
};

TEST_F(GridsTest, Defaults) {
  EXPECT_EQ(grid->GetColCount(), 5);
  EXPECT_EQ(grid->GetRowCount(), 5);
  EXPECT_EQ(grid->GetFixedCols(), 1);
  EXPECT_EQ(grid->GetFixedRows(), 1);
  EXPECT_EQ(grid->GetDefaultColWidth(), 64);
  EXPECT_EQ(grid->GetDefaultRowHeight(), 24);
  EXPECT_EQ(grid->GetGridLineWidth(), 1);
  EXPECT_EQ(grid->GetColor(), clWindow);
  EXPECT_EQ(grid->GetFixedColor(), clBtnFace);
  EXPECT_EQ(grid->GetBorderStyle(), bsSingle);
  EXPECT_EQ(grid->GetScrollBars(), ssBoth);
  EXPECT_TRUE(grid->GetTabStop());
  EXPECT_TRUE(grid->GetDefaultDrawing());
  EXPECT_EQ(grid->GetOptions(),
            (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
  EXPECT_EQ(grid->GetCol(), 1);
  EXPECT_EQ(grid->GetRow(), 1);
  EXPECT_EQ(grid->GetSelection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ(grid->GetClientWidth(), 336);
  EXPECT_EQ(grid->GetClientHeight(), 136);
  // Four data columns of 65 pixels fit after the 65-pixel fixed one (325 of 336), and likewise
  // four rows after the title row (125 of 136), so nothing scrolls and neither bar shows.
  EXPECT_EQ(grid->GetVisibleColCount(), 4);
  EXPECT_EQ(grid->GetVisibleRowCount(), 4);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, true).Shown);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, false).Shown);
}

TEST_F(GridsTest, CellRectAndMouseCoord) {
  // A rectangle stops before its grid line: cell (0, 0) covers x 0..63 with the line at 64, so
  // each cell starts 65 pixels after the one before.
  EXPECT_EQ(grid->CellRect(0, 0), (TRect{0, 0, 64, 24}));
  EXPECT_EQ(grid->CellRect(1, 1), (TRect{65, 25, 129, 49}));
  EXPECT_EQ(grid->CellRect(5, 1), TRect{});   // no such column
  EXPECT_EQ(grid->CellRect(1, -1), TRect{});
  // The line pixels 64 and 24 count with the cell before them; (324, 124) is the last pixel of
  // cell (4, 4); once either coordinate falls outside the cells both results are -1, as (325, 10)
  // shows with a y inside row 0.
  const struct {
    int x, y, col, row;
  } cases[] = {{0, 0, 0, 0}, {64, 24, 0, 0}, {65, 25, 1, 1}, {324, 124, 4, 4},
               {325, 10, -1, -1}, {10, 125, -1, -1}, {-1, 5, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(grid->MouseCoord(c.x, c.y), (TGridCoord{c.col, c.row})) << c.x << "," << c.y;
    // Seeded with 9 so the check proves MouseToCell writes both outputs, the -1 cases included.
    int col = 9, row = 9;
    grid->MouseToCell(c.x, c.y, col, row);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
  }
  // Scrolled out of view: no rectangle.
  grid->SetRowCount(100);
  // With TopRow 10, rows 1..9 have no rectangle and row 10 is drawn straight under the title row
  // at y 25, so y 30 maps to row 10.
  grid->SetTopRow(10);
  EXPECT_EQ(grid->CellRect(1, 5), TRect{});
  EXPECT_EQ(grid->CellRect(1, 10).Top, 25);
  EXPECT_EQ(grid->MouseCoord(70, 30), (TGridCoord{1, 10}));
}

TEST_F(GridsTest, EveryCellThatShowsIsDrawnOnceWithItsState) {
  drawn.clear();
  vcl::testing::Render(grid);
  // All 5 x 5 cells fit, and each is painted exactly once with CellRect's rectangle; only the
  // current cell (1, 1) is selected.
  ASSERT_EQ(drawn.size(), 25u);
  for (const Drawn& d : drawn) {
    EXPECT_EQ(d.rect, grid->CellRect(d.col, d.row));
    const bool fixed = d.col == 0 || d.row == 0;
    EXPECT_EQ(d.state.Contains(gdFixed), fixed) << d.col << "," << d.row;
    EXPECT_EQ(d.state.Contains(gdSelected), d.col == 1 && d.row == 1) << d.col << "," << d.row;
    EXPECT_FALSE(d.state.Contains(gdFocused));  // the edit has the focus
  }
  // gdFocused needs both the current cell and a focused grid, so after focusing only (1, 1) gains
  // it.
  ASSERT_TRUE(vcl::testing::Focus(grid));
  drawn.clear();
  vcl::testing::Render(grid);
  for (const Drawn& d : drawn)
    EXPECT_EQ(d.state.Contains(gdFocused), d.col == 1 && d.row == 1) << d.col << "," << d.row;
}

// However many rows, a paint draws the ones that show.
TEST_F(GridsTest, APaintDrawsOnlyTheRowsThatShow) {
  grid->SetRowCount(1000000);
  grid->SetTopRow(500000);
  drawn.clear();
  vcl::testing::Render(grid);
  // Column 0 is painted once per drawn row, so its entries list the rows: the title row 0 first,
  // then the rows from TopRow on; the bound of shown + 2 allows the title and one partly visible
  // row, and every row paints all five columns.
  std::vector<int> rows;
  for (const Drawn& d : drawn)
    if (d.col == 0) rows.push_back(d.row);
  const int shown = grid->GetVisibleRowCount();
  ASSERT_GE(shown, 3);
  EXPECT_EQ(rows.front(), 0);
  EXPECT_EQ(rows[1], 500000);
  EXPECT_LE(static_cast<int>(rows.size()), shown + 2);
  EXPECT_EQ(drawn.size(), rows.size() * 5);
}

TEST_F(GridsTest, InvalidateRowRepaintsThatRowOnly) {
  // Lets pending paints finish first, so drawn afterwards holds only what the invalidation
  // repaints.
  ProcessEvents(50);
  drawn.clear();
  grid->InvalidateRow(3);
  ProcessEvents(50);
  ASSERT_EQ(drawn.size(), 5u);
  for (const Drawn& d : drawn) EXPECT_EQ(d.row, 3);
  drawn.clear();
  grid->InvalidateCell(2, 2);
  ProcessEvents(50);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].col, 2);
  drawn.clear();
  // An out-of-range row neither throws nor paints.
  grid->InvalidateRow(99);  // no such row: nothing
  ProcessEvents(50);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(GridsTest, DefaultDrawingColoursCellsAndLines) {
  // Without the handler the grid's default drawing paints the cells, which is what the pixel
  // checks read.
  grid->OnDrawCell = nullptr;
  // (30, 40) is in fixed column 0 and (160, 60) in data cell (2, 2); x 129 and y 74 are the lines
  // after column 1 and row 2, drawn silver, while the lines at 64 and 24 that close the fixed
  // cells are black; x 330 lies past the last column, which ends at 324.
  const struct {
    const char* what;
    int x, y;
    TColor colour;
  } cases[] = {
      {"fixed cell", 30, 40, clBtnFace},
      {"data cell", 160, 60, clWindow},
      {"current cell, grid without focus", 97, 37, clHighlight},
      {"line between data columns", 129, 60, clSilver},
      {"line between data rows", 160, 74, clSilver},
      {"line after the fixed column", 64, 60, clBlack},
      {"line under the title row", 160, 24, clBlack},
      {"past the last column", 330, 60, clWindow},
  };
  for (const auto& c : cases) EXPECT_EQ(Pixel(c.x, c.y), RGBOf(c.colour)) << c.what;
  // The >> operator takes goVertLine out of the options, so the silver vertical line at x 129 is
  // no longer drawn.
  grid->SetOptions(grid->GetOptions() >> goVertLine);
  EXPECT_EQ(Pixel(129, 60), RGBOf(clWindow)) << "a line left out";
  // The focused current cell keeps the window colour (with a focus rectangle).
  ASSERT_TRUE(vcl::testing::Focus(grid));
  EXPECT_EQ(Pixel(97, 37), RGBOf(clWindow));
}

TEST_F(GridsTest, BadValuesThrowAndChangeNothing) {
  // TopRow 3 gives the grid a scrolled state that each failing call must also leave untouched.
  grid->SetRowCount(20);
  grid->SetTopRow(3);
  // Each value is off by the smallest amount: Col 0 is the fixed column, Row 20 and LeftCol 5
  // equal their counts, and the selection's left edge sits in the fixed column.
  const struct {
    const char* what;
    void (*act)(TDrawGrid*);
  } cases[] = {
      {"negative ColCount", [](TDrawGrid* g) { g->SetColCount(-1); }},
      {"RowCount not above FixedRows", [](TDrawGrid* g) { g->SetRowCount(1); }},
      {"FixedRows not below RowCount", [](TDrawGrid* g) { g->SetFixedRows(20); }},
      {"negative FixedCols", [](TDrawGrid* g) { g->SetFixedCols(-1); }},
      {"ColWidths index", [](TDrawGrid* g) { g->SetColWidths(5, 10); }},
      {"RowHeights index", [](TDrawGrid* g) { g->SetRowHeights(-1, 10); }},
      {"negative width", [](TDrawGrid* g) { g->SetColWidths(2, -4); }},
      {"negative DefaultRowHeight", [](TDrawGrid* g) { g->SetDefaultRowHeight(-24); }},
      {"negative GridLineWidth", [](TDrawGrid* g) { g->SetGridLineWidth(-1); }},
      {"fixed column as Col", [](TDrawGrid* g) { g->SetCol(0); }},
      {"Row outside", [](TDrawGrid* g) { g->SetRow(20); }},
      {"TopRow in the fixed rows", [](TDrawGrid* g) { g->SetTopRow(0); }},
      {"LeftCol outside", [](TDrawGrid* g) { g->SetLeftCol(5); }},
      {"selection on a fixed cell", [](TDrawGrid* g) { g->SetSelection({0, 1, 2, 2}); }},
      {"MoveColumn index", [](TDrawGrid* g) { g->MoveColumn(1, 5); }},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(c.act(grid), EInvalidGridOperation) << c.what;
    EXPECT_EQ(grid->GetColCount(), 5) << c.what;
    EXPECT_EQ(grid->GetRowCount(), 20) << c.what;
    EXPECT_EQ(grid->GetFixedCols(), 1) << c.what;
    EXPECT_EQ(grid->GetFixedRows(), 1) << c.what;
    EXPECT_EQ(grid->GetColWidths(2), 64) << c.what;
    EXPECT_EQ(grid->GetDefaultRowHeight(), 24) << c.what;
    EXPECT_EQ(grid->GetGridLineWidth(), 1) << c.what;
    EXPECT_EQ(grid->GetCol(), 1) << c.what;
    EXPECT_EQ(grid->GetRow(), 1) << c.what;
    EXPECT_EQ(grid->GetTopRow(), 3) << c.what;
  }
  // The message names both values, in the same form as GridAxis's own messages.
  try {
    grid->SetFixedRows(20);
  } catch (const EInvalidGridOperation& e) {
    EXPECT_EQ(e.Message(), "FixedRows (20) must be less than RowCount (20)");
  }
}

TEST_F(GridsTest, ShrinkingTheGridKeepsTheCurrentCellInside) {
  grid->SetRowCount(30);
  grid->SetRow(25);
  // Shrinking to 10 rows pulls Row 25 back to 9, the last row; three fixed columns then push Col
  // from 1 to 3, the first column that is not fixed.
  grid->SetRowCount(10);
  EXPECT_EQ(grid->GetRow(), 9);
  grid->SetFixedCols(3);
  EXPECT_EQ(grid->GetCol(), 3);
}

TEST_F(GridsTest, AssigningColOrRowFocusesTheCellAndClicks) {
  grid->SetRowCount(50);
  // Setting Row fires OnClick once, collapses the selection onto the new cell and scrolls until
  // the cell shows whole.
  grid->SetRow(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(grid->GetSelection(), (TGridRect{1, 40, 1, 40}));
  const TRect r = grid->CellRect(1, 40);  // scrolled into view, wholly
  EXPECT_GT(r.Bottom, 0);
  EXPECT_LE(r.Bottom, grid->GetClientHeight());
  // Assigning the current row or column again fires no click.
  grid->SetRow(40);  // the same cell: nothing
  grid->SetCol(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GridsTest, MouseSelectsCellsAndRanges) {
  // A click on a data cell moves the current cell there, fires OnClick and takes the focus from
  // the edit.
  ClickCell(2, 3);
  EXPECT_EQ(grid->GetCol(), 2);
  EXPECT_EQ(grid->GetRow(), 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(grid->Focused());
  // Fixed cells and the space past the cells select nothing.
  ClickCell(0, 2);
  ClickCell(3, 0);
  // (330, 130) is past both the last column, which ends at 324, and the last row, which ends at
  // 124.
  vcl::testing::Click(grid, 330, 130);
  EXPECT_EQ(grid->GetCol(), 2);
  EXPECT_EQ(grid->GetRow(), 3);
  EXPECT_EQ(clicks, 1);
  // Shift extends the range from the anchor.
  ClickCell(4, 4, TShiftState{ssShift});
  EXPECT_EQ(grid->GetSelection(), (TGridRect{2, 3, 4, 4}));
  // A drag selects the range it covers, and clicks once at the end.
  clicks = 0;
  TPoint from = Centre(1, 1), to = Centre(3, 2);
  // No click fires while the mouse moves; the one OnClick comes with the release, and the current
  // cell ends where the drag did.
  vcl::testing::MouseDown(grid, from.X, from.Y);
  vcl::testing::MouseMove(grid, to.X, to.Y);
  EXPECT_EQ(clicks, 0);
  vcl::testing::MouseUp(grid, to.X, to.Y);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(grid->GetSelection(), (TGridRect{1, 1, 3, 2}));
  EXPECT_EQ(grid->GetCol(), 3);
  // Without goRangeSelect a drag moves the current cell.
  grid->SetOptions(grid->GetOptions() >> goRangeSelect);
  vcl::testing::MouseDown(grid, from.X, from.Y);
  vcl::testing::MouseMove(grid, to.X, to.Y);
  vcl::testing::MouseUp(grid, to.X, to.Y);
  EXPECT_EQ(grid->GetSelection(), (TGridRect{3, 2, 3, 2}));
  // With goRowSelect the selection is whole rows.
  grid->SetOptions(grid->GetOptions() << goRowSelect);
  // Turning goRowSelect on widens the current selection at once to every data column of row 2.
  EXPECT_EQ(grid->GetSelection(), (TGridRect{1, 2, 4, 2}));
}

TEST_F(GridsTest, DraggingAColumnBorderInTheTitleRowSizesIt) {
  // Press, move and release at the same y, so the drag runs along the title row or a data row as
  // each call picks.
  auto drag = [this](int x0, int x1, int y) {
    vcl::testing::MouseDown(grid, x0, y);
    vcl::testing::MouseMove(grid, x1, y);
    vcl::testing::MouseUp(grid, x1, y);
  };
  // x 64 is the grid line after column 0, the border a sizing drag grabs.
  drag(64, 100, 10);  // no goColSizing
  EXPECT_EQ(grid->GetColWidths(0), 64);
  grid->SetOptions(grid->GetOptions() << goColSizing);
  drag(64, 100, 40);  // not in the title row
  EXPECT_EQ(grid->GetColWidths(0), 64);
  // Column 0 starts at 0, so dragging its border to 100 makes it 100 wide; column 1 then runs from
  // 101 to 165, and dragging that end to 140 leaves 140 - 101 = 39.
  drag(64, 100, 10);
  EXPECT_EQ(grid->GetColWidths(0), 100);
  drag(165, 140, 10);  // column 1 now ends at 165
  EXPECT_EQ(grid->GetColWidths(1), 39);
  grid->SetOptions(grid->GetOptions() << goRowSizing);
  // y 24 is the line under the title row; dragging it to 40 gives row 0 a height of 40, by the
  // same rule as for columns.
  vcl::testing::MouseDown(grid, 20, 24);
  vcl::testing::MouseMove(grid, 20, 40);
  vcl::testing::MouseUp(grid, 20, 40);
  EXPECT_EQ(grid->GetRowHeights(0), 40);
}

TEST_F(GridsTest, DraggingATitleMovesTheColumn) {
  std::vector<std::pair<int, int>> moves;
  grid->OnColumnMoved = [&](TObject*, int from, int to) { moves.emplace_back(from, to); };
  // Column 2 then takes 106..170 and column 3 171..235, so a press at x 80 is on column 1's title
  // and a release at 200 is over column 3.
  grid->SetColWidths(1, 40);  // column 1: 65..105, column 3: 171..235
  vcl::testing::MouseDown(grid, 80, 10);
  vcl::testing::MouseUp(grid, 200, 10);
  EXPECT_TRUE(moves.empty());  // no goColMoving
  grid->SetOptions(grid->GetOptions() << goColMoving);
  vcl::testing::MouseDown(grid, 80, 10);
  vcl::testing::MouseUp(grid, 200, 10);
  // The widths travel with the columns: the 40 now belongs to column 3, and column 1 holds what
  // was column 2, at the default 64.
  ASSERT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(grid->GetColWidths(3), 40);
  EXPECT_EQ(grid->GetColWidths(1), 64);
}

TEST_F(GridsTest, KeysMoveTheCurrentCellAndKeepItInView) {
  grid->SetColCount(8);
  grid->SetRowCount(50);
  ASSERT_TRUE(vcl::testing::Focus(grid));
  // PageDown and PageUp move by this many rows, the number of fully visible data rows.
  const int page = grid->GetVisibleRowCount();
  ASSERT_GE(page, 2);
  // Up and Left stop at the first data row and column; End and Home move within the row to the
  // last and first data columns, with Ctrl they go to the last cell (7, 49) and back to (1, 1),
  // and Down at the last row stays.
  const struct {
    WORD key;
    TShiftState shift;
    int col, row;
  } steps[] = {
      {VK_DOWN, {}, 1, 2},
      {VK_UP, {}, 1, 1},
      {VK_UP, {}, 1, 1},  // the first data row stays
      {VK_RIGHT, {}, 2, 1},
      {VK_LEFT, {}, 1, 1},
      {VK_LEFT, {}, 1, 1},
      {VK_NEXT, {}, 1, 1 + page},
      {VK_NEXT, {}, 1, 1 + 2 * page},
      {VK_PRIOR, {}, 1, 1 + page},
      {VK_END, {}, 7, 1 + page},
      {VK_HOME, {}, 1, 1 + page},
      {VK_END, {ssCtrl}, 7, 49},
      {VK_DOWN, {}, 7, 49},
      {VK_HOME, {ssCtrl}, 1, 1},
  };
  int expectedClicks = 0;
  TGridCoord last{1, 1};
  for (const auto& s : steps) {
    vcl::testing::PressKey(s.key, s.shift);
    EXPECT_EQ(grid->GetCol(), s.col) << s.key;
    EXPECT_EQ(grid->GetRow(), s.row) << s.key;
    // After each key the current cell must lie wholly in view, so each step also checks that the
    // grid scrolled.
    const TRect r = grid->CellRect(s.col, s.row);
    EXPECT_GT(r.Right, 0) << s.key;
    EXPECT_LE(r.Right, grid->GetClientWidth()) << s.key;
    EXPECT_LE(r.Bottom, grid->GetClientHeight()) << s.key;
    // Counts the steps that changed the current cell; a key that leaves it where it was adds no
    // click.
    if (!(TGridCoord{s.col, s.row} == last)) ++expectedClicks;
    last = {s.col, s.row};
  }
  EXPECT_EQ(clicks, expectedClicks);  // one Click per change of the current cell, none otherwise
  EXPECT_TRUE(grid->Focused());
}

TEST_F(GridsTest, ShiftWithTheKeysExtendsTheSelection) {
  ASSERT_TRUE(vcl::testing::Focus(grid));
  // Shift keeps the anchor at (1, 1) while the current cell moves, so two steps span (1, 1) to (2,
  // 2); a plain key then moves to (2, 3) and collapses the selection there.
  vcl::testing::PressKey(VK_DOWN, TShiftState{ssShift});
  vcl::testing::PressKey(VK_RIGHT, TShiftState{ssShift});
  EXPECT_EQ(grid->GetSelection(), (TGridRect{1, 1, 2, 2}));
  vcl::testing::PressKey(VK_DOWN);
  EXPECT_EQ(grid->GetSelection(), (TGridRect{2, 3, 2, 3}));
}

TEST_F(GridsTest, OnKeyDownCanTakeAKey) {
  // Setting the key to 0 takes it away from the grid, so Down does nothing while Right, left as it
  // is, still moves.
  grid->OnKeyDown = [](TObject*, WORD& key, TShiftState) {
    if (key == VK_DOWN) key = 0;
  };
  ASSERT_TRUE(vcl::testing::Focus(grid));
  vcl::testing::PressKey(VK_DOWN);
  EXPECT_EQ(grid->GetRow(), 1);
  vcl::testing::PressKey(VK_RIGHT);
  EXPECT_EQ(grid->GetCol(), 2);
}

TEST_F(GridsTest, TabMovesAlongTheRowsWithGoTabsAndLeavesTheGridWithout) {
  ASSERT_TRUE(vcl::testing::Focus(grid));
  // Col 4 is the last column, so with goTabs a Tab wraps to the first data column of the next row
  // and Shift+Tab wraps back to the end of row 1; without goTabs Tab leaves the grid for the edit.
  grid->SetCol(4);
  vcl::testing::PressKey(VK_TAB);
  EXPECT_TRUE(other->Focused());
  ASSERT_TRUE(vcl::testing::Focus(grid));
  grid->SetOptions(grid->GetOptions() << goTabs);
  vcl::testing::PressKey(VK_TAB);
  EXPECT_EQ(grid->GetCol(), 1);
  EXPECT_EQ(grid->GetRow(), 2);
  vcl::testing::PressKey(VK_TAB, TShiftState{ssShift});
  EXPECT_EQ(grid->GetCol(), 4);
  EXPECT_EQ(grid->GetRow(), 1);
  EXPECT_TRUE(grid->Focused());
}

TEST_F(GridsTest, ScrollBarsFollowTheGeometry) {
  // Three columns fit across and fifty rows do not, so only the vertical bar (ScrollBarOf with
  // true) shows; it takes its width from the client area while the height stays 136.
  grid->SetColCount(3);
  grid->SetRowCount(50);
  auto bar = vcl::testing::ScrollBarOf(grid, true);
  EXPECT_TRUE(bar.Shown);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, false).Shown);
  EXPECT_LT(grid->GetClientWidth(), 336);
  EXPECT_EQ(grid->GetClientHeight(), 136);
  // The bar's range runs over the possible top rows: from 1, the first data row, to the TopRow
  // whose page ends at row 49, with a page of the fully visible rows.
  EXPECT_EQ(bar.Min, 1);
  EXPECT_EQ(bar.Max, 50 - grid->GetVisibleRowCount());
  EXPECT_EQ(bar.Page, grid->GetVisibleRowCount());
  grid->SetTopRow(7);
  EXPECT_EQ(vcl::testing::ScrollBarOf(grid, true).Position, 7);
  // Past the last page TopRow stops at bar.Max, as in GridAxis.
  grid->SetTopRow(49);  // past the last page
  EXPECT_EQ(grid->GetTopRow(), bar.Max);
  // The thumb scrolls when it is released, or while it moves with goThumbTracking.
  grid->SetTopRow(1);
  // The last argument releases the thumb: without goThumbTracking, moving it to 10 changes nothing
  // until the release.
  vcl::testing::DragScrollThumb(grid, true, 10, false);
  EXPECT_EQ(grid->GetTopRow(), 1);
  vcl::testing::DragScrollThumb(grid, true, 10, true);
  EXPECT_EQ(grid->GetTopRow(), 10);
  grid->SetOptions(grid->GetOptions() << goThumbTracking);
  vcl::testing::DragScrollThumb(grid, true, 20, false);
  EXPECT_EQ(grid->GetTopRow(), 20);
  // Releases the thumb to end the drag left open by the call above.
  vcl::testing::DragScrollThumb(grid, true, 20, true);
  // Wheel: three rows a notch.
  vcl::testing::Wheel(grid, -1);
  EXPECT_EQ(grid->GetTopRow(), 23);
  vcl::testing::Wheel(grid, 2);
  EXPECT_EQ(grid->GetTopRow(), 17);
  EXPECT_EQ(grid->GetRow(), 1);  // the wheel does not move the current cell
  // Back to five rows: the bar goes.
  grid->SetRowCount(5);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, true).Shown);
  EXPECT_EQ(grid->GetClientWidth(), 336);
  grid->SetRowCount(50);
  grid->SetScrollBars(ssNone);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, true).Shown);
  EXPECT_EQ(grid->GetClientWidth(), 336);
}

TEST_F(GridsTest, BorderStyleAndClientArea) {
  // Without a border the client area is the whole 340 pixels.
  grid->SetBorderStyle(bsNone);
  EXPECT_EQ(grid->ClientOffset(), (TPoint{0, 0}));
  EXPECT_EQ(grid->GetClientWidth(), 340);
  grid->SetBorderStyle(bsSingle);
  EXPECT_EQ(grid->ClientOffset(), (TPoint{2, 2}));
  auto shot = vcl::testing::Render(grid);
  // The single border draws sunken: the shadow colour on the left edge and the highlight colour on
  // the right, read in image coordinates.
  EXPECT_EQ(shot->GetCanvas()->GetPixel(0, 50), RGBOf(clBtnShadow));  // the sunken frame
  EXPECT_EQ(shot->GetCanvas()->GetPixel(339, 50), RGBOf(clBtnHighlight));

  // A wider border leaves less room for the cells: the scroll bar comes, and goes again.
  grid->SetBorderWidth(10);
  // The wider border takes room from the client area, so the five rows' 124 pixels no longer fit
  // and only three data columns show whole; both return once the width is 0.
  EXPECT_EQ(grid->GetVisibleColCount(), 3);
  EXPECT_TRUE(vcl::testing::ScrollBarOf(grid, true).Shown);
  grid->SetBorderWidth(0);
  EXPECT_EQ(grid->GetVisibleColCount(), 4);
  EXPECT_FALSE(vcl::testing::ScrollBarOf(grid, true).Shown);
}

TEST_F(GridsTest, FormFilesStoreWhatDiffersFromTheDefaults) {
  grid->SetColCount(3);
  grid->SetFixedRows(0);
  grid->SetOptions({goVertLine, goRowSelect});
  grid->SetColWidths(1, 30);
  // WriteComponent writes the whole form as text, leaving out the grid's values that equal their
  // defaults.
  const std::string text = vcl::WriteComponent(form.get());
  EXPECT_NE(text.find("ColCount = 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("FixedRows = 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Options = [goVertLine, goRowSelect]\n"), std::string::npos) << text;
  // The ColWidths list runs only to the last width that differs from the default, here column 1,
  // so column 2 reads back as 64.
  EXPECT_NE(text.find("ColWidths = (\n      64\n      30)\n"), std::string::npos) << text;
  // VisibleRowCount follows from the geometry, and the others still hold their defaults.
  for (const char* absent : {"RowCount", "FixedCols", "DefaultColWidth", "RowHeights", "VisibleRowCount"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;

  TForm copy(nullptr);
  // Reads the text into a fresh form; the grid is found again by the name given in SetUp.
  vcl::ReadRootComponent(&copy, text);
  auto* read = dynamic_cast<TDrawGrid*>(copy.FindComponent("Grid"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetColCount(), 3);
  EXPECT_EQ(read->GetFixedRows(), 0);
  EXPECT_EQ(read->GetOptions(), (TGridOptions{goVertLine, goRowSelect}));
  EXPECT_EQ(read->GetColWidths(1), 30);
  EXPECT_EQ(read->GetColWidths(2), 64);

  // A million rows with a taller title row store one height.
  grid->SetRowCount(1000000);
  // The list then holds one entry, for row 0, rather than a million, and every row after it reads
  // back at the default 24.
  grid->SetRowHeights(0, 30);
  const std::string big = vcl::WriteComponent(form.get());
  EXPECT_NE(big.find("RowHeights = (\n      30)\n"), std::string::npos);
  TForm bigCopy(nullptr);
  vcl::ReadRootComponent(&bigCopy, big);
  auto* readBig = dynamic_cast<TDrawGrid*>(bigCopy.FindComponent("Grid"));
  EXPECT_EQ(readBig->GetRowHeights(0), 30);
  EXPECT_EQ(readBig->GetRowHeights(999999), 24);
}

TEST_F(GridsTest, FormFilesMayGiveCountsAndFixedCountsInAnyOrder) {
  TForm target(nullptr);
  // FixedRows = 7 would be refused while RowCount is still 5, and ColCount = 1 while FixedCols is
  // still 1, so the reader has to hold each value until its partner arrives.
  vcl::ReadRootComponent(&target,
                         "object F: TForm\n"
                         "  object G: TDrawGrid\n"
                         "    FixedRows = 7\n"
                         "    RowCount = 10\n"
                         "    ColCount = 1\n"
                         "    FixedCols = 0\n"
                         "  end\n"
                         "end\n");
  auto* g = dynamic_cast<TDrawGrid*>(target.FindComponent("G"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetRowCount(), 10);
  EXPECT_EQ(g->GetFixedRows(), 7);
  EXPECT_EQ(g->GetColCount(), 1);
  EXPECT_EQ(g->GetFixedCols(), 0);
  // With seven fixed rows and no fixed columns, the current cell becomes the first cell that is
  // not fixed, (0, 7).
  EXPECT_EQ(g->GetRow(), 7);
  EXPECT_EQ(g->GetCol(), 0);

  // A fixed count that no count ever makes valid, a width list longer than the columns and a
  // negative count must each make the read throw.
  const struct {
    const char* what;
    const char* body;
  } bad[] = {
      {"fixed rows never matched", "    FixedRows = 7\n"},
      {"more widths than columns", "    ColCount = 2\n    ColWidths = (\n      10\n      20\n      30)\n"},
      {"negative count", "    RowCount = -2\n"},
  };
  for (const auto& b : bad) {
    TForm f(nullptr);
    // Each body is wrapped in the same form and grid declaration, so only its own lines differ.
    EXPECT_ANY_THROW(vcl::ReadRootComponent(
        &f, std::string("object F: TForm\n  object G: TDrawGrid\n") + b.body + "  end\nend\n"))
        << b.what;
  }
}

}  // namespace
