// Reading and analysing a 200-point airfoil file, as one press of
// "Profildatei" does after the dialog.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "airfoil/airfoil_operation.h"

namespace {

// Discards what the analysis would show, so display work stays out of the timing; DoNotOptimize
// keeps the text from being optimised away.
class NullAirfoilSheet : public trimmora::AirfoilSheet {
 public:
  void SetEntryText(trimmora::Entry, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowAirfoilWarning() override {}
};

void BM_AnalyseAirfoilFile200Points(benchmark::State& state) {
  // The path is built before the loop and is not timed.
  const std::string path = std::string(TRIMMORA_AIRFOILS) + "/naca2412_selig_crlf.dat";
  NullAirfoilSheet sheet;
  for (auto _ : state) trimmora::AnalyseAirfoilFile(path, sheet);
}
BENCHMARK(BM_AnalyseAirfoilFile200Points)->Unit(benchmark::kMicrosecond);

// By their names the two files differ in line endings as well as layout, so layout alone need not
// explain a gap.
void BM_AnalyseLednicerFile200Points(benchmark::State& state) {
  const std::string path = std::string(TRIMMORA_AIRFOILS) + "/naca2412_lednicer_lf.dat";
  NullAirfoilSheet sheet;
  for (auto _ : state) trimmora::AnalyseAirfoilFile(path, sheet);
}
BENCHMARK(BM_AnalyseLednicerFile200Points)->Unit(benchmark::kMicrosecond);

}  // namespace
