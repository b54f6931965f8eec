/*
 * Implements the drawing layer over Qt. It converts TColor values to and from names, and provides
 * the font, pen and brush objects. It provides a TCanvas that draws onto either an active QPainter
 * or an attached QImage. It also provides the TGraphic/TBitmap/TPicture family with a class
 * registry for loading and streaming pictures. Font, pen, brush and graphics report each real
 * change through OnChange, and TPicture relays its graphic's changes to its own handler. Each
 * pixel-drawing canvas method opens an Op scope, which prefers the painter set by BeginPaint,
 * otherwise paints into the attached image, and returns without drawing when neither exists.
 */
#include "platform/vcl/Graphics.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "platform/vcl/QtSupport.h"
#include "platform/vcl/SysUtils.h"

namespace vcl::detail {
// Called once by KnownGraphicClasses before the first graphic class lookup, so that further
// classes can join the registry.
void RegisterStandardGraphics();
}

// --- colours ---------------------------------------------------------------------------------------

namespace {

// The system colours, indexed by the low byte of clXxx (the Windows XP default scheme).
constexpr std::int32_t kSystemColors[31] = {
    RGB(212, 208, 200),  // clScrollBar
    RGB(0, 78, 152),     // clBackground
    RGB(0, 84, 227),     // clActiveCaption
    RGB(122, 150, 223),  // clInactiveCaption
    RGB(255, 255, 255),  // clMenu
    RGB(255, 255, 255),  // clWindow
    RGB(0, 0, 0),        // clWindowFrame
    RGB(0, 0, 0),        // clMenuText
    RGB(0, 0, 0),        // clWindowText
    RGB(255, 255, 255),  // clCaptionText
    RGB(212, 208, 200),  // clActiveBorder
    RGB(212, 208, 200),  // clInactiveBorder
    RGB(128, 128, 128),  // clAppWorkSpace
    RGB(49, 106, 197),   // clHighlight
    RGB(255, 255, 255),  // clHighlightText
    RGB(236, 233, 216),  // clBtnFace
    RGB(172, 168, 153),  // clBtnShadow
    RGB(172, 168, 153),  // clGrayText
    RGB(0, 0, 0),        // clBtnText
    RGB(216, 228, 248),  // clInactiveCaptionText
    RGB(255, 255, 255),  // clBtnHighlight
    RGB(113, 111, 100),  // cl3DDkShadow
    RGB(241, 239, 226),  // cl3DLight
    RGB(0, 0, 0),        // clInfoText
    RGB(255, 255, 225),  // clInfoBk
    RGB(181, 181, 181),  // (button alternate face)
    RGB(0, 0, 128),      // clHotLight
    RGB(61, 149, 255),   // clGradientActiveCaption
    RGB(157, 185, 235),  // clGradientInactiveCaption
    RGB(49, 106, 197),   // clMenuHighlight
    RGB(236, 233, 216),  // clMenuBar
};

// Pairs a colour value with its identifier for ColorToIdent and IdentToColor, which both scan
// kColorNames in order.
struct ColorName {
  std::int32_t value;
  const char* name;
};
// Both lookups take the first entry that matches, so if two names share a value ColorToIdent
// returns the one listed first.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

}  // namespace

// Non-negative values are plain RGB and pass through unchanged. A negative value is a system
// colour whose low byte indexes kSystemColors. An index past the 31 entries yields 0.
std::int32_t ColorToRGB(TColor color) {
  std::int32_t v = color;
  if (v < 0) {
    int index = v & 0xFF;
    return index < static_cast<int>(std::size(kSystemColors)) ? kSystemColors[index] : 0;
  }
  return v;
}

bool ColorToIdent(std::int32_t color, std::string& ident) {
  for (const auto& c : kColorNames)
    if (c.value == color) {
      ident = c.name;
      return true;
    }
  return false;
}

// Names are compared with SameIdent, and the first matching entry wins.
bool IdentToColor(std::string_view ident, std::int32_t& color) {
  for (const auto& c : kColorNames)
    if (vcl::SameIdent(c.name, ident)) {
      color = c.value;
      return true;
    }
  return false;
}

// Named colours round-trip through their identifier. Anything else becomes '$' plus IntToHex of
// the unsigned bit pattern with 8 as the digit count.
std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  return "$" + IntToHex(static_cast<std::uint32_t>(color), 8);
}

// Identifiers are tried first. Otherwise the text goes to StrToInt, whose handling of bad input
// decides what happens here.
TColor StringToColor(std::string_view text) {
  std::int32_t c;
  if (IdentToColor(text, c)) return static_cast<TColor>(c);
  return static_cast<TColor>(StrToInt(text));
}

// Computes a*b/c in 64 bits so the product cannot overflow int, and rounds the magnitude half up,
// i.e. half away from zero. MulDiv(5,1,2) is 3 and MulDiv(-5,1,2) is -3. A zero divisor returns -1
// instead of dividing.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long prod = static_cast<long long>(a) * b;
  // The sign is worked out separately so that the rounding below acts on magnitudes only.
  bool neg = (prod < 0) != (c < 0);
  long long ap = prod < 0 ? -prod : prod, ac = c < 0 ? -static_cast<long long>(c) : c;
  long long q = (ap + ac / 2) / ac;
  return static_cast<int>(neg ? -q : q);
}

// --- fonts, pens, brushes --------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TGraphicsObject) {}

// Fires only when a handler is set. The setters below call it only after a value really changed.
void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

