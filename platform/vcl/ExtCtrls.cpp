/*
 * Implements TTimer on top of a Qt timer, plus the painted controls TCustomPanel, TPanel, TShape
 * and TImage. Each VCL_IMPLEMENT_CLASS block registers a class's streamed properties with their
 * accessors and default values. Setters store the new value and then either restart the timer
 * through UpdateTimer, or repaint through Invalidate, or route through TImage::PictureChanged. The
 * panel's client area is the control minus the bevel insets and a frame band. The client rectangle
 * for aligned children is shrunk again by BorderWidth and the bevels. WidgetEvent paints that
 * frame outside the client area after the base class has handled the paint.
 */
#include "platform/vcl/ExtCtrls.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/vcl/QtSupport.h"

VCL_IMPLEMENT_CLASS(TTimer) {
  // The defaults registered here match the member initialisers in the header (enabled, 1000 ms).
  p.Published("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled).Default(true);
  p.Published("Interval", &TTimer::GetInterval, &TTimer::SetInterval).Default(1000);
  p.Published("OnTimer", &TTimer::GetOnTimer, &TTimer::SetOnTimer);
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  // The application is ensured before the QTimer is made, so the Qt timer has an application to
  // run in.
  vcl::EnsureApplication();
  timer_ = std::make_unique<QTimer>();
  // A precise timer keeps to the millisecond Interval rather than letting Qt coarsen it.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    // A timeout that arrives while the component is being destroyed is dropped. Otherwise the call
    // to Timer goes through vcl::Dispatch instead of being made inside the Qt slot.
    if (IsDestroying()) return;
    vcl::Dispatch([this] { Timer(); });
  });
}

// Stopping first means no timeout can fire during teardown; the unique_ptr then deletes the
// QTimer.
TTimer::~TTimer() { timer_->stop(); }

void TTimer::SetEnabled(bool v) {
  // Returning on an equal value matters because UpdateTimer restarts the countdown. Re-setting
  // Enabled to true would otherwise push the next tick a full interval away.
  if (enabled_ == v) return;
  enabled_ = v;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal v) {
  // Same reason as SetEnabled: an unchanged Interval must not restart the running countdown.
  if (interval_ == v) return;
  interval_ = v;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  // There is no equality check here, so assigning a handler always restarts the countdown from the
  // full interval.
  onTimer_ = std::move(handler);
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // Stop, then start again only when all three conditions hold. For example, Interval 0 or an
  // empty handler leaves the timer stopped even while Enabled is true.
  timer_->stop();
  if (enabled_ && interval_ > 0 && onTimer_) timer_->start(static_cast<int>(interval_));
}

void TTimer::Timer() {
  // Timer is virtual, so a subclass can react to ticks without assigning OnTimer. The handler
  // still has to be set for the QTimer to run at all.
  if (onTimer_) onTimer_(this);
}

// --- TCustomPanel ----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCustomPanel) {
  p.Declare("Alignment", &TCustomPanel::GetAlignment, &TCustomPanel::SetAlignment).Default(taCenter);
  p.Declare("BorderStyle", &TCustomPanel::GetBorderStyle, &TCustomPanel::SetBorderStyle)
      .Default(bsNone);
  p.Declare("FullRepaint", &TCustomPanel::GetFullRepaint, &TCustomPanel::SetFullRepaint)
      .Default(true);
  // Redeclared defaults must agree with what the constructor sets, or streaming would treat the
  // constructed values as changes.
  p.Redeclare("BevelInner").Default(bvNone);
  p.Redeclare("BevelOuter").Default(bvRaised);
  p.Redeclare("Color").Default(clBtnFace);
  p.Redeclare("ParentColor").Default(false);
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // csAcceptsControls lets the panel host children; csOpaque marks that Paint covers the whole
  // client area.
  SetControlStyle(GetControlStyle() << csAcceptsControls << csOpaque);
  SetBevelInner(bvNone);
  SetBevelOuter(bvRaised);
  SetColor(clBtnFace);
  // The panel keeps its position and starts at 185 by 41 pixels.
  SetBounds(GetLeft(), GetTop(), 185, 41);
}

