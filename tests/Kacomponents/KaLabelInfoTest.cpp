/*
 * Checks what TKaLabelInfo paints for each LabelType and where its static layout functions place
 * the caption. Pixel tests render a 160 x 60 label on an aqua form through Shot and compare the
 * result with GradientColor, BlendColor and resolved system colours. Layout tests call
 * CenteredRuns and NoteRuns directly, using a canvas from Measure. The last test links the two:
 * every pixel a caption changes must fall inside a cell its layout returned. TCountedLabel counts
 * paints, so the setters can be checked to repaint only on a change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaLabelInfo.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

using vcl::testing::Render;

using TCountedLabel = TPaintCounter<TKaLabelInfo>;

// A canvas measuring in the font a style draws its caption with.
std::unique_ptr<TCanvas> Measure(int size, TFontStyles style) {
  // Each call returns a fresh canvas, so measuring at one size never changes a font another caller
  // holds.
  auto canvas = std::make_unique<TCanvas>();
  canvas->GetFont()->SetName("Arial");
  canvas->GetFont()->SetSize(size);
  canvas->GetFont()->SetStyle(style);
  return canvas;
}

// The height of "Wp" serves as the line height in every layout check below.
int LineHeight(int size, TFontStyles style) { return Measure(size, style)->TextHeight("Wp"); }

class KaLabelInfoTest : public ::testing::Test {
 protected:
  static constexpr int W = 160, H = 60;
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    form->SetColor(clAqua);
    label = new TCountedLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(10, 10, W, H);
    vcl::testing::ShowAndActivate(form.get());
  }
  // All three are set on every call, so a shot never inherits the caption or lamp of the previous
  // one.
  std::unique_ptr<TBitmap> Shot(int type, const std::string& caption = "", bool light = false) {
    label->SetLabelType(type);
    label->SetCaption(caption);
    label->SetLight(light);
    return Render(label);
  }
  static TColor Px(TBitmap* shot, int x, int y) { return shot->GetCanvas()->GetPixel(x, y); }

  std::unique_ptr<TForm> form;
  TCountedLabel* label = nullptr;
};

TEST(KaLabelInfo, ConstructionDefaultsAndPublishedOrder) {
  TKaLabelInfo label(nullptr);
  EXPECT_EQ(label.GetCaption(), "");
  EXPECT_EQ(label.GetLabelType(), 0);
  EXPECT_FALSE(label.GetLight());
  EXPECT_EQ(label.GetLightColor(), clRed);
  EXPECT_FALSE(label.GetAutoLoadMessage());
  EXPECT_FALSE(label.GetParentFont());
  EXPECT_TRUE(label.GetDoubleBuffered());
  std::vector<std::string> names = PublishedNames(TKaLabelInfo::StaticClass());
  names.erase(names.begin(), names.begin() + 8);  // Name ... Hint, as every control
  EXPECT_EQ(names, (std::vector<std::string>{"Align", "Anchors", "Visible", "OnClick", "Font", "Brush",
                                             "Caption", "LabelType", "Light", "LightColor",
                                             "AutoLoadMessage"}));
}

TEST(KaLabelInfo, GradientAndBlendDivideEachChannelApart) {
  const TColor a = static_cast<TColor>(RGB(10, 200, 255)), b = static_cast<TColor>(RGB(251, 0, 7));
  const struct {
    int extent, p;
    int r, g, bl;
  } cases[] = {
      {60, 0, 10, 200, 255},
      {60, 60, 251, 0, 7},
      // (7 * 251) div 60 + (53 * 10) div 60 = 29 + 8, not (7 * 251 + 53 * 10) div 60 = 38.
      {60, 7, 37, 176, 225},
      {3, 1, 89, 133, 172},
  };
  // For the {3, 1} case: red is 251 / 3 + 2 * 10 / 3 = 83 + 6 = 89, and blue is 7 / 3 + 2 * 255 /
  // 3 = 2 + 170 = 172.
  for (const auto& c : cases)
    EXPECT_EQ(TKaLabelInfo::GradientColor(a, b, c.extent, c.p), RGB(c.r, c.g, c.bl)) << c.p << "/" << c.extent;
  // System colours resolved; the halves of 255 lose a unit each.
  EXPECT_EQ(TKaLabelInfo::GradientColor(clWindow, clInfoBk, 2, 1), RGB(254, 254, 239));
  // BlendColor instead divides the weighted sum once: aqua's 255 * 5 / 6 gives 212; with weights 1
  // : 2, red is (10 + 2 * 251) / 3 = 170 and blue is (255 + 14) / 3 = 89.
  EXPECT_EQ(TKaLabelInfo::BlendColor(clBlack, 1, clAqua, 5), RGB(0, 212, 212));
  EXPECT_EQ(TKaLabelInfo::BlendColor(a, 1, b, 2), RGB(170, 66, 89));
}

TEST_F(KaLabelInfoTest, InfoBoxShadesRowsInsideATwoColourRoundedFrame) {
  // Each interior row y gets a single colour, sampled at the left, the centre and the right.
  for (int type : {0, 3}) {
    auto shot = Shot(type);
    TBitmap* s = shot.get();
    for (int y = 2; y <= H - 3; ++y) {
      const TColor want = TKaLabelInfo::GradientColor(clWindow, clInfoBk, H, y);
      for (int x : {2, W / 2, W - 3}) ASSERT_EQ(Px(s, x, y), want) << type << ": " << x << "," << y;
    }
    // Outer ring in the shadow colour and inner ring in the face colour, checked at the middle of
    // each side; the corner pixels still show the form, which makes the frame rounded.
    for (auto [x, y] : {std::pair{W / 2, 0}, {W / 2, H - 1}, {0, H / 2}, {W - 1, H / 2}})
      EXPECT_EQ(Px(s, x, y), RGBColor(clBtnShadow)) << x << "," << y;
    for (auto [x, y] : {std::pair{W / 2, 1}, {W / 2, H - 2}, {1, H / 2}, {W - 2, H / 2}})
      EXPECT_EQ(Px(s, x, y), RGBColor(clBtnFace)) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
      EXPECT_EQ(Px(s, x, y), clAqua) << "rounded corner " << x << "," << y;
  }
}

TEST_F(KaLabelInfoTest, InactiveTitleShadesColumnsInsideAClosedBorder) {
  auto shot = Shot(1);
  TBitmap* s = shot.get();
  // Type 1 shades along x instead, over the full width W, between rows 1 and H - 2.
  for (int x = 1; x <= W - 2; ++x) {
    const TColor want = TKaLabelInfo::GradientColor(clInactiveCaption, clGradientInactiveCaption, W, x);
    for (int y : {1, H / 2, H - 2}) ASSERT_EQ(Px(s, x, y), want) << x << "," << y;
  }
  // The corners are border-coloured too, so this frame is square.
  for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {W / 2, 0},
                      {W / 2, H - 1}, {0, H / 2}, {W - 1, H / 2}})
    EXPECT_EQ(Px(s, x, y), RGBColor(clInactiveBorder)) << x << "," << y;
}

TEST_F(KaLabelInfoTest, ActiveTitleHasADarkDoubleFrameBlendedWithTheParentsColour) {
  auto shot = Shot(2);
  TBitmap* s = shot.get();
  for (int y = 2; y <= H - 3; ++y)
    ASSERT_EQ(Px(s, W / 2, y), TKaLabelInfo::GradientColor(clActiveCaption, clGradientActiveCaption, H, y)) << y;
  // The outer ring depends on the parent's colour through BlendColor, whereas the inner ring is
  // plain black.
  const TColor outer = static_cast<TColor>(RGB(0, 212, 212));  // black 1 : aqua 5
  for (auto [x, y] : {std::pair{W / 2, 0}, {W / 2, H - 1}, {0, H / 2}, {W - 1, H / 2}})
    EXPECT_EQ(Px(s, x, y), outer) << x << "," << y;
  for (auto [x, y] : {std::pair{W / 2, 1}, {W / 2, H - 2}, {1, H / 2}, {W - 2, H / 2}})
    EXPECT_EQ(Px(s, x, y), clBlack) << x << "," << y;
  EXPECT_EQ(Px(s, 0, 0), clAqua);
  EXPECT_EQ(Px(s, W - 1, H - 1), clAqua);
}

TEST_F(KaLabelInfoTest, NoteIsARoundedInfoBoxInsetByOnePixel) {
  auto shot = Shot(4, "", true);  // no lamp in a note
  TBitmap* s = shot.get();
  for (int x = 0; x < W; ++x) ASSERT_EQ(Px(s, x, 0), clAqua) << x;
  for (int y = 0; y < H; ++y) ASSERT_EQ(Px(s, 0, y), clAqua) << y;
  for (auto [x, y] : {std::pair{W / 2, 1}, {W / 2, H - 2}, {1, H / 2}, {W - 2, H / 2}})
    EXPECT_EQ(Px(s, x, y), RGBColor(clBtnShadow)) << x << "," << y;
  // Between the frame's inner edges the middle row is flat clInfoBk, with no gradient.
  for (int x = 2; x < W - 2; ++x) ASSERT_EQ(Px(s, x, H / 2), RGBColor(clInfoBk)) << x;
  EXPECT_EQ(Px(s, W - 1, H / 2), clAqua);
  EXPECT_EQ(Px(s, 2, 2), clAqua);  // outside the 10 x 30 corner
}

TEST_F(KaLabelInfoTest, TheLampIsASquareSizedFromTheCaptionFont) {
  label->SetLightColor(clLime);
  const struct {
    int type;
    int s;  // the line height of the caption's font, less 4
    bool atRight;
  } cases[] = {
      {0, LineHeight(10, {fsBold}) - 4, false},
      {1, LineHeight(9, {fsBold}) - 4, true},
      {2, LineHeight(10, {fsBold}) - 4, true},
  };
  for (const auto& c : cases) {
    auto shot = Shot(c.type, "", true);
    TBitmap* s = shot.get();
    // Type 0 places the lamp 5 pixels from the left; types 1 and 2 leave 5 pixels to its right.
    // All three centre it vertically, so with s = 12 it spans rows 24 to 35.
    const int left = c.atRight ? W - 5 - c.s : 5, top = (H - c.s) / 2, bottom = (H + c.s) / 2;
    // With s above 4, the lamp has an interior at least three pixels wide, which the lime checks
    // below need.
    ASSERT_GT(c.s, 4);
    for (int x = left; x < left + c.s; ++x) {
      EXPECT_EQ(Px(s, x, top), clBlack) << c.type << ": " << x;
      EXPECT_EQ(Px(s, x, bottom - 1), clBlack) << c.type << ": " << x;
    }
    for (int y = top; y < bottom; ++y) {
      EXPECT_EQ(Px(s, left, y), clBlack) << c.type << ": " << y;
      EXPECT_EQ(Px(s, left + c.s - 1, y), clBlack) << c.type << ": " << y;
    }
    EXPECT_EQ(Px(s, left + 1, top + 1), clLime) << c.type;
    EXPECT_EQ(Px(s, left + c.s - 2, bottom - 2), clLime) << c.type;
    // The pixels just outside the square must continue neither the outline nor the fill.
    EXPECT_NE(Px(s, left - 1, H / 2), clBlack) << c.type;
    EXPECT_NE(Px(s, left + c.s, H / 2), clBlack) << c.type;
    EXPECT_NE(Px(s, left + 1, top - 1), clLime) << c.type;
    EXPECT_NE(Px(s, left + 1, bottom), clLime) << c.type;
  }
}

TEST_F(KaLabelInfoTest, StyleThreeIsStyleZeroAndOtherTypesShowTheBackgroundOnly) {
  label->SetLightColor(clLime);
  auto zero = Shot(0, "Two\r\nlines", true), three = Shot(3, "Two\r\nlines", true);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(Px(zero.get(), x, y), Px(three.get(), x, y)) << x << "," << y;
  // An out-of-range type, above or below, paints no frame, caption or lamp, so every pixel is the
  // form's aqua.
  for (int type : {5, -1}) {
    auto shot = Shot(type, "Caption", true);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(Px(shot.get(), x, y), clAqua) << type << ": " << x << "," << y;
  }
}

TEST_F(KaLabelInfoTest, SettersRepaintOnlyOnAChangedValue) {
  label->SetCaption("A");
  // Lets the repaint from the first caption settle, so the paint counts start from quiet.
  vcl::testing::ProcessEvents(50);
  // set(false) writes back the current value; set(true) writes a different one, flipping LabelType
  // between 0 and 1 and Light to its opposite.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> setters = {
      {"Caption", [this](bool change) { label->SetCaption(change ? "B" : label->GetCaption()); }},
      {"LabelType", [this](bool change) { label->SetLabelType(change ? 1 - label->GetLabelType() : label->GetLabelType()); }},
      {"Light", [this](bool change) { label->SetLight(change != label->GetLight()); }},
      {"LightColor", [this](bool change) { label->SetLightColor(change ? clBlue : label->GetLightColor()); }},
  };
  for (const auto& [name, set] : setters) {
    int before = label->paints;
    set(false);
    // A repaint comes through the event queue, so events are pumped before concluding that none
    // came.
    vcl::testing::ProcessEvents(30);
    EXPECT_EQ(label->paints, before) << name;
    set(true);
    EXPECT_TRUE(vcl::testing::WaitUntil([&] { return label->paints > before; }, 1000)) << name;
  }
}

// --- where the text goes, whatever the glyphs look like ----------------------------------------

TEST(KaLabelInfoLayout, InfoBoxCentresOneLineAndShrinksItToFit) {
  auto canvas = Measure(10, {fsBold});
  const int W = 150, H = 40;
  const int lh10 = LineHeight(10, {fsBold});
  // Each run holds its text, left x, top y and point size; a line that fits at 10 points stays at
  // 10 and is centred in W by H.
  auto runs = TKaLabelInfo::CenteredRuns(canvas.get(), "Short", W, H, 5);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (TKaTextRun{"Short", (W - Measure(10, {fsBold})->TextWidth("Short")) / 2, (H - lh10) / 2, 10}));

  // Far too wide: down to 4 points, then centred anyway (it overflows both sides).
  const std::string wide(60, 'W');
  runs = TKaLabelInfo::CenteredRuns(canvas.get(), wide, W, H, 5);
  const int tw4 = Measure(4, {fsBold})->TextWidth(wide);
  ASSERT_GT(tw4, W);
  EXPECT_EQ(runs[0], (TKaTextRun{wide, (W - tw4) / 2, (H - LineHeight(4, {fsBold})) / 2, 4}));
  EXPECT_LT(runs[0].X, 0);

  // The lamp's margin of 15 makes a caption shrink that fits within 5; it stays centred over W.
  const std::string caption = "Temperature";
  // fitW leaves 6 pixels spare at 10 points: enough for a margin of 5, but not for 15.
  const int fitW = Measure(10, {fsBold})->TextWidth(caption) + 6;
  EXPECT_EQ(TKaLabelInfo::CenteredRuns(canvas.get(), caption, fitW, H, 5)[0].Size, 10);
  runs = TKaLabelInfo::CenteredRuns(canvas.get(), caption, fitW, H, 15);
  const int size = runs[0].Size;
  ASSERT_LT(size, 10);
  // The chosen size is the largest whose width fits in W less the margin; these two checks pin it
  // from both sides.
  EXPECT_LE(Measure(size, {fsBold})->TextWidth(caption), fitW - 15);
  EXPECT_GT(Measure(size + 1, {fsBold})->TextWidth(caption), fitW - 15);
  EXPECT_EQ(runs[0].X, (fitW - Measure(size, {fsBold})->TextWidth(caption)) / 2);
}

TEST(KaLabelInfoLayout, InfoBoxShowsTwoLinesEachCentredInItsHalf) {
  auto canvas = Measure(10, {fsBold});
  const int W = 120, H = 50;
  const int lh = LineHeight(10, {fsBold});
  auto runs = TKaLabelInfo::CenteredRuns(canvas.get(), "One\r\nTwo\r\nThree", W, H, 5);
  ASSERT_EQ(runs.size(), 2u);  // the third line is never shown
  EXPECT_EQ(runs[0].Text, "One");
  // Each line gets half of H, here 25, and is centred vertically within its half.
  EXPECT_EQ(runs[0].Y, (H / 2 - lh) / 2);
  EXPECT_EQ(runs[1].Text, "Two");
  EXPECT_EQ(runs[1].Y, (H / 2 - lh) / 2 + H / 2);
  for (const TKaTextRun& r : runs) EXPECT_EQ(r.X, (W - Measure(10, {fsBold})->TextWidth(r.Text)) / 2);

  // The second line shrinks from where the first one left off, never back up.
  runs = TKaLabelInfo::CenteredRuns(canvas.get(), "Short\r\n" + std::string(40, 'W'), W, H, 5);
  EXPECT_EQ(runs[0].Size, 10);
  // Short keeps 10 points, so the long second line starts shrinking from 10 and ends at the
  // 4-point floor.
  EXPECT_EQ(runs[1].Size, 4);
  runs = TKaLabelInfo::CenteredRuns(canvas.get(), std::string(40, 'W') + "\r\nShort", W, H, 5);
  // With the long line first, the size is already 4, so Short stays at 4 even though it fits at
  // 10.
  EXPECT_EQ(runs[1].Size, 4);
}

TEST(KaLabelInfoLayout, NoteWrapsAtSpacesFromTheTopLeft) {
  auto canvas = Measure(7, {});
  const int h = LineHeight(7, {});
  const int narrow = canvas->TextWidth("gamma") + 10;  // room for one word at a time
  const struct {
    const char* caption;
    int W;
    std::vector<std::string> lines;
  } cases[] = {
      {"alpha beta gamma", narrow, {"alpha", "beta", "gamma"}},
      {"   alpha beta gamma", narrow, {"alpha", "beta", "gamma"}},
      {"alpha beta gamma", 400, {"alpha beta gamma"}},
      {"Supercalifragilistic no", 30, {"Supercalifragilistic", "no"}},  // a long word stays whole
      {"   ", 100, {""}},
  };
  for (const auto& c : cases) {
    // Every note run starts at x 6, and lines step down from y 3 by the 7-point line height;
    // leading spaces are dropped, and an all-space caption still gives one empty run.
    auto runs = TKaLabelInfo::NoteRuns(canvas.get(), c.caption, c.W);
    ASSERT_EQ(runs.size(), c.lines.size()) << c.caption;
    for (std::size_t i = 0; i < runs.size(); ++i)
      EXPECT_EQ(runs[i], (TKaTextRun{c.lines[i], 6, 3 + static_cast<int>(i) * h, 7})) << c.caption << " #" << i;
  }
}

// What a style paints for its caption lies in the cells its layout gives (a pixel of slack for
// glyphs that lean out), and something is painted there.
TEST_F(KaLabelInfoTest, EachStyleDrawsItsCaptionWhereItsLayoutPutsIt) {
  // Types 1 and 2 keep the whole caption in one run at x 7. Type 1 uses 9 points even across a
  // line break, and type 2 sits one pixel above centre. The lamp stays off in these shots, so it
  // adds no difference.
  const struct {
    int type;
    std::string caption;
    std::function<std::vector<TKaTextRun>()> runs;
    TFontStyles style;
  } cases[] = {
      {0, "Ab", [] { return TKaLabelInfo::CenteredRuns(Measure(10, {fsBold}).get(), "Ab", W, H, 5); }, {fsBold}},
      {0, "Ab\r\ncd", [] { return TKaLabelInfo::CenteredRuns(Measure(10, {fsBold}).get(), "Ab\r\ncd", W, H, 5); }, {fsBold}},
      {1, "Ab\r\ncd", [] { return std::vector<TKaTextRun>{{"Ab\r\ncd", 7, (H - LineHeight(9, {fsBold})) / 2, 9}}; }, {fsBold}},
      {2, "Ab", [] { return std::vector<TKaTextRun>{{"Ab", 7, (H - LineHeight(10, {fsBold})) / 2 - 1, 10}}; }, {fsBold}},
      {4, "ab cd ef", [] { return TKaLabelInfo::NoteRuns(Measure(7, {}).get(), "ab cd ef", W); }, {}},
  };
  for (const auto& c : cases) {
    // Only pixels that differ between the captionless shot and the captioned one count as caption
    // drawing.
    auto plain = Shot(c.type, ""), text = Shot(c.type, c.caption);
    const std::vector<TKaTextRun> runs = c.runs();
    auto inCell = [&](int x, int y) {
      for (const TKaTextRun& r : runs) {
        auto m = Measure(r.Size, c.style);
        // The cell is widened by one pixel on each side (X - 1 to X + width inclusive) and runs
        // one line height down from Y.
        if (x >= r.X - 1 && x <= r.X + m->TextWidth(r.Text) && y >= r.Y && y < r.Y + m->TextHeight("Wp"))
          return true;
      }
      return false;
    };
    int drawn = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (Px(plain.get(), x, y) == Px(text.get(), x, y)) continue;
        ++drawn;
        ASSERT_TRUE(inCell(x, y)) << "style " << c.type << " drew outside its text at " << x << "," << y;
      }
    // A style that drew nothing would pass the cell check trivially; this check catches that.
    EXPECT_GT(drawn, 0) << "style " << c.type;
  }
}

}  // namespace
