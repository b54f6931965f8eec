// The grid's geometry along one axis, on its own (no control, no Qt).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/GridAxis.h"

namespace {

using vcl::GridAxis;

const GridAxis::Names kColumns{"ColCount", "FixedCols", "ColWidths", "DefaultColWidth", "LeftCol"};

// Five columns of 64 pixels and a 1-pixel line: cells start every 65 pixels.
GridAxis Columns(int extent, int count = 5, int fixed = 1) {
  GridAxis axis(kColumns, count, fixed, 64);
  axis.SetExtent(extent);
  return axis;
}

TEST(GridAxis, HitTestCountsEachLineWithTheCellBeforeIt) {
  GridAxis axis = Columns(300);
  const struct {
    int pos, cell;
  } cases[] = {{-1, -1}, {0, 0}, {63, 0}, {64, 0}, {65, 1}, {129, 1}, {130, 2},
               {259, 3}, {260, 4}, {299, 4}, {300, -1}};
  for (const auto& c : cases) EXPECT_EQ(axis.HitTest(c.pos), c.cell) << c.pos;
  // Past the last cell, inside the area.
  GridAxis wide = Columns(400);
  EXPECT_EQ(wide.HitTest(324), 4);
  EXPECT_EQ(wide.HitTest(325), -1);
}

TEST(GridAxis, ScrolledCellsLeaveViewAndTheFixedOnesStay) {
  GridAxis axis = Columns(200, 10);  // fixed 65, then room for 2 whole cells and part of a third
  EXPECT_EQ(axis.FullyVisibleCount(), 2);
  EXPECT_EQ(axis.LastVisible(), 3);
  EXPECT_EQ(axis.MaxFirst(), 8);  // 8 and 9 end at 65 + 65 + 64 = 194
  axis.SetFirst(4);
  int start = 0, end = 0;
  EXPECT_TRUE(axis.CellSpan(0, start, end));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 64);
  EXPECT_FALSE(axis.CellSpan(2, start, end));  // scrolled out
  EXPECT_TRUE(axis.CellSpan(5, start, end));
  EXPECT_EQ(start, 130);
  EXPECT_EQ(end, 194);
  EXPECT_TRUE(axis.CellSpan(6, start, end));  // partly in view
  EXPECT_FALSE(axis.CellSpan(7, start, end));
  EXPECT_EQ(axis.HitTest(70), 4);
  const std::vector<int> shown = [&] {
    std::vector<int> v;
    for (const GridAxis::Cell& c : axis.VisibleCells()) v.push_back(c.Index);
    return v;
  }();
  EXPECT_EQ(shown, (std::vector<int>{0, 4, 5, 6}));
  // Past the last page the first cell stops at the last page.
  axis.SetFirst(9);
  EXPECT_EQ(axis.First(), 8);
  // A larger area pulls it back so that no empty space follows the last cell.
  axis.SetExtent(400);
  EXPECT_EQ(axis.First(), 5);
}

TEST(GridAxis, FirstShowingMovesAsLittleAsPossible) {
  GridAxis axis = Columns(200, 10);
  axis.SetFirst(4);
  const struct {
    int cell, first;
  } cases[] = {{0, 4}, {2, 2}, {4, 4}, {5, 4}, {6, 5}, {9, 8}};
  for (const auto& c : cases) EXPECT_EQ(axis.FirstShowing(c.cell), c.first) << c.cell;
}

TEST(GridAxis, SizesPerCellAndTheDefault) {
  GridAxis axis = Columns(1000);
  EXPECT_FALSE(axis.HasCustomSizes());
  axis.SetSize(2, 64);  // the default: nothing stored
  EXPECT_FALSE(axis.HasCustomSizes());
  axis.SetSize(2, 10);
  EXPECT_TRUE(axis.HasCustomSizes());
  EXPECT_EQ(axis.HitTest(140), 2);
  EXPECT_EQ(axis.HitTest(141), 3);
  axis.SetCount(7);  // new cells take the default
  EXPECT_EQ(axis.Size(6), 64);
  axis.Move(2, 5);
  EXPECT_EQ(axis.Size(2), 64);
  EXPECT_EQ(axis.Size(5), 10);
  axis.SetDefaultSize(30);  // every cell again
  EXPECT_FALSE(axis.HasCustomSizes());
  EXPECT_EQ(axis.Size(5), 30);
  axis.SetLineWidth(0);
  EXPECT_EQ(axis.HitTest(30), 1);
}

