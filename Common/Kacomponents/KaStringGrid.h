#pragma once
// TKaStringGrid: the pack's table view. It stores no cell data: for each cell it paints it asks
// the application for the text and the column type (OnGetCellTitle for title rows, OnGetCell for
// data rows) and draws the cell in one of eight layouts (TKaGridColType). Its look: title cells
// raised (or flat, FixedFlat), one-pixel cell lines in LinesColor, fixed cells shaded darker at
// their top and bottom, selected cells shaded in the caption colours (when the grid has the focus,
// or always with ShowAlwaysCaption), and an optional square marker at a cell's right edge
// (DrawSquare). An OnDrawCell handler paints a data cell first and may take it over completely
// (StopDrawingCell).
//
// Cell numbering of the text events: ACol = absolute column + 1; ARow = user row (absolute row -
// FixedRows + 1) for OnGetCell and OnDrawCell, absolute row + 1 for OnGetCellTitle. AText
// arrives empty and AColType holding the column's type (SetColType, user columns 1 to 19; later
// columns are gctLeft); a changed type applies to that cell only.
//
// Images come from ImageList (not owned; the reference clears when the list goes away):
// gctImage reads the whole text as the index, the marker types find it after "+BITMAP" at the
// end of the text ("Total+BITMAP2"). An index outside the list, or no list, draws no image; a
// gctImageAbove cell without a list places its text as for an image of height 0.
#include <array>
#include <cstdint>
#include <string>

#include "Common/Kacomponents/KaDrawGrid.h"
#include "platform/vcl/ImgList.h"

enum TKaGridColType : std::uint8_t {
  gctLeft,        // one line, 4 pixels from the left edge
  gctCenter,      // one line, centred
  gctRight,       // one line, one right margin from the right edge
  gctImage,       // the text is an image index; the image centred
  gctLines,       // CR LF-separated lines, one band each
  gctLinesImage,  // gctLines with an image at the right edge
  gctImageLeft,   // gctRight with an image 4 pixels from the left edge
  gctImageAbove,  // an image with one centred line below it
};

using TKaGetCellEvent = TEvent<TObject*, int, int, std::string&, TKaGridColType&>;

class TKaStringGrid : public TKaDrawGrid {
  VCL_CLASS(TKaStringGrid, TKaDrawGrid)
 public:
  explicit TKaStringGrid(TComponent* AOwner);

  bool GetFixedFlat() const { return fixedFlat_; }
  void SetFixedFlat(bool v);  // repaints
  bool GetShowAlwaysCaption() const { return showAlwaysCaption_; }
  void SetShowAlwaysCaption(bool v) { showAlwaysCaption_ = v; }
  TColor GetLinesColor() const { return linesColor_; }
  void SetLinesColor(TColor v);  // repaints
  TCustomImageList* GetImageList() const { return imageList_; }
  void SetImageList(TCustomImageList* v);

  // The type of user column ACol (1 to 19; other columns are left alone).
  void SetColType(int ACol, TKaGridColType AType);
  // From OnDrawCell: the grid draws nothing more of this cell.
  void StopDrawingCell() { stop_ = true; }
  // From OnDrawCell, OnGetCellTitle or OnGetCell: a square marker of this fill colour and size at
  // the cell's right edge; the cell's right margin becomes size + 4.
  void DrawSquare(TColor AColor, int ASize);

  // The pack's line cutting (Kalines).
  static int CountLines(const std::string& s);
  static std::string GetLine(const std::string& s, int n);
  static std::string Cut(const std::string& s, int n);

  TKaGetCellEvent OnGetCellTitle;
  TKaGetCellEvent OnGetCell;

 protected:
  // The cell painter (it replaces TKaDrawGrid's).
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Draws the text and image of one cell into R (the cell inside its lines).
  void DrawContent(const TRect& R, std::string text, TKaGridColType type, int margin);

  static constexpr int kColTypes = 20;
  bool fixedFlat_ = false;
  bool showAlwaysCaption_ = false;
  TColor linesColor_ = clBtnFace;
  TCustomImageList* imageList_ = nullptr;
  std::array<TKaGridColType, kColTypes> colTypes_{};  // by user column; entry 0 unused
  bool stop_ = false;
  bool square_ = false;
  int squareSize_ = 0;
  TColor squareColor_ = static_cast<TColor>(0);
};

namespace Kastringgrid {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kastringgrid
