/*
 * Draws widgets in a classic bevelled look by overriding a Qt proxy style whose base is Fusion;
 * anything not handled here falls through to that base. Most shapes go through the layer's own
 * TCanvas routines, bound for one call to Qt's painter by the local Canvas helper, while check
 * ticks and radio circles are set pixel by pixel from letter patterns. Composite widgets are drawn
 * in steps: drawComplexControl splits a combo box or scroll bar into parts using subControlRect,
 * then paints each scroll bar part with drawControl. Calls between steps go through proxy(), so a
 * style layered on top can override any single step. InstallLook makes this the application style
 * unless the environment already picked one.
 */
#include "platform/vcl/ClassicStyle.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/QtSupport.h"

namespace vcl {
namespace {

using detail::ArrowDirection;

// Returned as every frame width and used to inset push button contents and the combo box's field,
// so a change here moves all of them together.
constexpr int kFrame = 2;          // the client edge and the button face
// Also caps the combo box's button, which is narrowed when the field itself is thinner than this.
constexpr int kScrollButton = 16;  // a scroll bar's width, a combo box's drop-down button
// The 13-pixel box centred in the 14-pixel cell gives Centred an offset of (14 - 13) / 2 = 0, so
// the box sits in the cell's top-left with one spare column and row.
constexpr int kCheck = 13;         // a check box's box
// The cell a box is laid out in: even, so that it is centred alike by Qt's own layout and by a
// style sheet's (which round odd halves differently).
constexpr int kCheckCell = 14;
// Must match the radio pattern below, which has 12 rows of 12 letters.
constexpr int kRadio = 12;         // a radio button's circle

// A canvas on the style's painter for one drawing, so that the style draws with the layer's own
// routines.
class Canvas {
 public:
  // BeginPaint in the constructor and EndPaint in the destructor tie the canvas to the painter for
  // exactly the lifetime of this object, so each case keeps it in its own block.
  explicit Canvas(QPainter* painter) { canvas_.BeginPaint(painter); }
  ~Canvas() { canvas_.EndPaint(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  // The arrow operator and the conversion let a Canvas be used, or passed, wherever a TCanvas* is
  // expected.
  TCanvas* operator->() { return &canvas_; }
  operator TCanvas*() { return &canvas_; }
  // Leaves the brush set to `c`, so later canvas calls in the same drawing inherit that colour
  // unless they set their own.
  void Fill(const TRect& r, TColor c) {
    canvas_.GetBrush()->SetColor(c);
    canvas_.FillRect(r);
  }

 private:
  TCanvas canvas_;
};

// A small picture given as rows of letters, each a colour (see the callers); '.' leaves the pixel.
void DrawPattern(QPainter* p, int x, int y, std::initializer_list<const char*> rows,
                 const std::function<QColor(char)>& colour) {
  // The character index within a row is the x offset and the row's position is the y offset; each
  // row stops at its terminating NUL, so rows may differ in length.
  int dy = 0;
  for (const char* row : rows) {
    for (int dx = 0; row[dx]; ++dx)
      if (row[dx] != '.') p->fillRect(QRect(x + dx, y + dy, 1, 1), colour(row[dx]));
    ++dy;
  }
}

// Where a square of `size` pixels lies centred in `r` (rounded towards the top left).
QPoint Centred(const QRect& r, int size) {
  // Integer division rounds down. For example, a 20-pixel-wide rect and a size of 13 give an
  // offset of (20 - 13) / 2 = 3.
  return r.topLeft() + QPoint((r.width() - size) / 2, (r.height() - size) / 2);
}

// An arrow of the classic size for a button of this size.
int ArrowSize(const TRect& r) { return std::clamp((std::min(r.Width(), r.Height()) - 4) / 3, 1, 4); }

// The arrow on a button (sized by the whole button, centred on its face).
void DrawButtonArrow(TCanvas* canvas, const TRect& button, TRect face, ArrowDirection direction, bool pressed,
                     bool enabled) {
  // The one-pixel shift matches PM_ButtonShiftHorizontal and PM_ButtonShiftVertical below, so the
  // arrow moves together with the pressed face.
  if (pressed) face = TRect{face.Left + 1, face.Top + 1, face.Right + 1, face.Bottom + 1};
  canvas->GetBrush()->SetColor(enabled ? clBtnText : clGrayText);
  // The arrow is sized from the whole button rather than the face. A 16x16 button gives (16 - 4) /
  // 3 = 4, a 10x10 button gives 2, and the result is clamped to the range 1..4.
  detail::DrawArrow(canvas, face, direction, ArrowSize(button));
}

// Where the parts of a scroll bar lie: an arrow button at each end (square while there is room),
// the track between, the thumb on it sized by the page.
QRect ScrollBarPart(const QStyleOptionSlider* sb, QStyle::SubControl part) {
  const bool horizontal = sb->orientation == Qt::Horizontal;
  const QRect& r = sb->rect;
  const int length = horizontal ? r.width() : r.height();
  const int thickness = horizontal ? r.height() : r.width();
  // The end buttons stay square until the bar is too short for that. A vertical bar 16 wide and
  // 100 tall gets buttons of 16 and a track of 68; at 20 tall the buttons shrink to 10 each and
  // the track is 0.
  const int button = std::min(thickness, length / 2);
  const int track = std::max(0, length - 2 * button);
  int thumb = 0, at = 0;
  // With no range or no track, thumb stays 0. Then there is no slider, SubPage covers the whole
  // track and AddPage is empty.
  if (sb->maximum > sb->minimum && track > 0) {
    // The wider type keeps track * page and range + page from overflowing when the range is close
    // to the int limit.
    const long long range = static_cast<long long>(sb->maximum) - sb->minimum;
    const long long page = std::max(1, sb->pageStep);
    // The thumb is proportional to the visible share. For example, a track of 68 with range 90 and
    // page 10 gives 68 * 10 / 100 = 6, which the clamp raises to 8; range 50 with page 50 gives
    // 34.
    thumb = static_cast<int>(track * page / (range + page));
    // At least 8 pixels, matching PM_ScrollBarSliderMin, unless the track is shorter than that;
    // never longer than the track.
    thumb = std::clamp(thumb, std::min(8, track), track);
    // Maps the current position to an offset in 0..track - thumb, counted from the far end when
    // upsideDown is set.
    at = QStyle::sliderPositionFromValue(sb->minimum, sb->maximum, sb->sliderPosition, track - thumb,
                                         sb->upsideDown);
  }
  // Turns an offset and length along the bar into a rect spanning the bar's full thickness, for
  // either orientation.
  auto span = [&](int from, int size) {
    return horizontal ? QRect(r.x() + from, r.y(), size, thickness)
                      : QRect(r.x(), r.y() + from, thickness, size);
  };
  switch (part) {
    case QStyle::SC_ScrollBarSubLine: return span(0, button);
    case QStyle::SC_ScrollBarAddLine: return span(length - button, button);
    case QStyle::SC_ScrollBarGroove: return span(button, track);
    case QStyle::SC_ScrollBarSlider: return thumb > 0 ? span(button + at, thumb) : QRect();
    case QStyle::SC_ScrollBarSubPage: return thumb > 0 ? span(button, at) : span(button, track);
    case QStyle::SC_ScrollBarAddPage:
      return thumb > 0 ? span(button + at + thumb, track - at - thumb) : QRect();
    default: return {};
  }
}

}  // namespace

// Fusion supplies every metric, hint and drawing not overridden below; a QProxyStyle owns its base
// style.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette ClassicStyle::standardPalette() const { return SystemPalette(); }

void ClassicStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Nothing drawn here looks at the hover state, so hover tracking is switched off for each
  // polished widget.
  widget->setAttribute(Qt::WA_Hover, false);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_DefaultFrameWidth:
    case PM_ComboBoxFrameWidth:
    case PM_SpinBoxFrameWidth: return kFrame;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical: return 1;
    case PM_ScrollBarExtent: return kScrollButton;
    // Kept equal to the minimum thumb enforced in ScrollBarPart.
    case PM_ScrollBarSliderMin: return 8;
    case PM_IndicatorWidth:
    // Reports the 14-pixel cell rather than the 13-pixel box, so Qt lays out an even-sized area.
    case PM_IndicatorHeight: return kCheckCell;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return kRadio;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_ComboBox_Popup: return 0;  // a list below the field, not a menu over it
    case SH_ComboBox_PopupFrameStyle: return QFrame::Box | QFrame::Plain;
    case SH_ComboBox_ListMouseTracking: return 1;
    // Disabled text is etched rather than dithered, and scroll bars are neither transient nor
    // animated.
    case SH_EtchDisabledText: return 1;
    case SH_DitherDisabledText: return 0;
    case SH_ScrollView_FrameOnlyAroundContents: return 0;
    case SH_ScrollBar_Transient: return 0;
    case SH_Widget_Animation_Duration: return 0;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  // Converted once here for the cases that draw through a Canvas.
  const TRect r = FromQRect(option->rect);
  const bool enabled = option->state & State_Enabled;
  switch (element) {
    case PE_FrameFocusRect: {
      Canvas c(painter);
      c->DrawFocusRect(r);
      return;
    }
    case PE_FrameLineEdit: {
      Canvas c(painter);
      TRect inside = r;
      // A copy is passed, so `r` itself stays as it was whatever DrawWindowFrame does with its
      // argument.
      DrawWindowFrame(c, inside, true);
      return;
    }
    case PE_PanelLineEdit: {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      // Without a frame option the line width is 0, so the whole rect is filled and no frame is
      // drawn.
      const int line = frame ? frame->lineWidth : 0;
      painter->fillRect(option->rect.adjusted(line, line, -line, -line), option->palette.brush(QPalette::Base));
      // Goes through proxy() so that an override of PE_FrameLineEdit also applies here.
      if (line > 0) proxy()->drawPrimitive(PE_FrameLineEdit, option, painter, widget);
      return;
    }
    case PE_Frame:
    case PE_FrameWindow: {
      Canvas c(painter);
      TRect inside = r;
      // Sunken frames get the window edge, raised ones a button face, and plain ones a single
      // shadow-coloured line.
      if (option->state & State_Sunken)
        DrawWindowFrame(c, inside, true);
      else if (option->state & State_Raised)
        detail::DrawButtonFace(c, inside, false, false, false);
      else
        Frame3D(c, inside, clBtnShadow, clBtnShadow, 1);
      return;
    }
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool: {
      Canvas c(painter);
      // A checked toggle button looks pressed, just like one held down.
      const bool down = option->state & (State_Sunken | State_On);
      detail::DrawButtonFace(c, r, down, false, false);
      return;
    }
    case PE_FrameDefaultButton: {
      Canvas c(painter);
      TRect outer = r;
      Frame3D(c, outer, clWindowFrame, clWindowFrame, 1);
      return;
    }
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: {
      Canvas c(painter);
      const ArrowDirection d = element == PE_IndicatorArrowUp     ? ArrowDirection::Up
                               : element == PE_IndicatorArrowDown ? ArrowDirection::Down
                               : element == PE_IndicatorArrowLeft ? ArrowDirection::Left
                                                                  : ArrowDirection::Right;
      DrawButtonArrow(c, r, r, d, false, enabled);
      return;
    }
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: {
      const QPoint at = Centred(option->rect, kCheck);
      Canvas c(painter);
      TRect box = Bounds(at.x(), at.y(), kCheck, kCheck);
      DrawWindowFrame(c, box, true);
      const bool grey = (option->state & State_NoChange) != 0;
      const bool pressed = (option->state & State_Sunken) != 0;
      // A third-state box gets a dithered field; otherwise the field uses the palette's base
      // colour, or the button face while pressed or disabled.
      if (grey)
        detail::DrawDither(c, box, clBtnHighlight, clBtnFace);
      else
        c.Fill(box, enabled && !pressed ? FromQColor(option->palette.color(QPalette::Base)) : clBtnFace);
      // Only the checked and third states get a tick, and the third state's tick is grey.
      if (!(option->state & (State_On | State_NoChange))) return;
      const QColor tick = grey || !enabled ? ToQColor(clGrayText) : option->palette.color(QPalette::Text);
      // A 7x7 tick drawn directly with the painter, one pixel inside the box's top-left corner.
      DrawPattern(painter, box.Left + 1, box.Top + 1,
                  {"......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X...."},
                  [&](char) { return tick; });
      return;
    }
    case PE_IndicatorRadioButton: {
      const QPoint at = Centred(option->rect, kRadio);
      const bool pressed = (option->state & State_Sunken) != 0;
      const QColor field = enabled && !pressed ? option->palette.color(QPalette::Base) : ToQColor(clBtnFace);
      // In this pattern S and D form the dark outer and inner rings on the top-left, H and L the
      // light rings on the bottom-right, and every other letter takes the field colour.
      DrawPattern(painter, at.x(), at.y(),
                  {"....SSSS....", "..SSDDDDSS..", ".SDDWWWWDDH.", ".SDWWWWWWLH.", "SDWWWWWWWWLH",
                   "SDWWWWWWWWLH", "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SDWWWWWWLH.", ".SLLWWWWLLH.",
                   "..HHLLLLHH..", "....HHHH...."},
                  [&](char k) {
                    switch (k) {
                      case 'S': return ToQColor(clBtnShadow);
                      case 'D': return ToQColor(cl3DDkShadow);
                      case 'H': return ToQColor(clBtnHighlight);
                      case 'L': return ToQColor(cl3DLight);
                      default: return field;
                    }
                  });
      if (!(option->state & State_On)) return;
      const QColor dot = enabled ? option->palette.color(QPalette::Text) : ToQColor(clGrayText);
      // A 4x4 dot at offset 4 leaves 4 pixels on each side of the 12-pixel circle, which centres
      // it.
      DrawPattern(painter, at.x() + 4, at.y() + 4, {".XX.", "XXXX", "XXXX", ".XX."},
                  [&](char) { return dot; });
      return;
    }
    case PE_PanelTipLabel: {
      Canvas c(painter);
      c.Fill(r, FromQColor(option->palette.color(QPalette::ToolTipBase)));
      TRect frame = r;
      Frame3D(c, frame, clWindowFrame, clWindowFrame, 1);
      return;
    }
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  switch (element) {
    case CE_PushButton:
      if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        // The bevel, then the label in the contents rect, then the focus frame, each through
        // proxy() so each step can be overridden on its own.
        proxy()->drawControl(CE_PushButtonBevel, b, painter, widget);
        QStyleOptionButton label(*b);
        label.rect = proxy()->subElementRect(SE_PushButtonContents, b, widget);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (b->state & State_HasFocus) {
          QStyleOptionFocusRect focus;
          focus.QStyleOption::operator=(*b);
          focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, b, widget);
          proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
      }
      // Options of the wrong type fall through to the base style at the end of this method.
      break;
    case CE_PushButtonBevel:
      if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        Canvas c(painter);
        TRect r = FromQRect(b->rect);
        // The default button wears a dark frame around its face.
        if (b->features & QStyleOptionButton::DefaultButton) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
        const bool down = b->state & (State_Sunken | State_On);
        // A flat button shows its face flat only while it is not pressed.
        detail::DrawButtonFace(c, r, down, (b->features & QStyleOptionButton::Flat) && !down, false);
        return;
      }
      break;
    case CE_PushButtonLabel:
      if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        // A pressed button's caption moves with its face.
        QStyleOptionButton label(*b);
        if (b->state & (State_Sunken | State_On)) label.rect.translate(1, 1);
        // Clears the pressed bits so the base style draws the label as unpressed, leaving the
        // shift above as the only pressed cue.
        label.state &= ~(State_Sunken | State_On);
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
      }
      break;
    case CE_CheckBox:
    case CE_RadioButton:
      if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        const bool radio = element == CE_RadioButton;
        QStyleOptionButton part(*b);
        part.rect = proxy()->subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, b, widget);
        proxy()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
        part.rect = proxy()->subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, b, widget);
        proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
        // The focus frame is drawn only when there is a caption for it to surround.
        if ((b->state & State_HasFocus) && !b->text.isEmpty()) {
          QStyleOptionFocusRect focus;
          focus.QStyleOption::operator=(*b);
          focus.rect = proxy()->subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, b, widget);
          proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
      }
      break;
    case CE_ComboBoxLabel:
      if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
        // A pick-only box with the focus shows its item selected, in a dotted frame.
        if (!cb->editable && (cb->state & State_HasFocus)) {
          const QRect field = proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, widget);
          painter->fillRect(field, cb->palette.brush(QPalette::Highlight));
          painter->save();
          painter->setPen(cb->palette.color(QPalette::HighlightedText));
          QStyleOptionComboBox label(*cb);
          // The label is drawn as unfocused because the dotted frame is drawn here instead; save
          // and restore keep the highlighted pen from leaking into later drawing.
          label.state &= ~State_HasFocus;
          QProxyStyle::drawControl(element, &label, painter, widget);
          painter->restore();
          QStyleOptionFocusRect focus;
          focus.QStyleOption::operator=(*cb);
          focus.rect = field;
          proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
          return;
        }
      }
      // Editable or unfocused combo boxes get the base style's label.
      break;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
      if (const auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        Canvas c(painter);
        const TRect r = FromQRect(sb->rect);
        const bool pressed = (sb->state & State_Sunken) != 0;
        // Parts also look disabled when there is nothing to scroll, that is when the maximum is
        // not above the minimum.
        const bool enabled = (sb->state & State_Enabled) && sb->maximum > sb->minimum;
        const bool horizontal = sb->orientation == Qt::Horizontal;
        if (element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine) {
          const bool add = element == CE_ScrollBarAddLine;
          const ArrowDirection d = horizontal ? (add ? ArrowDirection::Right : ArrowDirection::Left)
                                              : (add ? ArrowDirection::Down : ArrowDirection::Up);
          // The arrow is centred on the face rect that DrawButtonFace returns, inside the bevel.
          const TRect face = detail::DrawButtonFace(c, r, pressed, pressed, false);
          DrawButtonArrow(c, r, face, d, pressed, enabled);
        } else if (element == CE_ScrollBarSlider) {
          detail::DrawButtonFace(c, r, false, false, false);
        } else {
          // Both page areas are dithered, with a darker dither while pressed.
          detail::DrawDither(c, r, pressed ? cl3DDkShadow : clBtnHighlight, clBtnFace);
        }
        return;
      }
      break;
    default: break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  if (control == CC_ComboBox) {
    if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      Canvas c(painter);
      TRect r = FromQRect(cb->rect);
      if (cb->frame) DrawWindowFrame(c, r, true);
      c.Fill(r, FromQColor(cb->palette.color(QPalette::Base)));
      if (cb->subControls & SC_ComboBoxArrow) {
        // The button looks pressed while the list is open, or while the mouse is held down on the
        // arrow itself.
        const bool pressed = (cb->state & State_On) ||
                             ((cb->state & State_Sunken) && (cb->activeSubControls & SC_ComboBoxArrow));
        const TRect button = FromQRect(proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, widget));
        const TRect face = detail::DrawButtonFace(c, button, pressed, pressed, false);
        DrawButtonArrow(c, button, face, ArrowDirection::Down, pressed, cb->state & State_Enabled);
      }
      return;
    }
  }
  if (control == CC_ScrollBar) {
    if (const auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      // The slider comes last, so it is painted over the track.
      for (const auto& [sub, element] :
           {std::pair{SC_ScrollBarSubLine, CE_ScrollBarSubLine}, std::pair{SC_ScrollBarAddLine, CE_ScrollBarAddLine},
            std::pair{SC_ScrollBarSubPage, CE_ScrollBarSubPage}, std::pair{SC_ScrollBarAddPage, CE_ScrollBarAddPage},
            std::pair{SC_ScrollBarSlider, CE_ScrollBarSlider}}) {
        if (!(sb->subControls & sub)) continue;
        QStyleOptionSlider part(*sb);
        part.rect = proxy()->subControlRect(CC_ScrollBar, sb, sub, widget);
        // Skips parts with no area, such as the slider and AddPage when there is no thumb.
        if (!part.rect.isValid() || part.rect.isEmpty()) continue;
        // Only the part under the mouse keeps the pressed state, so pressing one arrow does not
        // sink the others.
        if (!(sb->activeSubControls & sub)) part.state &= ~State_Sunken;
        proxy()->drawControl(element, &part, painter, widget);
      }
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                   const QWidget* widget) const {
  if (control == CC_ComboBox) {
    if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      // For example, a 100x21 box with a frame gives an inner rect of 96x17 at (2,2), an arrow
      // button at x 82 that is 16 wide, and an edit field at (3,3) sized 78x15.
      const int frame = cb->frame ? kFrame : 0;
      const QRect inner = cb->rect.adjusted(frame, frame, -frame, -frame);
      const int button = std::min(kScrollButton, inner.width());
      switch (sub) {
        case SC_ComboBoxArrow: return QRect(inner.right() - button + 1, inner.top(), button, inner.height());
        case SC_ComboBoxEditField:
          return QRect(inner.left() + 1, inner.top() + 1, std::max(0, inner.width() - button - 2),
                       std::max(0, inner.height() - 2));
        case SC_ComboBoxFrame:
        // The frame and the popup are both positioned against the whole box.
        case SC_ComboBoxListBoxPopup: return cb->rect;
        default: return {};
      }
    }
  }
  if (control == CC_ScrollBar)
    if (const auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(option)) return ScrollBarPart(sb, sub);
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  switch (element) {
    // The contents are inset by kFrame + 1 = 3 and the focus frame by 4. For example, a 75x25
    // button gets 69x19 contents and a 67x17 focus frame.
    case SE_PushButtonContents: return option->rect.adjusted(kFrame + 1, kFrame + 1, -kFrame - 1, -kFrame - 1);
    case SE_PushButtonFocusRect: return option->rect.adjusted(kFrame + 2, kFrame + 2, -kFrame - 2, -kFrame - 2);
    default: return QProxyStyle::subElementRect(element, option, widget);
  }
}

void InstallLook() {
  // QApplication applied the user's choice already.
  if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return;
  // QApplication takes ownership of the style object.
  QApplication::setStyle(new ClassicStyle);
}

}  // namespace vcl
