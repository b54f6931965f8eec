#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

// Freeing a form: N panels each inside the one before (deep), or N panels side by side (wide).
// The layer's own work is linear in N in both shapes; what grows faster is Qt's, which walks
// up to the window for each widget it deletes (deep) and searches its parent's child list
// (wide). Form files nest at most 100 levels, so the deep shape only comes from code.
static TForm* NewFormOfPanels(int count, bool nested) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto* form = new TForm(nullptr);
  TWinControl* parent = form;
  for (int i = 0; i < count; ++i) {
    auto* panel = new TPanel(form);
    panel->SetParent(parent);
    if (nested) parent = panel;
  }
  return form;
}

static void BM_FreeFormOfPanels(benchmark::State& state, bool nested) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TForm* form = NewFormOfPanels(count, nested);
    state.ResumeTiming();
    delete form;
  }
  state.SetComplexityN(count);
}
BENCHMARK_CAPTURE(BM_FreeFormOfPanels, nested, true)
    ->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeFormOfPanels, side_by_side, false)
    ->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
