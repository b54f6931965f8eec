/*
 * Paints each cell of the grid itself. DrawCell picks the cell's colour and lets OnDrawCell draw a
 * data cell, stopping there when stop_ is set. It then asks OnGetCellTitle or OnGetCell for the
 * text and column type, draws the lines or a raised frame, shades fixed and highlighted cells, and
 * hands the inside to DrawContent, which places text and image by type. DrawSquare sets state that
 * DrawCell reads for the current cell only. The image list reference is dropped through free
 * notification.
 */
#include "Common/Kacomponents/KaStringGrid.h"

#include "Common/Kacomponents/KaLines.h"
#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/SysUtils.h"

VCL_IMPLEMENT_CLASS(TKaStringGrid) {
  p.Publish("Options").Default(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                            goRangeSelect, goColSizing, goThumbTracking});
  p.Published("FixedFlat", &TKaStringGrid::GetFixedFlat, &TKaStringGrid::SetFixedFlat).Default(false);
  p.Published("ShowAlwaysCaption", &TKaStringGrid::GetShowAlwaysCaption,
              &TKaStringGrid::SetShowAlwaysCaption)
      .Default(false);
  p.Published("LinesColor", &TKaStringGrid::GetLinesColor, &TKaStringGrid::SetLinesColor)
      .Default(clBtnFace);
  p.Published("ImageList", &TKaStringGrid::GetImageList, &TKaStringGrid::SetImageList);
  p.Published("OnGetCellTitle", &TKaStringGrid::OnGetCellTitle);
  p.Published("OnGetCell", &TKaStringGrid::OnGetCell);
}

TKaStringGrid::TKaStringGrid(TComponent* AOwner) : TKaDrawGrid(AOwner) {
  // Adds column sizing and thumb tracking to whatever options the base grid already set.
  SetOptions(GetOptions() << goColSizing << goThumbTracking);
  SetDefaultDrawing(false);
  // Each cell draws its own lines.
  SetGridLineWidth(0);
}

void TKaStringGrid::SetFixedFlat(bool v) {
  fixedFlat_ = v;
  Invalidate();
}

void TKaStringGrid::SetLinesColor(TColor v) {
  linesColor_ = v;
  Invalidate();
}

void TKaStringGrid::SetImageList(TCustomImageList* v) {
  // An unchanged list returns early, so no second free notification is registered and no repaint
  // happens.
  if (imageList_ == v) return;
  // The old list stops notifying this grid before the reference moves to the new one.
  if (imageList_) imageList_->RemoveFreeNotification(this);
  imageList_ = v;
  if (v) v->FreeNotification(this);
  Invalidate();
}

void TKaStringGrid::Notification(TComponent* AComponent, TOperation Operation) {
  TKaDrawGrid::Notification(AComponent, Operation);
  // Drops the reference when the list is destroyed, so DrawContent then sees no list and an image
  // count of 0.
  if (Operation == opRemove && AComponent == imageList_) {
    imageList_ = nullptr;
    Invalidate();
  }
}

void TKaStringGrid::SetColType(int ACol, TKaGridColType AType) {
  // Columns outside 1 to kColTypes - 1 are ignored; DrawCell reads entry ACol + 1 for absolute
  // column ACol.
  if (ACol >= 1 && ACol < kColTypes) colTypes_[static_cast<std::size_t>(ACol)] = AType;
}

void TKaStringGrid::DrawSquare(TColor AColor, int ASize) {
  // Lasts only for the cell being drawn: DrawCell clears square_ before the cell events run.
  square_ = true;
  squareColor_ = AColor;
  squareSize_ = ASize;
}

int TKaStringGrid::CountLines(const std::string& s) { return Kalines::CountLines(s); }
std::string TKaStringGrid::GetLine(const std::string& s, int n) { return Kalines::GetLine(s, n); }
std::string TKaStringGrid::Cut(const std::string& s, int n) { return Kalines::Cut(s, n); }

// --- the cell painter --------------------------------------------------------------------------------

