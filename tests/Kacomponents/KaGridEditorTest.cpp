// The grid cell editors (TKaGridAlpha, TKaGridNum, TKaGridTime, TKaGridMemo), played through real
// key, mouse and focus events over a TKaDrawGrid whose value hooks store the cells in a map.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Kacomponents/KaGridAlpha.h"
#include "Common/Kacomponents/KaGridMemo.h"
#include "Common/Kacomponents/KaGridNum.h"
#include "Common/Kacomponents/KaGridTime.h"
#include "Common/Kacomponents/KaStringGrid.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::FocusedControl;
using vcl::testing::PressKey;
using vcl::testing::TypeChar;
using Log = std::vector<std::string>;

enum class Kind { Alpha, Num, NumStill, Time, Memo };  // NumStill: a TKaGridNum with AutoMove false

const char* NameOf(Kind k) {
  static const char* names[] = {"alpha", "num", "num without AutoMove", "time", "memo"};
  return names[static_cast<int>(k)];
}

std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

// A form with a draw grid (6 columns, 9 rows) and one editor per kind on columns 2 to 6. The grid's
// OnLoadValue puts the stored cell into the editor of that column, OnSaveValue stores the editor's
// value; both and OnClickCell are logged with their user numbers.
class KaGridEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kacomponents::RegisterClasses();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 620, 420);
    other = AddNamed<TEdit>(form.get(), "Other");
    other->SetTop(380);
    grid = AddNamed<TKaDrawGrid>(form.get(), "Grid");
    grid->SetBounds(10, 20, 600, 340);
    grid->SetColCount(7);
    grid->SetRowCount(9);
    alpha = AddEditor<TKaGridAlpha>("Alpha", 2);
    num = AddEditor<TKaGridNum>("Num", 3);
    still = AddEditor<TKaGridNum>("Still", 4);
    still->SetAutoMove(false);
    time = AddEditor<TKaGridTime>("Time", 5);
    memo = AddEditor<TKaGridMemo>("Memo", 6);
    grid->OnClickCell = [this](TObject*, int c, int r) { log.push_back("cell " + Pair(c, r)); };
    grid->OnLoadValue = [this](TObject*, int c, int r) {
      log.push_back("load " + Pair(c, r));
      Load(c, cells[{c, r}]);
    };
    grid->OnSaveValue = [this](TObject*, int c, int r) {
      log.push_back("save " + Pair(c, r));
      cells[{c, r}] = Saved(c);
    };
    vcl::testing::ShowAndActivate(form.get());
  }

  template <class T>
  T* AddEditor(const char* name, int col) {
    T* e = AddNamed<T>(form.get(), name);
    e->SetGrid(grid);
    e->SetColGrid(col);
    return e;
  }
  TCustomEdit* Editor(Kind k) const {
    TCustomEdit* editors[] = {alpha, num, still, time, memo};
    return editors[static_cast<int>(k)];
  }
  int ColOf(Kind k) const { return static_cast<int>(k) + 2; }
  void Active(Kind k) {
    switch (k) {
      case Kind::Alpha: return alpha->Active();
      case Kind::Num: return num->Active();
      case Kind::NumStill: return still->Active();
      case Kind::Time: return time->Active();
      case Kind::Memo: return memo->Active();
    }
  }
  // The application's side: values in, values out.
  void Load(int col, const std::string& v) {
    if (col == 2) alpha->SetText(v);
    if (col == 3) num->SetValue(StrToIntDef(v, 0));
    if (col == 4) still->SetValue(StrToIntDef(v, 0));
    if (col == 5) time->SetValue(StrToIntDef(v, 0));
    if (col == 6) memo->SetText(v);
  }
  std::string Saved(int col) const {
    if (col == 3) return IntToStr(num->GetValue());
    if (col == 4) return IntToStr(still->GetValue());
    if (col == 5) return IntToStr(time->GetValue());
    return col == 2 ? alpha->GetText() : memo->GetText();
  }
  // Opens the editor of `k` on user row `row`, then types a character that changes its value.
  void OpenAndEdit(Kind k, int row) {
    ASSERT_TRUE(vcl::testing::Focus(other));
    cells.clear();
    grid->SetCol(grid->ToAbsCol(ColOf(k)));
    grid->SetRow(grid->ToAbsRow(row));
    Active(k);
    ASSERT_EQ(FocusedControl(), Editor(k));
    TypeChar(k == Kind::Alpha || k == Kind::Memo ? 'x' : '5');
    log.clear();
  }
  // The editor lies over the current cell.
  void ExpectOverCurrentCell(TControl* e) const {
    const TRect r = grid->GetParentRectSelectedCell();
    EXPECT_EQ((TRect{e->GetLeft(), e->GetTop(), e->GetLeft() + e->GetWidth(), e->GetTop() + e->GetHeight()}), r);
  }
  int UserRow() const { return grid->FromAbsRow(grid->GetRow()); }

  std::unique_ptr<TForm> form;
  TEdit* other = nullptr;
  TKaDrawGrid* grid = nullptr;
  TKaGridAlpha* alpha = nullptr;
  TKaGridNum* num = nullptr;
  TKaGridNum* still = nullptr;
  TKaGridTime* time = nullptr;
  TKaGridMemo* memo = nullptr;
  std::map<std::pair<int, int>, std::string> cells;
  Log log;
};

