/*
 * Checks a planform and its options, settles the lattice sizes, lays the panels and fills the
 * influence matrix. BuildLatticeSystem returns a message at the first problem, so the matrix is
 * built only from accepted input. The wing's size is settled and checked before the tailplane's,
 * whose default is derived from it. Wing panels go ahead of tailplane panels, an order the solver
 * relies on when it cuts the matrix into blocks.
 */
#include "aero/lattice_system.h"

#include <algorithm>
#include <cmath>

#include "aero/vortex_influence.h"
#include "calc/model_setup_limits.h"
#include "common/translatable.h"

namespace trimmora::aero {

const char* const kLatticeUnsolvable = QT_TRANSLATE_NOOP(
    "Trimmora", "Die Wirbelgitterrechnung ergibt für diesen Grundriss kein Ergebnis; bitte die Maße prüfen.");

namespace {

// Largest tail height accepted, as for every other length of the planform.
constexpr double kMaxHeight = 1.0e6;  // mm

LatticeSize DefaultWingLattice() { return {kDefaultWingStrips, kDefaultChordwise}; }

// The tailplane gets strips in proportion to its span, never fewer than half
// the wing's, so that its small span is resolved as finely as the wing.
LatticeSize DefaultTailLattice(const ModelPlanform& model, LatticeSize wing) {
  const double ratio = model.tailplane->Span() / model.wing.Span();
  // Against 24 wing strips, a span ratio of 0.25 is lifted to 0.5 and gives 12, a ratio of 0.6
  // gives 14.4 and so 15, and a tailplane wider than the wing still gets 24.
  const int strips = static_cast<int>(std::ceil(wing.strips_per_half * std::clamp(ratio, 0.5, 1.0)));
  return {std::min(strips, kMaxPanelsPerSurface / wing.chordwise), wing.chordwise};
}

std::optional<std::string> CheckSize(LatticeSize size, const char* surface) {
  // The limits hold together: 200 strips by 6 panels make 1200 and pass, while 200 by 7 is refused
  // though each number alone is allowed.
  if (size.strips_per_half < 1 || size.strips_per_half > kMaxStripsPerHalf || size.chordwise < 1 ||
      size.chordwise > kMaxChordwise || size.strips_per_half * size.chordwise > kMaxPanelsPerSurface) {
    return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                              "Wirbelgitter %1: 1 bis %2 Streifen je Halbspannweite, 1 bis %3 Felder "
                                              "in Flugrichtung und höchstens %4 Felder je Hälfte sind möglich."),
                            {Translated(surface), std::to_string(kMaxStripsPerHalf), std::to_string(kMaxChordwise),
                             std::to_string(kMaxPanelsPerSurface)});
  }
  return std::nullopt;
}

// The requested lattice, or the default for zero sizes; at least one strip
// per trapezoid.
LatticeSize Chosen(LatticeSize size, LatticeSize fallback, const SurfacePlanform& surface) {
  // Only two zeros ask for the default; a single zero stays and is refused by CheckSize.
  if (size.strips_per_half == 0 && size.chordwise == 0) size = fallback;
  // Raises 2 strips on three trapezoids to 3, but leaves zero or negative counts for CheckSize to
  // refuse.
  if (size.strips_per_half > 0) size.strips_per_half = std::max(size.strips_per_half, surface.TrapezoidCount());
  return size;
}

LatticeSystemOutcome Failure(std::string text) {
  LatticeSystemOutcome out;
  out.error = std::move(text);
  return out;
}

}  // namespace

LatticeSystemOutcome BuildLatticeSystem(const ModelPlanform& model, const LatticeOptions& options) {
  if (const auto problem = CheckModelPlanform(model)) return Failure(problem->message);
  // NaN needs its own test, as it would slip through the comparison. Negative heights, a tailplane
  // below the wing, are accepted.
  if (!std::isfinite(options.tail_height) || std::fabs(options.tail_height) > kMaxHeight) {
    return Failure(
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Höhe des Höhenleitwerks über der Flügelebene ist ungültig.")));
  }
  for (const double angle : options.wing_dihedral) {
    if (!InRange(SetupValue::Dihedral, angle)) {
      return Failure(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Die V-Form eines Flügeltrapezes %1."),
                                      {OutOfRangeText(SetupValue::Dihedral)}));
    }
  }
  if (!InRange(SetupValue::VTailAngle, options.tail_v_angle)) {
    return Failure(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Der V-Winkel des Höhenleitwerks %1."),
                                    {OutOfRangeText(SetupValue::VTailAngle)}));
  }
  LatticeSystem s;
  s.spacing = options.spacing;
  s.wing_fold = options.wing_dihedral;
  // Angles left out become 0 and those beyond the last trapezoid are dropped, after the loop above
  // has checked them too.
  s.wing_fold.resize(static_cast<std::size_t>(model.wing.TrapezoidCount()), 0.0);
  s.wing_lattice = Chosen(options.wing, DefaultWingLattice(), model.wing);
  if (auto e = CheckSize(s.wing_lattice, QT_TRANSLATE_NOOP("Trimmora", "Flügel"))) return Failure(*e);
  if (model.tailplane) {
    s.tail_lattice = Chosen(options.tailplane, DefaultTailLattice(model, s.wing_lattice), *model.tailplane);
    if (auto e = CheckSize(*s.tail_lattice, QT_TRANSLATE_NOOP("Trimmora", "Höhenleitwerk"))) return Failure(*e);
    s.tail_height = options.tail_height;
    s.tail_v_angle = options.tail_v_angle;
  }
  s.wing_shape = ShapeOf(model.wing);
  s.wing = BuildPanels(model.wing, s.wing_lattice, options.spacing, 0, 0, s.wing_fold);
  std::vector<const std::vector<LatticePanel>*> blocks{&s.wing};
  if (model.tailplane) {
    s.tail = BuildPanels(*model.tailplane, *s.tail_lattice, options.spacing, model.lever_arm, s.tail_height,
                         VTailFold(*model.tailplane, s.tail_v_angle));
    blocks.push_back(&s.tail);
  }
  // The blocks point into s, so the matrix has to be filled before s is moved out.
  s.matrix = InfluenceMatrix(blocks);
  LatticeSystemOutcome out;
  out.system = std::move(s);
  return out;
}

}  // namespace trimmora::aero