static const TIdentMap kCharsetIdents = {
    {ANSI_CHARSET, "ANSI_CHARSET"},     {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"}, {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},          {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},             {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"},       {161, "GREEK_CHARSET"},
    {162, "TURKISH_CHARSET"},           {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},            {178, "ARABIC_CHARSET"},
    {186, "BALTIC_CHARSET"},            {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},              {238, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

VCL_IMPLEMENT_CLASS(TFont) {
  p.Published("Charset", &TFont::GetCharset, &TFont::SetCharset).Idents(kCharsetIdents);
  p.Published("Color", &TFont::GetColor, &TFont::SetColor);
  p.Published("Height", &TFont::GetHeight, &TFont::SetHeight);
  p.Published("Name", &TFont::GetName, &TFont::SetName).NoDefault();
  p.Published("Pitch", &TFont::GetPitch, &TFont::SetPitch).Default(fpDefault);
  // Size is computed from Height, so only Height needs storing.
  p.Published("Size", &TFont::GetSize, &TFont::SetSize).Stored(false);
  p.Published("Style", &TFont::GetStyle, &TFont::SetStyle);
}

TFont::TFont() = default;

// Copies every field from another TFont and fires one Changed. When the fonts already match it
// returns silently, so listeners see no spurious change. Other sources go to the base class.
void TFont::Assign(const TPersistent* source) {
  if (auto* f = dynamic_cast<const TFont*>(source)) {
    if (Equals(f)) return;
    charset_ = f->charset_;
    color_ = f->color_;
    height_ = f->height_;
    name_ = f->name_;
    pitch_ = f->pitch_;
    style_ = f->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

bool TFont::Equals(const TFont* o) const {
  return o && charset_ == o->charset_ && color_ == o->color_ && height_ == o->height_ &&
         name_ == o->name_ && pitch_ == o->pitch_ && style_ == o->style_;
}

// Shared setter body: an equal value returns without notifying, so OnChange fires only on real
// changes.
#define VCL_SETTER(field) \
  if (field == v) return;                \
  field = v;                             \
  Changed();

void TFont::SetCharset(TFontCharset v) { VCL_SETTER(charset_) }
void TFont::SetColor(TColor v) { VCL_SETTER(color_) }
void TFont::SetHeight(int v) { VCL_SETTER(height_) }
void TFont::SetName(const std::string& v) {
  // An empty name is ignored, keeping the previous face name.
  if (v.empty()) return;
  VCL_SETTER(name_)
}
void TFont::SetPitch(TFontPitch v) { VCL_SETTER(pitch_) }
void TFont::SetStyle(TFontStyles v) { VCL_SETTER(style_) }

// Height is in pixels at 96 per inch, and both negative and positive heights report a positive
// point size. Example: height -16 gives MulDiv(-16,72,96) = -12, which is negated to 12.
int TFont::GetSize() const {
  return height_ < 0 ? -MulDiv(height_, 72, 96) : MulDiv(height_, 72, 96);
}

// Stores a negative pixel height: 12 points gives -MulDiv(12,96,72) = -16, and GetSize turns that
// back into 12.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

VCL_IMPLEMENT_CLASS(TPen) {
  p.Published("Color", &TPen::GetColor, &TPen::SetColor).Default(clBlack);
  p.Published("Mode", &TPen::GetMode, &TPen::SetMode).Default(pmCopy);
  p.Published("Style", &TPen::GetStyle, &TPen::SetStyle).Default(psSolid);
  p.Published("Width", &TPen::GetWidth, &TPen::SetWidth).Default(1);
}

// Unlike TFont::Assign, this copies and fires Changed even when nothing differs.
void TPen::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TPen*>(source)) {
    color_ = s->color_;
    width_ = s->width_;
    style_ = s->style_;
    mode_ = s->mode_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

void TPen::SetColor(TColor v) { VCL_SETTER(color_) }
void TPen::SetWidth(int v) { VCL_SETTER(width_) }
void TPen::SetStyle(TPenStyle v) { VCL_SETTER(style_) }
void TPen::SetMode(TPenMode v) { VCL_SETTER(mode_) }

VCL_IMPLEMENT_CLASS(TBrush) {
  p.Published("Color", &TBrush::GetColor, &TBrush::SetColor).Default(clWhite);
  p.Published("Style", &TBrush::GetStyle, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TBrush*>(source)) {
    color_ = s->color_;
    style_ = s->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

// Setting a colour on a clear brush also switches it to solid and always notifies, even for the
// same colour. Assigning a colour therefore makes a cleared brush paint again. Frame3D relies on
// this and restores the style afterwards.
void TBrush::SetColor(TColor v) {
  if (color_ == v && style_ != bsClear) return;
  color_ = v;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle v) { VCL_SETTER(style_) }

#undef VCL_SETTER

// --- canvas -------------------------------------------------------------------------------------

namespace {

QColor RgbOf(TColor c) { return vcl::ToQColor(c); }

// Maps raster pen modes to Qt raster operations. pmCopy and every mode not listed fall back to
// normal source-over painting. Spans::Fill handles pmBlack, pmWhite and pmNop itself before this
// is reached.
QPainter::CompositionMode ModeOf(TPenMode m) {
  switch (m) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// One row of a shape, both ends included; empty when l > r.
struct Row {
  // The defaults make a default-constructed Row empty.
  int l = 0, r = -1;
  bool Empty() const { return l > r; }
};

// The rows of a rectangle (ew, eh < 2) or a rounded rectangle with ew x eh corner ellipses.
std::vector<Row> ShapeRows(int x1, int y1, int x2, int y2, int ew, int eh) {
  // Columns run x1..x2-1 and rows y1..y2-1, so the right and bottom edges are exclusive. A
  // non-positive width or height yields no rows.
  int w = x2 - x1, h = y2 - y1;
  std::vector<Row> rows(static_cast<std::size_t>(std::max(0, h)));
  if (w <= 0 || h <= 0) return {};
  ew = std::min(ew, w);
  eh = std::min(eh, h);
  // Corners narrower than 2 pixels in either direction leave a plain rectangle.
  bool round = ew >= 2 && eh >= 2;
  double a = ew / 2.0, b = eh / 2.0;
  // Centres of the four corner ellipses; rows whose centre lies between cyt and cyb are full
  // width.
  double cxl = x1 + a, cxr = x2 - a, cyt = y1 + b, cyb = y2 - b;
  for (int i = 0; i < h; ++i) {
    int y = y1 + i;
    Row row{x1, x2 - 1};
    double py = y + 0.5;
    // Each row is tested at its pixel centre. cy is that centre clamped into the straight middle
    // band, so cy differs from py only inside a corner.
    double cy = py < cyt ? cyt : (py > cyb ? cyb : py);
    if (round && cy != py) {
      double dy = (py - cy) / b;
      double dx = dy * dy >= 1.0 ? 0.0 : a * std::sqrt(1.0 - dy * dy);
      // A pixel is kept when its centre lies within the ellipse half-width dx, and the 1e-9 keeps
      // exact boundary centres from rounding away. Example: 0,0,10,10 with 4x4 corners gives
      // a=b=2, cxl=2 and cxr=8. Row 0 then has py=0.5, dy=-0.75 and dx≈1.32, so l=ceil(0.18)=1 and
      // r=floor(8.82)=8.
      row.l = std::max(x1, static_cast<int>(std::ceil(cxl - dx - 0.5 - 1e-9)));
      row.r = std::min(x2 - 1, static_cast<int>(std::floor(cxr + dx - 0.5 + 1e-9)));
    }
    rows[static_cast<std::size_t>(i)] = row;
  }
  return rows;
}

// The shape without its boundary pixels (a pixel stays when its four neighbours are inside).
std::vector<Row> Erode(const std::vector<Row>& s) {
  // The first and last rows, and rows next to an empty row, come out empty. Elsewhere a row loses
  // one pixel at each end and is clipped to the spans above and below. A corner edge that steps
  // sideways therefore also loses pixels no longer covered by its neighbours.
  std::vector<Row> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i == 0 || i + 1 == s.size() || s[i].Empty() || s[i - 1].Empty() || s[i + 1].Empty())
      continue;
    out[i].l = std::max({s[i].l + 1, s[i - 1].l, s[i + 1].l});
    out[i].r = std::min({s[i].r - 1, s[i - 1].r, s[i + 1].r});
  }
  return out;
}

}  // namespace

// Scopes one drawing call. It uses the painter from BeginPaint if set, otherwise opens its own
// QPainter on the attached non-null image. p stays null when neither exists, so callers return
// early. save/restore keeps composition mode, clip, pen and font changes from leaking into the
// caller's painter. Antialiasing is off so that spans land on exact pixels.
class TCanvas::Op {
 public:
  explicit Op(const TCanvas* c) {
    if (c->painter_) {
      p = c->painter_;
    } else if (c->image_ && !c->image_->isNull()) {
      own.emplace(c->image_);
      p = &*own;
    }
    if (p) {
      p->save();
      p->setRenderHint(QPainter::Antialiasing, false);
      p->setRenderHint(QPainter::TextAntialiasing, false);
      p->setRenderHint(QPainter::SmoothPixmapTransform, false);
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
  ~Op() {
    // This runs before own is destroyed, so an owned painter has its state popped before it ends.
    if (p) p->restore();
  }
  Op(const Op&) = delete;
  Op& operator=(const Op&) = delete;

  QPainter* p = nullptr;
  // Painter opened on the image. It lives only as long as this Op, so painting on the image ends
  // with each call.
  std::optional<QPainter> own;
};

VCL_IMPLEMENT_CLASS(TCanvas) {}

// Caches a QFont and its metrics for the font fields that shape glyphs. Colour is left out because
// each drawing call sets it as the pen.
struct TCanvas::FontCache {
  std::string name;
  int height;
  TFontStyles style;
  TFontPitch pitch;
  QFont font;
  QFontMetrics metrics;
  bool Fits(const TFont& f) const {
    return f.GetHeight() == height && f.GetStyle() == style && f.GetPitch() == pitch && f.GetName() == name;
  }
};

// Rebuilds the cache whenever height, style, pitch or name differs from the current TFont. The
// returned reference points into the cache and is replaced on the next rebuild, so it must not be
// kept across a font change.
const TCanvas::FontCache& TCanvas::QtFont() const {
  if (!fontCache_ || !fontCache_->Fits(*font_)) {
    // Runs before any QFont is built, since Qt font handling needs an application instance.
    vcl::EnsureApplication();
    QFont f = vcl::ToQFont(*font_);
    fontCache_.reset(new FontCache{font_->GetName(), font_->GetHeight(), font_->GetStyle(),
                                   font_->GetPitch(), f, QFontMetrics(f)});
  }
  return *fontCache_;
}

// Owns its font, pen and brush. The font colour is set to black, while pen and brush keep their
// own defaults.
TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()),
      pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()) {
  font_->SetColor(clBlack);
}

TCanvas::~TCanvas() = default;

// A painter set here takes precedence over an attached image until EndPaint. The canvas owns
// neither.
void TCanvas::BeginPaint(QPainter* painter) { painter_ = painter; }
void TCanvas::EndPaint() { painter_ = nullptr; }
void TCanvas::AttachImage(QImage* image) { image_ = image; }
// Mirrors the choice Op makes, so it is true exactly when drawing calls will reach a device.
bool TCanvas::CanDraw() const { return painter_ || (image_ && !image_->isNull()); }

namespace {

// Pen and brush spans with the pen mode applied.
struct Spans {
  // Painter and mode are borrowed for one drawing call; coordinates passed to Fill are inclusive.
  QPainter* p;
  TPenMode mode;
  void Fill(int x0, int x1, int y, const QBrush& brush) const { Fill(x0, x1, y, y, brush); }
  // Rows y0..y1 of columns x0..x1.
  void Fill(int x0, int x1, int y0, int y1, const QBrush& brush) const {
    // Empty ranges and pmNop draw nothing, and pmBlack and pmWhite ignore the brush. Other modes
    // are set only for this fill and then reset to source-over.
    if (x1 < x0 || y1 < y0 || mode == pmNop) return;
    QRect r(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    if (mode == pmBlack) {
      p->fillRect(r, Qt::black);
    } else if (mode == pmWhite) {
      p->fillRect(r, Qt::white);
    } else {
      p->setCompositionMode(ModeOf(mode));
      p->fillRect(r, brush);
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
};

// Hatched styles become Qt pattern brushes in the brush colour. Solid, clear and any other style
// give a solid brush, so callers check bsClear themselves.
QBrush BrushOf(const TBrush& b) {
  QColor c = RgbOf(b.GetColor());
  switch (b.GetStyle()) {
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
  }
}

// Cosmetic dash patterns (on, off, on, off...), in pixels.
std::vector<int> DashOf(TPenStyle s) {
  // Solid and any other style return no pattern, which LineTo treats as a continuous line.
  switch (s) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

}  // namespace

// Only moves the pen position; nothing is drawn.
void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

// Draws from the pen position to (x,y) and, for 1-pixel pens, leaves the end pixel undrawn so
// joined segments do not overlap. The pen moves first, so later calls continue from here even when
// nothing is drawn.
void TCanvas::LineTo(int x, int y) {
  TPoint from = penPos_;
  penPos_ = {x, y};
  if (pen_->GetStyle() == psClear) return;
  Op op(this);
  if (!op.p) return;
  QBrush penBrush(RgbOf(pen_->GetColor()));
  // Wider pens are stroked by Qt with round caps and joins, and the end point is included. Pen
  // style is ignored, and modes ModeOf does not map draw as plain copies.
  if (pen_->GetWidth() > 1) {
    QPen qp(RgbOf(pen_->GetColor()), pen_->GetWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    op.p->setCompositionMode(ModeOf(pen_->GetMode()));
    op.p->setPen(qp);
    op.p->drawLine(from.X, from.Y, x, y);
    return;
  }
  Spans spans{op.p, pen_->GetMode()};
  std::vector<int> dash = DashOf(pen_->GetStyle());
  // In the gaps of a dashed line, the brush colour is painted only when the brush is solid;
  // otherwise the gaps stay untouched.
  bool opaqueGaps = brush_->GetStyle() == bsSolid;
  QBrush gapBrush(RgbOf(brush_->GetColor()));
  // Undashed axis-aligned lines are filled as a single span, and a zero-length line draws nothing.
  if (dash.empty() && (from.Y == y || from.X == x)) {
    // Straight lines in one span; the end point is left out.
    if (from.Y == y && from.X != x) {
      // Example: from x 2 to 6 fills 2..5, and from 6 to 2 fills 3..6; in both cases the end point
      // is skipped.
      int x0 = from.X < x ? from.X : x + 1, x1 = from.X < x ? x - 1 : from.X;
      spans.Fill(x0, x1, y, penBrush);
    } else if (from.X == x && from.Y != y) {
      int y0 = from.Y < y ? from.Y : y + 1, y1 = from.Y < y ? y - 1 : from.Y;
      spans.Fill(x, x, y0, y1, penBrush);
    }
    return;
  }
  // Integer Bresenham for all octants: dx is positive, dy negative, and err carries the error for
  // both axes. The loop stops on reaching (x,y) without plotting it.
  int dx = std::abs(x - from.X), dy = -std::abs(y - from.Y);
  int sx = from.X < x ? 1 : -1, sy = from.Y < y ? 1 : -1;
  int err = dx + dy;
  int cx = from.X, cy = from.Y;
  std::size_t seg = 0;
  // left counts the pixels still to go in the current dash segment. Even segments are pen and odd
  // ones are gaps, and the pattern restarts with every LineTo call.
  int left = dash.empty() ? 0 : dash[0];
  while (!(cx == x && cy == y)) {
    bool on = dash.empty() || seg % 2 == 0;
    if (on)
      spans.Fill(cx, cx, cy, penBrush);
    else if (opaqueGaps)
      spans.Fill(cx, cx, cy, gapBrush);
    if (!dash.empty() && --left == 0) {
      seg = (seg + 1) % dash.size();
      left = dash[seg];
    }
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
}

// An empty list is ignored, and a single point only moves the pen.
void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

namespace {

// Coordinates are swapped into order first, so callers may pass corners either way round. With a
// clear pen only the brush area is filled. With a visible pen, the outline is the shape minus its
// pen-width erosion, and the brush fills the eroded interior.
void DrawShape(QPainter* p, const TPen& pen, const TBrush& brush, int x1, int y1, int x2, int y2,
               int ew, int eh) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  Spans spans{p, pen.GetMode()};
  QBrush fill = BrushOf(brush);
  bool filled = brush.GetStyle() != bsClear;
  if (pen.GetStyle() == psClear) {
    if (!filled) return;
    // The right and bottom edges move in by one pixel when no pen is drawn.
    std::vector<Row> rows = ShapeRows(x1, y1, x2 - 1, y2 - 1, ew, eh);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].Empty()) spans.Fill(rows[i].l, rows[i].r, y1 + static_cast<int>(i), fill);
    return;
  }
  std::vector<Row> outer = ShapeRows(x1, y1, x2, y2, ew, eh);
  std::vector<Row> inner = outer;
  // Each Erode strips one pixel ring, so a width-3 pen leaves a 3-pixel outline, and widths below
  // 1 still get one ring.
  for (int k = 0; k < std::max(1, pen.GetWidth()); ++k) inner = Erode(inner);
  QBrush penBrush(RgbOf(pen.GetColor()));
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const Row& s = outer[i];
    const Row& in = inner[i];
    int y = y1 + static_cast<int>(i);
    if (s.Empty()) continue;
    // Rows with no interior left, such as the top and bottom pen-width rows, are painted entirely
    // in the pen colour.
    if (in.Empty()) {
      spans.Fill(s.l, s.r, y, penBrush);
      continue;
    }
    spans.Fill(s.l, in.l - 1, y, penBrush);
    spans.Fill(in.r + 1, s.r, y, penBrush);
    if (filled) spans.Fill(in.l, in.r, y, fill);
  }
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Op op(this);
  if (op.p) DrawShape(op.p, *pen_, *brush_, x1, y1, x2, y2, 0, 0);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  Op op(this);
  if (op.p) DrawShape(op.p, *pen_, *brush_, x1, y1, x2, y2, w, h);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Op op(this);
  // An ellipse is a rounded rectangle whose corner ellipses span the full size, so every row gets
  // rounded.
  if (op.p) DrawShape(op.p, *pen_, *brush_, x1, y1, x2, y2, std::abs(x2 - x1), std::abs(y2 - y1));
}

void TCanvas::FillRect(const TRect& r) {
  // Fills with the brush pattern in plain copy mode, regardless of pen mode. A clear brush or an
  // empty rectangle draws nothing.
  if (brush_->GetStyle() == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
  Op op(this);
  if (op.p) op.p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), BrushOf(*brush_));
}

void TCanvas::FrameRect(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  Op op(this);
  if (!op.p) return;
  // The one-pixel frame uses the brush colour, not the pen, and ignores brush style. Right and
  // Bottom are exclusive, so the last column is Right - 1.
  QColor c = RgbOf(brush_->GetColor());
  op.p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
  op.p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
  op.p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
  op.p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::DrawFocusRect(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  Op op(this);
  if (!op.p) return;
  // XOR with white over pixels where x + y is even gives a dotted frame that a second identical
  // call erases.
  op.p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) op.p->fillRect(QRect(x, y, 1, 1), Qt::white);
  };
  for (int x = r.Left; x < r.Right; ++x) {
    dot(x, r.Top);
    // On a one-row or one-column rectangle the second edge would XOR the same pixels twice and
    // cancel, so it is skipped. The side loop also starts and stops one row inside to leave the
    // corners alone.
    if (r.Bottom - 1 != r.Top) dot(x, r.Bottom - 1);
  }
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    dot(r.Left, y);
    if (r.Right - 1 != r.Left) dot(r.Right - 1, y);
  }
}

// y is the top of the text, and the baseline is placed ascent pixels lower. A solid brush first
// paints a background box of the text's advance width and line height. The pen position moves to
// the end of the text even when no device is attached.
void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont& f = QtFont().font;
  const QFontMetrics& fm = QtFont().metrics;
  QString s = vcl::ToQString(text);
  int w = fm.horizontalAdvance(s);
  Op op(this);
  if (op.p) {
    if (brush_->GetStyle() == bsSolid)
      op.p->fillRect(QRect(x, y, w, fm.ascent() + fm.descent()), RgbOf(brush_->GetColor()));
    op.p->setFont(f);
    op.p->setPen(RgbOf(font_->GetColor()));
    op.p->drawText(QPoint(x, y + fm.ascent()), s);
  }
  penPos_ = {x + w, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  Op op(this);
  if (!op.p) return;
  QRect clip(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  // The clip joins any clip already on the painter and is undone by Op's restore at the end of the
  // call.
  op.p->setClipRect(clip, op.p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  // With a solid brush the whole clip rectangle is painted, not just the text's box.
  if (brush_->GetStyle() == bsSolid) op.p->fillRect(clip, RgbOf(brush_->GetColor()));
  const QFont& f = QtFont().font;
  const QFontMetrics& fm = QtFont().metrics;
  op.p->setFont(f);
  op.p->setPen(RgbOf(font_->GetColor()));
  op.p->drawText(QPoint(x, y + fm.ascent()), vcl::ToQString(text));
}

namespace {

// A line of formatted text: its characters and, for each, whether it is underlined.
struct TextLine {
  std::string text;
  // One '0' or '1' per byte of text, kept the same length through slicing and tab expansion so
  // that underline positions stay aligned.
  std::string marks;
};

// Removes the '&' prefixes: "&x" underlines x, "&&" is a literal '&'.
TextLine StripPrefixes(const std::string& s) {
  // Example: "Save &As && Exit" gives text "Save As & Exit" with only the 'A' marked. A lone '&'
  // at the very end is dropped.
  TextLine out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool mark = false;
    if (s[i] == '&') {
      if (i + 1 == s.size()) break;
      ++i;
      mark = s[i] != '&';
    }
    out.text += s[i];
    out.marks += mark ? '1' : '0';
  }
  return out;
}

TextLine Slice(const TextLine& l, std::size_t from, std::size_t to) {
  // from and to are byte offsets applied to text and marks alike.
  return {l.text.substr(from, to - from), l.marks.substr(from, to - from)};
}

// CR LF, a lone CR and a lone LF each end one paragraph. Text ending in a break yields a final
// empty paragraph, so a, CR LF, b, LF gives a, b and an empty line.
std::vector<TextLine> SplitParagraphs(const TextLine& all) {
  std::vector<TextLine> out;
  std::size_t start = 0, i = 0;
  while (i < all.text.size()) {
    char c = all.text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    out.push_back(Slice(all, start, i));
    i += c == '\r' && i + 1 < all.text.size() && all.text[i + 1] == '\n' ? 2 : 1;
    start = i;
  }
  out.push_back(Slice(all, start, all.text.size()));
  return out;
}

void ExpandTabs(TextLine& l) {
  TextLine out;
  for (std::size_t i = 0; i < l.text.size(); ++i) {
    if (l.text[i] != '\t') {
      out.text += l.text[i];
      out.marks += l.marks[i];
      continue;
    }
    // Tab stops fall every 8 bytes of output so far: after "ab" a tab adds 6 spaces to reach
    // column 8. Expanded spaces are never underlined.
    std::size_t n = 8 - out.text.size() % 8;
    out.text.append(n, ' ');
    out.marks.append(n, '0');
  }
  l = out;
}

// Breaks a paragraph between words so that each line fits `width` where it can.
void WrapParagraph(const TextLine& p, int width, const QFontMetrics& fm, std::vector<TextLine>& out) {
  auto widthOf = [&](std::size_t from, std::size_t to) {
    return fm.horizontalAdvance(vcl::ToQString(std::string_view(p.text).substr(from, to - from)));
  };
  // pos marks the start of the line being built, and each pass emits one line.
  std::size_t pos = 0, n = p.text.size();
  while (true) {
    // If the rest fits it becomes the last line. An empty paragraph measures 0 and comes out as
    // one empty line.
    if (widthOf(pos, n) <= width) {
      out.push_back(Slice(p, pos, n));
      return;
    }
    std::size_t cut = std::string::npos;
    // Break candidates are spaces that end a word. The last one whose prefix still fits wins, and
    // the scan stops at the first that overflows.
    for (std::size_t i = pos + 1; i < n; ++i) {
      if (p.text[i] != ' ' || p.text[i - 1] == ' ') continue;
      if (widthOf(pos, i) > width) break;
      cut = i;
    }
    // When even the first word is too wide, the line breaks at that word's end, or takes the whole
    // rest when there is no word end.
    if (cut == std::string::npos) {  // the first word does not fit: it stays whole
      cut = n;
      for (std::size_t i = pos + 1; i < n; ++i)
        if (p.text[i] == ' ' && p.text[i - 1] != ' ') {
          cut = i;
          break;
        }
    }
    out.push_back(Slice(p, pos, cut));
    pos = cut;
    while (pos < n && p.text[pos] == ' ') ++pos;
    if (pos >= n) return;
  }
}

}  // namespace

// Returns the total height, line count times line height, whether or not anything is drawn. With
// DT_CALCRECT it only measures, setting Right to Left plus the widest line and Bottom to Top plus
// that height.
int TCanvas::DrawText(const std::string& text, TRect& rect, int format) {
  const QFont& f = QtFont().font;
  const QFontMetrics& fm = QtFont().metrics;
  int lineHeight = fm.ascent() + fm.descent();
  // Empty text draws nothing and returns 0; with DT_CALCRECT the rectangle collapses to its
  // top-left corner.
  if (text.empty()) {
    if (format & DT_CALCRECT) {
      rect.Right = rect.Left;
      rect.Bottom = rect.Top;
    }
    return 0;
  }
  // DT_NOPREFIX keeps '&' as ordinary text with no underlines.
  TextLine all = (format & DT_NOPREFIX) ? TextLine{text, std::string(text.size(), '0')}
                                        : StripPrefixes(text);
  std::vector<TextLine> lines;
  // Single-line text is not split, so CR and LF stay in it as characters.
  if (format & DT_SINGLELINE) {
    lines.push_back(all);
  } else {
    for (TextLine& p : SplitParagraphs(all)) {
      if (format & DT_EXPANDTABS) ExpandTabs(p);
      // Word wrapping uses the rectangle's width as the line limit.
      if (format & DT_WORDBREAK)
        WrapParagraph(p, rect.Width(), fm, lines);
      else
        lines.push_back(p);
    }
  }
  // Tabs in single-line mode are expanded here, once the line list is built.
  if ((format & DT_SINGLELINE) && (format & DT_EXPANDTABS)) ExpandTabs(lines[0]);
  int height = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, fm.horizontalAdvance(vcl::ToQString(l.text)));
    rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + height;
    return height;
  }
  Op op(this);
  if (!op.p) return height;
  if (!(format & DT_NOCLIP))
    op.p->setClipRect(QRect(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height())),
                      op.p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  int y = rect.Top;
  // Vertical centring and bottom alignment apply only to single-line text; multi-line text always
  // starts at the top. Example: a 20-pixel rectangle with 14-pixel lines puts a centred line at
  // Top + 3.
  if (format & DT_SINGLELINE) {
    if (format & DT_BOTTOM)
      y = rect.Bottom - lineHeight;
    else if (format & DT_VCENTER)
      y = rect.Top + (rect.Height() - lineHeight) / 2;
  }
  QColor ink = RgbOf(font_->GetColor());
  op.p->setFont(f);
  for (const TextLine& l : lines) {
    QString s = vcl::ToQString(l.text);
    int w = fm.horizontalAdvance(s);
    int x = rect.Left;
    // Alignment is per line, so each wrapped line is centred or right-aligned on its own width.
    if (format & DT_RIGHT)
      x = rect.Right - w;
    else if (format & DT_CENTER)
      x = rect.Left + (rect.Width() - w) / 2;
    if (brush_->GetStyle() == bsSolid) op.p->fillRect(QRect(x, y, w, lineHeight), RgbOf(brush_->GetColor()));
    op.p->setPen(ink);
    op.p->drawText(QPoint(x, y + fm.ascent()), s);
    // Each marked character gets a one-pixel underline one pixel below the baseline, as wide as
    // that character's advance.
    for (std::size_t i = 0; i < l.marks.size(); ++i) {
      if (l.marks[i] != '1') continue;
      int x0 = x + fm.horizontalAdvance(s.left(static_cast<qsizetype>(i)));
      int cw = fm.horizontalAdvance(s.at(static_cast<qsizetype>(i)));
      op.p->fillRect(QRect(x0, y + fm.ascent() + 1, cw, 1), ink);
    }
    y += lineHeight;
  }
  return height;
}

int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }

// The height of a line does not depend on its text.
int TCanvas::TextHeight(const std::string& text) const {
  const QFontMetrics& fm = QtFont().metrics;
  return fm.ascent() + fm.descent();
}

// Width is the advance of the whole string, and height is ascent plus descent, the same line
// height DrawText uses.
TSize TCanvas::TextExtent(const std::string& text) const {
  const QFontMetrics& fm = QtFont().metrics;
  return TSize{fm.horizontalAdvance(vcl::ToQString(text)), fm.ascent() + fm.descent()};
}

// Null or empty graphics are skipped. Otherwise the graphic is drawn at its own size with its
// top-left at x,y.
void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  if (!graphic || graphic->GetEmpty()) return;
  graphic->Draw(this, Bounds(x, y, graphic->GetWidth(), graphic->GetHeight()));
}

// Scales the graphic to fill r.
void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic) {
  if (!graphic || graphic->GetEmpty()) return;
  graphic->Draw(this, r);
}

void TCanvas::DrawImage(const TRect& dest, const QImage& image) {
  Op op(this);
  if (op.p) op.p->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), image);
}

