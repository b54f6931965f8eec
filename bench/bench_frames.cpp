#include <benchmark/benchmark.h>

#include "console/LineProtocol.h"

// Every changed line costs one display frame per tick; texts of the lengths that occur.
static void BM_MakeDisplayFrame(benchmark::State& state, const char* text) {
  int line = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeDisplayFrame(line, 3, text));
    line = (line + 1) % 10;
  }
}
BENCHMARK_CAPTURE(BM_MakeDisplayFrame, short_text, "HELLO");
BENCHMARK_CAPTURE(BM_MakeDisplayFrame, eight, "12:05:09");
BENCHMARK_CAPTURE(BM_MakeDisplayFrame, long_chrono, "123:45.678");

static void BM_MakeLineNumberFrame(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeLineNumberFrame(n));
    n = (n + 1) % 10;
  }
}
BENCHMARK(BM_MakeLineNumberFrame);