TEST(GridAxis, BadValuesThrowAndChangeNothing) {
  const struct {
    const char* what;
    void (*act)(GridAxis&);
    const char* message;
  } cases[] = {
      {"negative count", [](GridAxis& a) { a.SetCount(-1); }, "ColCount cannot be negative (-1)"},
      {"count not above fixed", [](GridAxis& a) { a.SetCount(1); },
       "ColCount (1) must be greater than FixedCols (1)"},
      {"fixed not below count", [](GridAxis& a) { a.SetFixed(10); },
       "FixedCols (10) must be less than ColCount (10)"},
      {"negative fixed", [](GridAxis& a) { a.SetFixed(-2); }, "FixedCols cannot be negative (-2)"},
      {"size index", [](GridAxis& a) { a.SetSize(10, 5); }, "ColWidths index 10 out of range (0..9)"},
      {"size read", [](GridAxis& a) { (void)a.Size(-1); }, "ColWidths index -1 out of range (0..9)"},
      {"negative size", [](GridAxis& a) { a.SetSize(3, -5); }, "ColWidths[3] cannot be negative (-5)"},
      {"negative default", [](GridAxis& a) { a.SetDefaultSize(-1); },
       "DefaultColWidth cannot be negative (-1)"},
      {"negative line", [](GridAxis& a) { a.SetLineWidth(-1); }, "GridLineWidth cannot be negative (-1)"},
      {"first in the fixed cells", [](GridAxis& a) { a.SetFirst(0); }, "LeftCol (0) out of range (1..9)"},
      {"move index", [](GridAxis& a) { a.Move(1, 12); }, "ColWidths index 12 out of range (0..9)"},
  };
  for (const auto& c : cases) {
    GridAxis axis = Columns(200, 10);
    axis.SetSize(3, 20);
    axis.SetFirst(5);
    try {
      c.act(axis);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EInvalidGridOperation& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
    EXPECT_EQ(axis.Count(), 10) << c.what;
    EXPECT_EQ(axis.Fixed(), 1) << c.what;
    EXPECT_EQ(axis.Size(3), 20) << c.what;
    EXPECT_EQ(axis.DefaultSize(), 64) << c.what;
    EXPECT_EQ(axis.LineWidth(), 1) << c.what;
    EXPECT_EQ(axis.First(), 5) << c.what;
  }
}

// A form file may give the fixed count before the count or the other way round.
TEST(GridAxis, WhileLoadingCountAndFixedCountWaitForEachOther) {
  GridAxis fixedFirst = Columns(200);
  fixedFirst.SetFixed(7, true);
  fixedFirst.SetCount(10, true);
  fixedFirst.EndLoad();
  EXPECT_EQ(fixedFirst.Count(), 10);
  EXPECT_EQ(fixedFirst.Fixed(), 7);

  GridAxis countFirst = Columns(200);
  countFirst.SetCount(1, true);
  countFirst.SetFixed(0, true);
  countFirst.EndLoad();
  EXPECT_EQ(countFirst.Count(), 1);
  EXPECT_EQ(countFirst.Fixed(), 0);

  GridAxis unmatched = Columns(200);
  unmatched.SetFixed(7, true);
  EXPECT_EQ(unmatched.Fixed(), 1);
  EXPECT_THROW(unmatched.EndLoad(), EInvalidGridOperation);
  EXPECT_EQ(unmatched.Fixed(), 1);
  EXPECT_THROW(unmatched.SetCount(-3, true), EInvalidGridOperation);
}

// Every query walks the cells that show, so a million rows answer like five.
TEST(GridAxis, AMillionCells) {
  GridAxis rows({"RowCount", "FixedRows", "RowHeights", "DefaultRowHeight", "TopRow"}, 1000000, 1, 24);
  rows.SetExtent(800);  // the title row, then 31 whole rows and part of one more
  EXPECT_EQ(rows.FullyVisibleCount(), 31);
  EXPECT_EQ(rows.MaxFirst(), 1000000 - 31);
  EXPECT_FALSE(rows.FitsIn(800));
  rows.SetFirst(500000);
  EXPECT_EQ(rows.HitTest(30), 500000);
  EXPECT_EQ(rows.FirstShowing(999999), 1000000 - 31);
  EXPECT_EQ(rows.FirstShowing(1), 1);
}

}  // namespace