// Paints the widget and its children through the current painter, with the widget's top-left at
// x,y.
void TCanvas::RenderWidget(QWidget* widget, int x, int y) {
  Op op(this);
  if (op.p) widget->render(op.p, QPoint(x, y), QRegion(), QWidget::DrawChildren);
}

// While a painter is active, only its device is read, and only if that device is a QImage; logical
// coordinates are mapped through the painter's transform. Otherwise the attached image is read
// directly. Returns -1 when there is no readable image or the point lies outside it; alpha is
// dropped.
TColor TCanvas::GetPixel(int x, int y) const {
  const QImage* img = image_;
  QPoint pt(x, y);
  if (painter_) {
    img = dynamic_cast<const QImage*>(painter_->device());
    pt = painter_->deviceTransform().map(pt);
  }
  if (!img || !img->valid(pt)) return static_cast<TColor>(-1);
  QRgb c = img->pixel(pt);
  return static_cast<TColor>(RGB(qRed(c), qGreen(c), qBlue(c)));
}

// Writes one pixel in copy mode; the pen mode does not apply.
void TCanvas::SetPixel(int x, int y, TColor color) {
  Op op(this);
  if (op.p) op.p->fillRect(QRect(x, y, 1, 1), RgbOf(color));
}

// With a painter, returns its clip bounds, or its window when there is no clip. Otherwise it
// returns the whole attached image, and with neither an empty rectangle at the origin. Right and
// Bottom come out exclusive.
TRect TCanvas::GetClipRect() const {
  QRect r;
  if (painter_) {
    r = painter_->hasClipping() ? painter_->clipBoundingRect().toAlignedRect()
                                : painter_->window();
  } else if (image_) {
    r = image_->rect();
  }
  return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// --- Frame3D ---------------------------------------------------------------------------------------

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  // Each pass paints the top and left edges in TopColor, stopping one pixel short so the
  // bottom-right corners go to BottomColor, then shrinks Rect by one on every side. Rect is in-out
  // and ends as the area inside the frame, e.g. 0,0,10,10 with Width 2 becomes 2,2,8,8.
  TBrush* brush = Canvas->GetBrush();
  TColor oldColor = brush->GetColor();
  TBrushStyle oldStyle = brush->GetStyle();
  // Passes stop early once the rectangle has no area left.
  for (int i = 0; i < Width && Rect.Width() > 0 && Rect.Height() > 0; ++i) {
    const TRect& r = Rect;
    brush->SetColor(TopColor);
    Canvas->FillRect(TRect{r.Left, r.Top, r.Right - 1, r.Top + 1});
    Canvas->FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    brush->SetColor(BottomColor);
    Canvas->FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom});
    Canvas->FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom});
    Rect = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  brush->SetColor(oldColor);
  // SetColor turns a clear brush solid, which FillRect needs in order to draw, so the original
  // style is restored as well as the colour.
  brush->SetStyle(oldStyle);
}

