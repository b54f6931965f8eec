/*
 * Draws and runs two kinds of glyph button. TBitBtn is a push button with a standard or custom
 * glyph, whose Kind supplies caption, default, cancel and modal result. TSpeedButton is a graphic
 * control that can stay down as one member of a group. Each owns a ButtonGlyph that holds the
 * glyph bitmap and its layout settings and calls Invalidate on every change. At paint time a
 * button draws its face, then gives its content area, pressed offset and a glyph-drawing callback
 * to ButtonGlyph::DrawContent, which places glyph and caption. The vcl::detail helpers draw faces,
 * arrows, dithered areas and greyed images for disabled states.
 */
#include "platform/vcl/Buttons.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtSupport.h"

namespace vcl::detail {

bool IsAlive(const TControl* c);

namespace {

// A faded grey version of an image, for disabled buttons.
QImage Greyed(const QImage& source) {
  // Maps every pixel to a grey in the upper half of the range and halves its alpha. For example,
  // opaque black (grey 0, alpha 255) becomes 128,128,128 at alpha 127, and opaque white stays
  // white at alpha 127.
  QImage img = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      int g = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
    }
  }
  return img;
}

// The glyph of a standard kind of button, drawn at 18 x 18.
QImage KindGlyph(TBitBtnKind kind) {
  // The glyph is drawn antialiased into a premultiplied image and returned as plain ARGB32.
  // bkCustom leaves it fully transparent.
  QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Sets a round-capped pen of colour c and width w with no fill, for the stroked glyphs.
  auto pen = [&](QColor c, double w) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
  };
  const QColor green(0, 128, 0), red(192, 0, 0), blue(0, 0, 160);
  switch (kind) {
    case bkOK:
    case bkYes:
      pen(green, 2.6);
      p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 13.5), QPointF(15, 4.5)}));
      break;
    case bkAll:
      pen(green, 2.2);
      p.drawPolyline(QPolygonF({QPointF(1, 9.5), QPointF(4.5, 13), QPointF(10, 5)}));
      p.drawPolyline(QPolygonF({QPointF(7, 9.5), QPointF(10.5, 13), QPointF(17, 4)}));
      break;
    case bkCancel:
      pen(red, 2.6);
      p.drawLine(QPointF(4, 4), QPointF(14, 14));
      p.drawLine(QPointF(14, 4), QPointF(4, 14));
      break;
    case bkNo:
      pen(red, 2.2);
      p.drawEllipse(QPointF(9, 9), 6.5, 6.5);
      p.drawLine(QPointF(4.4, 13.6), QPointF(13.6, 4.4));
      break;
    case bkAbort:
      p.setPen(Qt::NoPen);
      p.setBrush(red);
      p.drawEllipse(QPointF(9, 9), 7.5, 7.5);
      pen(Qt::white, 2.2);
      p.drawLine(QPointF(6, 6), QPointF(12, 12));
      p.drawLine(QPointF(12, 6), QPointF(6, 12));
      break;
    case bkHelp: {
      QFont f("Liberation Serif");
      f.setPixelSize(17);
      f.setBold(true);
      p.setFont(f);
      p.setPen(blue);
      p.drawText(QRectF(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case bkClose:
      pen(QColor(96, 64, 0), 1.4);
      p.setBrush(QColor(200, 160, 64));
      p.drawRect(QRectF(4.5, 1.5, 9, 15));
      p.setBrush(QColor(96, 64, 0));
      p.drawEllipse(QPointF(11, 9.5), 0.9, 0.9);
      break;
    case bkRetry: {
      pen(green, 2.2);
      // Qt arc angles are in sixteenths of a degree. The arc starts at 60 degrees and sweeps 270,
      // leaving a gap where the arrowhead is drawn next.
      p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 270 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(green);
      p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(16, 4), QPointF(11, 8)}));
      break;
    }
    case bkIgnore: {
      pen(blue, 2.2);
      QPainterPath path(QPointF(2, 14));
      path.cubicTo(QPointF(4, 2), QPointF(12, 2), QPointF(13, 10));
      p.drawPath(path);
      p.setPen(Qt::NoPen);
      p.setBrush(blue);
      p.drawPolygon(QPolygonF({QPointF(9, 9), QPointF(17, 9), QPointF(13, 15)}));
      break;
    }
    case bkCustom:
      break;
  }
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// What a glyph button draws besides its face: the Glyph bitmap with its NumGlyphs state images,
// and where glyph and caption go (Layout, Margin, Spacing). Every change repaints the button.
class ButtonGlyph {
 public:
  explicit ButtonGlyph(std::function<void()> changed)
      : bitmap_(std::make_unique<TBitmap>()), changed_(std::move(changed)) {
    // The bitmap's OnChange calls changed_, so assigning or editing the Glyph repaints just as the
    // setters below do.
    bitmap_->OnChange = [this](TObject*) { changed_(); };
  }
  TBitmap* Bitmap() const { return bitmap_.get(); }
  bool Empty() const { return bitmap_->GetEmpty(); }
  int NumGlyphs() const { return num_; }
  // NumGlyphs is clamped to 1..4. Margin and Spacing are clamped to -1 or more, where -1 lets
  // DrawContent derive the value.
  void SetNumGlyphs(int n) { Set(num_, std::clamp(n, 1, 4)); }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v) { Set(layout_, v); }
  int Margin() const { return margin_; }
  void SetMargin(int v) { Set(margin_, std::max(-1, v)); }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { Set(spacing_, std::max(-1, v)); }

  // The size of one state image.
  TSize Size() const {
    if (Empty()) return {};
    // Each state image is an equal slice of the strip's width. For example, a 64 x 16 bitmap with
    // NumGlyphs 4 gives 16 x 16 slices.
    return {bitmap_->GetWidth() / num_, bitmap_->GetHeight()};
  }
  void Draw(TCanvas* canvas, int x, int y, TButtonState state) const {
    TSize size = Size();
    const QImage* strip = bitmap_->Image();
    if (!strip || size.cx <= 0) return;
    // The state's ordinal picks the slice. A state past the images the strip holds falls back to
    // the first one, which is drawn greyed when the state is bsDisabled.
    int index = static_cast<int>(state);
    bool grey = false;
    if (index >= num_) {
      grey = state == bsDisabled;
      index = 0;
    }
    QImage img = strip->copy(index * size.cx, 0, size.cx, size.cy);
    // The bottom-left pixel of the whole bitmap gives the transparent colour.
    if (!strip->hasAlphaChannel()) img = MaskedImage(img, bitmap_->GetTransparentColor());
    canvas->DrawImage(Bounds(x, y, size.cx, size.cy), grey ? Greyed(img) : img);
  }

  // Glyph (of size `glyph`, drawn by `drawGlyph`) and caption inside `client`, moved by `offset`.
  void DrawContent(TCanvas* canvas, const TRect& client, TPoint offset, const std::string& caption,
                   const TFont* font, bool enabled, TSize glyph,
                   const std::function<void(int, int)>& drawGlyph) const {
    const TButtonLayout layout = layout_;
    std::string text = StripHotkey(caption);
    canvas->SetFont(font);
    TSize ts = text.empty() ? TSize{} : canvas->TextExtent(text);
    bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    int room = horizontal ? client.Width() : client.Height();
    int g = horizontal ? glyph.cx : glyph.cy;
    int t = horizontal ? ts.cx : ts.cy;
    // Spacing only applies when both a glyph and text are present.
    bool both = g > 0 && t > 0;
    // m is the gap before the glyph and s the gap between glyph and text, both along the layout
    // axis; a negative one is derived from the room left. For example, with width 75, glyph 16 and
    // text 30: Margin -1 with Spacing 4 gives m = (75-16-30-4)/2 = 12. Both -1 give 29/3 = 9 for
    // each gap. Margin 5 with Spacing -1 gives s = (75-5-16-30)/2 = 12.
    int m = margin_, s = both ? spacing_ : 0;
    if (m < 0) {
      if (s < 0) {
        int free = (room - g - t) / (both ? 3 : 2);
        m = free;
        s = both ? free : 0;
      } else {
        m = (room - g - t - s) / 2;
      }
    } else if (s < 0) {
      s = both ? (room - m - g - t) / 2 : 0;
    }
    // Positions along the layout axis, from the edge the glyph is at.
    int glyphAt = m, textAt = m + g + s;
    // For right and bottom layouts the same distances are measured from the far edge, so the glyph
    // ends up nearest that edge.
    bool fromFar = layout == blGlyphRight || layout == blGlyphBottom;
    int start = horizontal ? client.Left : client.Top;
    int end = horizontal ? client.Right : client.Bottom;
    int gPos = fromFar ? end - glyphAt - g : start + glyphAt;
    int tPos = fromFar ? end - textAt - t : start + textAt;
    int gx, gy, tx, ty;
    if (horizontal) {
      gx = gPos;
      tx = tPos;
      // Across the layout axis, glyph and text are each centred on their own size.
      gy = client.Top + (client.Height() - glyph.cy) / 2;
      ty = client.Top + (client.Height() - ts.cy) / 2;
    } else {
      gy = gPos;
      ty = tPos;
      gx = client.Left + (client.Width() - glyph.cx) / 2;
      tx = client.Left + (client.Width() - ts.cx) / 2;
    }
    // The offset, one pixel each way on a pressed button, shifts glyph and text together.
    if (glyph.cx > 0 && glyph.cy > 0) drawGlyph(gx + offset.X, gy + offset.Y);
    if (text.empty()) return;
    canvas->GetBrush()->SetStyle(bsClear);
    tx += offset.X;
    ty += offset.Y;
    if (enabled) {
      canvas->TextOut(tx, ty, text);
      return;
    }
    // Etched text of a disabled button.
    canvas->GetFont()->SetColor(clBtnHighlight);
    // The highlight copy is drawn one pixel down-right, then the shadow copy on top of it.
    canvas->TextOut(tx + 1, ty + 1, text);
    canvas->GetFont()->SetColor(clBtnShadow);
    canvas->TextOut(tx, ty, text);
  }

 private:
  template <class T>
  void Set(T& field, T value) {
    // Notifies only on a real change, so assigning the same value does not repaint.
    if (field == value) return;
    field = value;
    changed_();
  }
  std::unique_ptr<TBitmap> bitmap_;
  std::function<void()> changed_;
  int num_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};

