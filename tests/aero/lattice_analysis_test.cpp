// The vortex lattice against published results, against itself refined, and
// with planforms it must refuse.
#include "aero/lattice_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tests/aero/test_planforms.h"

namespace {

using namespace trimmora;
using namespace trimmora::aero;
using trimmora::aero::test::KinkedGlider;
using trimmora::aero::test::Surface;
using trimmora::aero::test::WingOnly;

LatticeAnalysis Analyse(const ModelPlanform& model, const LatticeOptions& options = {}) {
  const LatticeOutcome out = AnalyseModel(model, options);
  EXPECT_TRUE(out.analysis) << out.error;
  return out.analysis.value_or(LatticeAnalysis{});
}

LatticeOptions Uniform(int strips, int chordwise) {
  LatticeOptions o;
  o.wing = {strips, chordwise};
  o.spacing = StripSpacing::Uniform;
  return o;
}

// The worked example of the sheet: rectangular wing 2000 x 200, tailplane
// 600 x 120 at a lever of 800 mm.
ModelPlanform WorkedExample() {
  ModelPlanform m = WingOnly(Surface({{0, 200, 0}, {2000, 200, 0}}));
  m.tailplane = Surface({{0, 120, 0}, {600, 120, 0}});
  m.lever_arm = 800;
  return m;
}

double Relative(double value, double reference) { return std::fabs(value / reference - 1); }

// Lengths of the published cases are in metres (AVL) or free units; the
// planform takes mm, so they are scaled by 1000.
TEST(LatticePublished, BertinCummingsExample72) {
  // Aspect ratio 5, untapered, 45 degrees sweep, 4 horseshoes per half span.
  const double c = 1000, b = 5000;
  const auto r = Analyse(WingOnly(Surface({{0, c, 0}, {b, c, b / 2}})), Uniform(4, 1));
  EXPECT_LT(Relative(r.wing.cl_alpha, 3.443), 0.005) << r.wing.cl_alpha;
  EXPECT_NEAR(r.wing.cl_alpha * std::numbers::pi / 180, 0.0601, 0.0003);
}

TEST(LatticePublished, AvlSimpleWing) {
  const ModelPlanform wing = WingOnly(Surface({{0, 2200, 0}, {15000, 1800, 400}}));
  struct Case {
    int chordwise;
    double cl_alpha, x_np;
  };
  for (const Case c : {Case{1, 4.638, 685.1}, Case{6, 4.663, 670.6}}) {
    const auto r = Analyse(wing, Uniform(12, c.chordwise));
    EXPECT_LT(Relative(r.wing.cl_alpha, c.cl_alpha), 0.005) << c.chordwise << ": " << r.wing.cl_alpha;
    EXPECT_LT(Relative(r.wing.aerodynamic_centre, c.x_np), 0.005) << c.chordwise << ": " << r.wing.aerodynamic_centre;
    EXPECT_DOUBLE_EQ(r.wing.mac, 2.0 / 3 * (2200 * 2200 + 2200 * 1800 + 1800 * 1800) / 4000);
    EXPECT_DOUBLE_EQ(r.wing.area, 3000);  // 30 m² in dm²
  }
}

TEST(LatticePublished, LargeAspectRatioTendsToTwoPi) {
  double previous = 0;
  for (const double aspect_ratio : {10.0, 100.0, 1000.0, 10000.0}) {
    const auto r = Analyse(WingOnly(Surface({{0, 100, 0}, {100 * aspect_ratio, 100, 0}})));
    EXPECT_GT(r.wing.cl_alpha, previous);
    EXPECT_LT(r.wing.cl_alpha, 2 * std::numbers::pi);
    EXPECT_NEAR(r.wing.aerodynamic_centre, 25, 1);
    previous = r.wing.cl_alpha;
  }
  EXPECT_LT(Relative(previous, 2 * std::numbers::pi), 0.005);
}

TEST(LatticeModel, WorkedExampleLiesBehindTheThreeEstimates) {
  const auto r = Analyse(WorkedExample());
  EXPECT_NEAR(r.model.neutral_point, 124, 1.0);
  // The sheet's estimates nach Schenk, Altenkirch and Russow.
  for (const double estimate : {122.0, 118.4, 114.3}) {
    const double behind = (r.model.neutral_point - estimate) / 200 * 100;
    EXPECT_GT(behind, 0.5) << estimate;
    EXPECT_LT(behind, 5.0) << estimate;
  }
  EXPECT_GT(r.model.downwash_gradient, 0.2);
  EXPECT_LT(r.model.downwash_gradient, 0.35);
  EXPECT_NEAR(r.wing.aerodynamic_centre, 50, 2);
  ASSERT_TRUE(r.tailplane);
  EXPECT_NEAR(r.tailplane->aerodynamic_centre, 830, 3);
  EXPECT_EQ(r.model.cg[0].margin, 8);
  EXPECT_EQ(r.model.cg[1].margin, 16);
  EXPECT_DOUBLE_EQ(r.model.cg[0].position, r.model.neutral_point - 16);
  EXPECT_DOUBLE_EQ(r.model.cg[1].position, r.model.neutral_point - 32);
}

// Distance of the flying wing's neutral point behind the quarter of its mean
// chord, in per cent of the mean chord.
double BehindQuarterChord(double root, double tip, double span, double tip_sweep) {
  const auto r = Analyse(WingOnly(Surface({{0, root, 0}, {span, tip, tip_sweep}})));
  const double taper = tip / root;
  const double mac = 2.0 / 3 * root * (1 + taper + taper * taper) / (1 + taper);
  const double y_mac = span / 6 * (1 + 2 * taper) / (1 + taper);
  const double quarter = tip_sweep * y_mac / (span / 2) + mac / 4;
  EXPECT_NEAR(r.wing.mac, mac, 1e-9 * mac);
  EXPECT_EQ(r.model.cg[0].margin, 4);
  EXPECT_EQ(r.model.cg[1].margin, 8);
  EXPECT_EQ(r.model.downwash_gradient, 0);
  return (r.model.neutral_point - quarter) / mac * 100;
}

TEST(LatticeModel, FlyingWingsDepartFromTheQuarterChord) {
  // Untapered, 25 degrees sweep: ahead of the quarter chord by about 7 %.
  const double swept = BehindQuarterChord(250, 250, 2000, 1000 * std::tan(25 * std::numbers::pi / 180));
  EXPECT_LT(swept, -5);
  EXPECT_GT(swept, -9);
  // A delta of taper 0.05 with a straight trailing edge: behind by about 7 %.
  const double delta = BehindQuarterChord(500, 25, 1000, 475);
  EXPECT_GT(delta, 5);
  EXPECT_LT(delta, 10);
}

// The default lattice against a lattice four times as fine along the span and
// twice along the chord: neutral point within 0.5 % of the wing's mean chord,
// lift slopes within 1 %. The tailplane sits in the wing plane (where the
// core between surfaces matters most) and above it.
TEST(LatticeConvergence, DefaultLatticeMeetsTheAccuracyTarget) {
  for (const double height : {0.0, 60.0}) {
    for (const ModelPlanform& model : {KinkedGlider(), WorkedExample()}) {
      LatticeOptions fine;
      fine.tail_height = height;
      fine.wing = {4 * kDefaultWingStrips, 2 * kDefaultChordwise};
      fine.tailplane = {2 * kDefaultWingStrips, 2 * kDefaultChordwise};
      LatticeOptions standard;
      standard.tail_height = height;
      const auto d = Analyse(model, standard);
      const auto f = Analyse(model, fine);
      SCOPED_TRACE(testing::Message() << "height " << height << ", wing span " << model.wing.Span());
      EXPECT_LT(std::fabs(d.model.neutral_point - f.model.neutral_point), 0.005 * f.wing.mac);
      EXPECT_LT(std::fabs(d.wing.aerodynamic_centre - f.wing.aerodynamic_centre), 0.005 * f.wing.mac);
      EXPECT_LT(Relative(d.wing.cl_alpha, f.wing.cl_alpha), 0.01);
      EXPECT_LT(Relative(d.tailplane->cl_alpha, f.tailplane->cl_alpha), 0.01);
      EXPECT_LT(Relative(d.model.cl_alpha, f.model.cl_alpha), 0.01);
      EXPECT_NEAR(d.model.downwash_gradient, f.model.downwash_gradient, 0.01);
    }
  }
}

// A tailplane above the wing plane sits outside the strongest downwash of the
// wake: less downwash, a neutral point further aft.
TEST(LatticeModel, TailHeightEasesTheDownwash) {
  LatticeOptions high;
  high.tail_height = 200;
  const auto low = Analyse(KinkedGlider());
  const auto raised = Analyse(KinkedGlider(), high);
  EXPECT_LT(raised.model.downwash_gradient, low.model.downwash_gradient);
  EXPECT_GT(raised.model.neutral_point, low.model.neutral_point);
  EXPECT_EQ(raised.tail_height, 200);
  EXPECT_EQ(raised.wing.cl_alpha, low.wing.cl_alpha);
}

// The model as built: a fold of 0 is the flat lattice; a wing folded up by Γ
// lifts about cos²Γ as much on its flat area (its panels meet the flow at
// α cos Γ and their lift is tilted by Γ), the more closely the more slender
// it is (a short one loses less, as its aspect ratio costs it less); its
// neutral point moves little; a V-tail's halves act on pitch the same way.
TEST(LatticeFolded, ZeroIsFlatAndAFoldLiftsAsCosSquared) {
  LatticeOptions zero;
  zero.wing_dihedral = {0, 0, 0, 0};
  zero.tail_v_angle = 0;
  const auto flat = Analyse(KinkedGlider());
  const auto unfolded = Analyse(KinkedGlider(), zero);
  EXPECT_EQ(unfolded.model.neutral_point, flat.model.neutral_point);
  EXPECT_EQ(unfolded.model.cl_alpha, flat.model.cl_alpha);

  for (const double span : {2000.0, 5000.0}) {
    const ModelPlanform wing = WingOnly(Surface({{0, 250, 0}, {span, 250, 0}}));
    const auto plane = Analyse(wing);
    for (const double dihedral : {10.0, 20.0, 30.0}) {
      LatticeOptions folded;
      folded.wing_dihedral = {dihedral};
      const auto r = Analyse(wing, folded);
      const double cos_g = std::cos(dihedral * std::numbers::pi / 180);
      const double ratio = r.wing.cl_alpha / plane.wing.cl_alpha;
      EXPECT_GT(ratio, cos_g * cos_g) << span << " " << dihedral;
      EXPECT_LT(ratio, cos_g * cos_g + (span > 3000 ? 0.01 : 0.025)) << span << " " << dihedral;
      EXPECT_NEAR(r.wing.aerodynamic_centre, plane.wing.aerodynamic_centre, 0.005 * 250) << dihedral;
    }
  }

  // The tailplane alone, folded into a V: the same law; and the model's
  // neutral point moves forward as the tail loses its effect.
  const auto glider_flat = Analyse(KinkedGlider());
  double before = glider_flat.model.neutral_point;
  for (const double v : {20.0, 40.0}) {
    LatticeOptions v_tail;
    v_tail.tail_v_angle = v;
    const auto r = Analyse(KinkedGlider(), v_tail);
    // Aspect ratio 5.5: between cos²Γ and cos Γ.
    const double cos_v = std::cos(v * std::numbers::pi / 180);
    const double ratio = r.tailplane->cl_alpha / glider_flat.tailplane->cl_alpha;
    EXPECT_GT(ratio, cos_v * cos_v) << v;
    EXPECT_LT(ratio, cos_v * cos_v + 0.06) << v;
    EXPECT_LT(r.model.neutral_point, before) << v;
    EXPECT_EQ(r.wing.cl_alpha, glider_flat.wing.cl_alpha);
    before = r.model.neutral_point;
  }
  // An inverted V pitches as an upright one of the same angle.
  LatticeOptions up, down;
  up.tail_v_angle = 30;
  down.tail_v_angle = -30;
  EXPECT_NEAR(Analyse(KinkedGlider(), down).tailplane->cl_alpha, Analyse(KinkedGlider(), up).tailplane->cl_alpha, 1e-9);
}

TEST(LatticeRefusal, UnusablePlanformsGiveAGermanMessageAndNoNumbers) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    ModelPlanform model;
    LatticeOptions options;
  };
  const auto with = [](auto change) {
    ModelPlanform m = KinkedGlider();
    change(m);
    return m;
  };
  LatticeOptions negative_size;
  negative_size.wing = {-3, 4};
  LatticeOptions huge_size;
  huge_size.tailplane = {kMaxStripsPerHalf + 1, 4};
  LatticeOptions bad_height;
  bad_height.tail_height = nan;
  LatticeOptions steep_wing;
  steep_wing.wing_dihedral = {0, 0, 46};
  LatticeOptions steep_tail;
  steep_tail.tail_v_angle = nan;
  // clang-format off
  const Case cases[] = {
      {"no trapezoid", WingOnly(Surface({{0, 200, 0}})), {}},
      {"five trapezoids", with([](ModelPlanform& m) { m.wing.stations.push_back({4000, 50, 200}); }), {}},
      {"three tail trapezoids", with([](ModelPlanform& m) { m.tailplane->stations.push_back({800, 40, 60}); }), {}},
      {"zero chord", with([](ModelPlanform& m) { m.wing.stations[2].chord = 0; }), {}},
      {"negative tip chord", with([](ModelPlanform& m) { m.tailplane->stations[2].chord = -5; }), {}},
      {"span not beyond", with([](ModelPlanform& m) { m.wing.stations[3].span = 1800; }), {}},
      {"root off the plane of symmetry", with([](ModelPlanform& m) { m.tailplane->stations[0].span = -1e6; }), {}},
      {"empty tip span", WingOnly(Surface({{0, 200, 0}, {0, 200, 0}})), {}},
      {"NaN sweep", with([](ModelPlanform& m) { m.wing.stations[4].sweep = nan; }), {}},
      {"infinite lever", with([](ModelPlanform& m) { m.lever_arm = INFINITY; }), {}},
      {"negative lattice", KinkedGlider(), negative_size},
      {"lattice too fine", KinkedGlider(), huge_size},
      {"NaN tail height", KinkedGlider(), bad_height},
      {"dihedral beyond 45°", KinkedGlider(), steep_wing},
      {"NaN V angle", KinkedGlider(), steep_tail},
  };
  // clang-format on
  for (const Case& c : cases) {
    const LatticeOutcome out = AnalyseModel(c.model, c.options);
    EXPECT_FALSE(out.analysis) << c.what;
    EXPECT_FALSE(out.error.empty()) << c.what;
    // German messages name the surface or the lattice.
    EXPECT_TRUE(out.error.find("Flügel") != std::string::npos || out.error.find("Höhe") != std::string::npos ||
                out.error.find("Wirbelgitter") != std::string::npos)
        << c.what << ": " << out.error;
  }
}

