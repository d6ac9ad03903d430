// One polar of XFOIL as the window and the companion ask it: the whole run
// (temporary folder, XFOIL's 25 angles at Ncrit 9, the fit), each iteration
// at a Reynolds number of its own so that no cache answers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "airfoil/airfoil_reader.h"
#include "airfoil/xfoil_polar.h"
#include "common/text_file.h"

namespace {

void BM_XfoilPolar(benchmark::State& state) {
  const std::string cache = (std::filesystem::temp_directory_path() / "trimmora-bench-cache").string();
  ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const trimmora::AirfoilContour contour = trimmora::ReadAirfoilContour(
      trimmora::ReadFileBytes(std::string(TRIMMORA_AIRFOILS) + "/" + (state.range(0) ? "mh45.dat" : "rg15.dat")),
      "dat");
  const trimmora::XfoilRun run = trimmora::InstalledXfoil();
  double re = 60000 + static_cast<double>(::getpid() % 1000) * 7;
  for (auto _ : state) {
    re += 1;
    const trimmora::ViscousOutcome v = trimmora::ViscousValuesOf(contour, re, 9, run);
    if (!v.values) state.SkipWithError(v.error.c_str());
    benchmark::DoNotOptimize(v);
  }
  std::filesystem::remove_all(cache);
}
BENCHMARK(BM_XfoilPolar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
