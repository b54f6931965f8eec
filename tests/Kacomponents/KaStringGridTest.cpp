// The string grid's cell painter, rule by rule, on the pixels each rule defines.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaStringGrid.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/ImgList.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

// The box of the pixels that differ from the background.
struct Box {
  int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;  // inclusive
  bool Empty() const { return Left > Right; }
  Box Moved(int dx, int dy) const {
    return Empty() ? *this : Box{Left + dx, Top + dy, Right + dx, Bottom + dy};
  }
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.Left << "," << b.Top << ")-(" << b.Right << "," << b.Bottom << ")";
}

Box InkIn(TBitmap* bmp, const TRect& area, TColor background) {
  Box box;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (bmp->GetCanvas()->GetPixel(x, y) != background) {
        box.Left = std::min(box.Left, x);
        box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y);
        box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

constexpr TColor RGBOf(int r, int g, int b) { return static_cast<TColor>(RGB(r, g, b)); }

class KaStringGridTest : public KaFormTest<TKaStringGrid> {
 protected:
  void SetUp() override {
    KaFormTest::SetUp();
    form->SetBounds(0, 0, 700, 500);
    other->SetTop(460);
    grid = control;
    Layout(100, 30, 4, 4);
    grid->OnGetCell = [this](TObject*, int c, int r, std::string& text, TKaGridColType& type) {
      if (content) content(c, r, text, type);
    };
  }
  // Columns colWidth wide and rows rowHeight high, all of them in view (no grid lines: each cell
  // draws its own).
  void Layout(int colWidth, int rowHeight, int cols, int rows) {
    grid->SetDefaultColWidth(colWidth);
    grid->SetDefaultRowHeight(rowHeight);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetBounds(10, 10, colWidth * cols + 4, rowHeight * rows + 4);
  }
  void Shoot() {
    shot = vcl::testing::Render(grid);
    ASSERT_EQ(grid->ClientOffset(), (TPoint{2, 2}));
  }
  // A pixel in client coordinates.
  TColor Px(int x, int y) const { return shot->GetCanvas()->GetPixel(x + 2, y + 2); }
  Box Ink(const TRect& area, TColor background = RGBColor(clWindow)) const {
    return InkIn(shot.get(), TRect{area.Left + 2, area.Top + 2, area.Right + 2, area.Bottom + 2}, background)
        .Moved(-2, -2);
  }
  // Where the grid's font puts ink for `text` drawn from (x, y).
  Box ReferenceInk(const std::string& text, int x, int y) const {
    TBitmap bmp;
    bmp.SetSize(300, 100);
    TCanvas* c = bmp.GetCanvas();
    c->SetFont(grid->GetFont());
    c->GetBrush()->SetStyle(bsClear);
    c->TextOut(50, 30, text);
    return InkIn(&bmp, TRect{0, 0, 300, 100}, RGBColor(clWhite)).Moved(x - 50, y - 30);
  }
  int TextHeight() const {
    TCanvas c;
    c.SetFont(grid->GetFont());
    return c.TextHeight("Wp");
  }
  int TextWidth(const std::string& s) const {
    TCanvas c;
    c.SetFont(grid->GetFont());
    return c.TextWidth(s);
  }
  // An image list of 16 x 16 images in solid colours.
  TImageList* Images(std::initializer_list<TColor> colours) {
    auto* list = new TImageList(form.get());
    for (TColor colour : colours) {
      TBitmap bmp;
      bmp.SetSize(16, 16);
      bmp.GetCanvas()->GetBrush()->SetColor(colour);
      bmp.GetCanvas()->FillRect(TRect{0, 0, 16, 16});
      list->Add(&bmp);
    }
    return list;
  }

  TKaStringGrid* grid = nullptr;
  std::function<void(int, int, std::string&, TKaGridColType&)> content;
  std::unique_ptr<TBitmap> shot;
};

const TColor kFace = RGBColor(clBtnFace);              // 236, 233, 216
const TColor kFaceDark = RGBOf(211, 208, 191);         // each channel 25 below
const TColor kCaption = RGBColor(clActiveCaption);     // 0, 84, 227
const TColor kCaptionEdge = RGBOf(42, 129, 246);       // 0.3 caption + 0.7 gradient
const TColor kWhite = RGBColor(clWhite), kBlack = RGBColor(clBlack), kWindow = RGBColor(clWindow);

TEST_F(KaStringGridTest, DefaultsAndPublishedProperties) {
  EXPECT_FALSE(grid->GetFixedFlat());
  EXPECT_FALSE(grid->GetShowAlwaysCaption());
  EXPECT_EQ(grid->GetLinesColor(), clBtnFace);
  EXPECT_EQ(grid->GetImageList(), nullptr);
  EXPECT_FALSE(grid->GetDefaultDrawing());
  EXPECT_EQ(grid->GetGridLineWidth(), 0);
  EXPECT_EQ(grid->GetOptions(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                              goRangeSelect, goColSizing, goThumbTracking}));
  std::vector<std::string> names = PublishedNames(TKaStringGrid::StaticClass());
  std::vector<std::string> base = PublishedNames(TKaDrawGrid::StaticClass());
  ASSERT_EQ(names.size(), base.size() + 6);
  EXPECT_TRUE(std::equal(base.begin(), base.end(), names.begin()));
  EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(base.size()), names.end()),
            (std::vector<std::string>{"FixedFlat", "ShowAlwaysCaption", "LinesColor", "ImageList",
                                      "OnGetCellTitle", "OnGetCell"}));
  // The pack's line cutting.
  EXPECT_EQ(TKaStringGrid::CountLines("a\r\nb"), 2);
  EXPECT_EQ(TKaStringGrid::GetLine("a\r\nb", 2), "b");
  EXPECT_EQ(TKaStringGrid::Cut("abcdef", 3), "abc");
}

