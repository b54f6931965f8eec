#pragma once
// The window: one red LED panel per display with its line number and counters, and the line's
// totals and utilisation below. It only shows the session's state.
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "tools/virtual-scoreboard/Session.h"

namespace scoreboard {

// The size of a panel's dots: the full window's, or the compact window's.
struct PanelGeometry {
  int pitch;   // distance between dot centres, pixels
  int dot;     // dot diameter
  int margin;  // around the dots
};

// Eight 5x7 dot-matrix characters, lit at one of three brightness levels.
class LedPanel : public QWidget {
 public:
  explicit LedPanel(PanelGeometry geometry, QWidget* parent = nullptr);
  void Show(const std::string& text, int luminosity);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PanelGeometry mGeometry;
  std::string mText = std::string(8, ' ');
  int mLuminosity = 0;
};

// The full window shows each display's counters beside its panel. The compact one (smaller dots,
// the counters in each panel's tool tip, the totals on more lines) is narrow enough to sit at the
// left edge of a 1024x768 screen beside a console centred on it, and places itself there.
class ScoreboardWindow : public QWidget {
 public:
  ScoreboardWindow(Session& session, int port, const std::string& link, const std::string& device,
                   bool compact);
  // Brings every panel and counter up to date with the session.
  void Refresh();
  // Whether the window fits inside the available area of its screen.
  bool FitsScreen() const;

 private:
  bool mCompact;
  struct Row {
    QLabel* line;
    LedPanel* panel;
    QLabel* info;
  };
  Session& mSession;
  std::vector<Row> mRows;
  QLabel* mTotals;
  QLabel* mUtilisation;
  QLabel* mLast;
};

}  // namespace scoreboard