// Returns the area inside the frame for the caller's content. A non-flat face draws two frames,
// with colours swapped when down, and fills the rest with clBtnFace. A flat face draws a frame
// only when down or hot; when idle it draws nothing and only insets r by one pixel on each side.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, bool down, bool flat, bool hot) {
  TRect r = client;
  TBrush* brush = canvas->GetBrush();
  if (flat) {
    if (down) {
      brush->SetColor(clBtnFace);
      canvas->FillRect(r);
      Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    } else if (hot) {
      Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    } else {
      r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    return r;
  }
  if (down) {
    Frame3D(canvas, r, cl3DDkShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, clBtnShadow, cl3DLight, 1);
  } else {
    Frame3D(canvas, r, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, r, cl3DLight, clBtnShadow, 1);
  }
  brush->SetColor(clBtnFace);
  canvas->FillRect(r);
  return r;
}

void DrawArrow(TCanvas* canvas, const TRect& box, ArrowDirection direction, int size) {
  // This is the centre of the box, with Right and Bottom treated as exclusive.
  const int cx = (box.Left + box.Right - 1) / 2, cy = (box.Top + box.Bottom - 1) / 2;
  // For example, size 4 pointing up gives rows 1, 3, 5 and 7 pixels wide, at y = cy-2 through
  // cy+1, with the tip on top.
  for (int i = 0; i < size; ++i) {  // row i from the tip is 2 * i + 1 long
    switch (direction) {
      case ArrowDirection::Up:
      case ArrowDirection::Down: {
        const int y = direction == ArrowDirection::Up ? cy - size / 2 + i : cy + size / 2 - i;
        canvas->FillRect(TRect{cx - i, y, cx + i + 1, y + 1});
        break;
      }
      case ArrowDirection::Left:
      case ArrowDirection::Right: {
        const int x = direction == ArrowDirection::Right ? cx + size / 2 - i : cx - size / 2 + i;
        canvas->FillRect(TRect{x, cy - i, x + 1, cy + i + 1});
        break;
      }
    }
  }
}

