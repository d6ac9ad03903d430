#include "balance/weighing_words.h"

#include "common/errors.h"
#include "common/fixed_format.h"

namespace trimmora::balance {

namespace {

std::string Fixed(double value) { return FormatFixed(value, 0, 1); }

}  // namespace

WeighingWords WeighingWordsOf(const Weighing& w, const ModelNeutralPoints& points) {
  WeighingWords out;
  out.mass = w.mass ? Fixed(*w.mass) : "–";
  out.cg = w.cg ? Fixed(*w.cg) : "–";
  for (const Margin& m : w.margins) {
    out.margins.push_back({NpMethodCaption(m.method), Fixed(m.neutral_point), Fixed(m.mm), Fixed(m.percent),
                           StabilityWords(m.stability), m.stability != Stability::Stable});
  }
  if (w.target) {
    out.target = "Ziel-Schwerpunkt: " + Fixed(*w.target) + " mm";
    if (w.target_is_default) {
      const int margin = points.points.flying_wing ? kDefaultFlyingWingTargetMargin : kDefaultTargetMargin;
      out.target += " (Neutralpunkt des Wirbelgitters − " + std::to_string(margin) + " % der mittleren Flächentiefe)";
    }
  }
  if (w.ballast) out.ballast = "Ballast: " + Fixed(w.ballast->mass) + " g bei " + Fixed(w.ballast->position) + " mm";
  if (!w.error.empty()) out.error = ErrorBoxText(w.error);
  if (!points.problem.empty()) out.lattice_problem = "Kein Neutralpunkt des Wirbelgitters: " + points.problem;
  if (!points.run_message.empty()) out.run_problem = "Rechnung: " + points.run_message;
  out.notes = w.notes;
  return out;
}

}  // namespace trimmora::balance
