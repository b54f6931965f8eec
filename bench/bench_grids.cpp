// The string grid's painting: a full repaint of a 1280 x 800 viewport of 64 x 24-pixel text cells
// supplied through OnGetCell, for 100 rows and for 1,000,000 rows (the cost must depend on the
// cells that show, not on the row count), and scrolling by one row and by one page with the keys.
// Runs headless (offscreen platform).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Common/Kacomponents/KaStringGrid.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Testing.h"

namespace {

const bool kOffscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();

constexpr int kViewWidth = 1280, kViewHeight = 800;

struct GridFixture {
  std::unique_ptr<TForm> form;
  TKaStringGrid* grid = nullptr;
  long cells = 0;

  explicit GridFixture(int rows) : form(std::make_unique<TForm>(nullptr)) {
    form->SetBounds(0, 0, kViewWidth + 100, kViewHeight + 100);
    grid = new TKaStringGrid(form.get());
    grid->SetParent(form.get());
    grid->SetDefaultColWidth(64);
    grid->SetDefaultRowHeight(24);
    grid->SetColCount(kViewWidth / 64);
    grid->SetRowCount(rows);
    grid->OnGetCellTitle = [](TObject*, int col, int, std::string& text, TKaGridColType&) {
      text = "Column " + std::to_string(col);
    };
    grid->OnGetCell = [this](TObject*, int col, int row, std::string& text, TKaGridColType&) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "R%d C%d", row, col);
      text = buf;
      ++cells;
    };
    // The client area (inside the frame, without the scroll bar) is the viewport.
    // (A scroll bar that comes or goes changes the other side: settle in a few steps.)
    grid->SetBounds(0, 0, kViewWidth + 4, kViewHeight + 4);
    for (int i = 0; i < 3; ++i)
      grid->SetBounds(0, 0, grid->GetWidth() + kViewWidth - grid->GetClientWidth(),
                      grid->GetHeight() + kViewHeight - grid->GetClientHeight());
    vcl::testing::ShowAndActivate(form.get());
    vcl::testing::Focus(grid);
    vcl::testing::ProcessEvents(50);
  }
};

void BM_FullRepaint(benchmark::State& state) {
  GridFixture f(static_cast<int>(state.range(0)));
  if (f.grid->GetClientWidth() != kViewWidth || f.grid->GetClientHeight() != kViewHeight)
    state.SkipWithError(("the viewport is " + std::to_string(f.grid->GetClientWidth()) + " x " +
                         std::to_string(f.grid->GetClientHeight()) + ", not 1280 x 800")
                            .c_str());
  f.cells = 0;
  for (auto _ : state) f.grid->Repaint();
  state.counters["cells/paint"] =
      benchmark::Counter(static_cast<double>(f.cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRepaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One key press that scrolls (Down on the last row in view, or Page Down), with its repaint.
void BM_KeyScroll(benchmark::State& state, WORD key) {
  GridFixture f(static_cast<int>(state.range(0)));
  auto start = [&] {
    f.grid->SetTopRow(1);
    f.grid->SetRow(f.grid->GetVisibleRowCount());  // the last row in view
    vcl::testing::ProcessEvents();
  };
  start();
  f.cells = 0;
  long scrolls = 0;
  for (auto _ : state) {
    if (f.grid->GetTopRow() >= f.grid->GetRowCount() - 2 * f.grid->GetVisibleRowCount()) {
      state.PauseTiming();
      const long counted = f.cells;
      start();
      f.cells = counted;
      state.ResumeTiming();
    }
    const int top = f.grid->GetTopRow();
    vcl::testing::PressKey(key);
    if (f.grid->GetTopRow() != top) ++scrolls;
  }
  if (scrolls != static_cast<long>(state.iterations())) state.SkipWithError("a key press did not scroll");
  state.counters["cells/press"] =
      benchmark::Counter(static_cast<double>(f.cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_KeyScroll, OneRow, WORD{VK_DOWN})->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyScroll, OnePage, WORD{VK_NEXT})->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
