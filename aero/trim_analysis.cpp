#include "aero/trim_analysis.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "aero/lattice_solver.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::aero {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

TrimOutcome Failure(std::string text) {
  TrimOutcome out;
  out.error = std::move(text);
  return out;
}

// Lift per ρV² of the right half (Σ Γ · width) and its first moment about x,
// as row vectors over the panels: lift = Weights() · Γ.
struct PanelWeights {
  Eigen::RowVectorXd lift;
  Eigen::RowVectorXd moment;
};

PanelWeights WeightsOf(const std::vector<LatticePanel>& panels) {
  const auto n = static_cast<Eigen::Index>(panels.size());
  PanelWeights w{Eigen::RowVectorXd(n), Eigen::RowVectorXd(n)};
  for (Eigen::Index j = 0; j < n; ++j) {
    const LatticePanel& p = panels[static_cast<std::size_t>(j)];
    w.lift(j) = p.Width();
    w.moment(j) = p.Width() * p.XMid();
  }
  return w;
}

// A station value at half-span position y inside trapezoid k, linear in span.
double Interpolated(const SurfacePlanform& wing, const std::vector<double>& values, int k, double y) {
  const double y0 = 0.5 * wing.stations[k].span;
  const double y1 = 0.5 * wing.stations[k + 1].span;
  const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
  return values[k] + t * (values[k + 1] - values[k]);
}

// What the wing's strips carry: per panel the incidence shifts (radians) of
// the entered twist less a0, of a0 alone, and of a linear twist of 1° at the
// tip; and the section moments of the airfoils (per ρV², right half).
struct WingLoading {
  Eigen::VectorXd entered;
  Eigen::VectorXd airfoils;
  Eigen::VectorXd unit_twist;
  double section_moment = 0;
};

WingLoading LoadingOf(const ModelPlanform& model, const std::vector<StationAirfoil>& stations, LatticeSize size,
                      StripSpacing spacing, const FoldAngles& fold) {
  const SurfacePlanform& wing = model.wing;
  std::vector<double> twist, cm0, a0;
  for (const StationAirfoil& s : stations) {
    twist.push_back(s.twist);
    cm0.push_back(s.cm0);
    a0.push_back(s.a0);
  }
  const std::vector<LatticeStrip> strips = LayStrips(wing, size.strips_per_half, spacing);
  const auto n = static_cast<Eigen::Index>(strips.size()) * size.chordwise;
  WingLoading w{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::VectorXd(n), 0};
  const double tip = 0.5 * wing.Span();
  Eigen::Index j = 0;
  for (const LatticeStrip& strip : strips) {
    const double y = strip.Middle();
    const double strip_twist = Interpolated(wing, twist, strip.trapezoid, y);
    const double strip_a0 = Interpolated(wing, a0, strip.trapezoid, y);
    // A section's moment turns about its own span; pitch sees the share of
    // it that a folded trapezoid keeps, cos Γ.
    w.section_moment += 0.5 * Interpolated(wing, cm0, strip.trapezoid, y) * strip.ChordSquaredIntegral() *
                        FoldCosine(fold, strip.trapezoid);
    for (int c = 0; c < size.chordwise; ++c, ++j) {
      w.entered(j) = (strip_twist - strip_a0) * kRadiansPerDegree;
      w.airfoils(j) = -strip_a0 * kRadiansPerDegree;
      w.unit_twist(j) = y / tip * kRadiansPerDegree;
    }
  }
  return w;
}

bool Finite(const TrimAnalysis& t) {
  bool finite = std::isfinite(t.neutral_point) && std::isfinite(t.wing_zero_lift_angle) && std::isfinite(t.wing_cm0);
  for (const TrimColumn& c : t.table) {
    finite = finite && std::isfinite(c.alpha) && std::isfinite(c.cg) && std::isfinite(c.margin) &&
             (!c.ewd || std::isfinite(*c.ewd));
  }
  if (t.target) finite = finite && std::isfinite(t.target->alpha) && std::isfinite(t.target->tail_incidence);
  return finite;
}

