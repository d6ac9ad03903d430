// What the export tests share: a model loaded as the companion loads it, and
// its planform and lattice as the program itself computes them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "aero/lattice_analysis.h"
#include "calc/model_planform.h"
#include "cli/model_run.h"
#include "exchange/model_export.h"

namespace trimmora::testing {

inline std::unique_ptr<cli::ModelRun> LoadRun(const std::string& path) {
  auto run = std::make_unique<cli::ModelRun>();
  cli::LoadAndRun(path, *run);
  EXPECT_FALSE(run->open_error) << *run->open_error;
  return run;
}

inline ModelPlanform PlanformOf(const InputSheetAccess& sheet) {
  const PlanformReading reading = ReadModelPlanform(sheet);
  EXPECT_TRUE(reading.model) << reading.problem->message;
  return *reading.model;
}

inline aero::LatticeAnalysis LatticeOf(const ModelPlanform& model, double tail_height) {
  aero::LatticeOptions options;
  options.tail_height = tail_height;
  const aero::LatticeOutcome outcome = aero::AnalyseModel(model, options);
  EXPECT_TRUE(outcome.analysis) << outcome.error;
  return *outcome.analysis;
}

// Exports `run` to `target`, looking for the airfoil in `folder`.
inline exchange::ExportReport Export(const cli::ModelRun& run, const std::string& target,
                                     const std::string& folder = "", std::optional<double> tail_height = std::nullopt) {
  exchange::ExportRequest request;
  request.target = target;
  if (!folder.empty()) request.airfoil_folders.push_back(folder);
  ModelSetup setup = run.setup;
  if (tail_height) setup.tail_height = tail_height;
  return exchange::ExportModel(ModelEvaluation(run.sheet, setup), request);
}

}  // namespace trimmora::testing
