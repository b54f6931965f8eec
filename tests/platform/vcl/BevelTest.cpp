/*
 * Renders controls with bevels through vcl::testing::Render and checks their pixels. It covers
 * edits framed on chosen edges in each bevel kind, stock controls whose picture moves inside the
 * bevel by the client offset, and a panel whose aligned child follows the client area as the bevel
 * changes. It also loads a flat bevel from form-file text and writes it back. The fixture gives
 * each test its own 300x200 form to own and parent the controls, and the per-case controls are
 * deleted at the end of each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::Render;

// Resolves a possibly system colour to its RGB value so expectations compare with what rendered
// pixels hold. kHi and kSh are resolved once, when the namespace's statics are initialised.
TColor Rgb(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }
const TColor kHi = Rgb(clBtnHighlight), kSh = Rgb(clBtnShadow);

class Bevel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
  }

  // A borderless edit (or memo) in black, as the console's editor.
  template <class T>
  T* BlackEdit() {
    // Owned and parented by the form at 60x30, the size that w and h in the first test assume when
    // they pick the middle of each edge.
    auto* e = new T(form.get());
    e->SetParent(form.get());
    e->SetBounds(10, 10, 60, 30);
    e->SetBorderStyle(bsNone);
    e->SetColor(clBlack);
    return e;
  }

  std::unique_ptr<TForm> form;
};

// The pixels from each edge inward, at the middle of that edge: the bevel's colours, then black.
TEST_F(Bevel, EditsAreFramedOnTheNamedEdgesAndBlackInside) {
  const TBevelEdges all{beLeft, beTop, beRight, beBottom};
  struct Case {
    const char* name;
    TBevelKind kind;
    TBevelEdges edges;
    TBevelCut inner, outer;
    int width;
    std::vector<TColor> topLeft, bottomRight;  // from the outside in
  };
  // Each case lists the expected colours from the outside in, for the top-left edges and for the
  // bottom-right ones; an empty list means black right at the edge. The tile case has no inner cut
  // and width 2, so its raised outer cut shows two highlight pixels, then two shadow pixels.
  const std::vector<Case> cases = {
      {"none", bkNone, all, bvRaised, bvLowered, 1, {}, {}},
      {"flat", bkFlat, all, bvRaised, bvLowered, 1, {kSh}, {kSh}},
      {"flat without top", bkFlat, {beLeft, beRight, beBottom}, bvRaised, bvLowered, 1, {kSh}, {kSh}},
      {"flat left only", bkFlat, {beLeft}, bvRaised, bvLowered, 1, {kSh}, {kSh}},
      {"soft", bkSoft, all, bvRaised, bvLowered, 1, {kSh, kHi}, {kHi, kSh}},
      {"tile raised, 2 wide", bkTile, all, bvNone, bvRaised, 2, {kHi, kHi}, {kSh, kSh}},
  };
  std::vector<std::function<TCustomEdit*()>> makers = {[&] { return BlackEdit<TEdit>(); },
                                                       [&] { return BlackEdit<TMemo>(); }};
  for (auto& make : makers) {
    for (const Case& c : cases) {
      TCustomEdit* edit = make();
      SCOPED_TRACE(std::string(edit->ClassName()) + " " + c.name);
      edit->SetBevelKind(c.kind);
      edit->SetBevelEdges(c.edges);
      edit->SetBevelInner(c.inner);
      edit->SetBevelOuter(c.outer);
      edit->SetBevelWidth(c.width);
      auto shot = Render(edit);
      auto px = [&](int x, int y) { return shot->GetCanvas()->GetPixel(x, y); };
      const int w = 60, h = 30;
      // Each edge: a step inward from the edge, at the middle of it.
      struct Edge {
        TBevelEdge edge;
        int x, y, dx, dy;
        const std::vector<TColor>& ring;
      };
      // For the 60x30 edit the left probe starts at (0,15) and steps right, and the right one
      // starts at (59,15) and steps left. The top and bottom probes start at x 30 on rows 0 and 29
      // and step toward the middle.
      for (const Edge& e : {Edge{beLeft, 0, h / 2, 1, 0, c.topLeft}, Edge{beTop, w / 2, 0, 0, 1, c.topLeft},
                            Edge{beRight, w - 1, h / 2, -1, 0, c.bottomRight},
                            Edge{beBottom, w / 2, h - 1, 0, -1, c.bottomRight}}) {
        SCOPED_TRACE("edge " + std::to_string(static_cast<int>(e.edge)));
        // An edge not in the case's set gets no ring, so the pixel on the very edge must already
        // be black.
        std::vector<TColor> ring = c.edges.Contains(e.edge) ? e.ring : std::vector<TColor>{};
        int i = 0;
        for (; i < static_cast<int>(ring.size()); ++i)
          EXPECT_EQ(px(e.x + i * e.dx, e.y + i * e.dy), ring[static_cast<std::size_t>(i)]) << i;
        // After the loop i equals the ring's length. For the soft case on the left the checks are
        // (0,15) shadow, (1,15) highlight, then (2,15) black.
        EXPECT_EQ(px(e.x + i * e.dx, e.y + i * e.dy), clBlack) << i;
      }
      // A named edge runs on to the corner beside an edge that has no bevel.
      if (c.kind == bkFlat && c.edges.Contains(beLeft)) {
        EXPECT_EQ(px(0, 0), kSh);
        EXPECT_EQ(px(1, 0), c.edges.Contains(beTop) ? kSh : clBlack);
      }
      delete edit;
    }
  }
}

// What a stock control draws lies inside its bevel: its picture at the client size, moved in.
// The edits and the owner-drawn combo box keep it pixel for pixel; controls the style sheet lays
// out (a combo box's edit field, a check box's caption) may move a detail by a pixel.
TEST_F(Bevel, StockControlsDrawTheirContentInsideTheBevel) {
  // exact demands that the framed picture equal the plain one everywhere; otherwise up to a tenth
  // of the client pixels may differ.
  struct Maker {
    bool exact;
    std::function<TWinControl*()> make;
  };
  std::vector<Maker> makers = {
      {true,
       [&] {
         auto* e = BlackEdit<TEdit>();
         e->GetFont()->SetColor(clRed);
         e->SetText("HELLO");
         return e;
       }},
      {true,
       [&] {
         auto* e = new TEdit(form.get());
         e->SetText("framed");
         return e;
       }},
      {true,
       [&] {
         auto* m = BlackEdit<TMemo>();
         m->GetFont()->SetColor(clRed);
         m->GetLines()->Add("one");
         m->GetLines()->Add("two");
         return m;
       }},
      {true,
       [&] {
         auto* c = new TComboBox(form.get());
         c->SetStyle(csOwnerDrawFixed);
         c->GetItems()->Add("Text");
         c->SetItemIndex(0);
         return c;
       }},
      {false,
       [&] {
         auto* c = new TComboBox(form.get());
         c->GetItems()->Add("Text");
         c->SetItemIndex(0);
         return c;
       }},
      {false,
       [&] {
         auto* c = new TCheckBox(form.get());
         c->SetCaption("Loop");
         c->SetChecked(true);
         c->SetColor(clYellow);
         return c;
       }},
  };
  // Counts the pixels of a w-by-h block where a, read from offA onward, differs from b, read from
  // its own top left.
  auto differing = [](TBitmap* a, TPoint offA, TBitmap* b, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (a->GetCanvas()->GetPixel(x + offA.X, y + offA.Y) != b->GetCanvas()->GetPixel(x, y)) ++n;
    return n;
  };
  for (const Maker& m : makers) {
    // The same control at the size of the bevelled one's client area, without a bevel.
    TWinControl* plain = m.make();
    TWinControl* framed = m.make();
    SCOPED_TRACE(std::string(plain->ClassName()) + (m.exact ? "" : " (laid out by the style sheet)"));
    for (TWinControl* c : {plain, framed}) c->SetParent(form.get());
    // The plain control gets exactly the framed one's client size: 90x30, less 4 pixels on the
    // left and the top only, gives 86x26.
    plain->SetBounds(10, 10, 86, 26);
    framed->SetBounds(10, 80, 90, 30);
    framed->SetBevelKind(bkTile);
    framed->SetBevelEdges({beLeft, beTop});
    framed->SetBevelWidth(2);  // raised inner and lowered outer: 4 pixels on the left and the top
    EXPECT_EQ(framed->ClientOffset(), Point(4, 4));
    ASSERT_EQ(framed->GetClientWidth(), 86);
    ASSERT_EQ(framed->GetClientHeight(), 26);
    auto inner = Render(plain), outer = Render(framed);
    EXPECT_EQ(outer->GetCanvas()->GetPixel(0, 10), kSh);  // lowered outer cut
    EXPECT_EQ(outer->GetCanvas()->GetPixel(2, 10), kHi);  // raised inner cut
    // The control's own edge (frame, box, background) starts right inside the bevel.
    EXPECT_EQ(differing(outer.get(), Point(4, 4), inner.get(), 1, 26), 0);
    EXPECT_EQ(differing(outer.get(), Point(4, 4), inner.get(), 86, 1), 0);
    // The tolerance is 86*26/10, which integer division makes 223 pixels, and 0 for the exact
    // makers.
    EXPECT_LE(differing(outer.get(), Point(4, 4), inner.get(), 86, 26), m.exact ? 0 : 86 * 26 / 10);
    // Without a bevel again, it is the plain control once more.
    framed->SetBevelKind(bkNone);
    framed->SetBounds(10, 80, 86, 26);
    EXPECT_EQ(differing(Render(framed).get(), Point(0, 0), inner.get(), 86, 26), 0);
    delete plain;
    delete framed;
  }
}

TEST_F(Bevel, ChangingTheBevelMovesTheClientAreaAndItsChildren) {
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(0, 0, 50, 40);
  // With no outer bevel the panel adds no border, so the aligned child first fills all 50x40.
  panel->SetBevelOuter(bvNone);
  auto* child = new TPanel(form.get());
  child->SetParent(panel);
  child->SetAlign(alClient);
  child->SetBevelOuter(bvNone);
  child->SetColor(clRed);
  EXPECT_EQ(child->GetBoundsRect(), Rect(0, 0, 50, 40));
  panel->SetBevelKind(bkFlat);
  EXPECT_EQ(panel->ClientOffset(), Point(1, 1));
  // The flat bevel takes 1 pixel on each of the four edges here, so the child shrinks by 2 each
  // way, from 50x40 to 48x38. Its bounds still start at (0,0) of the client area.
  EXPECT_EQ(child->GetBoundsRect(), Rect(0, 0, 48, 38));
  auto shot = Render(panel);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(0, 20), kSh);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(1, 20), clRed);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(48, 20), clRed);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(49, 20), kSh);
  panel->SetBevelEdges({beRight});
  // With only the right edge bevelled the child loses one column, and x 0 becomes the child's red.
  EXPECT_EQ(child->GetBoundsRect(), Rect(0, 0, 49, 40));
  shot = Render(panel);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(0, 20), clRed);
  EXPECT_EQ(shot->GetCanvas()->GetPixel(49, 0), kSh);
  panel->SetBevelKind(bkNone);
  EXPECT_EQ(child->GetBoundsRect(), Rect(0, 0, 50, 40));
}

TEST(BevelFormFile, AFlatBevelReadFromAFormFileFramesTheEdit) {
  TForm form(nullptr);
  form.InitForm("object F: TForm\n"
                         "  ClientHeight = 100\n"
                         "  ClientWidth = 200\n"
                         "  object EditText: TEdit\n"
                         "    Left = 8\n"
                         "    Top = 8\n"
                         "    Width = 123\n"
                         "    Height = 35\n"
                         "    BevelKind = bkFlat\n"
                         "    BorderStyle = bsNone\n"
                         "    Color = clBlack\n"
                         "    Font.Color = clRed\n"
                         "    Font.Height = -24\n"
                         "    Font.Name = 'Courier New'\n"
                         "    Font.Style = [fsBold]\n"
                         "    Text = 'HELLO'\n"
                         "  end\n"
                         "end\n");
  auto* edit = dynamic_cast<TEdit*>(form.FindComponent("EditText"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetBevelKind(), bkFlat);
  auto shot = Render(edit);
  TCanvas* c = shot->GetCanvas();
  int red = 0;
  // Every pixel on the border of the 123x35 edit (x 0 or 122, y 0 or 34) must be shadow. Red
  // pixels anywhere count the text's ink.
  for (int y = 0; y < 35; ++y)
    for (int x = 0; x < 123; ++x) {
      bool edge = x == 0 || y == 0 || x == 122 || y == 34;
      TColor p = c->GetPixel(x, y);
      if (edge) {
        EXPECT_EQ(p, kSh) << x << "," << y;
      }
      if (p == clRed) ++red;
    }
  EXPECT_EQ(c->GetPixel(1, 1), clBlack);
  EXPECT_EQ(c->GetPixel(121, 33), clBlack);
  EXPECT_GT(red, 50);  // the text is drawn
  // The written text still names the bevel kind, so it survives the trip through form-file text.
  EXPECT_NE(vcl::WriteComponent(&form).find("BevelKind = bkFlat"), std::string::npos);
}

}  // namespace