void DrawDither(TCanvas* canvas, const TRect& rect, TColor first, TColor second) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  QImage dither(rect.Width(), rect.Height(), QImage::Format_RGB32);
  const QRgb a = ToQColor(first).rgb(), b = ToQColor(second).rgb();
  // Row by row: it fills every scroll-bar track, where pixel-wise setPixel was the cost.
  for (int y = 0; y < dither.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(dither.scanLine(y));
    // Each pixel's colour alternates with the parity of its position in canvas coordinates, so
    // adjacent rects continue one pattern. For example, absolute (0,0) gets first and (1,0) gets
    // second.
    for (int x = 0; x < dither.width(); ++x) line[x] = ((x + rect.Left + y + rect.Top) & 1) ? b : a;
  }
  canvas->DrawImage(rect, dither);
}

void DrawGraphicState(TCanvas* canvas, int x, int y, const TGraphic* graphic, TButtonState state) {
  if (!graphic || graphic->GetEmpty()) return;
  TRect dest = Bounds(x, y, graphic->GetWidth(), graphic->GetHeight());
  // A disabled state draws a greyed copy of the graphic's image, or nothing when the graphic
  // exposes no image.
  if (state == bsDisabled) {
    if (const QImage* img = graphic->Image()) canvas->DrawImage(dest, Greyed(*img));
    return;
  }
  graphic->Draw(canvas, dest);
}

}  // namespace vcl::detail