// Title cell (1, 0): 100..199 x 0..29. Raised: white top and left, black right and bottom; inside
// (101..198 x 1..28) the shading, darkest in the first and last pixel row.
TEST_F(KaStringGridTest, RaisedTitleCellsWithTheFixedShading) {
  Shoot();
  EXPECT_EQ(Px(100, 10), kWhite);
  EXPECT_EQ(Px(150, 0), kWhite);
  EXPECT_EQ(Px(199, 10), kBlack);
  EXPECT_EQ(Px(150, 29), kBlack);
  const struct {
    int y;
    TColor colour;
  } rows[] = {{1, kFaceDark}, {2, RGBOf(217, 214, 197)}, {5, RGBOf(236 - 1, 233 - 1, 216 - 1)},
              {15, kFace}, {27, RGBOf(217, 214, 197)}, {28, kFaceDark}};
  for (const auto& r : rows) EXPECT_EQ(Px(150, r.y), r.colour) << r.y;
  for (int x : {101, 198}) EXPECT_EQ(Px(x, 1), kFaceDark) << x;  // the whole width of R
  // Each channel 25 below, floored at 0.
  grid->SetFixedColor(static_cast<TColor>(RGB(10, 200, 30)));
  Shoot();
  EXPECT_EQ(Px(150, 1), RGBOf(0, 175, 5));
  EXPECT_EQ(Px(150, 15), RGBOf(10, 200, 30));
}

TEST_F(KaStringGridTest, FlatTitlesAndDataCellsDrawTheirLinesInLinesColor) {
  grid->SetFixedFlat(true);
  grid->SetLinesColor(clRed);
  const TColor red = RGBColor(clRed);
  Shoot();
  // Title cell (1, 0): lines at the right and the bottom, the shading from the top edge.
  EXPECT_EQ(Px(199, 10), red);
  EXPECT_EQ(Px(150, 29), red);
  EXPECT_EQ(Px(150, 0), kFaceDark);
  EXPECT_EQ(Px(100, 10), kFace);
  // Data cell (2, 2): 200..299 x 60..89.
  EXPECT_EQ(Px(299, 70), red);
  EXPECT_EQ(Px(250, 89), red);
  EXPECT_EQ(Px(250, 70), kWindow);
  // Fixed column of a data row (0, 2): data lines, no bevel, shaded.
  EXPECT_EQ(Px(99, 70), red);
  EXPECT_EQ(Px(50, 89), red);
  EXPECT_EQ(Px(50, 60), kFaceDark);
  EXPECT_EQ(Px(0, 75), kFace);
  // Each option governs its own line.
  grid->SetOptions(grid->GetOptions() >> goFixedVertLine >> goHorzLine);
  Shoot();
  EXPECT_EQ(Px(199, 10), kFace);  // the title's shading reaches the right edge
  EXPECT_EQ(Px(150, 29), red);
  EXPECT_EQ(Px(299, 70), red);
  EXPECT_EQ(Px(250, 89), kWindow);
}

