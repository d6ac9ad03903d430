/*
 * Reduces a calculation run to the neutral points and CG positions the plan shows, holds each of
 * those CGs against the vortex lattice's neutral point and puts the disagreements into words. The
 * CGs of a neutral point are matched to CgMargins() by index, so both must keep the same order.
 */
#include "plan/plan_inputs.h"

#include <cmath>

#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::plan {

SheetResults SheetResultsFromRun(const CalcResult& result, const std::optional<VTailEstimates>& v_tail) {
  SheetResults r;
  r.wing_np = result.wing.neutral_point;
  r.wing_mac = result.wing.mac;
  // The rows of the sheet's neutral point block, with the CG positions it
  // shows beside them.
  for (const CgRow& row : v_tail ? v_tail->cg.rows : result.cg.rows) {
    // A row without an estimate stands for the wing's own neutral point.
    const NpMethod method = row.estimate ? MethodOf(*row.estimate) : NpMethod::Wing;
    r.neutral_points.push_back(
        {method, row.neutral_point, {static_cast<double>(row.position[0]), static_cast<double>(row.position[1])}});
  }
  return r;
}

std::vector<CgWarning> CheckSheetCgs(const SheetResults& sheet, const aero::ModelLatticeResult& lattice,
                                     bool flying_wing) {
  std::vector<CgWarning> warnings;
  // The lattice margin is a percentage of this chord, so zero or less gives no warnings; written
  // as a negation, the test also catches NaN.
  if (!(sheet.wing_mac > 0)) return warnings;
  const auto& margins = CgMargins(flying_wing);
  for (const SheetNeutralPoint& np : sheet.neutral_points) {
    for (std::size_t k = 0; k < margins.size(); ++k) {
      // The sheet's own CG for this margin, as its block shows it.
      const int margin = margins[k];
      const double cg = np.cg[k];
      const double lattice_margin = MarginOfCg(lattice.neutral_point, cg, sheet.wing_mac);
      // Strictly less than half: a margin of 10 warns at 4.9 but not at 5. Dividing by 2.0 keeps
      // the fraction of an odd margin, 7 giving 3.5.
      if (lattice_margin < margin / 2.0) warnings.push_back({np.method, margin, cg, lattice_margin});
    }
  }
  return warnings;
}

std::string WarningText(const CgWarning& w) {
  const std::string where = TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora", "Schwerpunkt %1 für %2 % (%3 mm): "),
      {w.method == NpMethod::Wing ? Translated(QT_TRANSLATE_NOOP("Trimmora", "aus dem Neutralpunkt des Flügels"))
                                  : Translated(NpMethodCaption(w.method)),
       std::to_string(w.margin), FormatFixed(w.position, 0, 1)});
  // At zero or below the CG lies at or behind the lattice's neutral point. The sentence already
  // says "behind", so the sign is dropped: -3 reads as 3 %.
  if (w.lattice_margin <= 0) {
    return where + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                                      "liegt %1 % der mittleren Flächentiefe hinter dem Neutralpunkt "
                                                      "des Wirbelgitters – das Modell wäre dort %2."),
                                    {FormatFixed(std::fabs(w.lattice_margin), 0, 1), Translated(kUnstableWords)});
  }
  return where + TranslatedFormat(
                     QT_TRANSLATE_NOOP("Trimmora",
                                       "nach dem Wirbelgitter nur %1 % statt %2 % "
                                       "Stabilitätsmaß – das Modell wäre dort %3."),
                     {FormatFixed(w.lattice_margin, 0, 1), std::to_string(w.margin), Translated(kBarelyStableWords)});
}

}  // namespace trimmora::plan
