/*
 * Draws the displays as dot-matrix LED panels, one grid row each, with line totals, line use and
 * the latest bytes below. The window only reads the Session. Refresh copies each display's line,
 * text and brightness into its row and formats the bus and meter figures into labels. Each
 * LedPanel repaints only when Show sees a change. The compact variant uses smaller dots, moves
 * each display's counters into tool tips and positions itself at the screen's left edge.
 */
#include "tools/virtual-scoreboard/ScoreboardWindow.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "tools/virtual-scoreboard/FrameLog.h"
#include "tools/virtual-scoreboard/LedFont.h"

namespace scoreboard {
namespace {

// Pitch, dot and margin are in pixels. A full panel is 54*6+16 = 340 by 7*6+16 = 58, and a compact
// one is 54*3+4 = 166 by 25.
constexpr PanelGeometry kFullPanel{6, 5, 8};
constexpr PanelGeometry kCompactPanel{3, 2, 4};
constexpr int kCharGap = 2;  // blank dot columns between characters
// Eight characters of five columns each, with two blank columns between neighbours, give 40 + 14 =
// 54 columns.
constexpr int kColumns = 8 * 5 + 7 * kCharGap;

// Any value outside 1-3 reads as dark, which matches paintEvent lighting nothing at luminosity 0.
const char* LuminosityName(int luminosity) {
  switch (luminosity) {
    case 1: return "Low";
    case 2: return "Medium";
    case 3: return "High";
  }
  return "dark";
}

// The fixed English locale gives comma grouping whatever the system locale, so 9999999 becomes
// "9,999,999".
QString Grouped(std::uint64_t n) { return QLocale(QLocale::English).toString(static_cast<qulonglong>(n)); }

}  // namespace

LedPanel::LedPanel(PanelGeometry geometry, QWidget* parent) : QWidget(parent), mGeometry(geometry) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LedPanel::sizeHint() const {
  const PanelGeometry& g = mGeometry;
  return {kColumns * g.pitch + 2 * g.margin, 7 * g.pitch + 2 * g.margin};
}

void LedPanel::Show(const std::string& text, int luminosity) {
  // Skipping update when nothing changed means repeated Refresh calls do not repaint idle panels.
  if (text == mText && luminosity == mLuminosity) return;
  mText = text;
  mLuminosity = luminosity;
  update();
}

void LedPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(rect(), QColor(12, 8, 8));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
  p.setPen(Qt::NoPen);

  // Three brightness levels; the brightest also glows.
  static const QColor kLit[4] = {QColor(0, 0, 0), QColor(150, 22, 14), QColor(210, 32, 20), QColor(255, 50, 32)};
  const QColor off(36, 11, 10);
  const PanelGeometry& g = mGeometry;
  const double inset = (g.pitch - g.dot) / 2.0;
  for (int ch = 0; ch < 8; ++ch) {
    // Text shorter than eight characters is padded with blanks, and characters past the eighth are
    // not drawn.
    const unsigned char c = ch < static_cast<int>(mText.size()) ? static_cast<unsigned char>(mText[ch]) : ' ';
    const Glyph glyph = GlyphFor(c);
    for (int col = 0; col < 5; ++col) {
      // Each character takes 5 + kCharGap = 7 columns. For the second character's first column on
      // a full panel, x = 8 + 7*6 = 50.
      const int x = g.margin + (ch * (5 + kCharGap) + col) * g.pitch;
      for (int row = 0; row < 7; ++row) {
        const int y = g.margin + row * g.pitch;
        // Bit row of the glyph column lights that row, with bit 0 as the top row. Luminosity 0
        // forces every dot off, so kLit[0] is never used.
        const bool lit = mLuminosity > 0 && (glyph[col] >> row & 1);
        const QRectF dot(x + inset, y + inset, g.dot, g.dot);
        // The translucent halo is drawn under the dot, only at the brightest level and only for
        // dots over 3 pixels. Compact 2-pixel dots get neither a halo nor rounding.
        if (lit && mLuminosity == 3 && g.dot > 3) {
          p.setBrush(QColor(255, 60, 40, 70));
          p.drawEllipse(dot.adjusted(-1.5, -1.5, 1.5, 1.5));
        }
        p.setBrush(lit ? kLit[mLuminosity] : off);
        if (g.dot > 3)
          p.drawEllipse(dot);
        else
          p.drawRect(dot);  // too small to round
      }
    }
  }
}