// --- graphics ----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TGraphic) {}

void TGraphic::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

// The default draws Image() scaled into rect; a graphic without an image draws nothing.
void TGraphic::Draw(TCanvas* canvas, const TRect& rect) const {
  if (const QImage* img = Image()) canvas->DrawImage(rect, *img);
}

// Throws EFilerError when the file cannot be opened; otherwise returns the file's whole contents.
static std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw EFilerError("Cannot open file \"" + fileName + "\"");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void TGraphic::LoadFromFile(const std::string& fileName) { LoadFromBytes(ReadFileBytes(fileName)); }

// Streams the graphic under the name Data through ReadData and WriteData, passing !GetEmpty() as
// the flag for whether there is data to write.
void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinary(
      "Data", [this](const std::vector<std::uint8_t>& data) { ReadData(data); },
      [this] { return WriteData(); }, !GetEmpty());
}

// Throws EFilerError when the file cannot be created.
void TGraphic::SaveToFile(const std::string& fileName) const {
  std::vector<std::uint8_t> bytes = SaveToBytes();
  std::ofstream out(fileName, std::ios::binary);
  if (!out) throw EFilerError("Cannot create file \"" + fileName + "\"");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

VCL_IMPLEMENT_CLASS(TBitmap) {}

// Starts with a null image, so Image() returns nullptr until a size or data is set.
TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() = default;

// A null source empties the bitmap. Any TGraphic is deep-copied through its Image(), so a
// non-bitmap graphic becomes a bitmap of its pixels. SetTransparent may notify on its own, and
// then Changed notifies again.
void TBitmap::Assign(const TPersistent* source) {
  if (!source) {
    SetSize(0, 0);
    return;
  }
  if (auto* g = dynamic_cast<const TGraphic*>(source)) {
    const QImage* img = g->Image();
    *image_ = img ? img->copy() : QImage();
    if (canvas_) canvas_->AttachImage(image_.get());
    SetTransparent(g->GetTransparent());
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

int TBitmap::GetWidth() const { return image_->width(); }
int TBitmap::GetHeight() const { return image_->height(); }

// Negative sizes clamp to 0, and a zero dimension leaves a null image. Old pixels are kept at the
// top-left and new area is painted white. The pixel format is kept, or RGB32 for a first image.
void TBitmap::SetSize(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == image_->width() && h == image_->height()) return;
  QImage next;
  if (w > 0 && h > 0) {
    QImage::Format fmt = image_->isNull() ? QImage::Format_RGB32 : image_->format();
    next = QImage(w, h, fmt);
    next.fill(Qt::white);
    if (!image_->isNull()) {
      QPainter p(&next);
      // Source mode copies the old pixels, alpha included, instead of blending them over the
      // white.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, *image_);
    }
  }
  *image_ = next;
  if (canvas_) canvas_->AttachImage(image_.get());
  Changed();
}

// Created on first use and owned by the bitmap; it draws straight into image_.
TCanvas* TBitmap::GetCanvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->AttachImage(image_.get());
  }
  return canvas_.get();
}

