#include "plan/plan_inputs.h"

#include <cmath>

#include "calc/stability_margins.h"
#include "common/fixed_format.h"

namespace trimmora::plan {

SheetResults SheetResultsFromRun(const CalcResult& result, const std::optional<VTailEstimates>& v_tail) {
  SheetResults r;
  r.wing_np = result.wing.neutral_point;
  r.wing_mac = result.wing.mac;
  // The rows of the sheet's neutral point block, with the CG positions it
  // shows beside them.
  for (const CgRow& row : v_tail ? v_tail->cg.rows : result.cg.rows) {
    const NpMethod method = row.estimate ? MethodOf(*row.estimate) : NpMethod::Wing;
    r.neutral_points.push_back(
        {method, row.neutral_point, {static_cast<double>(row.position[0]), static_cast<double>(row.position[1])}});
  }
  return r;
}

std::vector<CgWarning> CheckSheetCgs(const SheetResults& sheet, const aero::ModelLatticeResult& lattice,
                                     bool flying_wing) {
  std::vector<CgWarning> warnings;
  if (!(sheet.wing_mac > 0)) return warnings;
  const auto& margins = CgMargins(flying_wing);
  for (const SheetNeutralPoint& np : sheet.neutral_points) {
    for (std::size_t k = 0; k < margins.size(); ++k) {
      // The sheet's own CG for this margin, as its block shows it.
      const int margin = margins[k];
      const double cg = np.cg[k];
      const double lattice_margin = MarginOfCg(lattice.neutral_point, cg, sheet.wing_mac);
      if (lattice_margin < margin / 2.0) warnings.push_back({np.method, margin, cg, lattice_margin});
    }
  }
  return warnings;
}

std::string WarningText(const CgWarning& w) {
  const std::string where =
      "Schwerpunkt " +
      (w.method == NpMethod::Wing ? std::string("aus dem Neutralpunkt des Flügels") : NpMethodCaption(w.method)) +
      " für " + std::to_string(w.margin) + " % (" + FormatFixed(w.position, 0, 1) + " mm): ";
  if (w.lattice_margin <= 0) {
    return where + "liegt " + FormatFixed(std::fabs(w.lattice_margin), 0, 1) +
           " % der mittleren Flächentiefe hinter dem Neutralpunkt des Wirbelgitters – das Modell wäre dort " +
           kUnstableWords + ".";
  }
  return where + "nach dem Wirbelgitter nur " + FormatFixed(w.lattice_margin, 0, 1) + " % statt " +
         std::to_string(w.margin) + " % Stabilitätsmaß – das Modell wäre dort " + kBarelyStableWords + ".";
}

}  // namespace trimmora::plan