int TCustomPanel::FrameWidth() const {
  // The frame width is 0 unless BorderStyle is bsSingle. With bsSingle, WindowFrameWidth gives 2
  // with Ctl3D and 1 without.
  return borderStyle_ == bsSingle ? WindowFrameWidth(GetCtl3D()) : 0;
}

// The border band lies inside the client area, between the bevels; the frame lies inside the
// BevelKind ring.
int TCustomPanel::GetClientWidth() const {
  TRect b = BevelInsets();
  // Each side loses its bevel inset and the frame loses two widths; the result is clamped at 0.
  // For example, width 185, insets of 1 on both sides and a Ctl3D frame of 2 give 185 - 1 - 1 - 4
  // = 179.
  return std::max(0, GetWidth() - b.Left - b.Right - 2 * FrameWidth());
}

int TCustomPanel::GetClientHeight() const {
  TRect b = BevelInsets();
  return std::max(0, GetHeight() - b.Top - b.Bottom - 2 * FrameWidth());
}

TPoint TCustomPanel::ClientOffset() const {
  TRect b = BevelInsets();
  // The client origin in control coordinates sits past the left/top inset and one frame width.
  return {b.Left + FrameWidth(), b.Top + FrameWidth()};
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
  TCustomControl::AdjustClientRect(rect);
  int inset = GetBorderWidth();
  // Each bevel that is drawn costs BevelWidth. For example, BorderWidth 0, a raised outer bevel,
  // no inner bevel and BevelWidth 1 turn (0,0,185,41) into (1,1,184,40).
  if (GetBevelOuter() != bvNone) inset += GetBevelWidth();
  if (GetBevelInner() != bvNone) inset += GetBevelWidth();
  rect = TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
  // The clamps keep the rectangle from inverting when the insets exceed the available size, so
  // children get an empty area rather than a negative one.
  if (rect.Right < rect.Left) rect.Right = rect.Left;
  if (rect.Bottom < rect.Top) rect.Bottom = rect.Top;
}

void TCustomPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsSingle is stored as bsNone, so only two states exist.
  if (v != bsSingle) v = bsNone;
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  // The window is recreated because CreateParams derives the border style bits from borderStyle_.
  // ClientAreaChanged follows because the frame width changes the client size.
  RecreateWnd();
  ClientAreaChanged();
}

void TCustomPanel::Ctl3DChanged() {
  TCustomControl::Ctl3DChanged();
  // Ctl3D only changes the client size when a frame is present, since FrameWidth depends on it
  // only for bsSingle.
  if (borderStyle_ == bsSingle) ClientAreaChanged();
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (borderStyle_ == bsSingle) {
    // A Ctl3D frame uses the sunken client edge; otherwise a plain border is used.
    if (GetCtl3D())
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
      Params.Style |= WS_BORDER;
  }
}

void TCustomPanel::TextChanged() {
  TCustomControl::TextChanged();
  // The caption is drawn in Paint, so any text change needs a repaint.
  Invalidate();
}

void TCustomPanel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect r = GetClientRect();
  // The layers are drawn from outside in: outer bevel, a BorderWidth band in Color, inner bevel,
  // then the face fill.
  DrawBevelCut(canvas, r, GetBevelOuter(), GetBevelWidth());
  Frame3D(canvas, r, GetColor(), GetColor(), GetBorderWidth());
  DrawBevelCut(canvas, r, GetBevelInner(), GetBevelWidth());
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(r);
  std::string caption = StripHotkey(GetCaption());
  // A caption that is empty after StripHotkey leaves only the face painted.
  if (caption.empty()) return;
  canvas->SetFont(GetFont());
  // A clear brush keeps TextRect from painting a background box over the face.
  canvas->GetBrush()->SetStyle(bsClear);
  TSize size = canvas->TextExtent(caption);
  // Centring is the default and the two justifications override it. For example, r.Left 1, a width
  // of 183 and text 50 wide give x = 1 + 66 = 67; integer division drops the odd pixel.
  int x = r.Left + (r.Width() - size.cx) / 2;
  if (alignment_ == taLeftJustify) x = r.Left;
  if (alignment_ == taRightJustify) x = r.Right - size.cx;
  int y = r.Top + (r.Height() - size.cy) / 2;
  // TextRect clips to r, so a caption wider than the face is cut rather than drawn over the
  // bevels.
  canvas->TextRect(r, x, y, caption);
}

