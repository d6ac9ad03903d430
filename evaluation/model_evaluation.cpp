/*
 * Evaluates a model in stages: planform, calculation run, V-tail estimates, lattice, trim. The
 * constructor goes through all of them, while SetSetup repeats only those that the changed values
 * reach. Each solving method clears its own results before it computes, and SolveLattice ends by
 * calling SolveTrim, so a trim never outlasts the lattice it was solved from. SolveLattice and
 * SolveTrim dereference the planform and may run only when there is one; they do not need the
 * calculation run to have gone through.
 */
#include "evaluation/model_evaluation.h"

#include "calc/calculation_run.h"
#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "common/fixed_format.h"
#include "common/translatable.h"
#include "modelfile/model_file.h"

namespace trimmora {

namespace {

// The first value of a station in use outside the range a station's value
// may take, in words; "" when all are in range. A station without a value
// of its own takes the sheet's cm0 and a0, and the message says so.
std::string StationValueProblem(const std::vector<StationInUse>& stations, const ModelSetup& setup) {
  // The first problem wins: stations in the order given, and within a station twist, then cm0,
  // then a0.
  for (const StationInUse& station : stations) {
    const auto own = setup.wing_stations.find(station.row);
    const auto given = [&](std::optional<double> StationSetup::*member) {
      // A station with no entry in the setup has given nothing, and the test against end() must
      // come before `own` is dereferenced.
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
      return Translated(RangeOf(v.which).name) + " " + ShortestText(v.value) + " " + OutOfRangeText(v.which) +
             TranslatedFormat(v.from_sheet ? QT_TRANSLATE_NOOP("Trimmora", " (Station %1, der Wert des Eingabeblatts)")
                                           : QT_TRANSLATE_NOOP("Trimmora", " (Station %1)"),
                              {Translated(station.name.c_str())});
    }
  }
  return "";
}

}  // namespace

ModelEvaluation::ModelEvaluation(const InputSheetAccess& entries, const ModelSetup& setup)
    : setup_(setup), sheet_(std::make_unique<MemorySheet>()) {
  CopyModelEntries(entries, *sheet_);
  PlanformReading reading = ReadModelPlanform(*sheet_);
  if (!reading.model) {
    // Without a planform ran_ stays false and no later stage runs, so the stations, lattice and
    // trim stay empty.
    problem_ = std::move(reading.problem);
    return;
  }
  model_ = std::move(reading.model);
  result_ = RunCalculation(*sheet_);
  // Must be set before EstimateForVTail, which asks RunWentThrough and would otherwise leave the
  // estimates out.
  ran_ = true;
  EstimateForVTail();
  SolveLattice();
}

// The new values are stored even without a planform, and before any solving, because the methods
// below read setup_ and not the parameter.
ModelEvaluation::Change ModelEvaluation::SetSetup(const ModelSetup& setup) {
  const ModelSetup before = setup_;
  setup_ = setup;
  if (!model_) return Change::Nothing;
  // Tail height and V angle are compared with defaults filled in, so entering the default
  // explicitly is no change. This test comes first because SolveLattice solves the trim as well;
  // when values of both groups change, the trim is solved just once.
  if (setup.TailHeightOrDefault() != before.TailHeightOrDefault() || setup.wing_dihedral != before.wing_dihedral ||
      setup.TailVAngleOrDefault() != before.TailVAngleOrDefault()) {
    EstimateForVTail();
    SolveLattice();
    return Change::Lattice;
  }
  // The weighing's entries change nothing evaluated here.
  if (setup.wing_stations != before.wing_stations || setup.TargetCaOrDefault() != before.TargetCaOrDefault() ||
      setup.FlightSpeedOrDefault() != before.FlightSpeedOrDefault()) {
    SolveTrim();
    return Change::Trim;
  }
  return Change::Nothing;
}

// Clearing first means that a stopped run or a model without a tailplane leaves no estimates from
// earlier values.
void ModelEvaluation::EstimateForVTail() {
  v_tail_.reset();
  if (!RunWentThrough() || !model_->tailplane) return;
  v_tail_ = EstimateVTail(result_, static_cast<float>(model_->wing.Span()),
                          static_cast<float>(model_->tailplane->Span()), setup_.TailVAngleOrDefault());
}

void ModelEvaluation::SolveLattice() {
  solved_.reset();
  lattice_.reset();
  lattice_error_.clear();
  aero::LatticeOptions options;
  options.tail_height = setup_.TailHeightOrDefault();
  options.wing_dihedral = setup_.wing_dihedral;
  options.tail_v_angle = setup_.TailVAngleOrDefault();
  aero::SolvedLatticeOutcome solved = aero::SolveLattice(*model_, options);
  if (solved.lattice) {
    // The factorised lattice is kept even if the analysis below yields nothing, so the trim can
    // still be solved from it.
    solved_ = std::move(solved.lattice);
    aero::LatticeOutcome outcome = aero::AnalyseLattice(*model_, *solved_);
    lattice_ = std::move(outcome.analysis);
    lattice_error_ = outcome.error;
  } else {
    lattice_error_ = solved.error;
  }
  // Called after a failure too: it fills the stations and takes over the lattice's error as the
  // trim's.
  SolveTrim();
}

void ModelEvaluation::SolveTrim() {
  trim_.reset();
  trim_error_.clear();
  stations_.clear();
  const std::vector<StationAirfoil> values = ResolveWingStations(setup_, *model_);
  const int count = model_->wing.TrapezoidCount();
  // A wing of n trapezoids has n + 1 stations, hence the <=: two trapezoids give the indices 0, 1
  // and 2. `values` is read by the same index and must hold as many.
  for (int i = 0; i <= count; ++i) {
    const int row = StationRowOf(i, count);
    const double chord = model_->wing.stations[static_cast<std::size_t>(i)].chord;
    stations_.push_back({row, StationName(row), values[i], FlightReynolds(setup_.FlightSpeedOrDefault(), chord)});
  }
  // A value no airfoil has would give figures of any size; the trim names it
  // instead.
  trim_error_ = StationValueProblem(stations_, setup_);
  // A station value out of range is reported ahead of a lattice error. The stations stay filled on
  // either early return, so they can still be read when there is no trim.
  if (!trim_error_.empty()) return;
  if (!solved_) {
    trim_error_ = lattice_error_;
    return;
  }
  aero::TrimOutcome trim = aero::TrimLattice(*model_, *solved_, values, setup_.TargetCaOrDefault());
  trim_ = std::move(trim.analysis);
  trim_error_ = trim.error;
}

}  // namespace trimmora