using vcl::detail::ButtonGlyph;

namespace {

// Holds the values a standard kind sets on its button.
struct KindInfo {
  const char* caption;
  TModalResult result;
  bool isDefault;
  bool cancel;
};

// Looked up by the numeric value of the kind, so the row order follows the kinds named beside the
// rows. An '&' marks the hotkey letter, which StripHotkey removes before drawing.
constexpr KindInfo kKinds[] = {
    {"", mrNone, false, false},          // bkCustom
    {"OK", mrOk, true, false},           // bkOK
    {"Cancel", mrCancel, false, true},   // bkCancel
    {"&Help", mrNone, false, false},     // bkHelp
    {"&Yes", mrYes, true, false},        // bkYes
    {"&No", mrNo, false, true},          // bkNo
    {"&Close", mrNone, false, false},    // bkClose
    {"Abort", mrAbort, false, false},    // bkAbort
    {"&Retry", mrRetry, false, false},   // bkRetry
    {"&Ignore", mrIgnore, false, false}, // bkIgnore
    {"&All", mrAll, false, false},       // bkAll
};

const KindInfo& Kind(TBitBtnKind k) { return kKinds[static_cast<int>(k)]; }

}  // namespace

// --- TBitBtn ---------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TBitBtn) {
  // Stored compares each value with the current Kind's value, so only values that differ from the
  // kind are written out.
  p.Published("Cancel", &TButton::GetCancel, &TBitBtn::SetCancelProp)
      .Stored(&TBitBtn::IsCustomCancel);
  p.Published("Caption", &TControl::GetCaption, &TBitBtn::SetCaptionProp)
      .Stored(&TBitBtn::IsCustomCaption);
  p.Published("Default", &TButton::GetDefault, &TBitBtn::SetDefaultProp)
      .Stored(&TBitBtn::IsCustomDefault);
  p.Published("ModalResult", &TButton::GetModalResult, &TBitBtn::SetModalResultProp)
      .Stored(&TBitBtn::IsCustomModalResult);
  p.Published("Glyph", &TBitBtn::GetGlyph, &TBitBtn::SetGlyph);
  p.Published("Kind", &TBitBtn::GetKind, &TBitBtn::SetKind).Default(bkCustom);
  p.Published("Layout", &TBitBtn::GetLayout, &TBitBtn::SetLayout).Default(blGlyphLeft);
  p.Published("Margin", &TBitBtn::GetMargin, &TBitBtn::SetMargin).Default(-1);
  p.Published("NumGlyphs", &TBitBtn::GetNumGlyphs, &TBitBtn::SetNumGlyphs).Default(1);
  p.Published("Spacing", &TBitBtn::GetSpacing, &TBitBtn::SetSpacing).Default(4);
}

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner), glyph_(std::make_unique<ButtonGlyph>([this] { Invalidate(); })) {}

TBitBtn::~TBitBtn() { BeginDestroy(); }

