#pragma once
// What the benchmarks need to run the console engine without its window: a stand-in view, the
// line mixes they play, and the setting of lines as the operator sets them.
#include <string>
#include <vector>

#include "console/LineTable.h"

namespace bench {

// The window as the engine sees it, with the editor showing the selected line.
class BenchView : public TConsoleView {
 public:
  explicit BenchView(TLineTable& table) : Table(table) {}
  std::string Editor;
  int Type = ltText;
  std::string GetEditorText() override { return Editor; }
  void SetEditorText(const std::string& text) override {
    Editor = text;
    Table.SetLineText(text);
  }
  int GetTypeValue() override { return Type; }
  int GetLuminosityValue() override { return 3; }

 private:
  TLineTable& Table;
};

struct LineSetup {
  int type;
  std::string text;
  int startValue;
  bool loop;
};

// Gives lines 0.. their setups as the operator would, then selects a line.
inline void Configure(TLineTable& table, BenchView& view, const std::vector<LineSetup>& lines, int selected) {
  for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
    table.SelectLine(n);
    view.Type = lines[n].type;
    table.SetLineType(lines[n].type);
    view.SetEditorText(lines[n].text);
    table.SetStartValue(lines[n].startValue);
    table.SetLoopFlag(lines[n].loop);
  }
  table.SelectLine(selected);
  view.Type = table.LineType(selected);
  view.SetEditorText(table.LineText(selected));
}

// Two fixed texts, two clocks, a count-up, a ten-minute count-down, a lap counter, one DEMO
// line, one Test line, one line unused.
inline const std::vector<LineSetup> kRealistic = {
    {ltText, "HOME", 0, false},     {ltText, "GUEST", 0, false},     {ltPcTime, "", 0, false},
    {ltPcTime, "", 0, false},       {ltCountUp, "", 0, false},       {ltCountDown, "", 600000, false},
    {ltLapCounter, "       0", 0, false}, {ltDemo, "", 0, false},   {ltTest, "", 0, false},
    {ltText, "", 0, false},
};

// Ten DEMO lines: up to 1,320 bytes a second offered to a line that carries 960.
inline const std::vector<LineSetup> kAllDemo(10, LineSetup{ltDemo, "", 0, false});

// Every line busy, every type.
inline const std::vector<LineSetup> kAllBusy = {
    {ltPcTime, "", 0, false},      {ltCountUp, "", 90000, false}, {ltCountDown, "", 7000, true},
    {ltTest, "", 0, false},        {ltDemo, "", 0, false},        {ltPcTime, "", 0, false},
    {ltCountUp, "", 0, false},     {ltCountDown, "", 600000, true}, {ltTest, "", 0, false},
    {ltDemo, "", 0, false},
};

}  // namespace bench
