/*
 * Turns the readings of two scales into a total mass and a CG, compares that CG with each known
 * neutral point, and sizes the lead that would bring it to the target. Weigh drives the steps in a
 * fixed order: EntryProblem must come back empty before the optional entries are dereferenced, and
 * an error returns before any number is set. MarginsOf and SizeBallast then work from the finished
 * mass and CG; the latter writes either a ballast or a note into the Weighing it is handed.
 */
#include "balance/weighing.h"

#include <algorithm>

#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::balance {

namespace {

std::string Mm(double value) { return FormatFixed(value, 0, 1) + " mm"; }

// The first entry the CG needs that is missing, else the first entry out of
// its range, in words; "" when all are usable.
std::string EntryProblem(const BalanceEntries& e) {
  // The order of the rows decides which problem is named first. Only the two positions and two
  // readings are needed; target and ballast position may stay empty.
  const struct {
    const std::optional<double>& value;
    SetupValue which;
    bool needed;
  } entries[] = {
      {e.front_position, SetupValue::FrontPosition, true},
      {e.front_mass, SetupValue::FrontReading, true},
      {e.rear_position, SetupValue::RearPosition, true},
      {e.rear_mass, SetupValue::RearReading, true},
      {e.target, SetupValue::TargetCg, false},
      {e.ballast_position, SetupValue::BallastPosition, false},
  };
  for (const auto& entry : entries) {
    if (entry.needed && !entry.value) {
      return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 fehlt"), {Translated(RangeOf(entry.which).name)});
    }
  }
  // Ranges are checked in a second pass, so a missing rear reading is reported before a front
  // position out of range.
  for (const auto& entry : entries) {
    if (entry.value && !InRange(entry.which, *entry.value)) {
      return Translated(RangeOf(entry.which).name) + " " + ShortestText(*entry.value) + " " +
             OutOfRangeText(entry.which);
    }
  }
  // A model rests on both scales; a reading below 0 is a scale not zeroed
  // or a model held down, and gives a CG outside the supports.
  for (const auto& entry : entries) {
    // Both readings are marked as needed, so the first loop has already returned if one is empty
    // and the dereference below has a value.
    const bool reading = entry.which == SetupValue::FrontReading || entry.which == SetupValue::RearReading;
    if (reading && *entry.value < 0) {
      return TranslatedFormat(
          QT_TRANSLATE_NOOP("Trimmora", "%1 %2 g: eine Waage, auf der das Modell liegt, zeigt nicht weniger als 0 g"),
          {Translated(RangeOf(entry.which).name), ShortestText(*entry.value)});
    }
  }
  return "";
}

Stability StabilityOf(double percent, bool flying_wing) {
  if (percent <= 0) return Stability::Unstable;
  // Dividing by 2.0 keeps the fraction: a first margin of 5 gives a limit of 2.5, and exactly 2.5
  // percent already counts as stable.
  if (percent < CgMargins(flying_wing)[0] / 2.0) return Stability::BarelyStable;
  return Stability::Stable;
}

std::vector<Margin> MarginsOf(double cg, const NeutralPoints& p) {
  std::vector<Margin> out;
  // Written as a negation so that a NaN chord is turned away along with 0 and negative ones.
  if (!(p.mac > 0)) return out;
  // The order here is the order of the result, with the lattice first as the header promises.
  const std::pair<NpMethod, const std::optional<double>&> methods[] = {
      {NpMethod::Lattice, p.lattice}, {NpMethod::Schenk, p.schenk}, {NpMethod::Altenkirch, p.altenkirch},
      {NpMethod::Russow, p.russow},   {NpMethod::Wing, p.wing},
  };
  for (const auto& [method, np] : methods) {
    if (!np) continue;
    Margin m{method};
    m.neutral_point = *np;
    // Positive while the CG is ahead of the neutral point: 120 - 100 gives 20 mm.
    m.mm = *np - cg;
    m.percent = MarginOfCg(*np, cg, p.mac);
    m.stability = StabilityOf(m.percent, p.flying_wing);
    out.push_back(m);
  }
  return out;
}

// The lead at `position` that moves the CG from `cg` to `target`; a note
// instead where it cannot.
void SizeBallast(double mass, double cg, double target, double position, Weighing& w) {
  // Tested before the position, so a CG already on target gives 0 g even when the ballast sits at
  // the target too.
  if (cg == target) {
    w.ballast = Ballast{position, 0};
    w.notes.push_back(
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Schwerpunkt liegt schon im Ziel; es braucht keinen Ballast.")));
    return;
  }
  // Guards the division below against a zero denominator.
  if (position == target) {
    w.notes.push_back(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Ballast genau im Ziel-Schwerpunkt (%1) verschiebt den Schwerpunkt nicht."),
        {Mm(target)}));
    return;
  }
  // Solves (mass · cg + lead · position) / (mass + lead) = target for the lead. With 1000 g, CG
  // 100, target 90 and position -110 this is 1000 · -10 / -200 = 50 g.
  const double lead = mass * (target - cg) / (position - target);
  if (lead > kMaxBallastShare * mass) {
    w.notes.push_back(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora",
                          "Ballast bei %1 müsste mehr als %2-mal so schwer sein wie das Modell, um den Schwerpunkt "
                          "auf %3 zu bringen; so viel Blei trägt kein Modell: bitte Ziel-Schwerpunkt und Lage des "
                          "Ballasts prüfen."),
        {Mm(position), std::to_string(kMaxBallastShare), Mm(target)}));
    return;
  }
  // The sign turns negative when the ballast is on the wrong side of the target: position 200 in
  // place of -110 gives 1000 · -10 / 110, about -91 g.
  if (lead < 0) {
    w.ballast_wrong_side = true;
    const bool backwards = target > cg;
    w.notes.push_back(TranslatedFormat(
        backwards ? QT_TRANSLATE_NOOP("Trimmora",
                                      "Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss hinter dem "
                                      "Ziel-Schwerpunkt (%2) liegen, zum Heck hin.")
                  : QT_TRANSLATE_NOOP("Trimmora",
                                      "Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss vor dem "
                                      "Ziel-Schwerpunkt (%2) liegen, zur Nase hin."),
        {Mm(position), Mm(target)}));
    return;
  }
  w.ballast = Ballast{position, lead};
}

}  // namespace

