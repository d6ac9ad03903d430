#include "trim/trim_evaluation.h"

#include <memory>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "common/fixed_format.h"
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

// The first value of a station in use outside the range a station's value
// may take, in words; "" when all are in range. A station without a value
// of its own takes the sheet's cm0 and a0, and the message says so.
std::string StationValueProblem(const std::vector<StationInUse>& stations, const ModelSetup& setup) {
  for (const StationInUse& station : stations) {
    const auto own = setup.wing_stations.find(station.row);
    const auto given = [&](std::optional<double> StationSetup::*member) {
      return own != setup.wing_stations.end() && (own->second.*member).has_value();
    };
    const struct {
      double value;
      SetupValue which;
      bool from_sheet;
    } values[] = {
        {station.values.twist, SetupValue::Twist, false},
        {station.values.cm0, SetupValue::Cm0, !given(&StationSetup::cm0)},
        {station.values.a0, SetupValue::A0, !given(&StationSetup::a0)},
    };
    for (const auto& v : values) {
      if (InRange(v.which, v.value)) continue;
      return std::string(RangeOf(v.which).name) + " " + ShortestText(v.value) + " " + OutOfRangeText(v.which) +
             " (Station " + station.name + (v.from_sheet ? ", der Wert des Eingabeblatts" : "") + ")";
    }
  }
  return "";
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
  out.sheet = SheetTableOf(*copy);
  // A value no airfoil has would give figures of any size; the trim names it
  // instead.
  out.trim_error = StationValueProblem(out.stations, setup);
  if (!out.trim_error.empty()) return out;
  aero::TrimOptions options;
  options.lattice.tail_height = setup.TailHeightOrDefault();
  options.target_ca = setup.TargetCaOrDefault();
  aero::TrimOutcome trim = aero::TrimModel(model, values, options);
  if (trim.analysis) {
    out.trim = std::move(trim.analysis);
  } else {
    out.trim_error = trim.error;
  }
  return out;
}

}  // namespace trimmora::trim
