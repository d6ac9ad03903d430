#include "trim/trim_evaluation.h"

#include <memory>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "modelfile/model_file.h"

namespace trimmora::trim {

namespace {

// The table over ca of a calculation run on `sheet`; none where it stopped
// with a message or left the table empty (a flying wing).
std::optional<SheetCaTable> SheetTableOf(MemorySheet& sheet) {
  const CalcResult result = RunCalculation(sheet);
  if (result.message || result.IsFlyingWing()) return std::nullopt;
  SheetCaTable t;
  for (int c = 1; c <= kCaColumns; ++c) {
    t.sp[c - 1] = sheet.Cell(Grid::CgTable, c, kSpRow);
    t.ewd[c - 1] = sheet.Cell(Grid::CgTable, c, kEwdRow);
    t.stabi[c - 1] = sheet.Cell(Grid::CgTable, c, kStabiRow);
  }
  t.highlight = sheet.CgHighlight();
  return t;
}

}  // namespace

TrimEvaluation EvaluateTrim(const InputSheetAccess& entries, const ModelSetup& setup) {
  TrimEvaluation out;
  auto copy = std::make_unique<MemorySheet>();
  CopyModelEntries(entries, *copy);
  PlanformReading reading = ReadModelPlanform(*copy);
  if (!reading.model) {
    out.problem = reading.problem->message;
    return out;
  }
  out.model = std::move(*reading.model);
  const ModelPlanform& model = *out.model;
  const std::vector<StationAirfoil> values = ResolveWingStations(setup, model);
  const int count = model.wing.TrapezoidCount();
  for (int i = 0; i <= count; ++i) {
    const int row = StationRowOf(i, count);
    out.stations.push_back({row, StationName(row), values[i]});
  }
  aero::TrimOptions options;
  options.lattice.tail_height = setup.TailHeightOrDefault();
  options.target_ca = setup.TargetCaOrDefault();
  aero::TrimOutcome trim = aero::TrimModel(model, values, options);
  if (trim.analysis) {
    out.trim = std::move(trim.analysis);
  } else {
    out.trim_error = trim.error;
  }
  out.sheet = SheetTableOf(*copy);
  return out;
}

}  // namespace trimmora::trim
