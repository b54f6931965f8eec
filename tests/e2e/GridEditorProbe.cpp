// ka-grid-editor-probe: a window holding a TKaStringGrid of 30 rows with a text editor
// (TKaGridAlpha) on its Name column (user column 2) and a numeric editor (TKaGridNum) on its Count
// column (3), for a real session with xdotool. A click on either column opens its editor. It
// prints, one line each:
//   ready X2 Y2 X3 Y3 H      the screen centres of the cells of row 1 in columns 2 and 3, the
//                            row height
//   load C R / save C R V    the grid's value hooks (user numbers; V the value stored)
//   painted C R T            the grid painting a stored cell for the first time after its save
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Common/Kacomponents/KaGridAlpha.h"
#include "Common/Kacomponents/KaGridNum.h"
#include "Common/Kacomponents/KaStringGrid.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/SysUtils.h"

namespace {

class TProbeForm : public TForm {
 public:
  explicit TProbeForm(TComponent* owner) : TForm(owner) {
    SetCaption("grid editor probe");
    SetBounds(40, 40, 360, 300);
    grid_ = new TKaStringGrid(this);
    grid_->SetParent(this);
    grid_->SetBounds(10, 10, 330, 250);
    grid_->SetColCount(3);
    grid_->SetRowCount(31);
    grid_->SetColWidths(0, 40);
    grid_->SetColWidths(1, 160);
    grid_->SetColWidths(2, 100);
    grid_->SetColType(3, gctRight);
    name_ = new TKaGridAlpha(this);
    name_->SetParent(this);
    name_->SetGrid(grid_);
    name_->SetColGrid(2);
    count_ = new TKaGridNum(this);
    count_->SetParent(this);
    count_->SetGrid(grid_);
    count_->SetColGrid(3);

    grid_->OnGetCellTitle = [](TObject*, int c, int, std::string& text, TKaGridColType& type) {
      static const char* titles[] = {"#", "Name", "Count"};
      text = titles[c - 1];
      type = gctCenter;
    };
    grid_->OnGetCell = [this](TObject*, int c, int r, std::string& text, TKaGridColType&) {
      if (c == 1) {
        text = std::to_string(r);
        return;
      }
      text = cells_[{c, r}];
      if (fresh_.erase({c, r})) Print("painted " + Pair(c, r) + " " + text);
    };
    grid_->OnClickCell = [this](TObject*, int c, int) {
      if (c == name_->GetColGrid()) name_->Active();
      if (c == count_->GetColGrid()) count_->Active();
    };
    grid_->OnLoadValue = [this](TObject*, int c, int r) {
      Print("load " + Pair(c, r));
      if (c == name_->GetColGrid()) name_->SetText(cells_[{c, r}]);
      if (c == count_->GetColGrid()) count_->SetValue(StrToIntDef(cells_[{c, r}], 0));
    };
    grid_->OnSaveValue = [this](TObject*, int c, int r) {
      std::string& v = cells_[{c, r}];
      v = c == name_->GetColGrid() ? name_->GetText() : std::to_string(count_->GetValue());
      fresh_.insert({c, r});
      Print("save " + Pair(c, r) + " " + v);
    };

    ready_ = new TTimer(this);
    ready_->SetInterval(500);
    ready_->SetOnTimer([this](TObject*) {
      ready_->SetEnabled(false);
      const TPoint name = CellCentre(1, 1), count = CellCentre(2, 1);
      Print("ready " + Pair(name.X, name.Y) + " " + Pair(count.X, count.Y) + " " +
            std::to_string(grid_->GetRowHeights(1)));
    });
  }

 private:
  static std::string Pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
  static void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
  TPoint CellCentre(int col, int row) const {
    const TRect r = grid_->CellRect(col, row);
    return grid_->ClientToScreen(Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }

  TKaStringGrid* grid_ = nullptr;
  TKaGridAlpha* name_ = nullptr;
  TKaGridNum* count_ = nullptr;
  TTimer* ready_ = nullptr;
  std::map<std::pair<int, int>, std::string> cells_;
  std::set<std::pair<int, int>> fresh_;  // saved, not painted since
};

}  // namespace

int main() {
  Application->Initialize();
  TProbeForm* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  return 0;
}