TEST_F(KaGridEditorTest, ConstructionAndPublishedProperties) {
  for (Kind k : {Kind::Alpha, Kind::Num, Kind::Time, Kind::Memo}) {
    SCOPED_TRACE(NameOf(k));
    TCustomEdit* e = Editor(k);
    EXPECT_FALSE(e->GetVisible());
    EXPECT_FALSE(e->GetCtl3D());
    EXPECT_FALSE(e->GetParentCtl3D());
    const std::vector<std::string> names = PublishedNames(e->ClassType());
    const std::vector<std::string> parent = PublishedNames(e->ClassType()->Parent());
    std::vector<std::string> expected = parent;
    expected.insert(expected.end(), {"Grid", "ColGrid"});
    if (k == Kind::Num) expected.push_back("AutoMove");
    EXPECT_EQ(names, expected);
  }
  EXPECT_EQ(TKaGridAlpha::StaticClass()->Parent(), TKaEditAlpha::StaticClass());
  EXPECT_EQ(TKaGridNum::StaticClass()->Parent(), TKaEditNum::StaticClass());
  EXPECT_EQ(TKaGridTime::StaticClass()->Parent(), TKaEditTime::StaticClass());
  EXPECT_EQ(TKaGridMemo::StaticClass()->Parent(), TKaMemo::StaticClass());
  TKaGridNum fresh(nullptr);
  EXPECT_EQ(fresh.GetGrid(), nullptr);
  EXPECT_EQ(fresh.GetColGrid(), 0);
  EXPECT_TRUE(fresh.GetAutoMove());
  // The numeric editor takes the grid's row height when it gets a grid.
  grid->SetDefaultRowHeight(31);
  fresh.SetHeight(10);
  fresh.SetGrid(grid);
  EXPECT_EQ(fresh.GetHeight(), 31);
  fresh.SetGrid(nullptr);
  EXPECT_EQ(fresh.GetHeight(), 31);
}

// What each key does in each kind of editor, as the user sees it.
struct Does {
  enum { Own, Back, Move } what;
  int rows = 0;
};
constexpr Does Own{Does::Own}, Back{Does::Back};
constexpr Does Step(int rows) { return {Does::Move, rows}; }

const WORD kKeys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_ESCAPE, VK_RETURN};
const struct {
  Kind kind;
  Does keys[6];  // in the order of kKeys
} kKeyTable[] = {
    {Kind::Alpha, {Step(-1), Step(1), Step(-5), Step(5), Back, Step(1)}},
    {Kind::Num, {Step(-1), Step(1), Step(-5), Step(5), Back, Step(1)}},
    {Kind::NumStill, {Back, Back, Back, Back, Back, Back}},
    {Kind::Time, {Step(-1), Step(1), Step(-5), Step(5), Back, Step(1)}},
    {Kind::Memo, {Own, Own, Step(-1), Step(1), Back, Own}},
};

// Each key on each editor, opened on the first and the last data row, with one and two title
// rows: the events (save of the row left, the grid's cell event when the row changed, load of the
// row reached), where the focus ends, and what the editor's OnKeyDown sees.
TEST_F(KaGridEditorTest, KeyTableEventSequences) {
  for (int fixedRows : {1, 2}) {
    grid->SetFixedRows(fixedRows);
    const int last = grid->GetRowCount() - fixedRows;
    for (const auto& entry : kKeyTable) {
      TCustomEdit* e = Editor(entry.kind);
      const int col = ColOf(entry.kind);
      int seen = -1;
      e->OnKeyDown = [&seen](TObject*, WORD& key, TShiftState) { seen = key; };
      for (int start : {1, last}) {
        for (int i = 0; i < 6; ++i) {
          const Does does = entry.keys[i];
          SCOPED_TRACE(std::string(NameOf(entry.kind)) + ", key " + std::to_string(kKeys[i]) + ", row " +
                       std::to_string(start) + " of " + std::to_string(last) + ", fixed rows " +
                       std::to_string(fixedRows));
          OpenAndEdit(entry.kind, start);
          seen = -1;
          PressKey(kKeys[i]);

          Log expected;
          int row = start;
          if (does.what != Does::Own) expected.push_back("save " + Pair(col, start));
          if (does.what == Does::Move) {
            row = std::clamp(start + does.rows, 1, last);
            if (row != start) expected.push_back("cell " + Pair(col, row));
            expected.push_back("load " + Pair(col, row));
          }
          EXPECT_EQ(log, expected);
          EXPECT_EQ(UserRow(), row);
          EXPECT_EQ(e->GetVisible(), does.what != Does::Back);
          EXPECT_EQ(FocusedControl(), does.what == Does::Back ? static_cast<TWinControl*>(grid) : e);
          if (does.what == Does::Move) ExpectOverCurrentCell(e);
          // The time edit's own key handling raises no OnKeyDown; Enter is handled as a character.
          const bool handledDown = does.what != Does::Own && kKeys[i] != VK_RETURN;
          if (entry.kind != Kind::Time) {
            EXPECT_EQ(seen, handledDown ? 0 : kKeys[i]);
          }
        }
      }
      e->OnKeyDown = nullptr;
    }
  }
}