// An explicit colour wins. clDefault means the bottom-left pixel is used, and a null image returns
// clDefault.
TColor TBitmap::GetTransparentColor() const {
  if (transparentColor_ != clDefault) return transparentColor_;
  if (image_->isNull()) return clDefault;
  QRgb c = image_->pixel(0, image_->height() - 1);
  return static_cast<TColor>(RGB(qRed(c), qGreen(c), qBlue(c)));
}

// Notifies even when the colour is unchanged.
void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  Changed();
}

// Transparent bitmaps are drawn through MaskedImage with the transparent colour.
void TBitmap::Draw(TCanvas* canvas, const TRect& rect) const {
  if (image_->isNull()) return;
  if (!GetTransparent()) {
    canvas->DrawImage(rect, *image_);
    return;
  }
  canvas->DrawImage(rect, vcl::MaskedImage(*image_, GetTransparentColor()));
}

// Qt detects the format from the data. On failure EInvalidGraphic is thrown before the current
// image is touched. Loaded images are normalised to ARGB32 when they carry alpha, else RGB32.
void TBitmap::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
  vcl::EnsureApplication();
  QImage img;
  if (!img.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
    throw EInvalidGraphic("Bitmap image is not valid");
  *image_ = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                  : img.convertToFormat(QImage::Format_RGB32);
  if (canvas_) canvas_->AttachImage(image_.get());
  Changed();
}