// The current cell (1, 1): 100..198 x 30..58 inside its lines.
TEST_F(KaStringGridTest, SelectedCellsAreShadedWhenTheGridHasTheFocusOrAlways) {
  content = [](int c, int r, std::string& text, TKaGridColType&) {
    if (c == 2 && r == 1) text = "X";
  };
  const struct {
    bool always, focus, shaded;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : cases) {
    grid->SetShowAlwaysCaption(c.always);
    ASSERT_TRUE(vcl::testing::Focus(c.focus ? static_cast<TWinControl*>(grid) : other));
    Shoot();
    if (!c.shaded) {
      EXPECT_EQ(Px(150, 44), kWindow);
      continue;
    }
    EXPECT_EQ(Px(150, 30), kCaptionEdge) << c.always;
    EXPECT_EQ(Px(150, 44), kCaption) << c.always;
    EXPECT_EQ(Px(150, 58), kCaptionEdge) << c.always;
    // The text, over the plain middle of the shading, in clCaptionText (white).
    int ink = 0, white = 0;
    for (int y = 34; y < 55; ++y)
      for (int x = 100; x < 199; ++x) {
        if (Px(x, y) == kCaption) continue;
        ++ink;
        if (Px(x, y) == kWhite) ++white;
      }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(white, ink);
  }
}

// Cell (1, 1) = user cell (2, 1): R = 100..198 x 30..58, H 29, W 99.
TEST_F(KaStringGridTest, OneLineLayouts) {
  const int th = TextHeight(), yc = 30 + (29 - th) / 2, tw = TextWidth("Hi");
  const struct {
    TKaGridColType type;
    int x;
  } cases[] = {{gctLeft, 104}, {gctCenter, 100 + (99 - tw) / 2}, {gctRight, 199 - tw - 4}};
  for (const auto& c : cases) {
    content = [&](int col, int row, std::string& text, TKaGridColType& type) {
      if (col == 2 && row == 1) {
        text = "Hi";
        type = c.type;
      }
    };
    Shoot();
    EXPECT_EQ(Ink(TRect{100, 30, 199, 59}), ReferenceInk("Hi", c.x, yc)) << int(c.type);
  }
}

TEST_F(KaStringGridTest, SquareMarkers) {
  const int th = TextHeight(), yc = 30 + (29 - th) / 2, tw = TextWidth("Hi");
  const int mid = 30 + 29 / 2;  // 44
  int size = 8;
  content = [&](int col, int row, std::string& text, TKaGridColType& type) {
    if (col == 2 && row == 1) {
      text = "Hi";
      type = gctRight;
      grid->DrawSquare(clLime, size);
    }
  };
  const TColor lime = RGBColor(clLime);
  Shoot();
  // The text ends 12 pixels left of R.Right; the square runs from 10 to 2 pixels left of it.
  EXPECT_EQ(Ink(TRect{100, 30, 188, 59}), ReferenceInk("Hi", 199 - tw - 12, yc));
  EXPECT_EQ(Px(189, mid - 4), kBlack);
  EXPECT_EQ(Px(196, mid + 3), kBlack);
  EXPECT_EQ(Px(192, mid), lime);
  EXPECT_EQ(Px(197, mid), kWindow);
  EXPECT_EQ(Px(188, mid), kWindow);
  // Size 6: the top edge on the centre line.
  size = 6;
  Shoot();
  EXPECT_EQ(Px(191, mid), kBlack);
  EXPECT_EQ(Px(196, mid + 5), kBlack);
  EXPECT_EQ(Px(193, mid + 2), lime);
  EXPECT_EQ(Px(193, mid - 1), kWindow);
  // Odd size 5: from centre - 2 to centre + 2.
  size = 5;
  Shoot();
  EXPECT_EQ(Px(192, mid - 2), kBlack);
  EXPECT_EQ(Px(196, mid + 1), kBlack);
  EXPECT_EQ(Px(194, mid + 2), kWindow);
  // On a highlighted cell the outline is white.
  size = 8;
  grid->SetShowAlwaysCaption(true);
  Shoot();
  EXPECT_EQ(Px(189, mid - 4), kWhite);
  EXPECT_EQ(Px(192, mid), lime);
  // The marker is asked for cell by cell: the next cell has none.
  EXPECT_EQ(Px(289, mid - 4), kWindow);
}

