#pragma once
// The framework's look for the stock Qt widgets: classic 3-D desktop controls, drawn with the same
// routines and system colours as the controls the layer paints itself (Frame3D, DrawWindowFrame,
// DrawButtonFace, DrawArrow, TCanvas::DrawFocusRect), so that stock and self-painted controls look
// alike:
// - edits, memos, combo boxes and list frames: the sunken 2-pixel client edge on the field colour;
// - push buttons, a combo box's drop-down button, scroll bar arrows and thumbs: the raised 2-pixel
//   button face (a default button adds a dark frame), pressed buttons sink;
// - check boxes and radio buttons: sunken boxes and circles with the classic tick and dot;
// - scroll bars on a checkered track; drop-down lists open below their field, in a plain frame,
//   with a scroll bar whenever they hold more items than they show;
// - the keyboard focus: a dotted rectangle (around a button's face, a check box's caption, the
//   selected item of a pick-only combo box), or the caret in a field.
//
// It is a proxy over Qt's Fusion style, which keeps the metrics and the parts not listed here.
// A user who prefers another Qt style names it in QT_STYLE_OVERRIDE (QT_STYLE_OVERRIDE=Fusion);
// the layer then leaves the toolkit's choice alone.
#include <QProxyStyle>

namespace vcl {

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();

  QPalette standardPalette() const override;
  // Nothing changes under the mouse: the widgets the base style tracks the mouse for are not
  // repainted as it passes.
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget = nullptr) const override;
};

// Makes the classic style the application's, unless the user chose a style in QT_STYLE_OVERRIDE.
void InstallLook();

}  // namespace vcl