// Always encodes as BMP; a null image yields an empty vector.
std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  QByteArray data;
  QBuffer buf(&data);
  buf.open(QIODevice::WriteOnly);
  if (!image_->isNull()) image_->save(&buf, "BMP");
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Accepts the streamed form from WriteData, a 4-byte little-endian length followed by the BMP
// bytes, and also bare image data. The prefix is recognised only when it equals the number of
// bytes after it. Example: 1000 image bytes carry the prefix E8 03 00 00, 1004 bytes in all.
void TBitmap::ReadData(const std::vector<std::uint8_t>& data) {
  if (data.size() >= 4) {
    std::uint32_t size = data[0] | (data[1] << 8) | (data[2] << 16) |
                         (static_cast<std::uint32_t>(data[3]) << 24);
    if (size == data.size() - 4) {
      LoadFromBytes(std::vector<std::uint8_t>(data.begin() + 4, data.end()));
      return;
    }
  }
  LoadFromBytes(data);
}

// Prefixes the BMP bytes with their count, low byte first, matching ReadData.
std::vector<std::uint8_t> TBitmap::WriteData() const {
  std::vector<std::uint8_t> bmp = SaveToBytes();
  auto n = static_cast<std::uint32_t>(bmp.size());
  std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                   static_cast<std::uint8_t>(n >> 16),
                                   static_cast<std::uint8_t>(n >> 24)};
  out.insert(out.end(), bmp.begin(), bmp.end());
  return out;
}