namespace {

// Gap between the cell's left edge and its text; also the right margin when no square is drawn.
constexpr int kTextMargin = 4;

// Paints R row by row, row y in (1 - w) * from + w * to (per channel, truncated), w = weight(t)
// with t running from 0 on the top row to 1 on the bottom one (1 for a single row). Rows of one
// colour in a row (the plain middle) go in one fill; the brush keeps its colour.
template <class Weight>
void ShadeRows(TCanvas* canvas, const TRect& R, TColor from, TColor to, Weight weight) {
  // System colours are resolved to RGB first so that their channels can be mixed.
  const std::int32_t c = ColorToRGB(from), d = ColorToRGB(to);
  // rows is the number of steps: a 10-pixel band gives 9, so t is 0 on the top row and 1 on row 9.
  const int rows = R.Bottom - R.Top - 1;
  auto colourOf = [&](int y) {
    const double t = rows <= 0 ? 1.0 : static_cast<double>(y - R.Top) / rows;
    const double w = weight(t);
    auto mix = [w](int a, int b) { return static_cast<int>((1 - w) * a + w * b); };
    return static_cast<TColor>(RGB(mix(GetRValue(c), GetRValue(d)), mix(GetGValue(c), GetGValue(d)),
                                   mix(GetBValue(c), GetBValue(d))));
  };
  TBrush* brush = canvas->GetBrush();
  // Restored at the end because DrawCell compares the brush colour again after shading.
  const TColor kept = brush->GetColor();
  for (int y = R.Top; y < R.Bottom;) {
    const TColor colour = colourOf(y);
    int end = y + 1;
    while (end < R.Bottom && colourOf(end) == colour) ++end;
    brush->SetColor(colour);
    canvas->FillRect(TRect{R.Left, y, R.Right, end});
    y = end;
  }
  brush->SetColor(kept);
}

// Each channel 25 darker, floored at 0.
TColor Darker(TColor color) {
  const std::int32_t c = ColorToRGB(color);
  auto down = [](int v) { return std::max(0, v - 25); };
  return static_cast<TColor>(RGB(down(GetRValue(c)), down(GetGValue(c)), down(GetBValue(c))));
}

}  // namespace

void TKaStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  TCanvas* canvas = GetCanvas();
  TBrush* brush = canvas->GetBrush();
  // Fixed rows are the title rows: they skip OnDrawCell and take their text from OnGetCellTitle
  // instead of OnGetCell.
  const bool titleRow = ARow < GetFixedRows();
  // 1-2. The canvas, and the cell's colour.
  canvas->SetFont(GetFont());
  canvas->GetPen()->SetColor(linesColor_);
  brush->SetColor(GetColor());
  // Fixed cells are never highlighted; a selected or focused cell is highlighted only while the
  // grid has the focus, unless ShowAlwaysCaption is set.
  if (titleRow || ACol < GetFixedCols()) {
    brush->SetColor(GetFixedColor());
  } else if ((AState.Contains(gdSelected) || AState.Contains(gdFocused)) &&
             (showAlwaysCaption_ || Focused())) {
    brush->SetColor(clActiveCaption);
  }
  // 3-5. The column's type; the application's own drawing of a data cell.
  TKaGridColType type = ACol + 1 < kColTypes ? colTypes_[static_cast<std::size_t>(ACol + 1)] : gctLeft;
  // Cleared for each cell before the events, so a square from an earlier cell never carries over.
  // The type read just above is entry ACol + 1, or gctLeft past the table, and the events may
  // change it.
  square_ = false;
  if (!titleRow && OnDrawCell) {
    stop_ = false;
    OnDrawCell(this, FromAbsCol(ACol), FromAbsRow(ARow), ARect, AState);
    // With stop_ set, the cell is left to the handler: no text, lines or shading follow.
    if (stop_) return;
  }
  // 6-7. Text and type.
  std::string text;
  if (titleRow) {
    // Title events get 1-based absolute coordinates; data events get them converted by FromAbsCol
    // and FromAbsRow.
    if (OnGetCellTitle) OnGetCellTitle(this, ACol + 1, ARow + 1, text, type);
  } else if (OnGetCell) {
    OnGetCell(this, FromAbsCol(ACol), FromAbsRow(ARow), text, type);
  }
  // Computed after both events, so a square set in either one widens the right margin: squareSize_
  // 8 gives 12.
  const int margin = square_ ? squareSize_ + kTextMargin : kTextMargin;
  // 8. Raised title, or the cell's lines; R is what lies inside them.
  TRect R = ARect;
  if (titleRow && !fixedFlat_) {
    // Frame3D draws white top-left and black bottom-right edges and shrinks R by one pixel on each
    // side.
    Frame3D(canvas, R, clWhite, clBlack, 1);
  } else {
    // Title cells follow the fixed-line options and data cells the ordinary ones. Each line is
    // drawn in linesColor_ on the cell's right or bottom edge, since the grid draws no lines of
    // its own.
    const bool vert = GetOptions().Contains(titleRow ? goFixedVertLine : goVertLine);
    const bool horz = GetOptions().Contains(titleRow ? goFixedHorzLine : goHorzLine);
    if (vert) {
      canvas->MoveTo(R.Right - 1, R.Top);
      canvas->LineTo(R.Right - 1, R.Bottom);
    }
    if (horz) {
      canvas->MoveTo(R.Left, R.Bottom - 1);
      canvas->LineTo(R.Right, R.Bottom - 1);
    }
    // R gives up the line's pixel so that the shading and the text do not paint over it.
    if (vert) --R.Right;
    if (horz) --R.Bottom;
  }
  // 9-10. Shadings: fixed cells darker at top and bottom, highlighted cells in the caption colours.
  if (brush->GetColor() == GetFixedColor()) {
    // The weight falls from 1 on the top row to 0 at t 0.15 and rises back to 1 at the bottom; at
    // t 0.075 it is 0.5, halfway to the darker colour.
    ShadeRows(canvas, R, GetFixedColor(), Darker(GetFixedColor()), [](double t) {
      return t < 0.15 ? 1 - t * 20 / 3 : t > 0.85 ? 1 - (1 - t) * 20 / 3 : 0.0;
    });
    // A clear brush makes the text drawn next leave the shading visible behind it.
    brush->SetStyle(bsClear);
  }
  if (brush->GetColor() == clActiveCaption) {
    // The weight falls from 0.7 on the top row to 0.1 at t 0.12, is 0 through the middle, and
    // mirrors this at the bottom, so the edges lean towards clGradientActiveCaption.
    ShadeRows(canvas, R, clActiveCaption, clGradientActiveCaption, [](double t) {
      return t < 0.12 ? 0.7 - 5 * t : t > 0.88 ? 0.7 - 5 * (1 - t) : 0.0;
    });
    brush->SetStyle(bsClear);
    canvas->GetFont()->SetColor(clCaptionText);
  }
  // 11. Text and image.
  DrawContent(R, std::move(text), type, margin);
  // 12. The square marker, outlined in black (white on a highlighted cell).
  if (square_) {
    // Saved so that drawing the marker's outline and fill leaves the canvas pen and brush as they
    // were.
    const TColor pen = canvas->GetPen()->GetColor(), fill = brush->GetColor();
    canvas->GetPen()->SetColor(fill == clActiveCaption ? clWhite : clBlack);
    brush->SetColor(squareColor_);
    const int s = squareSize_, yc = R.Top + (R.Bottom - R.Top) / 2;
    // Size 6 draws a 6 by 6 square from the centre line down, ending 2 pixels from the right.
    // Other sizes are centred on yc: size 8 spans yc - 4 to yc + 4 and R.Right - 10 to R.Right -
    // 2.
    if (s == 6)
      canvas->Rectangle(R.Right - 8, yc, R.Right - 2, yc + 6);
    else
      canvas->Rectangle(R.Right - s - 2, yc - s / 2, R.Right - 2, yc + s / 2);
    canvas->GetPen()->SetColor(pen);
    brush->SetColor(fill);
  }
}

