#include "plan/plan_inputs.h"

#include <cmath>

#include "calc/stability_margins.h"
#include "common/fixed_format.h"

namespace trimmora::plan {

SheetResults SheetResultsFromRun(const CalcResult& result, bool flying_wing) {
  SheetResults r;
  r.wing_np = result.wing.neutral_point;
  r.wing_mac = result.wing.mac;
  if (flying_wing) {
    r.neutral_points = {{"Flügel", result.wing.neutral_point}};
  } else {
    r.neutral_points = {{"Schenk", result.NeutralPoint(NpEstimate::Schenk)},
                        {"Altenkirch", result.NeutralPoint(NpEstimate::Altenkirch)},
                        {"Russow", result.NeutralPoint(NpEstimate::Russow)}};
  }
  return r;
}

std::vector<CgWarning> CheckSheetCgs(const SheetResults& sheet, const aero::ModelLatticeResult& lattice,
                                     bool flying_wing) {
  std::vector<CgWarning> warnings;
  if (!(sheet.wing_mac > 0)) return warnings;
  for (const SheetNeutralPoint& np : sheet.neutral_points) {
    for (const int margin : CgMargins(flying_wing)) {
      const double cg = CgForMargin<double>(np.position, margin, sheet.wing_mac);
      const double lattice_margin = MarginOfCg(lattice.neutral_point, cg, sheet.wing_mac);
      if (lattice_margin < margin / 2.0) warnings.push_back({np.method, margin, cg, lattice_margin});
    }
  }
  return warnings;
}

std::string WarningText(const CgWarning& w) {
  const std::string where =
      "Schwerpunkt " + (w.method == "Flügel" ? std::string("aus dem Neutralpunkt des Flügels") : "nach " + w.method) +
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