// Returns nullptr for a null image, which TGraphic::Draw and TBitmap::Assign treat as having no
// picture.
const QImage* TBitmap::Image() const { return image_->isNull() ? nullptr : image_.get(); }

// Gives direct access to the pixels; changes made through it do not fire OnChange.
QImage* TBitmap::MutableImage() { return image_.get(); }

namespace {

// One registry entry: the class name, the file extension without its dot, and a factory that makes
// a new instance.
struct GraphicClass {
  std::string name;
  std::string extension;
  TGraphicFactory factory;
};

// Seeded with TBitmap for .bmp. As a function-local static it exists before any registration call.
std::vector<GraphicClass>& GraphicClasses() {
  static std::vector<GraphicClass> list = {
      {"TBitmap", "bmp", [] { return static_cast<TGraphic*>(new TBitmap); }}};
  return list;
}

// The layer's other graphic classes register themselves (Registry.cpp) before the first lookup.
const std::vector<GraphicClass>& KnownGraphicClasses() {
  // The flag is set before the call, so a lookup made during RegisterStandardGraphics does not
  // start it again.
  static bool standard = false;
  if (!standard) {
    standard = true;
    vcl::detail::RegisterStandardGraphics();
  }
  return GraphicClasses();
}

const GraphicClass* GraphicByName(std::string_view name) {
  for (const auto& g : KnownGraphicClasses())
    if (vcl::SameIdent(g.name, name)) return &g;
  return nullptr;
}

// The extension is compared without its dot, and the first class registered for it wins.
const GraphicClass* GraphicByExtension(std::string_view ext) {
  for (const auto& g : KnownGraphicClasses())
    if (vcl::SameIdent(g.extension, ext)) return &g;
  return nullptr;
}

}  // namespace