// The text arrives by value so that the image marker can be cut from it.
void TKaStringGrid::DrawContent(const TRect& R, std::string text, TKaGridColType type, int margin) {
  TCanvas* canvas = GetCanvas();
  const int H = R.Bottom - R.Top, W = R.Right - R.Left;
  // An empty text only fills the cell, even in an image column, so an image needs a non-empty
  // index text.
  if (text.empty()) {
    canvas->FillRect(R);
    return;
  }
  // The height of "Wp" covers ascent and descent; a 20-pixel cell with th 14 gives yc at R.Top +
  // 3.
  const int th = canvas->TextHeight("Wp");
  const int yc = R.Top + (H - th) / 2;
  auto lines = [&](const std::string& s) {
    const int n = CountLines(s);
    for (int i = 1; i <= n; ++i) {
      // Line i starts at (i - 1) * H / n, and the last line runs to the bottom: with H 20 and 3
      // lines, the lines start at 0, 6 and 13.
      const int top = R.Top + (i - 1) * H / n;
      const int bottom = i == n ? R.Bottom : top + H / n;
      canvas->TextRect(TRect{R.Left, top, R.Right, bottom}, R.Left + kTextMargin,
                       top + (bottom - top - th) / 2, GetLine(s, i));
    }
  };
  auto imageCount = [this] { return imageList_ ? imageList_->GetCount() : 0; };
  if (type == gctImage) {
    canvas->FillRect(R);
    // The whole text is the index; a text that is not a number gives -1, and nothing is drawn.
    const int index = StrToIntDef(text, -1);
    // Without an image list the count is 0, so no index passes.
    if (index >= 0 && index < imageCount())
      imageList_->Draw(canvas, R.Left + (W - imageList_->GetWidth()) / 2,
                       R.Top + (H - imageList_->GetHeight()) / 2, index, true);
    return;
  }
  // The marker types carry their image index after "+BITMAP".
  int index = -1;
  if (type == gctLinesImage || type == gctImageLeft || type == gctImageAbove) {
    // For "Total+BITMAP3" the index is 3 and the text shown is "Total"; without the marker, no
    // image is drawn.
    const std::size_t p = text.find("+BITMAP");
    if (p != std::string::npos) {
      index = StrToIntDef(text.substr(p + 7), -1);
      text = Cut(text, static_cast<int>(p));
    }
  }
  // iw and ih are 0 without a list, which only the text placement of the marker types then uses.
  const bool image = index >= 0 && index < imageCount();
  const int iw = imageList_ ? imageList_->GetWidth() : 0, ih = imageList_ ? imageList_->GetHeight() : 0;
  switch (type) {
    case gctLeft:
      canvas->TextRect(R, R.Left + kTextMargin, yc, text);
      break;
    case gctCenter:
      canvas->TextRect(R, R.Left + (W - canvas->TextWidth(text)) / 2, yc, text);
      break;
    case gctRight:
      // The right margin includes the square's width when a square is drawn.
      canvas->TextRect(R, R.Right - canvas->TextWidth(text) - margin, yc, text);
      break;
    case gctLines:
      lines(text);
      break;
    case gctLinesImage:
      lines(text);
      // The image goes at the right edge, inside the same margin, after the lines are drawn.
      if (image) imageList_->Draw(canvas, R.Right - iw - margin, R.Top + (H - ih) / 2, index, true);
      break;
    case gctImageLeft:
      // The text sits at the right and the image at the left margin; an empty text before the
      // marker leaves the image alone.
      if (!text.empty()) canvas->TextRect(R, R.Right - canvas->TextWidth(text) - margin, yc, text);
      if (image) imageList_->Draw(canvas, R.Left + kTextMargin, R.Top + (H - ih) / 2, index, true);
      break;
    case gctImageAbove:
      if (!text.empty())
        canvas->TextRect(R, R.Left + (W - canvas->TextWidth(text)) / 2, R.Top + (H - th + (3 * ih) / 2) / 2,
                         text);
      if (image) imageList_->Draw(canvas, R.Left + (W - iw) / 2, R.Top + (H + th - (3 * ih) / 2) / 2, index, true);
      break;
    default:  // an unknown type: no text, no image
      break;
  }
}

namespace Kastringgrid {
void Register() { RegisterComponents(KaPalettePage, {TKaStringGrid::StaticClass()}); }
}  // namespace Kastringgrid