// Cell (1, 1) with rows 61 high: R = 100..198 x 61..120, H 60.
TEST_F(KaStringGridTest, LinesGoInBandsOfEqualHeight) {
  Layout(100, 61, 3, 3);
  const int th = TextHeight();
  std::string value;
  content = [&](int col, int row, std::string& text, TKaGridColType& type) {
    if (col == 2 && row == 1) {
      text = value;
      type = gctLines;
    }
  };
  value = "A\r\nB\r\nC";
  Shoot();
  for (int i = 0; i < 3; ++i) {
    const int top = 61 + 20 * i;
    EXPECT_EQ(Ink(TRect{100, top, 199, top + 20}), ReferenceInk(std::string(1, char('A' + i)), 104, top + (20 - th) / 2))
        << i;
  }
  // A line followed by CR LF: two bands, the second empty.
  value = "A\r\n";
  Shoot();
  EXPECT_EQ(Ink(TRect{100, 61, 199, 121}), ReferenceInk("A", 104, 61 + (30 - th) / 2));
}

// Cell (1, 1) with rows 40 high: R = 100..198 x 40..78, H 39, W 99; images 16 x 16.
TEST_F(KaStringGridTest, ImagesAndTheirMarkers) {
  Layout(100, 40, 3, 3);
  grid->SetImageList(Images({clRed, clLime, clBlue}));
  const TColor red = RGBColor(clRed), green = RGBColor(clLime), blue = RGBColor(clBlue);
  const int th = TextHeight(), yc = 40 + (39 - th) / 2, iy = 40 + (39 - 16) / 2;
  std::string value;
  TKaGridColType kind = gctLeft;
  content = [&](int col, int row, std::string& text, TKaGridColType& type) {
    if (col == 2 && row == 1) {
      text = value;
      type = kind;
    }
  };
  auto show = [&](TKaGridColType t, const std::string& v) {
    kind = t;
    value = v;
    Shoot();
  };
  auto imageAt = [&](int x, int y, TColor colour) {
    return Px(x, y) == colour && Px(x + 15, y + 15) == colour && Px(x - 1, y) != colour &&
           Px(x + 16, y + 15) != colour;
  };
  show(gctImage, "1");
  EXPECT_TRUE(imageAt(141, iy, green));
  for (const char* none : {"-1", "abc", "3", ""}) {
    show(gctImage, none);
    EXPECT_EQ(Ink(TRect{100, 40, 199, 79}), Box{}) << none;
  }
  show(gctLinesImage, "Wd+BITMAP2");
  EXPECT_TRUE(imageAt(179, iy, blue));
  EXPECT_EQ(Ink(TRect{100, 40, 178, 79}), ReferenceInk("Wd", 104, yc));
  show(gctLinesImage, "Wd+BITMAPx");
  EXPECT_EQ(Ink(TRect{100, 40, 199, 79}), ReferenceInk("Wd", 104, yc));
  show(gctImageLeft, "12+BITMAP0");
  EXPECT_TRUE(imageAt(104, iy, red));
  EXPECT_EQ(Ink(TRect{121, 40, 199, 79}), ReferenceInk("12", 199 - TextWidth("12") - 4, yc));
  show(gctImageAbove, "Go+BITMAP1");
  EXPECT_TRUE(imageAt(141, 40 + (39 + th - 24) / 2, green));
  // Without a list the marker types draw their text and no image; the text above goes where an
  // image of height 0 puts it.
  grid->SetImageList(nullptr);
  show(gctImageAbove, "Go+BITMAP1");
  EXPECT_EQ(Ink(TRect{100, 40, 199, 79}), ReferenceInk("Go", 100 + (99 - TextWidth("Go")) / 2, 40 + (39 - th) / 2));
  show(gctImageLeft, "12+BITMAP0");
  EXPECT_EQ(Ink(TRect{100, 40, 199, 79}), ReferenceInk("12", 199 - TextWidth("12") - 4, yc));
}

TEST_F(KaStringGridTest, TheImageListReferenceClearsWhenTheListGoes) {
  TImageList* list = Images({clRed});
  grid->SetImageList(list);
  delete list;
  EXPECT_EQ(grid->GetImageList(), nullptr);
  content = [](int, int, std::string& text, TKaGridColType& type) {
    text = "0";
    type = gctImage;
  };
  Shoot();
}

