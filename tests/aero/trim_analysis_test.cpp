// The trim from the lattice with twist and airfoils: exact identities of an
// untwisted wing, Panknin's published example and his fit of the washout's
// moment, convergence as the lattice is refined, and what it refuses.
#include "aero/trim_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/panknin_twist.h"
#include "tests/aero/test_planforms.h"

namespace {

using namespace trimmora;
using namespace trimmora::aero;
using trimmora::aero::test::KinkedGlider;
using trimmora::aero::test::Surface;
using trimmora::aero::test::WingOnly;

// A swept, tapered flying wing of two trapezoids.
ModelPlanform SweptFlyingWing() { return WingOnly(Surface({{0, 300, 0}, {800, 250, 180}, {1800, 160, 430}})); }

// One airfoil and no twist at every station.
std::vector<StationAirfoil> Uniform(const ModelPlanform& m, double cm0, double a0) {
  return std::vector<StationAirfoil>(m.wing.stations.size(), StationAirfoil{0, cm0, a0});
}

// The glider's stations: washout towards the tip and a flatter airfoil
// outboard, as builders set them up.
std::vector<StationAirfoil> GliderStations() {
  return {{0, -0.07, -2.8}, {-0.3, -0.065, -2.6}, {-0.8, -0.055, -2.3}, {-1.5, -0.045, -2.0}, {-2.5, -0.03, -1.5}};
}

// A flying wing with a reflexed root, a more reflexed tip and some washout.
std::vector<StationAirfoil> FlyingWingStations() { return {{0, 0.005, -1.2}, {-1.0, 0.01, -0.8}, {-2.5, 0.02, -0.2}}; }

TrimAnalysis Trim(const ModelPlanform& m, const std::vector<StationAirfoil>& stations, const TrimOptions& o = {}) {
  const TrimOutcome out = TrimModel(m, stations, o);
  EXPECT_TRUE(out.analysis) << out.error;
  return out.analysis.value_or(TrimAnalysis{});
}

// With one airfoil and no twist every strip's incidence is shifted by the
// same -a0, so the wing carries no lift at α = a0, and its zero-lift moment is
// the airfoil's cm0 integrated over c², which is cm0 by the definition of the
// mean chord. The same holds with a tailplane: the wing's values are its own.
TEST(TrimIdentities, UntwistedWingWithOneAirfoilHasTheAirfoilsZeroLiftAngleAndCm0) {
  for (const ModelPlanform& m : {KinkedGlider(), SweptFlyingWing(), WingOnly(Surface({{0, 200, 0}, {2000, 200, 0}})),
                                 WingOnly(Surface({{0, 500, 0}, {1000, 25, 475}}))}) {
    for (const double cm0 : {-0.08, 0.0, 0.02}) {
      const TrimAnalysis t = Trim(m, Uniform(m, cm0, -2.5));
      SCOPED_TRACE(testing::Message() << "span " << m.wing.Span() << ", cm0 " << cm0);
      EXPECT_NEAR(t.wing_zero_lift_angle, -2.5, 1e-9);
      EXPECT_NEAR(t.wing_cm0, cm0, 1e-12);
    }
  }
}

// A flying wing's table: about the CG the moment vanishes, so
// CG = NP - Cm0 / ca · mean chord and the margin is Cm0 / ca; no EWD; the
// highlight covers the columns from 4 % to below 8 %.
TEST(TrimFlyingWing, TableFollowsTheWingsMoment) {
  const ModelPlanform m = SweptFlyingWing();
  for (const auto& stations : {Uniform(m, 0.012, -0.5), FlyingWingStations()}) {
    const TrimAnalysis t = Trim(m, stations);
    ASSERT_TRUE(t.flying_wing);
    ASSERT_GT(t.wing_cm0, 0);
    for (const TrimColumn& c : t.table) {
      EXPECT_NEAR(c.cg, t.neutral_point - t.wing_cm0 / c.ca * t.mac, 1e-9 * t.mac) << c.ca;
      EXPECT_NEAR(c.margin, t.wing_cm0 / c.ca * 100, 1e-9) << c.ca;
      EXPECT_FALSE(c.ewd);
      EXPECT_EQ(c.highlighted, c.margin >= 4 && c.margin < 8) << c.ca;
    }
    // Cm0 / σ: the ca it trims at with the CG at 4 % and 8 % margin.
    EXPECT_DOUBLE_EQ(*t.flying_wing->margins[0].ca, t.wing_cm0 / 0.04);
    EXPECT_DOUBLE_EQ(*t.flying_wing->margins[1].ca, t.wing_cm0 / 0.08);
    EXPECT_TRUE(t.flying_wing->ca_note.empty());
  }
  // Uniform cm0 0.0121: margins 12.1 % at ca 0.1, 6.05 % at 0.2, 4.03 % at
  // 0.3, 3.03 % at 0.4: the highlight runs from 0.2 to 0.3.
  const TrimAnalysis t = Trim(m, Uniform(m, 0.0121, -0.5));
  ASSERT_TRUE(t.highlight);
  EXPECT_DOUBLE_EQ(t.highlight->first, 0.2);
  EXPECT_DOUBLE_EQ(t.highlight->second, 0.3);
}

TEST(TrimFlyingWing, NoPositiveCm0TrimsAtNoPositiveLift) {
  const ModelPlanform m = SweptFlyingWing();
  const TrimAnalysis t = Trim(m, Uniform(m, -0.03, -2));
  ASSERT_TRUE(t.flying_wing);
  EXPECT_FALSE(t.flying_wing->margins[0].ca);
  EXPECT_FALSE(t.flying_wing->margins[1].ca);
  EXPECT_EQ(t.flying_wing->ca_note,
            "trimmt nicht mit positivem Auftrieb: mehr Schränkung oder ein Profil mit S-Schlag");
  EXPECT_FALSE(t.highlight);  // every margin is negative
  // The washout that trims it exists and is washout.
  ASSERT_TRUE(t.flying_wing->margins[0].tip_twist);
  EXPECT_LT(*t.flying_wing->margins[0].tip_twist, 0);
}

// The linear twist found for the target ca, entered at every station, makes
// the wing trim at the target ca with that margin.
TEST(TrimFlyingWing, TwistForTheTargetTrimsAtTheTarget) {
  const ModelPlanform m = SweptFlyingWing();
  std::vector<StationAirfoil> stations = FlyingWingStations();
  TrimOptions o;
  o.target_ca = 0.45;
  const TrimAnalysis t = Trim(m, stations, o);
  for (const MarginTrim& mt : t.flying_wing->margins) {
    ASSERT_TRUE(mt.tip_twist) << mt.margin;
    for (std::size_t i = 0; i < stations.size(); ++i) {
      stations[i].twist = *mt.tip_twist * m.wing.stations[i].span / m.wing.Span();
    }
    const TrimAnalysis twisted = Trim(m, stations, o);
    const MarginTrim& again = twisted.flying_wing->margins[mt.margin == 4 ? 0 : 1];
    ASSERT_TRUE(again.ca);
    EXPECT_NEAR(*again.ca, 0.45, 1e-9) << mt.margin;
    EXPECT_NEAR(*again.tip_twist, *mt.tip_twist, 1e-9);
  }
}

// A straight wing's washout moves lift inboard without moving it forward: it
// cannot trim the wing, and Panknin's formula does not apply.
TEST(TrimFlyingWing, AnUnsweptWingCannotBeTrimmedByTwist) {
  const ModelPlanform m = WingOnly(Surface({{0, 250, 0}, {2000, 250, 0}}));
  const TrimAnalysis t = Trim(m, Uniform(m, -0.02, -1.5));
  for (const MarginTrim& mt : t.flying_wing->margins) {
    EXPECT_FALSE(mt.tip_twist);
    EXPECT_FALSE(mt.panknin);
  }
  EXPECT_EQ(t.flying_wing->twist_note, "ein ungepfeilter Flügel lässt sich durch Schränkung nicht trimmen");
  EXPECT_EQ(t.flying_wing->panknin_note, "Panknins Formel gilt nur für gepfeilte Flügel");
}

// Panknin's example: span 120 in, chords 13 and 11 in, quarter-chord sweep
// 17°; root airfoil a0 -3.65°, cm0 -0.097; tip a0 +1.73°, cm0 +0.053; ca 0.6
// at a margin of 5 %. Published: -8.6° total and -3.2° geometric, from K1
// rounded to 0.52; unrounded -8.77° and -3.39°.
constexpr double kInch = 25.4;

ModelPlanform PankninWing() {
  const double half = 60 * kInch;
  const double root = 13 * kInch, tip = 11 * kInch;
  const double tip_sweep = half * std::tan(17 * std::numbers::pi / 180) + root / 4 - tip / 4;
  return WingOnly(Surface({{0, root, 0}, {2 * half, tip, tip_sweep}}));
}

std::vector<StationAirfoil> PankninAirfoils() { return {{0, -0.097, -3.65}, {0, 0.053, 1.73}}; }

TEST(Panknin, PublishedExample) {
  const ModelPlanform m = PankninWing();
  EXPECT_NEAR(QuarterChordSweep(m.wing), 17, 1e-9);
  PankninInputs in;
  in.taper = 11.0 / 13;
  in.aspect_ratio = 10;  // 120² / (120 · 12)
  in.sweep = 17;
  in.root_cm0 = -0.097;
  in.tip_cm0 = 0.053;
  in.root_a0 = -3.65;
  in.tip_a0 = 1.73;
  in.ca = 0.6;
  in.margin = 0.05;
  const auto twist = PankninWashout(in);
  ASSERT_TRUE(twist);
  EXPECT_NEAR(twist->total, -8.77, 0.005);
  EXPECT_NEAR(twist->geometric, -3.39, 0.005);
  in.sweep = 0;
  EXPECT_FALSE(PankninWashout(in));
  in.sweep = -10;
  EXPECT_FALSE(PankninWashout(in));
}

// The lattice on Panknin's example: the twist is linear in the margin, so the
// 5 % value lies a quarter of the way from the 4 % to the 8 % value.
TEST(Panknin, LatticeOnThePublishedExample) {
  TrimOptions o;
  o.target_ca = 0.6;
  const TrimAnalysis t = Trim(PankninWing(), PankninAirfoils(), o);
  ASSERT_TRUE(t.flying_wing);
  const FlyingWingTrim& f = *t.flying_wing;
  ASSERT_TRUE(f.margins[0].tip_twist && f.margins[1].tip_twist);
  const double at5 = *f.margins[0].tip_twist + (*f.margins[1].tip_twist - *f.margins[0].tip_twist) / 4;
  EXPECT_NEAR(at5, -3.1, 0.3);
  // Panknin beside it, for 4 % and 8 %, agrees with his own formula.
  ASSERT_TRUE(f.margins[0].panknin);
  EXPECT_NEAR(f.margins[0].panknin->geometric - f.margins[0].panknin->total, 5.38, 1e-9);
  RecordProperty("lattice_tip_twist_at_5_percent", std::to_string(at5));
  RecordProperty("lattice_cm0_per_degree", std::to_string(f.cm0_per_degree_washout));
  RecordProperty("panknin_cm0_per_degree", std::to_string(PankninCm0PerDegree(10, 17)));
}

// Panknin's denominator is his fit of the wing's Cm0 per degree of washout.
// The lattice's, for a linear washout of a single trapezoid, follows it over
// the range the fit is used for: aspect ratio 6 to 12, taper 0.3 to 0.85,
// sweep 15° to 30°. The converged lattice lies from 9 % below the fit (short,
// strongly tapered wings) to 7 % above it (long, barely tapered, strongly
// swept ones), so the agreement is 10 %; on Panknin's own example it is 5 %.
TEST(Panknin, LatticeMomentPerDegreeOfWashoutFollowsTheFit) {
  const auto ratio = [](double aspect_ratio, double taper, double sweep) {
    const double root = 300;
    const double span = aspect_ratio * root * (1 + taper) / 2;
    const double tip = taper * root;
    const double tip_sweep = span / 2 * std::tan(sweep * std::numbers::pi / 180) + root / 4 - tip / 4;
    const ModelPlanform m = WingOnly(Surface({{0, root, 0}, {span, tip, tip_sweep}}));
    const TrimAnalysis t = Trim(m, Uniform(m, 0, 0));
    return t.flying_wing->cm0_per_degree_washout / PankninCm0PerDegree(aspect_ratio, sweep);
  };
  for (const double aspect_ratio : {6.0, 9.0, 12.0}) {
    for (const double taper : {0.3, 0.55, 0.85}) {
      for (const double sweep : {15.0, 22.5, 30.0}) {
        EXPECT_NEAR(ratio(aspect_ratio, taper, sweep), 1, 0.10)
            << "A " << aspect_ratio << ", taper " << taper << ", sweep " << sweep;
      }
    }
  }
  EXPECT_NEAR(ratio(10, 11.0 / 13, 17), 1, 0.05);
}

// A tailplane far above the wing sees no downwash and the wing no upwash:
// the wing flies each ca as it would alone, the tail at zero angle of
// attack, so the EWD equals α and the CG lies where the wing's own moment
// puts it.
TEST(TrimTailedModel, FarTailplaneDecouples) {
  ModelPlanform m = KinkedGlider();
  const std::vector<StationAirfoil> stations = Uniform(m, -0.06, -2.5);
  TrimOptions o;
  o.lattice.tail_height = 1e5;
  const TrimAnalysis t = Trim(m, stations, o);
  const TrimAnalysis wing = Trim(WingOnly(m.wing), stations);
  for (std::size_t i = 0; i < t.table.size(); ++i) {
    ASSERT_TRUE(t.table[i].ewd);
    EXPECT_NEAR(*t.table[i].ewd, t.table[i].alpha, 1e-3) << t.table[i].ca;
    EXPECT_NEAR(t.table[i].alpha, wing.table[i].alpha, 1e-4);
    EXPECT_NEAR(t.table[i].cg, wing.table[i].cg, 1e-3);
  }
  EXPECT_FALSE(t.flying_wing);
}

// A glider as set up at the bench: the tailplane flies in the wing's
// downwash, so the EWD stays below α and grows more slowly with ca; the
// margin grows with ca, and the highlight is the run of columns from 7 % to
// below 17 %.
TEST(TrimTailedModel, GliderTable) {
  const TrimAnalysis t = Trim(KinkedGlider(), GliderStations());
  const TrimColumn* previous = nullptr;
  for (const TrimColumn& c : t.table) {
    ASSERT_TRUE(c.ewd);
    EXPECT_LT(*c.ewd, c.alpha) << c.ca;
    EXPECT_EQ(c.highlighted, c.margin >= 7 && c.margin < 17) << c.ca;
    if (previous) {
      EXPECT_GT(c.margin, previous->margin);
      EXPECT_GT(*c.ewd, *previous->ewd);
      EXPECT_LT(*c.ewd - *previous->ewd, c.alpha - previous->alpha);
    }
    previous = &c;
  }
  // Washout and a cambered airfoil: the wing's zero-lift angle lies above
  // the root's a0, and its moment is nose down.
  EXPECT_GT(t.wing_zero_lift_angle, -2.8);
  EXPECT_LT(t.wing_zero_lift_angle, 0);
  EXPECT_LT(t.wing_cm0, 0);
  ASSERT_TRUE(t.highlight);
  EXPECT_LT(t.highlight->first, t.highlight->second);
}

// The tailplane set for the target ca with the CG at 8 %: against the
// table's trim at the same ca (tailplane unloaded, its own CG), a CG further
// aft needs the tailplane to lift, so a larger incidence (a smaller EWD), a
// CG further forward a smaller one; the angle of attack stays close.
TEST(TrimTailedModel, TailplaneSetForTheTargetCa) {
  for (const double cm0 : {-0.08, -0.02, 0.0}) {
    for (const double ca : {0.3, 0.6}) {
      SCOPED_TRACE(testing::Message() << "cm0 " << cm0 << ", ca " << ca);
      TrimOptions o;
      o.target_ca = ca;
      const TrimAnalysis t = Trim(KinkedGlider(), Uniform(KinkedGlider(), cm0, -2.5), o);
      ASSERT_TRUE(t.target);
      EXPECT_EQ(t.target->ca, ca);
      EXPECT_EQ(t.target->margin, 8);
      EXPECT_NEAR(t.target->cg, t.neutral_point - 0.08 * t.mac, 1e-9);
      EXPECT_EQ(t.target->ewd, -t.target->tail_incidence);
      const TrimColumn& column = t.table[static_cast<std::size_t>(std::lround(ca * 10)) - 1];
      const double aft = t.target->cg - column.cg;
      ASSERT_GT(std::fabs(aft), 1);
      EXPECT_EQ(t.target->tail_incidence > -*column.ewd, aft > 0) << aft << " mm";
      EXPECT_NEAR(t.target->alpha, column.alpha, 0.5);
    }
  }
  EXPECT_FALSE(Trim(SweptFlyingWing(), FlyingWingStations()).target);
}

// The default lattice against one four times as fine along the span and
// twice along the chord: the trim's angles within 0.02°, CG positions within
// 0.1 % of the mean chord, Cm0 and its change with twist within 1 %, the tip
// twist within 0.05°.
TEST(TrimConvergence, DefaultLatticeMeetsTheAccuracyTarget) {
  struct Case {
    ModelPlanform model;
    std::vector<StationAirfoil> stations;
    double tail_height;
  };
  const Case cases[] = {{KinkedGlider(), GliderStations(), 0},
                        {KinkedGlider(), GliderStations(), 60},
                        {SweptFlyingWing(), FlyingWingStations(), 0}};
  for (const Case& c : cases) {
    TrimOptions standard;
    standard.lattice.tail_height = c.tail_height;
    TrimOptions fine = standard;
    fine.lattice.wing = {4 * kDefaultWingStrips, 2 * kDefaultChordwise};
    fine.lattice.tailplane = {2 * kDefaultWingStrips, 2 * kDefaultChordwise};
    const TrimAnalysis d = Trim(c.model, c.stations, standard);
    const TrimAnalysis f = Trim(c.model, c.stations, fine);
    SCOPED_TRACE(testing::Message() << "span " << c.model.wing.Span() << ", height " << c.tail_height);
    EXPECT_NEAR(d.wing_zero_lift_angle, f.wing_zero_lift_angle, 0.02);
    EXPECT_NEAR(d.wing_cm0, f.wing_cm0, 0.01 * std::fabs(f.wing_cm0));
    for (std::size_t i = 0; i < d.table.size(); ++i) {
      EXPECT_NEAR(d.table[i].alpha, f.table[i].alpha, 0.02) << d.table[i].ca;
      EXPECT_NEAR(d.table[i].cg, f.table[i].cg, 0.001 * f.mac) << d.table[i].ca;
      if (d.table[i].ewd) {
        EXPECT_NEAR(*d.table[i].ewd, *f.table[i].ewd, 0.02) << d.table[i].ca;
      }
    }
    if (d.flying_wing) {
      EXPECT_NEAR(d.flying_wing->cm0_per_degree_washout, f.flying_wing->cm0_per_degree_washout,
                  0.01 * f.flying_wing->cm0_per_degree_washout);
      for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(*d.flying_wing->margins[i].tip_twist, *f.flying_wing->margins[i].tip_twist, 0.05);
      }
    }
  }
}

TEST(TrimRefusal, UnusableInputsGiveAGermanMessageAndNoNumbers) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const ModelPlanform glider = KinkedGlider();
  std::vector<StationAirfoil> missing = GliderStations();
  missing.pop_back();
  std::vector<StationAirfoil> nan_twist = GliderStations();
  nan_twist[2].twist = nan;
  TrimOptions zero_ca;
  zero_ca.target_ca = 0;
  ModelPlanform no_chord = glider;
  no_chord.wing.stations[1].chord = 0;
  struct Case {
    const char* what;
    ModelPlanform model;
    std::vector<StationAirfoil> stations;
    TrimOptions options;
  };
  const Case cases[] = {
      {"tip missing", glider, missing, {}},
      {"NaN twist", glider, nan_twist, {}},
      {"target ca 0", glider, GliderStations(), zero_ca},
      {"zero chord", no_chord, GliderStations(), {}},
  };
  for (const Case& c : cases) {
    const TrimOutcome out = TrimModel(c.model, c.stations, c.options);
    EXPECT_FALSE(out.analysis) << c.what;
    EXPECT_FALSE(out.error.empty()) << c.what;
  }
}

}  // namespace