ScoreboardWindow::ScoreboardWindow(Session& session, int port, const std::string& link, const std::string& device,
                                   bool compact)
    : mCompact(compact), mSession(session) {
  setWindowTitle(QString("Virtual scoreboard - Com%1").arg(port));
  auto* top = new QVBoxLayout(this);
  if (compact) {
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(4);
  }

  // Device and link strings are HTML-escaped because the label renders rich text. The compact
  // header moves the link path into the tool tip.
  const QString where = QString("<b>Com%1</b> &rarr; %2").arg(port).arg(QString::fromStdString(device).toHtmlEscaped());
  const QString linkText = QString::fromStdString(link).toHtmlEscaped();
  auto* header = new QLabel(compact ? where + "<br><small>9600 baud, 8-N-1</small>"
                                    : where + QString(" &nbsp; (9600 baud, 8-N-1)<br><small>%1</small>").arg(linkText));
  if (compact) header->setToolTip(QString::fromStdString(link));
  header->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(header);

  auto* board = new QWidget;
  auto* grid = new QGridLayout(board);
  grid->setHorizontalSpacing(compact ? 6 : 12);
  grid->setVerticalSpacing(compact ? 3 : 6);
  if (compact) grid->setContentsMargins(0, 0, 0, 0);
  QFont lineFont = font();
  if (!compact) lineFont.setPointSize(lineFont.pointSize() + 4);
  lineFont.setBold(true);
  const auto& displays = session.Bus().Displays();
  for (std::size_t i = 0; i < displays.size(); ++i) {
    // Compact rows have no info label, so Refresh puts the counters in the panel's tool tip
    // instead.
    Row r{new QLabel, new LedPanel(compact ? kCompactPanel : kFullPanel), compact ? nullptr : new QLabel};
    r.line->setFont(lineFont);
    // Minimum widths sized from sample text keep the columns from shifting as numbers and counts
    // grow.
    r.line->setMinimumWidth(r.line->fontMetrics().horizontalAdvance("Line 8") + 4);
    grid->addWidget(r.line, static_cast<int>(i), 0);
    grid->addWidget(r.panel, static_cast<int>(i), 1);
    if (r.info) {
      r.info->setMinimumWidth(r.info->fontMetrics().horizontalAdvance("#32  Medium  9,999,999 frames"));
      grid->addWidget(r.info, static_cast<int>(i), 2);
    }
    mRows.push_back(r);
  }
  // The empty fourth column takes all spare width, so the panels stay packed at the left.
  grid->setColumnStretch(3, 1);

  // Beyond ten displays the board scrolls. Its minimum height shows about ten rows; for example,
  // 20 rows with a hint height of 800 give 400. The minimum width leaves room for the scroll bar
  // and frame, so horizontal scrolling is never needed.
  if (displays.size() > 10) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(board);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(board->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());
    scroll->setMinimumHeight(board->sizeHint().height() * 10 / static_cast<int>(displays.size()));
    top->addWidget(scroll, 1);
  } else {
    top->addWidget(board, 1);
  }

  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  top->addWidget(rule);
  mTotals = new QLabel;
  mUtilisation = new QLabel;
  mLast = new QLabel;
  QFont mono("DejaVu Sans Mono");
  mono.setStyleHint(QFont::Monospace);
  if (compact) mono.setPointSize(std::max(6, font().pointSize() - 2));
  mLast->setFont(mono);
  mLast->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QLabel* l : {mTotals, mUtilisation, mLast}) top->addWidget(l);
  Refresh();

  if (compact) {
    // At the left edge, halfway down: beside a console centred on the screen.
    adjustSize();
    const QRect area = screen()->availableGeometry();
    move(area.left(), area.top() + std::max(0, (area.height() - height()) / 2));
  }
}

bool ScoreboardWindow::FitsScreen() const {
  // Takes the larger of the hint and the minimum hint, since the layout's minimum can exceed its
  // preferred size.
  const QSize size = sizeHint().expandedTo(minimumSizeHint());
  const QSize area = screen()->availableGeometry().size();
  return size.width() <= area.width() && size.height() <= area.height();
}

void ScoreboardWindow::Refresh() {
  const DisplayBus& bus = mSession.Bus();
  const auto& displays = bus.Displays();
  for (std::size_t i = 0; i < displays.size() && i < mRows.size(); ++i) {
    const Display& d = displays[i];
    mRows[i].line->setText(QString("Line %1").arg(d.line));
    mRows[i].panel->Show(d.text, d.luminosity);
    // For example, the third display at luminosity 2 after 1234 frames reads "#3  Medium  1,234
    // frames". Exactly one frame uses the singular.
    const QString info = QString("#%1  %2  %3 %4")
                             .arg(i + 1)
                             .arg(LuminosityName(d.luminosity))
                             .arg(Grouped(d.frames))
                             .arg(d.frames == 1 ? "frame" : "frames");
    if (mRows[i].info)
      mRows[i].info->setText(info);
    else
      mRows[i].panel->setToolTip(info);
  }
  // The compact window puts the figures on more, shorter lines.
  mTotals->setText(QString(mCompact ? "Frames %1    Bytes %2\nMalformed %3    Waiting %4"
                                    : "Frames %1    Bytes %2    Malformed %3    Waiting %4")
                       .arg(Grouped(bus.FrameCount()))
                       .arg(Grouped(bus.ByteCount()))
                       .arg(Grouped(bus.MalformedCount()))
                       .arg(bus.PendingBytes()));
  LineMeter& meter = mSession.Meter();
  const double now = mSession.Now();
  mUtilisation->setText(QString(mCompact ? "Line use %1 %    peak %2 %\naverage %3 % of 9600 baud"
                                         : "Line use %1 % (last second)    peak %2 %    average %3 %   of 9600 baud")
                            .arg(meter.Percent(now), 0, 'f', 1)
                            .arg(meter.PeakPercent(), 0, 'f', 1)
                            .arg(meter.AveragePercent(now), 0, 'f', 1));
  const std::string& last = mSession.LastBytes();
  // Until any frame or stretch has arrived, the label shows a dash.
  mLast->setText(last.empty() ? QString("Last: -") : QString("Last: ") + QString::fromStdString(HexBytes(last)));
}

}  // namespace scoreboard
