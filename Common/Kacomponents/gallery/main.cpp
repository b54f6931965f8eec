// ka-gallery: the controls of the pack on one form, read from Gallery.dfm.
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaDrawGrid.h"
#include "Common/Kacomponents/KaEditColor.h"
#include "Common/Kacomponents/KaGridAlpha.h"
#include "Common/Kacomponents/KaGridMemo.h"
#include "Common/Kacomponents/KaGridNum.h"
#include "Common/Kacomponents/KaGridTime.h"
#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/KaLabelInfo.h"
#include "Common/Kacomponents/KaSpeedButton.h"
#include "Common/Kacomponents/KaStringGrid.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "Gallery.dfm.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/SysUtils.h"

class TGalleryForm : public TForm {
  VCL_CLASS(TGalleryForm, TForm)
 public:
  explicit TGalleryForm(TComponent* owner) : TForm(owner) {
    VCL_FIELD(Luminosity);
    VCL_FIELD(Names);
    VCL_FIELD(LampColour);
    VCL_FIELD(Icons);
    VCL_FIELD(LampAction);
    VCL_FIELD(Table);
    VCL_FIELD(Board);
    VCL_FIELD(Flags);
    VCL_FIELD(NameEditor);
    VCL_FIELD(LaneEditor);
    VCL_FIELD(TimeEditor);
    VCL_FIELD(HeatEditor);
    InitForm(Gallery_dfm);
    // A form file holds no items: a program fills the lists.
    Luminosity->SetItem(1, "Low");
    Luminosity->SetItem(2, "Medium");
    Luminosity->SetItem(3, "High");
    Luminosity->SetValue(3);
    for (const char* name : {"Albatros", "Kestrel", "Osprey"}) Names->GetItems()->Add(name);

    // The speed buttons show the image list's pictures, each the one its Tag names.
    ForEach<TKaSpeedButton>([this](TKaSpeedButton* b) {
      TPngImage png;
      Icons->GetPng(b->GetTag(), &png);
      b->SetPngImage(&png);
    });
    // The colour picker colours the info labels' lamps; the lamp action switches those of the
    // right-hand column (named ...Lamp) on and off.
    LampColour->OnChange = [this](TObject*) {
      ForEach<TKaLabelInfo>([this](TKaLabelInfo* l) { l->SetLightColor(LampColour->GetEditColor()); });
    };
    LampAction->OnExecute = [this](TObject*) {
      ForEach<TKaLabelInfo>([](TKaLabelInfo* l) {
        const std::string& name = l->GetName();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, "Lamp") == 0) l->SetLight(!l->GetLight());
      });
    };

    SetUpGrids();
  }

  TKaComboBox* Luminosity = nullptr;
  TKaComboBoxText* Names = nullptr;
  TKaEditColor* LampColour = nullptr;
  TKaImageList* Icons = nullptr;
  TAction* LampAction = nullptr;

  // --- grids: a results table of 10,000 rows supplied on demand, and a plain draw grid ---------
  // The table's name, lane, time and heat columns are edited in place by the cell editors; what
  // was edited is kept by cell, the rest made up from the row number.

  TKaStringGrid* Table = nullptr;
  TKaDrawGrid* Board = nullptr;
  TImageList* Flags = nullptr;
  TKaGridAlpha* NameEditor = nullptr;
  TKaGridNum* LaneEditor = nullptr;
  TKaGridTime* TimeEditor = nullptr;
  TKaGridMemo* HeatEditor = nullptr;
  std::map<std::pair<int, int>, std::string> edited_;

  void SetUpGrids() {
    // Three flags, drawn here: vertical, horizontal and vertical stripes.
    const TColor stripes[3][3] = {{clBlue, clWhite, clRed}, {clBlack, clRed, clYellow}, {clGreen, clWhite, clFuchsia}};
    for (int f = 0; f < 3; ++f) {
      TBitmap flag;
      flag.SetSize(24, 24);
      TCanvas* c = flag.GetCanvas();
      for (int i = 0; i < 3; ++i) {
        c->GetBrush()->SetColor(stripes[f][i]);
        c->FillRect(f == 1 ? TRect{0, 8 * i, 24, 8 * i + 8} : TRect{8 * i, 0, 8 * i + 8, 24});
      }
      Flags->Add(&flag);
    }
    const TKaGridColType types[] = {gctRight, gctLeft,  gctCenter,     gctRight,     gctImage,
                                    gctLines, gctLinesImage, gctImageLeft, gctImageAbove};
    for (int col = 1; col <= 9; ++col) Table->SetColType(col, types[col - 1]);
    Table->OnGetCellTitle = MakeEvent(this, &TGalleryForm::TableGetCellTitle);
    Table->OnGetCell = MakeEvent(this, &TGalleryForm::TableGetCell);
    Table->OnDrawCell = MakeEvent(this, &TGalleryForm::TableDrawCell);
    Table->OnClickCell = MakeEvent(this, &TGalleryForm::TableClickCell);
    Table->OnLoadValue = MakeEvent(this, &TGalleryForm::TableLoadValue);
    Table->OnSaveValue = MakeEvent(this, &TGalleryForm::TableSaveValue);
    Board->OnDrawCell = MakeEvent(this, &TGalleryForm::BoardDrawCell);
  }

  void TableGetCellTitle(TObject*, int ACol, int, std::string& AText, TKaGridColType& AType) {
    static const char* titles[] = {"#", "Name", "Lane", "Time", "Flag", "Heat", "Best", "Points", "Team"};
    if (ACol >= 1 && ACol <= 9) AText = titles[ACol - 1];
    AType = gctCenter;
  }

  // Row ARow of the results, made up from its number when it comes into view (times in
  // milliseconds).
  static std::string MadeUp(int ACol, int ARow) {
    static const char* names[] = {"Albatros", "Kestrel", "Osprey", "Heron", "Swift", "Plover", "Tern"};
    switch (ACol) {
      case 2: return names[ARow % 7];
      case 3: return std::to_string(ARow % 8 + 1);
      case 4: return std::to_string((9 + ARow * 7 % 4) * 1000 + ARow * 37 % 100 * 10);
      case 6: return "Heat " + std::to_string(ARow % 6 + 1) + "\r\nRound " + std::to_string(ARow % 3 + 1);
      default: return {};
    }
  }
  std::string Cell(int ACol, int ARow) const {
    auto it = edited_.find({ACol, ARow});
    return it != edited_.end() ? it->second : MadeUp(ACol, ARow);
  }
  // A time in milliseconds as seconds and hundredths (62.5 s: 62.50).
  static std::string Seconds(int ms) {
    char text[24];
    std::snprintf(text, sizeof text, "%d.%02d", ms / 1000, ms % 1000 / 10);
    return text;
  }

  void TableGetCell(TObject*, int ACol, int ARow, std::string& AText, TKaGridColType&) {
    static const char* teams[] = {"Blue", "Gold", "Green"};
    const int flag = ARow % 3;
    const std::string time = Seconds(StrToIntDef(Cell(4, ARow), 0));
    switch (ACol) {
      case 1: AText = std::to_string(ARow); break;
      case 2:
      case 3:
      case 6: AText = Cell(ACol, ARow); break;
      case 4:
        AText = time;
        // A record in green, a false start in red.
        if (ARow % 4 == 1) Table->DrawSquare(clLime, 8);
        if (ARow % 9 == 2) Table->DrawSquare(clRed, 6);
        break;
      case 5: AText = std::to_string(flag); break;
      case 7: AText = "Best\r\n" + time + "+BITMAP" + std::to_string(flag); break;
      case 8: AText = std::to_string(ARow * 13 % 90 + 10) + "+BITMAP" + std::to_string(flag); break;
      case 9: AText = std::string(teams[flag]) + "+BITMAP" + std::to_string(flag); break;
      default: break;
    }
  }

  // A click on an editable cell opens that column's editor over it.
  void TableClickCell(TObject*, int ACol, int) {
    if (ACol == NameEditor->GetColGrid()) NameEditor->Active();
    if (ACol == LaneEditor->GetColGrid()) LaneEditor->Active();
    if (ACol == TimeEditor->GetColGrid()) TimeEditor->Active();
    if (ACol == HeatEditor->GetColGrid()) HeatEditor->Active();
  }
  void TableLoadValue(TObject*, int ACol, int ARow) {
    const std::string v = Cell(ACol, ARow);
    if (ACol == NameEditor->GetColGrid()) NameEditor->SetText(v);
    if (ACol == LaneEditor->GetColGrid()) LaneEditor->SetValue(StrToIntDef(v, 0));
    if (ACol == TimeEditor->GetColGrid()) TimeEditor->SetValue(StrToIntDef(v, 0));
    if (ACol == HeatEditor->GetColGrid()) HeatEditor->SetText(v);
  }
  void TableSaveValue(TObject*, int ACol, int ARow) {
    std::string& v = edited_[{ACol, ARow}];
    if (ACol == NameEditor->GetColGrid()) v = NameEditor->GetText();
    if (ACol == LaneEditor->GetColGrid()) v = std::to_string(LaneEditor->GetValue());
    if (ACol == TimeEditor->GetColGrid()) v = std::to_string(TimeEditor->GetValue());
    if (ACol == HeatEditor->GetColGrid()) v = HeatEditor->GetText();
  }

  void TableDrawCell(TObject*, int ACol, int ARow, const TRect& ARect, TGridDrawState) {
    TCanvas* c = Table->GetCanvas();
    // Every fifth name on a pale background; the grid writes the name over it.
    if (ACol == 2 && ARow % 5 == 0 && c->GetBrush()->GetColor() == Table->GetColor())
      c->GetBrush()->SetColor(clInfoBk);
    // No flag for every seventh row: a cross drawn here, and nothing more of the cell.
    if (ACol == 5 && ARow % 7 == 0) {
      c->GetBrush()->SetColor(clBtnFace);
      c->FillRect(ARect);
      c->GetPen()->SetColor(clGray);
      c->MoveTo(ARect.Left + 8, ARect.Top + 16);
      c->LineTo(ARect.Right - 8, ARect.Bottom - 16);
      c->MoveTo(ARect.Right - 9, ARect.Top + 16);
      c->LineTo(ARect.Left + 7, ARect.Bottom - 16);
      Table->StopDrawingCell();
    }
  }

  // The draw grid paints nothing itself: each cell shows its user column and row.
  void BoardDrawCell(TObject*, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TCanvas* c = Board->GetCanvas();
    const bool title = ARow < 1 || ACol == 1;
    if (title)
      c->GetBrush()->SetColor(clBtnFace);
    else if (AState.Contains(gdSelected))
      c->GetBrush()->SetColor(clHighlight);
    else
      c->GetBrush()->SetColor(static_cast<TColor>(RGB(255 - 12 * ACol, 245, 255 - 12 * ARow)));
    c->GetFont()->SetColor(AState.Contains(gdSelected) && !title ? clHighlightText : clWindowText);
    std::string text = title ? (ARow < 1 ? "Col " + std::to_string(ACol) : "Row " + std::to_string(ARow))
                             : std::to_string(ACol) + ", " + std::to_string(ARow);
    c->TextRect(ARect, ARect.Left + 4, ARect.Top + 3, text);
  }

 private:
  template <class T, class F>
  void ForEach(F f) {
    for (int i = 0; i < GetComponentCount(); ++i)
      if (auto* c = dynamic_cast<T*>(GetComponent(i))) f(c);
  }
};

VCL_IMPLEMENT_CLASS(TGalleryForm) {}

int main() {
  Kacomponents::RegisterClasses();
  Application->Initialize();
  Application->SetTitle("ka-gallery");
  TGalleryForm* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  delete form;
  return 0;
}