void Highlight(TrimAnalysis& t, bool flying_wing) {
  const MarginRange range = PreferredMargins(flying_wing);
  for (TrimColumn& c : t.table) {
    c.highlighted = range.Holds(c.margin);
    if (!c.highlighted) continue;
    if (!t.highlight) t.highlight = std::pair{c.ca, c.ca};
    t.highlight->second = c.ca;
  }
}

// "mehr als ±15° Schränkung nötig", from the limit.
std::string TooMuchTwist() {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "mehr als ±%1° Schränkung nötig"),
                          {ShortestText(kMaxTrimTwist)});
}

// The ca a flying wing trims at, the linear twist for the target ca and
// Panknin's estimate, for each of its CG margins.
FlyingWingTrim TrimFlyingWing(const ModelPlanform& model, const std::vector<StationAirfoil>& stations,
                              const TrimAnalysis& t, double untwisted_cm0, double cm0_per_degree_twist) {
  FlyingWingTrim f;
  f.untwisted_cm0 = untwisted_cm0;
  f.cm0_per_degree_washout = -cm0_per_degree_twist;
  f.sweep = QuarterChordSweep(model.wing);
  const SurfacePlanform& wing = model.wing;
  const SurfaceShape shape = ShapeOf(wing);
  PankninInputs panknin;
  panknin.taper = wing.stations.back().chord / wing.stations.front().chord;
  panknin.aspect_ratio = wing.Span() * wing.Span() / shape.area;
  panknin.sweep = f.sweep;
  panknin.root_cm0 = stations.front().cm0;
  panknin.tip_cm0 = stations.back().cm0;
  panknin.root_a0 = stations.front().a0;
  panknin.tip_a0 = stations.back().a0;
  panknin.ca = t.target_ca;

  const auto& margins = CgMargins(true);
  for (std::size_t i = 0; i < margins.size(); ++i) {
    MarginTrim& m = f.margins[i];
    m.margin = margins[i];
    const double sigma = m.margin / 100.0;
    if (t.wing_cm0 > 0) m.ca = t.wing_cm0 / sigma;
    if (m.ca && *m.ca > kMaxTrimCa) m.ca.reset();
    const double twist = (sigma * t.target_ca - untwisted_cm0) / cm0_per_degree_twist;
    if (std::isfinite(twist) && std::fabs(twist) <= kMaxTrimTwist) m.tip_twist = twist;
    panknin.margin = sigma;
    m.panknin = PankninWashout(panknin);
    if (m.panknin && (std::fabs(m.panknin->total) > kMaxTrimTwist || std::fabs(m.panknin->geometric) > kMaxTrimTwist)) {
      m.panknin.reset();
      f.panknin_note = std::string("Panknin: ").append(TooMuchTwist());
    }
  }
  const auto all = [&](auto has) { return std::all_of(f.margins.begin(), f.margins.end(), has); };
  if (!all([](const MarginTrim& m) { return m.ca.has_value(); })) {
    f.ca_note =
        !(t.wing_cm0 > 0)
            ? Translated(QT_TRANSLATE_NOOP(
                  "Trimmora", "trimmt nicht mit positivem Auftrieb: mehr Schränkung oder ein Profil mit S-Schlag"))
            : TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                                 "trimmt erst über ca %1, wo kein Modell fliegt: weniger "
                                                 "Schränkung oder ein Profil mit weniger S-Schlag"),
                               {ShortestText(kMaxTrimCa)});
  }
  // The note speaks of the margins without a twist; an unswept wing that
  // trims at one margin is not said to be untrimmable.
  const bool none = all([](const MarginTrim& m) { return !m.tip_twist; });
  if (!all([](const MarginTrim& m) { return m.tip_twist.has_value(); })) {
    f.twist_note = none && !(f.sweep > 0)
                       ? Translated(QT_TRANSLATE_NOOP(
                             "Trimmora", "ein ungepfeilter Flügel lässt sich durch Schränkung nicht trimmen"))
                       : TooMuchTwist();
  }
  if (!(f.sweep > 0))
    f.panknin_note = Translated(QT_TRANSLATE_NOOP("Trimmora", "Panknins Formel gilt nur für gepfeilte Flügel"));
  return f;
}

}  // namespace

