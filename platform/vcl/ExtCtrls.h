#pragma once
// TTimer, and the painted controls of the unit: TCustomPanel / TPanel, TShape and TImage.
//
// TTimer: raises OnTimer every Interval milliseconds while Enabled, Interval > 0 and a handler is
// assigned; it keeps firing inside modal loops. An exception from the handler goes to the
// application's exception box and the timer goes on.
//
// TCustomPanel: a container painted through its Canvas by the virtual Paint (client coordinates):
// the outer bevel at the edge of the client area, a band of BorderWidth pixels in Color, the inner
// bevel, the face in Color and the caption (vertically centred, placed by Alignment). BorderStyle
// bsSingle adds a window frame around the client area (2 pixels sunken with Ctl3D, else 1 pixel
// in clWindowFrame). Aligned children fill the area inside the bevels and the border band; mouse
// positions (MouseDown/MouseUp/MouseMove) are in client coordinates.
//
// Frame3D, the unit's drawing routine in the framework, is declared in Graphics.h.
#include <memory>

#include "platform/vcl/Controls.h"

class QTimer;

class TTimer : public TComponent {
  VCL_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  Cardinal GetInterval() const { return interval_; }
  void SetInterval(Cardinal v);
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& GetOnTimer() const { return onTimer_; }

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool enabled_ = true;
  Cardinal interval_ = 1000;
  TNotifyEvent onTimer_;
  std::unique_ptr<QTimer> timer_;
};

// --- panels --------------------------------------------------------------------------------------

using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
  VCL_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);  // bsNone or bsSingle
  bool GetFullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool v) { fullRepaint_ = v; }

  int GetClientWidth() const override;
  int GetClientHeight() const override;
  TPoint ClientOffset() const override;

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& rect) const override;
  void Ctl3DChanged() override;
  void CreateParams(TCreateParams& Params) override;
  void TextChanged() override;
  bool WidgetEvent(QEvent* event) override;
  // The width of the BorderStyle frame around the client area.
  int FrameWidth() const;

 private:
  TAlignment alignment_ = taCenter;
  TBorderStyle borderStyle_ = bsNone;
  bool fullRepaint_ = true;
};

class TPanel : public TCustomPanel {
  VCL_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

// --- shapes --------------------------------------------------------------------------------------

VCL_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle)

// A windowless shape drawn with Pen and Brush over the whole control (square kinds centred on
// the shorter side), following the canvas's coverage rules.
class TShape : public TGraphicControl {
  VCL_CLASS(TShape, TGraphicControl)
 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;

  TShapeType GetShape() const { return shape_; }
  void SetShape(TShapeType v);
  TPen* GetPen() const { return pen_.get(); }
  void SetPen(const TPen* v) { pen_->Assign(v); }
  TBrush* GetBrush() const { return brush_.get(); }
  void SetBrush(const TBrush* v) { brush_->Assign(v); }

 protected:
  void Paint() override;

 private:
  TShapeType shape_ = stRectangle;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
};

// --- images --------------------------------------------------------------------------------------

// A windowless control showing its Picture (stored with the form): at the top-left, centred
// (Center), stretched to the control (Stretch), scaled to fit keeping its proportions
// (Proportional: larger pictures are shrunk; with Stretch smaller ones grow too). Transparent
// draws a bitmap without its transparent colour (pictures with alpha always blend). AutoSize
// gives the control the picture's size whenever the picture changes.
class TImage : public TGraphicControl {
  VCL_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TPicture* GetPicture() const { return picture_.get(); }
  void SetPicture(const TPicture* v) { picture_->Assign(v); }
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool GetCenter() const { return center_; }
  void SetCenter(bool v);
  bool GetProportional() const { return proportional_; }
  void SetProportional(bool v);
  bool GetStretch() const { return stretch_; }
  void SetStretch(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  // Where the picture is drawn, in client coordinates.
  TRect DestRect() const;

 protected:
  void Paint() override;
  virtual void PictureChanged();

 private:
  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
};