TBitmap* TBitBtn::GetGlyph() const { return glyph_->Bitmap(); }
void TBitBtn::SetGlyph(const TBitmap* v) { glyph_->Bitmap()->Assign(v); }
TNumGlyphs TBitBtn::GetNumGlyphs() const { return glyph_->NumGlyphs(); }
void TBitBtn::SetNumGlyphs(TNumGlyphs v) { glyph_->SetNumGlyphs(v); }
TButtonLayout TBitBtn::GetLayout() const { return glyph_->Layout(); }
void TBitBtn::SetLayout(TButtonLayout v) { glyph_->SetLayout(v); }
int TBitBtn::GetMargin() const { return glyph_->Margin(); }
void TBitBtn::SetMargin(int v) { glyph_->SetMargin(v); }
int TBitBtn::GetSpacing() const { return glyph_->Spacing(); }
void TBitBtn::SetSpacing(int v) { glyph_->SetSpacing(v); }

void TBitBtn::SetKind(TBitBtnKind v) {
  if (kind_ == v) return;
  kind_ = v;
  // While loading, the kind waits for Loaded, so a Caption, Default and so on read from the stream
  // are kept. Outside loading, all four values are overwritten.
  if (v != bkCustom && !IsLoading()) ApplyKind(false);
  Invalidate();
}

// onlyUnread leaves alone each property the stream set while loading. For example, a stream with
// Kind bkOK and Caption Save keeps Save but gets Default true and ModalResult mrOk.
void TBitBtn::ApplyKind(bool onlyUnread) {
  const KindInfo& k = Kind(kind_);
  if (!onlyUnread || !read_.isDefault) SetDefault(k.isDefault);
  if (!onlyUnread || !read_.cancel) SetCancel(k.cancel);
  if (!onlyUnread || !read_.modalResult) SetModalResult(k.result);
  if (!onlyUnread || !read_.caption) SetCaption(k.caption);
}

void TBitBtn::Loaded() {
  TButton::Loaded();
  if (kind_ != bkCustom) ApplyKind(true);
  // The read flags are cleared so that later SetKind calls and loads start afresh.
  read_ = {};
}

void TBitBtn::SetCaptionProp(const std::string& v) {
  // These setters back the published properties. While loading, they record that the stream
  // supplied the value.
  if (IsLoading()) read_.caption = true;
  SetCaption(v);
}

void TBitBtn::SetModalResultProp(TModalResult v) {
  if (IsLoading()) read_.modalResult = true;
  SetModalResult(v);
}

void TBitBtn::SetDefaultProp(bool v) {
  if (IsLoading()) read_.isDefault = true;
  SetDefault(v);
}

void TBitBtn::SetCancelProp(bool v) {
  if (IsLoading()) read_.cancel = true;
  SetCancel(v);
}

bool TBitBtn::IsCustomCaption() const { return GetCaption() != Kind(kind_).caption; }
bool TBitBtn::IsCustomModalResult() const { return GetModalResult() != Kind(kind_).result; }
bool TBitBtn::IsCustomDefault() const { return GetDefault() != Kind(kind_).isDefault; }
bool TBitBtn::IsCustomCancel() const { return GetCancel() != Kind(kind_).cancel; }

void TBitBtn::Click() {
  TButton::Click();
  // TButton::Click may run handlers, so the parent form is looked up only while IsAlive still
  // holds for this button.
  if (kind_ != bkClose || !vcl::detail::IsAlive(this)) return;
  if (TCustomForm* form = GetParentForm(this)) form->Close();
}

TSize TBitBtn::GlyphSize() const {
  if (!glyph_->Empty()) return glyph_->Size();
  // Without a bitmap, a standard kind uses the 18 x 18 drawn glyph and bkCustom has none.
  return kind_ == bkCustom ? TSize{} : TSize{18, 18};
}

void TBitBtn::DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const {
  if (!glyph_->Empty()) {
    glyph_->Draw(Canvas, X, Y, State);
    return;
  }
  if (kind_ == bkCustom) return;
  QImage img = vcl::detail::KindGlyph(kind_);
  // A disabled button gets the greyed glyph; every other state draws the glyph as is.
  Canvas->DrawImage(Bounds(X, Y, img.width(), img.height()),
                    State == bsDisabled ? vcl::detail::Greyed(img) : img);
}