// Planforms that pass the checks but strain the lattice: a sliver of a
// trapezoid, a tailplane lying inside the wing, a tailplane far off. Each
// gives numbers that are all finite, or the message and none.
TEST(LatticeRefusal, StrainedPlanformsNeverGiveNaN) {
  const auto check = [](const ModelPlanform& m, const char* what) {
    const LatticeOutcome out = AnalyseModel(m);
    if (!out.analysis) {
      EXPECT_FALSE(out.error.empty()) << what;
      return;
    }
    const LatticeAnalysis& a = *out.analysis;
    for (const double v : {a.wing.cl_alpha, a.wing.aerodynamic_centre, a.model.neutral_point, a.model.cl_alpha,
                           a.model.downwash_gradient, a.model.cg[0].position, a.model.cg[1].position}) {
      EXPECT_TRUE(std::isfinite(v)) << what;
    }
  };
  ModelPlanform sliver = KinkedGlider();
  sliver.wing.stations[1].span = 1e-9;
  check(sliver, "sliver");
  ModelPlanform inside = WorkedExample();
  inside.lever_arm = 20;
  check(inside, "tailplane inside the wing");
  ModelPlanform far = WorkedExample();
  far.lever_arm = 1e6;
  check(far, "far tailplane");
  check(WingOnly(Surface({{0, 1e6, 0}, {1e-6, 1e-6, 1e6}})), "needle");
}

}  // namespace
