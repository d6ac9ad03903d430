/*
 * Turns a finished Weighing into display texts without recalculating any of it. Numbers pass
 * through Fixed for one decimal; mass and CG fall back to a dash, while the other texts stay empty
 * when there is nothing to say.
 */
#include "balance/weighing_words.h"

#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::balance {

namespace {

std::string Fixed(double value) { return FormatFixed(value, 0, 1); }

}  // namespace

WeighingWords WeighingWordsOf(const Weighing& w, const ModelNeutralPoints& points) {
  WeighingWords out;
  out.mass = w.mass ? Fixed(*w.mass) : "–";
  out.cg = w.cg ? Fixed(*w.cg) : "–";
  for (const Margin& m : w.margins) {
    // The last field warns for barely stable as well as unstable margins.
    out.margins.push_back({NpMethodCaption(m.method), Fixed(m.neutral_point), Fixed(m.mm), Fixed(m.percent),
                           Translated(StabilityWords(m.stability)), m.stability != Stability::Stable});
  }
  if (w.target) {
    out.target = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Ziel-Schwerpunkt: %1 mm"), {Fixed(*w.target)});
    if (w.target_is_default) {
      // The Weighing carries only the flag, not the percentage, so the margin is chosen again from
      // flying_wing. The points must therefore be those the weighing was made with, or the text
      // names the wrong share.
      const int margin = points.points.flying_wing ? kDefaultFlyingWingTargetMargin : kDefaultTargetMargin;
      out.target += TranslatedFormat(
          QT_TRANSLATE_NOOP("Trimmora", " (Neutralpunkt des Wirbelgitters − %1 % der mittleren Flächentiefe)"),
          {std::to_string(margin)});
    }
  }
  if (w.ballast) {
    out.ballast = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Ballast: %1 g bei %2 mm"),
                                   {Fixed(w.ballast->mass), Fixed(w.ballast->position)});
  }
  if (!w.error.empty()) out.error = ErrorBoxText(w.error);
  if (!points.problem.empty()) {
    out.lattice_problem =
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Kein Neutralpunkt des Wirbelgitters: ")) + points.problem;
  }
  if (!points.run_message.empty()) {
    out.run_problem = Translated(QT_TRANSLATE_NOOP("Trimmora", "Rechnung: ")) + Translated(points.run_message.c_str());
  }
  out.notes = w.notes;
  return out;
}

}  // namespace trimmora::balance