// Re-registering a name updates its extension and factory in place, so each name appears once; new
// names are appended. Registering does not trigger RegisterStandardGraphics.
void RegisterGraphicClass(const std::string& className, const std::string& extension,
                          TGraphicFactory factory) {
  auto& list = GraphicClasses();
  for (auto& g : list)
    if (vcl::SameIdent(g.name, className)) {
      g.extension = extension;
      g.factory = std::move(factory);
      return;
    }
  list.push_back(GraphicClass{className, extension, std::move(factory)});
}

VCL_IMPLEMENT_CLASS(TPicture) {}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// A null source clears the picture. A TPicture or TGraphic source is deep-copied through
// SetGraphic, so the picture never shares a graphic with its source.
void TPicture::Assign(const TPersistent* source) {
  if (!source) {
    graphic_.reset();
    Changed();
    return;
  }
  if (auto* p = dynamic_cast<const TPicture*>(source)) {
    SetGraphic(p->graphic_.get());
    return;
  }
  if (auto* g = dynamic_cast<const TGraphic*>(source)) {
    SetGraphic(g);
    return;
  }
  TPersistent::Assign(source);
}

// Makes a new object of the graphic's registered class, found by ClassName, or a TBitmap when the
// class is unknown, then copies into it. The caller keeps its own graphic.
void TPicture::SetGraphic(const TGraphic* graphic) {
  if (!graphic) {
    graphic_.reset();
    Changed();
    return;
  }
  const GraphicClass* cls = GraphicByName(graphic->ClassName());
  std::unique_ptr<TGraphic> copy(cls ? cls->factory() : new TBitmap);
  copy->Assign(graphic);
  SetGraphicOwned(std::move(copy));
}

// Takes ownership and points the graphic's OnChange at this picture, replacing any handler it had,
// so edits to the graphic reach the picture's listeners. The previous graphic is destroyed here.
void TPicture::SetGraphicOwned(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

// A non-bitmap graphic is discarded and replaced by an empty bitmap, which fires Changed.
TBitmap* TPicture::GetBitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
  SetGraphicOwned(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

int TPicture::GetWidth() const { return graphic_ ? graphic_->GetWidth() : 0; }
int TPicture::GetHeight() const { return graphic_ ? graphic_->GetHeight() : 0; }

// Only '/' counts as a directory separator. No dot, or a dot before the last slash, gives an empty
// extension, while "a.tar.gz" gives "gz".
static std::string ExtensionOf(const std::string& fileName) {
  auto dot = fileName.find_last_of('.');
  auto slash = fileName.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return fileName.substr(dot + 1);
}

// The class is chosen by extension alone. An unknown extension throws before anything changes, and
// a load failure throws before the new graphic replaces the current one.
void TPicture::LoadFromFile(const std::string& fileName) {
  const GraphicClass* cls = GraphicByExtension(ExtensionOf(fileName));
  if (!cls) throw EInvalidGraphic("Unknown picture file extension (." + ExtensionOf(fileName) + ")");
  std::unique_ptr<TGraphic> g(cls->factory());
  g->LoadFromFile(fileName);
  SetGraphicOwned(std::move(g));
}

// Without a graphic nothing is written and no file is created.
void TPicture::SaveToFile(const std::string& fileName) const {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::DefineProperties(TFiler& filer) {
  // Data layout: one byte with the class name's length, the name, then that class's own WriteData
  // bytes.
  filer.DefineBinary(
      "Data",
      [this](const std::vector<std::uint8_t>& data) {
        if (data.empty()) {
          graphic_.reset();
          Changed();
          return;
        }
        // Empty data clears the picture. A name length running past the end throws EReadError, and
        // an unregistered name throws EClassNotFound.
        std::size_t len = data[0];
        if (1 + len > data.size()) throw EReadError("Invalid picture data");
        std::string name(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(len));
        const GraphicClass* cls = GraphicByName(name);
        if (!cls) throw EClassNotFound("Class " + name + " not found");
        std::unique_ptr<TGraphic> g(cls->factory());
        g->ReadData(std::vector<std::uint8_t>(data.begin() + 1 + static_cast<std::ptrdiff_t>(len),
                                              data.end()));
        SetGraphicOwned(std::move(g));
      },
      [this] {
        std::vector<std::uint8_t> out;
        std::string name = graphic_->ClassName();
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        std::vector<std::uint8_t> data = graphic_->WriteData();
        out.insert(out.end(), data.begin(), data.end());
        return out;
      },
      graphic_ && !graphic_->GetEmpty());
}