TEST_F(KaGridEditorTest, ValueEditorsSaveOnlyAChangedValue) {
  cells[{2, 3}] = "Tern";
  cells[{3, 3}] = "250";
  cells[{5, 3}] = "61000";
  cells[{6, 3}] = "Heat 2";
  grid->SetRow(3);
  for (Kind k : {Kind::Alpha, Kind::Num, Kind::Time, Kind::Memo}) {
    SCOPED_TRACE(NameOf(k));
    const int col = ColOf(k);
    const bool saveAlways = k == Kind::Alpha || k == Kind::Memo;
    log.clear();
    Active(k);
    EXPECT_EQ(log, Log{"load " + Pair(col, 3)});
    ASSERT_TRUE(vcl::testing::Focus(other));  // left without typing
    EXPECT_EQ(log, saveAlways ? (Log{"load " + Pair(col, 3), "save " + Pair(col, 3)}) : Log{"load " + Pair(col, 3)});
    EXPECT_FALSE(Editor(k)->GetVisible());
    // Opened again: the unchanged row still pending saves nothing either.
    log.clear();
    Active(k);
    EXPECT_EQ(log, Log{"load " + Pair(col, 3)});
    TypeChar('1');
    log.clear();
    ASSERT_TRUE(vcl::testing::Focus(other));
    EXPECT_EQ(log, Log{"save " + Pair(col, 3)});
    log.clear();
    ASSERT_TRUE(vcl::testing::Focus(grid));  // nothing left to save
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(cells.at({2, 3}), "1");  // the text was selected on entry
  EXPECT_EQ(cells.at({3, 3}), "1");
  EXPECT_EQ(cells.at({5, 3}), "36061000");  // 00h01:01.000 with its first digit overwritten: 10h01:01.000
  EXPECT_EQ(cells.at({6, 3}), "1Heat 2");
}

TEST_F(KaGridEditorTest, ActiveNeedsAGridAndAColumn) {
  alpha->SetColGrid(0);
  alpha->Active();
  num->SetGrid(nullptr);
  num->Active();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(alpha->GetVisible());
  EXPECT_FALSE(num->GetVisible());
  // Without a grid the keys are the edit's own.
  num->SetVisible(true);
  ASSERT_TRUE(vcl::testing::Focus(num));
  PressKey(VK_DOWN);
  TypeChar('\r');
  EXPECT_EQ(FocusedControl(), num);
  EXPECT_TRUE(log.empty());
}

TEST_F(KaGridEditorTest, TheGridGoingAwayFirstClearsTheReference) {
  grid->SetRow(2);
  alpha->Active();
  time->Active();  // the alpha editor saves and hides; the time editor is open
  TypeChar('3');
  log.clear();
  delete grid;
  grid = nullptr;
  EXPECT_EQ(alpha->GetGrid(), nullptr);
  EXPECT_EQ(num->GetGrid(), nullptr);
  EXPECT_EQ(time->GetGrid(), nullptr);
  EXPECT_EQ(memo->GetGrid(), nullptr);
  // The open editor has nothing to save to; its keys are its own again.
  PressKey(VK_DOWN);
  ASSERT_TRUE(vcl::testing::Focus(other));
  time->Active();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(time->GetVisible());
}

// The application opens the editor of the clicked column from OnClickCell, as a form does: a
// column filled row after row with the keyboard, then the other column.
TEST_F(KaGridEditorTest, FillingTwoColumnsWithTheMouseAndTheKeys) {
  grid->OnClickCell = [this](TObject*, int c, int r) {
    log.push_back("cell " + Pair(c, r));
    if (c == alpha->GetColGrid()) alpha->Active();
    if (c == num->GetColGrid()) num->Active();
  };
  auto click = [this](int col, int row) {
    const TRect r = grid->CellRect(col, row);
    vcl::testing::Click(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  click(1, 1);  // user column 2, row 1
  EXPECT_EQ(log, (Log{"cell 2,1", "load 2,1"}));
  EXPECT_EQ(FocusedControl(), alpha);
  vcl::testing::TypeText("Albatros\r");
  vcl::testing::TypeText("Kestrel");
  PressKey(VK_DOWN);
  vcl::testing::TypeText("Osprey");
  PressKey(VK_NEXT);  // from row 3 to the last row, 8
  vcl::testing::TypeText("Tern");
  // Each move: the row left is saved, the grid's cell event opens the editor on the next row,
  // and the editor opens it once more (saving the value just loaded back).
  EXPECT_EQ(log, (Log{"cell 2,1", "load 2,1", "save 2,1", "cell 2,2", "load 2,2", "save 2,2", "load 2,2",
                      "save 2,2", "cell 2,3", "load 2,3", "save 2,3", "load 2,3", "save 2,3", "cell 2,8",
                      "load 2,8", "save 2,8", "load 2,8"}));
  log.clear();
  click(2, 2);  // the numeric column: the text editor saves on leaving
  EXPECT_EQ(log, (Log{"save 2,8", "cell 3,2", "load 3,2"}));
  EXPECT_FALSE(alpha->GetVisible());
  vcl::testing::TypeText("42\r");
  PressKey(VK_DOWN);  // unchanged: nothing saved
  vcl::testing::TypeText("7");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(FocusedControl(), grid);
  EXPECT_EQ(UserRow(), 4);

  const std::map<std::pair<int, int>, std::string> expected = {
      {{2, 1}, "Albatros"}, {{2, 2}, "Kestrel"}, {{2, 3}, "Osprey"}, {{2, 8}, "Tern"}, {{3, 2}, "42"},
      {{3, 3}, ""},         {{3, 4}, "7"}};
  EXPECT_EQ(cells, expected);  // (3,3) was only read
}

// While an editor serves a grid, Enter and Escape are its own, not the form's default and cancel
// buttons'; on the grid they reach the buttons again.
TEST_F(KaGridEditorTest, EnterAndEscapeStayWithTheEditor) {
  int ok = 0, cancel = 0;
  auto* okButton = AddNamed<TButton>(form.get(), "Ok");
  okButton->SetDefault(true);
  okButton->OnClick = [&ok](TObject*) { ++ok; };
  auto* cancelButton = AddNamed<TButton>(form.get(), "Cancel");
  cancelButton->SetCancel(true);
  cancelButton->OnClick = [&cancel](TObject*) { ++cancel; };
  grid->SetRow(1);
  alpha->Active();
  PressKey(VK_RETURN);
  EXPECT_EQ(UserRow(), 2);
  EXPECT_EQ(FocusedControl(), alpha);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(FocusedControl(), grid);
  EXPECT_EQ(ok + cancel, 0);
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
}

TEST_F(KaGridEditorTest, FormFileRoundTrip) {
  const std::string text =
      "object F: TForm\n"
      "  object G: TKaStringGrid\n"
      "  end\n"
      "  object A: TKaGridAlpha\n"
      "    Grid = G\n"
      "    ColGrid = 2\n"
      "  end\n"
      "  object N: TKaGridNum\n"
      "    Grid = G\n"
      "    ColGrid = 3\n"
      "    AutoMove = False\n"
      "  end\n"
      "  object T: TKaGridTime\n"
      "    ColGrid = 4\n"
      "    Grid = G\n"
      "  end\n"
      "  object M: TKaGridMemo\n"
      "    Grid = G\n"
      "    ColGrid = 5\n"
      "  end\n"
      "end\n";
  TForm loaded(nullptr);
  vcl::ReadRootComponent(&loaded, text);
  auto* g = dynamic_cast<TKaStringGrid*>(loaded.FindComponent("G"));
  auto* n = dynamic_cast<TKaGridNum*>(loaded.FindComponent("N"));
  ASSERT_TRUE(g && n);
  EXPECT_EQ(n->GetGrid(), g);
  EXPECT_FALSE(n->GetAutoMove());
  EXPECT_EQ(n->GetHeight(), g->GetDefaultRowHeight());
  EXPECT_EQ(dynamic_cast<TKaGridTime*>(loaded.FindComponent("T"))->GetColGrid(), 4);
  EXPECT_EQ(dynamic_cast<TKaGridMemo*>(loaded.FindComponent("M"))->GetGrid(), g);
  const std::string written = vcl::WriteComponent(&loaded);
  EXPECT_NE(written.find("object A: TKaGridAlpha"), std::string::npos);
  EXPECT_NE(written.find("Grid = G\n    ColGrid = 2\n"), std::string::npos) << written;
  EXPECT_NE(written.find("AutoMove = False"), std::string::npos);
  EXPECT_EQ(written.find("AutoMove = True"), std::string::npos);
}

}  // namespace
