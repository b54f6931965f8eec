#pragma once
// Buttons with glyphs: TBitBtn (a push button drawing a glyph and its caption) and TSpeedButton
// (a windowless tool button that can stay down, alone or in a group).
//
// Both place the glyph and the caption the same way: Layout puts the glyph left of, right of,
// above or below the caption; Margin is the distance from the control's edge to the glyph (-1:
// glyph and caption centred together); Spacing is the distance between glyph and caption (-1:
// the caption centred in the room left beside the glyph, or with Margin -1 too, equal room at both
// edges and between). Glyph is a bitmap holding NumGlyphs images side by side: up, disabled,
// clicked, down (a missing one falls back to the first; a missing disabled one is greyed). The
// colour of its bottom-left pixel is transparent unless the bitmap carries alpha.
//
// Descendants that draw another picture (the PNG buttons) override GlyphSize and DrawGlyph.
#include <memory>
#include <string>

#include "platform/vcl/StdCtrls.h"

VCL_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
VCL_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive)
VCL_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
         bkIgnore, bkAll)
using TNumGlyphs = int;

namespace vcl::detail {
class ButtonGlyph;
}

// A push button with a glyph. Kind gives a standard button: its caption, glyph (drawn while Glyph
// is empty) and ModalResult; bkOK and bkYes are Default buttons, bkCancel and bkNo Cancel buttons;
// a bkClose button closes its form after OnClick. A form file stores Caption, ModalResult, Default
// and Cancel only where they differ from what Kind gives.
class TBitBtn : public TButton {
  VCL_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  TBitmap* GetGlyph() const;
  void SetGlyph(const TBitmap* v);
  TBitBtnKind GetKind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  TButtonLayout GetLayout() const;
  void SetLayout(TButtonLayout v);
  int GetMargin() const;
  void SetMargin(int v);  // -1 or more
  int GetSpacing() const;
  void SetSpacing(int v);  // -1 or more
  TNumGlyphs GetNumGlyphs() const;
  void SetNumGlyphs(TNumGlyphs v);  // 1 to 4

  void Click() override;

 protected:
  // The size of one glyph image (0 x 0: no glyph), and drawing it for a state.
  virtual TSize GlyphSize() const;
  virtual void DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const;
  bool WidgetEvent(QEvent* event) override;
  void Loaded() override;

 private:
  // Kind-dependent properties: stored where they differ from the kind; while a form file is read,
  // those it sets win over the kind's.
  void SetCaptionProp(const std::string& v);
  void SetModalResultProp(TModalResult v);
  void SetDefaultProp(bool v);
  void SetCancelProp(bool v);
  bool IsCustomCaption() const;
  bool IsCustomModalResult() const;
  bool IsCustomDefault() const;
  bool IsCustomCancel() const;
  void ApplyKind(bool onlyUnread);
  void PaintButton();

  std::unique_ptr<vcl::detail::ButtonGlyph> glyph_;
  TBitBtnKind kind_ = bkCustom;
  struct {
    bool caption = false, modalResult = false, isDefault = false, cancel = false;
  } read_;
};

// A windowless button. With GroupIndex 0 it only clicks; with a GroupIndex it goes down when
// clicked and the other speed buttons of the same parent and group go up; a down button goes up
// when clicked again only with AllowAllUp (shared by the group). Flat buttons show their frame
// only under the mouse or while down. A linked action gives Caption, Enabled, Hint, Visible and
// Checked (as Down); a click runs the action when no OnClick is assigned.
class TSpeedButton : public TGraphicControl {
  VCL_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool GetAllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  bool GetDown() const { return down_; }
  void SetDown(bool v);
  bool GetFlat() const { return flat_; }
  void SetFlat(bool v);
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  TBitmap* GetGlyph() const;
  void SetGlyph(const TBitmap* v);
  TButtonLayout GetLayout() const;
  void SetLayout(TButtonLayout v);
  int GetMargin() const;
  void SetMargin(int v);  // -1 or more
  int GetSpacing() const;
  void SetSpacing(int v);  // -1 or more
  TNumGlyphs GetNumGlyphs() const;
  void SetNumGlyphs(TNumGlyphs v);  // 1 to 4
  // The state drawn: up, disabled, held down by the mouse, or down (exclusive).
  TButtonState GetState() const;

  void Click() override;

 protected:
  virtual TSize GlyphSize() const;
  virtual void DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const;
  // Copies the action's Caption, Enabled, Hint and Visible (TControl's part), then Checked into
  // Down. With CheckDefaults only values still at their defaults are replaced.
  void ActionChange(TObject* Sender, bool CheckDefaults) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool WidgetEvent(QEvent* event) override;

 private:
  void SetDownState(bool v, bool force);
  void UpdateExclusive();

  std::unique_ptr<vcl::detail::ButtonGlyph> glyph_;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool flat_ = false;
  int groupIndex_ = 0;
  bool pressed_ = false;   // the left button is held inside
  bool dragging_ = false;  // a left press started here
  bool mouseInside_ = false;
};

namespace vcl::detail {
// Draws a 3-D button face (raised, or sunken when down) filling `client`; returns the area inside
// its frame. A flat face draws a thin frame only when hot or down, and fills only when down.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, bool down, bool flat, bool hot);
// A solid triangle in the brush colour, `size` rows from its tip (2 * size - 1 wide at its base),
// centred in `box`: the arrows of up-downs, combo boxes and scroll bars.
enum class ArrowDirection { Up, Down, Left, Right };
void DrawArrow(TCanvas* canvas, const TRect& box, ArrowDirection direction, int size);
// A checkered fill of two colours (a button that stays down, a scroll bar's track).
void DrawDither(TCanvas* canvas, const TRect& rect, TColor first, TColor second);
// Draws a graphic at (x, y) in its own size, greyed and faded for bsDisabled.
void DrawGraphicState(TCanvas* canvas, int x, int y, const TGraphic* graphic, TButtonState state);
}  // namespace vcl::detail
