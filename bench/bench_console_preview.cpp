// What one preview update costs the console window: the tick writes a new text into the editor,
// and the toolkit paints what that change touched. Runs on the X server of DISPLAY when there is
// one (as under `xvfb-run`), else on the offscreen platform.
//
// BM_PreviewUpdate: one new editor text and the paints it causes. The counters give the paints
// per update of the editor, the tab control under it, the group box and the form.
// BM_IdleTick: one tick of a stopped console on a Text tab (nothing changes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Common/Kalib/Kalibserial.h"
#include "console/ConsoleWindow.h"
#include "console/LineTable.h"
#include "platform/vcl/Testing.h"

namespace {

struct Console {
  Console() {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    form = std::make_unique<TForm2>(nullptr, serial, table);
    form->Timer->SetEnabled(false);  // the benchmark ticks
    vcl::testing::ShowAndActivate(form.get());
    vcl::testing::ProcessEvents(200);
  }
  TKaSerial serial;
  TLineTable table{serial};
  std::unique_ptr<TForm2> form;
};

Console& TheConsole() {
  static Console console;
  return console;
}

void BM_PreviewUpdate(benchmark::State& state) {
  Console& c = TheConsole();
  TForm2& f = *c.form;
  vcl::testing::PaintCounter paints({f.EditText, f.TabControl1, f.KaGroupBox1, &f});
  const std::string texts[2] = {"12:00:01", "12:00:02"};
  int i = 0;
  for (auto _ : state) {
    f.SetEditorText(texts[i ^= 1]);
    vcl::testing::ProcessEvents();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["editor"] = paints.Count(0) / n;
  state.counters["tabs"] = paints.Count(1) / n;
  state.counters["group"] = paints.Count(2) / n;
  state.counters["form"] = paints.Count(3) / n;
}
BENCHMARK(BM_PreviewUpdate)->MinTime(1.0);

void BM_IdleTick(benchmark::State& state) {
  Console& c = TheConsole();
  TForm2& f = *c.form;
  f.SetEditorText("HELLO");
  vcl::testing::ProcessEvents();
  vcl::testing::PaintCounter paints({f.EditText, f.TabControl1, f.KaGroupBox1, &f});
  for (auto _ : state) {
    f.TimerTimer(&f);
    vcl::testing::ProcessEvents();
  }
  state.counters["paints"] = paints.Total() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleTick)->MinTime(1.0);

}  // namespace
