// The model evaluated once from its entries and its values beyond the sheet:
// the planform read once, one calculation run on a copy of the entries (the
// caller's sheet and results stay as they are), the vortex lattice built and
// factorised once at the model's tail height, its neutral point and the trim
// solved from that one factorisation. Every window and every command of the
// companion reads the model here; none runs the calculation or the lattice
// itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aero/lattice_analysis.h"
#include "aero/lattice_solver.h"
#include "aero/trim_analysis.h"
#include "calc/calc_result.h"
#include "calc/memory_sheet.h"
#include "calc/model_planform.h"
#include "calc/model_setup.h"
#include "calc/sheet_access.h"
#include "calc/v_tail_estimates.h"

namespace trimmora {

// A wing station in use: its row in the wing planform table, its name, its
// values with the defaults filled in, and the Reynolds number its chord flies
// at, at the model's flight speed.
struct StationInUse {
  int row = 0;
  std::string name;  // "Wurzel", "Knick1", ..., "Endrippe"
  StationAirfoil values;
  double reynolds = 0;
};

class ModelEvaluation {
 public:
  ModelEvaluation(const InputSheetAccess& entries, const ModelSetup& setup);

  // What new values beyond the sheet changed.
  enum class Change { Nothing, Trim, Lattice };
  // Takes new values beyond the sheet. The planform and the calculation stay;
  // the trim is solved again from the lattice as it is factorised, and only a
  // changed tail height, dihedral or V angle builds and factorises the
  // lattice anew (Lattice: the drawing changes too).
  Change SetSetup(const ModelSetup& setup);

  const ModelSetup& Setup() const { return setup_; }
  // The copy of the entries the calculation ran on, with its result texts.
  const MemorySheet& Sheet() const { return *sheet_; }

  // None while the entries form no planform; Problem() then says which
  // entry is missing or unusable (and where it is).
  const std::optional<ModelPlanform>& Model() const { return model_; }
  const std::optional<PlanformProblem>& Problem() const { return problem_; }
  // The problem's message, "" when there is none.
  std::string ProblemText() const { return problem_ ? problem_->message : std::string(); }

  // The calculation run's result; read its numbers only when RunWentThrough.
  const CalcResult& Result() const { return result_; }
  bool RunWentThrough() const { return ran_ && !result_.message; }
  // The run's message ("Fehler bei den Eingabewerten!"), "" when there is
  // none or it did not run (no planform).
  std::string RunMessage() const { return ran_ && result_.message ? *result_.message : std::string(); }

  // The estimates with a V-tail's effective area; none for a flat tailplane,
  // a flying wing or a run that stopped. The sheet's own (Result()) stay
  // those of the tailplane laid flat, as the main window shows them.
  const std::optional<VTailEstimates>& VTail() const { return v_tail_; }

  // The lattice's neutral point; none with LatticeError() saying why.
  const std::optional<aero::LatticeAnalysis>& Lattice() const { return lattice_; }
  const std::string& LatticeError() const { return lattice_error_; }

  // The wing stations in use, root to tip, and the trim from the lattice;
  // none with TrimError() saying why (a station value out of its range, the
  // lattice's error).
  const std::vector<StationInUse>& Stations() const { return stations_; }
  const std::optional<aero::TrimAnalysis>& Trim() const { return trim_; }
  const std::string& TrimError() const { return trim_error_; }

 private:
  void SolveLattice();
  void SolveTrim();
  void EstimateForVTail();

  ModelSetup setup_;
  std::unique_ptr<MemorySheet> sheet_;
  std::optional<ModelPlanform> model_;
  std::optional<PlanformProblem> problem_;
  CalcResult result_;
  bool ran_ = false;
  std::optional<VTailEstimates> v_tail_;
  std::optional<aero::SolvedLattice> solved_;
  std::optional<aero::LatticeAnalysis> lattice_;
  std::string lattice_error_;
  std::vector<StationInUse> stations_;
  std::optional<aero::TrimAnalysis> trim_;
  std::string trim_error_;
};

}  // namespace trimmora