bool TCustomPanel::WidgetEvent(QEvent* event) {
  // The base class handles the event first, so the frame is painted on top. Its return value is
  // passed through unchanged.
  bool eaten = TCustomControl::WidgetEvent(event);
  int frame = FrameWidth();
  // Only paint events on a framed panel need extra work.
  if (event->type() != QEvent::Paint || frame == 0) return eaten;
  // The window frame around the client area.
  QPainter painter(Widget());
  TCanvas* canvas = PaintCanvas();
  canvas->BeginPaint(&painter);
  TRect b = BevelInsets();
  // The frame rectangle is in widget coordinates: the whole control minus the bevel insets, which
  // places it just outside the client area.
  TRect r = Rect(b.Left, b.Top, GetWidth() - b.Right, GetHeight() - b.Bottom);
  DrawWindowFrame(canvas, r, GetCtl3D());
  canvas->EndPaint();
  return eaten;
}

VCL_IMPLEMENT_CLASS(TPanel) {
  // TPanel adds no behaviour; it only publishes properties declared by TCustomPanel and its
  // ancestors.
  p.Publish("Align");
  p.Publish("Alignment");
  p.Publish("Anchors");
  p.Publish("BevelInner");
  p.Publish("BevelOuter");
  p.Publish("BevelWidth");
  p.Publish("BiDiMode");
  p.Publish("BorderWidth");
  p.Publish("BorderStyle");
  p.Publish("Caption");
  p.Publish("Color");
  p.Publish("Constraints");
  p.Publish("Ctl3D");
  p.Publish("Cursor");
  p.Publish("Enabled");
  p.Publish("FullRepaint");
  p.Publish("Font");
  p.Publish("ParentColor");
  p.Publish("ParentCtl3D");
  p.Publish("ParentFont");
  p.Publish("ParentShowHint");
  p.Publish("ShowHint");
  p.Publish("TabOrder");
  p.Publish("TabStop");
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnEnter");
  p.Publish("OnExit");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
  p.Publish("OnResize");
}

// --- TShape ----------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TShape) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Published("Brush", &TShape::GetBrush, &TShape::SetBrush);
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("ParentShowHint");
  p.Published("Pen", &TShape::GetPen, &TShape::SetPen);
  p.Published("Shape", &TShape::GetShape, &TShape::SetShape).Default(stRectangle);
  p.Publish("ShowHint");
  p.Publish("Visible");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  // Any change to the pen or brush repaints the shape. The lambdas capture this, so pen_ and
  // brush_ must not outlive the shape.
  pen_->OnChange = [this](TObject*) { Invalidate(); };
  brush_->OnChange = [this](TObject*) { Invalidate(); };
  // The shape starts at 65 by 65 pixels.
  SetBounds(GetLeft(), GetTop(), 65, 65);
}

TShape::~TShape() { BeginDestroy(); }

void TShape::SetShape(TShapeType v) {
  if (shape_ == v) return;
  shape_ = v;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* canvas = GetCanvas();
  canvas->SetPen(pen_.get());
  canvas->SetBrush(brush_.get());
  // The canvas draws the pen inside the shape, so the shape spans the whole control, as a pen
  // centred on an outline inset by half its width does.
  int x = 0, y = 0, w = GetWidth(), h = GetHeight();
  // The square kinds use the shorter side and centre it. For example, w 100 and h 60 give s 60, x
  // 20, y 0.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    int s = std::min(w, h);
    x = (w - s) / 2;
    y = (h - s) / 2;
    w = h = s;
  }
  // The inset is the pen width beyond one pixel, and never negative: a pen of width 0 or 1 gives
  // 0, and width 3 gives 2.
  int inset = std::max(1, pen_->GetWidth()) - 1;
  switch (shape_) {
    case stRectangle:
    case stSquare:
      canvas->Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare: {
      // The corner is a quarter of the smaller inset side. For example, a 60 by 60 round square
      // with a pen of width 3 gets corner (60 - 2) / 4 = 14.
      int corner = std::min(w - inset, h - inset) / 4;
      canvas->RoundRect(x, y, x + w, y + h, corner, corner);
      break;
    }
    case stEllipse:
    case stCircle:
      canvas->Ellipse(x, y, x + w, y + h);
      break;
  }
}