void TBitBtn::PaintButton() {
  QPushButton* b = PushButton();
  QPainter painter(b);
  QStyleOptionButton opt;
  opt.initFrom(b);
  // The style draws the native bevel, sunken while pressed. Glyph and caption are then drawn over
  // it with the VCL canvas.
  if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
  bool down = b->isDown();
  opt.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
  b->style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &painter, b);
  TCanvas* canvas = PaintCanvas();
  canvas->BeginPaint(&painter);
  // Content sits 3 pixels inside the edges, and the focus rectangle one pixel further in.
  TRect client = Rect(3, 3, GetWidth() - 3, GetHeight() - 3);
  bool enabled = GetEnabled();
  TButtonState state = !enabled ? bsDisabled : (down ? bsDown : bsUp);
  glyph_->DrawContent(canvas, client, down ? TPoint{1, 1} : TPoint{}, GetCaption(), GetFont(), enabled,
                      GlyphSize(), [&](int x, int y) { DrawGlyph(canvas, x, y, state); });
  if (b->hasFocus()) canvas->DrawFocusRect(Rect(4, 4, GetWidth() - 4, GetHeight() - 4));
  canvas->EndPaint();
}

bool TBitBtn::WidgetEvent(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // Paint events are taken here and answered with PaintButton through vcl::Dispatch. Returning
    // true marks the event as handled.
    vcl::Dispatch([this] { PaintButton(); });
    return true;
  }
  return TButton::WidgetEvent(event);
}

// --- TSpeedButton ----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TSpeedButton) {
  p.Publish("Action");
  p.Publish("Align");
  p.Published("AllowAllUp", &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp)
      .Default(false);
  p.Publish("Anchors");
  p.Publish("BiDiMode");
  p.Publish("Constraints");
  // GroupIndex before Down: a button goes down only in a group.
  p.Published("GroupIndex", &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
  p.Published("Down", &TSpeedButton::GetDown, &TSpeedButton::SetDown).Default(false);
  p.Publish("Caption");
  p.Publish("Enabled");
  p.Published("Flat", &TSpeedButton::GetFlat, &TSpeedButton::SetFlat).Default(false);
  p.Publish("Font");
  p.Published("Glyph", &TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph);
  p.Published("Layout", &TSpeedButton::GetLayout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
  p.Published("Margin", &TSpeedButton::GetMargin, &TSpeedButton::SetMargin).Default(-1);
  p.Published("NumGlyphs", &TSpeedButton::GetNumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Published("Spacing", &TSpeedButton::GetSpacing, &TSpeedButton::SetSpacing).Default(4);
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), glyph_(std::make_unique<ButtonGlyph>([this] { Invalidate(); })) {
  // Clicks come from MouseUp, after the group state changed; a double click is two clicks.
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csDoubleClicks});
  // Sets the default size to 23 x 22, keeping the current position.
  SetBounds(GetLeft(), GetTop(), 23, 22);
}

TSpeedButton::~TSpeedButton() { BeginDestroy(); }

TBitmap* TSpeedButton::GetGlyph() const { return glyph_->Bitmap(); }
void TSpeedButton::SetGlyph(const TBitmap* v) { glyph_->Bitmap()->Assign(v); }
TNumGlyphs TSpeedButton::GetNumGlyphs() const { return glyph_->NumGlyphs(); }
void TSpeedButton::SetNumGlyphs(TNumGlyphs v) { glyph_->SetNumGlyphs(v); }
TButtonLayout TSpeedButton::GetLayout() const { return glyph_->Layout(); }
void TSpeedButton::SetLayout(TButtonLayout v) { glyph_->SetLayout(v); }
int TSpeedButton::GetMargin() const { return glyph_->Margin(); }
void TSpeedButton::SetMargin(int v) { glyph_->SetMargin(v); }
int TSpeedButton::GetSpacing() const { return glyph_->Spacing(); }
void TSpeedButton::SetSpacing(int v) { glyph_->SetSpacing(v); }

void TSpeedButton::SetFlat(bool v) {
  // There is no equality check, so every assignment repaints.
  flat_ = v;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int v) {
  if (groupIndex_ == v) return;
  groupIndex_ = v;
  // Leaving every group forces the button up, even with AllowAllUp off. Joining a group brings
  // that group into line.
  if (v == 0)
    SetDownState(false, true);
  else
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  if (allowAllUp_ == v) return;
  allowAllUp_ = v;
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool v) { SetDownState(v, false); }

