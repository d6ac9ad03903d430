// One calculation run on the in-memory sheet, and loading plus running an
// example model file as the companion does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "cli/model_run.h"
#include "common/fixed_format.h"
#include "modelfile/model_file.h"

namespace {

using namespace trimmora;

void LoadExample(MemorySheet& sheet, const char* name) {
  LoadModelFile(sheet, std::string(TRIMMORA_EXAMPLES) + "/" + name);
}

// The model is loaded before the loop, so only the calculation is timed.
void BM_CalculationRun(benchmark::State& st, const char* model) {
  MemorySheet sheet;
  LoadExample(sheet, model);
  CalcResult result;
  for (auto _ : st) {
    // Each run receives the result of the one before; only the first starts from an empty
    // CalcResult.
    result = RunCalculation(sheet, result);
    benchmark::DoNotOptimize(result.NeutralPoint(NpEstimate::Russow));
  }
  // Checked after the loop because a run that ended in a message would otherwise pass as a valid
  // timing.
  if (!sheet.Messages().empty()) st.SkipWithError("the model does not calculate");
}
BENCHMARK_CAPTURE(BM_CalculationRun, rechteck, "rechteck.dam");
BENCHMARK_CAPTURE(BM_CalculationRun, thermik4, "thermik4.dam");
BENCHMARK_CAPTURE(BM_CalculationRun, nurfluegel, "nurfluegel.dam");

void BM_LoadAndRun(benchmark::State& st) {
  const std::string path = std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam";
  for (auto _ : st) {
    // A fresh ModelRun per iteration keeps loads independent; its allocation and destruction are
    // part of the time.
    auto run = std::make_unique<cli::ModelRun>();
    cli::LoadAndRun(path, *run);
    benchmark::DoNotOptimize(run->sheet.Label(ResultLabel::NpRussow));
  }
}
BENCHMARK(BM_LoadAndRun);

void BM_FormatFixed(benchmark::State& st) {
  long double v = 83.333333L;
  for (auto _ : st) {
    benchmark::DoNotOptimize(FormatFixed(v, 6, 2));
    // The small step gives every iteration a different number to format.
    v += 0.001L;
  }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