TrimOutcome TrimLattice(const ModelPlanform& model, const SolvedLattice& lattice,
                        const std::vector<StationAirfoil>& stations, double target_ca) {
  const LatticeSystem& system = lattice.system;
  const LatticeSolver& solver = lattice.solver;
  if (stations.size() != model.wing.stations.size()) {
    return Failure(
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Werte der Flügelstationen passen nicht zum Grundriss.")));
  }
  for (const StationAirfoil& s : stations) {
    if (!std::isfinite(s.twist) || !std::isfinite(s.cm0) || !std::isfinite(s.a0)) {
      return Failure(
          Translated(QT_TRANSLATE_NOOP("Trimmora", "Schränkung, cm0 und a0 der Flügelstationen müssen Zahlen sein.")));
    }
  }
  if (!std::isfinite(target_ca) || !(target_ca > 0)) {
    return Failure(Translated(QT_TRANSLATE_NOOP("Trimmora", "Das Ziel-ca muss größer als 0 sein.")));
  }

  TrimAnalysis t;
  t.wing_lattice = system.wing_lattice;
  t.tail_lattice = system.tail_lattice;
  t.tail_height = system.tail_height;
  t.target_ca = target_ca;
  t.mac = system.wing_shape.mac;
  const double area = system.wing_shape.area;
  // Lift of the right half per ρV² for a lift coefficient ca on the wing area.
  const double lift_per_ca = area / 4;
  // Pitching moment coefficient of a moment of the right half per ρV².
  const double cm_per_moment = 4 / (area * t.mac);

  const WingLoading loading = LoadingOf(model, stations, system.wing_lattice, system.spacing, system.wing_fold);
  const Eigen::Index nw = system.WingPanels();
  const Eigen::Index nt = system.TailPanels();
  const PanelWeights wing_w = WeightsOf(system.wing);

  // The wing alone: unit α, the entered twist and airfoils, the airfoils
  // alone, a linear twist of 1° at the tip. A Γ = -(incidence).
  Eigen::MatrixXd wing_rhs(nw, 4);
  wing_rhs.col(0) = UnitIncidence(system.wing);
  wing_rhs.col(1) = -loading.entered;
  wing_rhs.col(2) = -loading.airfoils;
  wing_rhs.col(3) = -loading.unit_twist;
  const Eigen::MatrixXd wing_gamma = solver.SolveWing(wing_rhs);
  const Eigen::RowVectorXd wing_lift = wing_w.lift * wing_gamma;
  const Eigen::RowVectorXd wing_moment = wing_w.moment * wing_gamma;
  const double wing_np = wing_moment(0) / wing_lift(0);
  // The zero-lift moment about the wing's neutral point of the loading of
  // column k (nose up positive), with or without the airfoils' own moments.
  const auto zero_lift_cm = [&](Eigen::Index k, bool sections) {
    const double m = -(wing_moment(k) - wing_np * wing_lift(k)) + (sections ? loading.section_moment : 0.0);
    return m * cm_per_moment;
  };
  t.wing_zero_lift_angle = -wing_lift(1) / wing_lift(0) / kRadiansPerDegree;
  t.wing_cm0 = zero_lift_cm(1, true);

  const bool flying_wing = model.IsFlyingWing();
  if (flying_wing) {
    t.neutral_point = wing_np;
    for (int c = 1; c <= kCaColumns; ++c) {
      TrimColumn& col = t.table[c - 1];
      col.ca = c / 10.0;
      const double lift = col.ca * lift_per_ca;
      const double alpha = (lift - wing_lift(1)) / wing_lift(0);
      col.alpha = alpha / kRadiansPerDegree;
      col.cg = (alpha * wing_moment(0) + wing_moment(1) - loading.section_moment) / lift;
      col.margin = MarginOfCg(t.neutral_point, col.cg, t.mac);
    }
  } else {
    // Wing and tailplane: unit α, the wing's twist and airfoils, a unit tail
    // incidence.
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(nw + nt, 3);
    rhs.col(0) << UnitIncidence(system.wing), UnitIncidence(system.tail);
    rhs.col(1).topRows(nw) = -loading.entered;
    rhs.col(2).bottomRows(nt) = UnitIncidence(system.tail);
    const Eigen::MatrixXd gamma = solver.SolveModel(rhs);
    const PanelWeights tail_w = WeightsOf(system.tail);
    const Eigen::RowVectorXd tail_lift = tail_w.lift * gamma.bottomRows(nt);
    const Eigen::RowVectorXd lift = wing_w.lift * gamma.topRows(nw) + tail_lift;
    const Eigen::RowVectorXd moment = wing_w.moment * gamma.topRows(nw) + tail_w.moment * gamma.bottomRows(nt);
    t.neutral_point = moment(0) / lift(0);
    // For each ca: tail lift 0 and total lift ca, two equations in α and the
    // tail incidence i.
    const double det = tail_lift(0) * lift(2) - tail_lift(2) * lift(0);
    for (int c = 1; c <= kCaColumns; ++c) {
      TrimColumn& col = t.table[c - 1];
      col.ca = c / 10.0;
      const double wanted = col.ca * lift_per_ca;
      const double alpha = (-tail_lift(1) * lift(2) - tail_lift(2) * (wanted - lift(1))) / det;
      const double incidence = (tail_lift(0) * (wanted - lift(1)) + tail_lift(1) * lift(0)) / det;
      col.alpha = alpha / kRadiansPerDegree;
      col.ewd = -incidence / kRadiansPerDegree;
      col.cg = (alpha * moment(0) + moment(1) + incidence * moment(2) - loading.section_moment) / wanted;
      col.margin = MarginOfCg(t.neutral_point, col.cg, t.mac);
    }
    // At the target ca with the CG fixed: total lift ca and no moment about
    // the CG, the same two unknowns.
    TargetTrim& target = t.target.emplace();
    target.ca = target_ca;
    target.margin = CgMargins(false)[0];
    target.cg = CgForMargin<double>(t.neutral_point, target.margin, t.mac);
    const double x = target.cg;
    const double wanted = target_ca * lift_per_ca;
    const double a11 = lift(0), a12 = lift(2), b1 = wanted - lift(1);
    const double a21 = moment(0) - x * lift(0), a22 = moment(2) - x * lift(2);
    const double b2 = loading.section_moment - (moment(1) - x * lift(1));
    const double d = a11 * a22 - a12 * a21;
    target.alpha = (b1 * a22 - a12 * b2) / d / kRadiansPerDegree;
    target.tail_incidence = (a11 * b2 - a21 * b1) / d / kRadiansPerDegree;
    target.ewd = -target.tail_incidence;
  }
  if (!Finite(t)) return Failure(Translated(kLatticeUnsolvable));
  Highlight(t, flying_wing);
  if (flying_wing) {
    t.flying_wing = TrimFlyingWing(model, stations, t, zero_lift_cm(2, true), zero_lift_cm(3, false));
  }
  TrimOutcome out;
  out.analysis = std::move(t);
  return out;
}

TrimOutcome TrimModel(const ModelPlanform& model, const std::vector<StationAirfoil>& stations,
                      const TrimOptions& options) {
  const SolvedLatticeOutcome solved = SolveLattice(model, options.lattice);
  if (!solved.lattice) return Failure(solved.error);
  return TrimLattice(model, *solved.lattice, stations, options.target_ca);
}

}  // namespace trimmora::aero