// --- TImage ----------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TImage) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Published("AutoSize", &TImage::GetAutoSize, &TImage::SetAutoSize).Default(false);
  p.Published("Center", &TImage::GetCenter, &TImage::SetCenter).Default(false);
  p.Publish("Constraints");
  p.Publish("Enabled");
  p.Publish("ParentShowHint");
  p.Published("Picture", &TImage::GetPicture, &TImage::SetPicture);
  p.Published("Proportional", &TImage::GetProportional, &TImage::SetProportional).Default(false);
  p.Publish("ShowHint");
  p.Published("Stretch", &TImage::GetStretch, &TImage::SetStretch).Default(false);
  p.Published("Transparent", &TImage::GetTransparent, &TImage::SetTransparent).Default(false);
  p.Publish("Visible");
  p.Publish("OnClick");
  p.Publish("OnDblClick");
  p.Publish("OnMouseDown");
  p.Publish("OnMouseMove");
  p.Publish("OnMouseUp");
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
  // Every change to the picture, including a graphic's transparency change, comes back through
  // PictureChanged.
  picture_->OnChange = [this](TObject*) { PictureChanged(); };
  // The image starts at 105 by 105 pixels.
  SetBounds(GetLeft(), GetTop(), 105, 105);
}

TImage::~TImage() { BeginDestroy(); }

void TImage::SetAutoSize(bool v) {
  autoSize_ = v;
  // Turning AutoSize on resizes at once; turning it off keeps the current size.
  if (v) PictureChanged();
}

void TImage::SetCenter(bool v) {
  center_ = v;
  Invalidate();
}

void TImage::SetProportional(bool v) {
  proportional_ = v;
  Invalidate();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}

void TImage::SetTransparent(bool v) {
  transparent_ = v;
  // Transparency is pushed into the graphic by PictureChanged rather than applied when drawing.
  PictureChanged();
}

void TImage::PictureChanged() {
  TGraphic* g = picture_->GetGraphic();
  // When the graphic's transparency differs, this call only updates the graphic and returns. The
  // graphic's change re-enters PictureChanged, and there the flags match, so resizing and
  // repainting happen once, on that second pass.
  if (g && g->GetTransparent() != transparent_) {
    g->SetTransparent(transparent_);  // raises the picture's OnChange again
    return;
  }
  // A picture with no width or height leaves the control size alone.
  if (autoSize_ && picture_->GetWidth() > 0 && picture_->GetHeight() > 0)
    SetBounds(GetLeft(), GetTop(), picture_->GetWidth(), picture_->GetHeight());
  Invalidate();
}

TRect TImage::DestRect() const {
  int w = picture_->GetWidth(), h = picture_->GetHeight();
  int cw = GetClientWidth(), ch = GetClientHeight();
  // Scaling happens with Stretch, or with Proportional when the picture exceeds the client area on
  // either side. Otherwise the picture keeps its natural size.
  if (w > 0 && h > 0 && (stretch_ || (proportional_ && (w > cw || h > ch)))) {
    if (proportional_) {
      // The largest size of the picture's proportions that fits.
      if (static_cast<long long>(cw) * h <= static_cast<long long>(ch) * w) {
        h = MulDiv(h, cw, w);
        w = cw;
      } else {
        w = MulDiv(w, ch, h);
        h = ch;
      }
    } else {
      // Stretch without Proportional fills the client area exactly, whatever the picture's
      // proportions.
      w = cw;
      h = ch;
    }
  }
  // Centre offsets may be negative when an unscaled picture is larger than the client area.
  // Continuing the 100 by 50 example with Center, y is (100 - 50) / 2 = 25.
  int x = center_ ? (cw - w) / 2 : 0;
  int y = center_ ? (ch - h) / 2 : 0;
  return Bounds(x, y, w, h);
}

void TImage::Paint() {
  TGraphic* g = picture_->GetGraphic();
  // An absent or empty graphic draws nothing. Otherwise StretchDraw handles both scaled and
  // natural-size placement through DestRect.
  if (g && !g->GetEmpty()) GetCanvas()->StretchDraw(DestRect(), g);
}
