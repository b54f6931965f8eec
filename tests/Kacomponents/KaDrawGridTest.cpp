/*
 * Tests TKaDrawGrid, a draw grid that reports positions in user numbers. A user column is the
 * absolute column plus one. A user row is the absolute row minus FixedRows plus one, so the first
 * data row is 1 and fixed rows get 0 or less. The fixture sizes the grid to show five columns and
 * five rows and logs every cell and title click event as a string. The tests cover numbering,
 * clamped moves, a title press silencing cell events, the current cell's rectangle on the parent,
 * column scaling, the load and save hooks, cell drawing and form file reading.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaDrawGrid.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::ProcessEvents;

class KaDrawGridTest : public KaFormTest<TKaDrawGrid> {
 protected:
  void SetUp() override {
    KaFormTest::SetUp();
    form->SetBounds(0, 0, 500, 400);
    // Moves other below the grid, which ends at y 160.
    other->SetTop(350);
    grid = control;
    grid->SetBounds(10, 20, 340, 140);  // five columns of 65 and five rows of 25 show
    // Each handler appends one line in user numbers, such as 'cell 2,1', so a test can compare the
    // events it caused, in order.
    grid->OnClickCell = [this](TObject*, int c, int r) { log.push_back("cell " + Pair(c, r)); };
    grid->OnDblClickCell = [this](TObject*, int c, int r) { log.push_back("dblcell " + Pair(c, r)); };
    grid->OnClickTitle = [this](TObject*, int c) { log.push_back("title " + std::to_string(c)); };
    grid->OnDblClickTitle = [this](TObject*, int c) { log.push_back("dbltitle " + std::to_string(c)); };
    // Lets the grid settle after the resize before any test clicks.
    ProcessEvents();
  }
  static std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
  TPoint Centre(int col, int row) const {
    TRect r = grid->CellRect(col, row);
    // The centre of a cell in the grid's client coordinates, which is where Click takes its point.
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void ClickCell(int col, int row) {
    TPoint p = Centre(col, row);
    vcl::testing::Click(grid, p.X, p.Y);
  }
  // Returns the log so far and empties it, so each check sees only the events since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  TKaDrawGrid* grid = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(KaDrawGridTest, DefaultsAndPublishedProperties) {
  EXPECT_FALSE(grid->GetDefaultDrawing());
  EXPECT_EQ(grid->GetColCount(), 5);
  EXPECT_EQ(grid->GetFixedRows(), 1);
  // With one-pixel grid lines, these sizes make cells repeat every 65 and 25 pixels, as CellRect
  // shows in ParentRectOfTheCurrentCell.
  EXPECT_EQ(grid->GetDefaultColWidth(), 64);
  EXPECT_EQ(grid->GetDefaultRowHeight(), 24);
  EXPECT_EQ(grid->GetOptions(),
            (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
  EXPECT_EQ(PublishedNames(TKaDrawGrid::StaticClass()),
            (std::vector<std::string>{
                "Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Align", "Anchors",
                "BiDiMode", "BorderStyle", "Constraints", "ColCount", "Color", "ParentCtl3D", "Ctl3D",
                "DefaultColWidth", "DefaultRowHeight", "FixedColor", "FixedCols", "FixedRows", "Font",
                "Options", "RowCount", "ScrollBars", "ShowHint", "TabOrder", "TabStop",
                "VisibleColCount", "VisibleRowCount", "Visible", "DoubleBuffered", "OnColumnMoved",
                "OnDrawCell", "OnEnter", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnClickCell",
                "OnDblClickCell", "OnLoadValue", "OnSaveValue", "OnClickTitle", "OnDblClickTitle"}));
}

TEST_F(KaDrawGridTest, UserNumbering) {
  grid->SetRowCount(10);
  grid->SetFixedRows(2);
  const struct {
    int abs, user;
  } rows[] = {{2, 1}, {1, 0}, {0, -1}, {9, 8}};
  // With FixedRows 2, a user row is the absolute row minus 1: absolute 2 is user 1, and the fixed
  // rows 0 and 1 become -1 and 0.
  for (const auto& r : rows) {
    EXPECT_EQ(grid->FromAbsRow(r.abs), r.user);
    EXPECT_EQ(grid->ToAbsRow(r.user), r.abs);
  }
  // For columns, user = absolute + 1, so the fixed column 0 is user 1.
  EXPECT_EQ(grid->FromAbsCol(0), 1);
  EXPECT_EQ(grid->FromAbsCol(1), 2);
  EXPECT_EQ(grid->ToAbsCol(2), 1);
  // Unchecked: any integer converts, wrapping at the ends of the range.
  EXPECT_EQ(grid->ToAbsRow(INT_MAX), INT_MIN);
  EXPECT_EQ(grid->FromAbsCol(INT_MAX), INT_MIN);
  EXPECT_EQ(grid->ToAbsCol(INT_MIN), INT_MAX);
}

TEST_F(KaDrawGridTest, CellEventsReportUserNumbers) {
  ClickCell(1, 1);  // the first data column, with the default fixed column
  // Absolute 3,2 becomes user 4,2 with one fixed row.
  ClickCell(3, 2);
  EXPECT_EQ(Take(), (Log{"cell 2,1", "cell 4,2"}));
  TPoint p = Centre(2, 3);
  // A double click raises the click event first, then the double-click event, for the same cell.
  vcl::testing::DoubleClick(grid, p.X, p.Y);
  EXPECT_EQ(Take(), (Log{"cell 3,3", "dblcell 3,3"}));
  grid->SetFixedRows(2);  // absolute row 4 is now user row 3
  // Moving the current row from code raises OnClickCell just as a click does.
  grid->SetRow(4);
  EXPECT_EQ(Take(), (Log{"cell 3,3"}));
}

TEST_F(KaDrawGridTest, ClampedMoves) {
  grid->SetRow(3);
  Take();
  // Clamped to absolute row 1, the first data row; the current column 1 reports as user 2.
  grid->MoveRow(-5);
  EXPECT_EQ(grid->GetRow(), 1);
  EXPECT_EQ(Take(), (Log{"cell 2,1"}));
  grid->SetRow(4);
  Take();
  grid->MoveRow(1);  // the last row: nothing moves, no event
  EXPECT_EQ(grid->GetRow(), 4);
  EXPECT_TRUE(Take().empty());
  // The column is already 1, the first data column, so the clamp moves nothing and raises no
  // event.
  grid->MoveCol(-3);
  EXPECT_EQ(grid->GetCol(), 1);
  EXPECT_TRUE(Take().empty());
  // INT_MAX is clamped to the last column, 4, and reported as user 5 on row 4.
  grid->MoveCol(INT_MAX);
  EXPECT_EQ(grid->GetCol(), 4);
  EXPECT_EQ(Take(), (Log{"cell 5,4"}));
}

TEST_F(KaDrawGridTest, ATitlePressSilencesCellEventsUntilTheNextPress) {
  ASSERT_TRUE(vcl::testing::Focus(grid));
  // A press on title row 0 raises OnClickTitle with user column 3 and silences the cell events of
  // the key press and SetCol that follow.
  ClickCell(2, 0);
  EXPECT_EQ(Take(), (Log{"title 3"}));
  vcl::testing::PressKey(VK_DOWN);
  grid->SetCol(3);
  EXPECT_EQ(grid->GetRow(), 2);
  EXPECT_TRUE(Take().empty());
  // A press on a data cell ends the silence: the cell event is back.
  ClickCell(1, 1);
  EXPECT_EQ(Take(), (Log{"cell 2,1"}));
  // A double click on a title: the click, then the double click, no cell event.
  TPoint p = Centre(4, 0);
  vcl::testing::DoubleClick(grid, p.X, p.Y);
  EXPECT_EQ(Take(), (Log{"title 5", "dbltitle 5"}));
  // The fixed column of a data row is no title; a press below the cells neither.
  ClickCell(0, 2);
  vcl::testing::Click(grid, 30, 130);
  EXPECT_TRUE(Take().empty());
  // The title double click had silenced cell events again, and the presses since then ended it, so
  // the arrow key's move from row 1 to row 2 is reported.
  vcl::testing::PressKey(VK_DOWN);
  EXPECT_EQ(Take(), (Log{"cell 2,2"}));
}

TEST_F(KaDrawGridTest, RightPressOnATitleClearsTheFlagWithoutAnEvent) {
  ClickCell(2, 0);
  Take();
  TPoint p = Centre(2, 0);
  // A right press on a title raises no title event but ends the silence, so SetRow below reports
  // its cell.
  vcl::testing::Click(grid, p.X, p.Y, mbRight);
  EXPECT_TRUE(Take().empty());
  grid->SetRow(2);
  EXPECT_EQ(Take(), (Log{"cell 2,2"}));
}

TEST_F(KaDrawGridTest, ParentRectOfTheCurrentCell) {
  // With default sizes, the first data cell spans x 65 to 129 and y 25 to 49 in client
  // coordinates.
  ASSERT_EQ(grid->CellRect(1, 1), (TRect{65, 25, 129, 49}));
  // Adds the grid's position 10,20 plus a two-pixel border: 65+10+2 = 77 and 25+20+2 = 47.
  EXPECT_EQ(grid->GetParentRectSelectedCell(), (TRect{77, 47, 141, 71}));
  grid->SetBorderStyle(bsNone);
  // Without a border, only the grid's position is added.
  EXPECT_EQ(grid->GetParentRectSelectedCell(), (TRect{75, 45, 139, 69}));
}

TEST_F(KaDrawGridTest, AdjustColsToClient) {
  grid->SetColCount(3);
  grid->SetWidth(204);  // a client width of 200
  ASSERT_EQ(grid->GetClientWidth(), 200);
  // Three equal widths share the 200 pixels equally, truncated to 66 each.
  grid->AdjustColsToClient();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(grid->GetColWidths(i), 66) << i;
  grid->SetColWidths(0, 20);
  grid->SetColWidths(1, 40);
  grid->SetColWidths(2, 0);
  // 20, 40 and 0 add up to 60, so each width scales by 200/60: 20 becomes 66, 40 becomes 133, and
  // 0 stays 0.
  grid->AdjustColsToClient();
  EXPECT_EQ(grid->GetColWidths(0), 66);
  EXPECT_EQ(grid->GetColWidths(1), 133);
  EXPECT_EQ(grid->GetColWidths(2), 0);
  grid->SetDefaultColWidth(0);  // widths adding up to 0: nothing to scale
  grid->AdjustColsToClient();
  EXPECT_EQ(grid->GetColWidths(1), 0);
}

TEST_F(KaDrawGridTest, ValueHooks) {
  grid->DoLoadValue(2, 3);
  grid->DoSaveValue(2, 3);  // no handlers: nothing
  std::vector<std::string> calls;
  grid->OnLoadValue = [&](TObject* s, int c, int r) { calls.push_back("load " + Pair(c, r)); };
  grid->OnSaveValue = [&](TObject* s, int c, int r) { calls.push_back("save " + Pair(c, r)); };
  // The hooks pass column and row through unchanged: 2,3 and 4,1 arrive as given.
  grid->DoLoadValue(2, 3);
  grid->DoSaveValue(4, 1);
  EXPECT_EQ(calls, (Log{"load 2,3", "save 4,1"}));
}

// A save repaints the saved row; without a handler nothing is repainted.
TEST_F(KaDrawGridTest, SavingRepaintsTheRow) {
  std::vector<std::string> drawn;
  grid->OnDrawCell = [&](TObject*, int c, int r, const TRect&, TGridDrawState) { drawn.push_back(Pair(c, r)); };
  grid->SetFixedRows(2);
  // Waiting 50 ms lets pending paints finish, so drawn then holds only what the save causes.
  ProcessEvents(50);
  drawn.clear();
  grid->DoSaveValue(2, 1);
  ProcessEvents(50);
  EXPECT_TRUE(drawn.empty());
  grid->OnSaveValue = [](TObject*, int, int) {};
  grid->DoSaveValue(2, 1);  // user row 1: absolute row 2
  ProcessEvents(50);
  // Each visible cell of absolute row 2 is repainted: user columns 1 to 5, all on user row 1.
  EXPECT_EQ(drawn, (Log{"1,1", "2,1", "3,1", "4,1", "5,1"}));
}

TEST_F(KaDrawGridTest, DrawCellPreparesTheCanvasAndReportsUserNumbers) {
  grid->GetFont()->SetName("Courier New");
  grid->SetColor(clYellow);
  grid->SetFixedRows(2);
  std::vector<std::string> cells;
  grid->OnDrawCell = [&](TObject* sender, int c, int r, const TRect& rect, TGridDrawState) {
    TCanvas* canvas = grid->GetCanvas();
    EXPECT_EQ(sender, grid);
    EXPECT_EQ(canvas->GetFont()->GetName(), "Courier New");
    EXPECT_EQ(canvas->GetBrush()->GetColor(), clYellow);
    EXPECT_EQ(rect, grid->CellRect(grid->ToAbsCol(c), grid->ToAbsRow(r)));
    cells.push_back(Pair(c, r));
    canvas->GetBrush()->SetColor(clRed);  // the next cell starts afresh
  };
  // 25 cells: five columns by five visible rows, absolute rows 0 to 4, which with FixedRows 2 are
  // user rows -1 to 3.
  vcl::testing::Render(grid);
  ASSERT_EQ(cells.size(), 25u);
  EXPECT_EQ(cells.front(), "1,-1");
  EXPECT_EQ(cells.back(), "5,3");
  // Without a handler nothing is painted: the cells show the grid's colour.
  grid->OnDrawCell = nullptr;
  auto shot = vcl::testing::Render(grid);
  const TPoint off = grid->ClientOffset();
  // Point 30,10 lies in the first fixed cell and 100,60 in a data cell; x 64 is the vertical line
  // after column 0, whose cells span 0 to 63.
  EXPECT_EQ(shot->GetCanvas()->GetPixel(off.X + 30, off.Y + 10), RGBColor(clYellow));  // fixed cell
  EXPECT_EQ(shot->GetCanvas()->GetPixel(off.X + 100, off.Y + 60), RGBColor(clYellow));
  EXPECT_EQ(shot->GetCanvas()->GetPixel(off.X + 64, off.Y + 60), RGBColor(clBlack));  // grid line
}

TEST_F(KaDrawGridTest, ReadFromAFormFile) {
  Kacomponents::RegisterClasses();
  TForm target(nullptr);
  // The reader applies each listed property, while DefaultDrawing, absent from the text, stays
  // false.
  vcl::ReadRootComponent(&target,
                         "object F: TForm\n"
                         "  object G: TKaDrawGrid\n"
                         "    ColCount = 3\n"
                         "    FixedRows = 2\n"
                         "    RowCount = 8\n"
                         "    Options = [goVertLine, goRowSelect]\n"
                         "  end\n"
                         "end\n");
  auto* g = dynamic_cast<TKaDrawGrid*>(target.FindComponent("G"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetColCount(), 3);
  EXPECT_EQ(g->GetFixedRows(), 2);
  EXPECT_EQ(g->GetRowCount(), 8);
  EXPECT_EQ(g->GetOptions(), (TGridOptions{goVertLine, goRowSelect}));
  EXPECT_FALSE(g->GetDefaultDrawing());
}

}  // namespace
