/*
 * Converts between the framework's types and Qt's: code page 1252 text, TColor, rectangles, fonts
 * and colour-keyed images. EnsureApplication is the one-time bootstrap; it creates the
 * QApplication if none exists and installs the look, the system palette and the default font.
 * ToQFont calls it first so fonts are built only once Qt is ready. Dispatch runs callbacks coming
 * from Qt so that an escaping exception goes to Application->HandleException.
 */
#include "platform/vcl/QtSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <clocale>
#include <string>
#include <unistd.h>

#include "platform/vcl/ClassicStyle.h"
#include "platform/vcl/Cp1252.h"
#include "platform/vcl/Forms.h"

namespace vcl {

QString ToQString(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  // One QChar per byte, so the result has the input's length.
  for (char c : cp1252) out.append(ToQChar(c));
  return out;
}

QChar ToQChar(char c) {
  return QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c))));
}

int FromQChar(QChar c) { return UnicodeToCp1252(c.unicode()); }

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    if (c.isHighSurrogate()) continue;  // the low half gives the one '?'
    int b = FromQChar(c);
    // A character without a code page 1252 byte becomes '?'.
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

QColor ToQColor(TColor color) {
  std::int32_t rgb = ColorToRGB(color);
  // ColorToRGB resolves system colours before the channels are split.
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(RGB(color.red(), color.green(), color.blue()));
}

// For example, QRect(0, 0, 10, 5) has right 9 and bottom 4, giving TRect{0, 0, 10, 5}.
TRect FromQRect(const QRect& r) { return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

QString MapFontFamily(const std::string& name) {
  struct Map {
    const char* from;
    const char* to;
  };
  static const Map kMap[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},         {"Tahoma", "Liberation Sans"},
      {"Verdana", "Liberation Sans"},       {"Helvetica", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},   {"Courier", "Liberation Mono"},
      {"Lucida Console", "Liberation Mono"}, {"Fixedsys", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
  };
  // The first matching entry wins; a name not in the table passes through unchanged.
  for (const auto& m : kMap)
    if (SameIdent(m.from, name)) return QString::fromLatin1(m.to);
  return ToQString(name);
}

QFont ToQFont(const TFont& font) {
  EnsureApplication();
  QFont f(MapFontFamily(font.GetName()));
  // One rendering for the canvas and the stock controls: crisp one-bit glyphs, fully hinted.
  // Hinting fits each glyph to whole pixels and rounds its advance, so letters sit evenly, word
  // spaces keep their width at small sizes and every glyph lands where the metrics say; unhinted
  // one-bit glyphs drift inside their cells ("Aucu n"), lightly hinted ones overlap.
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  int h = font.GetHeight();
  int px;
  // A negative height is the character pixel size itself, and zero falls back to 11 pixels.
  if (h < 0) {
    px = -h;
  } else if (h > 0) {
    // A positive height is the cell height: scale the character height to fit it.
    QFont probe(f);
    probe.setPixelSize(100);
    QFontMetrics fm(probe);
    int cell = fm.ascent() + fm.descent();
    // The font is measured at 100 pixels and scaled. If the cell is then 115, a height of 13 gives
    // round(1300 / 115) = 11. A zero cell falls back to h.
    px = cell > 0 ? qMax(1, qRound(h * 100.0 / cell)) : h;
  } else {
    px = 11;
  }
  f.setPixelSize(px);
  TFontStyles st = font.GetStyle();
  f.setBold(st.Contains(fsBold));
  f.setItalic(st.Contains(fsItalic));
  f.setUnderline(st.Contains(fsUnderline));
  f.setStrikeOut(st.Contains(fsStrikeOut));
  // Only fpFixed forces fixed pitch; other pitches leave it to the family.
  if (font.GetPitch() == fpFixed) f.setFixedPitch(true);
  return f;
}

namespace {

std::string ExePath() {
  char buf[4096];
  // readlink writes no terminator, so one byte is kept free for it; failure gives "application".
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "application";
  buf[n] = '\0';
  return buf;
}

}  // namespace

QPalette SystemPalette() {
  QPalette pal;
  auto set = [&](QPalette::ColorRole role, TColor c) {
    // Setting QPalette::All covers every group; the Disabled lines below then override three
    // roles.
    pal.setColor(QPalette::All, role, ToQColor(c));
  };
  set(QPalette::Window, clBtnFace);
  set(QPalette::WindowText, clWindowText);
  set(QPalette::Base, clWindow);
  set(QPalette::AlternateBase, clBtnFace);
  set(QPalette::Text, clWindowText);
  set(QPalette::Button, clBtnFace);
  set(QPalette::ButtonText, clBtnText);
  set(QPalette::Light, clBtnHighlight);
  set(QPalette::Midlight, cl3DLight);
  set(QPalette::Mid, clBtnShadow);
  set(QPalette::Dark, clBtnShadow);
  set(QPalette::Shadow, cl3DDkShadow);
  set(QPalette::Highlight, clHighlight);
  set(QPalette::HighlightedText, clHighlightText);
  set(QPalette::ToolTipBase, clInfoBk);
  set(QPalette::ToolTipText, clInfoText);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
  return pal;
}

void EnsureApplication() {
  static bool configured = false;
  if (configured) return;
  // The flag is set before the work, so the ToQFont call at the end, which calls EnsureApplication
  // again, returns at once.
  configured = true;
  if (!QCoreApplication::instance()) {
    static std::string exe = ExePath();
    // These are static because QApplication needs argc and argv to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char* argv[] = {exe.data(), nullptr};
    new QApplication(argc, argv);
  }
  // Qt sets the user's locale; the C library's number formatting stays "C" ("%.*f" writes '.').
  std::setlocale(LC_NUMERIC, "C");
  // Closing the last window does not end the event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallLook();
  QApplication::setPalette(SystemPalette());
  TFont defaultFont;
  QApplication::setFont(ToQFont(defaultFont));
}

QImage MaskedImage(const QImage& image, TColor key) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  // Only RGB is compared; the source pixel's alpha is ignored.
  QRgb rgb = ToQColor(key).rgb() & 0xFFFFFF;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == rgb) line[x] = 0;
  }
  return out;
}

QImage DrawnImage(const TGraphic& graphic) {
  const QImage* img = graphic.Image();
  // A graphic without a picture gives a null image.
  if (!img) return {};
  auto* bmp = dynamic_cast<const TBitmap*>(&graphic);
  // Only a Transparent bitmap is colour-keyed; other graphics keep their own alpha.
  if (bmp && bmp->GetTransparent()) return MaskedImage(*img, bmp->GetTransparentColor());
  return img->convertToFormat(QImage::Format_ARGB32);
}

void Dispatch(const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    // Exceptions of any type are caught, so the Qt callback returns normally.
    Application->HandleException(nullptr);
  }
}

}  // namespace vcl
