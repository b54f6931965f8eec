#pragma once
// Platform side of the framework layer: conversions to and from Qt types and the application
// bootstrap. Only sources under platform/ include this header.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "platform/vcl/Graphics.h"

class QWidget;
class TControl;

namespace vcl {

QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);  // characters without a code page 1252 byte: '?'
QChar ToQChar(char c);
// The byte of a character; -1 when code page 1252 has none.
int FromQChar(QChar c);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
// Qt's inclusive right and bottom edges become the framework's exclusive ones.
TRect FromQRect(const QRect& r);
QString MapFontFamily(const std::string& name);
// The Qt font for a framework font, as the canvas and the stock controls both draw it: one-bit
// glyphs hinted to whole pixels, no kerning.
QFont ToQFont(const TFont& font);

// The image as ARGB32 with the pixels of colour `key` made transparent.
QImage MaskedImage(const QImage& image, TColor key);
// A graphic's picture as it is drawn: ARGB32 with its alpha, a Transparent bitmap without its
// transparent colour; a null image when the graphic is empty.
QImage DrawnImage(const TGraphic& graphic);

// Creates the QApplication on first use (controls, timers and canvases call this), with the
// framework's look (the classic style unless the user chose a Qt style, see ClassicStyle.h), the
// system colour table as palette, the default font, and the C library's numeric formatting left in
// the "C" locale.
void EnsureApplication();

// The palette of the system colour table (clBtnFace windows, clWindow fields, clHighlight...).
QPalette SystemPalette();

// A new widget of a stock control (the QApplication is created first).
template <class W>
W* NewWidget() {
  EnsureApplication();
  return new W;
}

// Runs a callback that comes from Qt (an event, a signal, a timer): an exception that escapes is
// shown by Application->HandleException and the loop goes on.
void Dispatch(const std::function<void()>& fn);

// The Qt cursor of a framework cursor.
Qt::CursorShape CursorShapeOf(int cursor);

namespace detail {
// Called with each control whose own window is painted (test support: what a change repaints).
std::function<void(const TControl*)>& PaintObserver();
}  // namespace detail

// The Qt widget behind a control (nullptr for none).
QWidget* WidgetOf(const TControl* control);
// The control a widget belongs to (the widget itself or its nearest ancestor with a control).
TControl* ControlOf(const QWidget* widget);

}  // namespace vcl