// force lets a down button go up even when its group does not allow all buttons up. SetGroupIndex
// and ActionChange pass it; SetDown does not.
void TSpeedButton::SetDownState(bool v, bool force) {
  // A button outside any group can never be down.
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  // The down button of a group stays down until another one goes down.
  if (down_ && !allowAllUp_ && !force) return;
  down_ = v;
  Invalidate();
  // Going down pushes every other button of the group up.
  if (v) UpdateExclusive();
}

// The other buttons of the group go up and share AllowAllUp.
void TSpeedButton::UpdateExclusive() {
  TWinControl* parent = GetParent();
  if (!parent || groupIndex_ == 0) return;
  for (int i = 0; i < parent->GetControlCount(); ++i) {
    // Only sibling speed buttons with the same group index count. Their fields are written
    // directly, so no further UpdateExclusive runs from them.
    auto* other = dynamic_cast<TSpeedButton*>(parent->GetControl(i));
    if (!other || other == this || other->groupIndex_ != groupIndex_) continue;
    if (down_ && other->down_) {
      other->down_ = false;
      other->Invalidate();
    }
    // AllowAllUp is copied to every member even when this button is up, so the last button to
    // change it decides for the whole group.
    other->allowAllUp_ = allowAllUp_;
  }
}

TButtonState TSpeedButton::GetState() const {
  if (!GetEnabled()) return bsDisabled;
  // A press in progress shows as down ahead of the lasting down state, which shows as bsExclusive.
  if (pressed_) return bsDown;
  return down_ ? bsExclusive : bsUp;
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::ActionChange(TObject* Sender, bool CheckDefaults) {
  TGraphicControl::ActionChange(Sender, CheckDefaults);
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (!a) return;
  // A checked action shows as a down button: it joins the action's group when it has one.
  if (a->GetGroupIndex() > 0 && (!CheckDefaults || groupIndex_ == 0)) SetGroupIndex(a->GetGroupIndex());
  if (!CheckDefaults || !down_) SetDownState(a->GetChecked(), true);
}

TSize TSpeedButton::GlyphSize() const { return glyph_->Size(); }

void TSpeedButton::DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const {
  glyph_->Draw(Canvas, X, Y, State);
}

void TSpeedButton::Paint() {
  TCanvas* canvas = GetCanvas();
  TButtonState state = GetState();
  bool sunken = state == bsDown || state == bsExclusive;
  // The hot frame needs an enabled button under the mouse, and DrawButtonFace only uses it for
  // flat buttons.
  TRect inner = vcl::detail::DrawButtonFace(canvas, GetClientRect(), sunken, flat_,
                                            mouseInside_ && GetEnabled());
  // A button that stays down shows a checkered face.
  if (state == bsExclusive) vcl::detail::DrawDither(canvas, inner, clBtnHighlight, clBtnFace);
  glyph_->DrawContent(canvas, inner, sunken ? TPoint{1, 1} : TPoint{}, GetCaption(), GetFont(),
                      state != bsDisabled, GlyphSize(),
                      [&](int x, int y) { DrawGlyph(canvas, x, y, state); });
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !GetEnabled()) return;
  // dragging_ tracks the left-button press until MouseUp. pressed_ says whether the pointer is
  // over the button meanwhile.
  dragging_ = true;
  pressed_ = true;
  Invalidate();
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!dragging_) return;
  bool inside = GetClientRect().Contains(Point(X, Y));
  // Repaints only when the pointer crosses the button's edge.
  if (inside == pressed_) return;
  pressed_ = inside;
  Invalidate();
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft || !dragging_) return;
  dragging_ = false;
  pressed_ = false;
  bool inside = GetClientRect().Contains(Point(X, Y));
  // Releasing inside toggles a grouped button through SetDown, so the stays-down rule applies:
  // with AllowAllUp off, a down button stays down. Click follows the new state, and a release
  // outside clicks nothing.
  if (inside && groupIndex_ != 0) SetDown(!down_);
  Invalidate();
  if (inside) Click();
}

bool TSpeedButton::WidgetEvent(QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    mouseInside_ = event->type() == QEvent::Enter;
    // Only flat buttons change their look on hover, so only they repaint.
    if (flat_) Invalidate();
  }
  return TGraphicControl::WidgetEvent(event);
}