// The words are returned as translation keys; the caller passes them through Translated before
// showing them.
const char* StabilityWords(Stability stability) {
  switch (stability) {
    case Stability::Stable:
      return QT_TRANSLATE_NOOP("Trimmora", "stabil");
    case Stability::BarelyStable:
      return kBarelyStableWords;
    case Stability::Unstable:
      return kUnstableWords;
  }
  return "";
}

std::optional<double> DefaultTarget(const NeutralPoints& p) {
  if (!p.lattice || !(p.mac > 0)) return std::nullopt;
  // The same choice is made again in WeighingWordsOf for the text, so both must change together.
  const int margin = p.flying_wing ? kDefaultFlyingWingTargetMargin : kDefaultTargetMargin;
  return CgForMargin<double>(*p.lattice, margin, p.mac);
}

Weighing Weigh(const BalanceEntries& e, const NeutralPoints& points) {
  Weighing w;
  w.error = EntryProblem(e);
  if (!w.error.empty()) return w;
  const double total = *e.front_mass + *e.rear_mass;
  if (!(total >= kMinModelMass)) {
    w.error = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Die Summe der Anzeigen (%1 g) muss mindestens %2 g sein"),
                               {ShortestText(total), ShortestText(kMinModelMass)});
    return w;
  }
  if (*e.front_position == *e.rear_position) {
    w.error = Translated(QT_TRANSLATE_NOOP(
        "Trimmora", "Beide Auflagen liegen an derselben Stelle; so lässt sich kein Schwerpunkt bestimmen"));
    return w;
  }
  // The mean of the two positions weighted by the readings: 600 g at 50 mm and 400 g at 200 mm
  // give 110 mm. Neither reading is negative here, which keeps the result between the supports.
  const double cg = (*e.front_mass * *e.front_position + *e.rear_mass * *e.rear_position) / total;
  w.mass = total;
  w.cg = cg;
  w.margins = MarginsOf(cg, points);

  if (e.target) {
    w.target = e.target;
  } else {
    // The flag is set only when a default was found, so an entered target is never described as a
    // suggestion.
    w.target = DefaultTarget(points);
    w.target_is_default = w.target.has_value();
    if (!w.target)
      w.notes.push_back(
          Translated(QT_TRANSLATE_NOOP("Trimmora",
                                       "Ohne Neutralpunkt des Wirbelgitters gibt es kein vorgeschlagenes Ziel; "
                                       "bitte einen Ziel-Schwerpunkt eingeben.")));
  }
  if (e.ballast_position && w.target) SizeBallast(total, cg, *w.target, *e.ballast_position, w);
  return w;
}

}  // namespace trimmora::balance