TEST_F(KaStringGridTest, OnDrawCellPaintsFirstAndCanStopTheCell) {
  grid->SetLinesColor(clRed);
  std::vector<std::pair<int, int>> seen;
  grid->OnDrawCell = [&](TObject*, int c, int r, const TRect& rect, TGridDrawState) {
    seen.emplace_back(c, r);
    grid->GetCanvas()->GetBrush()->SetColor(clYellow);
    grid->GetCanvas()->FillRect(rect);
    if (c == 2 && r == 1) grid->StopDrawingCell();
  };
  Shoot();
  for (auto [c, r] : seen) EXPECT_GE(r, 1) << "title cells never reach OnDrawCell";
  EXPECT_EQ(seen.size(), 12u);
  const TColor yellow = RGBColor(clYellow);
  // Stopped: exactly as the handler left it, lines included.
  EXPECT_EQ(Px(199, 45), yellow);
  EXPECT_EQ(Px(150, 59), yellow);
  // Not stopped: the grid goes on with its lines and content.
  EXPECT_EQ(Px(299, 45), RGBColor(clRed));
  EXPECT_EQ(Px(250, 45), yellow);
}

TEST_F(KaStringGridTest, ColumnTypesAndTheNumberingOfTheTextEvents) {
  Layout(15, 20, 22, 3);
  grid->SetFixedRows(1);
  grid->SetColType(3, gctCenter);
  grid->SetColType(19, gctImage);
  grid->SetColType(0, gctRight);   // ignored
  grid->SetColType(20, gctRight);  // ignored
  std::map<std::pair<int, int>, int> types;
  std::vector<std::pair<int, int>> titles;
  content = [&](int c, int r, std::string& text, TKaGridColType& type) {
    types[{c, r}] = type;
    if (c == 3 && r == 1) type = gctRight;  // this cell only
  };
  grid->OnGetCellTitle = [&](TObject*, int c, int r, std::string&, TKaGridColType&) { titles.emplace_back(c, r); };
  Shoot();
  ASSERT_EQ(types.size(), 44u);  // 22 columns, user rows 1 and 2
  EXPECT_EQ(types[std::make_pair(1, 1)], gctLeft);
  EXPECT_EQ(types[std::make_pair(3, 1)], gctCenter);
  EXPECT_EQ(types[std::make_pair(3, 2)], gctCenter);
  EXPECT_EQ(types[std::make_pair(19, 2)], gctImage);
  EXPECT_EQ(types[std::make_pair(20, 1)], gctLeft);
  EXPECT_EQ(types[std::make_pair(22, 2)], gctLeft);
  ASSERT_EQ(titles.size(), 22u);
  EXPECT_EQ(titles.front(), std::make_pair(1, 1));
  // Two title rows: numbered 1 and 2; the first data row is user row 1.
  grid->SetFixedRows(2);
  titles.clear();
  types.clear();
  Shoot();
  EXPECT_EQ(titles.back(), std::make_pair(22, 2));
  EXPECT_EQ(types.begin()->first, std::make_pair(1, 1));
  EXPECT_EQ(types.size(), 22u);
}

TEST_F(KaStringGridTest, AnUnknownTypeDrawsLinesButNoText) {
  grid->SetLinesColor(clRed);
  content = [](int c, int r, std::string& text, TKaGridColType& type) {
    if (c == 2 && r == 1) {
      text = "XYZ";
      type = static_cast<TKaGridColType>(9);
    }
  };
  Shoot();
  EXPECT_EQ(Ink(TRect{100, 30, 199, 59}), Box{});
  EXPECT_EQ(Px(199, 45), RGBColor(clRed));
}

TEST_F(KaStringGridTest, FormFilesKeepTheLookAndTheImageList) {
  Kacomponents::RegisterClasses();
  TImageList* list = Images({clRed});
  list->SetName("Images");
  grid->SetFixedFlat(true);
  grid->SetLinesColor(clRed);
  grid->SetImageList(list);
  const std::string text = vcl::WriteComponent(form.get());
  for (const char* stored : {"FixedFlat = True", "LinesColor = clRed", "ImageList = Images"})
    EXPECT_NE(text.find(stored), std::string::npos) << stored;
  for (const char* left : {"Options", "ShowAlwaysCaption", "GridLineWidth"})
    EXPECT_EQ(text.find(left), std::string::npos) << left;
  TForm copy(nullptr);
  vcl::ReadRootComponent(&copy, text);
  auto* read = dynamic_cast<TKaStringGrid*>(copy.FindComponent("Control"));
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->GetFixedFlat());
  EXPECT_EQ(read->GetLinesColor(), clRed);
  EXPECT_EQ(read->GetImageList(), copy.FindComponent("Images"));
  EXPECT_EQ(read->GetImageList()->GetCount(), 1);
}

}  // namespace
